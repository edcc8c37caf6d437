// The order procedures of the embedded company database, called through the access layer as
// the client calls them: sending the basket as an order (all or nothing), deciding whether an
// order must be paid first, recording payment requests and the overdue-debt check. They run on
// the real demo database with a test customer whose prices are known.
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

const QString kCari = QStringLiteral("TST.001");
const QDateTime kNow(QDate(2025, 3, 14), QTime(10, 30));

// A customer with its own price condition and its own discount (5), and three products:
//   TST-A  list 100, VAT 20, condition 10 and 5, product discount 10 -> net 73.1025
//   TST-B  list 50, VAT 10, the condition's general 20 -> net 38
//   TST-C  list 200, VAT 20, general 20, campaign 10 plus 5 -> net 129.96
const char kFixture[] = R"sql(
INSERT INTO TB_KOSUL (KOSUL_KODU, ACIKLAMA, VADE_GUNU) VALUES ('TSTK', 'Test koşulu', 30);
INSERT INTO TB_KOSULISKONTO (KOSUL_KODU, MARKA, ISK1, ISK2, ISK3) VALUES
    ('TSTK', 'TSTMARKA', 10, 5, 0), ('TSTK', '', 20, 0, 0);
INSERT INTO tb_carisabit (cari_kod, cari_isim, KOSUL_KODU, PLASIYER_KODU, OZEL_ISKONTO,
                          RISK_LIMITI, VADE_GUNU)
VALUES ('TST.001', 'TEST OTOMOTİV', 'TSTK', 'P01', 5, 0, 45),
       ('TST.002', 'İKİNCİ TEST TİCARET', 'TSTK', 'P01', 0, 0, 30);
INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, MARKA, KDV_ORANI, SATIS_FIAT1, SATIR_ISKONTO)
VALUES ('TST-A', 'FREN BALATASI ÖN TEST', 'TSTMARKA', 20, 100, 10),
       ('TST-B', 'YAĞ FİLTRESİ TEST', 'TSTDIGER', 10, 50, 0),
       ('TST-C', 'AMORTİSÖR TEST', 'TSTDIGER', 20, 200, 0);
INSERT INTO TB_KAMPANYA (STOK_KODU, KAMPANYA_TIPI, ISKONTO_ORANI, EK_ISKONTO, AKTIF)
VALUES ('TST-C', 2, 10, 5, 1);
)sql";

// What the order submission sends with the basket.
struct Submission {
    BasketUser user = kDealer;
    // True sends every ticked line of the customer's basket, as in the "whole basket" case. False
    // sends only the submitting user's own lines: the dealer's AE, the second terminal's C, the
    // representative's D.
    bool tumu = true;
    QString note;
    QString sevkTipi = QStringLiteral("BVAR");
    QString sevkFirma = QStringLiteral("KARGO");
    bool nakliye = false;
    // Sent as text but kept as the integer SUBE_KODU. orderKeepsSubmissionAsGiven expects "1" to
    // become 1, and both "0" and "" to become 0.
    QString subeKodu = QStringLiteral("0");
    int depoKodu = 1;
};

// Sends ap_SiparisKaydetDepo as one EXEC statement with named placeholders, the way the client
// sends it. An accepted order comes back as one row carrying SIPARIS_NO, KALEM_ADEDI and the
// totals. A refused or failed order leaves this call as a db::DbError. The RowSet is returned by
// value, so it outlives the local query.
db::RowSet submitOrder(db::Connection &connection, const Submission &order,
                       const QString &cari = kCari) {
    db::Query query(connection);
    // The statement is built from two addLine pieces, and EXEC takes the values in the listed
    // order. Adding a parameter means adding it here in the right position as well as binding it.
    query.addLine(QStringLiteral(
        "EXEC ap_SiparisKaydetDepo :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,"
        ":SIPARISNOT,"));
    query.addLine(QStringLiteral(":SEVKTIPI,:SEVKFIRMA,:GONDERENID,:NAKLIYE,:SUBEKODU,:DEPOKODU"));
    query.bind(QStringLiteral("CARIKOD"), cari);
    query.bind(QStringLiteral("PLASIYERMI"), order.user.plasiyermi);
    query.bind(QStringLiteral("PLASIYERKODU"), order.user.plasiyerKodu);
    query.bind(QStringLiteral("TERMINALNO"), order.user.terminal);
    query.bind(QStringLiteral("TUMU"), order.tumu);
    query.bind(QStringLiteral("SIPARISNOT"), order.note);
    query.bind(QStringLiteral("SEVKTIPI"), order.sevkTipi);
    query.bind(QStringLiteral("SEVKFIRMA"), order.sevkFirma);
    query.bind(QStringLiteral("GONDERENID"), order.user.gonderenId(kCari));
    query.bind(QStringLiteral("NAKLIYE"), order.nakliye);
    query.bind(QStringLiteral("SUBEKODU"), order.subeKodu);
    query.bind(QStringLiteral("DEPOKODU"), order.depoKodu);
    return query.open();
}

// The totals panel of the basket page: gross, all discounts, VAT, general total.
struct Totals {
    double brut = 0;
    double iskonto = 0;
    double kdv = 0;
    // Worked example, whole basket: 860 - 240.83 + 110.15 = 729.32, which is the genel_toplam the
    // order header must carry.
    double genel() const { return brut - iskonto + kdv; }
};

// Calls ap_Sepet with typed input and output parameters, as the basket page does, for the same
// user and tumu choice as an order. The tests hold an order's header against these figures, so an
// order totals what the page showed. The panel's discount is @TOPLAMISK, which the data rows
// expect to include the line discounts.
Totals basketTotals(db::Connection &connection, const BasketUser &user, bool tumu,
                    const QString &cari = kCari) {
    Proc sp(connection, QStringLiteral("ap_Sepet"));
    sp.addParameter(QStringLiteral("@CARIKOD"), Proc::Type::Text, Proc::Direction::Input, cari);
    sp.addParameter(QStringLiteral("@PLASIYERMI"), Proc::Type::Text, Proc::Direction::Input,
                    user.plasiyermi);
    sp.addParameter(QStringLiteral("@PLASIYERKODU"), Proc::Type::Text, Proc::Direction::Input,
                    user.plasiyerKodu);
    sp.addParameter(QStringLiteral("@TERMINALNO"), Proc::Type::Integer, Proc::Direction::Input,
                    user.terminal);
    sp.addParameter(QStringLiteral("@TUMU"), Proc::Type::Boolean, Proc::Direction::Input, tumu);
    sp.addParameter(QStringLiteral("@BRUTTUTAR"), Proc::Type::Float, Proc::Direction::Output);
    sp.addParameter(QStringLiteral("@SATIRISK"), Proc::Type::Float, Proc::Direction::Output);
    sp.addParameter(QStringLiteral("@TOPLAMISK"), Proc::Type::Float, Proc::Direction::Output);
    sp.addParameter(QStringLiteral("@KDV"), Proc::Type::Float, Proc::Direction::Output);
    // Output values exist only after execute(), so the reads below must come after it.
    sp.execute();
    return {sp.output(QStringLiteral("@BRUTTUTAR")).toDouble(),
            sp.output(QStringLiteral("@TOPLAMISK")).toDouble(),
            sp.output(QStringLiteral("@KDV")).toDouble()};
}

