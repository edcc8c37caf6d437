// The basket procedures of the embedded company database, called through the access layer as
// the client calls them: reading the basket with its prices and totals, deleting the basket or
// one line, the quantity still open in earlier orders and the shipping types of the order
// window. They run on the real demo database with a test customer whose prices are known.
#include "FixtureDatabase.h"
#include "TestBasket.h"
#include "companydb/DemoDatabase.h"
#include "companydb/EmbeddedCompanyDatabase.h"
#include "companydb/ServerFunctions.h"
#include "core/Clock.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/StoredProcedure.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <sqlite3.h>

namespace {

using Proc = db::StoredProcedure;

// The customer whose basket lines fillTestBasket creates; TST.002 exists with an empty basket.
const QString kCari = QStringLiteral("TST.001");

// A customer with its own price condition and its own discount (ORAN7 = 5), and products
// whose rates are known:
//   TST-A  list 100, VAT 20, brand TSTMARKA: condition 10 and 5, product discount 10
//          -> net 100 x 0.90 x 0.95 x 0.90 x 0.95 = 73.1025; two equivalents; a picture
//   TST-B  list 50, VAT 10, another brand: the condition's general 20
//          -> net 50 x 0.80 x 0.95 = 38
//   TST-C  list 200, VAT 20, another brand, percentage campaign 10 plus 5
//          -> net 200 x 0.80 x 0.90 x 0.95 x 0.95 = 129.96
const char kFixture[] = R"sql(
INSERT INTO TB_KOSUL (KOSUL_KODU, ACIKLAMA, VADE_GUNU) VALUES ('TSTK', 'Test koşulu', 30);
INSERT INTO TB_KOSULISKONTO (KOSUL_KODU, MARKA, ISK1, ISK2, ISK3) VALUES
    ('TSTK', 'TSTMARKA', 10, 5, 0), ('TSTK', '', 20, 0, 0);
INSERT INTO tb_carisabit (cari_kod, cari_isim, KOSUL_KODU, PLASIYER_KODU, OZEL_ISKONTO,
                          RISK_LIMITI, VADE_GUNU)
VALUES ('TST.001', 'TEST OTOMOTİV', 'TSTK', 'P01', 5, 0, 45),
       ('TST.002', 'BOŞ SEPET TİCARET', 'TSTK', 'P01', 0, 0, 30);
INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, URETICI_KODU, MARKA, OLCU_BR1, BR1_PAYDA,
                          BR2_PAYDA, KDV_ORANI, SATIS_FIAT1, SATIR_ISKONTO, MUADILID)
VALUES ('TST-A', 'FREN BALATASI ÖN TEST', 'UA-100', 'TSTMARKA', 'ADET', 1, 12, 20, 100, 10,
        99001),
       ('TST-A2', 'FREN BALATASI ÖN MUADİL 1', 'UA-200', 'TSTDIGER', 'ADET', 1, 1, 20, 90, 0,
        99001),
       ('TST-A3', 'FREN BALATASI ÖN MUADİL 2', 'UA-300', 'TSTDIGER', 'ADET', 1, 1, 20, 95, 0,
        99001),
       ('TST-B', 'YAĞ FİLTRESİ TEST', 'UB-100', 'TSTDIGER', 'KUTU', 2, 24, 10, 50, 0, 0),
       ('TST-C', 'AMORTİSÖR TEST', 'UC-100', 'TSTDIGER', 'ADET', 1, 1, 20, 200, 0, 0);
INSERT INTO TB_KAMPANYA (STOK_KODU, KAMPANYA_TIPI, ISKONTO_ORANI, EK_ISKONTO, AKTIF)
VALUES ('TST-C', 2, 10, 5, 1);
INSERT INTO TB_DEPOBAKIYE (STOK_KODU, DEPO_KODU, GIRIS_MIK, CIKIS_MIK) VALUES ('TST-A', 1, 30, 5);
INSERT INTO TBLEVRAK (KOD, DOSYAADI, BILGI) VALUES ('TST-A', 'tst-a.jpg', x'FFD8FF');
)sql";

// The basket as the basket page reads it.
struct Basket {
    // The rows of ap_Sepet plus its four output parameters: gross, line discounts, all discounts
    // and VAT.
    db::RowSet rows;
    double brut = 0;
    double satirIsk = 0;
    double toplamIsk = 0;
    double kdv = 0;
};

