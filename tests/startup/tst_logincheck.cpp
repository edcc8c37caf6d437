/*
 * Tests the data module's login check, TDataListeModul::KullaniciGirisTest, against a fresh copy
 * of the demo company database, and tests LoginDecision::forResult, which turns the check's number
 * into what the login window does. init gives every test its own temporary directory, database
 * copy and Session, and points the enciphered Connect/Host setting at the copy. Each test then
 * writes a terminal identity with setUpTerminal before calling the check. The results seen here
 * are 0 for a login, 1 for an unreachable database, 2 for a terminal the account lacks, 6 for a
 * refused code and 7 for a wrong password. TB_TERMINAL is read back to see whether a login was
 * counted.
 */
#include "DemoDatabaseCopy.h"
#include "ScriptedDialogs.h"
#include "companydb/EmbeddedCompanyDatabase.h"
#include "core/AppError.h"
#include "core/IniAccess.h"
#include "core/TProperties.h"
#include "core/TerminalIdentity.h"
#include "core/Utilities.h"
#include "db/Query.h"
#include "session/TDataListeModul.h"
#include "startup/LoginDecision.h"
#include "ui/ModalRunner.h"
#include "ui/Session.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

// The login check of the data module on a copy of the demo company database: what the server
// answers for each kind of account, what is copied into the logged-in user, and what is decided
// before the database is reached at all. Then what the login window makes of each answer.
class TestLoginCheck : public QObject {
    Q_OBJECT

private slots:
    void init();
    void dealerLoginFillsTheUser();
    // Each _data function feeds the test of the same name one row at a time, and QFETCH reads the
    // row by its column names.
    void serverAnswers_data();
    void serverAnswers();
    void representativeLogin_data();
    void representativeLogin();
    void foreignCodeIsRefusedBeforeAnyDatabaseTraffic();
    void unreachableDatabase();
    void unreadablePortEndsTheAttemptWithAnError();
    void recheckRecordsNoLogin();
    void serviceHostProbe_data();
    void serviceHostProbe();
    void workstationIdsAreStable();
    void decisions_data();
    void decisions();

private:
    // The terminal identity of this workstation and the database its settings point to.
    void setUpTerminal(const QString &account, int terminalNo, int mode);
    // Writes Connect/Host in Ayarlar.ini, enciphered with the session's AES cipher because the
    // data module reads it that way; a "sqlite:" prefix makes the host a database file path.
    void pointSettingsAt(const QString &hostValue);
    // Returns the login counter the server keeps for a terminal code.
    int terminalLogins(const QString &code);

    std::unique_ptr<QTemporaryDir> m_dir;
    // Session keeps references to these two members, so they are declared before m_session and are
    // destroyed after it.
    ScriptedDialogs m_dialogs;
    ModalRunner m_modalRunner;
    std::unique_ptr<Session> m_session;
    QString m_database;
};

// Runs before every test function, so no state carries over between tests or between data rows.
void TestLoginCheck::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_dialogs.clear();
    // A new copy per test means counters such as GIRIS_ADEDI start from the demo values each time.
    m_database = DemoDatabaseCopy::into(m_dir->path());
    m_session = std::make_unique<Session>(m_dir->path(), m_dialogs, m_modalRunner);
    // Settings come first: pointSettingsAt below needs the session's ini access and cipher.
    m_session->createSettings();
    m_session->createUserObjects();
    m_session->createDataModule(EmbeddedCompanyDatabase::provider());
    // Without this the data module would have no database to reach.
    pointSettingsAt(QStringLiteral("sqlite:") + m_database);
}

void TestLoginCheck::pointSettingsAt(const QString &hostValue) {
    QVERIFY(m_session->ini().write("Ayarlar.ini", "Connect", "Host",
                                   m_session->properties().cipher().encryptAes(hostValue)));
}

