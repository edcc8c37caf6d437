/*
 * Drives the login window, TfrmGirisEkrani, on a fresh copy of the demo company database, checking
 * what each attempt does to the window, the Session and the Giris section of Ayarlar.ini. init
 * builds the Session on scripted dialogs and a ModalRunner, a wait window and an in-memory
 * credential store. It then points Host at the copy and writes terminal 1 for dealer 120.01.001.
 * openWindow fills missing LoginServices with these and shows the window, and tests type into its
 * fields and click btnEvet or btnHayir. LoginSteps::Login and ForcedPasswordChange reach their
 * dialogs only through the ModalRunner, whose interceptor each test sets to drive them.
 */
#include "DemoDatabaseCopy.h"
#include "MemoryCredentialStore.h"
#include "ScriptedDialogs.h"
#include "companydb/EmbeddedCompanyDatabase.h"
#include "core/AppError.h"
#include "core/IniAccess.h"
#include "core/TProperties.h"
#include "core/TerminalIdentity.h"
#include "core/Utilities.h"
#include "startup/LoginSteps.h"
#include "startup/TfrmGirisEkrani.h"
#include "startup/TfrmTransfer.h"
#include "startup/TfrmUserPasswordChange.h"
#include "ui/ModalRunner.h"
#include "ui/Session.h"
#include "ui/TfrmPreloader.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// The default for Ayarlar.ini reads, so a key never written can be told apart from one written
// empty.
const QString kNotWritten = QStringLiteral("<yok>");

} // namespace

// The login window on a copy of the demo company database: the attempts and what each answer
// does to the window, the session and Ayarlar.ini, the remembered password, the keys, and the
// start-up steps the main window runs.
class TestLoginWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    // Fails the test if any question dialog was raised that the script did not expect.
    void cleanup();
    void dealerLogsIn();
    void attempts_data();
    void attempts();
    void wrongPasswordThenRightOne();
    void initialPasswordIsASetting_data();
    void initialPasswordIsASetting();
    void representativeWithLocalConnection();
    void cancelAsksNothing();
    void boxStatesRoundTrip_data();
    void boxStatesRoundTrip();
    void passNeverWrittenRecoverable();
    void rememberedPasswordLivesInTheCredentialStore();
    void noCredentialStoreWarnsOnceAndForgets();
    void noCredentialStoreOnThisComputer();
    void checkRunsBehindTheWaitWindowAndCannotBeReentered();
    void errorInsideAnAttemptKeepsTheWindowUsable();
    void enterMovesOnAndPressesOnlyButtons();
    void linksOpenPortCheckAndHelp();
    void windowLayout();
    void loginStepWithoutIdentity();
    void loginStepThroughTheModalRunner();
    void forcedPasswordChangeStep();

private:
    void setUpTerminal(const QString &account, int terminalNo, int mode);
    // The wait window and the memory store, used for LoginSteps calls, which build the window
    // themselves.
    LoginServices testServices();
    void pointSettingsAt(const char *key, const QString &hostValue);
    // Services left unset get the test's wait window and memory store, so only the parts a test
    // changes need filling.
    std::unique_ptr<TfrmGirisEkrani> openWindow(LoginServices services = {});
    QString giris(const char *key) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedDialogs m_dialogs;
    ModalRunner m_modalRunner;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<TfrmPreloader> m_wait;
    // The tests read its secrets, turn off reachable and count writes.
    MemoryCredentialStore m_store;
    QString m_database;
};

void TestLoginWindow::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_dialogs.clear();
    // Assigning a new value drops the passwords kept by the previous test.
    m_store = MemoryCredentialStore();
    // No interceptor is carried over from a test that set one.
    m_modalRunner.setInterceptor({});
    m_database = DemoDatabaseCopy::into(m_dir->path());
    m_session = std::make_unique<Session>(m_dir->path(), m_dialogs, m_modalRunner);
    m_session->createSettings();
    m_session->createUserObjects();
    m_session->createDataModule(EmbeddedCompanyDatabase::provider());
    m_wait = std::make_unique<TfrmPreloader>();
    pointSettingsAt("Host", "sqlite:" + m_database);
    // Default identity: dealer 120.01.001 on terminal 1 in mode 1; tests that need another
    // overwrite it.
    setUpTerminal("120.01.001", 1, 1);
}

