/*
 * Shows the list price, seven discount rates and two net costs of the focused row of a search
 * result grid, next to a read-only stock note. The constructor builds one horizontal row of
 * read-only value boxes, with the discounts in two captioned blocks plus a lone seventh. m_fields
 * pairs each box with a result field, so that showFields fills or clears all of them in one pass.
 * The owner calls setResultGrid and then the qryListe hooks as the result opens, scrolls and
 * closes. loadNote reads the note through ProductDetailStore only while the panel is visible. An
 * event filter on the note swallows copy keys and empties the clipboard on every key release
 * there.
 */
#include "ProductInfoPanel.h"

#include "ProductDetailStore.h"
#include "core/NumberFormat.h"
#include "ui/DataGrid.h"
#include "ui/LayoutTargets.h"
#include "ui/PageSettings.h"
#include "ui/Session.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// One fixed width for every value box, so the columns of numbers line up whatever a value's
// length.
constexpr int kValueWidth = 84;

// A null objectName leaves the label unnamed. Named labels can be registered as layout targets
// under that name.
QLabel *caption(const QString &text, const char *objectName, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    if (objectName)
        label->setObjectName(QLatin1String(objectName));
    return label;
}

// Read-only and right-aligned at kValueWidth: the boxes only display numbers and are never typed
// into.
QLineEdit *valueBox(const char *objectName, QWidget *parent) {
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(objectName));
    edit->setReadOnly(true);
    edit->setFixedWidth(kValueWidth);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return edit;
}

// A caption over a value, sitting on the panel's bottom line like the discount blocks.
QVBoxLayout *captionedValue(QLabel *label, QLineEdit *edit) {
    // The stretch above pushes caption and value to the bottom, so blocks of different heights
    // line up on their bottom edge.
    auto *column = new QVBoxLayout;
    column->setSpacing(2);
    column->addStretch();
    column->addWidget(label);
    column->addWidget(edit);
    return column;
}

// The bold, centred, framed heading that stands over each discount block.
QLabel *captionBar(const QString &text, const char *objectName, QWidget *parent) {
    QLabel *bar = caption(text, objectName, parent);
    bar->setAlignment(Qt::AlignCenter);
    bar->setFrameShape(QFrame::StyledPanel);
    QFont bold = bar->font();
    bold.setBold(true);
    bar->setFont(bold);
    return bar;
}

} // namespace