// Mode is written as MP. The tests pass 1 for dealer terminals and 0 for representative ones.
void TestLoginCheck::setUpTerminal(const QString &account, int terminalNo, int mode) {
    QVERIFY(m_session->terminal().write("Musteri", account));
    QVERIFY(m_session->terminal().write("TerminalNo", QString::number(terminalNo)));
    QVERIFY(m_session->terminal().write("MP", QString::number(mode)));
    // What the login window reads from the identity before a check.
    m_session->user().KullaniciKodu = account;
    m_session->user().TerninalNo = terminalNo;
}

int TestLoginCheck::terminalLogins(const QString &code) {
    db::Query query(m_session->dataModule().dbSirket,
                    "select GIRIS_ADEDI from TB_TERMINAL where KOD=:KOD");
    query.bind("KOD", code);
    const db::RowSet &rows = query.open();
    // A code with no TB_TERMINAL row counts as 0 logins, so failed checks can be compared to 0
    // without a special case.
    return rows.isEmpty() ? 0 : rows.integer("GIRIS_ADEDI");
}

void TestLoginCheck::dealerLoginFillsTheUser() {
    setUpTerminal("120.01.001", 1, 1);
    TProgramUser &user = m_session->user();
    // These fields are preset as a representative's so the checks below prove that a dealer login
    // overwrites them.
    user.Plasiyermi = "E"; // leftovers of an earlier state must not survive
    user.PlasiyerKodu = "P99";
    user.CepIsk = true;
    TDataListeModul &data = m_session->dataModule();

    // The arguments are the typed code, the password, false for a normal login (true only
    // re-checks, see recheckRecordsNoLogin), and the login mode.
    QCOMPARE(data.KullaniciGirisTest("120.01.001", "1234", false, 1), 0);

    QCOMPARE(user.KullaniciTipi, 0);
    QCOMPARE(user.Durumu, QString("A"));
    QCOMPARE(user.Plasiyermi, QString("H"));
    QVERIFY(user.PlasiyerKodu.isEmpty());
    QVERIFY(!user.CepIsk);
    QCOMPARE(user.CariPlasiyerKodu, QString("P01"));
    QVERIFY(!user.KargoLimitAktif);
    QCOMPARE(user.TerninalNo, 1);
    QVERIFY(user.SiparisGecebilme);
    QVERIFY(data.terminalPermissions.found);
    QVERIFY(data.terminalPermissions.HAREKET_GORME);
    // The connection names the user, terminal and version to the server.
    QVERIFY(data.dbSirket.isOpen());
    // For this user and terminal 1, the connection string ends ";Application Name=120.01.001.t1.v"
    // followed by the program version.
    QVERIFY(data.dbSirket.connectionString().endsWith(";Application Name=120.01.001.t1.v" +
                                                      Utilities::programVersionText()));
    // The server recorded this workstation under its identifiers.
    db::Query terminal(data.dbSirket, "select TERMINAL_NO,HDDID,CPUID,PRODUCTID,GIRIS_ADEDI "
                                      "from TB_TERMINAL where KOD=:KOD");
    terminal.bind("KOD", "120.01.001");
    const db::RowSet &row = terminal.open();
    QCOMPARE(row.rowCount(), 1);
    // The identifiers are computed again locally and must equal what the check stored, which works
    // only because workstationIds gives the same values on every call.
    const TDataListeModul::WorkstationIds ids = TDataListeModul::workstationIds();
    QCOMPARE(row.integer("TERMINAL_NO"), 1);
    QCOMPARE(row.text("HDDID"), ids.HDDID);
    QCOMPARE(row.text("CPUID"), ids.CPUID);
    QCOMPARE(row.text("PRODUCTID"), ids.PRODUCTID);
    // The fresh database copy holds no earlier login, so the first login sets the counter to 1.
    QCOMPARE(row.integer("GIRIS_ADEDI"), 1);
    QVERIFY(m_dialogs.messages().isEmpty());
}

