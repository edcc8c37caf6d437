#include "ScriptedDialogs.h"
#include "TestPorts.h"
#include "core/IniAccess.h"
#include "core/TProperties.h"
#include "startup/TfrmTransfer.h"

#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QtTest>

// The port check window against real listening and refusing ports on 127.0.0.1.
class TestPortCheck : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before every case, so each case starts from its own settings.
    void init();
    void probes_data();
    void probes();
    void unreadableSettingsShowOff();
    void probesRunOnceWhenShown();

private:
    void setHost(const QString &host);
    void setPort(const QString &port);

    // Members are destroyed in reverse order: the properties go before the IniAccess they read,
    // and the IniAccess goes before the dialog record and directory it uses.
    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<IniAccess> m_ini;
    std::unique_ptr<TProperties> m_properties;
};

// Each case gets an empty temporary directory and a cleared message record, so no settings or
// dialogs carry over from the previous case.
void TestPortCheck::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_dialogs.clear();
    m_ini = std::make_unique<IniAccess>(m_dir->path(), m_dialogs);
    m_properties = std::make_unique<TProperties>(*m_ini);
}

// The host is encrypted with the same cipher the window decrypts with. A failed QVERIFY here
// returns only from this helper, and the calling case goes on.
void TestPortCheck::setHost(const QString &host) {
    QVERIFY(
        m_ini->write("Ayarlar.ini", "Connect", "Host", m_properties->cipher().encryptAes(host)));
}

void TestPortCheck::setPort(const QString &port) {
    QVERIFY(
        m_ini->write("Ayarlar.ini", "Connect", "Port", m_properties->cipher().encryptAes(port)));
}

// Each row names the host written to the settings and which of the two ports really listens.
void TestPortCheck::probes_data() {
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("serviceListens");
    QTest::addColumn<bool>("databaseListens");
    QTest::newRow("both open") << "127.0.0.1" << true << true;
    QTest::newRow("service port closed") << "127.0.0.1" << false << true;
    QTest::newRow("database port closed") << "127.0.0.1" << true << false;
    // The probe host drops everything after the backslash, so this row must still reach 127.0.0.1.
    QTest::newRow("server with an instance name") << "127.0.0.1\\VELMORA" << true << true;
    // The `.invalid` top-level domain is reserved and never resolves, so both ports must read Off
    // even though both listen.
    QTest::newRow("unknown server") << "yok.invalid" << true << true;
}

void TestPortCheck::probes() {
    QFETCH(QString, host);
    QFETCH(bool, serviceListens);
    QFETCH(bool, databaseListens);

    QTcpServer service;
    QTcpServer database;
    // The listener is started only when the row asks for it. Otherwise a port from
    // `TestPorts::refused()` is used, so the probe meets a refusal rather than whatever happens to
    // run on a free port.
    const quint16 servicePort = serviceListens && service.listen(QHostAddress::LocalHost)
                                    ? service.serverPort()
                                    : TestPorts::refused();
    const quint16 databasePort = databaseListens && database.listen(QHostAddress::LocalHost)
                                     ? database.serverPort()
                                     : TestPorts::refused();
    setHost(host);
    setPort(QString::number(databasePort));

    // The service port reaches the window only through the constructor. The database port reaches
    // it only through the settings written just above.
    TfrmTransfer window(*m_properties, nullptr, servicePort, 2000);
    QCOMPARE(window.windowTitle(), QString("Port Kontrol"));
    QCOMPARE(window.zevPort(), TfrmTransfer::PortState::Waiting);
    QCOMPARE(window.sqlPort(), TfrmTransfer::PortState::Waiting);
    // `FormShow` probes synchronously, so the states are compared right after it with no waiting.
    window.FormShow();

    const bool reachable = !host.endsWith(".invalid");
    const auto expected = [&](bool listens) {
        return reachable && listens ? TfrmTransfer::PortState::On : TfrmTransfer::PortState::Off;
    };
    QCOMPARE(window.probeHost(), host.section(u'\\', 0, 0));
    QCOMPARE(window.zevPort(), expected(serviceListens));
    QCOMPARE(window.sqlPort(), expected(databaseListens));
    QCOMPARE(window.lblZevDurum->text().contains("açık"), reachable && serviceListens);
    QCOMPARE(window.lblSqlDurum->text().contains("açık"), reachable && databaseListens);
    QVERIFY(window.lblSqlPort->text().contains(QString::number(databasePort)));
    QCOMPARE(window.lblFirma->text(), QString("Velmora"));
    QCOMPARE(window.lblInternet->text(), QString("İnternet"));
    // Closed ports and an unknown host show up only in the labels; no dialog is raised.
    QVERIFY(m_dialogs.messages().isEmpty());
}

void TestPortCheck::unreadableSettingsShowOff() {
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    // The raw text is written without the cipher, so decrypting the host fails.
    QVERIFY(m_ini->write("Ayarlar.ini", "Connect", "Host", "çözülemez"));
    setPort(QString::number(server.serverPort()));
    // Both probes read Off even though the server listens, because without a readable host neither
    // port is probed.
    TfrmTransfer window(*m_properties, nullptr, server.serverPort(), 2000);
    window.FormShow();
    QCOMPARE(window.zevPort(), TfrmTransfer::PortState::Off);
    QCOMPARE(window.sqlPort(), TfrmTransfer::PortState::Off);
    QCOMPARE(window.lblBilgi->text(), QString("Sunucu adresi okunamadı."));

    // A port that is no number leaves the database port off and the service port probed.
    setHost("127.0.0.1");
    setPort("bin dört yüz otuz üç");
    // A second window reads the settings anew, now with a readable host and an unparsable port.
    TfrmTransfer second(*m_properties, nullptr, server.serverPort(), 2000);
    second.FormShow();
    QCOMPARE(second.zevPort(), TfrmTransfer::PortState::On);
    QCOMPARE(second.sqlPort(), TfrmTransfer::PortState::Off);
}

void TestPortCheck::probesRunOnceWhenShown() {
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    int connections = 0;
    // Every accepted connection is counted once and closed, so the count equals the number of
    // probes that reached the server.
    connect(&server, &QTcpServer::newConnection, &server, [&] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            ++connections;
            socket->deleteLater();
        }
    });
    setHost("127.0.0.1");
    // The database port and the service port are the same server, so one full round of probes
    // gives exactly two connections.
    setPort(QString::number(server.serverPort()));
    TfrmTransfer window(*m_properties, nullptr, server.serverPort(), 2000);
    // Unlike `FormShow`, `show()` lets the window paint before it probes, so the states are still
    // Waiting right after it.
    window.show();
    // Painted first, probed right after.
    QCOMPARE(window.zevPort(), TfrmTransfer::PortState::Waiting);
    // QTRY_COMPARE keeps the event loop running until the deferred probes have finished.
    QTRY_COMPARE(window.sqlPort(), TfrmTransfer::PortState::On);
    QCOMPARE(window.zevPort(), TfrmTransfer::PortState::On);
    QTRY_COMPARE(connections, 2);
    window.hide();
    // Showing the window again must not probe again. `processEvents` lets any queued probe run
    // before the count is checked.
    window.show();
    QCoreApplication::processEvents();
    QCOMPARE(connections, 2);
    // The OK button closes the dialog with Accepted.
    QTest::mouseClick(window.btnTamam, Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestPortCheck)
#include "tst_portcheck.moc"
