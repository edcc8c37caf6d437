// Prepares a terminal's program folder: writes the enciphered connection values (and the
// database login, catalogue and mail password where they differ from the build's own) into
// Ayarlar.ini, and the terminal identity into Terminal.ini.

#include "core/AppError.h"
#include "core/Dialogs.h"
#include "core/IniAccess.h"
#include "core/OwnBase64.h"
#include "core/TProperties.h"
#include "core/TerminalIdentity.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <cstdio>

namespace {

// The tool has no windows: whatever the routines would show goes to standard error.
class ConsoleDialogs : public Dialogs {
public:
    // The kind argument is ignored and only the text is printed.
    void uyari(const QString &text, int) override { print(text); }
    // After printing, every question is answered no, so any confirmation the routines ask for
    // takes the negative path.
    bool sorgu(const QString &text) override {
        print(text);
        return false;
    }
    void systemMessage(const QString &caption, const QString &text, SystemIcon) override {
        print(caption + QStringLiteral(": ") + text);
    }
    // There is no file chooser, so an empty name is returned, and URLs are not opened.
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }
    void openUrl(const QString &) override {}

private:
    // A fresh stream is made for each message, and Qt::endl flushes it at once.
    static void print(const QString &text) { QTextStream(stderr) << text << Qt::endl; }
};

// One command-line option and the section and key in Ayarlar.ini that it fills.
struct Option {
    const char *name;
    const char *section;
    const char *key;
    bool tripleDes; // the built-in values use Triple-DES, the connection values AES
};

// Of these, db-user and database use Triple-DES, while host, host-local and port use AES.
const Option kCipheredOptions[] = {
    {"host", "Connect", "Host", false},        {"host-local", "Connect", "Host_Local", false},
    {"port", "Connect", "Port", false},        {"db-user", "Connect", "User", true},
    {"database", "Connect", "Database", true},
};

// Plain values of the error-report mail account: nothing secret in them.
const Option kPlainOptions[] = {
    {"mail-host", "Mail", "Host", false},
    {"mail-port", "Mail", "Port", false},
    {"mail-account", "Mail", "Account", false},
    {"mail-recipient", "Mail", "Recipient", false},
    {"mail-require-tls", "Mail", "RequireTls", false},
    {"mail-ca-file", "Mail", "CaFile", false},
};

// Reads one line per call, so successive secrets come from successive lines of standard input.
QString readSecretLine(QTextStream &input) {
    return input.readLine();
}

