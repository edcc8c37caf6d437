/*
 * Runs the built setup tool and the program as child processes, each on a fresh temporary home
 * folder, with the program on Qt's offscreen platform. The first test has the setup tool prepare
 * that folder from host, port, account, terminal and mode arguments. It then has the program save
 * a picture of its window and checks that the file is a real image of some size. The second test
 * raises an error in unattended mode and checks that the program still exits 0 with its picture
 * and writes one masked log line.
 */
#include <QtTest>

// Starts the real program on a terminal prepared by the installation tool, the way the README's
// run command does on a machine without a display.
class TestProgram : public QObject {
    Q_OBJECT

private slots:
    void screenshotOfTheStartedWindow();
    void uncaughtErrorIsLoggedAndTheProgramGoesOn();
};

void TestProgram::screenshotOfTheStartedWindow() {
    QTemporaryDir home;
    QProcess setup;
    setup.start(QStringLiteral(VELMORA_SETUP_PATH),
                {"--home", home.path(), "--host", "DBSRV\\VELMORA", "--port", "2500", "--musteri",
                 "120.01.001", "--terminal", "2", "--mode", "1"});
    // The program is only started after setup has finished within thirty seconds with exit code 0.
    QVERIFY(setup.waitForFinished(30000));
    QCOMPARE(setup.exitCode(), 0);

    const QString picture = home.filePath("shots/window.png");
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Offscreen lets the GUI program run with no display attached.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VELMORA_PROGRAM_PATH),
                  {"--home", home.path(), "--screenshot", picture});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    QImage image(picture);
    QVERIFY(!image.isNull());
    // These are lower bounds only; they rule out an empty or tiny image.
    QVERIFY(image.width() > 200 && image.height() > 100);
}

void TestProgram::uncaughtErrorIsLoggedAndTheProgramGoesOn() {
    QTemporaryDir home;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VELMORA_PROGRAM_PATH),
                  {"--home", home.path(), "--unattended", home.filePath("dialogs.txt"),
                   "--raise-error", "Deneme hatası Password=gizli", "--screenshot",
                   home.filePath("after.png")});
    QVERIFY(program.waitForFinished(60000));
    // The error did not end the program: it went on to take its picture.
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(QFile::exists(home.filePath("after.png")));

    // The log sits in the home folder and is named after the program file; completeBaseName drops
    // only the last suffix, so a.b.exe gives a.b.log.
    QFile log(home.filePath(QFileInfo(QStringLiteral(VELMORA_PROGRAM_PATH)).completeBaseName() +
                            ".log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString line = QString::fromUtf8(log.readAll()).trimmed();
    // The log line must hold a dd.MM.yyyy date, a time, one field, an empty field, the error class
    // and its message, with the password value replaced by asterisks. The real line is printed on
    // failure.
    QVERIFY2(QRegularExpression("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d : .* :  : "
                                "AppError : Deneme hatası Password=\\*+$")
                 .match(line)
                 .hasMatch(),
             qPrintable(line));
}

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
