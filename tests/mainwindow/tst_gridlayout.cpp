/*
 * Checks how TfrmListeMain lays out grids and controls from the user's column switches, from the
 * column settings window TfrmKolonAyar and from company profiles. Each test gets a fresh copy of
 * the demo database. makeWindow rebuilds the session, window and company connection, then
 * registers three DataGrids and a panel of named controls with the window's LayoutTargets, as the
 * pages would. Tests log in with loginAsDealer or loginAsRepresentative, call GetGridValues,
 * applyCompanyProfile, showColumnSettings or firstShow, and read back column visibility, captions
 * and controls. switchValue reads stored switch values straight from the database.
 */
#include "DemoDatabaseCopy.h"
#include "ScriptedDialogs.h"
#include "companydb/EmbeddedCompanyDatabase.h"
#include "core/IniAccess.h"
#include "core/TProperties.h"
#include "db/Query.h"
#include "mainwindow/ColumnSwitches.h"
#include "mainwindow/CompanyProfiles.h"
#include "mainwindow/TfrmKolonAyar.h"
#include "mainwindow/TfrmListeMain.h"
#include "mainwindow/WorkArea.h"
#include "session/TDataListeModul.h"
#include "ui/DataGrid.h"
#include "ui/ModalRunner.h"
#include "ui/Session.h"
#include "ui/Workbench.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// The user's column switches, the column settings window and the company profiles, applied
// to grids and controls registered as the pages register theirs, on the demo database.
class TestGridLayout : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dealersOwnSwitches();
    void stockStatusColumnsFollowTheDepots_data();
    void stockStatusColumnsFollowTheDepots();
    void noRowHidesEverySwitchedColumn_data();
    void noRowHidesEverySwitchedColumn();
    void representativeReadsItsOwnRow();
    void pointsColumnsFollowTheSettings();
    void productPanelGroupsHideWithTheirValues();
    void settingsWindowShowsAndSavesTheSwitches();
    void settingsWindowCancelChangesNothing();
    void representativeSavesIntoItsOwnTable();
    void ownProfile();
    void otherProfileAdjustsGridsControlsAndSwitches_data();
    void otherProfileAdjustsGridsControlsAndSwitches();
    void unknownProfileChangesNothing();
    void firstShowLaysOutAndAppliesTheProfile();

private:
    void exec(const QString &statement);
    void loginAsDealer(const QString &code);
    void loginAsRepresentative(const QString &code);
    void makeWindow();
    void registerPages();
    int switchValue(const QString &table, const QString &keyField, const QString &code,
                    const QString &field);
    bool searchColumn(const char *name) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_database;
    ScriptedDialogs m_dialogs;
    ModalRunner m_modalRunner;
    std::unique_ptr<Session> m_session;
    Workbench m_workbench; // no work areas: the window alone
    std::unique_ptr<TfrmListeMain> m_window;
    // What the pages would register: three grids and the product panel's controls.
    std::unique_ptr<DataGrid> m_search;
    std::unique_ptr<DataGrid> m_basket;
    std::unique_ptr<DataGrid> m_balances;
    std::unique_ptr<QWidget> m_panel;
};

void TestGridLayout::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    // The database is copied once per test, and makeWindow may later rebuild the session over the
    // same file.
    m_database = DemoDatabaseCopy::into(m_dir->path());
    m_dialogs.clear();
    makeWindow();
}

void TestGridLayout::makeWindow() {
    // The window holds a reference to the session, so it is released first. Both are released
    // before new ones are built, which lets a later call replace the pair, for example after
    // Ayarlar.ini has been written.
    m_window.reset();
    m_session.reset();
    m_session = std::make_unique<Session>(m_dir->path(), m_dialogs, m_modalRunner);
    m_window = std::make_unique<TfrmListeMain>(*m_session, m_workbench);
    m_session->createDataModule(EmbeddedCompanyDatabase::provider());
    TDataListeModul &data = m_session->dataModule();
    data.dbSirket.setConnectionString("Data Source=sqlite:" + m_database);
    data.dbSirket.open();
    m_session->loggedIn = true;
    // Registration comes last because it needs the new window's layoutTargets; the grids and panel
    // of any earlier registration are replaced.
    registerPages();
}

void TestGridLayout::cleanup() {
    m_modalRunner.setInterceptor({});
    m_window.reset();
    m_session.reset();
}

