/*
 * Holds one TCP socket to the service host and drives it synchronously: open() connects and sends
 * the identification line, keepAlive() sends "PNG" or reconnects, and each failure aborts the
 * socket so that isConnected() reports the link down. disconnectLink(), also run by the
 * destructor, closes it for good.
 */
#include "ServiceLink.h"

#include <QNetworkProxy>
#include <QTcpSocket>

ServiceLink::ServiceLink(QObject *parent, quint16 port, int connectTimeoutMs)
    : QObject(parent), m_socket(new QTcpSocket(this)), m_port(port),
      m_connectTimeoutMs(connectTimeoutMs) {
    // Connects directly, so a proxy set for the application or the system is not used for this
    // plain line protocol.
    m_socket->setProxy(QNetworkProxy::NoProxy);
}

ServiceLink::~ServiceLink() {
    disconnectLink();
}

bool ServiceLink::isConnected() const {
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

bool ServiceLink::sendLine(const QByteArray &line) {
    const QByteArray data = line + "\r\n";
    // A short write counts as a failure; the line is not sent again.
    if (m_socket->write(data) != data.size())
        return false;
    // The window waits for the line to leave, as the link has always been synchronous.
    return m_socket->waitForBytesWritten(m_connectTimeoutMs) || m_socket->bytesToWrite() == 0;
}

void ServiceLink::open(const QString &host, const QString &identification) {
    if (isConnected())
        m_socket->abort();
    if (host.trimmed().isEmpty())
        return;
    m_socket->connectToHost(host, m_port);
    // A connect that times out and an identification line that cannot be sent both end in abort(),
    // so isConnected() is false afterwards.
    if (!m_socket->waitForConnected(m_connectTimeoutMs) || !sendLine(identification.toUtf8())) {
        m_socket->abort();
    }
}

void ServiceLink::keepAlive(const QString &host, const QString &identification) {
    if (!isConnected()) {
        open(host, identification);
        return;
    }
    if (!sendLine("PNG"))
        m_socket->abort();
}

void ServiceLink::disconnectLink() {
    if (m_socket->state() != QAbstractSocket::UnconnectedState) {
        // disconnectFromHost() can leave the socket closing while bytes are still pending; abort()
        // then drops it at once.
        m_socket->disconnectFromHost();
        if (m_socket->state() != QAbstractSocket::UnconnectedState)
            m_socket->abort();
    }
}
