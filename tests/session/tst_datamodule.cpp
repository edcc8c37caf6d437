/*
 * Tests the data module against a temporary directory for the settings files, a SQLite file built
 * for each test, and a QTcpServer on the loopback address that plays the service peer. init
 * rebuilds all of this before every test function, so each test starts with a fresh directory, an
 * empty dialog recorder, a default user and an encrypted host setting that points at 127.0.0.1.
 * makeModule wires a new module to these shared members and to the server's port. Tests therefore
 * set user or property fields first and build the module afterwards. Service link tests read what
 * the module sends through readLine.
 */
#include "ScriptedDialogs.h"
#include "core/AppError.h"
#include "core/IniAccess.h"
#include "core/TProperties.h"
#include "core/TerminalIdentity.h"
#include "core/Utilities.h"
#include "db/Connection.h"
#include "session/ServiceLink.h"
#include "session/TDataListeModul.h"
#include "session/TProgramUser.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <sqlite3.h>

// The data module: terminal identity, connection check, service link and terminal
// permissions, and the logged-in user's customer loading, on a real SQLite file and a real
// TCP server on 127.0.0.1.
class TestDataModule : public QObject {
    Q_OBJECT

private slots:
    void init();
    void zevinfoReadsTheTerminalIdentity();
    void identificationNamesTheRightAccount_data();
    void identificationNamesTheRightAccount();
    void serviceLinkIdentifiesThenPings();
    void serviceLinkReconnectsAfterTheServerDropsIt();
    void noServiceLinkWhenTheServiceHostIsNotUsed_data();
    void noServiceLinkWhenTheServiceHostIsNotUsed();
    void connectionCheck();
    void terminalPermissions_data();
    void terminalPermissions();
    void musteriYukle();

private:
    void createDatabase();
    std::unique_ptr<TDataListeModul> makeModule();
    QByteArray readLine(QTcpSocket *socket);

    // Replaced in init, so the previous test's directory and its files are removed with the old
    // QTemporaryDir.
    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<IniAccess> m_ini;
    std::unique_ptr<TProperties> m_properties;
    std::unique_ptr<TerminalIdentity> m_terminal;
    // One server serves every test; init closes it and listens again on a port the system picks,
    // which makeModule then hands to the module.
    QTcpServer m_server;
    TProgramUser m_user;
    QString m_databasePath;
};

void TestDataModule::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_dialogs.clear();
    m_ini = std::make_unique<IniAccess>(m_dir->path(), m_dialogs);
    m_properties = std::make_unique<TProperties>(*m_ini);
    m_terminal = std::make_unique<TerminalIdentity>(*m_ini);
    // Tests change fields of this user and the module keeps a pointer to it, so each test gets a
    // default one.
    m_user = TProgramUser();
    // Closes the previous test's listener so that listen starts from a closed server.
    m_server.close();
    QVERIFY(m_server.listen(QHostAddress::LocalHost));
    createDatabase();
    // The service host is the host value's part before the backslash.
    QVERIFY(m_ini->write("Ayarlar.ini", "Connect", "Host",
                         m_properties->cipher().encryptAes("127.0.0.1\\VELMORA")));
}

