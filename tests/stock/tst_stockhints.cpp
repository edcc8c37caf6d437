/*
 * Checks the StockHints rules against expected texts. The pure formatters (price breakdown, price
 * text and the value-coded hints) are called statically from table rows. The hints that read the
 * user, the settings, the database and the call caption are built from the fixture's context. Many
 * tests build the StockHints object first and only then change the role, settings or caption on
 * the fixture, so they prove those values are read at call time. Lookup failures are forced by
 * closing the fixture's connection and then checking what the fixture recorded in its errors list.
 */
#include "StockTestFixture.h"
#include "stock/StockHints.h"

#include <QtTest>

namespace {

// Expected purchase-order part of the open-order text for the product from productWithOpenOrders,
// whose purchase line has 12 ordered.
const QString kPurchases = QStringLiteral("Siparis Tarihi:05.03.2026 12 Adet");
// Expected customer-order part: the customer line has 5 ordered and 2 delivered, so 3 remain open.
const QString kCustomers = QStringLiteral("Müşteri Siparişi :3 Adet");

// Role put on the fixture's user before a status hint is asked; Neither leaves the flag empty.
enum class Role { Dealer, Representative, Neither };

// Dealer sets Plasiyermi to "H", Representative to "E" and Neither to an empty QString; the tables
// show Neither taking the representative path but with no customer part.
void setRole(TProgramUser &user, Role role) {
    user.Plasiyermi = role == Role::Dealer           ? QStringLiteral("H")
                      : role == Role::Representative ? QStringLiteral("E")
                                                     : QString();
}

} // namespace

// Lets Role be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Role)

// The hint rules: the plain ones from their values, the ones that read the user, the settings
// and the database on the demo database with order lines laid out for the case.
class TestStockHints : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void priceBreakdown_data();
    void priceBreakdown();
    void yourPrice_data();
    void yourPrice();
    void valueHints_data();
    void valueHints();
    void searchEquivalentsFollowTheSetting_data();
    void searchEquivalentsFollowTheSetting();
    void searchStatus_data();
    void searchStatus();
    void basketStatus_data();
    void basketStatus();
    void openOrderTextWithNothingOpenIsALineBreak();
    void callCaptionIsReadWhenAsked();
    void stockNote();
    void supplierStockFollowsTheRole();
    void failingLookUpsAreReportedAndGiveNoHint_data();
    void failingLookUpsAreReportedAndGiveNoHint();
    void failingNoteIsNotReported();
    void aFailingErrorHandlerStaysInside();

private:
    // Purchase and customer orders of a product of its own; returns the product.
    QString productWithOpenOrders();

    // Made once in initTestCase; init resets it before each test function and each data row.
    std::unique_ptr<StockTestFixture> m_fixture;
};

void TestStockHints::initTestCase() {
    m_fixture = std::make_unique<StockTestFixture>();
}

void TestStockHints::init() {
    // Runs before every data row, so order lines and inserted rows from one case never reach the
    // next.
    m_fixture->reset();
}

// Runs after every row, including the failing-lookup rows, so any hint path that shows a dialog
// fails the test.
void TestStockHints::cleanup() {
    // Hints never speak to the user.
    QVERIFY(m_fixture->dialogs.messages().isEmpty());
}

// Starts from a product with no orders, so the open-order text depends only on the two lines added
// here.
QString TestStockHints::productWithOpenOrders() {
    const QString product = m_fixture->productWithoutOrders();
    StockTestFixture::OrderLine line;
    line.ordered = 12;
    m_fixture->addOrderLine(product, line);
    // The line object is reused: direction "C" turns the second line into the customer order, and
    // 5 ordered with 2 delivered leaves the 3 expected in kCustomers.
    line.direction = QStringLiteral("C");
    line.ordered = 5;
    line.delivered = 2;
    m_fixture->addOrderLine(product, line);
    return product;
}

