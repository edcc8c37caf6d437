/*
 * Drives TfrmListeMain over a copy of the demo database placed in a new temporary directory for
 * each test. init builds the Session, the window and the data module, opens the company
 * connection, and logs in representative P01 on terminal 1 with a customer restriction; tests then
 * adjust the user or the properties. Modal dialogs are answered by an interceptor set on the
 * ModalRunner, and cleanup clears it before tearing down the window and the session. The checks
 * cover the customer choice, buttons and timers after loadProgramSettings, pages hidden by
 * terminal permissions, and the keep-alive timer on first show.
 */
#include "DemoDatabaseCopy.h"
#include "ScriptedDialogs.h"
#include "companydb/EmbeddedCompanyDatabase.h"
#include "core/IniAccess.h"
#include "core/TProperties.h"
#include "mainwindow/TfrmListeMain.h"
#include "mainwindow/WorkArea.h"
#include "session/TDataListeModul.h"
#include "ui/ModalRunner.h"
#include "ui/RowSetModel.h"
#include "ui/Session.h"
#include "ui/TBaseRehberForm.h"
#include "ui/Workbench.h"

#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

// The representative's customer choice after login and the loading of a customer into the
// main window, on the demo database.
class TestCustomer : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void representativePicksACustomer();
    void cancelledChoiceEndsTheProgram();
    void settingsAndRolesAfterLogin_data();
    void settingsAndRolesAfterLogin();
    void terminalPermissionsHidePages_data();
    void terminalPermissionsHidePages();
    void keepAliveStartsOnlyWhenTheServiceHostIsUsed_data();
    void keepAliveStartsOnlyWhenTheServiceHostIsUsed();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedDialogs m_dialogs;
    ModalRunner m_modalRunner;
    std::unique_ptr<Session> m_session;
    Workbench m_workbench; // no work areas: the window alone
    std::unique_ptr<TfrmListeMain> m_window;
};

void TestCustomer::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    const QString database = DemoDatabaseCopy::into(m_dir->path());
    m_dialogs.clear();
    m_session = std::make_unique<Session>(m_dir->path(), m_dialogs, m_modalRunner);
    m_window = std::make_unique<TfrmListeMain>(*m_session, m_workbench);
    m_session->createDataModule(EmbeddedCompanyDatabase::provider());
    TDataListeModul &data = m_session->dataModule();
    // The company connection points at the copied file, so tests that write never change the
    // database that was copied.
    data.dbSirket.setConnectionString("Data Source=sqlite:" + database);
    data.dbSirket.open();
    TProgramUser &user = m_session->user();
    user.Plasiyermi = "E";
    user.PlasiyerKodu = "P01";
    user.TerninalNo = 1;
    // This SQL fragment limits customer lookups to P01's customers, which
    // representativePicksACustomer checks through the PLASIYER_KODU column.
    user.PlasiyerCariKisit = QStringList{" AND PLASIYER_KODU='P01'"};
    m_session->loggedIn = true;
}

void TestCustomer::cleanup() {
    // The interceptor is cleared first, so a lambda that captured a test's locals by reference
    // cannot run while the window is destroyed.
    m_modalRunner.setInterceptor({});
    m_window.reset();
    m_session.reset();
}

void TestCustomer::representativePicksACustomer() {
    QStringList offered;
    // Any dialog other than the lookup is rejected. For the lookup, btnBulClick fills the model
    // and each row's PLASIYER_KODU is collected. The row at index 1 is then selected and chosen,
    // so at least two customers must be listed. The lookup's own result becomes the modal result.
    m_modalRunner.setInterceptor([&](QDialog &dialog) {
        auto *lookup = qobject_cast<TBaseRehberForm *>(&dialog);
        if (!lookup)
            return int(QDialog::Rejected);
        lookup->btnBulClick();
        for (int row = 0; row < lookup->model()->rowCount(); ++row)
            offered.append(lookup->model()->text(row, "PLASIYER_KODU"));
        lookup->grid()->selectRow(1);
        lookup->choose();
        return lookup->result();
    });
    m_window->chooseRepresentativeCustomer();
    QVERIFY(!offered.isEmpty());
    // Every collected code is P01 exactly when the count of P01 equals the size of the list.
    QCOMPARE(offered.count("P01"), offered.size()); // only the representative's customers
    const TProgramUser &user = m_session->user();
    QVERIFY(!user.CariKodu.isEmpty());
    QVERIFY(!user.Cariisim.isEmpty());
    // Status panels 0 to 4 show, in this order, the chosen customer's code, title, terminal
    // number, KosulKodu and phone.
    QCOMPARE(m_window->statusPanelText(0), "Cari Kodu : " + user.CariKodu);
    QCOMPARE(m_window->statusPanelText(1), "Müşteri Ünvanı : " + user.Cariisim);
    QCOMPARE(m_window->statusPanelText(2), QStringLiteral("Terminal No: 1"));
    QCOMPARE(m_window->statusPanelText(3), "K1 : " + user.KosulKodu);
    QCOMPARE(m_window->statusPanelText(4), "Tel: " + user.CariTel);
    QVERIFY(m_session->loggedIn);
}

