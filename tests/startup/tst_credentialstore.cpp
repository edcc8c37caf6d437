#include "startup/KeychainCredentialStore.h"

#include <QElapsedTimer>
#include <QtTest>

// The platform's credential store where there is none to reach: nothing is kept, nothing is
// read, and the program learns so at once instead of waiting.
class TestCredentialStore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void noSessionBus();
    void sessionBusThatIsNotThere();

private:
    QByteArray m_bus;
    QByteArray m_runtime;
};

void TestCredentialStore::initTestCase() {
    m_bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    m_runtime = qgetenv("XDG_RUNTIME_DIR");
}

void TestCredentialStore::cleanupTestCase() {
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus);
    qputenv("XDG_RUNTIME_DIR", m_runtime);
}

void TestCredentialStore::noSessionBus() {
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("XDG_RUNTIME_DIR");
    QVERIFY(!KeychainCredentialStore::sessionPresent());
    KeychainCredentialStore store("VelmoraTest", std::chrono::seconds(5));
    QVERIFY(!store.write("Giris:/tmp/a", "1234"));
    QVERIFY(!store.read("Giris:/tmp/a").has_value());
    store.remove("Giris:/tmp/a");
}

void TestCredentialStore::sessionBusThatIsNotThere() {
    // A session address that leads nowhere: the store's own answer says it failed.
    QTemporaryDir dir;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + dir.filePath("bus").toUtf8());
    QVERIFY(KeychainCredentialStore::sessionPresent());
    KeychainCredentialStore store("VelmoraTest", std::chrono::seconds(5));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!store.write("Giris:/tmp/b", "1234"));
    QVERIFY(!store.read("Giris:/tmp/b").has_value());
    store.remove("Giris:/tmp/b");
    QVERIFY(clock.elapsed() < 5000);
}

QTEST_MAIN(TestCredentialStore)
#include "tst_credentialstore.moc"