// A payment request with every parameter as the callers create them.
struct PaymentRequest {
    // The defaults describe a dealer's direct payment: plasiyermi "H", note "DIREK POS", and the
    // customer as sender. paymentRequestKeepsEverything uses this unchanged as its first case.
    QString cari = kCari;
    QString plasiyermi = QStringLiteral("H");
    QString plasiyerKodu;
    int terminal = 1;
    bool tumu = false;
    QString note = QStringLiteral("DIREK POS");
    QString sevkTipi;
    QString sevkFirma;
    QString gonderenId = kCari;
    double nakliye = 0;
    QString subeKodu;
    QString depoKodu;
    double tutar = 0;
};

// Registers the thirteen inputs and the @ODEMENO output, seeded with 0, and returns the number the
// procedure assigned. For an unknown customer the call throws db::DbError and writes no row.
int requestPayment(db::Connection &connection, const PaymentRequest &request) {
    Proc sp(connection, QStringLiteral("ap_OdemeIstekKaydet"));
    const auto in = Proc::Direction::Input;
    sp.addParameter(QStringLiteral("@CARIKOD"), Proc::Type::Text, in, request.cari);
    sp.addParameter(QStringLiteral("@PLASIYERMI"), Proc::Type::Text, in, request.plasiyermi);
    sp.addParameter(QStringLiteral("@PLASIYERKODU"), Proc::Type::Text, in, request.plasiyerKodu);
    sp.addParameter(QStringLiteral("@TERMINALNO"), Proc::Type::Integer, in, request.terminal);
    sp.addParameter(QStringLiteral("@TUMU"), Proc::Type::Boolean, in, request.tumu);
    sp.addParameter(QStringLiteral("@SIPARISNOT"), Proc::Type::Text, in, request.note);
    sp.addParameter(QStringLiteral("@SEVKTIPI"), Proc::Type::Text, in, request.sevkTipi);
    sp.addParameter(QStringLiteral("@SEVKFIRMA"), Proc::Type::Text, in, request.sevkFirma);
    sp.addParameter(QStringLiteral("@GONDERENID"), Proc::Type::Text, in, request.gonderenId);
    sp.addParameter(QStringLiteral("@NAKLIYE"), Proc::Type::Float, in, request.nakliye);
    sp.addParameter(QStringLiteral("@SUBEKODU"), Proc::Type::Text, in, request.subeKodu);
    sp.addParameter(QStringLiteral("@DEPOKODU"), Proc::Type::Text, in, request.depoKodu);
    sp.addParameter(QStringLiteral("@TUTAR"), Proc::Type::Float, in, request.tutar);
    sp.addParameter(QStringLiteral("@ODEMENO"), Proc::Type::Integer, Proc::Direction::Output, 0);
    sp.execute();
    return sp.output(QStringLiteral("@ODEMENO")).toInt();
}

// Reads the first column of the first row as qlonglong. It is meant for single-value SELECTs such
// as COUNT(*) and MAX(...).
qlonglong scalar(db::Connection &connection, const QString &sql) {
    db::Query query(connection, sql);
    return query.open().value(0).toLongLong();
}

// What an order may leave behind: headers, lines, the basket.
struct Footprint {
    qlonglong orders = 0;
    // The highest order number so far. Tests require new numbers to lie above it. After a failed
    // call, the next number must be exactly one above it.
    qlonglong lastOrder = 0;
    qlonglong lines = 0;
    qlonglong basketLines = 0;
    // The defaulted comparison checks all four counts. QCOMPARE(footprint, before) therefore shows
    // that a refused or failed order added no header, no line and no number, and removed no basket
    // line.
    bool operator==(const Footprint &) const = default;
};

// Four separate queries on the same connection; the four counts are taken at one moment only
// because nothing else writes between them.
Footprint footprint(db::Connection &connection) {
    return {scalar(connection, QStringLiteral("SELECT COUNT(*) FROM tb_siparis")),
            scalar(connection, QStringLiteral("SELECT MAX(siparis_no) FROM tb_siparis")),
            scalar(connection, QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay")),
            scalar(connection, QStringLiteral("SELECT COUNT(*) FROM tb_sepet"))};
}

// An account movement of a day, with its due day or none.
QString movement(const char *tarih, const char *vade, double borc, double alacak,
                 const char *cari = "TST.001") {
    // A null vade becomes an unquoted SQL NULL. A given due day gets the same midnight time as
    // TARIH. Amounts are printed with two decimals, so 1234.567 would be stored as 1234.57.
    const QByteArray due = vade ? QByteArray("'") + vade + " 00:00:00.000'" : "NULL";
    // Each call inserts one HAREKET_TURU 'B' movement: a debit when borc is set, a payment when
    // alacak is set. payFirst builds balances from these, and overdueDebt builds debt histories.
    return QString::asprintf(
        "INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, HAREKET_TURU, BORC, ALACAK)"
        " VALUES ('%s', '%s 00:00:00.000', %s, 'B', %.2f, %.2f);",
        cari, tarih, due.constData(), borc, alacak);
}

// Inserts a header for TST.001 with no lines, carrying only a status and a total. payFirst uses it
// to show which statuses count against the risk limit: H and X do, E and S do not.
QString waitingOrder(int siparisNo, const char *onaylanmis, double genelToplam) {
    return QString::asprintf(
        "INSERT INTO tb_siparis (siparis_no, cari_kodu, kayit_carikodu, onaylanmis, genel_toplam)"
        " VALUES (%d, 'TST.001', 'TST.001', '%s', %.2f);",
        siparisNo, onaylanmis, genelToplam);
}

} // namespace

// Lets QTest data columns and QFETCH carry these two test types.
Q_DECLARE_METATYPE(BasketUser)
Q_DECLARE_METATYPE(PaymentRequest)

class TestProceduresOrder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // Each _data slot supplies the rows for the slot of the same name, which runs once per row.
    void orderFromTickedLines_data();
    void orderFromTickedLines();
    void orderLinePrices_data();
    void orderLinePrices();
    void orderKeepsSubmissionAsGiven_data();
    void orderKeepsSubmissionAsGiven();
    void orderNumbersIncrease();
    void demoCustomerBasketBecomesOrder();
    void refusedOrderWritesNothing_data();
    void refusedOrderWritesNothing();
    void failureMidwayLeavesNothing_data();
    void failureMidwayLeavesNothing();

    void payFirst_data();
    void payFirst();

    void paymentRequestKeepsEverything_data();
    void paymentRequestKeepsEverything();
    void paymentRequestNumbersIncrease();
    void paymentRequestForUnknownCustomer();

    void overdueDebt_data();
    void overdueDebt();

