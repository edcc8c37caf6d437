/*
 * Checks the pure order-line rules with table-driven Qt tests, so no window or database is
 * involved. Each `_data` method lists rows of inputs and expected results. Its paired slot fetches
 * one row at a time and compares it against a static `OrderLineRules` function. The rules covered
 * are the case question and rounding to whole cases, the minimum-multiple test, which refusal
 * `check` reports first, and the two-way conversion between an extra discount and a price.
 */
#include "ordering/OrderLineRules.h"

#include <QtTest>

// The order-line entry's rules without its window: the case question with the worked
// examples, minimum multiples, the order of the refusals, and the extra discount kept in
// step with its price.
class TestOrderLineRules : public QObject {
    Q_OBJECT

private slots:
    void caseQuestion_data();
    void caseQuestion();
    void minimumMultiple_data();
    void minimumMultiple();
    void refusalsInOrder_data();
    void refusalsInOrder();
    void priceFollowsDiscount_data();
    void priceFollowsDiscount();
    void discountFollowsPrice_data();
    void discountFollowsPrice();
};

// Every row gives both answers for one quantity: whether the case question is asked, and what
// rounding to whole cases yields. For example, 30 pieces at 12 per case is 2.5 cases, so the
// question is asked and the rounded value is 36.
void TestOrderLineRules::caseQuestion_data() {
    QTest::addColumn<double>("quantity");
    QTest::addColumn<int>("perCase");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<double>("wholeCases");
    // Twelve pieces per case, as in the worked examples.
    QTest::newRow("one case") << 12.0 << 12 << false << 12.0;
    QTest::newRow("two cases") << 24.0 << 12 << false << 24.0;
    // The two answers are independent. At 12 per case, 5 is under the half-case mark of 6, so no
    // question is asked, yet `toWholeCases` still rounds up to 12.
    QTest::newRow("below half a case") << 5.0 << 12 << false << 12.0;
    QTest::newRow("half a case") << 6.0 << 12 << true << 12.0;
    QTest::newRow("two and a half cases") << 30.0 << 12 << true << 36.0;
    // Being just one piece over a whole case still asks: 13 leaves 1 piece in the next case, and
    // the rounded value is 24.
    QTest::newRow("a case and one") << 13.0 << 12 << true << 24.0;
    // A fraction rounds up before the multiple test: 11.5 is twelve pieces.
    QTest::newRow("fraction up to a case") << 11.5 << 12 << false << 12.0;
    // No real cases: never asked, never rounded.
    QTest::newRow("one piece per case") << 7.0 << 1 << false << 7.0;
    QTest::newRow("no case size") << 7.0 << 0 << false << 7.0;
    QTest::newRow("negative case size") << 7.0 << -4 << false << 7.0;
    // At 2 per case the half-case mark is 1, so 3 pieces (one case and a half) asks and rounds up
    // to 4.
    QTest::newRow("two per case, odd") << 3.0 << 2 << true << 4.0;
}

void TestOrderLineRules::caseQuestion() {
    QFETCH(double, quantity);
    QFETCH(int, perCase);
    QFETCH(bool, asks);
    QFETCH(double, wholeCases);
    QCOMPARE(OrderLineRules::asksCaseQuestion(quantity, perCase), asks);
    QCOMPARE(OrderLineRules::toWholeCases(quantity, perCase), wholeCases);
}

void TestOrderLineRules::minimumMultiple_data() {
    QTest::addColumn<double>("quantity");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<bool>("multiple");
    QTest::newRow("12 with a minimum of 5") << 12.0 << 5 << false;
    QTest::newRow("15 with a minimum of 5") << 15.0 << 5 << true;
    QTest::newRow("anything with a minimum of 1") << 7.0 << 1 << true;
    // The fraction rounds up first, 9.5 to 10, and 10 divides by 2.
    QTest::newRow("fraction rounds up to a multiple") << 9.5 << 2 << true;
    // Here 10.5 rounds up to 11, which is odd, so it is not a multiple of 2.
    QTest::newRow("fraction rounds up past a multiple") << 10.5 << 2 << false;
    // Without a minimum nothing is a multiple of it, and nothing divides by it.
    QTest::newRow("minimum 0") << 6.0 << 0 << false;
    QTest::newRow("negative minimum") << 6.0 << -3 << false;
}

void TestOrderLineRules::minimumMultiple() {
    QFETCH(double, quantity);
    QFETCH(int, minimum);
    QFETCH(bool, multiple);
    QCOMPARE(OrderLineRules::isMultipleOfMinimum(quantity, minimum), multiple);
}