void TestCustomer::cancelledChoiceEndsTheProgram() {
    // The window is shown first, so isVisible being false afterwards proves that the cancel hid
    // it.
    m_window->show();
    m_modalRunner.setInterceptor([](QDialog &dialog) {
        dialog.reject();
        return int(QDialog::Rejected);
    });
    m_window->chooseRepresentativeCustomer();
    QVERIFY(!m_session->loggedIn);
    QVERIFY(!m_window->isVisible());
    QVERIFY(m_dialogs.messages().isEmpty()); // no exit question
}

void TestCustomer::settingsAndRolesAfterLogin_data() {
    QTest::addColumn<QString>("plasiyermi");
    QTest::addColumn<int>("type");
    // The rows separate the representative flag from the user type, and type 2 is sales support.
    QTest::newRow("dealer") << "H" << 0;
    QTest::newRow("representative") << "E" << 0;
    QTest::newRow("sales support") << "E" << 2;
}

void TestCustomer::settingsAndRolesAfterLogin() {
    QFETCH(QString, plasiyermi);
    QFETCH(int, type);
    TProgramUser &user = m_session->user();
    user.Plasiyermi = plasiyermi;
    user.KullaniciTipi = type;
    // With SiparisMessage set, the order approval timer's state depends only on the user type.
    user.SiparisMessage = true;
    // The order approval takes its timer, as its area would; a timer nobody takes stays off.
    m_window->timer(QStringLiteral("tmrSiparisOnay"));
    m_window->loadProgramSettings();
    const TProperties &properties = m_session->properties();
    QVERIFY(!properties.Company.isEmpty()); // the settings row was read
    QVERIFY(!m_window->statusPanelText(5).isEmpty());
    // isVisibleTo the window tests the button's own visibility, even though the window itself is
    // never shown here.
    QCOMPARE(m_window->btnSanalPos->isVisibleTo(m_window.get()), properties.SanalPos);
    QCOMPARE(m_window->btnPlasiyer->isVisibleTo(m_window.get()), plasiyermi == "E");
    // Only type 2 shows the sales support button and starts the order approval timer.
    QCOMPARE(m_window->btnSatisDestek->isVisibleTo(m_window.get()), type == 2);
    QCOMPARE(m_window->tmrSiparisOnay->isActive(), type == 2);
    QVERIFY(!m_window->TimerPos->isActive()); // this user has no card-payment alerts
}

void TestCustomer::terminalPermissionsHidePages_data() {
    QTest::addColumn<int>("terminal");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("shown");
    // Every page name used in either list; with no permissions row, all of them are shown.
    const QStringList all{"tabCariHareket", "tabEvrakListesi", "tabEnCokSatan",
                          "tabMarkaSatis",  "tabPos",          "tabPosMakbuz"};
    // Terminal 2 of customer 120.01.001 has a permissions row that hides four pages and leaves the
    // two sales pages visible.
    QTest::newRow("store-room terminal")
        << 2 << QStringList{"tabCariHareket", "tabEvrakListesi", "tabPos", "tabPosMakbuz"}
        << QStringList{"tabEnCokSatan", "tabMarkaSatis"};
    QTest::newRow("terminal without a permissions row") << 7 << QStringList{} << all;
}

void TestCustomer::terminalPermissionsHidePages() {
    QFETCH(int, terminal);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, shown);
    TDataListeModul &data = m_session->dataModule();
    // Permissions for customer 120.01.001 and the given terminal are placed on the data module
    // before loadProgramSettings applies them.
    data.terminalPermissions = data.loadTerminalPermissions("120.01.001", terminal);
    // A dealer login, so no representative buttons or customer choice take part.
    m_session->user().Plasiyermi = "H";
    // The pages as their areas fill them: a place without content stays hidden anyway.
    for (const QString &name : hidden + shown)
        QVERIFY(m_window->pgcWorkArea->setPageContent(name, new QLabel(name)));
    m_window->loadProgramSettings();
    for (const QString &name : hidden)
        QVERIFY2(!m_window->workArea()->isInnerPageVisible(name), qPrintable(name));
    for (const QString &name : shown)
        QVERIFY2(m_window->workArea()->isInnerPageVisible(name), qPrintable(name));
    // For the virtual POS button the program setting has the last word.
    QCOMPARE(m_window->btnSanalPos->isVisibleTo(m_window.get()), m_session->properties().SanalPos);
}

void TestCustomer::keepAliveStartsOnlyWhenTheServiceHostIsUsed_data() {
    QTest::addColumn<bool>("zevHost");
    // By the row names, true means the service host is not used, and tmrKontrol must then stay
    // off.
    QTest::newRow("service host not used") << true;
    QTest::newRow("service host used") << false;
}

void TestCustomer::keepAliveStartsOnlyWhenTheServiceHostIsUsed() {
    QFETCH(bool, zevHost);
    m_session->properties().ZEVHost = zevHost;
    m_session->user().Plasiyermi = "H"; // no customer choice in this run
    // The first-show sequence runs with a callback that returns false. The timer check follows
    // once it has finished.
    m_window->firstShow().run([] { return false; });
    QCOMPARE(m_session->dataModule().tmrKontrol->isActive(), !zevHost);
}

QTEST_MAIN(TestCustomer)
#include "tst_customer.moc"
