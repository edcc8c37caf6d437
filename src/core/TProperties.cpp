/*
 * Holds the build's settings constants and turns them, together with Ayarlar.ini, into the values
 * the program connects and reports with. The constructor fixes the built-in enciphered defaults,
 * lets the ini override the profile key, and tries to write the database client alias. Each
 * profile accessor rereads the ini on every call and falls back to the built-in text. The
 * deciphered* functions, HostName and Port pass that text through the cipher keyed by the program
 * key, and connectionString joins their results.
 */
#include "TProperties.h"

#include "AppError.h"
#include "IniAccess.h"
#include "OwnBase64.h"
#include "Utilities.h"

namespace {

// The build's constants, in the enciphered or encoded form the build carries them.
constexpr char kProgramKey[] = "mGZa_Gm_DCmxniG";           // own encoding, 15 characters
constexpr char kUserName[] = "j4rzky6lLP2AMee5ZTKsXg==";    // Triple-DES
constexpr char kPassword[] = "Kp7ierELvCSq69MmLJHH3N==";    // Triple-DES
constexpr char kDatabase[] = "5iKNHN8ztKXJiNpzYsf+nw==";    // Triple-DES
constexpr char kDefaultPort[] = "EhX0gWVa1BNabKxOy/DTbw=="; // AES, used when "Port" is missing
constexpr char kEmailPass[] = "DkbCLDTlniJKJU";             // own encoding, 14 characters
constexpr char kCompanyWeb[] = "https://www.velmora.com.tr/";
constexpr char kDatabaseServer[] = "sql.velmora.com.tr";
constexpr char kMailHost[] = "smtp.velmora.com.tr";
constexpr char kMailAccount[] = "hata@velmora.com.tr";
constexpr char kMailRecipient[] = "destek@velmora.com.tr";

const QString kConnect = QStringLiteral("Connect");
const QString kMail = QStringLiteral("Mail");

} // namespace

// m_cipher is built from FProgramKey, which works because FProgramKey is declared before m_cipher
// in the class and members are initialised in declaration order. Moving m_cipher above it would
// hand the cipher a string that is not yet constructed.
TProperties::TProperties(const IniAccess &ini)
    : m_ini(ini), FUserName(QLatin1String(kUserName)), FPassword(QLatin1String(kPassword)),
      FDatabase(QLatin1String(kDatabase)), FProgramKey(QLatin1String(kProgramKey)),
      FEmailPass(QLatin1String(kEmailPass)), FCompanyWeb(QLatin1String(kCompanyWeb)),
      FDefaultPort(QLatin1String(kDefaultPort)), m_cipher(FProgramKey),
      m_databaseServerAddress(QLatin1String(kDatabaseServer)) {
    // One build serves several distributors' installations: the profile key may be set per
    // installation ("Firma"/"Profil"), the build's own key being the default.
    const QString profile = m_ini
                                .read(QLatin1String(kIniFile), QStringLiteral("Firma"),
                                      QStringLiteral("Profil"), FCompanyBr)
                                .trimmed();
    // A blank or whitespace-only Profil entry is trimmed to empty and keeps the build's default
    // key.
    if (!profile.isEmpty())
        FCompanyBr = profile;
    writeRegistryAlias();
}

void TProperties::writeRegistryAlias() {
    // SQL Server clients reach the distributor's server over TCP/IP on port 2500 through this
    // alias; without rights to write it the program still starts.
    const QString server = m_databaseServerAddress + QStringLiteral(",2500");
    // The result only records success, and a failure never stops construction. Off Windows
    // registryWrite always returns false. The value name is the server with ",2500" appended, and
    // the data puts "DBMSSOCN," before that same text.
    m_registryAliasWritten =
        Utilities::registryWrite(QStringLiteral("\\Microsoft\\MSSQLServer\\Client\\ConnectTo"),
                                 server, QStringLiteral("DBMSSOCN,") + server);
}

QString TProperties::readConnect(const QString &key, const QString &defaultValue) const {
    // Read on every call, so changes to the ini take effect without a restart.
    return m_ini.read(QLatin1String(kIniFile), kConnect, key, defaultValue);
}

QString TProperties::readSecret(const QString &section, const QString &key,
                                const QString &builtIn) const {
    // The built-in text is the fallback, so callers get the same enciphered form whether the value
    // comes from the ini or from the build.
    return m_ini.read(QLatin1String(kIniFile), section, key, builtIn);
}

QString TProperties::UserName() const {
    return readSecret(kConnect, QStringLiteral("User"), FUserName);
}

QString TProperties::Password() const {
    return readSecret(kConnect, QStringLiteral("Password"), FPassword);
}

QString TProperties::DataBase() const {
    return readSecret(kConnect, QStringLiteral("Database"), FDatabase);
}

QString TProperties::EmailPass() const {
    // Unlike the other secrets this is not read from the ini; only decipheredEmailPass consults
    // "Mail"/"Password".
    return FEmailPass;
}

