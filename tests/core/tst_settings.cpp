/*
 * Runs TProperties, SettingsCipher and TerminalIdentity against an Ayarlar.ini that lives in a
 * fresh temporary directory for each test. init builds the chain in order: directory, then
 * IniAccess over the directory and ScriptedDialogs, then TProperties over the IniAccess. Tests
 * write enciphered values into the Connect and Mail sections after TProperties exists, and the
 * next accessor call sees them. Failures reach the tests as SettingsError exceptions. The dialogs
 * are checked for messages that should not appear.
 */
#include "ScriptedDialogs.h"
#include "core/AppError.h"
#include "core/IniAccess.h"
#include "core/SettingsCipher.h"
#include "core/TProperties.h"
#include "core/TerminalIdentity.h"
#include "core/Utilities.h"

#include <QtTest>

// The settings object and the connection profile it deciphers from Ayarlar.ini.
class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void init();
    void buildDefaults();
    void builtInSecretsDecipher();
    void cipherRoundTrip_data();
    void cipherRoundTrip();
    void cipherRejectsForeignText_data();
    void cipherRejectsForeignText();
    void passphraseIsStable();
    void hostAndServiceHost_data();
    void hostAndServiceHost();
    void portValues_data();
    void portValues();
    void undecipherableHostFailsLocalSwitch();
    void connectionString();
    void movedSecretsOverrideBuiltIns();
    void registryAliasNeverStopsTheStart();
    void mailSettings();
    void terminalIdentity();

private:
    void setConnect(const QString &key, const QString &cipherText);

    // Members are destroyed in reverse order, so m_properties, which is built from *m_ini, goes
    // before m_ini, and m_ini goes before the dialogs and directory it was given. A new directory
    // per test keeps one test's ini writes out of the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<IniAccess> m_ini;
    std::unique_ptr<TProperties> m_properties;
};

// QTest calls init before every test slot. The order matters: IniAccess needs the directory path
// and dialogs, and TProperties needs the IniAccess.
void TestSettings::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_dialogs.clear();
    m_ini = std::make_unique<IniAccess>(m_dir->path(), m_dialogs);
    m_properties = std::make_unique<TProperties>(*m_ini);
}

// A failing QVERIFY only returns from this helper. The calling test keeps running and records the
// failure.
void TestSettings::setConnect(const QString &key, const QString &cipherText) {
    QVERIFY(m_ini->write("Ayarlar.ini", "Connect", key, cipherText));
}

void TestSettings::buildDefaults() {
    const TProperties &p = *m_properties;
    QCOMPARE(p.CompanyBr(), QStringLiteral("Velmora"));
    QVERIFY(p.CompanyWeb().endsWith('/'));
    QCOMPARE(p.AracMarka(), true);
    QCOMPARE(p.GirisResmi(), false);
    QCOMPARE(p.LocalConnection(), false);
    QCOMPARE(p.StokDurum, 1);
    QCOMPARE(p.StokDurumCaption, QStringLiteral("STOK DURUMU"));
    QCOMPARE(p.P_Skin(), QStringLiteral("DevExpressStyle"));
    QCOMPARE(p.EuroID, 2);
    QCOMPARE(p.DolarID, 1);
    QCOMPARE(p.MusteriID, QStringLiteral("31"));
    QCOMPARE(p.ZEVHost, true);
    QVERIFY(p.Company.isEmpty());
    // ProgramKey is also the input that SettingsCipher::passphrase turns into a 16-character hex
    // passphrase.
    QCOMPARE(p.ProgramKey().size(), 15);
    QCOMPARE(p.EmailPass().size(), 14);
    // Colours are held with red in the low byte, as the windowing system stores them.
    QCOMPARE(p.P_FormColor(), 0xEAF1F4);
    QCOMPARE(p.P_TopBarColorStart(), 0x914100);
    QCOMPARE(p.P_NameBarColorStart(), 0xFFFFFF);
    QCOMPARE(p.P_NameBarTextColor(), 0x1D3038);
    QCOMPARE(p.P_GridActiveColor(), 0x5A2800);
    QCOMPARE(p.P_GridKmpColor(), 0xC6FFC6);
    // Program settings start empty until the server row is loaded.
    QCOMPARE(p.SiparisLimitTutar, 0.0);
    QCOMPARE(p.IsSepetSorgu, false);
    QVERIFY(p.SanalPosUrl.isEmpty());
}