void TestLoginWindow::cleanup() {
    QVERIFY(!m_dialogs.hadUnexpectedQuestion());
    m_modalRunner.setInterceptor({});
}

void TestLoginWindow::pointSettingsAt(const char *key, const QString &hostValue) {
    QVERIFY(m_session->ini().write("Ayarlar.ini", "Connect", key,
                                   m_session->properties().cipher().encryptAes(hostValue)));
}

void TestLoginWindow::setUpTerminal(const QString &account, int terminalNo, int mode) {
    QVERIFY(m_session->terminal().write("Musteri", account));
    QVERIFY(m_session->terminal().write("TerminalNo", QString::number(terminalNo)));
    QVERIFY(m_session->terminal().write("MP", QString::number(mode)));
}

LoginServices TestLoginWindow::testServices() {
    LoginServices services;
    services.waitWindow = m_wait.get();
    services.credentials = &m_store;
    return services;
}

std::unique_ptr<TfrmGirisEkrani> TestLoginWindow::openWindow(LoginServices services) {
    if (!services.credentials)
        services.credentials = &m_store;
    if (!services.waitWindow)
        services.waitWindow = m_wait.get();
    auto window = std::make_unique<TfrmGirisEkrani>(*m_session, std::move(services));
    // Shown so that visibility checks after a click mean the window closed itself.
    window->show();
    return window;
}

QString TestLoginWindow::giris(const char *key) const {
    return m_session->ini().read("Ayarlar.ini", "Giris", key, kNotWritten);
}

void TestLoginWindow::dealerLogsIn() {
    auto window = openWindow();
    QVERIFY(window->identityRead());
    // fGirisSekli takes the identity's MP value, and mode 1 hides the local-connection box.
    QCOMPARE(window->fGirisSekli, 1);
    QVERIFY(!window->chkLocal->isVisibleTo(window.get()));
    QCOMPARE(window->lblTerminal->text(), QString("Terminal : 1"));
    window->edtKullaniciKodu->setText("120.01.001");
    window->edtKullaniciSifre->setText("1234");
    QTest::mouseClick(window->btnEvet, Qt::LeftButton);

    QVERIFY(!window->isVisible());
    QCOMPARE(window->result(), int(QDialog::Accepted));
    QCOMPARE(window->lastResult(), 0);
    QVERIFY(m_session->loggedIn);
    QVERIFY(!m_session->forcedPasswordChange);
    const TProgramUser &user = m_session->user();
    QCOMPARE(user.KullaniciKodu, QString("120.01.001"));
    QCOMPARE(user.CariKodu, QString("120.01.001"));
    QVERIFY(!user.Cariisim.isEmpty());
    QCOMPARE(user.KosulKodu, QString("K2"));
    QCOMPARE(user.Durumu, QString("A"));
    QVERIFY(user.SiparisGecebilme);
    QVERIFY(m_session->dataModule().terminalPermissions.found);
    // A successful login writes the code and terminal, and saves both boxes as "0" for off.
    QCOMPARE(giris("bayi_kodu"), QString("120.01.001"));
    QCOMPARE(giris("Terminal"), QString("1"));
    QCOMPARE(giris("local"), QString("0"));
    QCOMPARE(giris("PassChk"), QString("0"));
    // Pass is written empty on every close, so no password ever stays in the ini file.
    QCOMPARE(giris("Pass"), QString());
    QVERIFY(m_dialogs.messages().isEmpty());
    QVERIFY(!m_wait->isVisible());
}

