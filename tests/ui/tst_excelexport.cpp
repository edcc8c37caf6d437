// Tests of the two workbook writers: each file is read back with an independent reader
// (openpyxl for .xlsx, xlrd and olefile for .xls) and compared with the list it came from.
#include "ExcelReadBack.h"
#include "core/AppError.h"
#include "db/RowSet.h"
#include "export/Biff8CompoundFile.h"
#include "export/XlsWorkbookWriter.h"
#include "export/XlsxWorkbookWriter.h"
#include "ui/RowSetExportSheet.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Writer = QString (*)(const ExportSheet &, const QString &);

// Ties a format name to its read-back reader, its file extension and its writer, so one
// data-driven test covers both workbook writers.
struct WorkbookFormat {
    QString reader;
    QString extension;
    Writer write;
};

// Any name other than xlsx falls back to the .xls writer.
WorkbookFormat formatNamed(const QString &name) {
    if (name == u"xlsx")
        return {QStringLiteral("xlsx"), QStringLiteral(".xlsx"), &XlsxWorkbookWriter::write};
    return {QStringLiteral("xls"), QStringLiteral(".xls"), &XlsWorkbookWriter::write};
}

// Used by every _data function that runs a test once per format.
void addFormatRows() {
    QTest::addColumn<QString>("format");
    QTest::newRow("xlsx") << QStringLiteral("xlsx");
    QTest::newRow("xls") << QStringLiteral("xls");
}

// Mixes dotted and dotless i with both cases of the other Turkish letters, so each writer's text
// encoding is exercised.
const QString kTurkish = QStringLiteral("Yağ filtresi ğüşıöç ĞÜŞİÖÇ");

// A grouped list as the grids hand it over: two brands, a nested group, a detail level with
// its own captions and formats, and a footer with the summaries' formats.
ExportSheet groupedSheet() {
    ExportSheet sheet;
    sheet.name = QStringLiteral("Arama Sonuçları");
    // Each column gives caption, kind, number format, width in pixels and alignment. The Tutar
    // format uses a comma-first form that the reader is expected to return as #,##0.00;-#,##0.00.
    // The hh:nn minutes come back as hh:mm.
    sheet.columns = {
        {QStringLiteral("Stok Kodu"), ExportColumn::Kind::Text, {}, 90, 0},
        {QStringLiteral("Ürün Adı"), ExportColumn::Kind::Text, {}, 200, 0},
        {QStringLiteral("Miktar"), ExportColumn::Kind::Number, QStringLiteral("#,##0"), 60,
         Qt::AlignRight},
        {QStringLiteral("Tutar"), ExportColumn::Kind::Number, QStringLiteral(",0.00;-,0.00"), 85,
         Qt::AlignRight},
        {QStringLiteral("Tarih"), ExportColumn::Kind::Date, QStringLiteral("dd.mm.yyyy"), 75,
         Qt::AlignHCenter},
        {QStringLiteral("Kayıt Zamanı"), ExportColumn::Kind::DateTime,
         QStringLiteral("dd.mm.yyyy hh:nn"), 110, 0},
        {QStringLiteral("Kampanya"), ExportColumn::Kind::Boolean, {}, 50, 0},
    };
    using R = ExportRow::Kind;
    // Each row gives kind, depth, values, per-value formats and group text. Below the caption row,
    // these nine rows become sheet rows 1 to 9: BOSCH header at 1, its data at 2 and 3, ŞİMŞEK at
    // 4, FREN at 5 and its data at 6. The detail header is at 7, its data at 8 and the footer at
    // 9. The tests address cells by these numbers.
    sheet.rows = {
        {R::GroupHeader, 0, {}, {}, QStringLiteral("Marka : BOSCH")},
        {R::Data,
         1,
         {QStringLiteral("0 986 452 041"), kTurkish, 12, 1234.5, QDate(2026, 3, 5),
          QDateTime(QDate(2026, 3, 5), QTime(14, 30)), true},
         {},
         {}},
        {R::Data,
         1,
         {QStringLiteral("0 986 AF1 234"), QStringLiteral("Hava filtresi"), 3, -45.25,
          QDate(2025, 12, 31), QDateTime(QDate(2026, 1, 2), QTime(8, 5)), false},
         {QString(), QString(), QString(), QStringLiteral(",0.00 €;-,0.00 €")},
         {}},
        {R::GroupHeader, 0, {}, {}, QStringLiteral("Marka : ŞİMŞEK")},
        {R::GroupHeader, 1, {}, {}, QStringLiteral("Grup : FREN")},
        {R::Data,
         2,
         {QStringLiteral("ŞMŞ-001"), QStringLiteral("Fren balatası"), 1, 0.0, QVariant(),
          QVariant(), QVariant()},
         {},
         {}},
        {R::DetailHeader,
         3,
         {QStringLiteral("Sipariş No"), QStringLiteral("Sipariş Tarihi"), QStringLiteral("Tutar")},
         {},
         {}},
        {R::Data,
         3,
         {QStringLiteral("SP-1001"), QDate(2026, 2, 1), 99.9},
         {QString(), QStringLiteral("dd.mm.yyyy"), QStringLiteral("#,##0.00 TL")},
         {}},
        {R::Footer,
         0,
         {QVariant(), QStringLiteral("Toplam"), 16, 1189.25, QVariant(), QVariant(), QVariant()},
         {QString(), QString(), QStringLiteral("#,##0"), QStringLiteral("###,##0.00")},
         {}},
    };
    // Adding the caption row's level 0 to the depths here gives the outline levels
    // 0,0,1,1,0,1,2,3,3,0 that groupsAreOutlinedAndExpanded expects.
    return sheet;
}