void TestLoginCheck::serverAnswers_data() {
    QTest::addColumn<QString>("account");
    QTest::addColumn<int>("terminal");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("durumu");
    QTest::addColumn<bool>("kargoLimit");
    QTest::addColumn<bool>("mayOrder");
    QTest::addColumn<bool>("seesStatement");

    QTest::newRow("dealer") << "120.01.001" << 1 << "1234" << 0 << "A" << false << true << true;
    QTest::newRow("store-room terminal: its own password and permissions")
        << "120.01.001" << 2 << "5678" << 0 << "A" << false << true << false;
    // Result 7 still empties Durumu from the "X" preset, and it loads the store-room terminal's
    // permissions, which deny HAREKET_GORME.
    QTest::newRow("wrong password: fields copied empty, permissions still loaded")
        << "120.01.001" << 2 << "1234" << 7 << "" << false << true << false;
    QTest::newRow("locked for invoices")
        << "120.01.002" << 1 << "1234" << 0 << "B" << true << true << true;
    QTest::newRow("locked for everything")
        << "120.01.003" << 1 << "1234" << 0 << "C" << true << true << true;
    QTest::newRow("terminal that may not order")
        << "120.01.005" << 1 << "1234" << 0 << "A" << true << false << true;
    QTest::newRow("initial password")
        << "120.01.004" << 1 << "vlm" << 0 << "A" << true << true << true;
    // The terminal has a permissions row but the account has no terminal 2, so the result is 2,
    // not 7.
    QTest::newRow("terminal the account does not have, though it has a permissions row")
        << "120.01.002" << 2 << "1234" << 2 << "" << false << true << false;
    // P01 is written as the terminal's account in mode 1, the dealer mode, and that mismatch gives
    // 6.
    QTest::newRow("representative code on a dealer terminal")
        << "P01" << 1 << "1234" << 6 << "" << false << true << true;
    // The account's initial password is "vlm". The same letters in upper case get result 7, so the
    // password is compared with case kept.
    QTest::newRow("password digest is exact: upper case differs")
        << "120.01.004" << 1 << "VLM" << 7 << "" << false << true << true;
}

void TestLoginCheck::serverAnswers() {
    QFETCH(QString, account);
    QFETCH(int, terminal);
    QFETCH(QString, password);
    QFETCH(int, result);
    QFETCH(QString, durumu);
    QFETCH(bool, kargoLimit);
    QFETCH(bool, mayOrder);
    QFETCH(bool, seesStatement);

    setUpTerminal(account, terminal, 1);
    TProgramUser &user = m_session->user();
    // "X" is never a real status, so the comparison tells "copied as empty" apart from "not
    // touched".
    user.Durumu = "X";
    TDataListeModul &data = m_session->dataModule();
    QCOMPARE(data.KullaniciGirisTest(account, password, false, 1), result);
    QCOMPARE(user.Durumu, durumu);
    QCOMPARE(user.KargoLimitAktif, kargoLimit);
    QCOMPARE(user.Plasiyermi, QString("H"));
    QCOMPARE(user.SiparisGecebilme, mayOrder);
    QCOMPARE(data.terminalPermissions.HAREKET_GORME, seesStatement);
    // Only a successful check increments GIRIS_ADEDI. Each row starts from a fresh copy with no
    // logins for these codes.
    QCOMPARE(terminalLogins(account), result == 0 ? 1 : 0);
}

void TestLoginCheck::representativeLogin_data() {
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("kullaniciTipi");
    QTest::addColumn<QString>("restriction");
    QTest::addColumn<QString>("cariPlasiyerKodu");
    QTest::addColumn<bool>("cepIsk");
    QTest::addColumn<bool>("cepIskKisit");
    QTest::addColumn<bool>("ozelFiyat");
    QTest::addColumn<bool>("alerts");

    // The restriction is the SQL fragment that limits a representative to their own customers.
    QTest::newRow("representative") << "P01"
                                    << "1234" << 1 << "AND PLASIYER_KODU='P01'"
                                    << "P01" << true << true << true << false;
    // A non-ASCII password must give the same digest the server holds for P02.
    QTest::newRow("Turkish letter in the password") << "P02"
                                                    << "şifre" << 1 << "AND PLASIYER_KODU='P02'"
                                                    << "P02" << true << false << false << false;
    // The sales support account gets the fragment "AND 1=1", which restricts nothing, has no
    // customer representative code and has alerts on.
    QTest::newRow("sales support") << "DESTEK"
                                   << "1234" << 2 << "AND 1=1"
                                   << "" << true << false << true << true;
}