QString TProperties::decipheredUserName() const {
    // Deciphers whatever UserName returns, so an ini override and the built-in default go through
    // the same Triple-DES step.
    return m_cipher.decryptTripleDes(UserName());
}

QString TProperties::decipheredPassword() const {
    return m_cipher.decryptTripleDes(Password());
}

QString TProperties::decipheredDataBase() const {
    return m_cipher.decryptTripleDes(DataBase());
}

QString TProperties::decipheredEmailPass() const {
    // An installed mail password is Triple-DES text, while the built-in fallback uses the
    // program's own encoding, hence two decode paths. An empty entry counts as absent.
    const QString configured = readSecret(kMail, QStringLiteral("Password"), QString());
    if (!configured.isEmpty())
        return m_cipher.decryptTripleDes(configured);
    return OwnBase64::decode(FEmailPass);
}

TProperties::MailSettings TProperties::mailSettings() const {
    const QString file = QLatin1String(kIniFile);
    MailSettings settings;
    settings.host = m_ini.read(file, kMail, QStringLiteral("Host"), QLatin1String(kMailHost));
    bool ok = false;
    const int port = m_ini.read(file, kMail, QStringLiteral("Port"), QStringLiteral("587"))
                         .trimmed()
                         .toInt(&ok);
    // Bad ports fall back quietly: "abc", "0" and "70000" all give 587.
    settings.port = ok && port > 0 && port <= 65535 ? port : 587;
    // Only an explicit "0" lets the report travel unencrypted.
    settings.requireTls =
        m_ini.read(file, kMail, QStringLiteral("RequireTls"), QStringLiteral("-1")).trimmed() !=
        QStringLiteral("0");
    settings.caFile = m_ini.read(file, kMail, QStringLiteral("CaFile"), QString());
    settings.account =
        m_ini.read(file, kMail, QStringLiteral("Account"), QLatin1String(kMailAccount));
    settings.recipient =
        m_ini.read(file, kMail, QStringLiteral("Recipient"), QLatin1String(kMailRecipient));
    return settings;
}

QString TProperties::HostName() const {
    // The local flag selects which ini key is read; with no entry, empty text is passed to
    // decryptAes.
    const QString key = FLocalConnection ? QStringLiteral("Host_Local") : QStringLiteral("Host");
    return m_cipher.decryptAes(readConnect(key, QString()));
}

int TProperties::Port() const {
    // A missing Port falls back to the build's AES-enciphered default, so both paths are
    // deciphered the same way.
    const QString text = m_cipher.decryptAes(readConnect(QStringLiteral("Port"), FDefaultPort));
    bool ok = false;
    const int port = text.trimmed().toInt(&ok);
    // Unlike mailSettings, a bad port is not replaced by a default: the SettingsError reaches the
    // caller, connectionString included.
    if (!ok)
        throw SettingsError(QStringLiteral("'%1' geçerli bir tamsayı değil (Ayarlar.ini, "
                                           "Connect/Port).")
                                .arg(text));
    return port;
}

QString TProperties::ServisHost() const {
    const QString host = HostName();
    // Takes the part before the first backslash: "srv\INST" gives "srv", and a host without a
    // backslash gives empty text.
    const qsizetype backslash = host.indexOf(u'\\');
    return backslash < 0 ? QString() : host.left(backslash);
}

void TProperties::setLocalConnection(bool local) {
    // The flag is stored first so the two reads below use the key it selects; their results are
    // discarded.
    FLocalConnection = local;
    (void)HostName();
    (void)ServisHost();
}

QString TProperties::applicationName(const QString &userCode, int terminalNo) {
    // For user code "AB" and terminal 3 the result is "AB.t3.v" followed by the version text.
    return userCode + QStringLiteral(".t") + QString::number(terminalNo) + QStringLiteral(".v") +
           Utilities::programVersionText();
}

QString TProperties::connectionString(const QString &applicationName) const {
    // Each call rereads the ini and deciphers every part anew. If Port() throws, no string is
    // returned.
    return QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=True;Auto Translate=False;"
                          "User ID=") +
           decipheredUserName() + QStringLiteral(";Initial Catalog=") + decipheredDataBase() +
           QStringLiteral(";Data Source=") + HostName() + u',' + QString::number(Port()) +
           QStringLiteral(";Password=") + decipheredPassword() +
           QStringLiteral(";Application Name=") + applicationName;
}

QString TProperties::connectionStringForDisplay(const QString &applicationName) const {
    QString text = connectionString(applicationName);
    const QString marker = QStringLiteral(";Password=");
    // Finds the password between its marker and the next one: ";Password=abc;Application Name=x"
    // becomes ";Password=********;Application Name=x".
    const qsizetype start = text.indexOf(marker) + marker.size();
    const qsizetype end = text.indexOf(QStringLiteral(";Application Name="), start);
    return text.replace(start, end - start, QStringLiteral("********"));
}