private:
    // Turns basket letters into the fixture's basket line keys, for comparison with basketKeys().
    QList<qlonglong> keys(const QString &letters) const;
    QList<qlonglong> basketKeys(db::Connection &connection) const;

    // The demo database with this test's rows; copies for the tests that write.
    FixtureDatabase m_fixture;
    // Filled once in initTestCase. Because the tests that write work on copies of the same file,
    // these keys hold in every copy.
    QHash<char, qlonglong> m_keys; // basket line keys of the fixture, by letter
};

// Example: "BC" gives {m_keys['B'], m_keys['C']}. A letter with no key yields 0 from QHash::value,
// which matches no basket line.
QList<qlonglong> TestProceduresOrder::keys(const QString &letters) const {
    QList<qlonglong> result;
    for (const QChar letter : letters)
        result.append(m_keys.value(letter.toLatin1()));
    return result;
}

// Returns the test customer's remaining basket keys in ascending order. QList equality depends on
// order, so callers must write keys(letters) in the order the keys ascend.
QList<qlonglong> TestProceduresOrder::basketKeys(db::Connection &connection) const {
    db::Query query(connection, QStringLiteral("SELECT inckeyno FROM tb_sepet"
                                               " WHERE cari_kodu = :cari ORDER BY inckeyno"));
    query.bind(QStringLiteral("cari"), kCari);
    db::RowSet &rows = query.open();
    QList<qlonglong> result;
    for (rows.first(); !rows.atEnd(); rows.next())
        result.append(rows.value(0).toLongLong());
    return result;
}

// Builds the fixture database once and fills the test basket in it. Every test then opens a copy,
// so each starts from the same basket whatever the previous test ordered or deleted.
void TestProceduresOrder::initTestCase() {
    // Fixes the clock at kNow. Order dates and payment request times can then be compared exactly,
    // and the overdue cases count back from a known day.
    Clock::setFixed(kNow);
    m_fixture.build(kFixture);

    auto connection = m_fixture.open(m_fixture.path());
    m_keys = fillTestBasket(*connection, kCari);
}

void TestProceduresOrder::cleanupTestCase() {
    // Sets a null QDateTime at the end of the run, the counterpart of setFixed(kNow) in
    // initTestCase.
    Clock::setFixed(QDateTime());
}

void TestProceduresOrder::orderFromTickedLines_data() {
    QTest::addColumn<BasketUser>("user");
    QTest::addColumn<bool>("tumu");
    QTest::addColumn<QString>("ordered");
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<double>("brut");
    QTest::addColumn<double>("iskonto");
    QTest::addColumn<double>("kdv");
    QTest::addColumn<double>("genel");

    // Gross is A 4×100 + C 200 + D 4×50 + E 60 = 860. Discount is 107.59 + 70.04 + 63.2 = 240.83.
    // VAT is 58.482 + 12 + 25.992 + 13.68 = 110.154, expected as 110.15. Only B, the unticked
    // line, stays behind.
    QTest::newRow("whole basket") << kDealer << true << "ACDE"
                                  << "B" << 860.0 << 240.83 << 110.15 << 729.32;
    // A nets 4 × 73.1025 = 292.41, so the discount is 107.59; E at its special price of 60 has
    // none. VAT is 0.2 × (292.41 + 60) = 70.48.
    QTest::newRow("dealer's own lines") << kDealer << false << "AE"
                                        << "BCD" << 460.0 << 107.59 << 70.48 << 422.89;
    // The second terminal owns only C: 200 - 129.96 = 70.04 discount, and 20% of 129.96 = 25.99
    // VAT.
    QTest::newRow("dealer's second terminal") << kDealerSecondTerminal << false << "C"
                                              << "ABDE" << 200.0 << 70.04 << 25.99 << 155.95;
    // D is four TST-B at 50, netting 4 × 34.2 = 136.8. That gives a 63.2 discount and 10% VAT of
    // 13.68.
    QTest::newRow("representative's own lines") << kRepresentative << false << "D"
                                                << "ABCE" << 200.0 << 63.2 << 13.68 << 150.48;
}