void TestLoginCheck::representativeLogin() {
    QFETCH(QString, account);
    QFETCH(QString, password);
    QFETCH(int, kullaniciTipi);
    QFETCH(QString, restriction);
    QFETCH(QString, cariPlasiyerKodu);
    QFETCH(bool, cepIsk);
    QFETCH(bool, cepIskKisit);
    QFETCH(bool, ozelFiyat);
    QFETCH(bool, alerts);

    // A representative's terminal may carry any number; the login makes it 1.
    setUpTerminal(account, 3, 0);
    TProgramUser &user = m_session->user();
    // Preset to false so the assertion below proves that a representative login turns ordering on.
    user.SiparisGecebilme = false;
    QCOMPARE(m_session->dataModule().KullaniciGirisTest(account, password, false, 0), 0);

    QCOMPARE(user.TerninalNo, 1);
    QCOMPARE(user.Plasiyermi, QString("E"));
    QVERIFY(user.isRepresentative());
    QCOMPARE(user.PlasiyerKodu, account);
    QCOMPARE(user.KullaniciTipi, kullaniciTipi);
    QCOMPARE(user.PlasiyerCariKisit, QStringList{restriction});
    QCOMPARE(user.CariPlasiyerKodu, cariPlasiyerKodu);
    QCOMPARE(user.CepIsk, cepIsk);
    QCOMPARE(user.CepIskKisit, cepIskKisit);
    QCOMPARE(user.IsOzelFiyat, ozelFiyat);
    QCOMPARE(user.SiparisMessage, alerts);
    QCOMPARE(user.PosMessage, alerts);
    QCOMPARE(user.TicarisetUser, account);
    // Kept on the server in the program's own encoding.
    QCOMPARE(user.TicarisetPassword, QString("erp1234"));
    QVERIFY(user.SiparisGecebilme);
    // Representatives get no terminal permissions row, unlike the dealer logins above.
    QVERIFY(!m_session->dataModule().terminalPermissions.found);
}

void TestLoginCheck::foreignCodeIsRefusedBeforeAnyDatabaseTraffic() {
    setUpTerminal("120.01.001", 1, 1);
    // Were the database asked, this file could not be opened and the answer would be 1.
    pointSettingsAt("sqlite:" + m_dir->filePath("missing/none.sqlite"));
    TProgramUser &user = m_session->user();
    user.Durumu = "X";
    TDataListeModul &data = m_session->dataModule();
    // A different code, a prefix of the terminal's code, and the code with a leading space are all
    // refused. The match is exact, with no trimming and no prefix matching.
    QCOMPARE(data.KullaniciGirisTest("120.01.002", "1234", false, 1), 6);
    QCOMPARE(data.KullaniciGirisTest("120.01.00", "1234", false, 1), 6);
    QCOMPARE(data.KullaniciGirisTest(" 120.01.001", "1234", false, 1), 6);
    // An empty connection string shows the check did not even build a connection, not just that it
    // failed to open one.
    QVERIFY(data.dbSirket.connectionString().isEmpty());
    QVERIFY(!data.dbSirket.isOpen());
    QCOMPARE(user.Durumu, QString("X"));
}

void TestLoginCheck::unreachableDatabase() {
    setUpTerminal("120.01.001", 1, 1);
    TDataListeModul &data = m_session->dataModule();
    QCOMPARE(data.KullaniciGirisTest("120.01.001", "1234", false, 1), 0);
    QVERIFY(data.dbSirket.isOpen());
    // The next attempt closes the open connection first and fails on the new address.
    pointSettingsAt("sqlite:" + m_dir->filePath("missing/none.sqlite"));
    // The same credentials that logged in a moment ago get 1 once the host points at a file that
    // cannot be opened.
    QCOMPARE(data.KullaniciGirisTest("120.01.001", "1234", false, 1), 1);
    QVERIFY(!data.dbSirket.isOpen());
}

