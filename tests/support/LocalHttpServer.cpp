/*
 * Serves HTTP/1.1 on the loopback address, at a port the system picks, so that tests can watch and
 * steer what a client sends. Each accepted socket has a byte buffer in `m_buffers`; `readFrom`
 * appends new data and repeatedly takes complete requests (plain, Content-Length or chunked
 * bodies) off its front. Every request is recorded and then answered from the handler or the fixed
 * response. A malformed head gets a 400 and ends the connection. `waitForRequests` and
 * `waitForConnections` run a local event loop through `EventWait`, woken by the `requestReceived`
 * and `connectionAccepted` signals. Silent mode records requests but never answers.
 */
#include "LocalHttpServer.h"

#include "EventWait.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <utility>

namespace {

// A request head larger than this is treated as garbage rather than waited for.
constexpr qsizetype kMaxHeadSize = 1024 * 1024;

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");
const QByteArray kHeadEnd = QByteArrayLiteral("\r\n\r\n");

// Returns the first header whose name matches without regard to case. The pointer points into
// `headers` and is valid only while that list lives unchanged.
const LocalHttpServer::Header *findHeader(const QList<LocalHttpServer::Header> &headers,
                                          const QByteArray &name) {
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return &header;
    }
    return nullptr;
}

// Only a value that is "close" as a whole counts, after trimming and lower-casing; "keep-alive,
// close" does not.
bool asksToClose(const QList<LocalHttpServer::Header> &headers) {
    const LocalHttpServer::Header *connection = findHeader(headers, "Connection");
    return connection && connection->second.trimmed().toLower() == "close";
}

} // namespace

// Cuts the target at the first '?': "/a?b=1" gives "/a".
QByteArray LocalHttpServer::Request::path() const {
    const qsizetype query = target.indexOf('?');
    return query < 0 ? target : target.left(query);
}

// Gives an empty array both for a missing header and for an empty one; `hasHeader` tells the two
// apart.
QByteArray LocalHttpServer::Request::header(const QByteArray &name) const {
    const Header *found = findHeader(headers, name);
    return found ? found->second : QByteArray();
}

bool LocalHttpServer::Request::hasHeader(const QByteArray &name) const {
    return findHeader(headers, name) != nullptr;
}

LocalHttpServer::LocalHttpServer(QObject *parent) : QObject(parent) {
    connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::acceptPending);
}

LocalHttpServer::~LocalHttpServer() {
    close();
}

// Port 0 lets the system choose a free port; `port()` and `url()` report it.
bool LocalHttpServer::listen() {
    return m_server.listen(QHostAddress::LocalHost, 0);
}

void LocalHttpServer::close() {
    m_server.close();
    // The sockets are dropped here rather than by the server's destructor, so that none of
    // them reports back into a half-destroyed object.
    const QList<QTcpSocket *> sockets = m_buffers.keys();
    m_buffers.clear();
    for (QTcpSocket *socket : sockets) {
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
}

quint16 LocalHttpServer::port() const {
    return m_server.serverPort();
}

QString LocalHttpServer::url(const QString &path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}

// The fixed response is used only while no handler is set, because `answer` prefers the handler.
void LocalHttpServer::setResponse(const Response &response) {
    m_response = response;
}

void LocalHttpServer::setResponse(int status, const QByteArray &body,
                                  const QList<Header> &headers) {
    m_response = Response{status, headers, body};
}

void LocalHttpServer::setHandler(Handler handler) {
    m_handler = std::move(handler);
}

void LocalHttpServer::setSilent(bool silent) {
    m_silent = silent;
}

// Only the counters are reset. Open connections and their buffers stay as they are.
void LocalHttpServer::clearRecords() {
    m_requests.clear();
    m_connectionCount = 0;
}

// Counts every request recorded since the last `clearRecords`, not only the ones that arrive while
// waiting.
bool LocalHttpServer::waitForRequests(int count, int timeoutMs) {
    return waitUntil([this, count] { return m_requests.size() >= count; }, timeoutMs);
}

bool LocalHttpServer::waitForConnections(int count, int timeoutMs) {
    return waitUntil([this, count] { return m_connectionCount >= count; }, timeoutMs);
}

// Both signals wake the loop, so one wait helper serves both counts. On time-out the result is
// whatever `done` says at that moment.
bool LocalHttpServer::waitUntil(const std::function<bool()> &done, int timeoutMs) {
    return EventWait::until(done, timeoutMs, this, &LocalHttpServer::requestReceived,
                            &LocalHttpServer::connectionAccepted);
}

// Status codes not listed here get the generic phrase "Status".
QByteArray LocalHttpServer::reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 303:
        return "See Other";
    case 304:
        return "Not Modified";
    case 307:
        return "Temporary Redirect";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// Drains every pending connection in one call. The buffer entry is created before any signal
// fires, because `readFrom` ignores sockets that have none.
void LocalHttpServer::acceptPending() {
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        m_buffers.insert(socket, {});
        ++m_connectionCount;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // Dropping the entry here makes any later `readFrom` for this socket return at once.
            m_buffers.remove(socket);
            socket->deleteLater();
        });
        emit connectionAccepted();
        // Data may have arrived together with the connection.
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
}