// Calls ap_Sepet with the customer, the user's representative flag, representative code and
// terminal, and tumu; tumu true reads the customer's whole basket, false only the lines of this
// user, as basketTotals shows. Rows and outputs are read after execute.
Basket readBasket(db::Connection &connection, const QString &cari, const BasketUser &user,
                  bool tumu) {
    Proc sp(connection, QStringLiteral("ap_Sepet"));
    sp.addParameter(QStringLiteral("@CARIKOD"), Proc::Type::Text, Proc::Direction::Input, cari);
    sp.addParameter(QStringLiteral("@PLASIYERMI"), Proc::Type::Text, Proc::Direction::Input,
                    user.plasiyermi);
    sp.addParameter(QStringLiteral("@PLASIYERKODU"), Proc::Type::Text, Proc::Direction::Input,
                    user.plasiyerKodu);
    sp.addParameter(QStringLiteral("@TERMINALNO"), Proc::Type::Integer, Proc::Direction::Input,
                    user.terminal);
    sp.addParameter(QStringLiteral("@TUMU"), Proc::Type::Boolean, Proc::Direction::Input, tumu);
    // Output parameters get no value; their results are read back by name after execute.
    sp.addParameter(QStringLiteral("@BRUTTUTAR"), Proc::Type::Float, Proc::Direction::Output);
    sp.addParameter(QStringLiteral("@SATIRISK"), Proc::Type::Float, Proc::Direction::Output);
    sp.addParameter(QStringLiteral("@TOPLAMISK"), Proc::Type::Float, Proc::Direction::Output);
    sp.addParameter(QStringLiteral("@KDV"), Proc::Type::Float, Proc::Direction::Output);
    sp.execute();
    return {sp.rows(), sp.output(QStringLiteral("@BRUTTUTAR")).toDouble(),
            sp.output(QStringLiteral("@SATIRISK")).toDouble(),
            sp.output(QStringLiteral("@TOPLAMISK")).toDouble(),
            sp.output(QStringLiteral("@KDV")).toDouble()};
}

// Walks the rows from first to end collecting INCKEYNO, giving the line order the tests compare
// against lists of letters.
QList<qlonglong> keysOf(db::RowSet rows) {
    QList<qlonglong> keys;
    for (rows.first(); !rows.atEnd(); rows.next())
        keys.append(rows.value(QStringLiteral("INCKEYNO")).toLongLong());
    return keys;
}

// First column of the first row as an integer; used for COUNT(*) queries.
qlonglong scalar(db::Connection &connection, const QString &sql) {
    db::Query query(connection, sql);
    return query.open().value(0).toLongLong();
}

} // namespace

// Lets BasketUser be a QTest data column in basketTotals and deleteBasket.
Q_DECLARE_METATYPE(BasketUser)

class TestProceduresBasket : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void basketCarriesEveryGridField();
    void basketLinePrices_data();
    void basketLinePrices();
    void basketTotals_data();
    void basketTotals();
    void onlyTickedLinesCount();
    void emptyBasketTotalsZero();
    void lineWithoutCatalogueProductStaysVisible();

    void deleteBasket_data();
    void deleteBasket();
    void deleteBasketLine_data();
    void deleteBasketLine();

    void pendingOrderQuantity_data();
    void pendingOrderQuantity();

    void shippingTypes_data();
    void shippingTypes();

private:
    // Letters not filled by fillTestBasket give 0, the QHash default.
    qlonglong key(char line) const { return m_keys.value(line); }

    // The demo database with this test's rows; copies for the tests that write.
    FixtureDatabase m_fixture;
    std::unique_ptr<db::Connection> m_reader; // shared by the tests that only read
    QHash<char, qlonglong> m_keys;            // basket line keys of the fixture, by letter
};

void TestProceduresBasket::initTestCase() {
    // The clock stays fixed for the whole run; cleanupTestCase clears it again.
    Clock::setFixed(QDateTime(QDate(2025, 3, 14), QTime(10, 30)));
    // Loads kFixture into the demo database that every later copy starts from.
    m_fixture.build(kFixture);

    {
        auto connection = m_fixture.open(m_fixture.path());
        // Fills the basket of TST.001 and keeps each line's INCKEYNO under its letter A to E.
        m_keys = fillTestBasket(*connection, kCari);
    }
    // The block has already destroyed the filling connection. Tests that write open their own
    // copies, so m_reader keeps the basket exactly as filled.
    m_reader = m_fixture.openCopy();
}

void TestProceduresBasket::cleanupTestCase() {
    // Closed before the clock is reset.
    m_reader.reset();
    Clock::setFixed(QDateTime());
}

