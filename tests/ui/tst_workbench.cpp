#include "ui/WiringError.h"
#include "ui/Workbench.h"

#include <QtTest>

// The workbench hands a request to the area that registered for it, and refuses loudly what
// nobody serves: a request that silently did nothing is how dead controls hid before.
class TestWorkbench : public QObject {
    Q_OBJECT

private slots:
    void servedRequestReachesItsArea();
    void unservedRequestIsAWiringFault();
    void aRequestIsServedOnce();
};

void TestWorkbench::servedRequestReachesItsArea() {
    Workbench workbench;
    QStringList calls;
    workbench.serveOrderEntry(
        [&calls](const QString &code, const QString &origin) { calls << code + " " + origin; });
    workbench.serveBasketHasRows([] { return true; });
    QVERIFY(workbench.serves(Workbench::Request::OrderEntry));
    QVERIFY(!workbench.serves(Workbench::Request::Equivalents));
    workbench.SiparisEkleAc("HLV-00002", "liste");
    QCOMPARE(calls, QStringList{"HLV-00002 liste"});
    QVERIFY(workbench.basketHasRows());
}

void TestWorkbench::unservedRequestIsAWiringFault() {
    Workbench workbench;
    QTest::ignoreMessage(QtCriticalMsg, "Bu istek programda karşılanmıyor: Equivalents");
    QVERIFY_THROWS_EXCEPTION(WiringError, workbench.showEquivalents("12", {}));
    QTest::ignoreMessage(QtCriticalMsg, "Bu istek programda karşılanmıyor: BasketHasRows");
    QVERIFY_THROWS_EXCEPTION(WiringError, workbench.basketHasRows());
}

void TestWorkbench::aRequestIsServedOnce() {
    Workbench workbench;
    workbench.serveClearSearch([] {});
    // Two areas answering one request, or an empty answer, are faults of the assembly.
    QVERIFY_THROWS_EXCEPTION(WiringError, workbench.serveClearSearch([] {}));
    QVERIFY_THROWS_EXCEPTION(WiringError, workbench.serveReloadBasket({}));
    QVERIFY(!workbench.serves(Workbench::Request::ReloadBasket));
}

QTEST_MAIN(TestWorkbench)
#include "tst_workbench.moc"