// A list of `rows` rows of several kinds, the texts all different so that none is shared.
ExportSheet longSheet(int rows) {
    ExportSheet sheet;
    sheet.name = QStringLiteral("Analiz");
    sheet.columns = {
        {QStringLiteral("Sıra"), ExportColumn::Kind::Number, QStringLiteral("0"), 40, 0},
        {QStringLiteral("Açıklama"), ExportColumn::Kind::Text, {}, 160, 0},
        {QStringLiteral("Tutar"), ExportColumn::Kind::Number, QStringLiteral(",0.00;-,0.00"), 80,
         Qt::AlignRight},
        {QStringLiteral("Tarih"), ExportColumn::Kind::Date, QStringLiteral("dd.mm.yyyy"), 75, 0},
    };
    // Reserving once avoids repeated growth when thousands of rows are appended.
    sheet.rows.reserve(rows);
    // The amount i*1.25-100 is negative for i below 80, so the negative section of the column
    // format is used. The i % 3000 wrap keeps the dates within 3000 days of the start.
    for (int i = 0; i < rows; ++i) {
        sheet.rows.append({ExportRow::Kind::Data,
                           0,
                           {i, QStringLiteral("Sipariş satırı %1 ğüşıöç").arg(i), i * 1.25 - 100,
                            QDate(2020, 1, 1).addDays(i % 3000)},
                           {},
                           {}});
    }
    return sheet;
}

// These helpers read one field of a cell as the reader reports it: v is the value, t the type
// letter, f the number format and bold the font flag.
QString text(const QJsonObject &cell) {
    return cell.value(QStringLiteral("v")).toString();
}

double number(const QJsonObject &cell) {
    return cell.value(QStringLiteral("v")).toDouble();
}

QString type(const QJsonObject &cell) {
    return cell.value(QStringLiteral("t")).toString();
}

QString numberFormat(const QJsonObject &cell) {
    return cell.value(QStringLiteral("f")).toString();
}

bool bold(const QJsonObject &cell) {
    return cell.value(QStringLiteral("bold")).toBool();
}

} // namespace

class TestExcelExport : public QObject {
    Q_OBJECT

private slots:
    void groupedListReadsBack_data();
    void groupedListReadsBack();
    void groupsAreOutlinedAndExpanded_data();
    void groupsAreOutlinedAndExpanded();
    void footerKeepsSummaryFormats_data();
    void footerKeepsSummaryFormats();
    void columnWidthsFollowPixels_data();
    void columnWidthsFollowPixels();

    void extensionIsReplaced_data();
    void extensionIsReplaced();
    void writeFailureThrows_data();
    void writeFailureThrows();
    void emptyListIsAValidWorkbook_data();
    void emptyListIsAValidWorkbook();

    void thousandsOfRowsShareTheirStyles_data();
    void thousandsOfRowsShareTheirStyles();
    void longTextsSurviveWhole_data();
    void longTextsSurviveWhole();

    void xlsIsBiff8WithUnicodeText();
    void xlsRowAndColumnLimits_data();
    void xlsRowAndColumnLimits();
    void compoundFileHoldsTheStreamExactly_data();
    void compoundFileHoldsTheStreamExactly();
    void viewExportOfAResultWritesDates();

private:
    // Shared by the tests, which name their files by format and purpose so they do not overwrite
    // each other's workbooks.
    QTemporaryDir m_dir;
};

void TestExcelExport::groupedListReadsBack_data() {
    addFormatRows();
}

