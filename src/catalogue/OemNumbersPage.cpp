/*
 * Shows the search result's focused row: its code and name sit above a grid of its OEM numbers,
 * which are read anew on each showing. The page only reads the shared result cursor, which is set
 * from outside. It turns Enter in the grid into an order-entry request for that same row.
 */
#include "OemNumbersPage.h"

#include "ProductDetailStore.h"
#include "ui/DataGrid.h"
#include "ui/DataGridView.h"
#include "ui/PageNames.h"
#include "ui/ProductCursor.h"
#include "ui/Session.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// Makes a bold, framed label whose text the user can select with the mouse.
QLabel *captionBar(const char *objectName, QWidget *parent) {
    auto *bar = new QLabel(parent);
    bar->setObjectName(QLatin1String(objectName));
    bar->setFrameShape(QFrame::StyledPanel);
    bar->setMinimumHeight(24);
    bar->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = bar->font();
    bold.setBold(true);
    bar->setFont(bold);
    return bar;
}

} // namespace

OemNumbersPage::OemNumbersPage(Session &session, QWidget *parent)
    : WorkPage(PageNames::OemNumaralari, parent), m_session(session) {
    setObjectName(QStringLiteral("pnlOemNumaralari"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto *bars = new QHBoxLayout;
    bars->setSpacing(2);
    lblOemStokKodu = captionBar("lblOemStokKodu", this);
    lblOemStokKodu->setFixedWidth(200);
    lblOemStokAdi = captionBar("lblOemStokAdi", this);
    bars->addWidget(lblOemStokKodu);
    bars->addWidget(lblOemStokAdi, 1);
    layout->addLayout(bars);

    grdOem = new DataGrid(this);
    grdOem->setObjectName(QStringLiteral("grdOem"));
    grdOem->setColumns({GridColumn::text(QStringLiteral("BILGI"), QStringLiteral("Oem Numaraları"),
                                         QStringLiteral("BILGI"), 800)});
    // Filtering the grid's inner view catches Enter before the grid itself handles it.
    grdOem->view()->installEventFilter(this);
    layout->addWidget(grdOem, 1);
}

void OemNumbersPage::setResultList(ProductCursor *list) {
    m_list = list;
}

int OemNumbersPage::resultRow() const {
    // A missing cursor and an empty result both count as no row.
    if (!m_list || m_list->count() == 0)
        return -1;
    return m_list->current();
}

void OemNumbersPage::tabOemNumaralariShow() {
    const int row = resultRow();
    // With no row, the grid is left as it is, so it may still show an earlier product's numbers
    // under blank captions.
    if (row < 0) {
        lblOemStokKodu->clear();
        lblOemStokAdi->clear();
        return;
    }
    const QString stokKodu = m_list->stockCode(row);
    lblOemStokKodu->setText(stokKodu);
    lblOemStokAdi->setText(m_list->stockName(row));
    const ProductDetailStore store(m_session.dataModule().dbSirket);
    grdOem->setRows(store.oemNumbers(stokKodu));
}

void OemNumbersPage::aboutToShow() {
    tabOemNumaralariShow();
}

bool OemNumbersPage::eventFilter(QObject *watched, QEvent *event) {
    if (watched == grdOem->view() && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter belongs to the focused search result, whatever OEM row has the focus.
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            const int row = resultRow();
            if (row >= 0) {
                emit orderEntryRequested(m_list->stockCode(row));
                // The key is consumed so the grid does not also act on it.
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
