#include "ui/ModalRunner.h"
#include "ui/SingleInstanceGuard.h"

#include <QApplication>
#include <QDialog>
#include <QLocalSocket>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// What the running copy does when another start asks it to come forward, with real windows and
// the real local socket a second start talks through.
class TestSingleInstanceGuard : public QObject {
    Q_OBJECT

private slots:
    void minimisedWindowComesBack();
    void modalWindowComesForwardWithTheMainWindow_data();
    void modalWindowComesForwardWithTheMainWindow();

private:
    // Asks the first copy to come forward the way a second start does; calls `answered` with
    // the reply, without blocking the first copy's event loop.
    static QLocalSocket *askToComeForward(const QString &programPath, QObject *parent,
                                          std::function<void(const QByteArray &)> answered);
};

QLocalSocket *
TestSingleInstanceGuard::askToComeForward(const QString &programPath, QObject *parent,
                                          std::function<void(const QByteArray &)> answered) {
    auto *socket = new QLocalSocket(parent);
    QObject::connect(socket, &QLocalSocket::connected, socket,
                     [socket] { socket->write("raise\n"); });
    QObject::connect(socket, &QLocalSocket::readyRead, socket,
                     [socket, answered] { answered(socket->readAll()); });
    socket->connectToServer(SingleInstanceGuard::serverName(programPath));
    return socket;
}

void TestSingleInstanceGuard::minimisedWindowComesBack() {
    QTemporaryDir home;
    const QString program = home.filePath(QStringLiteral("velmora"));
    SingleInstanceGuard guard(program);
    QVERIFY(guard.tryBecomeFirst());
    QMainWindow window;
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    window.setWindowState(window.windowState() | Qt::WindowMinimized);
    QVERIFY(window.isMinimized());
    guard.setWindow(&window);

    QByteArray answer;
    askToComeForward(program, &window, [&](const QByteArray &reply) { answer = reply; });
    QTRY_COMPARE(answer, QByteArray("raised\n"));
    QVERIFY(!window.isMinimized());
    QVERIFY(window.isVisible());
    // Restored to the state it had: maximised stays maximised.
    QVERIFY(window.isMaximized());
}

void TestSingleInstanceGuard::modalWindowComesForwardWithTheMainWindow_data() {
    QTest::addColumn<bool>("ownedByTheMainWindow");
    // The login window opens on its own; the program's other windows over the main window.
    QTest::newRow("window of its own") << false;
    QTest::newRow("window over the main window") << true;
}

void TestSingleInstanceGuard::modalWindowComesForwardWithTheMainWindow() {
    QFETCH(bool, ownedByTheMainWindow);
    QTemporaryDir home;
    const QString program = home.filePath(QStringLiteral("velmora"));
    SingleInstanceGuard guard(program);
    QVERIFY(guard.tryBecomeFirst());
    QMainWindow window;
    window.show();
    guard.setWindow(&window);
    QDialog login(ownedByTheMainWindow ? &window : nullptr);
    login.setWindowTitle(QStringLiteral("Velmora - Kullanıcı Girişi"));

    // While the modal window runs, the user minimises everything and starts the program again.
    bool loginMinimisedBefore = false;
    bool loginMinimised = true;
    bool windowMinimised = true;
    bool loginVisible = false;
    QWidget *modalAfter = nullptr;
    QWidget *activeAfter = nullptr;
    QByteArray answer;
    QTimer::singleShot(0, &login, [&] {
        login.setWindowState(login.windowState() | Qt::WindowMinimized);
        window.setWindowState(window.windowState() | Qt::WindowMinimized);
        loginMinimisedBefore = login.isMinimized() && window.isMinimized();
        askToComeForward(program, &window, [&](const QByteArray &reply) {
            answer = reply;
            loginMinimised = login.isMinimized();
            windowMinimised = window.isMinimized();
            loginVisible = login.isVisible();
            modalAfter = QApplication::activeModalWidget();
            if (QTest::qWaitFor([&] { return QApplication::activeWindow() == &login; }, 2000))
                activeAfter = QApplication::activeWindow();
            login.accept();
        });
    });
    ModalRunner::ExecGuard execGuard;
    QCOMPARE(login.exec(), int(QDialog::Accepted));
    QVERIFY(!execGuard.fired());
    QVERIFY(loginMinimisedBefore);
    QCOMPARE(answer, QByteArray("raised\n"));
    QVERIFY(!windowMinimised);
    QVERIFY(!loginMinimised);
    QVERIFY(loginVisible);
    QCOMPARE(modalAfter, &login);
    // The window that takes the input is the one the user gets.
    QCOMPARE(activeAfter, &login);
}

QTEST_MAIN(TestSingleInstanceGuard)
#include "tst_singleinstanceguard.moc"