// Seven rates per row. Zero and negative rates count as none, decimals use a comma, and prices use
// dot grouping with a comma decimal. The expected strings pin the exact plus layout, including a
// lone fourth rate with no plus, a lone seventh rate with a leading plus, and "12,25+" when only
// the second and a negative sixth rate are set.
void TestStockHints::priceBreakdown_data() {
    QTest::addColumn<QList<double>>("rates");
    QTest::addColumn<double>("net");
    QTest::addColumn<double>("netWithVat");
    QTest::addColumn<QString>("text");

    // Shared tail: two carriage returns, the net price, one carriage return, then the net price
    // with VAT, each ending in " TL".
    const QString prices = QStringLiteral("\r\rNet Fiyat : 1.234,50 TL\rKDV'li Net Fiyat : "
                                          "1.481,40 TL");
    QTest::newRow("general and line rates, gaps keep their plus")
        << QList<double>{10, 5, 0, 0, 3, 0, 0} << 1234.5 << 1481.4
        << "İskonto : %10+5++3" + prices;
    QTest::newRow("no discount") << QList<double>{0, 0, 0, 0, 0, 0, 0} << 1234.5 << 1481.4
                                 << "İskonto : %" + prices;
    QTest::newRow("every rate") << QList<double>{1, 2, 3, 4, 5, 6, 7} << 1234.5 << 1481.4
                                << "İskonto : %1+2+3+4+5+6+7" + prices;
    QTest::newRow("fourth rate alone stands bare")
        << QList<double>{0, 0, 0, 4, 0, 0, 0} << 1234.5 << 1481.4 << "İskonto : %4" + prices;
    QTest::newRow("last rate alone")
        << QList<double>{0, 0, 0, 0, 0, 0, 7.5} << 1234.5 << 1481.4 << "İskonto : %+7,5" + prices;
    QTest::newRow("negative rates count as none")
        << QList<double>{-2, 12.25, 0, 0, 0, -1, 0} << 1234.5 << 1481.4
        << "İskonto : %12,25+" + prices;
    // 1234567.891 is rounded to two decimals and grouped as "1.234.567,89"; a zero price still
    // prints "0,00".
    QTest::newRow("large and zero prices")
        << QList<double>{0, 0, 0, 0, 0, 0, 0} << 1234567.891 << 0.0
        << "İskonto : %\r\rNet Fiyat : 1.234.567,89 TL\rKDV'li Net Fiyat : 0,00 TL";
}

void TestStockHints::priceBreakdown() {
    QFETCH(QList<double>, rates);
    QFETCH(double, net);
    QFETCH(double, netWithVat);
    QFETCH(QString, text);
    QCOMPARE(StockHints::priceBreakdown(rates, net, netWithVat), text);
}

// Two decimals always, with dots between thousands: 0.5 becomes "0,50" and 2345678 becomes
// "2.345.678,00".
void TestStockHints::yourPrice_data() {
    QTest::addColumn<double>("price");
    QTest::addColumn<QString>("text");
    QTest::newRow("thousands") << 1481.4 << "1.481,40";
    QTest::newRow("small") << 0.5 << "0,50";
    QTest::newRow("zero") << 0.0 << "0,00";
    QTest::newRow("millions") << 2345678.0 << "2.345.678,00";
}

void TestStockHints::yourPrice() {
    QFETCH(double, price);
    QFETCH(QString, text);
    QCOMPARE(StockHints::yourPrice(price), text);
}

