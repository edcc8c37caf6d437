/*
 * Builds the representatives' virtual POS report: two date boxes, a fetch button and a grid whose
 * amount column is summed. Showing the page loads nothing. Only btnGetirClick() reads payments
 * from PosStore, for the user's CariPlasiyerKodu and the two chosen dates, and only when someone
 * is logged in. When the grid asks for an export, its contents are saved to Excel through
 * GridExport using the session's dialogs.
 */
#include "PosReportPage.h"

#include "PosStore.h"
#include "core/Clock.h"
#include "session/TDataListeModul.h"
#include "ui/DataGrid.h"
#include "ui/GridExport.h"
#include "ui/PageNames.h"
#include "ui/Session.h"

#include <QAction>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PosReportPage::PosReportPage(Session &session, QWidget *parent)
    : WorkPage(PageNames::PlsSanalPos, parent), m_session(session) {
    // Both date boxes share one setup and start on Clock::today(), so until they are changed the
    // report asks for today only.
    const auto dateBox = [this](const char *name) {
        auto *box = new QDateEdit(Clock::today(), this);
        box->setObjectName(QLatin1String(name));
        box->setCalendarPopup(true);
        box->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        return box;
    };
    edtBaslangic = dateBox("edtBaslangic");
    edtBitis = dateBox("edtBitis");
    btnGetir = new QPushButton(QStringLiteral("Getir"), this);
    btnGetir->setObjectName(QStringLiteral("btnGetir"));
    connect(btnGetir, &QPushButton::clicked, this, &PosReportPage::btnGetirClick);

    grdSanalPos = new DataGrid(this);
    grdSanalPos->setObjectName(QStringLiteral("grdSanalPos"));
    grdSanalPos->setSheetName(QStringLiteral("Sanal POS Raporu"));
    // Built separately so a sum summary can be attached before it goes into the column list.
    GridColumn amount =
        GridColumn::number(QStringLiteral("TUTAR"), QStringLiteral("Tutar"),
                           QStringLiteral("TUTAR"), QStringLiteral(",0.00;-,0.00"), 80);
    // The summary sums TUTAR over the rows and shows the total in the #,###.## format after the
    // caption "Toplam ".
    amount.summary = {GridColumn::Summary::Kind::Sum, QStringLiteral("#,###.##"),
                      QStringLiteral("Toplam ")};
    QList<GridColumn> columns{
        GridColumn::text(QStringLiteral("cari_kod"), QStringLiteral("Cari Kod"),
                         QStringLiteral("cari_kod"), 100),
        GridColumn::text(QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"),
                         QStringLiteral("cari_isim"), 300),
        GridColumn::text(QStringLiteral("PLASIYER_KODU"), QStringLiteral("Plasiyer"),
                         QStringLiteral("PLASIYER_KODU"), 100),
        GridColumn::dateTime(QStringLiteral("ISLEMTARIHI"), QStringLiteral("Tarih"),
                             QStringLiteral("ISLEMTARIHI"), QStringLiteral("dd.mm.yyyy hh:nn"),
                             140),
        GridColumn::text(QStringLiteral("BANKAADI"), QStringLiteral("Banka"),
                         QStringLiteral("BANKAADI"), 120),
        GridColumn::number(QStringLiteral("TAKSITSAYISI"), QStringLiteral("Taksit"),
                           QStringLiteral("TAKSITSAYISI"), QStringLiteral("0"), 40),
        GridColumn::text(QStringLiteral("KARTUZERINDEKIISIM"), QStringLiteral("Kart Sahibi"),
                         QStringLiteral("KARTUZERINDEKIISIM"), 100),
        GridColumn::check(QStringLiteral("IS3D"), QStringLiteral("3D"), QStringLiteral("IS3D"),
                          40),
        amount,
    };
    grdSanalPos->setColumns(columns);
    // The grid decides when to ask for an export; the file is chosen and saved through the
    // session's dialogs.
    connect(grdSanalPos, &DataGrid::exportRequested, this,
            [this] { GridExport::SaveToExcel(*grdSanalPos, m_session.dialogs()); });

    auto *bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("Başlangıç"), this));
    bar->addWidget(edtBaslangic);
    bar->addWidget(new QLabel(QStringLiteral("Bitiş"), this));
    bar->addWidget(edtBitis);
    bar->addWidget(btnGetir);
    bar->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(grdSanalPos, 1);
}

void PosReportPage::btnGetirClick() {
    // Without a login nothing is queried, and the grid keeps whatever rows it already had.
    if (!m_session.loggedIn)
        return;
    const PosStore store(m_session.dataModule().dbSirket);
    // The dates are passed as picked; this code does not check that the end date comes after the
    // start date.
    grdSanalPos->setRows(
        store.payments(m_session.user().CariPlasiyerKodu, edtBaslangic->date(), edtBitis->date()));
}
