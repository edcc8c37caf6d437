#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>

#include "core/AppError.h"
#include "core/Dialogs.h"
#include "core/TProperties.h"
#include "core/Utilities.h"
#include "mainwindow/TfrmListeMain.h"
#include "ui/Session.h"
#include "ui/SingleInstanceGuard.h"
#include "ui/TfrmHata.h"
#include "ui/UnattendedDialogs.h"
#include "ui/VelmoraApplication.h"
#include "ui/WidgetDialogs.h"
#include "ui/WindowScreenshot.h"

namespace {

struct Options {
    QString programFolder;
    QString screenshot;
    QString raiseError;
    QString unattended;
};

Options parseOptions(const VelmoraApplication &app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Velmora bayi ve plasiyer programı"));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("home"),
                      QStringLiteral("Program klasörü (Ayarlar.ini, terminal bilgisi, günlük)."),
                      QStringLiteral("klasör")});
    parser.addOption({QStringLiteral("screenshot"),
                      QStringLiteral("Ana pencere açılınca resmini bu PNG dosyasına kaydet ve çık."),
                      QStringLiteral("dosya")});
    parser.addOption({QStringLiteral("raise-error"),
                      QStringLiteral("Açılıştan sonra bu metinle bir hata oluştur (hata penceresini "
                                     "ve günlüğü denemek için)."),
                      QStringLiteral("metin")});
    parser.addOption({QStringLiteral("unattended"),
                      QStringLiteral("Kimse yokken çalış: iletileri onayla, soruları \"Hayır\" "
                                     "say ve hepsini bu dosyaya yaz."),
                      QStringLiteral("dosya")});
    parser.process(app);
    Options options;
    options.programFolder = parser.isSet(QStringLiteral("home"))
                                ? QDir(parser.value(QStringLiteral("home"))).absolutePath()
                                : QCoreApplication::applicationDirPath();
    options.screenshot = parser.value(QStringLiteral("screenshot"));
    options.raiseError = parser.value(QStringLiteral("raise-error"));
    options.unattended = parser.value(QStringLiteral("unattended"));
    return options;
}

} // namespace

int main(int argc, char *argv[]) {
    VelmoraApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora"));
    const Options options = parseOptions(app);
    WidgetDialogs windowDialogs;
    UnattendedDialogs unattendedDialogs(options.unattended);
    Dialogs &dialogs = options.unattended.isEmpty() ? static_cast<Dialogs &>(windowDialogs)
                                                    : unattendedDialogs;

    // One copy per program folder: the folder and the program file's name identify it.
    const QString programPath = QDir(options.programFolder)
                                    .filePath(QFileInfo(QCoreApplication::applicationFilePath())
                                                  .fileName());
    SingleInstanceGuard guard(programPath);
    bool firstWasRaised = false;
    if (!guard.tryBecomeFirst(&firstWasRaised)) {
        QTextStream(stderr) << (firstWasRaised ? "Çalışan kopya öne getirildi."
                                               : "Çalışan kopya yanıt vermedi.")
                            << Qt::endl;
        dialogs.uyari(QStringLiteral("Program zaten çalışıyor"), Dialogs::Dikkat);
        return 0;
    }

    Session session(options.programFolder, dialogs);
    TfrmListeMain::Hooks hooks;
    TfrmListeMain *mainWindowPointer = nullptr;
    hooks.showErrorWindow = [&](const ErrorInfo &error) {
        TfrmHata::Context context;
        context.company = session.hasSettings() ? session.properties().Company : QString();
        TfrmHata window(dialogs, context, mainWindowPointer);
        window.fSenderClassName = error.senderClassName;
        window.fClassName = error.className;
        window.fCaption = mainWindowPointer ? mainWindowPointer->windowTitle() : QString();
        window.fVersion = Utilities::programVersionText();
        window.fHata = error.message;
        QApplication::beep();
        if (!options.unattended.isEmpty())
            return false; // nobody to read it: the log line is enough
        window.exec();
        return window.outcome() == TfrmHata::Outcome::Cikis;
    };
    TfrmListeMain mainWindow(session, hooks);
    mainWindowPointer = &mainWindow;
    app.setErrorHandler([&](const ErrorInfo &error) { mainWindow.ApplicationException(error); });
    guard.setWindow(&mainWindow);

    mainWindow.show();
    if (!options.raiseError.isEmpty()) {
        QTimer::singleShot(0, &mainWindow,
                           [text = options.raiseError] { throw AppError(text); });
    }
    if (!options.screenshot.isEmpty())
        WindowScreenshot::takeAndQuit(&mainWindow, options.screenshot);
    return QApplication::exec();
}
