#include "NetworkProbe.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace {

constexpr int kHighestPort = 65535;

// Runs the loop until it is quit or timeoutMs have passed. User input stays queued meanwhile so
// that the UI cannot start a second probe from inside this one.
void runBounded(QEventLoop &loop, int timeoutMs) {
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(qMax(0, timeoutMs));
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

QUrl probeUrl(const QString &address) {
    const QString lower = address.toLower();
    // The scheme is looked for anywhere in the text, not only at its start: an address that
    // mentions one somewhere is taken as it was written.
    if (lower.contains(QLatin1String("https://")) || lower.contains(QLatin1String("http://")))
        return QUrl(address);
    return QUrl(QLatin1String("http://") + address);
}

} // namespace

bool NetworkProbe::portCheck(const QString &host, int port, int timeoutMs) {
    if (host.trimmed().isEmpty() || port < 1 || port > kHighestPort)
        return false;

    QTcpSocket socket;
    socket.setProxy(QNetworkProxy::NoProxy);
    QEventLoop loop;
    bool settled = false;
    const auto settle = [&settled, &loop] {
        settled = true;
        loop.quit();
    };
    QObject::connect(&socket, &QTcpSocket::connected, &loop, settle);
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, settle);

    socket.connectToHost(host, static_cast<quint16>(port));
    // Some failures are reported from within connectToHost already; the loop is not needed then.
    if (!settled && socket.state() != QAbstractSocket::UnconnectedState)
        runBounded(loop, timeoutMs);

    const bool connected = socket.state() == QAbstractSocket::ConnectedState;
    socket.abort();
    return connected;
}

bool NetworkProbe::urlCheck(const QString &address, int timeoutMs) {
    const QUrl url = probeUrl(address);
    if (!url.isValid() || url.host().isEmpty())
        return false;

    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    manager.setCache(nullptr);

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("InetURL:/1.0"));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // A redirect is an answer of its own here: 302 counts as reachable, 301 does not.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);

    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        runBounded(loop, timeoutMs);

    // Only a complete answer counts; a reply still running when time is up is a failure even
    // if its status line has already arrived.
    const bool answered = reply->isFinished();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply->abort();
    delete reply;
    return answered && (status == 200 || status == 302);
}