ProductInfoPanel::ProductInfoPanel(Session &session, QWidget *parent)
    : QGroupBox(QStringLiteral("Ürün Bilgileri (F12)"), parent), m_session(session) {
    setObjectName(QStringLiteral("pnlIskonto"));
    // A Maximum vertical policy keeps the panel from ever growing taller than its contents.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(6, 4, 6, 6);
    row->setSpacing(10);

    edtListeFiyati = valueBox("edtListeFiyati", this);
    row->addLayout(captionedValue(caption(QStringLiteral("Liste Fiyatı"), "lblListeFiyati", this),
                                  edtListeFiyati));

    // Discounts in blocks: a caption bar over a row of captioned values.
    const auto block = [this, row](const QString &title, const char *barName,
                                   const char *panelName, QWidget *&bar, QWidget *&panel) {
        // Builds one block: a caption bar stacked over a sub-panel, bottom-aligned by the stretch
        // and appended to the row. The bar and panel pointers are written back through the
        // reference parameters. The returned grid is where the caller lays out three captions over
        // three values.
        auto *column = new QVBoxLayout;
        column->setSpacing(2);
        column->addStretch();
        bar = captionBar(title, barName, this);
        panel = new QWidget(this);
        panel->setObjectName(QLatin1String(panelName));
        auto *grid = new QGridLayout(panel);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(2);
        column->addWidget(bar);
        column->addWidget(panel);
        row->addLayout(column);
        return grid;
    };
    // General discounts 1 to 3 go into pnlGenel2 under the pnlGenel1 bar; line discounts 4 to 6
    // follow the same way.
    QGridLayout *general =
        block(QStringLiteral("Genel İskontolar"), "pnlGenel1", "pnlGenel2", pnlGenel1, pnlGenel2);
    lblGenel1 = caption(QStringLiteral("İsk 1"), "lblGenel1", pnlGenel2);
    lblGenel2 = caption(QStringLiteral("İsk 2"), "lblGenel2", pnlGenel2);
    lblGenel3 = caption(QStringLiteral("İsk 3"), "lblGenel3", pnlGenel2);
    edtGenel1 = valueBox("edtGenel1", pnlGenel2);
    edtGenel2 = valueBox("edtGenel2", pnlGenel2);
    edtGenel3 = valueBox("edtGenel3", pnlGenel2);
    QGridLayout *line =
        block(QStringLiteral("Satır İskontoları"), "pnlSatir1", "pnlSatir2", pnlSatir1, pnlSatir2);
    lblSatir1 = caption(QStringLiteral("İsk 4"), "lblSatir1", pnlSatir2);
    lblSatir2 = caption(QStringLiteral("İsk 5"), "lblSatir2", pnlSatir2);
    lblSatir3 = caption(QStringLiteral("İsk 6"), "lblSatir3", pnlSatir2);
    edtSatir1 = valueBox("edtSatir1", pnlSatir2);
    edtSatir2 = valueBox("edtSatir2", pnlSatir2);
    edtSatir3 = valueBox("edtSatir3", pnlSatir2);
    const QList<QLabel *> generalLabels{lblGenel1, lblGenel2, lblGenel3};
    const QList<QLineEdit *> generalValues{edtGenel1, edtGenel2, edtGenel3};
    const QList<QLabel *> lineLabels{lblSatir1, lblSatir2, lblSatir3};
    const QList<QLineEdit *> lineValues{edtSatir1, edtSatir2, edtSatir3};
    // Column i gets its caption in grid row 0 and its value in row 1, so each discount's label
    // sits directly above its number.
    for (int i = 0; i < 3; ++i) {
        general->addWidget(generalLabels.at(i), 0, i);
        general->addWidget(generalValues.at(i), 1, i);
        line->addWidget(lineLabels.at(i), 0, i);
        line->addWidget(lineValues.at(i), 1, i);
    }

    // Outside the line-discount panels: the column switches hide those when discounts 4 to 6
    // are all off, and the seventh has a switch of its own.
    lblSatir4 = caption(QStringLiteral("İsk 7"), "lblSatir4", this);
    edtSatir4 = valueBox("edtSatir4", this);
    row->addLayout(captionedValue(lblSatir4, edtSatir4));

    edtNetMaliyet = valueBox("edtNetMaliyet", this);
    row->addLayout(captionedValue(caption(QStringLiteral("Net Maliyet"), "lblNetMaliyet", this),
                                  edtNetMaliyet));
    edtKdvliNetMaliyet = valueBox("edtKdvliNetMaliyet", this);
    row->addLayout(
        captionedValue(caption(QStringLiteral("Kdvli Net Maliyet"), "lblKdvliNetMaliyet", this),
                       edtKdvliNetMaliyet));

    // The stock note of the focused product, read by loadNote.
    mmBilgi = new QPlainTextEdit(this);
    mmBilgi->setObjectName(QStringLiteral("mmBilgi"));
    mmBilgi->setReadOnly(true);
    // The scroll bar is always on, so the width left to the text does not change when a long note
    // needs scrolling.
    mmBilgi->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The results need the room more than the note: a few lines, then it scrolls.
    mmBilgi->setMaximumHeight(96);
    // No menu at all, not even the parent's: the note is not to be copied.
    mmBilgi->setContextMenuPolicy(Qt::PreventContextMenu);
    // The filter is how the copy guard in eventFilter sees the note's key events.
    mmBilgi->installEventFilter(this);
    // Stretch factor 1: the note takes whatever width the fixed-width boxes leave.
    row->addWidget(mmBilgi, 1);

    // Each value box paired with the result field it shows. The names are passed to RowSet::value
    // exactly as written.
    m_fields = {{edtListeFiyati, "liste_fiat"}, {edtGenel1, "ORAN1"},
                {edtGenel2, "ORAN2"},           {edtGenel3, "ORAN3"},
                {edtSatir1, "ORAN4"},           {edtSatir2, "ORAN5"},
                {edtSatir3, "ORAN6"},           {edtSatir4, "ORAN7"},
                {edtNetMaliyet, "netmaliyet"},  {edtKdvliNetMaliyet, "KDVNETMALIYET"}};
    // Index 0 to 6 is İsk 1 to İsk 7, the same order as settings.discountCaptions, which
    // applySettings maps one to one.
    m_discountLabels = {lblGenel1, lblGenel2, lblGenel3, lblSatir1,
                        lblSatir2, lblSatir3, lblSatir4};

    // Shown after login when the settings ask for it.
    hide();
}

void ProductInfoPanel::setResultGrid(DataGrid *grid) {
    // m_grid is a QPointer, so a destroyed grid reads as null and the hooks then treat it as
    // having no row.
    m_grid = grid;
}

void ProductInfoPanel::qryListeAfterOpen() {
    // Without a grid the row is -1, which clears every field.
    qryListeAfterScroll(m_grid ? m_grid->currentRow() : -1);
}

void ProductInfoPanel::qryListeAfterClose() {
    // Unlike a scroll to -1, closing also empties the note.
    showFields(-1);
    mmBilgi->clear();
}