void TestExcelExport::groupedListReadsBack() {
    QFETCH(QString, format);
    const WorkbookFormat workbook = formatNamed(format);
    // The path has no extension; the writer adds one and returns the path it actually wrote.
    const QString file =
        workbook.write(groupedSheet(), m_dir.filePath(format + QStringLiteral("-grouped")));
    // The macro declares result from what the format's reader reports about the file.
    READ_WORKBOOK_BACK(result, workbook.reader, file);
    // Any warning from the reader fails the test, and the warnings are printed in compact JSON.
    QVERIFY2(result.value(QStringLiteral("warnings")).toArray().isEmpty(),
             qPrintable(QJsonDocument(result.value(QStringLiteral("warnings")).toArray())
                            .toJson(QJsonDocument::Compact)));
    const QJsonObject sheet = ExcelReadBack::firstSheet(result);
    QCOMPARE(sheet.value(QStringLiteral("name")).toString(), QStringLiteral("Arama Sonuçları"));
    // That is the caption row plus the nine list rows.
    QCOMPARE(sheet.value(QStringLiteral("nrows")).toInt(), 10);
    QCOMPARE(sheet.value(QStringLiteral("ncols")).toInt(), 7);

    const QStringList captions{"Stok Kodu", "Ürün Adı",     "Miktar",  "Tutar",
                               "Tarih",     "Kayıt Zamanı", "Kampanya"};
    for (int c = 0; c < captions.size(); ++c) {
        const QJsonObject caption = ExcelReadBack::cell(sheet, 0, c);
        QCOMPARE(text(caption), captions.at(c));
        QVERIFY(bold(caption));
    }

    // A data row: text, numbers with the column's formats, dates, a boolean.
    QCOMPARE(text(ExcelReadBack::cell(sheet, 2, 0)), QStringLiteral("0 986 452 041"));
    QCOMPARE(text(ExcelReadBack::cell(sheet, 2, 1)), kTurkish);
    const QJsonObject quantity = ExcelReadBack::cell(sheet, 2, 2);
    QCOMPARE(type(quantity), QStringLiteral("n"));
    QCOMPARE(number(quantity), 12.0);
    QCOMPARE(numberFormat(quantity), QStringLiteral("#,##0"));
    QCOMPARE(quantity.value(QStringLiteral("align")).toString(), QStringLiteral("right"));
    QVERIFY(!bold(quantity));
    const QJsonObject amount = ExcelReadBack::cell(sheet, 2, 3);
    QCOMPARE(number(amount), 1234.5);
    // The column's comma-first ",0.00;-,0.00" is expected as "#,##0.00;-#,##0.00", with the
    // leading comma expanded into thousands grouping in both sections.
    QCOMPARE(numberFormat(amount), QStringLiteral("#,##0.00;-#,##0.00"));
    const QJsonObject date = ExcelReadBack::cell(sheet, 2, 4);
    QCOMPARE(type(date), QStringLiteral("d"));
    // The reader returns date cells as ISO text; a plain date comes back at midnight.
    QCOMPARE(text(date), QStringLiteral("2026-03-05T00:00:00.000"));
    QCOMPARE(numberFormat(date), QStringLiteral("dd.mm.yyyy"));
    QCOMPARE(date.value(QStringLiteral("align")).toString(), QStringLiteral("center"));
    const QJsonObject moment = ExcelReadBack::cell(sheet, 2, 5);
    QCOMPARE(type(moment), QStringLiteral("d"));
    QCOMPARE(text(moment), QStringLiteral("2026-03-05T14:30:00.000"));
    // The column's hh:nn minutes are expected in the file as hh:mm.
    QCOMPARE(numberFormat(moment), QStringLiteral("dd.mm.yyyy hh:mm"));
    const QJsonObject campaign = ExcelReadBack::cell(sheet, 2, 6);
    QCOMPARE(type(campaign), QStringLiteral("b"));
    QCOMPARE(campaign.value(QStringLiteral("v")).toBool(), true);
    // Row 3 holds the second data row, whose campaign flag is false and must stay a boolean.
    QCOMPARE(ExcelReadBack::cell(sheet, 3, 6).value(QStringLiteral("v")).toBool(), false);

    // A value's own format wins over its column's.
    const QJsonObject euros = ExcelReadBack::cell(sheet, 3, 3);
    QCOMPARE(number(euros), -45.25);
    // The euro sign comes back quoted as literal text, in both the positive and negative sections.
    QCOMPARE(numberFormat(euros), QStringLiteral("#,##0.00 \"€\";-#,##0.00 \"€\""));
    QCOMPARE(text(ExcelReadBack::cell(sheet, 3, 5)), QStringLiteral("2026-01-02T08:05:00.000"));

    // Group rows: their text in the first cell, bold, indented by depth; nothing beside it.
    const QJsonObject brand = ExcelReadBack::cell(sheet, 4, 0);
    QCOMPARE(text(brand), QStringLiteral("Marka : ŞİMŞEK"));
    QVERIFY(bold(brand));
    // The indent equals the group depth: the brand sits at depth 0 and the group inside it at
    // depth 1.
    QCOMPARE(brand.value(QStringLiteral("indent")).toInt(), 0);
    const QJsonObject group = ExcelReadBack::cell(sheet, 5, 0);
    QCOMPARE(text(group), QStringLiteral("Grup : FREN"));
    QCOMPARE(group.value(QStringLiteral("indent")).toInt(), 1);
    for (int c = 1; c < 7; ++c)
        QVERIFY(ExcelReadBack::cell(sheet, 5, c).isEmpty());

    // Null values leave their cells empty; a zero stays a number.
    QCOMPARE(type(ExcelReadBack::cell(sheet, 6, 3)), QStringLiteral("n"));
    QCOMPARE(number(ExcelReadBack::cell(sheet, 6, 3)), 0.0);
    for (int c = 4; c < 7; ++c)
        QVERIFY(ExcelReadBack::cell(sheet, 6, c).isEmpty());

    // The detail level: its captions bold, its values with their own formats.
    QCOMPARE(text(ExcelReadBack::cell(sheet, 7, 1)), QStringLiteral("Sipariş Tarihi"));
    QVERIFY(bold(ExcelReadBack::cell(sheet, 7, 2)));
    const QJsonObject detailDate = ExcelReadBack::cell(sheet, 8, 1);
    QCOMPARE(type(detailDate), QStringLiteral("d"));
    QCOMPARE(text(detailDate), QStringLiteral("2026-02-01T00:00:00.000"));
    const QJsonObject detailAmount = ExcelReadBack::cell(sheet, 8, 2);
    QCOMPARE(number(detailAmount), 99.9);
    // A plain suffix such as TL is quoted in the stored format.
    QCOMPARE(numberFormat(detailAmount), QStringLiteral("#,##0.00 \"TL\""));
}