// The columns map one to one onto the `Entry` fields set in `refusalsInOrder`. `Refusal` has to be
// registered with the Qt meta-type system to work as a test column.
void TestOrderLineRules::refusalsInOrder_data() {
    using R = OrderLineRules::Refusal;
    QTest::addColumn<double>("quantity");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<double>("discount");
    QTest::addColumn<int>("ceiling");
    QTest::addColumn<bool>("ceilingApplies");
    QTest::addColumn<R>("refusal");
    // The rows pin down which refusal wins. Zero quantity is checked first, then a missing
    // minimum, then the multiple, and only then the discount ceiling, so an excessive discount is
    // reported only on an otherwise valid line.
    QTest::newRow("fine") << 10.0 << 5 << 3.0 << 5 << true << R::None;
    QTest::newRow("zero quantity first") << 0.0 << 0 << 90.0 << 5 << true << R::ZeroQuantity;
    QTest::newRow("negative quantity") << -5.0 << 5 << 0.0 << 5 << true << R::ZeroQuantity;
    QTest::newRow("no minimum before the ceiling")
        << 10.0 << 0 << 90.0 << 5 << true << R::NoMinimum;
    QTest::newRow("multiple before the ceiling")
        << 12.0 << 5 << 90.0 << 5 << true << R::NotMultiple;
    // The ceiling check is inclusive: 5.0 against a ceiling of 5 passes, while 5.01 is refused.
    QTest::newRow("above the ceiling") << 10.0 << 5 << 5.01 << 5 << true << R::DiscountCeiling;
    QTest::newRow("at the ceiling") << 10.0 << 5 << 5.0 << 5 << true << R::None;
    // When `ceilingApplies` is false, even a 50 % discount against a ceiling of 5 produces no
    // refusal.
    QTest::newRow("ceiling not held for this user") << 10.0 << 5 << 50.0 << 5 << false << R::None;
}

void TestOrderLineRules::refusalsInOrder() {
    QFETCH(double, quantity);
    QFETCH(int, minimum);
    QFETCH(double, discount);
    QFETCH(int, ceiling);
    QFETCH(bool, ceilingApplies);
    QFETCH(OrderLineRules::Refusal, refusal);
    OrderLineRules::Entry entry;
    entry.quantity = quantity;
    entry.minimum = minimum;
    entry.extraDiscount = discount;
    entry.discountCeiling = ceiling;
    entry.ceilingApplies = ceilingApplies;
    QCOMPARE(OrderLineRules::check(entry), refusal);
}

void TestOrderLineRules::priceFollowsDiscount_data() {
    QTest::addColumn<double>("discount");
    QTest::addColumn<double>("net");
    QTest::addColumn<double>("price");
    QTest::newRow("no discount") << 0.0 << 229.6529 << 229.65;
    // Worked example: 229.6529 × 0.90 = 206.68761, which rounds to 206.69. The same net price with
    // no discount rounds to 229.65.
    QTest::newRow("ten percent") << 10.0 << 229.6529 << 206.69;
    QTest::newRow("whole discount") << 100.0 << 229.6529 << 0.0;
    QTest::newRow("net price 0") << 10.0 << 0.0 << 0.0;
    // A half cent goes to the even neighbour: 0.125 -> 0.12, 0.375 -> 0.38.
    QTest::newRow("tie down to even") << 50.0 << 0.25 << 0.12;
    QTest::newRow("tie up to even") << 25.0 << 0.5 << 0.38;
}

void TestOrderLineRules::priceFollowsDiscount() {
    QFETCH(double, discount);
    QFETCH(double, net);
    QFETCH(double, price);
    QCOMPARE(OrderLineRules::priceForDiscount(discount, net), price);
}

void TestOrderLineRules::discountFollowsPrice_data() {
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("net");
    QTest::addColumn<bool>("known");
    QTest::addColumn<double>("discount");
    QTest::newRow("ninety of a hundred") << 90.0 << 100.0 << true << 10.0;
    // Worked example: 3 / 3.33 = 0.9009…, so the discount is 100 − 90.09 = 9.91 after rounding to
    // two decimals.
    QTest::newRow("rounded to two decimals") << 3.0 << 3.33 << true << 9.91;
    // A price above the net price gives a negative discount, and the result is still reported as
    // known.
    QTest::newRow("above the net price") << 110.0 << 100.0 << true << -10.0;
    QTest::newRow("free") << 0.0 << 100.0 << true << 100.0;
    // No net price, no discount a price could stand for: no division by zero.
    QTest::newRow("net price 0") << 5.0 << 0.0 << false << 0.0;
}

void TestOrderLineRules::discountFollowsPrice() {
    QFETCH(double, price);
    QFETCH(double, net);
    QFETCH(bool, known);
    QFETCH(double, discount);
    // An empty optional means "no discount can be derived". The stored value is only compared when
    // the row expects one.
    const std::optional<double> result = OrderLineRules::discountForPrice(price, net);
    QCOMPARE(result.has_value(), known);
    if (known)
        QCOMPARE(*result, discount);
}

QTEST_APPLESS_MAIN(TestOrderLineRules)
#include "tst_orderlinerules.moc"