// Values come as int, double or string so each rule is shown to read the QVariant's value, not its
// type. complement gives its hint for 1 and above; campaign knows only 1 and 2; purchase knows
// ascending combinations of the digits 1, 2 and 3; basketEquivalents knows only 1 and 2.
void TestStockHints::valueHints_data() {
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("hint");

    QTest::newRow("complement 1") << "complement" << QVariant(1) << "Tamamlayıcısı var";
    QTest::newRow("complement above 1") << "complement" << QVariant(2.0) << "Tamamlayıcısı var";
    QTest::newRow("complement as text") << "complement" << QVariant("1") << "Tamamlayıcısı var";
    QTest::newRow("complement 0") << "complement" << QVariant(0) << "";
    // A null QVariant gives an empty hint, the same as 0.
    QTest::newRow("complement empty") << "complement" << QVariant() << "";
    QTest::newRow("net-price campaign") << "campaign" << QVariant(1) << "Net Fiyat Kampanyası";
    QTest::newRow("percentage campaign") << "campaign" << QVariant(2.0) << "Yüzde Kampanyası";
    QTest::newRow("no campaign") << "campaign" << QVariant(0) << "";
    QTest::newRow("unknown campaign") << "campaign" << QVariant(3) << "";
    QTest::newRow("bought this year") << "purchase" << QVariant("1") << "Bu sene almış";
    QTest::newRow("bought last year") << "purchase" << QVariant("2") << "Geçen sene almış";
    QTest::newRow("in the basket") << "purchase" << QVariant(3) << "Sepette var";
    QTest::newRow("both years") << "purchase" << QVariant("12") << "Bu Sene ve geçen sene almış";
    // Surrounding spaces are ignored: " 13 " gives the same hint as "13".
    QTest::newRow("this year, basket")
        << "purchase" << QVariant(" 13 ") << "Bu Sene almış ve sepette var";
    QTest::newRow("last year, basket")
        << "purchase" << QVariant("23") << "Geçen Sene almış ve sepette var";
    QTest::newRow("everything") << "purchase" << QVariant("123")
                                << "Bu Sene, geçen sene almış ve sepette var";
    // The digits must be in ascending order: "21" matches none of the known combinations and gives
    // an empty hint.
    QTest::newRow("digits in another order") << "purchase" << QVariant("21") << "";
    QTest::newRow("no purchase") << "purchase" << QVariant("") << "";
    QTest::newRow("basket equivalents in stock")
        << "basketEquivalents" << QVariant(1) << "Muadili var, stokta mevcut";
    QTest::newRow("basket equivalents out of stock")
        << "basketEquivalents" << QVariant("2") << "Muadili var, stokta mevcut değil";
    QTest::newRow("basket without equivalents") << "basketEquivalents" << QVariant(0) << "";
    // 3 is not an equivalents code, so the hint is empty.
    QTest::newRow("basket equivalents count 3") << "basketEquivalents" << QVariant(3) << "";
}

void TestStockHints::valueHints() {
    QFETCH(QString, rule);
    QFETCH(QVariant, value);
    QFETCH(QString, hint);
    // Any rule name other than the first three falls through to basketEquivalents.
    if (rule == "complement")
        QCOMPARE(StockHints::complement(value), hint);
    else if (rule == "campaign")
        QCOMPARE(StockHints::campaign(value), hint);
    else if (rule == "purchase")
        QCOMPARE(StockHints::purchase(value), hint);
    else
        QCOMPARE(StockHints::basketEquivalents(value), hint);
}

// byStock is written to MuadilVarYok. When it is true, 1 and 2 are told apart as in
// basketEquivalents; when it is false, both give the plain "Muadili var".
void TestStockHints::searchEquivalentsFollowTheSetting_data() {
    QTest::addColumn<bool>("byStock");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("hint");
    QTest::newRow("told apart, in stock") << true << QVariant(1) << "Muadili var, stokta mevcut";
    QTest::newRow("told apart, out of stock")
        << true << QVariant(2) << "Muadili var, stokta mevcut değil";
    QTest::newRow("not told apart, in stock") << false << QVariant(1) << "Muadili var";
    QTest::newRow("not told apart, out of stock") << false << QVariant("2") << "Muadili var";
    QTest::newRow("none") << true << QVariant(0) << "";
    QTest::newRow("none, not told apart") << false << QVariant(0) << "";
}

void TestStockHints::searchEquivalentsFollowTheSetting() {
    QFETCH(bool, byStock);
    QFETCH(QVariant, value);
    QFETCH(QString, hint);
    const StockHints hints(m_fixture->context());
    // The setting is loaded after login, after the hints were made.
    m_fixture->properties.MuadilVarYok = byStock;
    // Passing proves searchEquivalents reads MuadilVarYok on each call rather than keeping a copy
    // from construction.
    QCOMPARE(hints.searchEquivalents(value), hint);
}

