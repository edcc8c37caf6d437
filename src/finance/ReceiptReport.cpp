#include "ReceiptReport.h"

#include "core/DateFormat.h"
#include "core/NumberFormat.h"
#include "db/DateText.h"
#include "db/RowSet.h"
#include "ui/UiResources.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerFinanceResources() {
    Q_INIT_RESOURCE(finance);
}

namespace {

// The printable area of A4 with 5 mm margins, in millimetres; the form is drawn for it.
constexpr double formWidth = 200;
constexpr double formHeight = 287;
constexpr double halfHeight = formHeight / 2;
// Where each line's value starts, after its label on the form.
constexpr double valueLeft = 47;
constexpr double valueWidth = 145;

QImage formPicture() {
    static const bool loaded = [] {
        registerFinanceResources();
        return true;
    }();
    Q_UNUSED(loaded);
    // Rendered at about 150 dots per inch: sharp on paper, small in memory.
    const QSize size(qRound(formWidth / 25.4 * 150), qRound(formHeight / 25.4 * 150));
    return UiResources::renderSvg(QStringLiteral(":/finance/finance/makbuz.svg"), size).toImage();
}

QString dateText(const QVariant &value) {
    const QDateTime moment = value.typeId() == QMetaType::QDateTime
                                 ? value.toDateTime()
                                 : db::DateText::parse(value.toString());
    return moment.isValid()
               ? DateFormat::formatDateTime(QStringLiteral("dd.mm.yyyy hh:nn"), moment)
               : value.toString();
}

} // namespace

ReportDocument ReceiptReport::document(const db::RowSet &receipts, int row) {
    const auto field = [&receipts, row](const char *name) {
        const int index = receipts.fieldIndex(QLatin1String(name));
        return index < 0 || row < 0 || row >= receipts.rowCount()
                   ? QVariant()
                   : receipts.rows().at(row).value(index);
    };
    const QString amount =
        NumberFormat::format(QStringLiteral("%2.2f"), field("KOMISYONLUTUTAR").toDouble());
    const QString customer = field("CARI_ISIM").toString();
    const QStringList values = {
        customer,
        field("KARTUZERINDEKIISIM").toString(),
        field("KARTNO").toString(),
        field("TAKSITSAYISI").toString(),
        amount + QStringLiteral(" TL"),
        dateText(field("ISLEMTARIHI")),
        field("ISLEMNO").toString(),
        field("ONAYKODU").toString(),
    };

    ReportDocument document;
    document.title = QStringLiteral("Sanal Pos Makbuz");
    ReportDocument::Page page;
    page.background = formPicture();
    for (const double top : {0.0, halfHeight}) {
        for (int line = 0; line < values.size(); ++line) {
            // The form's lines sit 10 mm apart from 30 mm below the top of each half.
            const double baseline = top + 30 + 10 * line;
            page.texts.append({QRectF(valueLeft, baseline - 5.5, valueWidth, 7), values[line], 10,
                               line == 0 || line == 4});
        }
        page.texts.append({QRectF(12, top + 110, 176, 10),
                           customer + QStringLiteral(" firmasından ") + amount +
                               QStringLiteral(" TL kredi kartı ile tahsil edilmiştir."),
                           9, false});
    }
    document.pages.append(page);
    return document;
}
