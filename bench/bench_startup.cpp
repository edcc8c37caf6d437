// From the start of the program to its login window: the main window, the data module and the
// first-show steps up to the login window in this process, next to a bare main window with a
// dialog; and the whole program started as a process until it has drawn its login window,
// next to the same program answering --help (process and library start only).
#include "BenchSupport.h"
#include "app/ProgramAssembly.h"
#include "companydb/DemoDatabase.h"
#include "core/Dialogs.h"
#include "core/IniAccess.h"
#include "core/TProperties.h"
#include "core/TerminalIdentity.h"
#include "mainwindow/TfrmListeMain.h"
#include "startup/TfrmGirisEkrani.h"
#include "ui/ModalRunner.h"
#include "ui/Session.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using bench::application;

// A program folder with a dealer terminal on a fresh demo database.
class DemoHome {
public:
    static DemoHome &instance() {
        static DemoHome home;
        return home;
    }
    QString path() const { return m_folder.path(); }

private:
    DemoHome() {
        const QString database = m_folder.filePath(QStringLiteral("demo.sqlite"));
        DemoDatabase::build(database);
        bench::SilentDialogs dialogs;
        IniAccess ini(m_folder.path(), dialogs);
        TProperties properties(ini);
        ini.write(QStringLiteral("Ayarlar.ini"), QStringLiteral("Connect"), QStringLiteral("Host"),
                  properties.cipher().encryptAes(QStringLiteral("sqlite:") + database));
        TerminalIdentity terminal(ini);
        terminal.write(QStringLiteral("Musteri"), QStringLiteral("120.01.001"));
        terminal.write(QStringLiteral("TerminalNo"), QStringLiteral("1"));
        terminal.write(QStringLiteral("MP"), QStringLiteral("1"));
    }
    QTemporaryDir m_folder;
};

void BM_StartToLoginWindow(benchmark::State &state) {
    application();
    const QString home = DemoHome::instance().path();
    bench::SilentDialogs dialogs;
    for (auto _ : state) {
        ModalRunner runner;
        bool loginShown = false;
        runner.setInterceptor([&](QDialog &dialog) {
            auto *login = qobject_cast<TfrmGirisEkrani *>(&dialog);
            if (login) {
                login->show();
                QApplication::processEvents(); // drawn, as the user would see it
                loginShown = true;
            }
            return int(QDialog::Rejected);
        });
        Session session(home, dialogs, runner);
        ProgramAssembly program(session, {});
        program.mainWindow().show();
        while (!loginShown)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}
BENCHMARK(BM_StartToLoginWindow)->Unit(benchmark::kMillisecond);

void BM_BareWindowAndDialog(benchmark::State &state) {
    application();
    for (auto _ : state) {
        QMainWindow window;
        window.resize(1280, 800);
        window.show();
        QDialog dialog(&window);
        dialog.resize(460, 300);
        dialog.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_BareWindowAndDialog)->Unit(benchmark::kMillisecond);

int runProgram(const QStringList &arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELMORA_PROGRAM_PATH), arguments);
    process.waitForFinished(30000);
    return process.exitCode();
}

void BM_ProcessToLoginPicture(benchmark::State &state) {
    const QString home = DemoHome::instance().path();
    const QString picture = home + QStringLiteral("/giris.png");
    for (auto _ : state) {
        if (runProgram(
                {QStringLiteral("--home"), home, QStringLiteral("--screenshot"), picture}) != 0)
            state.SkipWithError("the program did not save its login window");
    }
}
BENCHMARK(BM_ProcessToLoginPicture)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ProcessHelpOnly(benchmark::State &state) {
    for (auto _ : state)
        runProgram({QStringLiteral("--help")});
}
BENCHMARK(BM_ProcessHelpOnly)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