// Without the profile flag, only "3YOL" gives the open-order text, with the customer part for a
// representative only; other codes give fixed texts and unknown or empty codes give nothing. With
// the flag, representatives and users of neither role get the open-order text on any code, even an
// empty one. Dealers keep the fixed texts, except that "3YOL" becomes "Stok Tedarik Sürecinde".
void TestStockHints::searchStatus_data() {
    QTest::addColumn<bool>("profileFlag");
    QTest::addColumn<Role>("role");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("hint");

    // A dealer's text still ends in the carriage return that would separate it from the customer
    // part.
    const QString forDealer = kPurchases + "\r";
    const QString forRepresentative = kPurchases + "\r" + kCustomers;
    QTest::newRow("on the way: open orders, for a dealer")
        << false << Role::Dealer << "3YOL" << forDealer;
    QTest::newRow("on the way: open orders, for a representative")
        << false << Role::Representative << "3YOL" << forRepresentative;
    QTest::newRow("in stock") << false << Role::Representative << "1VAR"
                              << "Stok Var";
    QTest::newRow("critical") << false << Role::Dealer << "2KRT"
                              << "Stok Kritik Miktarda";
    QTest::newRow("on order") << false << Role::Dealer << "4SU"
                              << "Sipariş Üzerine Getirtilir.";
    QTest::newRow("out of stock") << false << Role::Dealer << "5YOK"
                                  << "Stok Yok";
    // searchStatus sets the fixture's caption to "Lütfen arayınız", so this row shows the caption
    // replacing the default "Arayınız..".
    QTest::newRow("please call: the legend's caption") << false << Role::Dealer << "3ARA"
                                                       << "Lütfen arayınız";
    QTest::newRow("being received") << false << Role::Dealer << "3MAL"
                                    << "Mal Kabul Aşamasında.";
    QTest::newRow("unknown code") << false << Role::Representative << "9XYZ"
                                  << "";
    QTest::newRow("empty code") << false << Role::Dealer << ""
                                << "";
    QTest::newRow("profile: representative gets open orders in stock")
        << true << Role::Representative << "1VAR" << forRepresentative;
    QTest::newRow("profile: representative gets open orders on any cell")
        << true << Role::Representative << "" << forRepresentative;
    QTest::newRow("profile: neither role counts as representative, reads no customer orders")
        << true << Role::Neither << "5YOK" << forDealer;
    QTest::newRow("profile: dealer's on the way is fixed") << true << Role::Dealer << "3YOL"
                                                           << "Stok Tedarik Sürecinde";
    QTest::newRow("profile: dealer's other codes") << true << Role::Dealer << "2KRT"
                                                   << "Stok Kritik Miktarda";
    QTest::newRow("profile: dealer's unknown code") << true << Role::Dealer << "X"
                                                    << "";
}

void TestStockHints::searchStatus() {
    QFETCH(bool, profileFlag);
    QFETCH(Role, role);
    QFETCH(QString, code);
    QFETCH(QString, hint);
    // A fresh product for each row: 12 on purchase order and 3 open customer units.
    const QString product = productWithOpenOrders();
    // Set before the hints are built; callCaptionIsReadWhenAsked covers a caption that changes
    // afterwards.
    m_fixture->callCaption = QStringLiteral("Lütfen arayınız");
    const StockHints hints(m_fixture->context());
    // Login and the company profile come after the grids are dressed.
    setRole(m_fixture->user, role);
    m_fixture->pageSettings.profile.representativeOpenOrderHint = profileFlag;

    QCOMPARE(hints.searchStatus(code, product), hint);
    // The open-order lookups of these rows must succeed without recording any error.
    QVERIFY(m_fixture->errors.isEmpty());
}