// The built-in user, password and database are stored as cipher text of 24 characters each and are
// deciphered only through the deciphered accessors. No dialog message may appear while doing so.
void TestSettings::builtInSecretsDecipher() {
    const TProperties &p = *m_properties;
    for (const QString &cipherText : {p.UserName(), p.Password(), p.DataBase()})
        QCOMPARE(cipherText.size(), 24);
    QCOMPARE(p.decipheredUserName(), QStringLiteral("velmora_app"));
    QCOMPARE(p.decipheredDataBase(), QStringLiteral("VELMORA_SIRKET"));
    QVERIFY(!p.decipheredPassword().isEmpty());
    QCOMPARE(p.decipheredEmailPass().size(), 10);
    // Without a "Port" key the build's own enciphered port applies.
    QCOMPARE(p.Port(), 2500);
    QVERIFY(m_dialogs.messages().isEmpty());
}

void TestSettings::cipherRoundTrip_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("port") << "1433";
    QTest::newRow("host with instance") << "DBSERVER\\SQLEXPRESS";
    QTest::newRow("exactly one block") << "0123456789abcdef";
    QTest::newRow("turkish") << QStringLiteral("ŞİRKET_VERİ");
}

// Each text must survive both AES and Triple DES, including the empty string and non-Latin
// letters. The two cipher texts must differ. Decoded from Base64, they must fill whole blocks: 16
// bytes for AES and 8 for Triple DES.
void TestSettings::cipherRoundTrip() {
    QFETCH(QString, text);
    const SettingsCipher &cipher = m_properties->cipher();
    const QString aes = cipher.encryptAes(text);
    const QString des = cipher.encryptTripleDes(text);
    QCOMPARE(cipher.decryptAes(aes), text);
    QCOMPARE(cipher.decryptTripleDes(des), text);
    QVERIFY(aes != des);
    // Standard Base64 of whole cipher blocks.
    QVERIFY(QByteArray::fromBase64(aes.toLatin1()).size() % 16 == 0);
    QVERIFY(QByteArray::fromBase64(des.toLatin1()).size() % 8 == 0);
}

void TestSettings::cipherRejectsForeignText_data() {
    QTest::addColumn<QString>("cipherText");
    QTest::newRow("not base64") << "this is not base64!";
    QTest::newRow("plain host name") << "localhost";
    QTest::newRow("partial block") << QString::fromLatin1(QByteArray(10, 'x').toBase64());
    QTest::newRow("other key") << SettingsCipher("AnotherKey12345").encryptAes("1433");
}

// decryptAes must throw SettingsError rather than return text for input that is not Base64, a name
// stored in the clear, a partial block, or text enciphered under another program key.
void TestSettings::cipherRejectsForeignText() {
    QFETCH(QString, cipherText);
    QVERIFY_THROWS_EXCEPTION(SettingsError, m_properties->cipher().decryptAes(cipherText));
}

// The passphrase depends only on the key: the same key gives the same 16 uppercase hex characters,
// and another key gives a different passphrase.
void TestSettings::passphraseIsStable() {
    const QString passphrase = SettingsCipher::passphrase(m_properties->ProgramKey());
    QCOMPARE(passphrase.size(), 16);
    QVERIFY(QRegularExpression("^[0-9A-F]{16}$").match(passphrase).hasMatch());
    QCOMPARE(SettingsCipher::passphrase(m_properties->ProgramKey()), passphrase);
    QVERIFY(SettingsCipher::passphrase("AnotherKey12345") != passphrase);
}