void TestProceduresOrder::orderFromTickedLines() {
    QFETCH(BasketUser, user);
    QFETCH(bool, tumu);
    QFETCH(QString, ordered);
    QFETCH(QString, remaining);
    QFETCH(double, brut);
    QFETCH(double, iskonto);
    QFETCH(double, kdv);
    QFETCH(double, genel);

    // A fresh copy per row, so each choice starts from the full basket.
    auto connection = m_fixture.openCopy();
    const Footprint before = footprint(*connection);
    const QString othersSql =
        QStringLiteral("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu <> 'TST.001'");
    // Rows belonging to other customers' baskets; they must be the same count after the order.
    const qlonglong others = scalar(*connection, othersSql);
    // The order must total what the basket page showed for the same choice.
    const Totals shown = basketTotals(*connection, user, tumu);
    QCOMPARE(shown.brut, brut);
    QCOMPARE(shown.iskonto, iskonto);
    QCOMPARE(shown.kdv, kdv);

    Submission submission;
    submission.user = user;
    submission.tumu = tumu;
    db::RowSet result = submitOrder(*connection, submission);
    QCOMPARE(result.rowCount(), 1);
    const qlonglong siparisNo = result.value(QStringLiteral("SIPARIS_NO")).toLongLong();
    // Only "above the previous highest" is required here. failureMidwayLeavesNothing requires
    // exactly one above.
    QVERIFY(siparisNo > before.lastOrder);
    // One order line per basket letter, e.g. 4 for "ACDE".
    QCOMPARE(result.integer(QStringLiteral("KALEM_ADEDI")), int(ordered.size()));

    db::Query header(*connection,
                     QStringLiteral("SELECT * FROM tb_siparis WHERE siparis_no = :no"));
    header.bind(QStringLiteral("no"), siparisNo);
    db::RowSet &h = header.open();
    QCOMPARE(h.rowCount(), 1);
    QCOMPARE(h.text(QStringLiteral("cari_kodu")), kCari);
    // A new order starts as "H". payFirst treats headers with this status as waiting for approval,
    // and they use up the risk limit.
    QCOMPARE(h.text(QStringLiteral("onaylanmis")), QStringLiteral("H"));
    QCOMPARE(h.number(QStringLiteral("brut_toplam")), brut);
    QCOMPARE(h.number(QStringLiteral("iskonto")), iskonto);
    QCOMPARE(h.number(QStringLiteral("kdv")), kdv);
    QCOMPARE(h.number(QStringLiteral("genel_toplam")), genel);
    // Ties the stored header total to brut - iskonto + kdv of what the basket page showed.
    QCOMPARE(h.number(QStringLiteral("genel_toplam")), shown.genel());
    QCOMPARE(result.number(QStringLiteral("GENEL_TOPLAM")), genel);

    // The lines, in the order the basket had them; their products and quantities.
    db::Query detail(*connection,
                     QStringLiteral("SELECT SIRA, stok_kodu, miktar FROM tb_siparisdetay"
                                    " WHERE siparis_no = :no ORDER BY SIRA"));
    detail.bind(QStringLiteral("no"), siparisNo);
    db::RowSet &d = detail.open();
    // Maps basket letters to product and quantity. D is a TST-B line, and E is a second TST-A line
    // at a special price. B never appears because no row orders it.
    const QHash<QChar, QPair<QString, double>> content{
        {QLatin1Char('A'), {QStringLiteral("TST-A"), 4}},
        {QLatin1Char('C'), {QStringLiteral("TST-C"), 1}},
        {QLatin1Char('D'), {QStringLiteral("TST-B"), 4}},
        {QLatin1Char('E'), {QStringLiteral("TST-A"), 1}}};
    QCOMPARE(d.rowCount(), int(ordered.size()));
    // d is advanced together with i, so row i must be the line with SIRA i + 1, numbered in basket
    // order.
    for (int i = 0; i < ordered.size(); ++i, d.next()) {
        QCOMPARE(d.integer(QStringLiteral("SIRA")), i + 1);
        QCOMPARE(d.text(QStringLiteral("stok_kodu")), content.value(ordered.at(i)).first);
        QCOMPARE(d.number(QStringLiteral("miktar")), content.value(ordered.at(i)).second);
    }

    // Recalculating the order from its lines, as the order-detail window does, gives back the
    // totals it was created with.
    db::Query recalc(*connection);
    // The product of the six line rates. For A it is 0.9 × 0.95 × 1 × 0.9 × 1 × 0.95 = 0.731025,
    // so 100 nets 73.1025.
    const QString chain = QStringLiteral("(1-isk1/100)*(1-isk2/100)*(1-isk3/100)*(1-isk4/100)*"
                                         "(1-isk5/100)*(1-isk6/100)");
    recalc.addLine(QStringLiteral("SELECT sum(brutfiyat*miktar) as Bruttutar,"));
    recalc.addLine(QStringLiteral("sum(miktar * brutfiyat * (1-(1)*") + chain +
                   QStringLiteral(")) as iskonto,"));
    recalc.addLine(QStringLiteral("sum(miktar * brutfiyat * (1)*") + chain +
                   QStringLiteral("*(kdv_orani/100)) as kdv,"));
    recalc.addLine(QStringLiteral("sum(miktar * brutfiyat * (1-") + chain +
                   QStringLiteral(")) as satiriskonto"));
    recalc.addLine(QStringLiteral(" from tb_siparisdetay"));
    recalc.addLine(QStringLiteral("WHERE cari_kodu=:cari_kodu and siparis_no=:siparis_no"));
    recalc.bind(QStringLiteral("cari_kodu"), kCari);
    recalc.bind(QStringLiteral("siparis_no"), siparisNo);
    db::RowSet &r = recalc.open();
    // The recalculated sums are not rounded, while the header totals are compared exactly:
    // whole-basket VAT recalculates to 110.154 against 110.15. Hence a tolerance below half a
    // cent.
    QVERIFY(qAbs(r.number(QStringLiteral("Bruttutar")) - brut) < 0.005);
    QVERIFY(qAbs(r.number(QStringLiteral("iskonto")) - iskonto) < 0.005);
    QVERIFY(qAbs(r.number(QStringLiteral("kdv")) - kdv) < 0.005);

    // The ordered lines left the basket; the others, and other customers' baskets, stayed.
    QCOMPARE(basketKeys(*connection), keys(remaining));
    QCOMPARE(scalar(*connection, othersSql), others);
    const Footprint after = footprint(*connection);
    QCOMPARE(after.orders, before.orders + 1);
    // The order grew tb_siparisdetay by exactly its own line count.
    QCOMPARE(after.lines, before.lines + ordered.size());
}

// Checks the six rates isk1 to isk6 and the prices of one line after a whole-basket order, whose
// SIRA follows basket order A, C, D, E.
void TestProceduresOrder::orderLinePrices_data() {
    QTest::addColumn<QChar>("line");
    QTest::addColumn<QList<double>>("rates");
    QTest::addColumn<double>("listeFiat");
    QTest::addColumn<double>("brutFiyat");
    QTest::addColumn<double>("netFiyat");
    QTest::addColumn<double>("kdvOrani");

    // The sixth rate joins the further campaign rate, the customer's own discount (5) and the
    // line's extra discount: 1 - 0.95 x 0.95 = 9.75 %, 1 - 0.95 x 0.90 = 14.5 %.
    QTest::newRow("condition and product discounts")
        << QChar(u'A') << QList<double>{10, 5, 0, 10, 0, 5} << 100.0 << 100.0 << 73.1025 << 20.0;
    // The condition's general 20, campaign 10 in isk5, and 9.75 in isk6: 200 × 0.8 × 0.9 × 0.9025
    // = 129.96.
    QTest::newRow("campaign") << QChar(u'C') << QList<double>{20, 0, 0, 0, 10, 9.75} << 200.0
                              << 200.0 << 129.96 << 20.0;
    // 50 × 0.8 × (1 - 0.145) = 50 × 0.8 × 0.855 = 34.2. The line's extra 10 also shows as cep_isk
    // below.
    QTest::newRow("extra discount")
        << QChar(u'D') << QList<double>{20, 0, 0, 0, 0, 14.5} << 50.0 << 50.0 << 34.2 << 10.0;
    // The special price of 60 becomes both brut and net price, with all six rates zero; the list
    // price of 100 is still recorded.
    QTest::newRow("special price")
        << QChar(u'E') << QList<double>{0, 0, 0, 0, 0, 0} << 100.0 << 60.0 << 60.0 << 20.0;
}