// A representative gets the open-order text on any code, and neither role gets it without the
// customer part. A dealer gets fixed texts: "3YOL" is fixed here too, and "3ARA" keeps the default
// "Arayınız.." because this test sets no caption. Codes are case sensitive, so "1var" gives
// nothing.
void TestStockHints::basketStatus_data() {
    QTest::addColumn<Role>("role");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("hint");

    QTest::newRow("representative: open orders on any code")
        << Role::Representative << "1VAR" << kPurchases + "\r" + kCustomers;
    QTest::newRow("representative: open orders on an empty code")
        << Role::Representative << "" << kPurchases + "\r" + kCustomers;
    QTest::newRow("neither role: open orders, no customer orders")
        << Role::Neither << "1VAR" << kPurchases + "\r";
    QTest::newRow("dealer: on the way is fixed") << Role::Dealer << "3YOL"
                                                 << "Stok Tedarik Sürecinde";
    QTest::newRow("dealer: in stock") << Role::Dealer << "1VAR"
                                      << "Stok Var";
    QTest::newRow("dealer: please call") << Role::Dealer << "3ARA"
                                         << "Arayınız..";
    QTest::newRow("dealer: unknown") << Role::Dealer << "1var"
                                     << "";
}

void TestStockHints::basketStatus() {
    QFETCH(Role, role);
    QFETCH(QString, code);
    QFETCH(QString, hint);
    const QString product = productWithOpenOrders();
    const StockHints hints(m_fixture->context());
    setRole(m_fixture->user, role);
    // The company profile's switch is for the search grid only.
    m_fixture->pageSettings.profile.representativeOpenOrderHint = true;

    QCOMPARE(hints.basketStatus(code, product), hint);
}

// With no order lines, the open-order text shrinks to the single carriage return, both through
// "3YOL" in the search grid and through openOrderText directly.
void TestStockHints::openOrderTextWithNothingOpenIsALineBreak() {
    const QString product = m_fixture->productWithoutOrders();
    m_fixture->loginAsRepresentative();
    const StockHints hints(m_fixture->context());
    QCOMPARE(hints.searchStatus("3YOL", product), QStringLiteral("\r"));
    QCOMPARE(hints.openOrderText(product), QStringLiteral("\r"));
}

// With no caption from the fixture, "3ARA" gives the default. After the fixture's caption changes,
// the same object returns the new text. A context whose callCaption is cleared falls back to the
// default, and the code " 3ARA " is trimmed before matching.
void TestStockHints::callCaptionIsReadWhenAsked() {
    const StockHints hints(m_fixture->context());
    QCOMPARE(hints.fixedStatus("3ARA"), QStringLiteral("Arayınız.."));
    m_fixture->callCaption = QStringLiteral("Fiyat sorunuz");
    QCOMPARE(hints.fixedStatus("3ARA"), QStringLiteral("Fiyat sorunuz"));

    StockHints::Context withoutLegend = m_fixture->context();
    // Clearing callCaption with {} leaves no function to call, which must not stop fixedStatus
    // from answering.
    withoutLegend.callCaption = {};
    QCOMPARE(StockHints(withoutLegend).fixedStatus(" 3ARA "), QStringLiteral("Arayınız.."));
}

// The first argument is the row's note flag. 1 as an int or a string gives the TBLSTOKBIL note for
// the product, 0 or null give an empty hint, and a product with no TBLSTOKBIL row gives an empty
// hint too.
void TestStockHints::stockNote() {
    const QString product = m_fixture->productWithoutOrders();
    m_fixture->exec(QStringLiteral("INSERT INTO TBLSTOKBIL (STOK_KODU, BILGI) VALUES (:K, :B)"),
                    {{"K", product}, {"B", QStringLiteral("Çift olarak değiştiriniz.")}});
    const StockHints hints(m_fixture->context());

    QCOMPARE(hints.stockNote(1, product), QStringLiteral("Çift olarak değiştiriniz."));
    QCOMPARE(hints.stockNote("1", product), QStringLiteral("Çift olarak değiştiriniz."));
    // The row says there is no note: no hint, whatever the database holds.
    QCOMPARE(hints.stockNote(0, product), QString());
    QCOMPARE(hints.stockNote(QVariant(), product), QString());
    // The row says there is one, but there is none.
    QCOMPARE(hints.stockNote(1, m_fixture->productWithoutOrders() + "-YOK"), QString());
}