void TestGridLayout::registerPages() {
    QList<GridColumn> search;
    // The search grid gets 35 columns, each captioned with its name in upper case.
    for (const char *name :
         {"IMG",         "stok_kodu",   "stok_adi",       "Marka",         "arac_marka",
          "olcu_br1",    "br1_payda",   "br2_payda",      "stok_durum",    "stok_durum1",
          "stok_durum2", "TSTOKDURUM",  "stok_bakiye",    "LISTE_FIAT",    "KAMPANYA_FIAT",
          "oran1",       "oran2",       "oran3",          "oran4",         "ORAN5",
          "ORAN6",       "ORAN7",       "netmaliyet",     "KDVNETMALIYET", "sizin_fiat",
          "muadil",      "tamamlayici", "uretici_kodu",   "raf_kodu",      "KAMPANYA",
          "STOKNOT",     "DOV_FIAT",    "DOVIZ_ACIKLAMA", "STOKPUAN",      "STOKPUANDEGER"})
        search.append(GridColumn::text(name, QString::fromLatin1(name).toUpper(), name));
    // Index 13 is LISTE_FIAT, which is replaced by a numeric column with a thousands format so
    // that profile formatting can be checked.
    search[13] = GridColumn::number("LISTE_FIAT", "LİSTE FİYATI", "LISTE_FIAT", ",0.00;-,0.00");
    m_search = std::make_unique<DataGrid>();
    m_search->setColumns(search);
    // There is one data row with LISTE_FIAT 1250.5, which
    // otherProfileAdjustsGridsControlsAndSwitches expects to see as 1.250,50 €.
    m_search->setRows(db::RowSet({"stok_kodu", "LISTE_FIAT"}, {{"0 986 494 294", 1250.5}}));

    QList<GridColumn> basket;
    for (const char *name :
         {"sp_onay",     "stok_kodu",  "olcu_br1",      "stok_durum",     "stok_durum1",
          "stok_durum2", "TSTOKDURUM", "STOK_BAKIYE",   "Liste_fiat",     "ORAN1",
          "ORAN2",       "ORAN3",      "ORAN4",         "ORAN5",          "ORAN6",
          "ORAN7",       "NETMALIYET", "KDVNETMALIYET", "KDVLINETTOPLAM", "uretici_kodu"})
        basket.append(GridColumn::text(name, name, name));
    m_basket = std::make_unique<DataGrid>();
    m_basket->setColumns(basket);
    m_balances = std::make_unique<DataGrid>();
    m_balances->setColumns({GridColumn::text("STOK_BAKIYE", "Bakiye", "STOK_BAKIYE")});

    // Each grid is registered under its ColumnSwitches key, and the window applies switches only
    // to targets registered this way.
    LayoutTargets &targets = m_window->layoutTargets();
    targets.addGrid(ColumnSwitches::kSearchGrid, m_search.get());
    targets.addGrid(ColumnSwitches::kBasketGrid, m_basket.get());
    targets.addGrid(ColumnSwitches::kOrderBalanceGrid, m_balances.get());
    m_panel = std::make_unique<QWidget>();
    for (const char *name :
         {"pnlGenel1",  "pnlGenel2",   "pnlSatir1",      "pnlSatir2",   "lblGenel1", "edtGenel1",
          "lblGenel2",  "edtGenel2",   "lblGenel3",      "edtGenel3",   "lblSatir1", "edtSatir1",
          "lblSatir2",  "edtSatir2",   "lblSatir3",      "edtSatir3",   "lblSatir4", "edtSatir4",
          "btnGorunum", "edtGrupKodu", "edtOrjinalKodu", "chkSepetOnay"}) {
        // The control is parented to m_panel, so it is destroyed together with the panel and needs
        // no separate owner.
        auto *control = new QWidget(m_panel.get());
        control->setObjectName(name);
        targets.addControl(name, control);
    }
    auto *quickSearch = new QLineEdit(m_panel.get());
    // The quick search starts 494 wide, so ownProfile can see the profile set it to 400.
    quickSearch->setFixedWidth(494);
    targets.addControl("edtHizliArama", quickSearch);
    auto *brandLabel = new QLabel("Tedarikçi", m_panel.get());
    targets.addControl("lblTedarikci", brandLabel);
    // These three start hidden, so the profile tests can tell which profile reveals them.
    for (const char *hidden : {"btnGorunum", "edtGrupKodu", "edtOrjinalKodu"})
        targets.control(hidden)->hide();
}