void TestExcelExport::groupsAreOutlinedAndExpanded_data() {
    addFormatRows();
}

void TestExcelExport::groupsAreOutlinedAndExpanded() {
    QFETCH(QString, format);
    const WorkbookFormat workbook = formatNamed(format);
    const QString file =
        workbook.write(groupedSheet(), m_dir.filePath(format + QStringLiteral("-outline")));
    READ_WORKBOOK_BACK(result, workbook.reader, file);
    const QJsonObject sheet = ExcelReadBack::firstSheet(result);
    const QJsonArray levels = sheet.value(QStringLiteral("levels")).toArray();
    // The caption row is level 0, followed by the depths of the nine list rows in order.
    const QList<int> expected{0, 0, 1, 1, 0, 1, 2, 3, 3, 0};
    QCOMPARE(levels.size(), expected.size());
    for (int r = 0; r < expected.size(); ++r)
        QCOMPARE(levels.at(r).toInt(), expected.at(r));
    // No row may be hidden, so every group is written expanded.
    for (const QJsonValue hidden : sheet.value(QStringLiteral("hidden")).toArray())
        QVERIFY(!hidden.toBool());
    // Group rows sit above their rows; the outline buttons must be there too.
    const QJsonValue summaryBelow = sheet.value(QStringLiteral("summaryBelow"));
    // Only the xlsx reader is held to summaryBelow; toBool(true) makes a missing value fail the
    // check.
    if (format == u"xlsx")
        QCOMPARE(summaryBelow.toBool(true), false);
}

void TestExcelExport::footerKeepsSummaryFormats_data() {
    addFormatRows();
}

void TestExcelExport::footerKeepsSummaryFormats() {
    QFETCH(QString, format);
    const WorkbookFormat workbook = formatNamed(format);
    const QString file =
        workbook.write(groupedSheet(), m_dir.filePath(format + QStringLiteral("-footer")));
    READ_WORKBOOK_BACK(result, workbook.reader, file);
    const QJsonObject sheet = ExcelReadBack::firstSheet(result);
    // The footer is sheet row 9, and its first value is null, so the cell must be absent.
    QVERIFY(ExcelReadBack::cell(sheet, 9, 0).isEmpty());
    const QJsonObject label = ExcelReadBack::cell(sheet, 9, 1);
    QCOMPARE(text(label), QStringLiteral("Toplam"));
    QVERIFY(bold(label));
    const QJsonObject count = ExcelReadBack::cell(sheet, 9, 2);
    QCOMPARE(number(count), 16.0);
    QCOMPARE(numberFormat(count), QStringLiteral("#,##0"));
    QVERIFY(bold(count));
    const QJsonObject total = ExcelReadBack::cell(sheet, 9, 3);
    QCOMPARE(number(total), 1189.25);
    // The summary's "###,##0.00" is kept as given, not rewritten the way the column's comma-first
    // format is.
    QCOMPARE(numberFormat(total), QStringLiteral("###,##0.00"));
    QVERIFY(bold(total));
    QCOMPARE(total.value(QStringLiteral("align")).toString(), QStringLiteral("right"));
}

