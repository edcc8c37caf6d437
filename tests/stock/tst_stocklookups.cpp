/*
 * Checks the `StockLookups` reads behind the stock hints against the demo database, with
 * `StockTestFixture` supplying the connection and the order lines each row lays out. The fixture
 * is built once, and `init` resets it before every test function and data row, so lines added for
 * one case never reach the next. The data-driven tests add lines to a product that has no orders
 * and compare the exact text, while the demo-catalogue test checks only the shape of the text. The
 * last tests close the connection to show that a failing read throws `db::DbError`, except where
 * the lookup never queries.
 */
#include "StockTestFixture.h"
#include "db/DbError.h"
#include "stock/StockLookups.h"

#include <QtTest>

using OrderLine = StockTestFixture::OrderLine;
// Registers the list type with the meta-type system so that `QTest::addColumn` and `QFETCH` can
// carry whole sets of order lines as one data column.
Q_DECLARE_METATYPE(QList<OrderLine>)

// The reads behind the stock hints, run as the client sends them on the demo database, over
// order lines laid out for each case.
class TestStockLookups : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void openPurchaseOrders_data();
    void openPurchaseOrders();
    void openCustomerOrders_data();
    void openCustomerOrders();
    void openOrdersOfTheDemoCatalogue();
    void dealerNeverAsksForCustomerOrders();
    void supplierStockTellsRepresentativesMore();
    void supplierStockOfAnUnknownProductIsEmpty();
    void stockNote();
    void failuresThrow_data();
    void failuresThrow();

private:
    std::unique_ptr<StockTestFixture> m_fixture;
};

namespace {

// Builds a line with only the quantities set and leaves every other field at the fixture's
// defaults. The date is overwritten only when a valid one is passed, so a default-constructed
// `QDateTime` keeps the fixture's own date.
OrderLine purchase(double ordered, double delivered = 0, QDateTime date = {}) {
    OrderLine line;
    line.ordered = ordered;
    line.delivered = delivered;
    if (date.isValid())
        line.date = date;
    return line;
}

// Same quantities as `purchase`, but with the direction switched to "C", so the line counts only
// for `openCustomerOrders`.
OrderLine customerOrder(double ordered, double delivered = 0) {
    OrderLine line = purchase(ordered, delivered);
    line.direction = QStringLiteral("C");
    return line;
}

// Takes the line by value and returns the changed copy, so the same base line can be varied inline
// inside a brace list.
template <typename Change> OrderLine changed(OrderLine line, Change change) {
    change(line);
    return line;
}

// The lines that never count, in either direction: closed, another branch, marked 'P',
// delivered in full, and a second-quantity line whose second quantities are all delivered.
QList<OrderLine> linesThatNeverCount(const QString &direction) {
    // Copies each line and sets its direction, so one set of five excluded lines serves both the
    // purchase and the customer tests.
    const auto in = [&direction](OrderLine line) {
        line.direction = direction;
        return line;
    };
    return {
        in(changed(purchase(7), [](OrderLine &l) { l.state = QStringLiteral("K"); })),
        in(changed(purchase(7), [](OrderLine &l) { l.branch = 1; })),
        in(changed(purchase(7), [](OrderLine &l) { l.spare6 = QStringLiteral("P"); })),
        in(purchase(7, 7)),
        in(changed(purchase(7, 3),
                   [](OrderLine &l) {
                       // The line is ordered 7 and delivered 3, so it would count by its first
                       // quantity. With these two fields set it must still be left out, because
                       // its second quantity of 3 equals the 3 delivered.
                       l.spare9 = -1;
                       l.secondQuantity = 3;
                   })),
    };
}

} // namespace

// The fixture is built once for the whole class, because building it is the costly part; `init`
// only resets it.
void TestStockLookups::initTestCase() {
    m_fixture = std::make_unique<StockTestFixture>();
}

// Runs before every data row as well, which is what lets every row start from a product without
// order lines.
void TestStockLookups::init() {
    m_fixture->reset();
}