void TestSettings::hostAndServiceHost_data() {
    QTest::addColumn<bool>("local");
    QTest::addColumn<QString>("hostName");
    QTest::addColumn<QString>("serviceHost");
    QTest::newRow("host with instance") << false << "DBSRV\\VELMORA"
                                        << "DBSRV";
    QTest::newRow("local host with instance") << true << "10.0.0.5\\SQL2019"
                                              << "10.0.0.5";
}

// LocalConnection picks between the Host_Local and Host keys. ServisHost is the chosen host up to
// its backslash, or empty when there is no instance part, as OTHERHOST shows.
void TestSettings::hostAndServiceHost() {
    QFETCH(bool, local);
    QFETCH(QString, hostName);
    QFETCH(QString, serviceHost);
    const SettingsCipher &cipher = m_properties->cipher();
    // The other key holds a value without an instance, so a wrong key choice shows.
    setConnect(local ? "Host_Local" : "Host", cipher.encryptAes(hostName));
    setConnect(local ? "Host" : "Host_Local", cipher.encryptAes("OTHERHOST"));
    m_properties->setLocalConnection(local);
    QCOMPARE(m_properties->HostName(), hostName);
    QCOMPARE(m_properties->ServisHost(), serviceHost);
    m_properties->setLocalConnection(!local);
    QCOMPARE(m_properties->HostName(), QStringLiteral("OTHERHOST"));
    QCOMPARE(m_properties->ServisHost(), QString());
}

// A port below zero in this table means SettingsError is expected, not a real port number.
void TestSettings::portValues_data() {
    QTest::addColumn<QString>("stored"); // "<plain>" is enciphered first; "!x" stored as is
    QTest::addColumn<int>("port");
    QTest::newRow("enciphered port") << "1433" << 1433;
    QTest::newRow("present but empty") << "!" << -1;
    QTest::newRow("no integer") << "14a3" << -1;
    QTest::newRow("stored in the clear") << "!1433" << -1;
}

// Each of the three failing rows must throw: an empty value, deciphered text that is not an
// integer, and a plain port that was never enciphered.
void TestSettings::portValues() {
    QFETCH(QString, stored);
    QFETCH(int, port);
    setConnect("Port",
               stored.startsWith('!') ? stored.mid(1) : m_properties->cipher().encryptAes(stored));
    if (port < 0)
        QVERIFY_THROWS_EXCEPTION(SettingsError, m_properties->Port());
    else
        QCOMPARE(m_properties->Port(), port);
}

// Switching to local deciphers Host_Local at once and throws if that fails. Switching back to
// false still serves the Host value.
void TestSettings::undecipherableHostFailsLocalSwitch() {
    setConnect("Host", m_properties->cipher().encryptAes("DBSRV\\I"));
    setConnect("Host_Local", "damaged");
    QVERIFY_THROWS_EXCEPTION(SettingsError, m_properties->setLocalConnection(true));
    m_properties->setLocalConnection(false);
    QCOMPARE(m_properties->ServisHost(), QStringLiteral("DBSRV"));
}

// Data Source joins the deciphered Host and Port with a comma. The display version replaces the
// password with eight asterisks and keeps everything else.
void TestSettings::connectionString() {
    setConnect("Host", m_properties->cipher().encryptAes("DBSRV\\VELMORA"));
    setConnect("Port", m_properties->cipher().encryptAes("2600"));
    const QString appName = TProperties::applicationName("120.01", 3);
    QCOMPARE(appName, "120.01.t3.v" + Utilities::programVersionText());
    const QString password = m_properties->decipheredPassword();
    QCOMPARE(m_properties->connectionString(appName),
             "Provider=SQLOLEDB.1;Persist Security Info=True;Auto Translate=False;"
             "User ID=velmora_app;Initial Catalog=VELMORA_SIRKET;Data Source=DBSRV\\VELMORA,2600;"
             "Password=" +
                 password + ";Application Name=" + appName);
    const QString shown = m_properties->connectionStringForDisplay(appName);
    QVERIFY(!shown.contains(password));
    QVERIFY(shown.contains(";Password=********;Application Name=" + appName));
}

