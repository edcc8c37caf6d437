/*
 * Shows the card-payment receipts of the logged-in account in a grid and prints one of them. Each
 * showing while logged in reloads the rows from PosStore by the user's CariKodu and focuses the
 * last row. The context-menu action and a double click both call printReceipt(), which builds a
 * ReceiptReport from all the rows and the focused index and runs it modally in a preview.
 */
#include "PosReceiptsPage.h"

#include "PosStore.h"
#include "ReceiptReport.h"
#include "session/TDataListeModul.h"
#include "ui/DataGrid.h"
#include "ui/ModalRunner.h"
#include "ui/PageNames.h"
#include "ui/ReportPreview.h"
#include "ui/Session.h"

#include <QAction>
#include <QMenu>
#include <QVBoxLayout>

PosReceiptsPage::PosReceiptsPage(Session &session, QWidget *parent)
    : WorkPage(PageNames::PosMakbuz, parent), m_session(session) {
    grdMakbuz = new DataGrid(this);
    grdMakbuz->setObjectName(QStringLiteral("grdMakbuz"));
    grdMakbuz->setSheetName(QStringLiteral("Pos Makbuzları"));
    // Each column's key and field match the names in the rows PosStore returns; the amount format
    // has separate sections for positive and negative values.
    grdMakbuz->setColumns({
        GridColumn::dateTime(QStringLiteral("ISLEMTARIHI"), QStringLiteral("İşlem Tarihi"),
                             QStringLiteral("ISLEMTARIHI"), QStringLiteral("dd.mm.yyyy hh:nn"),
                             130),
        GridColumn::text(QStringLiteral("BANKAADI"), QStringLiteral("Banka Adı"),
                         QStringLiteral("BANKAADI"), 140),
        GridColumn::number(QStringLiteral("TAKSITSAYISI"), QStringLiteral("Taksit Sayısı"),
                           QStringLiteral("TAKSITSAYISI"), QStringLiteral("0"), 90),
        GridColumn::text(QStringLiteral("KARTUZERINDEKIISIM"), QStringLiteral("Kart Sahibi"),
                         QStringLiteral("KARTUZERINDEKIISIM"), 180),
        GridColumn::text(QStringLiteral("ONAYKODU"), QStringLiteral("Provizyon No"),
                         QStringLiteral("ONAYKODU"), 100),
        GridColumn::text(QStringLiteral("ISLEMNO"), QStringLiteral("İşlem No"),
                         QStringLiteral("ISLEMNO"), 160),
        GridColumn::number(QStringLiteral("KOMISYONLUTUTAR"), QStringLiteral("Tutar"),
                           QStringLiteral("KOMISYONLUTUTAR"), QStringLiteral(",0.00;-,0.00"), 100),
    });
    auto *print = grdMakbuz->contextMenu()->addAction(QStringLiteral("Sanal Pos Makbuz"));
    print->setObjectName(QStringLiteral("mnMakbuz"));
    connect(print, &QAction::triggered, this, &PosReceiptsPage::printReceipt);
    // The double click ignores which cell was hit; the grid's current row decides the receipt.
    connect(grdMakbuz, &DataGrid::cellDoubleClicked, this, [this] { printReceipt(); });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(grdMakbuz);
}

void PosReceiptsPage::aboutToShow() {
    if (m_session.loggedIn)
        pageShow();
}

void PosReceiptsPage::printReceipt() {
    // Both checks are needed: a list with rows can still have no current row, which shows as a
    // negative index.
    if (grdMakbuz->rowCount() == 0 || grdMakbuz->currentRow() < 0)
        return;
    // The report receives the whole row list together with an index, not a single row.
    ReportPreview preview(ReceiptReport::document(grdMakbuz->rows(), grdMakbuz->currentRow()),
                          m_session.dialogs(), this);
    m_session.modalRunner().exec(preview);
}

void PosReceiptsPage::pageShow() {
    const PosStore store(m_session.dataModule().dbSirket);
    grdMakbuz->setRows(store.receipts(m_session.user().CariKodu));
    // An empty result leaves no row focused; with 5 rows, row index 4 is focused.
    if (grdMakbuz->rowCount() > 0)
        grdMakbuz->setCurrentRow(grdMakbuz->rowCount() - 1);
}