void TestExcelExport::columnWidthsFollowPixels_data() {
    addFormatRows();
}

void TestExcelExport::columnWidthsFollowPixels() {
    QFETCH(QString, format);
    const WorkbookFormat workbook = formatNamed(format);
    const ExportSheet source = groupedSheet();
    const QString file =
        workbook.write(source, m_dir.filePath(format + QStringLiteral("-widths")));
    READ_WORKBOOK_BACK(result, workbook.reader, file);
    const QJsonArray widths =
        ExcelReadBack::firstSheet(result).value(QStringLiteral("widths")).toArray();
    QCOMPARE(widths.size(), source.columns.size());
    for (int c = 0; c < source.columns.size(); ++c) {
        const double pixels = widths.at(c).toDouble();
        // Allows 1.5 pixels of rounding between the pixel widths given and the units the file
        // stores.
        QVERIFY2(qAbs(pixels - source.columns.at(c).widthPixels) <= 1.5,
                 qPrintable(QStringLiteral("column %1: %2 pixels, %3 wanted")
                                .arg(c)
                                .arg(pixels)
                                .arg(source.columns.at(c).widthPixels)));
    }
}

void TestExcelExport::extensionIsReplaced_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");

    // Whatever extension was typed is replaced by the format's own. Only the last suffix counts,
    // so "a.b.txt" becomes "a.b.xlsx".
    QTest::newRow("xlsx from .xls") << "xlsx"
                                    << "liste.xls"
                                    << "liste.xlsx";
    QTest::newRow("xlsx from no extension") << "xlsx"
                                            << "liste"
                                            << "liste.xlsx";
    QTest::newRow("xlsx from a.b.txt") << "xlsx"
                                       << "a.b.txt"
                                       << "a.b.xlsx";
    QTest::newRow("xls from .xlsx") << "xls"
                                    << "analiz.xlsx"
                                    << "analiz.xls";
    QTest::newRow("xls from no extension") << "xls"
                                           << "analiz"
                                           << "analiz.xls";
    QTest::newRow("xls with Turkish name") << "xls"
                                           << "Sipariş Analizi.txt"
                                           << "Sipariş Analizi.xls";
}

void TestExcelExport::extensionIsReplaced() {
    QFETCH(QString, format);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const WorkbookFormat workbook = formatNamed(format);
    const QString file = workbook.write(groupedSheet(), dir.filePath(typed));
    QCOMPARE(file, dir.filePath(written));
    // Only the renamed file exists; nothing was written under the typed name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
    READ_WORKBOOK_BACK(result, workbook.reader, file);
    QCOMPARE(ExcelReadBack::firstSheet(result).value(QStringLiteral("nrows")).toInt(), 10);
}

void TestExcelExport::writeFailureThrows_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("missingFolder");
    QTest::newRow("xlsx missing folder") << "xlsx" << true;
    QTest::newRow("xlsx path is a folder") << "xlsx" << false;
    QTest::newRow("xls missing folder") << "xls" << true;
    QTest::newRow("xls path is a folder") << "xls" << false;
}