void TestProceduresBasket::basketCarriesEveryGridField() {
    const Basket basket = readBasket(*m_reader, kCari, kDealer, true);
    // The grid's columns, the hidden ones and the fields its actions read.
    const char *const fields[] = {
        "sp_onay",       "stok_kodu",    "STOK_ADI",       "IMG",         "sp_not",
        "sepet_kayit",   "uretici_kodu", "kayit_zamani",   "marka",       "muadil",
        "miktar",        "stok_durum",   "stok_durum1",    "stok_durum2", "TSTOKDURUM",
        "STOK_BAKIYE",   "STOK_BAKIYE1", "STOK_BAKIYE2",   "olcu_br1",    "Liste_fiat",
        "ORAN1",         "ORAN2",        "ORAN3",          "ORAN4",       "ORAN5",
        "ORAN6",         "ORAN7",        "cep_isk",        "OZELFIYAT",   "NETMALIYET",
        "KDVNETMALIYET", "NETTOPLAM",    "KDVLINETTOPLAM", "KAMPANYA",    "INCKEYNO",
        "stok_adi",      "muadil_kod"};
    // Each missing field fails with its name as the message.
    for (const char *field : fields)
        QVERIFY2(basket.rows.hasField(QString::fromLatin1(field)), field);

    // Only this customer's lines, in the order they were put in.
    QCOMPARE(keysOf(basket.rows),
             (QList<qlonglong>{key('A'), key('B'), key('C'), key('D'), key('E')}));

    // A copy whose cursor can move, since basket is const.
    db::RowSet rows = basket.rows;
    rows.first();
    QCOMPARE(rows.text(QStringLiteral("stok_kodu")), QStringLiteral("TST-A"));
    QCOMPARE(rows.text(QStringLiteral("STOK_ADI")), QStringLiteral("FREN BALATASI ÖN TEST"));
    QCOMPARE(rows.text(QStringLiteral("uretici_kodu")), QStringLiteral("UA-100"));
    QCOMPARE(rows.text(QStringLiteral("marka")), QStringLiteral("TSTMARKA"));
    // "1" because TBLEVRAK holds a picture for TST-A; B shows "0".
    QCOMPARE(rows.text(QStringLiteral("IMG")), QStringLiteral("1"));
    // TST-A2 and TST-A3 share MUADILID 99001 with TST-A, giving 2 equivalents.
    QCOMPARE(rows.integer(QStringLiteral("muadil")), 2);
    QCOMPARE(rows.integer(QStringLiteral("muadil_kod")), 99001);
    QCOMPARE(rows.text(QStringLiteral("stok_durum")), QStringLiteral("1VAR"));
    // TB_DEPOBAKIYE gives TST-A 30 in and 5 out in depot 1: 30 - 5 = 25.
    QCOMPARE(rows.number(QStringLiteral("STOK_BAKIYE")), 25.0);
    QCOMPARE(rows.text(QStringLiteral("stok_durum1")), QStringLiteral("5YOK"));
    QCOMPARE(rows.text(QStringLiteral("olcu_br1")), QStringLiteral("ADET"));
    QCOMPARE(rows.integer(QStringLiteral("KAMPANYA")), 0);
    QCOMPARE(rows.text(QStringLiteral("sepet_kayit")), QStringLiteral("TST.001 - Terminal 1"));
    QVERIFY(rows.dateTime(QStringLiteral("kayit_zamani")).isValid());
    QCOMPARE(rows.boolean(QStringLiteral("sp_onay")), true);

    rows.next(); // B: not ticked, no equivalents
    QCOMPARE(rows.boolean(QStringLiteral("sp_onay")), false);
    QCOMPARE(rows.integer(QStringLiteral("muadil")), 0);
    QCOMPARE(rows.text(QStringLiteral("IMG")), QStringLiteral("0"));
    QCOMPARE(rows.text(QStringLiteral("stok_durum")), QStringLiteral("5YOK"));

    rows.next(); // C: a campaign product, from the dealer's second terminal
    QCOMPARE(rows.integer(QStringLiteral("KAMPANYA")), 2);
    QCOMPARE(rows.text(QStringLiteral("sepet_kayit")), QStringLiteral("TST.001 - Terminal 2"));

    rows.next(); // D: the representative's line, its note exactly as written
    QCOMPARE(rows.text(QStringLiteral("sepet_kayit")), QStringLiteral("P01"));
    QCOMPARE(rows.text(QStringLiteral("sp_not")),
             QStringLiteral("O'Neil %50 _acil_ \"ŞĞÜİıçö\" ; --"));
}

