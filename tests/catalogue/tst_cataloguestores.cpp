/*
 * Tests the catalogue's search and product-detail stores against a demo database session that is
 * built anew for each test. Injection-shaped texts are put into each text criterion of a search
 * and into product codes. The tests check that these find nothing and leave the row counts of the
 * touched tables unchanged. Other checks confirm that a search log entry is stored field by field
 * exactly as given, and that pictures come back with their file ending. cleanup requires that no
 * dialog message was shown during the test.
 */
#include "DemoSession.h"
#include "ScriptedDialogs.h"
#include "catalogue/ProductDetailStore.h"
#include "catalogue/SearchStore.h"
#include "db/Query.h"
#include "ui/ModalRunner.h"

#include <QtTest>
#include <functional>
#include <memory>

namespace {

using CriterionSetter = std::function<void(SearchStore::Criteria &, const QString &)>;

// Every text criterion of the search, by the name of its parameter.
const QMap<QString, CriterionSetter> &textCriteria() {
    // Maps each parameter name to the Criteria field behind it, so a data row can name a criterion
    // as text. The test reads the same name back from SearchStore::parameters to check the
    // mapping.
    static const QMap<QString, CriterionSetter> setters{
        {"METIN",
         [](SearchStore::Criteria &c, const QString &v) {
             c.metin = v;
         }},
        {"MARKA",
         [](SearchStore::Criteria &c, const QString &v) {
             c.marka = v;
         }},
        {"ANAGRUP",
         [](SearchStore::Criteria &c, const QString &v) {
             c.anaGrup = v;
         }},
        {"ALTGRUP1",
         [](SearchStore::Criteria &c, const QString &v) {
             c.altGrup1 = v;
         }},
        {"ALTGRUP2",
         [](SearchStore::Criteria &c, const QString &v) {
             c.altGrup2 = v;
         }},
        {"ARACMARKA",
         [](SearchStore::Criteria &c, const QString &v) {
             c.aracMarka = v;
         }},
        {"ARACMODEL",
         [](SearchStore::Criteria &c, const QString &v) {
             c.aracModel = v;
         }},
        {"MUADIL",
         [](SearchStore::Criteria &c, const QString &v) {
             c.muadil = v;
         }},
        {"TAMAMLAYICI",
         [](SearchStore::Criteria &c, const QString &v) {
             c.tamamlayici = v;
         }},
        {"STOKDURUM",
         [](SearchStore::Criteria &c, const QString &v) {
             c.stokDurum = v;
         }},
    };
    return setters;
}

// These are quote and comment shapes that would change a statement if spliced into it as text. As
// bound values they are plain strings that no product matches.
const QStringList kHostileTexts{
    QStringLiteral("' OR 1=1 --"),
    QStringLiteral("X'); DELETE FROM TB_STOKSABIT; --"),
    QStringLiteral("') OR ('1'='1"),
    QStringLiteral("\" OR \"\"=\""),
};

} // namespace

// The catalogue's stores on the demo database: whatever a criterion or a code holds, it
// reaches the database as a value, and the search log keeps exactly what it is given.
class TestCatalogueStores : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void hostileCriteriaFindNothingAndChangeNothing_data();
    void hostileCriteriaFindNothingAndChangeNothing();
    void logKeepsTheEntryAsGiven_data();
    void logKeepsTheEntryAsGiven();
    void detailsOfAnUnknownOrHostileCodeAreEmpty_data();
    void detailsOfAnUnknownOrHostileCodeAreEmpty();
    void picturesCarryTheirFileEnding();

private:
    int count(const QString &table);

    ScriptedDialogs m_dialogs;
    ModalRunner m_modalRunner;
    std::unique_ptr<DemoSession> m_demo;
};

void TestCatalogueStores::init() {
    m_dialogs.clear();
    // m_dialogs is cleared before the new session is built on it, so cleanup only sees messages
    // from this test; the dialogs and modal runner outlive every session.
    m_demo = std::make_unique<DemoSession>(m_dialogs, m_modalRunner);
}