void TestGridLayout::exec(const QString &statement) {
    // Raw SQL runs on the company connection, for setting up rows before the window reads them.
    db::Query(m_session->dataModule().dbSirket, statement).exec();
}

void TestGridLayout::loginAsDealer(const QString &code) {
    TProgramUser &user = m_session->user();
    user.Plasiyermi = "H";
    user.KullaniciKodu = code;
    user.CariKodu = code;
}

void TestGridLayout::loginAsRepresentative(const QString &code) {
    TProgramUser &user = m_session->user();
    user.Plasiyermi = "E";
    user.KullaniciKodu = code;
    user.PlasiyerKodu = code;
    user.CariKodu = "120.01.003";
}

int TestGridLayout::switchValue(const QString &table, const QString &keyField, const QString &code,
                                const QString &field) {
    db::Query query(m_session->dataModule().dbSirket,
                    QStringLiteral("SELECT %1 FROM %2 WHERE %3=:kod").arg(field, table, keyField));
    query.bind("kod", code);
    return query.open().integer(field);
}

bool TestGridLayout::searchColumn(const char *name) const {
    // column(name) is dereferenced without a check, so name must be one of the columns registered
    // on the search grid.
    return m_search->column(name)->visible;
}

void TestGridLayout::dealersOwnSwitches() {
    // The checks below describe the demo database's settings row for customer 120.01.001.
    loginAsDealer("120.01.001");
    m_window->GetGridValues();
    QVERIFY(searchColumn("stok_kodu"));
    QVERIFY(searchColumn("LISTE_FIAT"));
    QVERIFY(m_basket->column("Liste_fiat")->visible);
    // Dealers never see the depots' balances, in any of the three lists.
    QVERIFY(!searchColumn("stok_bakiye"));
    QVERIFY(!m_basket->column("STOK_BAKIYE")->visible);
    QVERIFY(!m_balances->column("STOK_BAKIYE")->visible);
    // Its own selling price, captioned as it wants; the currency columns switched off; the
    // shelf code locked away.
    QVERIFY(searchColumn("sizin_fiat"));
    QCOMPARE(m_search->column("sizin_fiat")->caption, QStringLiteral("SATIŞ FİYATINIZ"));
    QVERIFY(!searchColumn("DOV_FIAT"));
    QVERIFY(!searchColumn("DOVIZ_ACIKLAMA"));
    QVERIFY(!searchColumn("raf_kodu"));
    QVERIFY(m_dialogs.messages().isEmpty());
}

void TestGridLayout::stockStatusColumnsFollowTheDepots_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("depots");
    QTest::addColumn<QList<bool>>("shown");
    QTest::newRow("one depot") << 1 << 1 << QList<bool>{true, false, false};
    QTest::newRow("two depots") << 1 << 2 << QList<bool>{true, true, false};
    QTest::newRow("three depots") << 1 << 3 << QList<bool>{true, true, true};
    QTest::newRow("switched off") << 0 << 3 << QList<bool>{false, false, false};
    QTest::newRow("locked") << 2 << 3 << QList<bool>{false, false, false};
}

void TestGridLayout::stockStatusColumnsFollowTheDepots() {
    QFETCH(int, value);
    QFETCH(int, depots);
    QFETCH(QList<bool>, shown);
    // The value is written into 120.01.002's row before login, so GetGridValues reads it.
    exec(QStringLiteral("UPDATE tb_carisabit SET kl_stok_durumu=%1 WHERE cari_kod='120.01.002'")
             .arg(value));
    loginAsDealer("120.01.002");
    // The number of depots comes from the StokDurum property. With value 1 and two depots, the
    // first two stock status columns show and the third stays hidden.
    m_session->properties().StokDurum = depots;
    m_window->GetGridValues();
    const QStringList columns{"stok_durum", "stok_durum1", "stok_durum2"};
    // The search grid and the basket must agree column by column.
    for (int index = 0; index < 3; ++index) {
        QCOMPARE(m_search->column(columns[index])->visible, shown[index]);
        QCOMPARE(m_basket->column(columns[index])->visible, shown[index]);
    }
}

void TestGridLayout::noRowHidesEverySwitchedColumn_data() {
    QTest::addColumn<QString>("code");
    QTest::newRow("unknown account") << "999.99.999";
    // The code with appended quoted SQL must be treated as one literal account code, which matches
    // no row.
    QTest::newRow("hostile text is only a value") << "120.01.001' OR '1'='1";
}