void TestProceduresBasket::basketLinePrices_data() {
    QTest::addColumn<char>("line");
    QTest::addColumn<QList<double>>("rates");
    QTest::addColumn<double>("cepIsk");
    QTest::addColumn<double>("listeFiat");
    QTest::addColumn<double>("net");
    QTest::addColumn<double>("kdvliNet");
    QTest::addColumn<double>("netToplam");
    QTest::addColumn<double>("kdvliNetToplam");

    // A is TST-A, quantity 4: 100 x 0.90 x 0.95 x 0.90 x 0.95 = 73.1025, with 20% VAT 87.723; the
    // line totals are 4 x 73.1025 = 292.41 and 4 x 87.723 = 350.892.
    QTest::newRow("condition, product and customer discounts")
        << 'A' << QList<double>{10, 5, 0, 10, 0, 0, 5} << 0.0 << 100.0 << 73.1025 << 87.723
        << 292.41 << 350.892;
    // B is TST-B, quantity 3: 50 x 0.80 x 0.95 = 38, with 10% VAT 41.8; 3 x 38 = 114 and 3 x 41.8
    // = 125.4.
    QTest::newRow("general rate of the condition's default row")
        << 'B' << QList<double>{20, 0, 0, 0, 0, 0, 5} << 0.0 << 50.0 << 38.0 << 41.8 << 114.0
        << 125.4;
    // C is TST-C, quantity 1: 200 x 0.80 x 0.90 x 0.95 x 0.95 = 129.96, with 20% VAT 155.952;
    // ORAN5 and ORAN6 carry the campaign's 10 and 5.
    QTest::newRow("percentage campaign with its further rate")
        << 'C' << QList<double>{20, 0, 0, 0, 10, 5, 5} << 0.0 << 200.0 << 129.96 << 155.952
        << 129.96 << 155.952;
    // D is TST-B again, quantity 4, with cep_isk 10 after the other rates: 50 x 0.80 x 0.95 x 0.90
    // = 34.2, with VAT 37.62; 4 x 34.2 = 136.8.
    QTest::newRow("extra discount on the line")
        << 'D' << QList<double>{20, 0, 0, 0, 0, 0, 5} << 10.0 << 50.0 << 34.2 << 37.62 << 136.8
        << 150.48;
    // E has a special price of 60 over list 100; every rate is 0, so 60 with 20% VAT is 72,
    // quantity 1.
    QTest::newRow("special price is final") << 'E' << QList<double>{0, 0, 0, 0, 0, 0, 0} << 0.0
                                            << 100.0 << 60.0 << 72.0 << 60.0 << 72.0;
}

void TestProceduresBasket::basketLinePrices() {
    QFETCH(char, line);
    QFETCH(QList<double>, rates);
    QFETCH(double, cepIsk);
    QFETCH(double, listeFiat);
    QFETCH(double, net);
    QFETCH(double, kdvliNet);
    QFETCH(double, netToplam);
    QFETCH(double, kdvliNetToplam);

    db::RowSet rows = readBasket(*m_reader, kCari, kDealer, true).rows;
    // Moves the cursor to the line's position in the basket order found by keysOf.
    rows.seek(int(keysOf(rows).indexOf(key(line))));
    QVERIFY(!rows.atEnd());
    // rates holds ORAN1 to ORAN7 in order, hence i + 1. QCOMPARE on doubles compares fuzzily, so
    // 73.1025 matches despite rounding in the products.
    for (int i = 0; i < rates.size(); ++i)
        QCOMPARE(rows.number(QStringLiteral("ORAN%1").arg(i + 1)), rates.at(i));
    QCOMPARE(rows.number(QStringLiteral("cep_isk")), cepIsk);
    QCOMPARE(rows.number(QStringLiteral("Liste_fiat")), listeFiat);
    QCOMPARE(rows.number(QStringLiteral("NETMALIYET")), net);
    QCOMPARE(rows.number(QStringLiteral("KDVNETMALIYET")), kdvliNet);
    QCOMPARE(rows.number(QStringLiteral("NETTOPLAM")), netToplam);
    QCOMPARE(rows.number(QStringLiteral("KDVLINETTOPLAM")), kdvliNetToplam);
}

void TestProceduresBasket::basketTotals_data() {
    QTest::addColumn<BasketUser>("user");
    QTest::addColumn<bool>("tumu");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<double>("brut");
    QTest::addColumn<double>("satirIsk");
    QTest::addColumn<double>("toplamIsk");
    QTest::addColumn<double>("kdv");

    // Ticked lines and what they add (gross / line discounts / all discounts / VAT):
    //   A 400 / 58 / 107.59 / 58.482     C 200 / 37.55 / 70.04 / 25.992
    //   D 200 / 29 / 63.2 / 13.68        E 60 / 0 / 0 / 12
    // B is not ticked: it is listed but never counted.
    QTest::newRow("whole basket") << kDealer << true << "ABCDE" << 860.0 << 124.55 << 240.83
                                  << 110.15;
    // With tumu true the representative sees the same lines and totals as the dealer.
    QTest::newRow("whole basket, read by the representative")
        << kRepresentative << true << "ABCDE" << 860.0 << 124.55 << 240.83 << 110.15;
    // A, B and E come from the dealer's first terminal; B is listed but unticked, so gross is 400
    // + 60 = 460 and VAT 58.482 + 12 = 70.482, rounded to 70.48.
    QTest::newRow("dealer's first terminal")
        << kDealer << false << "ABE" << 460.0 << 58.0 << 107.59 << 70.48;
    // C alone: VAT 25.992 rounded to 25.99.
    QTest::newRow("dealer's second terminal")
        << kDealerSecondTerminal << false << "C" << 200.0 << 37.55 << 70.04 << 25.99;
    QTest::newRow("representative's own lines")
        << kRepresentative << false << "D" << 200.0 << 29.0 << 63.2 << 13.68;
    // A representative code with no lines in the basket: no rows and all totals 0.
    QTest::newRow("another representative has no lines")
        << BasketUser{QStringLiteral("E"), QStringLiteral("P02"), 1} << false << "" << 0.0 << 0.0
        << 0.0 << 0.0;
}