void TestProceduresOrder::orderLinePrices() {
    QFETCH(QChar, line);
    QFETCH(QList<double>, rates);
    QFETCH(double, listeFiat);
    QFETCH(double, brutFiyat);
    QFETCH(double, netFiyat);
    QFETCH(double, kdvOrani);

    auto connection = m_fixture.openCopy();
    const qlonglong siparisNo =
        submitOrder(*connection, Submission()).value(QStringLiteral("SIPARIS_NO")).toLongLong();
    // Maps the letter to its SIRA: A → 1, C → 2, D → 3, E → 4. A letter outside "ACDE" gives 0 and
    // finds no line.
    const int position = int(QStringLiteral("ACDE").indexOf(line)) + 1;
    db::Query query(*connection, QStringLiteral("SELECT * FROM tb_siparisdetay"
                                                " WHERE siparis_no = :no AND SIRA = :sira"));
    query.bind(QStringLiteral("no"), siparisNo);
    query.bind(QStringLiteral("sira"), position);
    db::RowSet &l = query.open();
    QCOMPARE(l.rowCount(), 1);
    // Rates are read from columns isk1 to isk6 in turn and compared exactly.
    for (int i = 0; i < rates.size(); ++i)
        QCOMPARE(l.number(QStringLiteral("isk%1").arg(i + 1)), rates.at(i));
    QCOMPARE(l.number(QStringLiteral("liste_fiat")), listeFiat);
    QCOMPARE(l.number(QStringLiteral("brutfiyat")), brutFiyat);
    QCOMPARE(l.number(QStringLiteral("netfiyat")), netFiyat);
    QCOMPARE(l.number(QStringLiteral("kdv_orani")), kdvOrani);
    QCOMPARE(l.text(QStringLiteral("cari_kodu")), kCari);
    QCOMPARE(l.text(QStringLiteral("kosul_kodu")), QStringLiteral("TSTK"));
    // Every line takes the submitting dealer as sender, whoever put it into the basket.
    QCOMPARE(l.text(QStringLiteral("gonderen_id")), kCari);
    // Who put the line into the basket stays with it.
    const bool representative = line == u'D';
    QCOMPARE(l.text(QStringLiteral("kayit_id")), representative ? QStringLiteral("P01") : kCari);
    // C was put in from terminal 2, all other lines from terminal 1.
    QCOMPARE(l.integer(QStringLiteral("terminal_no")), line == u'C' ? 2 : 1);
    QCOMPARE(l.number(QStringLiteral("cep_isk")), representative ? 10.0 : 0.0);
}

void TestProceduresOrder::orderKeepsSubmissionAsGiven_data() {
    QTest::addColumn<BasketUser>("user");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("sevkFirma");
    QTest::addColumn<bool>("nakliye");
    QTest::addColumn<QString>("subeKodu");
    QTest::addColumn<int>("depoKodu");
    QTest::addColumn<int>("expectedSube");

    // Branch "1" must arrive as 1. Depot 2 must reach the header and the lines.
    QTest::newRow("plain") << kDealer << "Acil gönderilsin"
                           << "KARGO" << false << "1" << 2 << 1;
    // Quotes, a semicolon and comment marks in the note and the shipping firm must come back
    // verbatim, and the basket must still be turned into an order.
    QTest::newRow("quotes and comment marks")
        << kRepresentative << "O'Reilly'nin siparişi'); DELETE FROM tb_sepet; --"
        << "AMBAR'; --" << true << "0" << 1 << 0;
    // LIKE wildcards and bracket patterns must be stored as plain characters.
    QTest::newRow("wildcards") << kDealer << "%100 _hepsi_ [a-z]* ?"
                               << "%" << false << "0" << 3 << 0;
    QTest::newRow("Turkish letters") << kDealer << "İĞÜŞÖÇ ığüşöç: Çarşamba günü Şişli'ye"
                                     << "ŞİRKET ARACI" << false << "1" << 2 << 1;
    // An empty note stays empty, and an empty branch becomes 0.
    QTest::newRow("no note, no branch") << kDealer << ""
                                        << "ELDEN" << false << "" << 1 << 0;
}

void TestProceduresOrder::orderKeepsSubmissionAsGiven() {
    QFETCH(BasketUser, user);
    QFETCH(QString, note);
    QFETCH(QString, sevkFirma);
    QFETCH(bool, nakliye);
    QFETCH(QString, subeKodu);
    QFETCH(int, depoKodu);
    QFETCH(int, expectedSube);

    auto connection = m_fixture.openCopy();
    Submission submission;
    submission.user = user;
    submission.note = note;
    // Fixed at "BYOK" in every row, unlike the default "BVAR", so the header shows the value was
    // sent rather than defaulted.
    submission.sevkTipi = QStringLiteral("BYOK");
    submission.sevkFirma = sevkFirma;
    submission.nakliye = nakliye;
    submission.subeKodu = subeKodu;
    submission.depoKodu = depoKodu;
    const qlonglong siparisNo =
        submitOrder(*connection, submission).value(QStringLiteral("SIPARIS_NO")).toLongLong();

    db::Query header(*connection,
                     QStringLiteral("SELECT * FROM tb_siparis WHERE siparis_no = :no"));
    header.bind(QStringLiteral("no"), siparisNo);
    db::RowSet &h = header.open();
    QCOMPARE(h.text(QStringLiteral("siparis_not")), note);
    QCOMPARE(h.text(QStringLiteral("SEVKTIPI")), QStringLiteral("BYOK"));
    QCOMPARE(h.text(QStringLiteral("SEVKFIRMA")), sevkFirma);
    QCOMPARE(h.integer(QStringLiteral("ISNAKLIYE")), nakliye ? 1 : 0);
    QCOMPARE(h.integer(QStringLiteral("SUBE_KODU")), expectedSube);
    QCOMPARE(h.integer(QStringLiteral("DEPO_KODU")), depoKodu);
    QCOMPARE(h.text(QStringLiteral("plasiyermi")), user.plasiyermi);
    QCOMPARE(h.text(QStringLiteral("plasiyer_kodu")), user.plasiyerKodu);
    QCOMPARE(h.integer(QStringLiteral("terminal_no")), user.terminal);
    QCOMPARE(h.text(QStringLiteral("gonderen_id")), user.gonderenId(kCari));
    QCOMPARE(h.text(QStringLiteral("kayit_carikodu")), kCari);
    QCOMPARE(h.text(QStringLiteral("kosul_kodu")), QStringLiteral("TSTK"));
    // 45 is the customer's own VADE_GUNU; the condition TSTK has 30.
    QCOMPARE(h.integer(QStringLiteral("vade")), 45);
    // A new order is not yet approved by accounting.
    QCOMPARE(h.text(QStringLiteral("muhasebe_onay")), QStringLiteral("H"));
    // Must equal the fixed clock time kNow set in initTestCase.
    QCOMPARE(h.dateTime(QStringLiteral("tarih")), kNow);

    // The basket lines' notes travel with their lines, exactly as written.
    db::Query note4(*connection, QStringLiteral("SELECT sp_not, DEPO_KODU FROM tb_siparisdetay"
                                                " WHERE siparis_no = :no AND SIRA = 3"));
    note4.bind(QStringLiteral("no"), siparisNo);
    db::RowSet &l = note4.open();
    QCOMPARE(l.text(QStringLiteral("sp_not")),
             QStringLiteral("O'Neil %50 _acil_ \"ŞĞÜİıçö\" ; --"));
    // Lines take the depot of the submission, not one of their own.
    QCOMPARE(l.integer(QStringLiteral("DEPO_KODU")), depoKodu);
}