void TestLoginCheck::unreadablePortEndsTheAttemptWithAnError() {
    setUpTerminal("120.01.001", 1, 1);
    // The port deciphers to text that is not digits. This throws AppError instead of returning a
    // result number.
    QVERIFY(m_session->ini().write("Ayarlar.ini", "Connect", "Port",
                                   m_session->properties().cipher().encryptAes("bin dört")));
    QVERIFY_THROWS_EXCEPTION(
        AppError, m_session->dataModule().KullaniciGirisTest("120.01.001", "1234", false, 1));
}

void TestLoginCheck::recheckRecordsNoLogin() {
    setUpTerminal("120.01.001", 1, 1);
    TDataListeModul &data = m_session->dataModule();
    QCOMPARE(data.KullaniciGirisTest("120.01.001", "1234", false, 1), 0);
    QCOMPARE(terminalLogins("120.01.001"), 1);
    // The true argument re-checks the login without counting it, so the counter stays at 1, and
    // the next normal login raises it to 2.
    QCOMPARE(data.KullaniciGirisTest("120.01.001", "1234", true, 1), 0);
    QCOMPARE(terminalLogins("120.01.001"), 1);
    QCOMPARE(data.KullaniciGirisTest("120.01.001", "1234", false, 1), 0);
    QCOMPARE(terminalLogins("120.01.001"), 2);
}

void TestLoginCheck::serviceHostProbe_data() {
    // ZEVHost is used as it stands: per the rows, false means the service host is probed and true
    // means it is not.
    QTest::addColumn<bool>("zevHost");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("probes");
    QTest::newRow("service host in use: probed on the database port")
        << false << "120.01.001" << 1;
    QTest::newRow("service host not used: never probed") << true << "120.01.001" << 0;
    QTest::newRow("foreign code: refused before the probe") << false << "120.01.002" << 0;
}

void TestLoginCheck::serviceHostProbe() {
    QFETCH(bool, zevHost);
    QFETCH(QString, typed);
    QFETCH(int, probes);

    // Listens on a free local port so every probe connection can be counted.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    setUpTerminal("120.01.001", 1, 1);
    // A server with an instance name: the service host is its name before the backslash.
    pointSettingsAt("127.0.0.1\\VELMORA");
    // The port goes through the same cipher as the host, so the probe reaches this listener.
    QVERIFY(m_session->ini().write(
        "Ayarlar.ini", "Connect", "Port",
        m_session->properties().cipher().encryptAes(QString::number(server.serverPort()))));
    // A database login that cannot be deciphered ends the attempt right after the probe,
    // before any connection to the database is tried.
    QVERIFY(m_session->ini().write("Ayarlar.ini", "Connect", "User", "kırık!"));
    // Set after the ini writes, on the session's properties, which the check reads for this run.
    m_session->properties().ZEVHost = zevHost;

    TDataListeModul &data = m_session->dataModule();
    // The terminal's own code gets past the code check to the probe and then fails on the user
    // setting. A foreign code stops with 6 first.
    if (typed == "120.01.001")
        QVERIFY_THROWS_EXCEPTION(AppError, data.KullaniciGirisTest(typed, "1234", false, 1));
    else
        QCOMPARE(data.KullaniciGirisTest(typed, "1234", false, 1), 6);
    QVERIFY(!data.dbSirket.isOpen());

    // The probe completes its connection before the check goes on, so by now it is either
    // taken by the server already or waiting in its backlog.
    int accepted = 0;
    // Takes what is already pending, then waits with a zero timeout so one more round runs if
    // another connection is ready. The loop ends when nothing more is waiting.
    do {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            ++accepted;
            delete socket;
        }
    } while (server.waitForNewConnection(0));
    QCOMPARE(accepted, probes);
}