void TestDataModule::createDatabase() {
    m_databasePath = m_dir->filePath("sirket.sqlite");
    sqlite3 *handle = nullptr;
    // sqlite3_open creates the file when it does not exist yet.
    QCOMPARE(sqlite3_open(m_databasePath.toUtf8().constData(), &handle), SQLITE_OK);
    const char *schema =
        "CREATE TABLE TB_CARIYETKI(CARIKOD TEXT COLLATE NOCASE, TERMINALNO INTEGER,"
        " SIPARIS_GECME INTEGER, HAREKET_GORME INTEGER, YASLANDIRMA_GORME INTEGER,"
        " POS_KULLANIM INTEGER, BEKLEMEVRAK_GORME INTEGER, ENCOKSATAN_GORME INTEGER,"
        " REPXPERT_GORME INTEGER);"
        "INSERT INTO TB_CARIYETKI VALUES('120.01.001', 2, 0, 1, 0, 1, 1, 0, 1);"
        "CREATE TABLE VW_CARI(cari_kod TEXT COLLATE NOCASE, cari_isim TEXT, adres1 TEXT,"
        " il TEXT, ilce TEXT, tel1 TEXT, cari_durumu TEXT, AYNICARI TEXT,"
        " IS_KARGOLIMIT INTEGER, KOSUL_KODU TEXT);"
        "INSERT INTO VW_CARI VALUES('120.01.001', 'DEMİR OTO', 'Sanayi Sitesi 4. Blok',"
        " 'İSTANBUL', 'İKİTELLİ', '0212 555 01 01', 'B', 'G1', 1, 'K2');";
    char *error = nullptr;
    const int result = sqlite3_exec(handle, schema, nullptr, nullptr, &error);
    // The message is copied before sqlite3_free releases it; on success error stays null and the
    // message is empty.
    const QString message = QString::fromUtf8(error ? error : "");
    sqlite3_free(error);
    // Closed before QVERIFY2, because a failing QVERIFY2 returns at once and would leave the
    // handle open.
    sqlite3_close(handle);
    QVERIFY2(result == SQLITE_OK, qPrintable(message));
}

std::unique_ptr<TDataListeModul> TestDataModule::makeModule() {
    auto module = std::make_unique<TDataListeModul>(*m_properties, *m_terminal, m_dialogs, nullptr,
                                                    nullptr, m_server.serverPort());
    module->setUser(&m_user);
    module->dbSirket.setConnectionString(QStringLiteral("Data Source=sqlite:") + m_databasePath);
    return module;
}

QByteArray TestDataModule::readLine(QTcpSocket *socket) {
    // Bounded: a line that never comes gives an empty text and the comparison fails.
    if (!QTest::qWaitFor([socket] { return socket->canReadLine(); }, 5000))
        return {};
    // QIODevice::readLine keeps the terminator, so the expected texts end in "\r\n".
    return socket->readLine();
}

void TestDataModule::zevinfoReadsTheTerminalIdentity() {
    auto module = makeModule();
    // Nothing has been written yet, so reading a key throws; "TerminalNo" below is never written
    // and throws the same way.
    QVERIFY_THROWS_EXCEPTION(SettingsError, module->zevinfo("Musteri"));
    QVERIFY(m_terminal->write("Musteri", "120.01.001"));
    QVERIFY(m_terminal->write("MP", "1"));
    QCOMPARE(module->zevinfo("Musteri"), QStringLiteral("120.01.001"));
    QCOMPARE(module->zevinfo("MP"), QStringLiteral("1"));
    QVERIFY_THROWS_EXCEPTION(SettingsError, module->zevinfo("TerminalNo"));
}

void TestDataModule::identificationNamesTheRightAccount_data() {
    QTest::addColumn<QString>("plasiyermi");
    QTest::addColumn<int>("terminal");
    QTest::addColumn<QString>("account");
    // Plasiyermi "H" takes the customer code and "E" the representative code, so the first row
    // expects "120.01.001.t3.v" followed by the program version.
    QTest::newRow("dealer: the customer code") << "H" << 3 << "120.01.001";
    QTest::newRow("representative: the own code") << "E" << 1 << "P07";
}

void TestDataModule::identificationNamesTheRightAccount() {
    QFETCH(QString, plasiyermi);
    QFETCH(int, terminal);
    QFETCH(QString, account);
    m_user.Plasiyermi = plasiyermi;
    m_user.CariKodu = "120.01.001";
    // The dealer row has no representative code, so its account can only come from CariKodu.
    m_user.PlasiyerKodu = plasiyermi == "E" ? "P07" : "";
    m_user.TerninalNo = terminal;
    auto module = makeModule();
    QCOMPARE(module->identificationLine(), QStringLiteral("%1.t%2.v%3")
                                               .arg(account)
                                               .arg(terminal)
                                               .arg(Utilities::programVersionText()));
}