void TestProceduresBasket::basketTotals() {
    QFETCH(BasketUser, user);
    QFETCH(bool, tumu);
    QFETCH(QString, lines);
    QFETCH(double, brut);
    QFETCH(double, satirIsk);
    QFETCH(double, toplamIsk);
    QFETCH(double, kdv);

    const Basket basket = readBasket(*m_reader, kCari, user, tumu);
    QList<qlonglong> expectedKeys;
    // Turns the expected letters into the keys fillTestBasket gave them.
    for (const QChar letter : lines)
        expectedKeys.append(key(letter.toLatin1()));
    QCOMPARE(keysOf(basket.rows), expectedKeys);
    QCOMPARE(basket.brut, brut);
    QCOMPARE(basket.satirIsk, satirIsk);
    QCOMPARE(basket.toplamIsk, toplamIsk);
    QCOMPARE(basket.kdv, kdv);
}

void TestProceduresBasket::onlyTickedLinesCount() {
    // A private copy, since the update must not reach m_reader.
    auto connection = m_fixture.openCopy();
    // The client's tick-all statement, unticking everything.
    db::Query tickAll(
        *connection,
        QStringLiteral("update tb_sepet set sp_onay=:onay where cari_kodu=:cari_kodu"));
    tickAll.bind(QStringLiteral("onay"), 0);
    tickAll.bind(QStringLiteral("cari_kodu"), kCari);
    // exec returns the number of rows changed: the five lines of TST.001.
    QCOMPARE(tickAll.exec(), 5);

    Basket basket = readBasket(*connection, kCari, kDealer, true);
    // Unticked lines are still listed; only the totals drop to 0.
    QCOMPARE(basket.rows.rowCount(), 5);
    QCOMPARE(basket.brut, 0.0);
    QCOMPARE(basket.satirIsk, 0.0);
    QCOMPARE(basket.toplamIsk, 0.0);
    QCOMPARE(basket.kdv, 0.0);

    // Ticking one line brings exactly that line into the totals.
    db::Query tick(*connection,
                   QStringLiteral("UPDATE tb_sepet SET sp_onay = 1 WHERE inckeyno = :key"));
    tick.bind(QStringLiteral("key"), key('C'));
    QCOMPARE(tick.exec(), 1);
    // The totals equal line C's own row in basketTotals, VAT again rounded from 25.992 to 25.99.
    basket = readBasket(*connection, kCari, kDealer, true);
    QCOMPARE(basket.brut, 200.0);
    QCOMPARE(basket.satirIsk, 37.55);
    QCOMPARE(basket.toplamIsk, 70.04);
    QCOMPARE(basket.kdv, 25.99);
}

void TestProceduresBasket::emptyBasketTotalsZero() {
    for (const bool tumu : {true, false}) {
        // TST.002 is a customer with no lines, YOK.999 is no customer at all; both must give no
        // rows and zero totals, with or without tumu.
        for (const QString &cari : {QStringLiteral("TST.002"), QStringLiteral("YOK.999")}) {
            const Basket basket = readBasket(*m_reader, cari, kDealer, tumu);
            QVERIFY(basket.rows.isEmpty());
            QCOMPARE(basket.brut, 0.0);
            QCOMPARE(basket.satirIsk, 0.0);
            QCOMPARE(basket.toplamIsk, 0.0);
            QCOMPARE(basket.kdv, 0.0);
        }
    }
}

void TestProceduresBasket::lineWithoutCatalogueProductStaysVisible() {
    // The copy loses C's product record while its basket line stays.
    auto connection = m_fixture.openCopy("DELETE FROM TB_STOKSABIT WHERE STOK_KODU = 'TST-C';");
    Basket basket = readBasket(*connection, kCari, kDealerSecondTerminal, false);
    // The line is still returned with its stok_kodu, but with a net total of 0.
    QCOMPARE(keysOf(basket.rows), QList<qlonglong>{key('C')});
    QCOMPARE(basket.rows.text(QStringLiteral("stok_kodu")), QStringLiteral("TST-C"));
    QCOMPARE(basket.rows.number(QStringLiteral("NETTOPLAM")), 0.0);
    QCOMPARE(basket.brut, 0.0);

    basket = readBasket(*connection, kCari, kDealer, true);
    QCOMPARE(basket.rows.rowCount(), 5);
    // C's 200 no longer counts: 860 - 200 = 660.
    QCOMPARE(basket.brut, 660.0);
}