void TestGridLayout::noRowHidesEverySwitchedColumn() {
    QFETCH(QString, code);
    loginAsDealer(code);
    m_window->GetGridValues();
    // With no settings row, every element of every switch that names a column must be hidden in
    // its target.
    for (const ColumnSwitches::Switch &entry : ColumnSwitches::table())
        for (const ColumnSwitches::Element &element : entry.elements)
            if (!element.column.isEmpty())
                QVERIFY2(
                    !m_window->layoutTargets().isColumnVisible(element.target, element.column),
                    qPrintable(element.target + "/" + element.column));
    // The price caption stays empty when no row supplies one.
    QCOMPARE(m_search->column("sizin_fiat")->caption, QString());
}

void TestGridLayout::representativeReadsItsOwnRow() {
    // P01's kl_stok_kodu is set to 0 first, so a hidden stok_kodu column can only come from the
    // representative's own row.
    exec("UPDATE tb_plasiyer SET kl_stok_kodu=0 WHERE plasiyer_giris_kodu='P01'");
    loginAsRepresentative("P01");
    m_window->GetGridValues();
    QCOMPARE(m_search->column("sizin_fiat")->caption, QStringLiteral("SATIŞ FİYATI"));
    QVERIFY(!searchColumn("stok_kodu"));
    // The customer's own row plays no part for a representative.
    QVERIFY(searchColumn("raf_kodu"));
    QVERIFY(m_balances->column("STOK_BAKIYE")->visible);
}

void TestGridLayout::pointsColumnsFollowTheSettings() {
    loginAsDealer("120.01.001");
    // The points page as its area fills it: a place without content stays hidden anyway.
    QVERIFY(m_window->pgcWorkArea->setPageContent("tabKazanilanPuanlar", new QLabel("puan")));
    TProperties &properties = m_session->properties();
    // On each pass the two settings are set opposite to each other. STOKPUAN and the earned-points
    // page follow PuanUygulamasi and STOKPUANDEGER follows PuanDeger. The second pass also shows
    // that the column and the page hide again after being shown.
    for (const bool points : {true, false}) {
        properties.PuanUygulamasi = points;
        properties.PuanDeger = !points;
        m_window->GetGridValues();
        QCOMPARE(searchColumn("STOKPUAN"), points);
        QCOMPARE(searchColumn("STOKPUANDEGER"), !points);
        QCOMPARE(m_window->workArea()->isInnerPageVisible("tabKazanilanPuanlar"), points);
    }
}

void TestGridLayout::productPanelGroupsHideWithTheirValues() {
    const LayoutTargets &targets = m_window->layoutTargets();
    loginAsDealer("120.01.002");
    // Only kl_isk2 is left nonzero in 120.01.002's row, so the general group's label and panels
    // hide, and so does edtSatir3.
    exec("UPDATE tb_carisabit SET kl_isk1=0, kl_isk2=2, kl_isk3=0, kl_isk6=0 "
         "WHERE cari_kod='120.01.002'");
    m_window->GetGridValues();
    QVERIFY(!targets.isControlVisible("lblGenel1"));
    QVERIFY(!targets.isControlVisible("pnlGenel1"));
    QVERIFY(!targets.isControlVisible("pnlGenel2"));
    // One line discount still shows, so its panels stay.
    QVERIFY(!targets.isControlVisible("edtSatir3"));
    QVERIFY(targets.isControlVisible("edtSatir1"));
    QVERIFY(targets.isControlVisible("pnlSatir1"));
    QVERIFY(targets.isControlVisible("pnlSatir2"));
}

