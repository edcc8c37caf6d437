/*
 * Checks with real processes that only one copy of the program runs per program folder. start
 * launches a copy on the offscreen platform in unattended mode, with its dialogs written to a text
 * file. isUp probes the local socket that SingleInstanceGuard names after the program's path
 * inside a home folder. stop ends a copy, forcing it if needed. Each test waits until a copy
 * answers on its socket before starting the next one, so the later start meets a listening server.
 */
#include "ui/SingleInstanceGuard.h"

#include <QLocalSocket>
#include <QtTest>
#include <csignal>

// One copy of the program per program folder, checked with real processes.
class TestSingleInstance : public QObject {
    Q_OBJECT

private slots:
    void secondStartFromTheSameFolderEnds();
    void copyInAnotherFolderRuns();
    void killedFirstCopyDoesNotLockUsersOut();

private:
    std::unique_ptr<QProcess> start(const QString &home, const QString &dialogLog = {});
    static bool isUp(const QString &home);
    static void stop(QProcess &process);
};

std::unique_ptr<QProcess> TestSingleInstance::start(const QString &home,
                                                    const QString &dialogLog) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process->setProcessEnvironment(environment);
    // Without a given log, each copy writes its dialogs to home/dialogs.txt.
    process->start(
        QStringLiteral(VELMORA_PROGRAM_PATH),
        {"--home", home, "--unattended", dialogLog.isEmpty() ? home + "/dialogs.txt" : dialogLog});
    // This waits only for the launch, not for the server; callers poll isUp for that.
    process->waitForStarted(10000);
    return process;
}

bool TestSingleInstance::isUp(const QString &home) {
    QLocalSocket socket;
    // The name comes from the path the program would have inside home, not from where the binary
    // lives, so two home folders give two different names.
    socket.connectToServer(SingleInstanceGuard::serverName(
        home + "/" + QFileInfo(QStringLiteral(VELMORA_PROGRAM_PATH)).fileName()));
    // A refused or absent server gives false within 200 ms, which keeps the QTRY polling quick.
    return socket.waitForConnected(200);
}

void TestSingleInstance::stop(QProcess &process) {
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    // terminate asks the process to end; if it has not ended in ten seconds, kill forces it so no
    // copy outlives the test.
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(10000);
    }
}

void TestSingleInstance::secondStartFromTheSameFolderEnds() {
    QTemporaryDir home;
    auto first = start(home.path());
    QTRY_VERIFY_WITH_TIMEOUT(isUp(home.path()), 20000);

    const QString secondLog = home.filePath("second.txt");
    auto second = start(home.path(), secondLog);
    QVERIFY(second->waitForFinished(20000));
    QCOMPARE(second->exitCode(), 0);
    // The second copy reports on standard error that it brought the first copy forward, and its
    // own log holds exactly one warning line.
    QVERIFY(QString::fromUtf8(second->readAllStandardError()).contains("öne getirildi"));
    QFile log(secondLog);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(log.readAll()),
             QStringLiteral("uyari|1|Program zaten çalışıyor\n"));
    QCOMPARE(first->state(), QProcess::Running);
    stop(*first);
}

void TestSingleInstance::copyInAnotherFolderRuns() {
    QTemporaryDir home;
    QTemporaryDir other;
    auto first = start(home.path());
    QTRY_VERIFY_WITH_TIMEOUT(isUp(home.path()), 20000);
    auto copy = start(other.path());
    QTRY_VERIFY_WITH_TIMEOUT(isUp(other.path()), 20000);
    QCOMPARE(copy->state(), QProcess::Running);
    stop(*copy);
    stop(*first);
}

void TestSingleInstance::killedFirstCopyDoesNotLockUsersOut() {
    QTemporaryDir home;
    auto first = start(home.path());
    QTRY_VERIFY_WITH_TIMEOUT(isUp(home.path()), 20000);
    ::kill(pid_t(first->processId()), SIGKILL);
    QVERIFY(first->waitForFinished(10000));

    // SIGKILL gave the first copy no chance to close its server; a new start on the same folder
    // must still come up.
    auto next = start(home.path());
    QTRY_VERIFY_WITH_TIMEOUT(isUp(home.path()), 20000);
    QCOMPARE(next->state(), QProcess::Running);
    stop(*next);
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