void TestExcelExport::writeFailureThrows() {
    QFETCH(QString, format);
    QFETCH(bool, missingFolder);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const WorkbookFormat workbook = formatNamed(format);
    // Tests may run as root, who may write anywhere; a missing folder or a folder in the
    // file's place fails for everyone.
    const QString target = missingFolder
                               ? dir.filePath(QStringLiteral("yok/liste") + workbook.extension)
                               : dir.filePath(QStringLiteral("klasör") + workbook.extension);
    if (!missingFolder)
        QVERIFY(QDir(dir.path()).mkdir(QFileInfo(target).fileName()));
    try {
        // The writer gets the path without an extension and must add one itself. The error must
        // quote the full native path with that extension.
        workbook.write(groupedSheet(), dir.filePath(missingFolder ? "yok/liste" : "klasör"));
        QFAIL("the writer did not report the failure");
    } catch (const AppError &error) {
        QVERIFY2(error.message().contains(QDir::toNativeSeparators(target)),
                 qPrintable(error.message()));
        // Only the missing-folder case carries the folder-not-found text.
        QCOMPARE(error.message().contains(QStringLiteral("Klasör bulunamadı")), missingFolder);
    }
    if (!missingFolder)
        QVERIFY(QFileInfo(target).isDir());
    // No file is left behind, not even a partial one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

void TestExcelExport::emptyListIsAValidWorkbook_data() {
    addFormatRows();
}

void TestExcelExport::emptyListIsAValidWorkbook() {
    QFETCH(QString, format);
    const WorkbookFormat workbook = formatNamed(format);
    ExportSheet columnsOnly;
    columnsOnly.columns = {{QStringLiteral("Kod"), ExportColumn::Kind::Text, {}, 64, 0}};
    // Both a sheet with nothing and a sheet with only one caption column must give a readable
    // workbook. Both write to the same path, the second replacing the first. An unnamed sheet is
    // expected to be called Sayfa1.
    for (const ExportSheet &sheet : {ExportSheet(), columnsOnly}) {
        const QString file =
            workbook.write(sheet, m_dir.filePath(format + QStringLiteral("-empty")));
        READ_WORKBOOK_BACK(result, workbook.reader, file);
        const QJsonObject read = ExcelReadBack::firstSheet(result);
        QCOMPARE(read.value(QStringLiteral("name")).toString(), QStringLiteral("Sayfa1"));
        if (!sheet.columns.isEmpty())
            QCOMPARE(text(ExcelReadBack::cell(read, 0, 0)), QStringLiteral("Kod"));
    }
}

void TestExcelExport::thousandsOfRowsShareTheirStyles_data() {
    addFormatRows();
}

void TestExcelExport::thousandsOfRowsShareTheirStyles() {
    QFETCH(QString, format);
    const WorkbookFormat workbook = formatNamed(format);
    // Five thousand rows expose any per-cell style growth that a short list would hide.
    constexpr int rows = 5000;
    const QString file =
        workbook.write(longSheet(rows), m_dir.filePath(format + QStringLiteral("-long")));
    READ_WORKBOOK_BACK(result, workbook.reader, file);
    QVERIFY(result.value(QStringLiteral("warnings")).toArray().isEmpty());
    const QJsonObject sheet = ExcelReadBack::firstSheet(result);
    QCOMPARE(sheet.value(QStringLiteral("nrows")).toInt(), rows + 1);
    QCOMPARE(sheet.value(QStringLiteral("ncols")).toInt(), 4);
    // The rows checked include both sides of 2048 and the very last row.
    for (int i : {0, 1, 2047, 2048, 3333, rows - 1}) {
        // The +1 skips the caption row.
        const int r = i + 1;
        QCOMPARE(number(ExcelReadBack::cell(sheet, r, 0)), double(i));
        QCOMPARE(text(ExcelReadBack::cell(sheet, r, 1)),
                 QStringLiteral("Sipariş satırı %1 ğüşıöç").arg(i));
        QCOMPARE(number(ExcelReadBack::cell(sheet, r, 2)), i * 1.25 - 100);
        QCOMPARE(text(ExcelReadBack::cell(sheet, r, 3)),
                 QDate(2020, 1, 1).addDays(i % 3000).startOfDay().toString(Qt::ISODateWithMs));
    }
    // Every cell of a kind shares one style: the captions, then one per column.
    QVERIFY2(result.value(QStringLiteral("styleCount")).toInt() <= 24,
             qPrintable(QString::number(result.value(QStringLiteral("styleCount")).toInt())));
}

void TestExcelExport::longTextsSurviveWhole_data() {
    addFormatRows();
}

void TestExcelExport::longTextsSurviveWhole() {
    QFETCH(QString, format);
    const WorkbookFormat workbook = formatNamed(format);
    // Long enough to run over several records of the .xls text table, in one-byte and
    // two-byte characters, and one longer than a cell can hold.
    QString turkish;
    // Each piece carries the current length, so the text grows past 20000 characters without
    // repeating itself.
    while (turkish.size() < 20000)
        turkish += QStringLiteral("Çağrı şöyle: İĞNE ığne %1; ").arg(turkish.size());
    QString latin;
    // Latin letters with one accented character, growing past 30000 characters in the same
    // numbered way.
    while (latin.size() < 30001)
        latin += QStringLiteral("Übersicht %1 ").arg(latin.size());
    // 40000 characters exceeds the 32767-character cell limit, so only the first 32767 are
    // expected back.
    const QString tooLong(40000, u'ş');
    ExportSheet sheet;
    sheet.columns = {{QStringLiteral("Not"), ExportColumn::Kind::Text, {}, 300, 0}};
    // The turkish text appears twice, so a repeated long text must also come back whole.
    for (const QString &value : {QStringLiteral("kısa"), turkish, latin, tooLong, turkish})
        sheet.rows.append({ExportRow::Kind::Data, 0, {value}, {}, {}});

    const QString file = workbook.write(sheet, m_dir.filePath(format + QStringLiteral("-texts")));
    READ_WORKBOOK_BACK(result, workbook.reader, file);
    QVERIFY(result.value(QStringLiteral("warnings")).toArray().isEmpty());
    const QJsonObject read = ExcelReadBack::firstSheet(result);
    QCOMPARE(text(ExcelReadBack::cell(read, 1, 0)), QStringLiteral("kısa"));
    QCOMPARE(text(ExcelReadBack::cell(read, 2, 0)), turkish);
    QCOMPARE(text(ExcelReadBack::cell(read, 3, 0)), latin);
    QCOMPARE(text(ExcelReadBack::cell(read, 4, 0)), tooLong.left(32767));
    QCOMPARE(text(ExcelReadBack::cell(read, 5, 0)), turkish);
}

void TestExcelExport::xlsIsBiff8WithUnicodeText() {
    const QString file = XlsWorkbookWriter::write(groupedSheet(), m_dir.filePath("biff8.xls"));
    READ_WORKBOOK_BACK(result, QStringLiteral("xls"), file);
    // 80 is the reader's code for BIFF8, and code page 1200 marks text stored as UTF-16.
    QCOMPARE(result.value(QStringLiteral("biff")).toInt(), 80);
    QCOMPARE(result.value(QStringLiteral("codepage")).toInt(), 1200);
    const QJsonValue streams = result.value(QStringLiteral("streams"));
    // Without olefile the reader reports no stream list, so the stream check is skipped.
    if (streams.isNull())
        QSKIP("olefile is not installed: the container was read by xlrd alone");
    // The container must hold exactly one stream, named Workbook.
    QCOMPARE(streams.toObject().keys(), QStringList{QStringLiteral("Workbook")});
}

void TestExcelExport::xlsRowAndColumnLimits_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("fits");

    // The caption row counts: 65535 list rows fill the sheet.
    QTest::newRow("rows at the limit") << 65535 << 2 << true;
    QTest::newRow("one row too many") << 65536 << 2 << false;
    QTest::newRow("columns at the limit") << 3 << 256 << true;
    QTest::newRow("one column too many") << 3 << 257 << false;
}