void TestLoginWindow::attempts_data() {
    QTest::addColumn<QString>("account");
    QTest::addColumn<int>("terminal");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("databaseReachable");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("staysOpen");
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<bool>("forced");
    QTest::addColumn<QString>("durumu");

    // A wrong password keeps the window open and empties Durumu. The last row shows that a forced
    // change still counts as logged in.
    QTest::newRow("wrong password")
        << "120.01.001" << 1 << "120.01.001"
        << "4321" << true << "Şifreniz yanlış tekrar deneyiniz..." << true << false << false << "";
    // A code that is not the terminal's is refused before the database, which is why the
    // unreachable host does not matter and Durumu keeps "X".
    QTest::newRow("code not the terminal's, database unreachable")
        << "120.01.001" << 1 << "120.01.002"
        << "1234" << false << "Bu kullanıcı kodu ile giriş yapamazsınız..." << false << false
        << false << "X";
    QTest::newRow("database unreachable")
        << "120.01.001" << 1 << "120.01.001"
        << "1234" << false << "Veritabanına bağlanılamadı,Daha sonra tekrar deneyiniz..." << true
        << false << false << "X";
    // Account 120.01.002 has no terminal 2, so the window closes with that message.
    QTest::newRow("faulty definitions")
        << "120.01.002" << 2 << "120.01.002"
        << "1234" << true << "Tanımlamalarınızla ilgili bir problem var. Satıcınızı arayın"
        << false << false << false << "";
    // Locked statuses B and C still log in, and no message is shown.
    QTest::newRow("locked for invoices") << "120.01.002" << 1 << "120.01.002"
                                         << "1234" << true << "" << false << true << false << "B";
    QTest::newRow("locked for everything")
        << "120.01.003" << 1 << "120.01.003"
        << "1234" << true << "" << false << true << false << "C";
    QTest::newRow("initial password forces a change")
        << "120.01.004" << 1 << "120.01.004"
        << "vlm" << true << "" << false << true << true << "A";
}

void TestLoginWindow::attempts() {
    QFETCH(QString, account);
    QFETCH(int, terminal);
    QFETCH(QString, typed);
    QFETCH(QString, password);
    QFETCH(bool, databaseReachable);
    QFETCH(QString, message);
    QFETCH(bool, staysOpen);
    QFETCH(bool, loggedIn);
    QFETCH(bool, forced);
    QFETCH(QString, durumu);

    setUpTerminal(account, terminal, 1);
    if (!databaseReachable)
        pointSettingsAt("Host", "sqlite:" + m_dir->filePath("missing/none.sqlite"));
    m_session->user().Durumu = "X";
    // A true preset shows the attempt itself clears the flag on failure.
    m_session->loggedIn = true; // every attempt starts by clearing it
    auto window = openWindow();
    window->edtKullaniciKodu->setText(typed);
    window->edtKullaniciSifre->setText(password);
    QTest::mouseClick(window->btnEvet, Qt::LeftButton);

    QCOMPARE(window->isVisible(), staysOpen);
    QCOMPARE(m_session->loggedIn, loggedIn);
    QCOMPARE(m_session->forcedPasswordChange, forced);
    QCOMPARE(m_session->user().Durumu, durumu);
    if (message.isEmpty()) {
        QVERIFY(m_dialogs.messages().isEmpty());
    } else {
        QCOMPARE(m_dialogs.texts(), QStringList{message});
        // Every failure message here is shown with the Dikkat kind.
        QCOMPARE(m_dialogs.messages().first().kind, int(Dialogs::Dikkat));
    }
    // The fields stay as typed for another attempt.
    QCOMPARE(window->edtKullaniciKodu->text(), typed);
    QCOMPARE(window->edtKullaniciSifre->text(), password);
    // The code and terminal are remembered only after a successful login.
    QCOMPARE(giris("bayi_kodu"), loggedIn ? typed : kNotWritten);
    QCOMPARE(giris("Terminal"), loggedIn ? QString::number(terminal) : kNotWritten);
    // Written on close only: the window that stays open has written nothing yet.
    QCOMPARE(giris("Pass"), staysOpen ? kNotWritten : QString());
    // isIdle is true again once the attempt has ended, whatever the result.
    QVERIFY(window->isIdle());
    QVERIFY(!m_wait->isVisible());
}