void TestProceduresBasket::deleteBasket_data() {
    QTest::addColumn<BasketUser>("user");
    QTest::addColumn<bool>("tumu");
    QTest::addColumn<QString>("remaining");

    QTest::newRow("whole basket") << kDealer << true << "";
    // Deletes A, B and E, the first terminal's lines, whether ticked or not, leaving C and D.
    QTest::newRow("dealer's first terminal, ticked or not") << kDealer << false << "CD";
    QTest::newRow("dealer's second terminal") << kDealerSecondTerminal << false << "ABDE";
    QTest::newRow("representative's own lines") << kRepresentative << false << "ABCE";
    // A user with no lines in the basket deletes nothing.
    QTest::newRow("a user without lines")
        << BasketUser{QStringLiteral("H"), QString(), 3} << false << "ABCDE";
}

void TestProceduresBasket::deleteBasket() {
    QFETCH(BasketUser, user);
    QFETCH(bool, tumu);
    QFETCH(QString, remaining);

    auto connection = m_fixture.openCopy();
    const QString othersSql =
        QStringLiteral("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu <> 'TST.001'");
    // Other customers' basket rows are counted first; the check that they are unchanged only means
    // something if there are some.
    const qlonglong others = scalar(*connection, othersSql);
    QVERIFY(others > 0);

    db::Query query(*connection, QStringLiteral("EXEC ap_SepetDelete :CARIKOD,:PLASIYERMI,"
                                                ":PLASIYERKODU,:TERMINALNO,:TUMU"));
    query.bind(QStringLiteral("CARIKOD"), kCari);
    query.bind(QStringLiteral("PLASIYERMI"), user.plasiyermi);
    query.bind(QStringLiteral("PLASIYERKODU"), user.plasiyerKodu);
    query.bind(QStringLiteral("TERMINALNO"), user.terminal);
    query.bind(QStringLiteral("TUMU"), tumu);
    query.exec();

    QList<qlonglong> expected;
    for (const QChar letter : remaining)
        expected.append(key(letter.toLatin1()));
    QCOMPARE(keysOf(readBasket(*connection, kCari, kDealer, true).rows), expected);
    // The delete must touch only TST.001's rows.
    QCOMPARE(scalar(*connection, othersSql), others);
}

void TestProceduresBasket::deleteBasketLine_data() {
    QTest::addColumn<qlonglong>("deleted");
    QTest::addColumn<QString>("remaining");

    // The letter is carried as a number and turned back into a key with char(deleted).
    QTest::newRow("ticked line") << qlonglong('D') << "ABCE";
    QTest::newRow("unticked line") << qlonglong('B') << "ACDE";
    // 0 selects key 999999999, which matches no line, so nothing is deleted.
    QTest::newRow("key that no longer exists") << qlonglong(0) << "ABCDE";
}

void TestProceduresBasket::deleteBasketLine() {
    QFETCH(qlonglong, deleted);
    QFETCH(QString, remaining);

    auto connection = m_fixture.openCopy();
    const qlonglong before = scalar(*connection, QStringLiteral("SELECT COUNT(*) FROM tb_sepet"));
    db::Query query(*connection, QStringLiteral("EXEC ap_SepetDeleteID :KEY"));
    query.bind(QStringLiteral("KEY"), deleted ? key(char(deleted)) : 999999999);
    query.exec();

    QList<qlonglong> expected;
    for (const QChar letter : remaining)
        expected.append(key(letter.toLatin1()));
    QCOMPARE(keysOf(readBasket(*connection, kCari, kDealer, true).rows), expected);
    // The table shrinks by one row only when an existing key was given.
    QCOMPARE(scalar(*connection, QStringLiteral("SELECT COUNT(*) FROM tb_sepet")),
             before - (deleted ? 1 : 0));
}