void TestExcelExport::xlsRowAndColumnLimits() {
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(bool, fits);
    ExportSheet sheet;
    for (int c = 0; c < columns; ++c)
        sheet.columns.append(
            {QStringLiteral("S%1").arg(c), ExportColumn::Kind::Number, {}, 40, 0});
    sheet.rows.reserve(rows);
    for (int r = 0; r < rows; ++r) {
        ExportRow row;
        // The first column counts up and the last counts down. The last value is set after the
        // resize, so it lands in the last column even when there are only 2 columns.
        row.values = {r, QVariant()};
        row.values.resize(columns);
        row.values[columns - 1] = -r;
        sheet.rows.append(row);
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("sınır.xls"));
    if (!fits) {
        // An oversized sheet must throw before any file is created.
        QVERIFY_THROWS_EXCEPTION(AppError, XlsWorkbookWriter::write(sheet, target));
        QVERIFY(!QFile::exists(target));
        return;
    }
    XlsWorkbookWriter::write(sheet, target);
    READ_WORKBOOK_BACK(result, QStringLiteral("xls"), target);
    QVERIFY(result.value(QStringLiteral("warnings")).toArray().isEmpty());
    const QJsonObject read = ExcelReadBack::firstSheet(result);
    QCOMPARE(read.value(QStringLiteral("nrows")).toInt(), rows + 1);
    QCOMPARE(read.value(QStringLiteral("ncols")).toInt(), columns);
    QCOMPARE(text(ExcelReadBack::cell(read, 0, columns - 1)),
             QStringLiteral("S%1").arg(columns - 1));
    // The last list row sits at sheet index rows. For 65535 rows, sheet row 65535 holds 65534 in
    // its first column and -65534 in its last.
    QCOMPARE(number(ExcelReadBack::cell(read, rows, 0)), double(rows - 1));
    QCOMPARE(number(ExcelReadBack::cell(read, rows, columns - 1)), double(1 - rows));
}