// User, Database and both passwords written to the ini are enciphered with Triple DES, while Host
// and Port use AES. Once present, they replace the built-in values.
void TestSettings::movedSecretsOverrideBuiltIns() {
    const SettingsCipher &cipher = m_properties->cipher();
    setConnect("User", cipher.encryptTripleDes("bayi_okur"));
    setConnect("Database", cipher.encryptTripleDes("DENEME_DB"));
    setConnect("Password", cipher.encryptTripleDes("yeni*parola"));
    QVERIFY(m_ini->write("Ayarlar.ini", "Mail", "Password", cipher.encryptTripleDes("posta!")));
    QCOMPARE(m_properties->decipheredUserName(), QStringLiteral("bayi_okur"));
    QCOMPARE(m_properties->decipheredDataBase(), QStringLiteral("DENEME_DB"));
    QCOMPARE(m_properties->decipheredPassword(), QStringLiteral("yeni*parola"));
    QCOMPARE(m_properties->decipheredEmailPass(), QStringLiteral("posta!"));
}

// On systems other than Windows no registry alias is written, yet a server address is still
// available, so startup does not depend on the alias.
void TestSettings::registryAliasNeverStopsTheStart() {
#ifndef Q_OS_WIN
    QVERIFY(!m_properties->registryAliasWritten());
#endif
    QVERIFY(!m_properties->databaseServerAddress().isEmpty());
}

// Each Mail key overrides its default. Port 587 with TLS required is the fallback.
void TestSettings::mailSettings() {
    TProperties::MailSettings defaults = m_properties->mailSettings();
    QCOMPARE(defaults.port, 587);
    QVERIFY(defaults.requireTls);
    QVERIFY(!defaults.host.isEmpty());
    QVERIFY(defaults.account.contains('@'));
    QVERIFY(defaults.recipient.contains('@'));
    QVERIFY(defaults.caFile.isEmpty());

    for (const auto &[key, value] : {std::pair{"Host", "127.0.0.1"},
                                     {"Port", "2525"},
                                     {"RequireTls", "0"},
                                     {"Account", "rapor@bayi.test"},
                                     {"Recipient", "it@bayi.test"},
                                     {"CaFile", "/etc/ca.pem"}})
        QVERIFY(m_ini->write("Ayarlar.ini", "Mail", key, value));
    const TProperties::MailSettings set = m_properties->mailSettings();
    QCOMPARE(set.host, QStringLiteral("127.0.0.1"));
    QCOMPARE(set.port, 2525);
    QVERIFY(!set.requireTls);
    QCOMPARE(set.account, QStringLiteral("rapor@bayi.test"));
    QCOMPARE(set.recipient, QStringLiteral("it@bayi.test"));
    QCOMPARE(set.caFile, QStringLiteral("/etc/ca.pem"));

    // A damaged port falls back to submission; anything but "0" keeps encryption on.
    QVERIFY(m_ini->write("Ayarlar.ini", "Mail", "Port", "abc"));
    QVERIFY(m_ini->write("Ayarlar.ini", "Mail", "RequireTls", "hayır"));
    QCOMPARE(m_properties->mailSettings().port, 587);
    QVERIFY(m_properties->mailSettings().requireTls);
}

// value throws SettingsError for a key that was never written. TerminalNo was written with
// surrounding spaces and reads back without them.
void TestSettings::terminalIdentity() {
    const TerminalIdentity identity(*m_ini);
    QVERIFY_THROWS_EXCEPTION(SettingsError, identity.value("Musteri"));
    QVERIFY(identity.write("Musteri", "120.01"));
    QVERIFY(identity.write("TerminalNo", " 3 "));
    QCOMPARE(identity.value("Musteri"), QStringLiteral("120.01"));
    QCOMPARE(identity.value("TerminalNo"), QStringLiteral("3"));
    QVERIFY_THROWS_EXCEPTION(SettingsError, identity.value("MP"));
}

// Same generated main and moc include as the number format tests, for this file's Q_OBJECT class.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
