#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include "PlaceholderWindow.h"
#include "core/IniAccess.h"
#include "core/TProperties.h"
#include "core/TerminalIdentity.h"
#include "ui/WidgetDialogs.h"
#include "ui/WindowScreenshot.h"

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmora"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Velmora bayi ve plasiyer programı"));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("home"),
                      QStringLiteral("Program klasörü (Ayarlar.ini, terminal bilgisi, günlük)."),
                      QStringLiteral("klasör")});
    parser.addOption({QStringLiteral("screenshot"),
                      QStringLiteral("Ana pencere açılınca resmini bu PNG dosyasına kaydet ve çık."),
                      QStringLiteral("dosya")});
    parser.process(app);

    const QString programFolder = parser.isSet(QStringLiteral("home"))
                                      ? QDir(parser.value(QStringLiteral("home"))).absolutePath()
                                      : QApplication::applicationDirPath();

    WidgetDialogs dialogs;
    const IniAccess ini(programFolder, dialogs);
    const TProperties properties(ini);
    const TerminalIdentity identity(ini);

    PlaceholderWindow window(programFolder, properties, identity);
    window.show();
    if (parser.isSet(QStringLiteral("screenshot")))
        WindowScreenshot::takeAndQuit(&window, parser.value(QStringLiteral("screenshot")));
    return QApplication::exec();
}