// The same hints object answers differently before and after loginAsRepresentative, so the role is
// read on each call. Before the login the text is fixed; after it, the text is the row's ACIKLAMA
// followed by the quantity.
void TestStockHints::supplierStockFollowsTheRole() {
    const QString product = m_fixture->productWithoutOrders();
    m_fixture->exec(QStringLiteral("INSERT INTO TB_TEDARIKCISTOK (STOK_KODU, MIKTAR, ACIKLAMA) "
                                   "VALUES (:K, 0, 'Üretimi durdu.')"),
                    {{"K", product}});
    const StockHints hints(m_fixture->context());

    QCOMPARE(hints.supplierStock(product), QStringLiteral("Üretici stoğunda bulunmamaktadır."));
    m_fixture->loginAsRepresentative();
    QCOMPARE(hints.supplierStock(product), QStringLiteral("Üretimi durdu. Üretici stoğu: 0 adet"));
    // A product the manufacturer reports nothing of: an empty hint.
    QCOMPARE(hints.supplierStock(m_fixture->productWithoutOrders() + "-YOK"), QString());
}

// Each of these three lookups must report exactly one error when the connection is gone.
void TestStockHints::failingLookUpsAreReportedAndGiveNoHint_data() {
    QTest::addColumn<QString>("hint");
    QTest::newRow("supplier stock") << "supplier";
    QTest::newRow("open orders of the search grid") << "search";
    QTest::newRow("open orders of the basket") << "basket";
}

void TestStockHints::failingLookUpsAreReportedAndGiveNoHint() {
    QFETCH(QString, hint);
    m_fixture->loginAsRepresentative();
    const StockHints hints(m_fixture->context());
    // Closed after the hints are built, so the next database read inside the hint fails.
    m_fixture->connection.close();

    QString text = QStringLiteral("not asked");
    if (hint == "supplier")
        text = hints.supplierStock("AKS-00565");
    else if (hint == "search")
        text = hints.searchStatus("3YOL", "AKS-00565");
    else
        text = hints.basketStatus("1VAR", "AKS-00565");
    QCOMPARE(text, QString());
    // Exactly one error per failing lookup, and of the lost-connection class.
    QCOMPARE(m_fixture->errors.size(), 1);
    QCOMPARE(m_fixture->errors.first().className, QStringLiteral("db::ConnectionLostError"));
    // The program's handler answers a lost connection: its marker must reach it.
    QVERIFY(m_fixture->errors.first().message.contains("[DBNETLIB][Connection"));
}

// A failing note lookup also gives an empty hint but, unlike the three lookups above, records no
// error.
void TestStockHints::failingNoteIsNotReported() {
    const StockHints hints(m_fixture->context());
    m_fixture->connection.close();
    QCOMPARE(hints.stockNote(1, "AKS-00565"), QString());
    QVERIFY(m_fixture->errors.isEmpty());
}

void TestStockHints::aFailingErrorHandlerStaysInside() {
    StockHints::Context context = m_fixture->context();
    int calls = 0;
    // This handler counts its calls and then throws. The test passes only if supplierStock catches
    // the handler's own exception, still returns an empty hint and calls the handler once.
    context.reportError = [&calls](std::exception_ptr) {
        ++calls;
        throw std::runtime_error("handler failed");
    };
    const StockHints hints(context);
    m_fixture->connection.close();
    QCOMPARE(hints.supplierStock("AKS-00565"), QString());
    QCOMPARE(calls, 1);
}

// No GUI application is started, because these hints need no widgets.
QTEST_GUILESS_MAIN(TestStockHints)
#include "tst_stockhints.moc"