void TestProceduresBasket::pendingOrderQuantity_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("stok");
    QTest::addColumn<double>("expected");

    // ERP customer-order lines (order, product, customer, kind, state, ordered, delivered),
    // balance requests against them, and orders sent from the basket that have not reached
    // the ERP (number, state, quantity of TST-A).
    const auto erpLine = [](const char *fisno, const char *stok, const char *cari,
                            const char *gckod, const char *htur, int ordered, int delivered) {
        // Each ERP line uses the customer code as its description too. STHAR_GCMIK is the ordered
        // quantity and FIRMA_DOVTUT the delivered one.
        return QString::asprintf(
            "INSERT INTO TBLSIPATRA (STHAR_FTIRSIP, FISNO, STOK_KODU, STHAR_ACIKLAMA,"
            " STHAR_CARIKOD, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, FIRMA_DOVTUT)"
            " VALUES ('6', '%s', '%s', '%s', '%s', '2025-03-01 00:00:00.000', '%s', '%s', %d,"
            " %d);",
            fisno, stok, cari, cari, gckod, htur, ordered, delivered);
    };
    const auto request = [](const char *fisno, int miktar, const char *islem, const char *durum) {
        return QString::asprintf(
            "INSERT INTO tb_siparisbakiyeislem (cari_kod, islem_tarih, stok_kodu, siparis_no,"
            " kalan_miktar, islem, durum) VALUES ('TST.001', '2025-03-10 00:00:00.000', 'TST-A',"
            " '%s', %d, '%s', '%s');",
            fisno, miktar, islem, durum);
    };
    const auto waiting = [](int siparisNo, const char *onaylanmis, int miktar) {
        return QString::asprintf(
            "INSERT INTO tb_siparis (siparis_no, cari_kodu, kayit_carikodu, onaylanmis)"
            " VALUES (%d, 'TST.001', 'TST.001', '%s');"
            "INSERT INTO tb_siparisdetay (siparis_no, stok_kodu, miktar, cari_kodu)"
            " VALUES (%d, 'TST-A', %d, 'TST.001');",
            siparisNo, onaylanmis, siparisNo, miktar);
    };
    // Ordered 10, delivered 4: 6 still open, the base of most rows below.
    const QString openA = erpLine("TS1", "TST-A", "TST.001", "C", "H", 10, 4);

    QTest::newRow("never ordered") << QString() << "TST-A" << 0.0;
    QTest::newRow("unknown product") << openA << "YOK-0001" << 0.0;
    QTest::newRow("open ERP line") << openA << "TST-A" << 6.0;
    QTest::newRow("another product's line") << openA << "TST-B" << 0.0;
    // The same line with STHAR_HTUR 'K' instead of 'H' counts nothing.
    QTest::newRow("closed ERP line")
        << erpLine("TS1", "TST-A", "TST.001", "C", "K", 10, 4) << "TST-A" << 0.0;
    QTest::newRow("fully delivered line")
        << erpLine("TS1", "TST-A", "TST.001", "C", "H", 10, 10) << "TST-A" << 0.0;
    // STHAR_GCKOD 'G' instead of 'C' is a supplier order and counts nothing.
    QTest::newRow("supplier order")
        << erpLine("TS1", "TST-A", "TST.001", "G", "H", 10, 0) << "TST-A" << 0.0;
    QTest::newRow("another customer's order")
        << erpLine("TS1", "TST-A", "TST.002", "C", "H", 10, 0) << "TST-A" << 0.0;
    // Both open lines add up: 6 + 5 = 11.
    QTest::newRow("two open orders")
        << openA + erpLine("TS2", "TST-A", "TST.001", "C", "H", 5, 0) << "TST-A" << 11.0;
    // An open ('A') cancellation of 2 against TS1 lowers its open 6 to 4.
    QTest::newRow("open cancellation request")
        << openA + request("TS1", 2, "IPTAL", "A") << "TST-A" << 4.0;
    // Cancelling 8 against TS1 removes only TS1's open 6, not more; TS2's 5 stays, so the result
    // is 5.
    QTest::newRow("cancellation beyond the open quantity takes only its own order's")
        << openA + erpLine("TS2", "TST-A", "TST.001", "C", "H", 5, 0) +
               request("TS1", 8, "IPTAL", "A")
        << "TST-A" << 5.0;
    // A cancellation in state 'K' and a delivery request do not change the open 6.
    QTest::newRow("cancellation already done")
        << openA + request("TS1", 2, "IPTAL", "K") << "TST-A" << 6.0;
    QTest::newRow("delivery request") << openA + request("TS1", 2, "SEVK", "A") << "TST-A" << 6.0;
    // Orders still waiting ('H') or whose transfer failed ('X') add their own quantity of 3; a
    // deleted one ('S') adds nothing.
    QTest::newRow("order waiting for approval") << waiting(900001, "H", 3) << "TST-A" << 3.0;
    QTest::newRow("order whose transfer failed") << waiting(900001, "X", 3) << "TST-A" << 3.0;
    QTest::newRow("deleted order") << waiting(900001, "S", 3) << "TST-A" << 0.0;
    // A transferred ('E') order of 10 is not added; only the ERP's open 6 counts.
    QTest::newRow("transferred order counts through the ERP only")
        << openA + waiting(900001, "E", 10) << "TST-A" << 6.0;
    // ERP and waiting quantities add up: 6 + 3 = 9.
    QTest::newRow("ERP and waiting orders together")
        << openA + waiting(900001, "H", 3) << "TST-A" << 9.0;
}