void TestCatalogueStores::cleanup() {
    m_demo.reset();
    // The session is dropped first, so messages shown while it closes are counted too.
    QVERIFY(m_dialogs.messages().isEmpty());
}

int TestCatalogueStores::count(const QString &table) {
    // table is spliced into the statement, so only the fixed table names used in this file go
    // here. N is read from the single result row.
    db::Query query(m_demo->connection(), "SELECT COUNT(*) AS N FROM " + table);
    return query.open().integer("N");
}

void TestCatalogueStores::hostileCriteriaFindNothingAndChangeNothing_data() {
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<QString>("text");
    // There is one row per criterion and text: 10 criteria times 4 texts gives 40 rows, in the
    // QMap's sorted key order.
    for (const QString &parameter : textCriteria().keys())
        for (const QString &text : kHostileTexts)
            QTest::addRow("%s %s", qPrintable(parameter), qPrintable(text)) << parameter << text;
}

void TestCatalogueStores::hostileCriteriaFindNothingAndChangeNothing() {
    QFETCH(QString, parameter);
    QFETCH(QString, text);
    const int products = count("TB_STOKSABIT");
    const SearchStore store(m_demo->connection());
    SearchStore::Criteria criteria;
    // This is the same account that finds FREN products below, so a zero result comes from the
    // criterion text.
    criteria.cariKod = QStringLiteral("120.01.001");
    textCriteria().value(parameter)(criteria, text);
    // The text must reach the store's parameters unchanged; otherwise the empty results below
    // could come from the text being dropped.
    QCOMPARE(SearchStore::parameters(criteria).value(parameter).toString(), text);

    for (const QString &procedure : {QStringLiteral("ap_Liste"), QStringLiteral("ap_ListeNew")})
        QCOMPARE(store.search(procedure, criteria).rowCount(), 0);
    // The product count is unchanged, so the DELETE in one of the texts did not run.
    QCOMPARE(count("TB_STOKSABIT"), products);
    // The same search with a plain word still finds products.
    criteria = {};
    criteria.cariKod = QStringLiteral("120.01.001");
    criteria.metin = QStringLiteral("FREN");
    QVERIFY(store.search(QStringLiteral("ap_Liste"), criteria).rowCount() > 0);
}

void TestCatalogueStores::logKeepsTheEntryAsGiven_data() {
    QTest::addColumn<QString>("kullId");
    QTest::addColumn<int>("terminalNo");
    QTest::addColumn<QString>("kisit1");
    QTest::addColumn<int>("sonuc");
    QTest::addColumn<double>("aktifSure");
    QTest::newRow("dealer") << "120.01.001" << 1 << "[Hızlı Arama]->{FREN} " << 17 << 85.0;
    QTest::newRow("representative, nothing found")
        << "P01" << 4 << "[Tedarikçi]->{POLAT FREN} " << 0 << 0.0;
    // An empty KISIT1 must come back as an empty text, not be refused.
    QTest::newRow("no criterion text") << "120.01.001" << 2 << "" << 1000 << 1439.0;
    QTest::newRow("quotes and a comment")
        << "120.01.001" << 1 << "[Hızlı Arama]->{x' OR 1=1 --} " << 0 << 3.0;
    // Here the user id and restriction themselves carry statement text. A row count rising by
    // exactly one shows that neither the DELETE nor the DROP ran.
    QTest::newRow("statement injection")
        << "x'); DELETE FROM TB_ARAMA; --" << 1 << "'); DROP TABLE TB_ARAMA; --" << 0 << 1.0;
    // This is 400 repeats of a 29-character piece with Turkish letters, 11,600 characters in all,
    // and it must come back whole.
    QTest::newRow("long Turkish text")
        << "120.01.001" << 1 << QStringLiteral("[Hızlı Arama]->{ŞĞİÜÖÇ ışık} ").repeated(400) << 5
        << 60.0;
}