// Two partial orders on one copy. The first takes the dealer's A and E, the second the
// representative's D.
void TestProceduresOrder::orderNumbersIncrease() {
    auto connection = m_fixture.openCopy();
    const qlonglong last = footprint(*connection).lastOrder;
    Submission first;
    first.user = kDealer;
    first.tumu = false;
    const qlonglong one =
        submitOrder(*connection, first).value(QStringLiteral("SIPARIS_NO")).toLongLong();
    Submission second;
    second.user = kRepresentative;
    second.tumu = false;
    const qlonglong two =
        submitOrder(*connection, second).value(QStringLiteral("SIPARIS_NO")).toLongLong();
    QVERIFY(one > last);
    QVERIFY(two > one);
    // What is left of the basket: the unticked line and the second terminal's line.
    QCOMPARE(basketKeys(*connection), keys(QStringLiteral("BC")));
}

void TestProceduresOrder::demoCustomerBasketBecomesOrder() {
    // The demo dealer's basket: ticked lines from both of its terminals.
    const QString cari = QStringLiteral("120.01.001");
    auto connection = m_fixture.openCopy();
    db::Query ticked(*connection, QStringLiteral("SELECT COUNT(*) FROM tb_sepet"
                                                 " WHERE cari_kodu = :cari AND sp_onay = 1"));
    ticked.bind(QStringLiteral("cari"), cari);
    const int lines = ticked.open().value(0).toInt();
    // Lines from both terminals are needed for the whole-basket order to span more than one.
    QVERIFY(lines > 1);
    const Totals shown = basketTotals(*connection, kDealer, true, cari);
    QVERIFY(shown.genel() > 0);

    db::RowSet result = submitOrder(*connection, Submission(), cari);
    QCOMPARE(result.integer(QStringLiteral("KALEM_ADEDI")), lines);
    QCOMPARE(result.number(QStringLiteral("BRUT_TOPLAM")), shown.brut);
    QCOMPARE(result.number(QStringLiteral("ISKONTO")), shown.iskonto);
    QCOMPARE(result.number(QStringLiteral("KDV")), shown.kdv);
    QCOMPARE(result.number(QStringLiteral("GENEL_TOPLAM")), shown.genel());
    // After the order the same basket query totals 0, so every ticked line has left the basket.
    QCOMPARE(basketTotals(*connection, kDealer, true, cari).genel(), 0.0);
}

// Each row applies setup SQL to its copy, then expects a refusal whose message contains the given
// text.
void TestProceduresOrder::refusedOrderWritesNothing_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("cari");
    QTest::addColumn<BasketUser>("user");
    QTest::addColumn<bool>("tumu");
    QTest::addColumn<QString>("message");

    QTest::newRow("nothing ticked") << "UPDATE tb_sepet SET sp_onay = 0;" << kCari << kDealer
                                    << true << "işaretli ürün bulunamadı";
    QTest::newRow("the user's own lines are not ticked")
        << "UPDATE tb_sepet SET sp_onay = 0 WHERE terminal_no = 2;" << kCari
        << kDealerSecondTerminal << false << "işaretli ürün bulunamadı";
    // A representative code that owns no basket lines of this customer.
    QTest::newRow("a user without lines")
        << "" << kCari << BasketUser{QStringLiteral("E"), QStringLiteral("P09"), 1} << false
        << "işaretli ürün bulunamadı";
    // TST.002 exists in the fixture but has no basket.
    QTest::newRow("customer without a basket")
        << ""
        << "TST.002" << kDealer << true << "işaretli ürün bulunamadı";
    QTest::newRow("unknown customer")
        << ""
        << "YOK.999" << kDealer << true << "YOK.999 kodlu cari bulunamadı";
    // The refusal names the missing product code.
    QTest::newRow("a ticked product left the catalogue")
        << "DELETE FROM TB_STOKSABIT WHERE STOK_KODU = 'TST-C';" << kCari << kDealer << true
        << "TST-C kodlu ürün katalogda bulunamadı";
}

void TestProceduresOrder::refusedOrderWritesNothing() {
    QFETCH(QString, setup);
    QFETCH(QString, cari);
    QFETCH(BasketUser, user);
    QFETCH(bool, tumu);
    QFETCH(QString, message);

    // The setup SQL runs on the copy before footprint is taken, so only the order call itself is
    // measured.
    auto connection = m_fixture.openCopy(setup);
    const Footprint before = footprint(*connection);
    Submission submission;
    submission.user = user;
    submission.tumu = tumu;
    try {
        submitOrder(*connection, submission, cari);
        // Reached only when submitOrder returns normally, which these rows must never do.
        QFAIL("the order was accepted");
    } catch (const db::DbError &error) {
        // On failure the actual message is printed, so a different refusal is easy to tell apart.
        QVERIFY2(error.message().contains(message), qPrintable(error.message()));
    }
    // A refusal leaves the headers, the lines, the highest number and the basket untouched.
    QCOMPARE(footprint(*connection), before);
}

void TestProceduresOrder::failureMidwayLeavesNothing_data() {
    QTest::addColumn<QString>("trigger");

    // The header and the first line are written before the second line fails.
    QTest::newRow("second line refused")
        << "CREATE TRIGGER test_hata BEFORE INSERT ON tb_siparisdetay WHEN NEW.SIRA = 2"
           " BEGIN SELECT RAISE(ABORT, 'deneme hatası'); END;";
    // Header and every line are written before the basket refuses to let go of its lines.
    QTest::newRow("basket lines not removable")
        << "CREATE TRIGGER test_hata BEFORE DELETE ON tb_sepet"
           " BEGIN SELECT RAISE(ABORT, 'deneme hatası'); END;";
}

void TestProceduresOrder::failureMidwayLeavesNothing() {
    QFETCH(QString, trigger);

    // The trigger is created in the copy by the setup SQL, so the shared fixture never has it.
    auto connection = m_fixture.openCopy(trigger);
    const Footprint before = footprint(*connection);
    const QList<qlonglong> basket = basketKeys(*connection);
    try {
        submitOrder(*connection, Submission());
        QFAIL("the order was accepted");
    } catch (const db::DbError &error) {
        QVERIFY2(error.message().contains(QStringLiteral("deneme hatası")),
                 qPrintable(error.message()));
    }
    // Both the header and the lines written before the abort must be gone.
    QCOMPARE(footprint(*connection), before);
    // Ordered lines must still be in the basket, keys unchanged.
    QCOMPARE(basketKeys(*connection), basket);

    // Nothing of the failed call lingers on the connection: once the cause is gone, the same
    // basket goes through as one order.
    db::Query drop(*connection, QStringLiteral("DROP TRIGGER test_hata"));
    drop.exec();
    const qlonglong siparisNo =
        submitOrder(*connection, Submission()).value(QStringLiteral("SIPARIS_NO")).toLongLong();
    // Exactly one above: the failed attempt consumed no order number.
    QCOMPARE(siparisNo, before.lastOrder + 1);
    // The whole basket's four ticked lines A, C, D and E.
    QCOMPARE(footprint(*connection).lines, before.lines + 4);
    QCOMPARE(basketKeys(*connection), keys(QStringLiteral("B")));
}