// Sockets no longer tracked, after `close` or after the 400 path's disconnect, are ignored.
void LocalHttpServer::readFrom(QTcpSocket *socket) {
    if (!m_buffers.contains(socket))
        return;
    // Bytes kept from an earlier read come first, so a request split across reads is joined before
    // parsing.
    QByteArray buffer = m_buffers.value(socket) + socket->readAll();

    QList<Request> complete;
    bool malformed = false;
    Request request;
    while (takeRequest(buffer, request, malformed))
        complete.append(std::exchange(request, Request{}));
    // The leftover bytes are stored back before any test code runs, so that a reentrant read
    // starts from the right buffer.
    m_buffers[socket] = buffer;

    // Recording and answering may run test code; the socket can go away meanwhile.
    const QPointer<QTcpSocket> guard(socket);
    // Each request is recorded before its signal is emitted, so a waiter woken by
    // `requestReceived` already sees it counted.
    for (const Request &received : complete) {
        m_requests.append(received);
        // A connection that is already being closed gets no further answers.
        if (guard && guard->state() == QAbstractSocket::ConnectedState)
            answer(guard, received);
        emit requestReceived();
    }
    // Requests parsed before the bad data were still answered above. Only then does the 400 go out
    // and the connection close.
    if (malformed && guard) {
        const QByteArray reply = "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n"
                                 "Connection: close\r\n\r\n";
        if (!m_silent)
            guard->write(reply);
        // Whatever else comes on this connection is not read any more; the socket stays
        // tracked until it is disconnected.
        disconnect(guard, &QTcpSocket::readyRead, this, nullptr);
        m_buffers[guard].clear();
        guard->disconnectFromHost();
    }
}

