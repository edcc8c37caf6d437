/*
 * Starts the program: reads the command line, chooses window or unattended dialogs, reads the
 * settings, lets only one copy run per program folder, then assembles the program and runs the
 * event loop. The session and the assembly both use the chosen dialogs and the modal runner, so
 * those are built first and outlive them. The error-test and screenshot options hook into the
 * shown main window before the loop starts.
 */
#include "ProgramAssembly.h"
#include "core/AppError.h"
#include "core/Dialogs.h"
#include "core/TProperties.h"
#include "mainwindow/TfrmListeMain.h"
#include "ui/ModalRunner.h"
#include "ui/Session.h"
#include "ui/SingleInstanceGuard.h"
#include "ui/UnattendedDialogs.h"
#include "ui/VelmoraApplication.h"
#include "ui/WebView.h"
#include "ui/WidgetDialogs.h"
#include "ui/WindowScreenshot.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>

namespace {

// Each text is empty when its option was not given, and the code tests for emptiness to decide
// whether to act on it.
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
    parser.addOption(
        {QStringLiteral("screenshot"),
         QStringLiteral("Ana pencere açılınca resmini bu PNG dosyasına kaydet ve çık."),
         QStringLiteral("dosya")});
    parser.addOption(
        {QStringLiteral("raise-error"),
         QStringLiteral("Açılıştan sonra bu metinle bir hata oluştur (hata penceresini "
                        "ve günlüğü denemek için)."),
         QStringLiteral("metin")});
    parser.addOption({QStringLiteral("unattended"),
                      QStringLiteral("Kimse yokken çalış: girişi atla, iletileri onayla, "
                                     "soruları \"Hayır\" say ve hepsini bu dosyaya yaz."),
                      QStringLiteral("dosya")});
    // Handles --help and malformed options itself, ending the process before anything below runs.
    parser.process(app);
    Options options;
    // A relative --home is resolved against the current working directory; without the option, the
    // executable's own folder is used.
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
    WebView::prepareProcess();
    VelmoraApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora"));
    if (!VelmoraApplication::installQtTranslations(app))
        QTextStream(stderr) << "Qt'nin Türkçe metinleri bulunamadı." << Qt::endl;
    const Options options = parseOptions(app);

    ModalRunner modalRunner;
    WidgetDialogs windowDialogs(modalRunner);
    // Both dialog sets are built, and the reference below picks one of them; the other stays idle
    // for the whole run.
    UnattendedDialogs unattendedDialogs(options.unattended);
    const bool unattended = !options.unattended.isEmpty();
    Dialogs &dialogs = unattended ? static_cast<Dialogs &>(unattendedDialogs) : windowDialogs;

    // The settings come before the single-instance check, so that even its message carries
    // the program's title.
    Session session(options.programFolder, dialogs, modalRunner);
    session.createSettings();
    // The title comes from the settings just read, so createSettings must come before this line.
    modalRunner.setProgramTitle(session.properties().CompanyBr());

    // One copy per program folder: the folder and the program file's name identify it.
    const QString programPath =
        QDir(options.programFolder)
            .filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    SingleInstanceGuard guard(programPath);
    bool firstWasRaised = false;
    // A second copy reports on stderr whether the running copy came forward, warns through the
    // chosen dialogs and exits with status 0 without building any windows.
    if (!guard.tryBecomeFirst(&firstWasRaised)) {
        QTextStream(stderr) << (firstWasRaised ? "Çalışan kopya öne getirildi."
                                               : "Çalışan kopya yanıt vermedi.")
                            << Qt::endl;
        dialogs.uyari(QStringLiteral("Program zaten çalışıyor"), Dialogs::Dikkat);
        return 0;
    }

    ProgramAssembly::Options assemblyOptions;
    assemblyOptions.unattended = unattended;
    ProgramAssembly program(session, assemblyOptions);
    TfrmListeMain &mainWindow = program.mainWindow();
    // The handler captures the main window by reference; that reference stays valid because the
    // assembly lives until exec returns.
    app.setErrorHandler([&](const ErrorInfo &error) { mainWindow.ApplicationException(error); });
    guard.setWindow(&mainWindow);

    mainWindow.show();
    if (!options.raiseError.isEmpty()) {
        // A zero timeout defers the throw until the event loop is running and the window is
        // already shown.
        QTimer::singleShot(0, &mainWindow, [text = options.raiseError] { throw AppError(text); });
    }
    if (!options.screenshot.isEmpty())
        WindowScreenshot::takeAndQuit(&mainWindow, options.screenshot);
    return QApplication::exec();
}