// Prints the message and returns exit code 1, so main can write return fail(...).
int fail(const QString &text) {
    QTextStream(stderr) << text << Qt::endl;
    return 1;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora-setup"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Bir terminalin program klasörüne Ayarlar.ini ve Terminal.ini yazar.\n"
                       "Parolalar komut satırından değil, standart girişten okunur."));
    parser.addHelpOption();
    parser.addOption(
        {QStringLiteral("home"), QStringLiteral("Program klasörü."), QStringLiteral("klasör")});
    // Both option tables are registered under their names, each described by its section and key
    // and taking one value.
    for (const Option &option : kCipheredOptions)
        parser.addOption({QLatin1String(option.name),
                          QStringLiteral("[%1] %2 değeri.").arg(option.section, option.key),
                          QStringLiteral("değer")});
    for (const Option &option : kPlainOptions)
        parser.addOption({QLatin1String(option.name),
                          QStringLiteral("[%1] %2 değeri.").arg(option.section, option.key),
                          QStringLiteral("değer")});
    parser.addOption(
        {QStringLiteral("db-password-stdin"),
         QStringLiteral("Veritabanı parolasını standart girişin bir satırından oku.")});
    parser.addOption({QStringLiteral("mail-password-stdin"),
                      QStringLiteral("Hata raporu e-posta parolasını standart girişin sonraki "
                                     "satırından oku.")});
    parser.addOption({QStringLiteral("musteri"),
                      QStringLiteral("Terminale bağlı hesap kodu (bayi veya plasiyer)."),
                      QStringLiteral("kod")});
    parser.addOption(
        {QStringLiteral("terminal"), QStringLiteral("Terminal numarası."), QStringLiteral("no")});
    parser.addOption({QStringLiteral("mode"), QStringLiteral("Giriş şekli: 0 plasiyer, 1 bayi."),
                      QStringLiteral("0|1")});
    // process handles --help and stops the program on unknown options or missing option values
    // before any file is touched.
    parser.process(app);

    // An option that is missing and one given as an empty string are refused alike.
    if (parser.value(QStringLiteral("home")).isEmpty())
        return fail(QStringLiteral("--home verilmedi."));
    const QString home = parser.value(QStringLiteral("home"));
    // mkpath creates any missing parent folders and also succeeds when the folder already exists.
    if (!QDir().mkpath(home))
        return fail(QStringLiteral("Klasör oluşturulamadı: ") + home);

    ConsoleDialogs dialogs;
    // Because IniAccess gets the console dialogs, any message it shows goes to standard error.
    const IniAccess ini(home, dialogs);
    const TProperties properties(ini);
    const QString iniFile = QLatin1String(TProperties::kIniFile);

    try {
        // Only options actually given are written, so keys not named on the command line keep
        // their current values in the file.
        for (const Option &option : kCipheredOptions) {
            if (!parser.isSet(QLatin1String(option.name)))
                continue;
            const QString value = parser.value(QLatin1String(option.name));
            // The port is checked before enciphering and must be 1 to 65535, so "0", "70000" and
            // "80a" are refused. Values written earlier in this loop stay in the file.
            if (QLatin1String(option.name) == QLatin1String("port")) {
                bool ok = false;
                const int port = value.toInt(&ok);
                if (!ok || port <= 0 || port > 65535)
                    return fail(QStringLiteral("Geçersiz port: ") + value);
            }
            const QString cipherText = option.tripleDes
                                           ? properties.cipher().encryptTripleDes(value)
                                           : properties.cipher().encryptAes(value);
            if (!ini.write(iniFile, QLatin1String(option.section), QLatin1String(option.key),
                           cipherText))
                return fail(QStringLiteral("Yazılamadı: ") + ini.filePath(iniFile));
        }
        for (const Option &option : kPlainOptions) {
            if (parser.isSet(QLatin1String(option.name)) &&
                !ini.write(iniFile, QLatin1String(option.section), QLatin1String(option.key),
                           parser.value(QLatin1String(option.name))))
                return fail(QStringLiteral("Yazılamadı: ") + ini.filePath(iniFile));
        }
        // Both passwords share this one stream. The database password takes the first line and the
        // mail password the next, but when only the mail flag is set the mail password takes the
        // first line.
        QTextStream input(stdin);
        if (parser.isSet(QStringLiteral("db-password-stdin")) &&
            !ini.write(iniFile, QStringLiteral("Connect"), QStringLiteral("Password"),
                       properties.cipher().encryptTripleDes(readSecretLine(input))))
            return fail(QStringLiteral("Yazılamadı: ") + ini.filePath(iniFile));
        if (parser.isSet(QStringLiteral("mail-password-stdin")) &&
            !ini.write(iniFile, QStringLiteral("Mail"), QStringLiteral("Password"),
                       properties.cipher().encryptTripleDes(readSecretLine(input))))
            return fail(QStringLiteral("Yazılamadı: ") + ini.filePath(iniFile));
    } catch (const AppError &error) {
        // An AppError raised while enciphering or writing ends the run with its message and exit
        // code 1.
        return fail(error.message());
    }

    const TerminalIdentity identity(ini);
    const struct {
        const char *option;
        const char *key;
    } identityOptions[] = {{"musteri", "Musteri"}, {"terminal", "TerminalNo"}, {"mode", "MP"}};
    for (const auto &entry : identityOptions) {
        if (!parser.isSet(QLatin1String(entry.option)))
            continue;
        const QString value = parser.value(QLatin1String(entry.option));
        // The account code is taken as any text. The terminal number must be a positive integer
        // and the mode must be 0 or 1, so "--terminal 0" and "--mode 2" are refused.
        if (QLatin1String(entry.option) != QLatin1String("musteri")) {
            bool ok = false;
            const int number = value.toInt(&ok);
            const bool valid = QLatin1String(entry.option) == QLatin1String("mode")
                                   ? ok && (number == 0 || number == 1)
                                   : ok && number > 0;
            if (!valid)
                return fail(QStringLiteral("Geçersiz değer: --%1 %2")
                                .arg(QLatin1String(entry.option), value));
        }
        // A failed write reports the terminal file's path, not Ayarlar.ini.
        if (!identity.write(QLatin1String(entry.key), value))
            return fail(QStringLiteral("Yazılamadı: ") +
                        ini.filePath(QLatin1String(TerminalIdentity::kFile)));
    }
    // Reaching here means every requested value was written.
    return 0;
}