void TestStockLookups::openPurchaseOrders_data() {
    QTest::addColumn<QList<OrderLine>>("lines");
    QTest::addColumn<QString>("text");

    // A non-midnight timestamp on the later line, so that the expected text has to carry hours,
    // minutes and seconds.
    const QDateTime afternoon(QDate(2026, 3, 7), QTime(14, 30, 5));
    QTest::newRow("one open line, ordered at midnight: the date alone")
        << QList<OrderLine>{purchase(12)} << "Siparis Tarihi:05.03.2026 12 Adet";
    // The open quantity is 10 − 4 = 6 plus 2.5 = 8.5, printed with a decimal comma as "8,5".
    QTest::newRow("the last order's time when it is not midnight, open quantities summed")
        << QList<OrderLine>{purchase(10, 4), purchase(2.5, 0, afternoon)}
        << "Siparis Tarihi:07.03.2026 14:30:05 8,5 Adet";
    // Of the seven lines only the purchase of 3 counts: the five excluded lines and the customer
    // order of 9 add nothing.
    QTest::newRow("closed, other branch, 'P', delivered and customer lines left out")
        << linesThatNeverCount("G") + QList<OrderLine>{customerOrder(9), purchase(3)}
        << "Siparis Tarihi:05.03.2026 3 Adet";
    // When no line counts, the result is an empty string, not a date with "0 Adet".
    QTest::newRow("only lines that do not count") << linesThatNeverCount("G") << "";
    QTest::newRow("no line at all") << QList<OrderLine>{} << "";
    // Ordered and delivered are both 6, so the first quantity adds 0. The line still makes the
    // text appear because its second quantity of 8 is still open.
    QTest::newRow("second-quantity line still open on its second quantity")
        << QList<OrderLine>{changed(purchase(6, 6),
                                    [](OrderLine &l) {
                                        l.spare9 = -1;
                                        l.secondQuantity = 8;
                                    })}
        << "Siparis Tarihi:05.03.2026 0 Adet";
    // Free goods still to come keep a line listed even when the delivered quantity equals the
    // ordered one, so its quantity shows as 0.
    QTest::newRow("free goods still to come keep a delivered line open")
        << QList<OrderLine>{changed(purchase(4, 4), [](OrderLine &l) { l.freeGoods = 1; })}
        << "Siparis Tarihi:05.03.2026 0 Adet";
}

void TestStockLookups::openPurchaseOrders() {
    QFETCH(QList<OrderLine>, lines);
    QFETCH(QString, text);
    // A product with no existing lines, so the expected text depends only on the lines this row
    // adds.
    const QString product = m_fixture->productWithoutOrders();
    for (const OrderLine &line : lines)
        m_fixture->addOrderLine(product, line);

    QCOMPARE(StockLookups(m_fixture->connection).openPurchaseOrders(product), text);
}

void TestStockLookups::openCustomerOrders_data() {
    QTest::addColumn<QList<OrderLine>>("lines");
    QTest::addColumn<QString>("text");

    QTest::newRow("open quantities summed")
        << QList<OrderLine>{customerOrder(5, 2), customerOrder(1.25)}
        << "Müşteri Siparişi :4,25 Adet";
    QTest::newRow("closed, other branch, 'P', delivered and purchase lines left out")
        << linesThatNeverCount("C") + QList<OrderLine>{purchase(9), customerOrder(2)}
        << "Müşteri Siparişi :2 Adet";
    QTest::newRow("only lines that do not count") << linesThatNeverCount("C") << "";
}

void TestStockLookups::openCustomerOrders() {
    QFETCH(QList<OrderLine>, lines);
    QFETCH(QString, text);
    const QString product = m_fixture->productWithoutOrders();
    for (const OrderLine &line : lines)
        m_fixture->addOrderLine(product, line);

    const StockLookups lookups(m_fixture->connection);
    QCOMPARE(lookups.openCustomerOrders(product, true), text);
    // With `false` the result is empty even though counting lines exist.
    QCOMPARE(lookups.openCustomerOrders(product, false), QString());
}

// The query picks the first product code, in code order, at branch 0 that has a "G" line and an
// open, non-'P' "C" line, both with the same `STHAR_HTUR` value. The regular expressions check
// only the shape of the text because the demo quantities are not fixed here. `\d+` allows whole
// numbers only, so a fractional sum would fail the check.
void TestStockLookups::openOrdersOfTheDemoCatalogue() {
    // A product of the demo data with open purchase and customer orders at the head office.
    const QString product = m_fixture->firstValue(QStringLiteral(
        "SELECT g.STOK_KODU FROM TBLSIPATRA g WHERE g.SUBE_KODU = 0 AND g.STHAR_GCKOD = 'G' "
        "AND g.STHAR_HTUR = 'H' AND EXISTS (SELECT 1 FROM TBLSIPATRA c WHERE c.STOK_KODU = "
        "g.STOK_KODU AND c.SUBE_KODU = 0 AND c.STHAR_GCKOD = 'C' AND c.STHAR_HTUR = 'H' AND "
        "c.STHAR_GCMIK > c.FIRMA_DOVTUT AND IFNULL(c.C_YEDEK6, '') <> 'P') ORDER BY 1 LIMIT 1"));
    QVERIFY(!product.isEmpty());
    const StockLookups lookups(m_fixture->connection);

    const QString purchases = lookups.openPurchaseOrders(product);
    QVERIFY2(QRegularExpression(QStringLiteral(R"(^Siparis Tarihi:\d\d\.\d\d\.\d{4} \d+ Adet$)"))
                 .match(purchases)
                 .hasMatch(),
             qPrintable(purchases));
    const QString customers = lookups.openCustomerOrders(product, true);
    QVERIFY2(QRegularExpression(QStringLiteral(R"(^Müşteri Siparişi :\d+ Adet$)"))
                 .match(customers)
                 .hasMatch(),
             qPrintable(customers));
}

