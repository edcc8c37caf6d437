#include "SingleInstanceGuard.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

namespace {

constexpr int kAnswerTimeoutMs = 3000;

QString instanceKey(const QString &programPath) {
    // The name the copy is known by: its program file's path without backslashes; hashed so
    // it fits the length limits of socket and file names.
    QString path = QDir::cleanPath(QDir(programPath).absolutePath());
    path.remove(u'\\');
    return QString::fromLatin1(
        QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().left(20));
}

} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString &programPath, QObject *parent)
    : QObject(parent), m_programPath(programPath) {}

SingleInstanceGuard::~SingleInstanceGuard() {
    if (m_server)
        m_server->close();
}

QString SingleInstanceGuard::serverName(const QString &programPath) {
    return QStringLiteral("velmora-") + instanceKey(programPath);
}

QString SingleInstanceGuard::lockFilePath(const QString &programPath) {
    return QDir(QDir::tempPath())
        .filePath(QStringLiteral("velmora-") + instanceKey(programPath) + QStringLiteral(".lock"));
}

bool SingleInstanceGuard::tryBecomeFirst(bool *firstWasRaised) {
    if (firstWasRaised)
        *firstWasRaised = false;
    m_lock = std::make_unique<QLockFile>(lockFilePath(m_programPath));
    // A lock whose process is gone is removed by tryLock; age alone never makes it stale.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        QLocalServer::removeServer(serverName(m_programPath));
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        m_server->listen(serverName(m_programPath));
        connect(m_server, &QLocalServer::newConnection, this,
                &SingleInstanceGuard::answerSecondStart);
        return true;
    }
    m_lock.reset();

    QLocalSocket socket;
    socket.connectToServer(serverName(m_programPath));
    if (socket.waitForConnected(kAnswerTimeoutMs)) {
        socket.write("raise\n");
        socket.waitForBytesWritten(kAnswerTimeoutMs);
        if (socket.waitForReadyRead(kAnswerTimeoutMs) && firstWasRaised)
            *firstWasRaised = socket.readAll().startsWith("raised");
    }
    return false;
}

void SingleInstanceGuard::answerSecondStart() {
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->readAll().startsWith("raise"))
                return;
            bringWindowForward();
            socket->write("raised\n");
            socket->flush();
        });
    }
}

namespace {

void restoreAndActivate(QWidget *window) {
    if (window->isMinimized())
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void SingleInstanceGuard::bringWindowForward() {
    emit raiseRequested();
    if (m_window)
        restoreAndActivate(m_window);
    // A modal window (the login, a question) takes every input: left minimised behind the
    // restored main window, it would make the program look frozen. It comes last, on top.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != m_window)
        restoreAndActivate(modal);
}
