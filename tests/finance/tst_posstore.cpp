/*
 * Tests PosStore against a new DemoSession per test, with its payments(code, from, to) and
 * receipts(code) queries. The first test inserts one payment at a chosen time on a fixed day and
 * checks that a day range includes its first and last days whole. The second passes SQL-like text
 * and a wildcard as codes, expecting no rows and an unchanged payment count.
 */
#include "DemoSession.h"
#include "ScriptedDialogs.h"
#include "db/Query.h"
#include "finance/PosStore.h"
#include "ui/ModalRunner.h"

#include <QtTest>
#include <memory>

// The card-payment store on the demo database: which days a report covers, and codes that
// reach the database only as values.
class TestPosStore : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void reportCoversWholeDays_data();
    void reportCoversWholeDays();
    void hostileCodesFindNothingAndChangeNothing_data();
    void hostileCodesFindNothingAndChangeNothing();

private:
    // Counts every row of tb_snlps_Odemeler, read by the alias N.
    int payments();

    ScriptedDialogs m_dialogs;
    ModalRunner m_modalRunner;
    std::unique_ptr<DemoSession> m_demo;
};

void TestPosStore::init() {
    m_dialogs.clear();
    m_demo = std::make_unique<DemoSession>(m_dialogs, m_modalRunner);
}

void TestPosStore::cleanup() {
    m_demo.reset();
}

int TestPosStore::payments() {
    db::Query query(m_demo->connection(), "SELECT COUNT(*) AS N FROM tb_snlps_Odemeler");
    return query.open().integer("N");
}

void TestPosStore::reportCoversWholeDays_data() {
    QTest::addColumn<QTime>("paidAt");
    QTest::addColumn<QDate>("baslama");
    QTest::addColumn<QDate>("bitis");
    QTest::addColumn<bool>("listed");
    const QDate day(2001, 2, 3);
    // Both ends are whole days: 23:59 on the last day is in, and midnight after the range's end is
    // out.
    QTest::newRow("late on the only day") << QTime(23, 59) << day << day << true;
    QTest::newRow("midnight of the only day") << QTime(0, 0) << day << day << true;
    QTest::newRow("late on the last day") << QTime(18, 30) << day.addDays(-5) << day << true;
    QTest::newRow("early on the first day") << QTime(0, 1) << day << day.addDays(5) << true;
    QTest::newRow("the day before") << QTime(23, 59) << day.addDays(1) << day.addDays(2) << false;
    QTest::newRow("the day after") << QTime(0, 0) << day.addDays(-2) << day.addDays(-1) << false;
}

void TestPosStore::reportCoversWholeDays() {
    QFETCH(QTime, paidAt);
    QFETCH(QDate, baslama);
    QFETCH(QDate, bitis);
    QFETCH(bool, listed);
    db::Query insert(m_demo->connection(),
                     "INSERT INTO tb_snlps_Odemeler (ISLEMNO, CARI_KOD, ISLEMTARIHI, BANKAADI, "
                     "TUTAR, KOMISYONLUTUTAR) VALUES (:NO, :KOD, :TARIH, :BANKA, 100, 102)");
    insert.bind("NO", "TEST-0001");
    insert.bind("KOD", "120.01.003");
    // The day is fixed; only the time of day changes from row to row.
    insert.bind("TARIH", QDateTime(QDate(2001, 2, 3), paidAt));
    insert.bind("BANKA", "TEST BANKASI");
    insert.exec();

    // Nothing else of the demo data is that old: the day range alone decides.
    const db::RowSet rows = PosStore(m_demo->connection()).payments({}, baslama, bitis);
    QCOMPARE(rows.rowCount(), listed ? 1 : 0);
    if (listed)
        QCOMPARE(rows.text("BANKAADI"), QStringLiteral("TEST BANKASI"));
}

void TestPosStore::hostileCodesFindNothingAndChangeNothing_data() {
    QTest::addColumn<QString>("code");
    QTest::newRow("quoted injection") << "' OR '1'='1";
    QTest::newRow("comment") << "P01' --";
    QTest::newRow("statement injection") << "x'); DELETE FROM tb_snlps_Odemeler; --";
    QTest::newRow("wildcard") << "%";
}

void TestPosStore::hostileCodesFindNothingAndChangeNothing() {
    QFETCH(QString, code);
    const int before = payments();
    QVERIFY(before > 0);
    const PosStore store(m_demo->connection());
    const QDate today = QDate::currentDate();
    // Thirty years back covers all the demo data, so zero rows means each code matched as a plain
    // value, "%" included.
    QCOMPARE(store.payments(code, today.addYears(-30), today.addDays(1)).rowCount(), 0);
    QCOMPARE(store.receipts(code).rowCount(), 0);
    // An unchanged count shows that the DELETE inside a code never ran.
    QCOMPARE(payments(), before);
}

QTEST_MAIN(TestPosStore)
#include "tst_posstore.moc"