void TestGridLayout::settingsWindowShowsAndSavesTheSwitches() {
    loginAsDealer("120.01.001");
    // IskKolon1 supplies the caption that the window shows on the kl_isk1 row.
    m_session->properties().IskKolon1 = "Genel İsk.";
    m_window->GetGridValues();
    QVERIFY(searchColumn("stok_adi"));
    // The interceptor checks the window's first state, changes two switches, the caption and the
    // multiplier, and saves. The checks run inside a lambda called at once, because a failing
    // QCOMPARE or QVERIFY returns from the function that contains it, and the interceptor itself
    // must return an int.
    m_modalRunner.setInterceptor([this](QDialog &dialog) {
        auto &window = dynamic_cast<TfrmKolonAyar &>(dialog);
        window.show();
        [&] {
            QCOMPARE(window.windowTitle(), QStringLiteral("Ayarlar"));
            QCOMPARE(window.row("kl_isk1")->text(), QStringLiteral("Genel İsk."));
            QCOMPARE(window.edtBaslik->text(), QStringLiteral("SATIŞ FİYATINIZ"));
            QCOMPARE(window.edtCarpan->value(), 1.35);
            QVERIFY(window.row("kl_stok_adi")->isChecked());
            QVERIFY(!window.row("kl_dovizfiat")->isChecked());
            QVERIFY(window.row("kl_rafkodu")->isHidden()); // locked by the distributor
            QVERIFY(!window.row("kl_TedarikciDurum"));     // offered nowhere
        }();
        window.row("kl_stok_adi")->setChecked(false);
        window.row("kl_dovizfiat")->setChecked(true);
        window.edtBaslik->setText("BENİM FİYATIM");
        window.edtCarpan->setValue(1.5);
        window.btnKaydet->click();
        return window.result();
    });
    m_window->showColumnSettings();
    // Reads a switch straight from 120.01.001's customer row, bypassing the store.
    const auto value = [this](const char *field) {
        return switchValue("tb_carisabit", "cari_kod", "120.01.001", field);
    };
    QCOMPARE(value("kl_stok_adi"), 0);
    QCOMPARE(value("kl_dovizfiat"), 1);
    QCOMPARE(value("kl_rafkodu"), 2); // the lock survives the save
    // kl_stok_kodu was not touched in the window and must keep its stored 1.
    QCOMPARE(value("kl_stok_kodu"), 1);
    // The grids were laid out again at once.
    QVERIFY(!searchColumn("stok_adi"));
    QVERIFY(searchColumn("DOV_FIAT"));
    QVERIFY(!searchColumn("raf_kodu"));
    QCOMPARE(m_search->column("sizin_fiat")->caption, QStringLiteral("BENİM FİYATIM"));
    // Saving again without touching anything keeps every value.
    TfrmKolonAyar again(m_session->dataModule().dbSirket, m_session->user(),
                        m_session->properties());
    again.FormShow();
    again.btnKaydetClick();
    QCOMPARE(value("kl_rafkodu"), 2);
    QCOMPARE(value("kl_dovizfiat"), 1);
}

void TestGridLayout::settingsWindowCancelChangesNothing() {
    loginAsDealer("120.01.001");
    m_modalRunner.setInterceptor([](QDialog &dialog) {
        auto &window = dynamic_cast<TfrmKolonAyar &>(dialog);
        window.show();
        // Unchecking a switch and then cancelling must leave the stored kl_stok_kodu at 1.
        window.row("kl_stok_kodu")->setChecked(false);
        window.btnIptal->click();
        return window.result();
    });
    m_window->showColumnSettings();
    QCOMPARE(switchValue("tb_carisabit", "cari_kod", "120.01.001", "kl_stok_kodu"), 1);
}

void TestGridLayout::representativeSavesIntoItsOwnTable() {
    loginAsRepresentative("P02");
    TfrmKolonAyar window(m_session->dataModule().dbSirket, m_session->user(),
                         m_session->properties());
    window.FormShow();
    window.row("kl_marka")->setChecked(false);
    window.btnKaydetClick();
    // Saving as P02 writes only P02's tb_plasiyer row. P01's row and customer 120.01.003, which
    // the representative login carries, keep 1.
    QCOMPARE(switchValue("tb_plasiyer", "plasiyer_giris_kodu", "P02", "kl_marka"), 0);
    QCOMPARE(switchValue("tb_plasiyer", "plasiyer_giris_kodu", "P01", "kl_marka"), 1);
    QCOMPARE(switchValue("tb_carisabit", "cari_kod", "120.01.003", "kl_marka"), 1);
}

void TestGridLayout::ownProfile() {
    loginAsDealer("120.01.001");
    // With no profile written to Ayarlar.ini, the session's own profile applies. It shows
    // btnGorunum, narrows the quick search from 494 to 400, and sets only basketExport of the
    // three flags checked.
    m_window->applyCompanyProfile();
    const LayoutTargets &targets = m_window->layoutTargets();
    QVERIFY(targets.isControlVisible("btnGorunum"));
    QCOMPARE(targets.control("edtHizliArama")->width(), 400);
    QVERIFY(m_window->pageSettings().profile.basketExport);
    QVERIFY(!m_window->pageSettings().profile.typedGroupCodes);
    QVERIFY(!m_window->pageSettings().profile.representativeOpenOrderHint);
}