void TestLoginWindow::wrongPasswordThenRightOne() {
    auto window = openWindow();
    window->edtKullaniciKodu->setText("120.01.001");
    window->edtKullaniciSifre->setText("123");
    // 123 is wrong, so the window stays open with result 7 and the same window takes the next try.
    QTest::mouseClick(window->btnEvet, Qt::LeftButton);
    QVERIFY(window->isVisible());
    QCOMPARE(window->lastResult(), 7);
    QVERIFY(!m_session->loggedIn);
    window->edtKullaniciSifre->setText("1234");
    QTest::mouseClick(window->btnEvet, Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QCOMPARE(window->lastResult(), 0);
    QVERIFY(m_session->loggedIn);
    // Only the first attempt raised a message.
    QCOMPARE(m_dialogs.texts(), QStringList{"Şifreniz yanlış tekrar deneyiniz..."});
}

void TestLoginWindow::initialPasswordIsASetting_data() {
    QTest::addColumn<QString>("setting"); // kNotWritten: the key is absent
    QTest::addColumn<bool>("forced");
    // With no IlkSifre key, "vlm" is still the initial password and forces a change.
    QTest::newRow("absent: the built-in initial password") << kNotWritten << true;
    QTest::newRow("set to the same") << "vlm" << true;
    QTest::newRow("another initial password") << "abc" << false;
    // An empty setting means no password counts as initial, as forResult with "" shows.
    QTest::newRow("empty: no forced change") << "" << false;
}

void TestLoginWindow::initialPasswordIsASetting() {
    QFETCH(QString, setting);
    QFETCH(bool, forced);
    if (setting != kNotWritten)
        QVERIFY(m_session->ini().write("Ayarlar.ini", "Giris", "IlkSifre", setting));
    setUpTerminal("120.01.004", 1, 1);
    auto window = openWindow();
    window->edtKullaniciKodu->setText("120.01.004");
    window->edtKullaniciSifre->setText("vlm");
    QTest::mouseClick(window->btnEvet, Qt::LeftButton);
    QVERIFY(m_session->loggedIn);
    QCOMPARE(m_session->forcedPasswordChange, forced);
}

void TestLoginWindow::representativeWithLocalConnection() {
    // Terminal 4 in mode 0, the representative mode, which shows the local-connection box.
    setUpTerminal("P01", 4, 0);
    // Only the local host key leads to the database.
    pointSettingsAt("Host", "sqlite:" + m_dir->filePath("missing/none.sqlite"));
    pointSettingsAt("Host_Local", "sqlite:" + m_database);
    auto window = openWindow();
    QCOMPARE(window->fGirisSekli, 0);
    QVERIFY(window->chkLocal->isVisibleTo(window.get()));
    QCOMPARE(window->lblTerminal->text(), QString("Terminal : 4"));
    window->edtKullaniciKodu->setText("P01");
    window->edtKullaniciSifre->setText("1234");
    // Ticking the box makes the check use Host_Local, the only host that leads to the database
    // here.
    window->chkLocal->setChecked(true);
    QTest::mouseClick(window->btnEvet, Qt::LeftButton);

    QVERIFY(!window->isVisible());
    QVERIFY(m_session->loggedIn);
    QVERIFY(m_session->properties().LocalConnection());
    const TProgramUser &user = m_session->user();
    // The login turns terminal 4 into 1, and 1 is what gets written to Ayarlar.ini below.
    QCOMPARE(user.TerninalNo, 1);
    QCOMPARE(user.PlasiyerKodu, QString("P01"));
    QCOMPARE(user.PlasiyerCariKisit, QStringList{"AND PLASIYER_KODU='P01'"});
    // A representative picks the customer after the login.
    QVERIFY(user.CariKodu.isEmpty());
    QCOMPARE(giris("bayi_kodu"), QString("P01"));
    QCOMPARE(giris("Terminal"), QString("1"));
    // A ticked box is saved as "-1", an unticked one as "0".
    QCOMPARE(giris("local"), QString("-1"));
}

void TestLoginWindow::cancelAsksNothing() {
    m_session->loggedIn = true;
    auto window = openWindow();
    window->edtKullaniciSifre->setText("1234");
    // Cancelling runs no check, so lastResult keeps -1 and the database stays closed.
    QTest::mouseClick(window->btnHayir, Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QCOMPARE(window->result(), int(QDialog::Rejected));
    QVERIFY(!m_session->loggedIn);
    QCOMPARE(window->lastResult(), -1);
    QVERIFY(m_dialogs.messages().isEmpty());
    QVERIFY(!m_session->dataModule().dbSirket.isOpen());
    QCOMPARE(giris("Pass"), QString());
    // Pass is still written empty on cancel, but the code is not written.
    QCOMPARE(giris("bayi_kodu"), kNotWritten);

    // The close box and Esc are the same way out.
    m_session->loggedIn = true;
    auto second = openWindow();
    // close() returns true, so the close is accepted without a login check.
    QVERIFY(second->close());
    QVERIFY(!m_session->loggedIn);
    auto third = openWindow();
    QTest::keyClick(third.get(), Qt::Key_Escape);
    QVERIFY(!third->isVisible());
    QVERIFY(m_dialogs.messages().isEmpty());
}

void TestLoginWindow::boxStatesRoundTrip_data() {
    QTest::addColumn<bool>("local");
    QTest::addColumn<bool>("remember");
    QTest::newRow("both off") << false << false;
    QTest::newRow("local on") << true << false;
    QTest::newRow("remember on") << false << true;
    QTest::newRow("both on") << true << true;
}

void TestLoginWindow::boxStatesRoundTrip() {
    QFETCH(bool, local);
    QFETCH(bool, remember);
    setUpTerminal("P01", 1, 0);
    pointSettingsAt("Host_Local", "sqlite:" + m_database);
    {
        auto window = openWindow();
        window->chkLocal->setChecked(local);
        window->chkSifre->setChecked(remember);
        window->edtKullaniciSifre->setText("1234");
        // Both box states and the remembered password are saved even when the window is cancelled.
        QTest::mouseClick(window->btnHayir, Qt::LeftButton);
    }
    QCOMPARE(giris("local"), QString(local ? "-1" : "0"));
    QCOMPARE(giris("PassChk"), QString(remember ? "-1" : "0"));
    QCOMPARE(giris("Pass"), QString());
    auto again = openWindow();
    QCOMPARE(again->chkLocal->isChecked(), local);
    QCOMPARE(again->chkSifre->isChecked(), remember);
    // With the box ticked, the password from the credential store is filled in again.
    QCOMPARE(again->edtKullaniciSifre->text(), QString(remember ? "1234" : ""));
}

void TestLoginWindow::passNeverWrittenRecoverable() {
    // What an earlier version left behind is neither used nor kept.
    QVERIFY(m_session->ini().write("Ayarlar.ini", "Giris", "PassChk", "-1"));
    // This value is neither read nor decoded by the window.
    QVERIFY(m_session->ini().write("Ayarlar.ini", "Giris", "Pass", "GdMOH0"));
    auto window = openWindow();
    QVERIFY(window->chkSifre->isChecked());
    // The box state is taken from PassChk, but the Pass key never fills the field.
    QVERIFY(window->edtKullaniciSifre->text().isEmpty());
    window->edtKullaniciKodu->setText("120.01.001");
    window->edtKullaniciSifre->setText("1234");
    QTest::mouseClick(window->btnEvet, Qt::LeftButton);
    QVERIFY(m_session->loggedIn);
    QCOMPARE(giris("Pass"), QString());
    QCOMPARE(giris("PassChk"), QString("-1"));
    QFile ini(m_dir->filePath("Ayarlar.ini"));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    // The whole ini file is searched so the typed password cannot appear under any key.
    QVERIFY(!ini.readAll().contains("1234"));
}

void TestLoginWindow::rememberedPasswordLivesInTheCredentialStore() {
    auto window = openWindow();
    const QString key = window->credentialKey();
    // The key holds the absolute directory path, so each installation directory has its own
    // remembered password.
    QVERIFY(key.contains(QDir(m_dir->path()).absolutePath()));
    window->edtKullaniciKodu->setText("120.01.001");
    window->edtKullaniciSifre->setText("1234");
    window->chkSifre->setChecked(true);
    QTest::mouseClick(window->btnEvet, Qt::LeftButton);
    QVERIFY(m_session->loggedIn);
    QCOMPARE(m_store.secrets.value(key), QString("1234"));
    QCOMPARE(giris("PassChk"), QString("-1"));
    QCOMPARE(giris("Pass"), QString());

    // The next start fills the password in; unticking the box forgets it.
    auto next = openWindow();
    QVERIFY(next->chkSifre->isChecked());
    QCOMPARE(next->edtKullaniciSifre->text(), QString("1234"));
    next->chkSifre->setChecked(false);
    QTest::mouseClick(next->btnHayir, Qt::LeftButton);
    // Unticking and cancelling removes the stored secret, not just the ini flag.
    QVERIFY(!m_store.secrets.contains(key));
    QCOMPARE(giris("PassChk"), QString("0"));
    QVERIFY(m_dialogs.messages().isEmpty());
}

void TestLoginWindow::noCredentialStoreWarnsOnceAndForgets() {
    // Every write to the store now fails.
    m_store.reachable = false;
    auto window = openWindow();
    window->edtKullaniciKodu->setText("120.01.001");
    window->edtKullaniciSifre->setText("1234");
    window->chkSifre->setChecked(true);
    QTest::mouseClick(window->btnEvet, Qt::LeftButton);
    QVERIFY(m_session->loggedIn);
    // The warning is a single Uyari message, and the login itself still succeeds.
    QCOMPARE(m_dialogs.texts(), QStringList{TfrmGirisEkrani::noCredentialStoreMessage()});
    QCOMPARE(m_dialogs.messages().first().kind, int(Dialogs::Uyari));
    // PassChk is saved as "0" because the password could not be kept.
    QCOMPARE(giris("PassChk"), QString("0"));
    QCOMPARE(giris("Pass"), QString());

    // The box comes up off, and leaving it off warns no more.
    auto next = openWindow();
    QVERIFY(!next->chkSifre->isChecked());
    QVERIFY(next->edtKullaniciSifre->text().isEmpty());
    QTest::mouseClick(next->btnHayir, Qt::LeftButton);
    QCOMPARE(m_dialogs.messages().size(), 1);
    // Only the first window tried to store the password. With the box off, the second neither
    // writes nor warns.
    QCOMPARE(m_store.writes, 1);
}

void TestLoginWindow::noCredentialStoreOnThisComputer() {
    // No D-Bus session, as on a server without a desktop: the platform's store is unreachable.
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("XDG_RUNTIME_DIR");
    // Restores only values that were set, so a variable that was unset before stays unset.
    const auto restore = qScopeGuard([&] {
        if (!bus.isEmpty())
            qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
        if (!runtime.isEmpty())
            qputenv("XDG_RUNTIME_DIR", runtime);
    });
    LoginServices services;
    services.waitWindow = m_wait.get();
    // Built without openWindow, so no memory store is filled in and the window must use the
    // platform's store, which is unreachable without these variables.
    auto window = std::make_unique<TfrmGirisEkrani>(*m_session, services);
    window->show();
    window->edtKullaniciSifre->setText("1234");
    window->chkSifre->setChecked(true);
    // Even a cancel with the box ticked tries to store the password and warns.
    QTest::mouseClick(window->btnHayir, Qt::LeftButton);
    QCOMPARE(m_dialogs.texts(), QStringList{TfrmGirisEkrani::noCredentialStoreMessage()});
    QCOMPARE(giris("PassChk"), QString("0"));
    QCOMPARE(giris("Pass"), QString());
}

void TestLoginWindow::checkRunsBehindTheWaitWindowAndCannotBeReentered() {
    auto window = openWindow();
    window->edtKullaniciKodu->setText("120.01.001");
    window->edtKullaniciSifre->setText("1234");
    // The check lets queued work run while it connects; a close requested meanwhile is let
    // through without a second check.
    bool sawCheck = false;
    bool idleDuringCheck = true;
    bool waitShown = false;
    bool nestedCloseAllowed = false;
    // The zero-delay timer can only fire while the check lets queued events run. It records the
    // window's state at that moment.
    QTimer::singleShot(0, window.get(), [&] {
        sawCheck = true;
        idleDuringCheck = window->isIdle();
        waitShown = m_wait->isVisible();
        // A close asked for during the check is allowed at once, and no second check starts.
        nestedCloseAllowed = window->FormCloseQuery(QDialog::Rejected);
    });
    QTest::mouseClick(window->btnEvet, Qt::LeftButton);
    QVERIFY(sawCheck);
    QVERIFY(!idleDuringCheck);
    QVERIFY(waitShown);
    QVERIFY(nestedCloseAllowed);
    QVERIFY(m_session->loggedIn);
    QVERIFY(window->isIdle());
    QVERIFY(!m_wait->isVisible());
}

void TestLoginWindow::errorInsideAnAttemptKeepsTheWindowUsable() {
    auto window = openWindow();
    window->edtKullaniciKodu->setText("120.01.001");
    window->edtKullaniciSifre->setText("1234");
    // A plain, unenciphered host cannot be deciphered, so the check throws.
    QVERIFY(m_session->ini().write("Ayarlar.ini", "Connect", "Host", "çözülemez"));
    // Calls the close query directly so the exception reaches the test and does not escape into
    // the event loop.
    QVERIFY_THROWS_EXCEPTION(AppError, window->FormCloseQuery(QDialog::Accepted));
    QVERIFY(window->isVisible());
    QVERIFY(window->isIdle());
    // The window is idle again and the wait window hidden, even though the attempt ended with an
    // exception.
    QVERIFY(!m_wait->isVisible());
    QVERIFY(!m_session->loggedIn);
    // Leaving is still possible with unreadable connection settings.
    QTest::mouseClick(window->btnHayir, Qt::LeftButton);
    QVERIFY(!window->isVisible());
}

void TestLoginWindow::enterMovesOnAndPressesOnlyButtons() {
    auto window = openWindow();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Focus starts in the password field, which is first in the tab order.
    QCOMPARE(QApplication::focusWidget(), window->edtKullaniciSifre);
    window->edtKullaniciKodu->setText("120.01.001");
    QTest::keyClicks(window->edtKullaniciSifre, "1234");
    // Return in a field moves focus to the next widget and does not log in.
    QTest::keyClick(window->edtKullaniciSifre, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), window->edtKullaniciKodu);
    QCOMPARE(window->lastResult(), -1); // Enter in a field does not log in
    // Keypad Enter is handled like Return and moves on to the login button.
    QTest::keyClick(window->edtKullaniciKodu, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(QApplication::focusWidget(), window->btnEvet);
    QVERIFY(window->isVisible());
    // Return on the focused button presses it, which runs the login.
    QTest::keyClick(window->btnEvet, Qt::Key_Return);
    QCOMPARE(window->lastResult(), 0);
    QVERIFY(!window->isVisible());
}

void TestLoginWindow::linksOpenPortCheckAndHelp() {
    QStringList opened;
    // Records the class of each modal dialog and accepts it without showing it.
    m_modalRunner.setInterceptor([&](QDialog &dialog) {
        opened << dialog.metaObject()->className();
        return int(QDialog::Accepted);
    });
    int helps = 0;
    LoginServices services;
    services.remoteHelp = [&] {
        ++helps;
    };
    auto window = openWindow(services);
    QVERIFY(window->LinkLabel->isVisibleTo(window.get()));
    // The port-check link opens TfrmTransfer through the ModalRunner, while the help link calls
    // remoteHelp.
    emit window->lblPortKontrol->linkActivated("#");
    emit window->LinkLabel->linkActivated("#");
    QCOMPARE(opened, QStringList{"TfrmTransfer"});
    QCOMPARE(helps, 1);
    // The window stays open after both links.
    QVERIFY(window->isVisible());

    // Without a remote-help tool there is no link to it.
    auto plain = openWindow();
    QVERIFY(!plain->LinkLabel->isVisibleTo(plain.get()));
}

void TestLoginWindow::windowLayout() {
    auto window = openWindow();
    // The window is 370 wide, the same width as the logo picture.
    QCOMPARE(window->size(), QSize(370, 463));
    QCOMPARE(window->lblVersiyon->text(), "Versiyon: " + Utilities::programVersionText());
    QVERIFY(!window->ImageLogo->pixmap().isNull());
    QCOMPARE(window->ImageLogo->pixmap().width(), 370);
    QCOMPARE(window->edtKullaniciSifre->echoMode(), QLineEdit::Password);
    QVERIFY(window->btnEvet->isDefault());
    QCOMPARE(window->btnEvet->text(), QString("Giriş"));
    QCOMPARE(window->btnHayir->text(), QString("Vazgeç"));
    QCOMPARE(window->chkSifre->text(), QString("Şifremi Hatırla"));
    // The password comes first in the tab order, then the code.
    QCOMPARE(window->edtKullaniciSifre->nextInFocusChain(), window->edtKullaniciKodu);
}

void TestLoginWindow::loginStepWithoutIdentity() {
    // Without Terminal.ini there is no identity to read.
    QVERIFY(QFile::remove(m_dir->filePath("Terminal.ini")));
    bool shown = false;
    m_modalRunner.setInterceptor([&](QDialog &) {
        shown = true;
        return int(QDialog::Rejected);
    });
    m_session->loggedIn = true;
    // Login fails before the window is run, clears loggedIn and shows only the missing-identity
    // message.
    QVERIFY(!LoginSteps::Login(*m_session, testServices()));
    QVERIFY(!shown);
    QVERIFY(!m_session->loggedIn);
    QCOMPARE(m_dialogs.texts(), QStringList{LoginSteps::identityMissingMessage()});

    // A terminal number that is no number is as bad as none.
    m_dialogs.clear();
    setUpTerminal("120.01.001", 1, 1);
    // A terminal number that does not parse fails the same way.
    QVERIFY(m_session->terminal().write("TerminalNo", "bir"));
    QVERIFY(!LoginSteps::Login(*m_session, testServices()));
    QVERIFY(!shown);
}

void TestLoginWindow::loginStepThroughTheModalRunner() {
    setUpTerminal("120.01.004", 1, 1);
    QList<int> answers;
    // Drives the window inside the ModalRunner: first a wrong password, then the initial one,
    // recording lastResult after each click.
    m_modalRunner.setInterceptor([&](QDialog &dialog) {
        auto &window = dynamic_cast<TfrmGirisEkrani &>(dialog);
        window.show();
        window.edtKullaniciKodu->setText("120.01.004");
        window.edtKullaniciSifre->setText("yanlış");
        window.btnEvet->click();
        answers << window.lastResult();
        window.edtKullaniciSifre->setText("vlm");
        window.btnEvet->click();
        answers << window.lastResult();
        return window.result();
    });
    // Login returns true because the window ended accepted after the second attempt.
    QVERIFY(LoginSteps::Login(*m_session, testServices()));
    QCOMPARE(answers, (QList<int>{7, 0}));
    QVERIFY(m_session->loggedIn);
    QVERIFY(m_session->forcedPasswordChange);
}

void TestLoginWindow::forcedPasswordChangeStep() {
    // Nothing to do after an ordinary login.
    bool shown = false;
    m_modalRunner.setInterceptor([&](QDialog &) {
        shown = true;
        return int(QDialog::Rejected);
    });
    // With no forced change pending, the step succeeds without running any dialog.
    QVERIFY(LoginSteps::ForcedPasswordChange(*m_session));
    QVERIFY(!shown);

    setUpTerminal("120.01.004", 1, 1);
    auto login = openWindow();
    login->edtKullaniciKodu->setText("120.01.004");
    login->edtKullaniciSifre->setText("vlm");
    // Logging in with the initial password sets the flag this step acts on.
    login->btnEvet->click();
    QVERIFY(m_session->forcedPasswordChange);

    // The user first tries to get away, then changes the password.
    m_modalRunner.setInterceptor([&](QDialog &dialog) {
        auto &window = dynamic_cast<TfrmUserPasswordChange &>(dialog);
        window.show();
        // QVERIFY returns from the function it is in, which cannot be this int-returning
        // interceptor, so it is wrapped in a void lambda.
        [&] {
            QVERIFY(window.Zorunlu);
        }();
        // Zorunlu makes cancel refuse to close and show the must-change message.
        window.btnIptal->click();
        [&] {
            QVERIFY(window.isVisible());
        }();
        window.edtOldPassword->setText("vlm");
        window.edtNewPassword->setText("Yeni-2024");
        window.edtConfirmPassword->setText("Yeni-2024");
        window.btnTamam->click();
        return window.result();
    });
    QVERIFY(LoginSteps::ForcedPasswordChange(*m_session));
    QVERIFY(!m_session->forcedPasswordChange);
    // The first message comes from the refused cancel, the second from the successful change.
    QCOMPARE(m_dialogs.texts(), (QStringList{"İlk şifreyi kesinlikle değiştirmeniz gerekiyor...",
                                             "Şifreniz başarıyla değiştirildi...."}));
    // The new password is the one that logs in now.
    m_session->user().KullaniciKodu = "120.01.004";
    QCOMPARE(m_session->dataModule().KullaniciGirisTest("120.01.004", "Yeni-2024", false, 1), 0);
    // The old initial password now gets result 7.
    QCOMPARE(m_session->dataModule().KullaniciGirisTest("120.01.004", "vlm", false, 1), 7);
}

QTEST_MAIN(TestLoginWindow)
#include "tst_loginwindow.moc"