void TestProceduresOrder::payFirst_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("cari");
    QTest::addColumn<double>("tutar");
    QTest::addColumn<bool>("nakliye");
    QTest::addColumn<bool>("payFirst");
    QTest::addColumn<double>("amount");

    // TST.001 gets a risk limit of 1000 and a balance; the virtual POS is in service.
    const auto limit = [](double riskLimiti, double bakiye, bool pos = true) {
        return QString::asprintf("UPDATE tb_carisabit SET RISK_LIMITI = %.2f"
                                 " WHERE cari_kod = 'TST.001';"
                                 "UPDATE tb_ayarlar SET SANALPOS_ISACTIVE = %d;",
                                 riskLimiti, pos ? 1 : 0) +
               movement("2025-01-10", "2025-02-10", bakiye, 0);
    };

    // 500 + 400 = 900 stays under 1000.
    QTest::newRow("within the limit")
        << limit(1000, 500) << kCari << 400.0 << false << false << 0.0;
    // 600 + 400 = 1000 reaches the limit without passing it, so there is nothing to pay first.
    QTest::newRow("exactly at the limit")
        << limit(1000, 600) << kCari << 400.0 << false << false << 0.0;
    // 800 + 400 = 1200, so 200 must be paid first.
    QTest::newRow("part of the order beyond the limit")
        << limit(1000, 800) << kCari << 400.0 << false << true << 200.0;
    // The balance alone is 500 over, but the amount stops at the order's 400.
    QTest::newRow("limit already used up")
        << limit(1000, 1500) << kCari << 400.0 << false << true << 400.0;
    // 500 + 300 waiting + 400 = 1200, so 200.
    QTest::newRow("orders waiting for approval use the limit")
        << limit(1000, 500) + waitingOrder(900001, "H", 300) << kCari << 400.0 << false << true
        << 200.0;
    QTest::newRow("so do orders whose transfer failed")
        << limit(1000, 500) + waitingOrder(900001, "X", 300) << kCari << 400.0 << false << true
        << 200.0;
    // Only the balance counts: 500 + 400 = 900.
    QTest::newRow("transferred and deleted orders do not")
        << limit(1000, 500) + waitingOrder(900001, "E", 300) + waitingOrder(900002, "S", 300)
        << kCari << 400.0 << false << false << 0.0;
    // 1500 - 900 paid = 600, and 600 + 400 = 1000 is not beyond the limit.
    QTest::newRow("payments lower the balance")
        << limit(1000, 1500) + movement("2025-03-01", nullptr, 0, 900) << kCari << 400.0 << false
        << false << 0.0;
    QTest::newRow("freight does not change the amount")
        << limit(1000, 800) << kCari << 400.0 << true << true << 200.0;
    // A limit of 0 means no limit, even with a balance of 50000.
    QTest::newRow("no limit") << limit(0, 50000) << kCari << 400.0 << false << false << 0.0;
    QTest::newRow("virtual POS not in service")
        << limit(1000, 1500, false) << kCari << 400.0 << false << false << 0.0;
    QTest::newRow("nothing to pay for")
        << limit(1000, 1500) << kCari << 0.0 << false << false << 0.0;
    // An unknown customer still gets one row, answering no and 0, rather than an error.
    QTest::newRow("unknown customer")
        << limit(1000, 1500) << "YOK.999" << 400.0 << false << false << 0.0;
}

void TestProceduresOrder::payFirst() {
    QFETCH(QString, setup);
    QFETCH(QString, cari);
    QFETCH(double, tutar);
    QFETCH(bool, nakliye);
    QFETCH(bool, payFirst);
    QFETCH(double, amount);

    auto connection = m_fixture.openCopy(setup);
    // ap_OdemeyeYonlendir is called with the customer, the order amount and the freight flag.
    db::Query query(*connection,
                    QStringLiteral("EXEC ap_OdemeyeYonlendir :CARIKOD,:TUTAR,:NAKLIYE"));
    query.bind(QStringLiteral("CARIKOD"), cari);
    query.bind(QStringLiteral("TUTAR"), tutar);
    query.bind(QStringLiteral("NAKLIYE"), nakliye);
    db::RowSet &rows = query.open();
    QCOMPARE(rows.rowCount(), 1);
    // The client reads the answer by position: pay first, then the amount.
    QCOMPARE(rows.value(0).toBool(), payFirst);
    QCOMPARE(rows.value(1).toDouble(), amount);
}

void TestProceduresOrder::paymentRequestKeepsEverything_data() {
    QTest::addColumn<PaymentRequest>("request");

    // The defaults unchanged: a dealer paying directly.
    PaymentRequest direct;
    QTest::newRow("direct payment of a dealer") << direct;

    PaymentRequest representative;
    representative.plasiyermi = QStringLiteral("E");
    representative.gonderenId = QStringLiteral("P01");
    QTest::newRow("direct payment of a representative") << representative;

    PaymentRequest order;
    order.plasiyermi = QStringLiteral("E");
    order.plasiyerKodu = QStringLiteral("P01");
    order.gonderenId = QStringLiteral("P01");
    order.tumu = true;
    // Quotes, a semicolon, wildcards, Turkish letters and a comment mark must be stored verbatim.
    order.note = QStringLiteral("Kargo'yla; %20 _peşin_ \"İĞÜŞÖÇığüşöç\" --");
    order.nakliye = 1;
    order.subeKodu = QStringLiteral("1");
    order.depoKodu = QStringLiteral("2");
    order.tutar = 1234.56;
    QTest::newRow("order paid first, with freight") << order;
}