void TestExcelExport::compoundFileHoldsTheStreamExactly_data() {
    QTest::addColumn<int>("size");
    // Around the mini-stream cutoff, a sector, one allocation-table sector (128 sectors) and the
    // 109 allocation-table sectors the header lists, beyond which extension sectors are needed.
    QTest::newRow("one byte") << 1;
    // The cutoff rows cover streams just below, at and just above the mini-stream size.
    QTest::newRow("just below the cutoff") << 4095;
    QTest::newRow("the cutoff") << 4096;
    QTest::newRow("just above the cutoff") << 4097;
    QTest::newRow("fills the first table sector") << 126 * 512;
    QTest::newRow("needs a second table sector") << 127 * 512 + 1;
    // This is 200 sectors short of the 109 × 128 sectors that the header-listed tables can map,
    // leaving room for the container's own sectors.
    QTest::newRow("header table full") << 109 * 128 * 512 - 200 * 512;
    QTest::newRow("needs an extension sector") << 109 * 128 * 512 + 1;
    // One extension sector lists 127 more table sectors, so going beyond 109 + 127 table sectors
    // needs a second extension sector.
    QTest::newRow("needs two extension sectors") << (109 + 127 + 1) * 128 * 512;
}

void TestExcelExport::compoundFileHoldsTheStreamExactly() {
    QFETCH(int, size);
    QByteArray stream(size, Qt::Uninitialized);
    // Seeding by size makes each row's bytes random, yet the same on every run.
    QRandomGenerator random{quint32(size)};
    for (char &byte : stream)
        byte = char(random.bounded(256));
    const QByteArray file = Biff8CompoundFile::build(stream);
    // The container is built of whole 512-byte sectors.
    QCOMPARE(file.size() % 512, 0);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("container.xls"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(file), file.size());
    out.close();

    // A short stream comes back padded with zeros to the cutoff.
    QByteArray expected = stream;
    // A shorter stream is expected back padded to the cutoff; for the one-byte row, 1 byte plus
    // 4095 zeros.
    if (expected.size() < Biff8CompoundFile::kMiniStreamCutoff)
        expected.append(QByteArray(Biff8CompoundFile::kMiniStreamCutoff - expected.size(), '\0'));
    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(expected, QCryptographicHash::Sha256).toHex());

    // The ole reader reports each stream as seen by xlrd and, when it is installed, by olefile.
    READ_WORKBOOK_BACK(result, QStringLiteral("ole"), path);
    QVERIFY(result.value(QStringLiteral("warnings")).toArray().isEmpty());
    const QJsonObject byXlrd = result.value(QStringLiteral("xlrd"))
                                   .toObject()
                                   .value(QStringLiteral("Workbook"))
                                   .toObject();
    // Size and hash together show the stream came back byte for byte.
    QCOMPARE(byXlrd.value(QStringLiteral("size")).toInt(), expected.size());
    QCOMPARE(byXlrd.value(QStringLiteral("sha256")).toString(), digest);
    const QJsonValue byOlefile = result.value(QStringLiteral("olefile"));
    if (byOlefile.isNull())
        QSKIP("olefile is not installed: the container was read by xlrd alone");
    const QJsonObject streams = byOlefile.toObject();
    QCOMPARE(streams.keys(), QStringList{QStringLiteral("Workbook")});
    QCOMPARE(streams.value(QStringLiteral("Workbook")).toObject().value(QStringLiteral("sha256")),
             QJsonValue(digest));
}

void TestExcelExport::viewExportOfAResultWritesDates() {
    // The view export: a result straight from the embedded database, dates stored as text.
    const db::RowSet rows(
        {QStringLiteral("SIPARIS_NO"), QStringLiteral("TARIH"), QStringLiteral("TUTAR")},
        {{QStringLiteral("S-1"), QStringLiteral("2026-03-05 00:00:00.000"), 12.5},
         {QStringLiteral("S-2"), QStringLiteral("2026-03-06 00:00:00.000"), 7}});
    // The name typed ends in .txt, and the writer swaps that for .xls.
    const QString file = XlsWorkbookWriter::write(
        RowSetExportSheet::build(rows, QStringLiteral("Siparişler")), m_dir.filePath("view.txt"));
    QVERIFY(file.endsWith(u".xls"));
    READ_WORKBOOK_BACK(result, QStringLiteral("xls"), file);
    const QJsonObject sheet = ExcelReadBack::firstSheet(result);
    QCOMPARE(sheet.value(QStringLiteral("nrows")).toInt(), 3);
    QCOMPARE(text(ExcelReadBack::cell(sheet, 0, 1)), QStringLiteral("TARIH"));
    // Row 2 holds S-2, whose date stored as text must become a real date cell.
    const QJsonObject date = ExcelReadBack::cell(sheet, 2, 1);
    QCOMPARE(type(date), QStringLiteral("d"));
    QCOMPARE(text(date), QStringLiteral("2026-03-06T00:00:00.000"));
    // The numeric amount stays a number.
    QCOMPARE(number(ExcelReadBack::cell(sheet, 1, 2)), 12.5);
}

// No widgets are needed, so the tests run in an application without a GUI.
QTEST_GUILESS_MAIN(TestExcelExport)
#include "tst_excelexport.moc"