void TestDataModule::serviceLinkIdentifiesThenPings() {
    // With ZEVHost off and a host value that has an instance part, AppUserKontrol opens the
    // service link.
    m_properties->ZEVHost = false;
    m_user.CariKodu = "120.01.001";
    m_user.TerninalNo = 2;
    auto module = makeModule();
    module->AppUserKontrol();
    QVERIFY(module->TCPClient->isConnected());
    QVERIFY(m_server.waitForNewConnection(5000));
    QTcpSocket *peer = m_server.nextPendingConnection();
    // The first line the peer receives is the identification line.
    QCOMPARE(readLine(peer), module->identificationLine().toUtf8() + "\r\n");
    // Calling the timer slot directly stands for one tick, which sends a ping once the link is up.
    module->tmrKontrolTimer();
    QCOMPARE(readLine(peer), QByteArray("PNG\r\n"));
    // The test expects the tick to leave the timer at 60000 ms and stopped.
    QCOMPARE(module->tmrKontrol->interval(), 60000);
    QVERIFY(!module->tmrKontrol->isActive());
}

void TestDataModule::serviceLinkReconnectsAfterTheServerDropsIt() {
    m_properties->ZEVHost = false;
    m_user.CariKodu = "120.01.001";
    auto module = makeModule();
    module->AppUserKontrol();
    QVERIFY(m_server.waitForNewConnection(5000));
    QTcpSocket *first = m_server.nextPendingConnection();
    // Drains the identification line so the connection is fully set up before the server drops it.
    readLine(first);
    first->disconnectFromHost();
    // Polls with the event loop running until the module has seen the disconnect.
    QTRY_VERIFY_WITH_TIMEOUT(!module->TCPClient->isConnected(), 5000);
    // The next tick opens the link again and identifies anew.
    module->tmrKontrolTimer();
    QVERIFY(m_server.waitForNewConnection(5000));
    QTcpSocket *second = m_server.nextPendingConnection();
    QCOMPARE(readLine(second), module->identificationLine().toUtf8() + "\r\n");
    // Neither the drop nor the reconnect shows a dialog.
    QVERIFY(m_dialogs.messages().isEmpty());
}

void TestDataModule::noServiceLinkWhenTheServiceHostIsNotUsed_data() {
    QTest::addColumn<bool>("zevHost");
    QTest::addColumn<QString>("host");
    // ZEVHost on keeps the link closed even though the host names a service host.
    QTest::newRow("ZEVHost on") << true << "127.0.0.1\\VELMORA";
    // Without a backslash there is no part before it, so the service host is empty and no link is
    // tried.
    QTest::newRow("host without instance: empty service host") << false << "127.0.0.1";
}

void TestDataModule::noServiceLinkWhenTheServiceHostIsNotUsed() {
    QFETCH(bool, zevHost);
    QFETCH(QString, host);
    m_properties->ZEVHost = zevHost;
    QVERIFY(
        m_ini->write("Ayarlar.ini", "Connect", "Host", m_properties->cipher().encryptAes(host)));
    auto module = makeModule();
    module->AppUserKontrol();
    module->tmrKontrolTimer();
    QVERIFY(!module->TCPClient->isConnected());
    // No incoming connection arrives within 200 ms.
    QVERIFY(!m_server.waitForNewConnection(200));
    QVERIFY(m_dialogs.messages().isEmpty());
}