void TestGridLayout::otherProfileAdjustsGridsControlsAndSwitches_data() {
    QTest::addColumn<bool>("representative");
    QTest::newRow("dealer") << false;
    QTest::newRow("representative") << true;
}

void TestGridLayout::otherProfileAdjustsGridsControlsAndSwitches() {
    QFETCH(bool, representative);
    // The profile is chosen per installation.
    QVERIFY(m_session->ini().write("Ayarlar.ini", "Firma", "Profil", "Doruk Otomotiv"));
    makeWindow();
    QCOMPARE(m_session->properties().CompanyBr(), QStringLiteral("Doruk Otomotiv"));
    if (representative)
        loginAsRepresentative("P01");
    else
        loginAsDealer("120.01.001");
    m_window->applyCompanyProfile();

    QCOMPARE(m_search->column("Marka")->caption, QStringLiteral("MARKA"));
    // The profile moves uretici_kodu to index 1 of the search grid.
    QCOMPARE(m_search->columns().at(1).name, QStringLiteral("uretici_kodu"));
    QCOMPARE(m_search->column("stok_adi")->width, 320);
    // 1250.5 is shown with a dot for thousands, a comma for decimals and a euro sign.
    QCOMPARE(m_search->displayText(0, "LISTE_FIAT"), QStringLiteral("1.250,50 €"));
    // raf_kodu shows only for the representative, whose switches come from P01's row rather than
    // the customer's.
    QCOMPARE(m_search->column("raf_kodu")->visible, representative);
    // The spare switch of these accounts is off: the name column keeps its field.
    QCOMPARE(m_search->column("stok_adi")->field, QStringLiteral("stok_adi"));
    const LayoutTargets &targets = m_window->layoutTargets();
    QVERIFY(targets.isControlVisible("edtGrupKodu"));
    QVERIFY(targets.isControlVisible("edtOrjinalKodu"));
    QCOMPARE(qobject_cast<QLabel *>(targets.control("lblTedarikci"))->text(),
             QStringLiteral("Marka"));
    // The basket approval box shows only for the representative.
    QCOMPARE(targets.isControlVisible("chkSepetOnay"), representative);
    const PageSettings::Profile &profile = m_window->pageSettings().profile;
    QVERIFY(profile.typedGroupCodes);
    QVERIFY(profile.representativeOpenOrderHint);
    QVERIFY(!profile.basketExport); // sales support only
    QCOMPARE(profile.ageingCaptions.size(), 5);
    // Not this profile's business.
    QVERIFY(!targets.isControlVisible("btnGorunum"));
}

void TestGridLayout::unknownProfileChangesNothing() {
    QVERIFY(m_session->ini().write("Ayarlar.ini", "Firma", "Profil", "Yok Böyle Firma"));
    makeWindow();
    loginAsDealer("120.01.001");
    // Names and captions are captured before the profile call, so any reordering or recaptioning
    // would show up as a mismatch.
    const QList<GridColumn> before = m_search->columns();
    m_window->applyCompanyProfile();
    QCOMPARE(m_search->columns().size(), before.size());
    for (int index = 0; index < before.size(); ++index) {
        QCOMPARE(m_search->columns()[index].name, before[index].name);
        QCOMPARE(m_search->columns()[index].caption, before[index].caption);
    }
    // The unknown profile reveals no hidden control and sets no basket export.
    QVERIFY(!m_window->layoutTargets().isControlVisible("btnGorunum"));
    QVERIFY(!m_window->pageSettings().profile.basketExport);
}

void TestGridLayout::firstShowLaysOutAndAppliesTheProfile() {
    loginAsDealer("120.01.001");
    // A single first show must lay the grids out from the dealer's switches, apply the session's
    // profile and set the window title.
    m_window->firstShow().run([] { return false; });
    QVERIFY(!searchColumn("raf_kodu"));
    QCOMPARE(m_search->column("sizin_fiat")->caption, QStringLiteral("SATIŞ FİYATINIZ"));
    QVERIFY(m_window->layoutTargets().isControlVisible("btnGorunum"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Velmora B2B Sipariş"));
}

QTEST_MAIN(TestGridLayout)
#include "tst_gridlayout.moc"
