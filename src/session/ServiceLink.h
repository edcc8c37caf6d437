#pragma once

#include <QObject>
#include <QString>

class QTcpSocket;

// The link to the maker's service host: one identification line after connecting, then
// "PNG" at every keep-alive tick. It only sends; failures are never shown.
class ServiceLink : public QObject {
    Q_OBJECT

public:
    static constexpr quint16 kDefaultPort = 10255;

    explicit ServiceLink(QObject *parent = nullptr, quint16 port = kDefaultPort,
                         int connectTimeoutMs = 5000);
    ~ServiceLink() override;

    bool isConnected() const;
    // Connects to host and sends the identification line; any error leaves the link down.
    void open(const QString &host, const QString &identification);
    // The keep-alive tick: "PNG" while up, otherwise a new attempt; an error drops the link.
    void keepAlive(const QString &host, const QString &identification);
    void disconnectLink();
    quint16 port() const { return m_port; }

private:
    bool sendLine(const QByteArray &line);

    QTcpSocket *m_socket;
    quint16 m_port;
    int m_connectTimeoutMs;
};