void TestProceduresBasket::pendingOrderQuantity() {
    QFETCH(QString, setup);
    QFETCH(QString, stok);
    QFETCH(double, expected);

    // Kept in a local so constData stays valid during openCopy; an empty setup passes nullptr
    // instead.
    const QByteArray sql = setup.toUtf8();
    auto connection = m_fixture.openCopy(sql.isEmpty() ? nullptr : sql.constData());
    db::Query query(*connection,
                    QStringLiteral("EXEC ap_BekleyenSiparisMiktar :STOKKODU,:CARIKODU"));
    query.bind(QStringLiteral("STOKKODU"), stok);
    query.bind(QStringLiteral("CARIKODU"), kCari);
    db::RowSet &rows = query.open();
    // There is always one row, even when the quantity is 0.
    QCOMPARE(rows.rowCount(), 1);
    QCOMPARE(rows.value(0).toDouble(), expected);
}

void TestProceduresBasket::shippingTypes_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("representative");
    QTest::addColumn<QStringList>("expected");

    const QString ownList = QStringLiteral(
        "INSERT INTO TB_CARISEVKTIPI (CARI_KOD, SEVK_TIPI) VALUES ('TST.001', 'ELDEN'),"
        " ('TST.001', 'KURYE');");
    const auto order = [](int siparisNo, const char *cari, const char *sevkFirma,
                          const char *onaylanmis) {
        return QString::asprintf(
            "INSERT INTO tb_siparis (siparis_no, cari_kodu, kayit_carikodu, SEVKFIRMA, onaylanmis)"
            " VALUES (%d, '%s', '%s', '%s', '%s');",
            siparisNo, cari, cari, sevkFirma, onaylanmis);
    };

    // Without a list of its own, a dealer gets these four types in this order.
    QTest::newRow("dealer") << QString() << false
                            << QStringList{"KARGO", "AMBAR", "SERVIS", "ELDEN"};
    // A representative is also offered KURYE.
    QTest::newRow("representative")
        << QString() << true << QStringList{"KARGO", "AMBAR", "SERVIS", "ELDEN", "KURYE"};
    // The customer's own list replaces the defaults; the dealer still does not get KURYE from it.
    QTest::newRow("customer's own list, dealer") << ownList << false << QStringList{"ELDEN"};
    QTest::newRow("customer's own list, representative")
        << ownList << true << QStringList{"ELDEN", "KURYE"};
    // The type of the newer order, 900002, moves to the front; the rest keep their default order.
    QTest::newRow("latest order's type first")
        << order(900001, "TST.001", "AMBAR", "E") + order(900002, "TST.001", "SERVIS", "H")
        << false << QStringList{"SERVIS", "KARGO", "AMBAR", "ELDEN"};
    // Order 900002 is deleted ('S'), so 900001's AMBAR leads instead.
    QTest::newRow("deleted order does not count")
        << order(900001, "TST.001", "AMBAR", "E") + order(900002, "TST.001", "SERVIS", "S")
        << false << QStringList{"AMBAR", "KARGO", "SERVIS", "ELDEN"};
    QTest::newRow("another customer's order does not count")
        << order(900001, "TST.002", "ELDEN", "H") << false
        << QStringList{"KARGO", "AMBAR", "SERVIS", "ELDEN"};
    // KURYE is not offered to a dealer here, so the latest order changes nothing.
    QTest::newRow("latest type no longer offered")
        << order(900001, "TST.001", "KURYE", "E") << false
        << QStringList{"KARGO", "AMBAR", "SERVIS", "ELDEN"};
}

void TestProceduresBasket::shippingTypes() {
    QFETCH(QString, setup);
    QFETCH(bool, representative);
    QFETCH(QStringList, expected);

    const QByteArray sql = setup.toUtf8();
    auto connection = m_fixture.openCopy(sql.isEmpty() ? nullptr : sql.constData());
    db::Query query(*connection, QStringLiteral("EXEC ap_CariSepetSevkTipiGetir :CARIKOD,:TIP"));
    query.bind(QStringLiteral("CARIKOD"), kCari);
    query.bind(QStringLiteral("TIP"), representative);
    db::RowSet &rows = query.open();
    QStringList types;
    for (rows.first(); !rows.atEnd(); rows.next())
        types.append(rows.text(QStringLiteral("SEVK_TIPI")));
    QCOMPARE(types, expected);

    // The order window shows the two texts of the chosen type.
    rows.seek(int(types.indexOf(QStringLiteral("ELDEN"))));
    QCOMPARE(rows.text(QStringLiteral("SEVK_ACIKLAMA")),
             QStringLiteral("Müşteri depodan teslim alacak"));
    QCOMPARE(rows.text(QStringLiteral("SEVK_DETAY")), QStringLiteral("Depo açık: 08:30 - 18:00"));
}

QTEST_GUILESS_MAIN(TestProceduresBasket)
#include "tst_procedures_basket.moc"