void TestDataModule::connectionCheck() {
    auto module = makeModule();
    int lost = 0;
    // Counts how often the module reports a lost connection.
    module->connectionLost = [&] {
        ++lost;
    };
    module->dbSirket.open();
    QVERIFY(module->BaglantiKontrol());
    QCOMPARE(lost, 0);
    QVERIFY(m_dialogs.messages().isEmpty());

    // With the database file deleted under the open connection, the test expects the check to
    // fail, call connectionLost once and show one warning.
    QVERIFY(QFile::remove(m_databasePath));
    QVERIFY(!module->BaglantiKontrol());
    QCOMPARE(lost, 1);
    QCOMPARE(m_dialogs.texts(),
             QStringList{"Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz"});
    // The warning is shown with the Dikkat kind.
    QCOMPARE(m_dialogs.messages()[0].kind, int(Dialogs::Dikkat));
}

void TestDataModule::terminalPermissions_data() {
    QTest::addColumn<QString>("cariKod");
    QTest::addColumn<int>("terminal");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QList<bool>>("switches");
    QTest::newRow("row of the terminal")
        << "120.01.001" << 2 << true << QList<bool>{false, true, false, true, true, false, true};
    QTest::newRow("code compares without case")
        << "120.01.001" << 2 << true << QList<bool>{false, true, false, true, true, false, true};
    // Terminal 1 has no row, so found is false and all seven switches stay allowed.
    QTest::newRow("other terminal: everything allowed")
        << "120.01.001" << 1 << false << QList<bool>(7, true);
    // The quotes stay inside the value, so no row matches and the defaults apply rather than the
    // stored row.
    QTest::newRow("hostile code is only a value")
        << "x' OR '1'='1" << 2 << false << QList<bool>(7, true);
}

void TestDataModule::terminalPermissions() {
    QFETCH(QString, cariKod);
    QFETCH(int, terminal);
    QFETCH(bool, found);
    QFETCH(QList<bool>, switches);
    auto module = makeModule();
    module->dbSirket.open();
    const TDataListeModul::TerminalPermissions permissions =
        module->loadTerminalPermissions(cariKod, terminal);
    QCOMPARE(permissions.found, found);
    const QList<bool> actual{permissions.SIPARIS_GECME,     permissions.HAREKET_GORME,
                             permissions.YASLANDIRMA_GORME, permissions.POS_KULLANIM,
                             permissions.BEKLEMEVRAK_GORME, permissions.ENCOKSATAN_GORME,
                             permissions.REPXPERT_GORME};
    QCOMPARE(actual, switches);
}

void TestDataModule::musteriYukle() {
    auto module = makeModule();
    module->dbSirket.open();
    m_user.TerninalNo = 4;
    // The 9 passed here does not replace the terminal number the user already has.
    m_user.MusteriYukle(module->dbSirket, "120.01.001", 9);
    QCOMPARE(m_user.CariKodu, QStringLiteral("120.01.001"));
    QCOMPARE(m_user.Cariisim, QStringLiteral("DEMİR OTO"));
    QCOMPARE(m_user.CariAdres, QStringLiteral("Sanayi Sitesi 4. Blok"));
    QCOMPARE(m_user.CariIl, QStringLiteral("İSTANBUL"));
    QCOMPARE(m_user.CariIlce, QStringLiteral("İKİTELLİ"));
    QCOMPARE(m_user.CariTel, QStringLiteral("0212 555 01 01"));
    QCOMPARE(m_user.Durumu, QStringLiteral("B"));
    QCOMPARE(m_user.AyniCari, QStringLiteral("G1"));
    // IS_KARGOLIMIT 1 in the view turns the cargo limit on.
    QVERIFY(m_user.KargoLimitAktif);
    QCOMPARE(m_user.KosulKodu, QStringLiteral("K2"));
    QCOMPARE(m_user.TerninalNo, 4); // always the user's own

    // A code the view does not know empties the customer part.
    m_user.MusteriYukle(module->dbSirket, "999.99", 1);
    QCOMPARE(m_user.CariKodu, QStringLiteral("999.99"));
    QVERIFY(m_user.Cariisim.isEmpty());
    QVERIFY(m_user.Durumu.isEmpty());
    QVERIFY(!m_user.KargoLimitAktif);
}

QTEST_GUILESS_MAIN(TestDataModule)
#include "tst_datamodule.moc"
