#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTcpServer>
#include <functional>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for tests: it answers every request with a reply the
// test configures and records every request it received, so a test can check what the code
// under test sent. It can also accept connections and never answer, for time-out tests.
class LocalHttpServer : public QObject {
    Q_OBJECT
public:
    using Header = QPair<QByteArray, QByteArray>;

    struct Request {
        QByteArray method;
        QByteArray target;     // as sent on the request line, query included
        QList<Header> headers; // in the order received, names as sent
        QByteArray body;

        QByteArray path() const; // target without its query
        // Value of the first header of that name, compared without regard to case.
        QByteArray header(const QByteArray &name) const;
        bool hasHeader(const QByteArray &name) const;
    };

    struct Response {
        int status = 200;
        QList<Header> headers; // Content-Length is added unless given here
        QByteArray body;
    };
    using Handler = std::function<Response(const Request &)>;

    explicit LocalHttpServer(QObject *parent = nullptr);
    ~LocalHttpServer() override;

    // Starts listening on 127.0.0.1 on a port the system chooses.
    bool listen();
    void close();
    quint16 port() const;
    // "http://127.0.0.1:<port>" followed by path (which should start with '/').
    QString url(const QString &path = QStringLiteral("/")) const;

    // The reply given when no handler is set (status 200 with an empty body at first).
    void setResponse(const Response &response);
    void setResponse(int status, const QByteArray &body = {}, const QList<Header> &headers = {});
    // Decides the reply per request; it takes precedence over the fixed reply.
    void setHandler(Handler handler);
    // While silent, connections are accepted and requests recorded, but nothing is answered.
    void setSilent(bool silent);

    const QList<Request> &requests() const { return m_requests; }
    int connectionCount() const { return m_connectionCount; }
    void clearRecords();
    // Runs the event loop until at least count requests are recorded or timeoutMs has passed.
    bool waitForRequests(int count, int timeoutMs = 5000);
    // Same for accepted connections.
    bool waitForConnections(int count, int timeoutMs = 5000);

    static QByteArray reasonPhrase(int status);

signals:
    void connectionAccepted();
    void requestReceived();

private:
    void acceptPending();
    void readFrom(QTcpSocket *socket);
    // Takes one complete request off the front of buffer; false while it is still incomplete.
    static bool takeRequest(QByteArray &buffer, Request &request, bool &malformed);
    static bool takeChunkedBody(QByteArray &data, qsizetype start, QByteArray &body,
                                qsizetype &consumed, bool &malformed);
    void answer(QTcpSocket *socket, const Request &request);
    bool waitUntil(const std::function<bool()> &done, int timeoutMs);

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    Response m_response;
    Handler m_handler;
    bool m_silent = false;
    QList<Request> m_requests;
    int m_connectionCount = 0;
};