void ProductInfoPanel::qryListeAfterScroll(int row) {
    // Only a row inside the grid's current range counts. Anything else, such as a stale index
    // after the result shrank, clears the fields.
    const bool hasRow = m_grid && row >= 0 && row < m_grid->rowCount();
    showFields(hasRow ? row : -1);
    // The fields follow even while the panel is hidden; only the note read is skipped.
    if (hasRow && !isHidden()) {
        db::RowSet rows = m_grid->rows();
        // The local RowSet is positioned on the row, so text() reads that row's STOK_KODU.
        rows.seek(row);
        loadNote(rows.text(QStringLiteral("STOK_KODU")));
    }
}

void ProductInfoPanel::showFields(int row) {
    // -1 empties every box, prices and discounts alike.
    if (row < 0) {
        for (const Field &entry : std::as_const(m_fields))
            entry.edit->clear();
        return;
    }
    db::RowSet rows = m_grid->rows();
    rows.seek(row);
    // The same money format is applied to all ten boxes, the discount rates included.
    const QString format = QLatin1String(kMoneyFormat);
    for (const Field &entry : std::as_const(m_fields)) {
        const QVariant value = rows.value(QLatin1String(entry.field));
        // A null value leaves the box empty rather than showing a formatted zero.
        entry.edit->setText(value.isNull() ? QString()
                                           : NumberFormat::formatFloat(format, value.toDouble()));
        // The cursor goes back to position 0, so the start of a value wider than the box stays in
        // view.
        entry.edit->setCursorPosition(0);
    }
}

void ProductInfoPanel::loadNote(const QString &stokKodu) {
    // A store on the company database is built for each call, so every call is one read.
    const ProductDetailStore store(m_session.dataModule().dbSirket);
    mmBilgi->setPlainText(store.note(stokKodu));
}

void ProductInfoPanel::toggleVisible() {
    // Flips the panel's visibility. Nothing is read: a panel shown again keeps the note it had
    // until the next scroll.
    setVisible(isHidden());
}

void ProductInfoPanel::applySettings(const PageSettings &settings) {
    // With settings not yet loaded nothing changes, so the panel stays hidden as the constructor
    // left it.
    if (!settings.loaded)
        return;
    // Pairs captions up to the shorter list. Extra captions are ignored, and labels without one
    // keep their İsk n text.
    for (int i = 0; i < m_discountLabels.size() && i < settings.discountCaptions.size(); ++i)
        m_discountLabels.at(i)->setText(settings.discountCaptions.at(i));
    setVisible(settings.productInfoPanel);
}

void ProductInfoPanel::registerLayoutTargets(LayoutTargets &targets) const {
    // Only the discount sub-panels, labels and values are registered. The list price, the costs
    // and the note cannot be switched off this way.
    const QList<QWidget *> controls{pnlGenel1, pnlGenel2, pnlSatir1, pnlSatir2, lblGenel1,
                                    lblGenel2, lblGenel3, edtGenel1, edtGenel2, edtGenel3,
                                    lblSatir1, lblSatir2, lblSatir3, lblSatir4, edtSatir1,
                                    edtSatir2, edtSatir3, edtSatir4};
    // Each control is registered under the object name given in the constructor, so those names
    // are the keys.
    for (QWidget *control : controls)
        targets.addControl(control->objectName(), control);
}

bool ProductInfoPanel::isCopyKey(const QKeyEvent *event) {
    // Ctrl+C whatever the case (Shift or Caps Lock), and the platform's other copy keys.
    return ((event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_C) ||
           event->matches(QKeySequence::Copy);
}

bool ProductInfoPanel::eventFilter(QObject *watched, QEvent *event) {
    if (watched == mmBilgi) {
        switch (event->type()) {
        // Accepting ShortcutOverride and consuming it keeps a copy shortcut elsewhere in the
        // window from firing. Consuming KeyPress keeps the editor's own copy from running.
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            if (isCopyKey(static_cast<QKeyEvent *>(event))) {
                event->accept();
                return true;
            }
            break;
        // Every key release in the note runs the clipboard guard, copy key or not; releases of
        // copy keys are consumed as well.
        case QEvent::KeyRelease: {
            auto *key = static_cast<QKeyEvent *>(event);
            mmBilgiKeyUp(key);
            if (isCopyKey(key))
                return true;
            break;
        }
        default:
            break;
        }
    }
    // Events of other objects, and the note's other events, go on to the base class.
    return QGroupBox::eventFilter(watched, event);
}

void ProductInfoPanel::mmBilgiKeyUp(QKeyEvent *) {
    // The clipboard is emptied whenever it holds any text, whatever put it there.
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard->text().isEmpty())
        clipboard->clear();
}
