// Tests of the port and web-address reachability probes against servers on 127.0.0.1.
#include "LocalHttpServer.h"
#include "TestPorts.h"
#include "core/NetworkProbe.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {} // namespace

class TestNetworkProbe : public QObject {
    Q_OBJECT

private slots:
    void urlCheckJudgesStatus_data();
    void urlCheckJudgesStatus();
    void urlCheckAddressForms_data();
    void urlCheckAddressForms();
    void urlCheckUnusableAddress_data();
    void urlCheckUnusableAddress();
    void urlCheckNoCompleteAnswer_data();
    void urlCheckNoCompleteAnswer();
    void refusedConnection();
    void portCheckReachesListeningServer();
    void portCheckInvalidPort_data();
    void portCheckInvalidPort();
    void portCheckUnusableHost_data();
    void portCheckUnusableHost();
};

void TestNetworkProbe::urlCheckJudgesStatus_data() {
    QTest::addColumn<int>("status");
    // What the redirect target would answer: chosen so that following the redirect would
    // flip the result.
    QTest::addColumn<int>("targetStatus");
    QTest::addColumn<bool>("expected");

    QTest::newRow("200") << 200 << 0 << true;
    QTest::newRow("302 seen as itself") << 302 << 404 << true;
    QTest::newRow("301 seen as itself") << 301 << 200 << false;
    QTest::newRow("307 seen as itself") << 307 << 200 << false;
    QTest::newRow("204 is not 200") << 204 << 0 << false;
    QTest::newRow("404") << 404 << 0 << false;
    QTest::newRow("500") << 500 << 0 << false;
}

void TestNetworkProbe::urlCheckJudgesStatus() {
    QFETCH(int, status);
    QFETCH(int, targetStatus);
    QFETCH(bool, expected);

    LocalHttpServer server;
    QVERIFY(server.listen());
    const QByteArray target = server.url(QStringLiteral("/target")).toUtf8();
    server.setHandler([&](const LocalHttpServer::Request &request) {
        if (request.path() == "/target")
            return LocalHttpServer::Response{targetStatus, {}, "target"};
        LocalHttpServer::Response response{status, {}, "probe"};
        if (status >= 300 && status < 400)
            response.headers.append({"Location", target});
        return response;
    });

    QCOMPARE(NetworkProbe::urlCheck(server.url(QStringLiteral("/probe"))), expected);
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests().first().target, QByteArray("/probe"));
}

void TestNetworkProbe::urlCheckAddressForms_data() {
    QTest::addColumn<QString>("address"); // %1 is the server's port
    QTest::addColumn<QByteArray>("expectedTarget");

    QTest::newRow("no scheme gets http") << "127.0.0.1:%1/check?id=7" << QByteArray("/check?id=7");
    QTest::newRow("no scheme, no path") << "127.0.0.1:%1" << QByteArray("/");
    QTest::newRow("http scheme") << "http://127.0.0.1:%1/ok" << QByteArray("/ok");
    QTest::newRow("capital scheme kept") << "HTTP://127.0.0.1:%1/x" << QByteArray("/x");
    QTest::newRow("mixed-case scheme kept") << "Http://127.0.0.1:%1/y" << QByteArray("/y");
}

void TestNetworkProbe::urlCheckAddressForms() {
    QFETCH(QString, address);
    QFETCH(QByteArray, expectedTarget);

    LocalHttpServer server;
    QVERIFY(server.listen());
    server.setResponse(200, "fine");

    QVERIFY(NetworkProbe::urlCheck(address.arg(server.port())));
    QCOMPARE(server.requests().size(), 1);
    const LocalHttpServer::Request &request = server.requests().first();
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.target, expectedTarget);
    QCOMPARE(request.header("User-Agent"), QByteArray("InetURL:/1.0"));
    // A fresh download: no cache on the way may answer in the server's place.
    QVERIFY2(request.header("Cache-Control").contains("no-cache"),
             request.header("Cache-Control").constData());
}