// Returns true only for a whole request and then removes its bytes from the buffer; an incomplete
// request leaves the buffer unchanged. For "GET / HTTP/1.1\r\nHost: x\r\n\r\n" the head ends at
// index 23, the body starts at 27, and with no Content-Length exactly 27 bytes are removed.
bool LocalHttpServer::takeRequest(QByteArray &buffer, Request &request, bool &malformed) {
    const qsizetype headEnd = buffer.indexOf(kHeadEnd);
    if (headEnd < 0) {
        // An unfinished head is waited for, unless the buffer has grown beyond 1 MiB.
        malformed = buffer.size() > kMaxHeadSize;
        return false;
    }
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    // The request line must have exactly three space-separated parts, and the last must start with
    // "HTTP/".
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine.at(2).startsWith("HTTP/")) {
        malformed = true;
        return false;
    }
    request.method = requestLine.at(0);
    request.target = requestLine.at(1);
    request.headers.clear();
    // Lines are split on '\n' and trimmed, which also strips the '\r'. A line without a colon, or
    // with a colon first, is malformed.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) {
            malformed = true;
            return false;
        }
        request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }

    const qsizetype bodyStart = headEnd + kHeadEnd.size();
    // A chunked transfer encoding takes precedence over any Content-Length.
    if (request.header("Transfer-Encoding").toLower().contains("chunked")) {
        qsizetype consumed = 0;
        if (!takeChunkedBody(buffer, bodyStart, request.body, consumed, malformed))
            return false;
        buffer.remove(0, consumed);
        return true;
    }

    // Without Content-Length the body is empty.
    qsizetype length = 0;
    if (request.hasHeader("Content-Length")) {
        bool ok = false;
        length = request.header("Content-Length").toLongLong(&ok);
        if (!ok || length < 0) {
            malformed = true;
            return false;
        }
    }
    if (buffer.size() - bodyStart < length)
        return false;
    request.body = buffer.mid(bodyStart, length);
    buffer.remove(0, bodyStart + length);
    return true;
}

// Reads chunks of a hexadecimal size line, with any ";extension" cut off, followed by that many
// bytes and CRLF, until a size of 0; "1A" means 26 bytes. For "4\r\nWiki\r\n0\r\n\r\n" the body is
// "Wiki" and 14 bytes are consumed. Returns false to wait for more data, and sets `malformed` only
// for a size line it cannot read.
bool LocalHttpServer::takeChunkedBody(QByteArray &data, qsizetype start, QByteArray &body,
                                      qsizetype &consumed, bool &malformed) {
    QByteArray collected;
    qsizetype position = start;
    for (;;) {
        const qsizetype lineEnd = data.indexOf(kLineEnd, position);
        if (lineEnd < 0)
            return false;
        QByteArray sizeText = data.mid(position, lineEnd - position);
        const qsizetype extension = sizeText.indexOf(';');
        if (extension >= 0)
            sizeText.truncate(extension);
        bool ok = false;
        const qsizetype size = sizeText.trimmed().toLongLong(&ok, 16);
        if (!ok || size < 0) {
            malformed = true;
            return false;
        }
        position = lineEnd + kLineEnd.size();
        if (size == 0)
            break;
        if (data.size() - position < size + kLineEnd.size())
            return false;
        collected += data.mid(position, size);
        position += size + kLineEnd.size();
    }
    // Trailer lines, ended by an empty line.
    for (;;) {
        const qsizetype lineEnd = data.indexOf(kLineEnd, position);
        if (lineEnd < 0)
            return false;
        const bool empty = lineEnd == position;
        position = lineEnd + kLineEnd.size();
        if (empty)
            break;
    }
    body = collected;
    consumed = position;
    return true;
}

// The response is chosen per request, so a handler can answer each request differently.
void LocalHttpServer::answer(QTcpSocket *socket, const Request &request) {
    if (m_silent)
        return;
    const Response response = m_handler ? m_handler(request) : m_response;

    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                      reasonPhrase(response.status) + kLineEnd;
    for (const auto &header : response.headers)
        head += header.first + ": " + header.second + kLineEnd;
    // Content-Length is added from the body size unless the response already sets it, and a HEAD
    // answer keeps that length without sending the body.
    if (!findHeader(response.headers, "Content-Length"))
        head += "Content-Length: " + QByteArray::number(response.body.size()) + kLineEnd;
    // Closing is decided if either the request or the response asks for it. The header is added
    // only when the response has no Connection header of its own.
    const bool closing = asksToClose(request.headers) || asksToClose(response.headers);
    if (closing && !findHeader(response.headers, "Connection"))
        head += "Connection: close" + kLineEnd;
    head += kLineEnd;

    socket->write(head);
    if (request.method != "HEAD")
        socket->write(response.body);
    // `disconnectFromHost` first writes out any pending data, so the answer is sent before the
    // connection closes.
    if (closing)
        socket->disconnectFromHost();
}