void TestLoginCheck::workstationIdsAreStable() {
    const TDataListeModul::WorkstationIds first = TDataListeModul::workstationIds();
    const TDataListeModul::WorkstationIds second = TDataListeModul::workstationIds();
    QCOMPARE(first.HDDID, second.HDDID);
    QCOMPARE(first.CPUID, second.CPUID);
    QCOMPARE(first.PRODUCTID, second.PRODUCTID);
    // The disk identifier is 8 upper-case hex digits and the processor identifier is 16.
    QVERIFY(QRegularExpression("^[0-9A-F]{8}$").match(first.HDDID).hasMatch());
    QVERIFY(QRegularExpression("^[0-9A-F]{16}$").match(first.CPUID).hasMatch());
    // The product identifier is four groups of five upper-case hex digits joined by dashes.
    QVERIFY(
        QRegularExpression("^([0-9A-F]{5}-){3}[0-9A-F]{5}$").match(first.PRODUCTID).hasMatch());
    // Ensures the disk identifier is not simply the first 8 digits of the processor identifier.
    QVERIFY(first.HDDID != first.CPUID.left(8));
}

// Each row gives forResult's number, the typed password, and the expected action, message and
// forced-change flag, with "vlm" as the initial password.
void TestLoginCheck::decisions_data() {
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("forced");

    const int keepOpen = int(LoginDecision::Action::KeepOpen);
    const int close = int(LoginDecision::Action::Close);
    const int loggedIn = int(LoginDecision::Action::LoggedIn);
    QTest::newRow("0") << 0 << "1234" << loggedIn << "" << false;
    // Only result 0 with the typed password exactly equal to the initial one forces a change.
    // "VLM" in the next row does not.
    QTest::newRow("0 with the initial password") << 0 << "vlm" << loggedIn << "" << true;
    QTest::newRow("0, initial password in other case") << 0 << "VLM" << loggedIn << "" << false;
    // A database that cannot be reached keeps the window open for a retry, and so does a wrong
    // password (7). The other known failures (2, 3, 6 and 8) close it.
    QTest::newRow("1") << 1 << "1234" << keepOpen
                       << "Veritabanına bağlanılamadı,Daha sonra tekrar deneyiniz..." << false;
    QTest::newRow("2") << 2 << "1234" << close
                       << "Tanımlamalarınızla ilgili bir problem var. Satıcınızı arayın" << false;
    QTest::newRow("3") << 3 << "1234" << close
                       << "Ana makinaya ulaşılamadı... Internet bağlantınızı kontrol edin,yada "
                          "Satıcı firma ile görüşünüz.."
                       << false;
    QTest::newRow("6") << 6 << "1234" << close << "Bu kullanıcı kodu ile giriş yapamazsınız..."
                       << false;
    QTest::newRow("7 with the initial password")
        << 7 << "vlm" << keepOpen << "Şifreniz yanlış tekrar deneyiniz..." << false;
    QTest::newRow("8") << 8 << "1234" << close << "Terminal Ayarları bulunamadı..." << false;
    // Numbers forResult does not know, such as 5 or -1, close the window with an empty message.
    QTest::newRow("unknown code closes silently") << 5 << "1234" << close << "" << false;
    QTest::newRow("negative code closes silently") << -1 << "vlm" << close << "" << false;
}

void TestLoginCheck::decisions() {
    QFETCH(int, result);
    QFETCH(QString, password);
    QFETCH(int, action);
    QFETCH(QString, message);
    QFETCH(bool, forced);
    const LoginDecision decision = LoginDecision::forResult(result, password, "vlm");
    QCOMPARE(int(decision.action), action);
    QCOMPARE(decision.message, message);
    QCOMPARE(decision.forcedPasswordChange, forced);
    // Without an initial password nothing forces a change.
    QVERIFY(!LoginDecision::forResult(result, password, "").forcedPasswordChange);
}

QTEST_MAIN(TestLoginCheck)
#include "tst_logincheck.moc"