void TestStockLookups::dealerNeverAsksForCustomerOrders() {
    // Not even a lost connection shows: for a dealer there is nothing to ask.
    m_fixture->connection.close();
    QCOMPARE(StockLookups(m_fixture->connection).openCustomerOrders("AKS-00565", false),
             QString());
}

void TestStockLookups::supplierStockTellsRepresentativesMore() {
    const QString product = m_fixture->productWithoutOrders();
    // One supplier row: quantity 42, a note and an update time, bound through named placeholders.
    m_fixture->exec(QStringLiteral("INSERT INTO TB_TEDARIKCISTOK (STOK_KODU, MIKTAR, ACIKLAMA, "
                                   "GUNCELLEME) VALUES (:KOD, 42, :ACIKLAMA, :ZAMAN)"),
                    {{"KOD", product},
                     {"ACIKLAMA", QStringLiteral("Temin süresi 3 iş günü.")},
                     {"ZAMAN", QDateTime(QDate(2026, 3, 5), QTime(9, 15))}});
    const StockLookups lookups(m_fixture->connection);

    // With `false` only the fixed availability sentence comes back. The note, quantity and time
    // stay hidden.
    QCOMPARE(lookups.supplierStockText(product, false),
             QStringLiteral("Üretici stoğunda mevcuttur."));
    // With `true` the text is the note, then the quantity, then the update time as day.month.year
    // hours:minutes.
    QCOMPARE(lookups.supplierStockText(product, true),
             QStringLiteral("Temin süresi 3 iş günü. Üretici stoğu: 42 adet (05.03.2026 09:15)"));
}

void TestStockLookups::supplierStockOfAnUnknownProductIsEmpty() {
    const StockLookups lookups(m_fixture->connection);
    // No supplier row gives empty text in both modes, for a product that exists and for a code
    // that does not.
    QCOMPARE(lookups.supplierStockText(m_fixture->productWithoutOrders(), true), QString());
    QCOMPARE(lookups.supplierStockText("YOK-99999", false), QString());
}

void TestStockLookups::stockNote() {
    const QString product = m_fixture->productWithoutOrders();
    const StockLookups lookups(m_fixture->connection);
    // Empty before a note row exists. After the insert, the note comes back unchanged.
    QCOMPARE(lookups.stockNote(product), QString());

    m_fixture->exec(QStringLiteral("INSERT INTO TBLSTOKBIL (STOK_KODU, BILGI) VALUES (:KOD, "
                                   ":BILGI)"),
                    {{"KOD", product}, {"BILGI", QStringLiteral("Sağ-sol takım satılır.")}});
    QCOMPARE(lookups.stockNote(product), QStringLiteral("Sağ-sol takım satılır."));
}

void TestStockLookups::failuresThrow_data() {
    // Each row's integer picks a branch of the switch in `failuresThrow`, and the row names say
    // which lookup it is.
    QTest::addColumn<int>("lookup");
    QTest::newRow("supplier stock") << 0;
    QTest::newRow("stock note") << 1;
    QTest::newRow("open purchase orders") << 2;
    QTest::newRow("open customer orders") << 3;
}

void TestStockLookups::failuresThrow() {
    QFETCH(int, lookup);
    // With the connection closed, every lookup that really queries must throw.
    m_fixture->connection.close();
    const StockLookups lookups(m_fixture->connection);
    const QString product = QStringLiteral("AKS-00565");
    // Every branch returns a `QString`, so the lambda has one return type. Value 3 reaches
    // `default`, which passes `true` so the customer-order read actually queries.
    const auto run = [&] {
        switch (lookup) {
        case 0:
            return lookups.supplierStockText(product, true);
        case 1:
            return lookups.stockNote(product);
        case 2:
            return lookups.openPurchaseOrders(product);
        default:
            return lookups.openCustomerOrders(product, true);
        }
    };
    QVERIFY_THROWS_EXCEPTION(db::DbError, run());
}

// Runs without a GUI application, since these tests touch only the database.
QTEST_GUILESS_MAIN(TestStockLookups)
#include "tst_stocklookups.moc"