void TestNetworkProbe::urlCheckUnusableAddress_data() {
    QTest::addColumn<QString>("address"); // %1 is the port of a server that would answer 200

    QTest::newRow("empty") << QString();
    QTest::newRow("scheme only") << "http://";
    QTest::newRow("plain words") << "not an address";
    // The scheme is looked for anywhere in the text, so this one is not prefixed and has no
    // host of its own.
    QTest::newRow("scheme only in query") << "127.0.0.1:%1/go?next=http://127.0.0.1:%1/";
    QTest::newRow("unknown host") << "http://no-such-host.invalid/";
    QTest::newRow("unknown host, no scheme") << "no-such-host.invalid/check";
}

void TestNetworkProbe::urlCheckUnusableAddress() {
    QFETCH(QString, address);

    LocalHttpServer server;
    QVERIFY(server.listen());
    server.setResponse(200, "fine");
    if (address.contains(QLatin1String("%1")))
        address = address.arg(server.port());

    QVERIFY(!NetworkProbe::urlCheck(address));
    QVERIFY(server.requests().isEmpty());
}

void TestNetworkProbe::urlCheckNoCompleteAnswer_data() {
    QTest::addColumn<bool>("silent");

    QTest::newRow("never answers") << true;
    // The status line says 200, but the body stops short of its announced length.
    QTest::newRow("answer cut short") << false;
}

void TestNetworkProbe::urlCheckNoCompleteAnswer() {
    QFETCH(bool, silent);

    LocalHttpServer server;
    QVERIFY(server.listen());
    server.setSilent(silent);
    server.setResponse(200, "partial", {{"Content-Length", "100000"}});

    QVERIFY(!NetworkProbe::urlCheck(server.url(QStringLiteral("/slow")), 300));
    // The request did arrive: the failure is the missing answer, not the connection.
    QVERIFY(server.waitForRequests(1));
    QCOMPARE(server.requests().first().target, QByteArray("/slow"));
}

void TestNetworkProbe::refusedConnection() {
    const quint16 port = TestPorts::refused();
    QVERIFY(port != 0);

    QVERIFY(!NetworkProbe::portCheck(QStringLiteral("127.0.0.1"), port));
    QVERIFY(!NetworkProbe::urlCheck(QStringLiteral("http://127.0.0.1:%1/").arg(port)));
}

void TestNetworkProbe::portCheckReachesListeningServer() {
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    QSignalSpy accepted(&server, &QTcpServer::newConnection);

    QVERIFY(NetworkProbe::portCheck(QStringLiteral("127.0.0.1"), server.serverPort()));
    QVERIFY(!accepted.isEmpty() || accepted.wait(5000));

    // The probe does not keep the connection: the server sees it closed again.
    QTcpSocket *peer = server.nextPendingConnection();
    QVERIFY(peer);
    QSignalSpy closed(peer, &QTcpSocket::disconnected);
    QVERIFY(peer->state() == QAbstractSocket::UnconnectedState || closed.wait(5000));
}

void TestNetworkProbe::portCheckInvalidPort_data() {
    QTest::addColumn<int>("port");

    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -1;
    QTest::newRow("just above range") << 65536;
    QTest::newRow("far above range") << 70000;
}

void TestNetworkProbe::portCheckInvalidPort() {
    QFETCH(int, port);

    // Listen where the number would land if it were cut down to 16 bits, so that such a cut
    // would show as a successful connection. If that port is taken, whatever holds it serves.
    QTcpServer wrapped;
    const auto wrappedPort = static_cast<quint16>(port & 0xFFFF);
    if (wrappedPort != 0)
        wrapped.listen(QHostAddress::LocalHost, wrappedPort);

    QVERIFY(!NetworkProbe::portCheck(QStringLiteral("127.0.0.1"), port));
}

void TestNetworkProbe::portCheckUnusableHost_data() {
    QTest::addColumn<QString>("host");

    QTest::newRow("unknown name") << "no-such-host.invalid";
    QTest::newRow("empty") << QString();
    QTest::newRow("blank") << "   ";
}

void TestNetworkProbe::portCheckUnusableHost() {
    QFETCH(QString, host);

    // Something does listen on the port, so only the host can make the probe fail.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));

    QVERIFY(!NetworkProbe::portCheck(host, server.serverPort()));
}

QTEST_GUILESS_MAIN(TestNetworkProbe)
#include "tst_networkprobe.moc"
