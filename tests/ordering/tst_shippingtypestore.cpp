/*
 * Reads shipping types from the demo database through `ShippingTypeStore::forCustomer`. Each row
 * chooses the role and a customer code, and the rows read back must match the expected list in
 * order, each with a description and detail. The codes include quotes, a full statement and a `%`.
 * All of them must behave like a code naming no customer, and the table must still hold its 5
 * types afterwards.
 */
#include "DemoSession.h"
#include "ScriptedDialogs.h"
#include "db/Query.h"
#include "ordering/ShippingTypeStore.h"
#include "ui/ModalRunner.h"

#include <QtTest>
#include <memory>

// The shipping types on the demo database: the role chooses the list, and a customer code is
// only ever a value. A code that names no customer gets every type of the role, in their set
// order.
class TestShippingTypeStore : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void typesOfTheRole_data();
    void typesOfTheRole();

private:
    ScriptedDialogs m_dialogs;
    ModalRunner m_modalRunner;
    std::unique_ptr<DemoSession> m_demo;
};

void TestShippingTypeStore::init() {
    m_dialogs.clear();
    m_demo = std::make_unique<DemoSession>(m_dialogs, m_modalRunner);
}

void TestShippingTypeStore::cleanup() {
    m_demo.reset();
}

void TestShippingTypeStore::typesOfTheRole_data() {
    QTest::addColumn<bool>("representative");
    QTest::addColumn<QString>("cariKod");
    QTest::addColumn<QStringList>("types");
    // Dealers get four types. Representatives get the same four followed by "KURYE", so the role
    // decides the list and its order.
    const QStringList dealers{"KARGO", "AMBAR", "SERVIS", "ELDEN"};
    const QStringList representatives = dealers + QStringList{"KURYE"};
    QTest::newRow("dealer") << false << "YOK.00.000" << dealers;
    QTest::newRow("representative") << true << "YOK.00.000" << representatives;
    // A code that contains quotes yields exactly the dealer list, the same as the unknown code
    // "YOK.00.000", so the text is only ever compared as a value.
    QTest::newRow("dealer, quoted injection") << false << "120.01.003' OR '1'='1" << dealers;
    QTest::newRow("representative, statement injection")
        << true << "x'; DELETE FROM TB_SEVKTIPI; --" << representatives;
    // A bare `%` is not treated as a pattern that would match every customer. It gives the same
    // list as an unknown code.
    QTest::newRow("dealer, wildcard") << false << "%" << dealers;
}

void TestShippingTypeStore::typesOfTheRole() {
    QFETCH(bool, representative);
    QFETCH(QString, cariKod);
    QFETCH(QStringList, types);
    db::RowSet rows = ShippingTypeStore(m_demo->connection()).forCustomer(cariKod, representative);
    QStringList found;
    for (rows.first(); !rows.atEnd(); rows.next()) {
        found.append(rows.text("SEVK_TIPI"));
        QVERIFY(!rows.text("SEVK_ACIKLAMA").isEmpty());
        QVERIFY(!rows.text("SEVK_DETAY").isEmpty());
    }
    QCOMPARE(found, types);
    db::Query all(m_demo->connection(), "SELECT COUNT(*) AS N FROM TB_SEVKTIPI");
    // The type table still has 5 rows after every case, including the one whose code contains a
    // `DELETE` statement.
    QCOMPARE(all.open().integer("N"), 5);
}

QTEST_MAIN(TestShippingTypeStore)
#include "tst_shippingtypestore.moc"