void TestCatalogueStores::logKeepsTheEntryAsGiven() {
    QFETCH(QString, kullId);
    QFETCH(int, terminalNo);
    QFETCH(QString, kisit1);
    QFETCH(int, sonuc);
    QFETCH(double, aktifSure);
    const int logged = count("TB_ARAMA");
    SearchStore::LogEntry entry;
    entry.kullId = kullId;
    entry.terminalNo = terminalNo;
    entry.kisit1 = kisit1;
    entry.sonuc = sonuc;
    entry.aktifSure = aktifSure;
    SearchStore(m_demo->connection()).log(entry);

    QCOMPARE(count("TB_ARAMA"), logged + 1);
    // The newest row by ID is taken as the one just logged, and each field is compared with what
    // was given, the double included.
    db::Query last(m_demo->connection(), "SELECT KULLID,TERMINALNO,KISIT1,SONUC,AKTIFSURE "
                                         "FROM TB_ARAMA ORDER BY ID DESC LIMIT 1");
    const db::RowSet &row = last.open();
    QCOMPARE(row.text("KULLID"), kullId);
    QCOMPARE(row.integer("TERMINALNO"), terminalNo);
    QCOMPARE(row.text("KISIT1"), kisit1);
    QCOMPARE(row.integer("SONUC"), sonuc);
    QCOMPARE(row.number("AKTIFSURE"), aktifSure);
}

void TestCatalogueStores::detailsOfAnUnknownOrHostileCodeAreEmpty_data() {
    QTest::addColumn<QString>("code");
    QTest::newRow("empty") << "";
    QTest::newRow("unknown") << "YOK-000000";
    QTest::newRow("quoted injection") << "' OR 1=1 --";
    QTest::newRow("statement injection") << "X'; DELETE FROM TBLSTOKBIL; DELETE FROM TBLEVRAK; --";
    QTest::newRow("wildcard") << "%";
}

void TestCatalogueStores::detailsOfAnUnknownOrHostileCodeAreEmpty() {
    QFETCH(QString, code);
    // Notes and documents are counted before and after, so a DELETE in a code would show.
    const int notes = count("TBLSTOKBIL");
    const int documents = count("TBLEVRAK");
    const ProductDetailStore store(m_demo->connection());
    // Each lookup must come back empty, including for the % code, so the code is matched as a
    // value and not as a pattern.
    QVERIFY(store.oemNumbers(code).isEmpty());
    QVERIFY(store.pictures(code).isEmpty());
    QCOMPARE(store.note(code), QString());
    QCOMPARE(count("TBLSTOKBIL"), notes);
    QCOMPARE(count("TBLEVRAK"), documents);
}

void TestCatalogueStores::picturesCarryTheirFileEnding() {
    const QString code = QStringLiteral("ZZ-RESIM-1");
    const QList<QPair<QString, QByteArray>> files{
        {"on.jpg", "jpeg bytes"}, {"YAN.Png", "png bytes"}, {"arka.bmp", "bmp bytes"}};
    // Each file is stored through named bound parameters, with its bytes in BILGI.
    for (const auto &[name, content] : files) {
        db::Query insert(m_demo->connection(), "INSERT INTO TBLEVRAK (KOD, DOSYAADI, BILGI) "
                                               "VALUES (:KOD, :DOSYAADI, :BILGI)");
        insert.bind("KOD", code);
        insert.bind("DOSYAADI", name);
        insert.bind("BILGI", content);
        insert.exec();
    }
    db::RowSet rows = ProductDetailStore(m_demo->connection()).pictures(code);
    // The ending is upper-cased, whatever case the file name has; the content comes as stored.
    QStringList pictures;
    for (rows.first(); !rows.atEnd(); rows.next())
        pictures.append(rows.text("UZANTI") + ": " + rows.value("BILGI").toByteArray());
    // The list is sorted because the store's row order is not checked. UZANTI is the upper-cased
    // ending, so YAN.Png gives PNG and on.jpg gives JPG, and exactly three entries may carry this
    // code.
    pictures.sort();
    QCOMPARE(pictures, (QStringList{"BMP: bmp bytes", "JPG: jpeg bytes", "PNG: png bytes"}));
}

QTEST_MAIN(TestCatalogueStores)
#include "tst_cataloguestores.moc"