void TestProceduresOrder::paymentRequestKeepsEverything() {
    QFETCH(PaymentRequest, request);

    auto connection = m_fixture.openCopy();
    const int odemeNo = requestPayment(*connection, request);
    // The procedure must hand out a positive number.
    QVERIFY(odemeNo > 0);

    db::Query query(*connection,
                    QStringLiteral("SELECT * FROM tb_snlps_OdemeIstek WHERE ODEMENO = :no"));
    query.bind(QStringLiteral("no"), odemeNo);
    db::RowSet &r = query.open();
    QCOMPARE(r.rowCount(), 1);
    QCOMPARE(r.text(QStringLiteral("CARI_KOD")), request.cari);
    QCOMPARE(r.text(QStringLiteral("PLASIYERMI")), request.plasiyermi);
    QCOMPARE(r.text(QStringLiteral("PLASIYER_KODU")), request.plasiyerKodu);
    QCOMPARE(r.integer(QStringLiteral("TERMINAL_NO")), request.terminal);
    QCOMPARE(r.boolean(QStringLiteral("TUMU")), request.tumu);
    QCOMPARE(r.text(QStringLiteral("SIPARIS_NOT")), request.note);
    QCOMPARE(r.text(QStringLiteral("SEVKTIPI")), request.sevkTipi);
    QCOMPARE(r.text(QStringLiteral("SEVKFIRMA")), request.sevkFirma);
    QCOMPARE(r.text(QStringLiteral("GONDEREN_ID")), request.gonderenId);
    QCOMPARE(r.number(QStringLiteral("NAKLIYE")), request.nakliye);
    QCOMPARE(r.text(QStringLiteral("SUBE_KODU")), request.subeKodu);
    QCOMPARE(r.text(QStringLiteral("DEPO_KODU")), request.depoKodu);
    QCOMPARE(r.number(QStringLiteral("TUTAR")), request.tutar);
    // Every new request starts in status "B", whatever was sent.
    QCOMPARE(r.text(QStringLiteral("DURUM")), QStringLiteral("B"));
    // Stamped with the fixed clock time.
    QCOMPARE(r.dateTime(QStringLiteral("KAYIT_ZAMANI")), kNow);
}

void TestProceduresOrder::paymentRequestNumbersIncrease() {
    auto connection = m_fixture.openCopy();
    const qlonglong last =
        scalar(*connection, QStringLiteral("SELECT MAX(ODEMENO) FROM tb_snlps_OdemeIstek"));
    // The demo data already holds requests, so new numbers must continue above them.
    QVERIFY(last > 0);
    // Each call is a new request, also for the same customer with the same values.
    int previous = int(last);
    for (int i = 0; i < 3; ++i) {
        const int odemeNo = requestPayment(*connection, PaymentRequest());
        QVERIFY2(odemeNo > previous, qPrintable(QString::number(odemeNo)));
        previous = odemeNo;
    }
    // A number once given is never given again, even when its request is gone.
    db::Query remove(*connection,
                     QStringLiteral("DELETE FROM tb_snlps_OdemeIstek WHERE ODEMENO = :no"));
    remove.bind(QStringLiteral("no"), previous);
    // Deletes the newest request; exec() must report one row removed.
    QCOMPARE(remove.exec(), 1);
    // The next number must still be above the deleted one, so numbers are not reused.
    QVERIFY(requestPayment(*connection, PaymentRequest()) > previous);
}

void TestProceduresOrder::paymentRequestForUnknownCustomer() {
    auto connection = m_fixture.openCopy();
    const QString countSql = QStringLiteral("SELECT COUNT(*) FROM tb_snlps_OdemeIstek");
    const qlonglong before = scalar(*connection, countSql);
    PaymentRequest request;
    request.cari = QStringLiteral("YOK.999");
    // The unknown customer must raise db::DbError.
    QVERIFY_THROWS_EXCEPTION(db::DbError, requestPayment(*connection, request));
    // The failed call added no request row.
    QCOMPARE(scalar(*connection, countSql), before);
}

void TestProceduresOrder::overdueDebt_data() {
    QTest::addColumn<QString>("movements");
    QTest::addColumn<int>("vade");
    QTest::addColumn<double>("overdue");

    // Today is 14 March 2025: 30 days back is 12 February.
    QTest::newRow("no movements") << QString() << 30 << 0.0;
    // Due 11 February, one day before the cutoff of 12 February, so the full 1000 is overdue.
    QTest::newRow("due 31 days ago")
        << movement("2025-01-11", "2025-02-11", 1000, 0) << 30 << 1000.0;
    // Due on the cutoff day itself does not count as overdue.
    QTest::newRow("due exactly 30 days ago")
        << movement("2025-01-12", "2025-02-12", 1000, 0) << 30 << 0.0;
    QTest::newRow("due 10 days ago") << movement("2025-02-01", "2025-03-04", 1000, 0) << 30 << 0.0;
    // 1000 due 2 February is overdue, and 500 due 4 March is not. The 700 payment settles the
    // older debt first, leaving 300 overdue.
    QTest::newRow("payments settle the oldest debts first")
        << movement("2025-01-01", "2025-02-02", 1000, 0) +
               movement("2025-02-01", "2025-03-04", 500, 0) +
               movement("2025-03-10", nullptr, 0, 700)
        << 30 << 300.0;
    // The 1200 payment clears the overdue 1000. The rest does not make the result negative.
    QTest::newRow("payments beyond the overdue debt")
        << movement("2025-01-01", "2025-02-02", 1000, 0) +
               movement("2025-02-01", "2025-03-04", 500, 0) +
               movement("2025-03-10", nullptr, 0, 1200)
        << 30 << 0.0;
    // Due day NULL: the debit of 1 February is treated as due that day, past the cutoff.
    QTest::newRow("a debit without a due date falls due on its date")
        << movement("2025-02-01", nullptr, 800, 0) << 30 << 800.0;
    // With vade 0 the cutoff is today. The 250 due 13 March counts; the 100 due 14 March does not.
    QTest::newRow("no grace: due yesterday counts, due today does not")
        << movement("2025-02-13", "2025-03-13", 250, 0) +
               movement("2025-02-14", "2025-03-14", 100, 0)
        << 0 << 250.0;
    // TST.002's debt must not count for TST.001.
    QTest::newRow("another customer's debt")
        << movement("2025-01-01", "2025-01-15", 1000, 0, "TST.002") << 30 << 0.0;
}

void TestProceduresOrder::overdueDebt() {
    QFETCH(QString, movements);
    QFETCH(int, vade);
    QFETCH(double, overdue);

    // The movement rows, if any, are inserted into the copy before the check runs.
    auto connection = m_fixture.openCopy(movements);
    db::Query query(*connection, QStringLiteral("EXEC ap_VadeKontrolSistemi :CARIKOD,:VADE"));
    query.bind(QStringLiteral("CARIKOD"), kCari);
    query.bind(QStringLiteral("VADE"), vade);
    db::RowSet &rows = query.open();
    QCOMPARE(rows.rowCount(), 1);
    // The single row's S1 column carries the overdue amount, compared exactly.
    QCOMPARE(rows.number(QStringLiteral("S1")), overdue);
}

// QTEST_GUILESS_MAIN runs the test slots without a GUI application. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestProceduresOrder)
#include "tst_procedures_order.moc"
