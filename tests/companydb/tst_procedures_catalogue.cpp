/*
 * Runs the catalogue procedures of the embedded company database against a demo database that is
 * built once, in a temporary folder, with the program clock held fixed. Each test builds a
 * Criteria value, and search binds its fourteen fields to the client's EXEC text and turns the
 * result into upper-cased Rows. The tests then check those rows against counts and values read
 * straight from the tables and views with select and scalar. Tests that write data first take a
 * numbered copy of the demo file through openCopy, so the shared connection m_db keeps seeing
 * unchanged data in whatever order the slots run. initTestCase must run before any test, because
 * it fixes the clock, builds the file and opens m_db.
 */
#include "companydb/DemoDatabase.h"
#include "companydb/EmbeddedCompanyDatabase.h"
#include "core/Clock.h"
#include "core/Utilities.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "db/RowSet.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using Row = QVariantMap; // field names upper-cased

// The search criteria as the search panel passes them.
struct Criteria {
    // Each field feeds the parameter of the same name in searchText; an empty string means the
    // criterion is not used.
    QString metin = {};
    QString marka = {};
    // Every search goes out as this demo customer unless a test names another one, so prices and
    // row markers depend on that customer's rows.
    QString cariKod = QStringLiteral("120.01.001");
    QString anaGrup = {};
    QString altGrup1 = {};
    QString altGrup2 = {};
    QString aracMarka = {};
    QString aracModel = {};
    QString muadil = {};
    QString tamamlayici = {};
    // A single blank is the stock-state item that filters nothing; rowLimitAndOrder relies on it
    // when it searches with an all-default Criteria and still gets the full row limit.
    QString stokDurum = QStringLiteral(" ");
    // These three flags are bound as booleans to KMP, YENI and ISPLASIYER. When plasiyer is set,
    // the search runs as a representative and also returns hidden products (see
    // dealersDoNotSeeHiddenProducts).
    bool kmp = false;
    bool yeni = false;
    bool plasiyer = false;
};

// The search page's own statement text, with the procedure of the current view.
QString searchText(const QString &procedure) {
    // The fourteen named parameters keep the order the search page uses. Only the procedure name
    // changes between the list view and the catalogue view.
    return QStringLiteral("EXEC ") + procedure +
           QStringLiteral(" :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,"
                          ":ARACMODEL,:MUADIL,:TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER");
}

// Keys each value by its upper-cased field name, so a test can read "oran1" and "ORAN5" the same
// way. If two names differ only in case, the later column overwrites the earlier one in the Row.
QList<Row> toRows(const db::RowSet &set) {
    QList<Row> rows;
    for (const QVariantList &values : set.rows()) {
        Row row;
        // fieldNames() is read again on every pass; a row shorter than the name list gets a null
        // QVariant for the fields it is missing.
        for (int i = 0; i < set.fieldNames().size(); ++i)
            row.insert(set.fieldNames().at(i).toUpper(), values.value(i));
        rows.append(row);
    }
    return rows;
}

// Collects the STOK_KODU of each row in result order, and an empty string for a row that has no
// such field. Tests compare these lists whenever order matters.
QStringList codes(const QList<Row> &rows) {
    QStringList result;
    for (const Row &row : rows)
        result.append(row.value(QStringLiteral("STOK_KODU")).toString());
    return result;
}

// Turns the codes into a set, for comparisons that ignore order and duplicates, such as the same
// words typed in a different order.
QSet<QString> codeSet(const QList<Row> &rows) {
    const QStringList list = codes(rows);
    return QSet<QString>(list.cbegin(), list.cend());
}

// Every field that the search grid, its hints, its cell styles, the product panel and the
// picture window read from a result row.
const char *const kResultFields[] = {
    "stok_kodu",  "stok_adi",    "IMG",           "STOKNOT",      "uretici_kodu", "Marka",
    "ACIKLAMA",   "ACIKLAMA1",   "ACIKLAMA2",     "STOKICON",     "arac_marka",   "muadil",
    "muadil_kod", "tamamlayici", "KMP_ACIKLAMA",  "KAMPANYA",     "olcu_br1",     "br1_payda",
    "br2_payda",  "stok_durum",  "stok_durum1",   "stok_durum2",  "TSTOKDURUM",   "GIRISMIK",
    "CIKISMIK",   "stok_bakiye", "stok_bakiye1",  "stok_bakiye2", "DOV_FIAT",     "DOVIZ_ACIKLAMA",
    "LISTE_FIAT", "STOKPUAN",    "STOKPUANDEGER", "oran1",        "oran2",        "oran3",
    "oran4",      "ORAN5",       "ORAN6",         "ORAN7",        "netmaliyet",   "KDVNETMALIYET",
    "sizin_fiat", "raf_kodu",
};

// The most rows a search returns. Tests that count matching products independently compare against
// qMin(count, kRowLimit), because a larger match is cut to this many rows.
const int kRowLimit = 1000;

} // namespace

// The catalogue procedures of the embedded company database, called through the access layer
// with the client's own statement texts on the demo database: the search with its matching,
// filters, prices and row markers, the filter lists and their cascades, and the per-product
// look-ups of the hints and the product panel.
class TestProceduresCatalogue : public QObject {
    Q_OBJECT

private slots:
    // Sets up the shared fixture; every other slot assumes m_db is open on the demo database.
    void initTestCase();
    void cleanupTestCase();

    void resultHasEveryFieldTheClientReads_data();
    void resultHasEveryFieldTheClientReads();
    void catalogueViewAddsThePicture();
    void turkishLettersFindEachOther_data();
    void turkishLettersFindEachOther();
    void codesFindTheirProduct_data();
    void codesFindTheirProduct();
    void everyWordMustMatch();
    void keywordCorrections_data();
    void keywordCorrections();
    void hostileTextsAreHarmless_data();
    void hostileTextsAreHarmless();
    void filtersNarrow_data();
    void filtersNarrow();
    void stockStateFilter_data();
    void stockStateFilter();
    void equivalenceAndComplementSearches();
    void criteriaCombine();
    void dealersDoNotSeeHiddenProducts();
    void rowLimitAndOrder();
    void pricesCompoundSevenDiscounts();
    void pricesAgreeWithTheSalesView_data();
    void pricesAgreeWithTheSalesView();
    void unknownCustomerGetsListPrices();
    void stockColumnsAgreeWithTheCatalogueView();
    void rowMarkers();
    void filterLists_data();
    void filterLists();
    void filterListCascades();
    void inactiveEntriesLeaveTheLists();
    void productLookups();
    void supplierStockText();

private:
    // Both search overloads default to the list-view procedure; pass "ap_ListeNew" for the
    // catalogue view.
    QList<Row> search(const Criteria &criteria,
                      const QString &procedure = QStringLiteral("ap_Liste"));
    QList<Row> search(db::Connection &connection, const Criteria &criteria,
                      const QString &procedure = QStringLiteral("ap_Liste"));
    // The select and scalar helpers bind each entry of the map by its key, so keys must match the
    // :NAME placeholders without the colon.
    QList<Row> select(const QString &sql, const QVariantMap &bindings = {});
    QList<Row> select(db::Connection &connection, const QString &sql,
                      const QVariantMap &bindings = {});
    QVariant scalar(const QString &sql, const QVariantMap &bindings = {});
    // Opens a connection named "dbSirket" on an SQLite file and routes EXEC statements to the
    // embedded procedure provider.
    std::unique_ptr<db::Connection> open(const QString &path);
    // A connection to a copy of the demo database, for a test that writes.
    std::unique_ptr<db::Connection> openCopy();

    // QTemporaryDir removes its folder and the demo and copy files in it when the test object is
    // destroyed.
    QTemporaryDir m_folder;
    QString m_path;
    // Numbers the copies kopya1, kopya2 and so on, so that two writing tests never share a file.
    int m_copies = 0;
    // Declared after m_folder, so it is destroyed first and the connection closes before the
    // folder is removed.
    std::unique_ptr<db::Connection> m_db;
};

void TestProceduresCatalogue::initTestCase() {
    // The demo file goes into this folder; if the folder could not be made, nothing else can run.
    QVERIFY(m_folder.isValid());
    // The demo data lies around this day; the procedures read "now" from the program clock.
    Clock::setFixed(QDateTime(QDate(2025, 6, 18), QTime(10, 30)));
    // build receives the same fixed day the procedures read, so date-dependent rows such as this
    // year's purchases or the supplier stock date line up with Clock::today().
    m_path = m_folder.filePath(QStringLiteral("demo.sqlite"));
    DemoDatabase::build(m_path, Clock::today());
    m_db = open(m_path);
}

void TestProceduresCatalogue::cleanupTestCase() {
    // Closes the shared connection before the clock is released, so no procedure can read the time
    // once the fixed value is gone.
    m_db.reset();
    // Hands the clock a null date-time, which ends the fixed value set in initTestCase.
    Clock::setFixed(QDateTime());
}

std::unique_ptr<db::Connection> TestProceduresCatalogue::open(const QString &path) {
    // The connection name matches the one the client uses for the company database.
    auto connection = std::make_unique<db::Connection>(QStringLiteral("dbSirket"));
    connection->setConnectionString(QStringLiteral("Data Source=sqlite:") + path);
    // Without the provider, an "EXEC ap_..." statement would have no procedure to reach on SQLite;
    // open comes after this so the provider is in place first.
    connection->setProcedureProvider(EmbeddedCompanyDatabase::provider());
    connection->open();
    return connection;
}

std::unique_ptr<db::Connection> TestProceduresCatalogue::openCopy() {
    // Pre-increment, so the first copy is kopya1. The counter only grows, so earlier copies are
    // never overwritten.
    const QString copy = m_folder.filePath(QStringLiteral("kopya%1.sqlite").arg(++m_copies));
    // If the copy fails, the caller receives nullptr, and each caller's QVERIFY(copy) then stops
    // the test.
    if (!QFile::copy(m_path, copy))
        return nullptr;
    return open(copy);
}

QList<Row> TestProceduresCatalogue::search(const Criteria &criteria, const QString &procedure) {
    return search(*m_db, criteria, procedure);
}

QList<Row> TestProceduresCatalogue::search(db::Connection &connection, const Criteria &criteria,
                                           const QString &procedure) {
    // Every one of the fourteen parameters is bound, including the empty ones, because the
    // statement text names them all.
    db::Query query(connection, searchText(procedure));
    query.bind(QStringLiteral("METIN"), criteria.metin);
    query.bind(QStringLiteral("MARKA"), criteria.marka);
    query.bind(QStringLiteral("CARIKOD"), criteria.cariKod);
    query.bind(QStringLiteral("ANAGRUP"), criteria.anaGrup);
    query.bind(QStringLiteral("ALTGRUP1"), criteria.altGrup1);
    query.bind(QStringLiteral("ALTGRUP2"), criteria.altGrup2);
    query.bind(QStringLiteral("ARACMARKA"), criteria.aracMarka);
    query.bind(QStringLiteral("ARACMODEL"), criteria.aracModel);
    query.bind(QStringLiteral("MUADIL"), criteria.muadil);
    query.bind(QStringLiteral("TAMAMLAYICI"), criteria.tamamlayici);
    query.bind(QStringLiteral("STOKDURUM"), criteria.stokDurum);
    query.bind(QStringLiteral("KMP"), criteria.kmp);
    query.bind(QStringLiteral("YENI"), criteria.yeni);
    query.bind(QStringLiteral("ISPLASIYER"), criteria.plasiyer);
    // query.open() returns the query's RowSet, and it is converted at once while the query is
    // still alive.
    return toRows(query.open());
}

QList<Row> TestProceduresCatalogue::select(const QString &sql, const QVariantMap &bindings) {
    return select(*m_db, sql, bindings);
}

QList<Row> TestProceduresCatalogue::select(db::Connection &connection, const QString &sql,
                                           const QVariantMap &bindings) {
    db::Query query(connection, sql);
    for (auto it = bindings.cbegin(); it != bindings.cend(); ++it)
        query.bind(it.key(), it.value());
    // As in search, the RowSet is converted before the Query goes out of scope.
    return toRows(query.open());
}

// Returns the first value of the first row, or an invalid QVariant when there are no rows. Because
// Row is a sorted map, the value comes from the alphabetically first field, so use this only for
// statements that select a single column.
QVariant TestProceduresCatalogue::scalar(const QString &sql, const QVariantMap &bindings) {
    const QList<Row> rows = select(sql, bindings);
    return rows.isEmpty() ? QVariant() : rows.first().first();
}

// Runs the field check once for each view, since the client reads the same fields from both.
void TestProceduresCatalogue::resultHasEveryFieldTheClientReads_data() {
    QTest::addColumn<QString>("procedure");
    QTest::newRow("list view") << "ap_Liste";
    QTest::newRow("catalogue view") << "ap_ListeNew";
}

void TestProceduresCatalogue::resultHasEveryFieldTheClientReads() {
    QFETCH(QString, procedure);
    // Binds by hand rather than through search, so the RowSet stays open and its typed readers
    // (text, number, value) can be checked as the grid calls them.
    db::Query query(*m_db, searchText(procedure));
    // Binds the nine text parameters empty first; METIN is then bound again with a search word so
    // that the result is not empty.
    for (const char *name : {"METIN", "MARKA", "ANAGRUP", "ALTGRUP1", "ALTGRUP2", "ARACMARKA",
                             "ARACMODEL", "MUADIL", "TAMAMLAYICI"})
        query.bind(QString::fromLatin1(name), QString());
    query.bind(QStringLiteral("METIN"), QStringLiteral("BALATA"));
    query.bind(QStringLiteral("CARIKOD"), QStringLiteral("120.01.001"));
    query.bind(QStringLiteral("STOKDURUM"), QStringLiteral(" "));
    query.bind(QStringLiteral("KMP"), false);
    query.bind(QStringLiteral("YENI"), false);
    query.bind(QStringLiteral("ISPLASIYER"), false);
    db::RowSet &rows = query.open();
    QVERIFY(rows.rowCount() > 0);
    // Checks the field names as the client spells them, in mixed case, against the RowSet itself
    // rather than against the upper-cased Rows.
    for (const char *field : kResultFields)
        QVERIFY2(rows.hasField(QString::fromLatin1(field)), field);
    // Read as the grid reads them: the picture flag as text, rates as decimals.
    for (rows.first(); !rows.atEnd(); rows.next()) {
        // The picture flag must come through as exactly "1" or "0" text, and each rate must be a
        // double, because the grid formats these columns by their type.
        QVERIFY(rows.text(QStringLiteral("IMG")) == QLatin1String("1") ||
                rows.text(QStringLiteral("IMG")) == QLatin1String("0"));
        QCOMPARE(rows.value(QStringLiteral("oran1")).typeId(), QMetaType::Double);
        QVERIFY(rows.number(QStringLiteral("LISTE_FIAT")) > 0);
    }
}

// The catalogue view finds the same rows with the same values, and each product's first
// JPEG document as its picture.
void TestProceduresCatalogue::catalogueViewAddsThePicture() {
    // Three searches of different kinds: a text, a brand within a main group, and a vehicle make
    // with one of its models.
    const QList<Criteria> searches = {
        Criteria{.metin = QStringLiteral("FREN DİSKİ")},
        Criteria{.marka = QStringLiteral("TORKAN"), .anaGrup = QStringLiteral("30%")},
        Criteria{.aracMarka = QStringLiteral("FIAT"), .aracModel = QStringLiteral("EGEA")},
    };
    int pictures = 0;
    for (const Criteria &criteria : searches) {
        const QList<Row> list = search(criteria);
        const QList<Row> catalogue = search(criteria, QStringLiteral("ap_ListeNew"));
        QVERIFY(!list.isEmpty());
        QCOMPARE(catalogue.size(), list.size());
        for (int i = 0; i < list.size(); ++i) {
            // Takes the picture field out of the catalogue row, so the rest of the row must then
            // equal the list-view row at the same position, field for field and in the same order.
            Row withoutPicture = catalogue.at(i);
            const QVariant picture = withoutPicture.take(QStringLiteral("STOK_IMG"));
            QCOMPARE(withoutPicture, list.at(i));
            const QString code = list.at(i).value(QStringLiteral("STOK_KODU")).toString();
            // When the product has no JPEG document, scalar returns an invalid QVariant whose byte
            // array is empty, the same as a null picture. Products without a picture therefore
            // still compare equal.
            const QVariant expected =
                scalar(QStringLiteral("SELECT BILGI FROM TBLEVRAK WHERE KOD = :KOD AND "
                                      "(DOSYAADI LIKE '%.jpg' OR DOSYAADI LIKE '%.jpeg') "
                                      "ORDER BY SIRA LIMIT 1"),
                       {{QStringLiteral("KOD"), code}});
            QCOMPARE(picture.toByteArray(), expected.toByteArray());
            if (!picture.isNull()) {
                // A stored picture must start with the two bytes every JPEG file starts with, and
                // the list view must flag that row with IMG 1.
                QVERIFY(picture.toByteArray().startsWith("\xFF\xD8"));
                QCOMPARE(list.at(i).value(QStringLiteral("IMG")).toInt(), 1);
                ++pictures;
            }
        }
    }
    // At least one row in all three searches must have had a picture; otherwise the picture
    // comparison would only ever have checked empty values.
    QVERIFY(pictures > 0);
}

void TestProceduresCatalogue::turkishLettersFindEachOther_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // Each row pairs what is typed with the form stored in product names; the search must find
    // every stored name that contains the stored form.
    QTest::newRow("dotless i and cedilla s, lower case") << "ışık"
                                                         << "IŞIK";
    QTest::newRow("dotted capital I and soft g, lower case") << "iğne"
                                                             << "İĞNE";
    QTest::newRow("cedilla s, lower case") << "şaft"
                                           << "ŞAFT";
    QTest::newRow("ASCII letters for Turkish ones") << "SAFT KAFASI"
                                                    << "ŞAFT KAFASI";
    // What the client sends: its search text with Windows-1252 stand-ins.
    QTest::newRow("stand-in Þ") << "ÞAFT"
                                << "ŞAFT";
    QTest::newRow("stand-ins Ý and Ð") << "ÝÐNE"
                                       << "İĞNE";
    QTest::newRow("stand-in Þ after I") << "IÞIK"
                                        << "IŞIK";
    QTest::newRow("stand-ins from the client's conversion")
        << Utilities::replaceTurkishLetters(QStringLiteral("İĞNE RULMAN")) << "İĞNE RULMAN";
}

void TestProceduresCatalogue::turkishLettersFindEachOther() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    const QList<Row> rows = search(Criteria{.metin = typed});
    // Counted independently: the stored names that hold the text exactly as written.
    const int expected = scalar(QStringLiteral("SELECT COUNT(*) FROM TB_STOKSABIT WHERE "
                                               "WEBDE_GOSTER = 1 AND instr(STOK_ADI, :T) > 0"),
                                {{QStringLiteral("T"), stored}})
                             .toInt();
    // The count must stay below the row limit; otherwise the search would be cut short and the
    // sizes could not be equal.
    QVERIFY(expected > 0 && expected < kRowLimit);
    QCOMPARE(rows.size(), expected);
    // Each row found must contain the stored spelling, so the search cannot add extra rows, even
    // when it loosens matching for Turkish letters.
    for (const Row &row : rows)
        QVERIFY2(row.value(QStringLiteral("STOK_ADI")).toString().contains(stored),
                 qPrintable(row.value(QStringLiteral("STOK_ADI")).toString()));
}

void TestProceduresCatalogue::codesFindTheirProduct_data() {
    QTest::addColumn<QString>("sql");
    // When spaced is set, dashes and dots become blanks; when it is not, blanks are removed. For
    // example, a code "ABC-12345" with spaced and lower set is typed as "abc 12345".
    QTest::addColumn<bool>("spaced"); // type the value with blanks for its punctuation
    QTest::addColumn<bool>("lower");
    QTest::addColumn<int>("prefix");  // type only its first characters (0: all)
    QTest::addColumn<bool>("unique"); // no other product has the value: it comes first
    // Picks the last visible product whose code is three capital letters, a dash and five digits,
    // so the typed code has a known shape.
    const QString code =
        QStringLiteral("SELECT STOK_KODU, STOK_KODU AS V FROM TB_STOKSABIT WHERE STOK_KODU "
                       "GLOB '[A-Z][A-Z][A-Z]-[0-9][0-9][0-9][0-9][0-9]' AND WEBDE_GOSTER = 1 "
                       "ORDER BY STOK_KODU DESC LIMIT 1");
    // A maker's code with a blank before a dash. OFFSET 7 steps past the first matches to a fixed
    // sample further down the sorted list.
    const QString maker = QStringLiteral(
        "SELECT STOK_KODU, URETICI_KODU AS V FROM TB_STOKSABIT WHERE URETICI_KODU LIKE '% %-%' "
        "AND WEBDE_GOSTER = 1 ORDER BY STOK_KODU LIMIT 1 OFFSET 7");
    // An OEM number that holds at least two blanks, so that it can be typed both with its blanks
    // and without them.
    const QString oem = QStringLiteral(
        "SELECT o.STOK_KODU, o.OEM_NO AS V FROM TB_STOKOEM o JOIN TB_STOKSABIT s ON "
        "s.STOK_KODU = o.STOK_KODU WHERE o.OEM_NO LIKE '% % %' AND s.WEBDE_GOSTER = 1 "
        "ORDER BY o.INCKEYNO LIMIT 1 OFFSET 11");
    const QString former = QStringLiteral(
        "SELECT STOK_KODU, ONCEKI_KOD AS V FROM TB_STOKSABIT WHERE ONCEKI_KOD <> '' AND "
        "WEBDE_GOSTER = 1 ORDER BY STOK_KODU LIMIT 1");
    QTest::newRow("product code") << code << false << false << 0 << true;
    QTest::newRow("product code, lower case, blank for the dash")
        << code << true << true << 0 << true;
    QTest::newRow("maker's code") << maker << false << false << 0 << false;
    QTest::newRow("maker's code without its punctuation") << maker << true << true << 0 << false;
    QTest::newRow("OEM number as written") << oem << false << false << 0 << false;
    QTest::newRow("OEM number with its blanks") << oem << true << false << 0 << false;
    // Only the first six characters are typed, so the search has to match an OEM number by its
    // beginning.
    QTest::newRow("beginning of an OEM number") << oem << false << false << 6 << false;
    // A former code is typed in lower case with its blanks removed; unique is set, so it must
    // bring its product to the top.
    QTest::newRow("former code") << former << false << true << 0 << true;
}

void TestProceduresCatalogue::codesFindTheirProduct() {
    QFETCH(QString, sql);
    QFETCH(bool, spaced);
    QFETCH(bool, lower);
    QFETCH(int, prefix);
    QFETCH(bool, unique);
    // value(0) on an empty result gives an empty Row, so typed would be empty and the QVERIFY
    // below stops the test.
    const Row sample = select(sql).value(0);
    const QString product = sample.value(QStringLiteral("STOK_KODU")).toString();
    QString typed = sample.value(QStringLiteral("V")).toString();
    QVERIFY(!typed.isEmpty());
    if (spaced)
        typed.replace(u'-', u' ').replace(u'.', u' ');
    else
        typed.remove(u' ');
    if (lower)
        typed = typed.toLower();
    if (prefix > 0)
        typed = typed.left(prefix);
    // The product only has to be among the results, because maker's codes and OEM numbers may be
    // shared by several products.
    const QStringList found = codes(search(Criteria{.metin = typed}));
    QVERIFY2(found.contains(product), qPrintable(typed));
    // A whole code is the best match there is.
    if (unique)
        QCOMPARE(found.first(), product);
}

// Every word of the text narrows the result; a word may match the name, the code or an OEM
// number of the product.
void TestProceduresCatalogue::everyWordMustMatch() {
    // Three searches: one word, two words, and the same two words reversed, in lower case with the
    // dotless ı and with extra blanks around them.
    const QList<Row> brakes = search(Criteria{.metin = QStringLiteral("BALATASI")});
    const QList<Row> brakesForDoblo = search(Criteria{.metin = QStringLiteral("BALATASI DOBLO")});
    const QList<Row> reversed = search(Criteria{.metin = QStringLiteral("  doblo   balatası ")});
    QVERIFY(!brakesForDoblo.isEmpty());
    // Adding a word must leave strictly fewer rows, which shows the words are joined by AND, not
    // OR.
    QVERIFY(brakesForDoblo.size() < brakes.size());
    // Compared as sets, because word order and blanks must not change which products are found.
    QCOMPARE(codeSet(reversed), codeSet(brakesForDoblo));
    for (const Row &row : brakesForDoblo) {
        const QString name = row.value(QStringLiteral("STOK_ADI")).toString();
        QVERIFY2(name.contains(QStringLiteral("BALATASI")) &&
                     name.contains(QStringLiteral("DOBLO")),
                 qPrintable(name));
    }
    // Two words that no single product name has together must give no rows at all.
    QVERIFY(search(Criteria{.metin = QStringLiteral("BALATASI KLİMA")}).isEmpty());

    // A name word together with the brand's code prefix.
    const QString prefix =
        brakesForDoblo.first().value(QStringLiteral("STOK_KODU")).toString().section(u'-', 0, 0);
    // The prefix is sent in lower case as the third word, and every row found must have a code
    // that starts with that prefix and a dash.
    const QList<Row> ofTheBrand =
        search(Criteria{.metin = QStringLiteral("DOBLO BALATASI ") + prefix.toLower()});
    QVERIFY(!ofTheBrand.isEmpty());
    for (const Row &row : ofTheBrand)
        QVERIFY(row.value(QStringLiteral("STOK_KODU")).toString().startsWith(prefix + u'-'));

    // The first digits of an OEM number as one word of several.
    const Row oem =
        select(QStringLiteral("SELECT o.STOK_KODU, o.ARAMA_OEM, s.STOK_ADI FROM TB_STOKOEM o "
                              "JOIN TB_STOKSABIT s ON s.STOK_KODU = o.STOK_KODU "
                              "WHERE s.STOK_ADI LIKE 'AMORTİSÖR %' AND s.WEBDE_GOSTER = 1 "
                              "ORDER BY o.INCKEYNO LIMIT 1"))
            .value(0);
    // A name word in lower case with its Turkish letter changed to ASCII, plus the first seven
    // characters of the search form of the OEM number. Each word must match a different field of
    // the same product.
    const QStringList found = codes(
        search(Criteria{.metin = QStringLiteral("amortisör ") +
                                 oem.value(QStringLiteral("ARAMA_OEM")).toString().left(7)}));
    QVERIFY(found.contains(oem.value(QStringLiteral("STOK_KODU")).toString()));
}

void TestProceduresCatalogue::keywordCorrections_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("meant");
    // Each row pairs a misspelt or alternative text with the text it should be treated as; the two
    // must return the same codes in the same order.
    QTest::newRow("one wrong word") << "balada"
                                    << "BALATA";
    QTest::newRow("wrong word among right ones") << "ÖN BLATA DOBLO"
                                                 << "ÖN BALATA DOBLO";
    QTest::newRow("wrong form of two words") << "ŞARJ DİNAMOSU"
                                             << "ALTERNATÖR";
    QTest::newRow("wrong form repeated") << "FLTRE FLTRE"
                                         << "FİLTRE";
    QTest::newRow("wrong form with stand-ins") << "FÝLÝTRE"
                                               << "FİLTRE";
}

void TestProceduresCatalogue::keywordCorrections() {
    QFETCH(QString, typed);
    QFETCH(QString, meant);
    const QStringList corrected = codes(search(Criteria{.metin = typed}));
    // Checked first so that two empty results cannot pass as equal.
    QVERIFY(!corrected.isEmpty());
    QCOMPARE(corrected, codes(search(Criteria{.metin = meant})));
    // Only whole words are corrected.
    QVERIFY(search(Criteria{.metin = typed.section(u' ', 0, 0) + QStringLiteral("XQ")}).isEmpty());
}

void TestProceduresCatalogue::hostileTextsAreHarmless_data() {
    QTest::addColumn<QString>("text");
    // An empty sameAs means the text must find no rows; otherwise both texts must give the same
    // codes in the same order.
    QTest::addColumn<QString>("sameAs"); // another text with the same result; empty: none found
    QTest::newRow("quote") << "'"
                           << "";
    QTest::newRow("quoted injection") << "' OR 1=1 --"
                                      << "";
    // If this text ran as SQL, it would empty the products table; the count taken before and after
    // the search checks that it did not.
    QTest::newRow("statement injection") << "x'); DELETE FROM TB_STOKSABIT; --"
                                         << "";
    // LIKE and GLOB wildcards must be treated as literal characters, so neither a bare wildcard
    // nor a word wrapped in them matches anything.
    QTest::newRow("percent") << "%"
                             << "";
    QTest::newRow("percent around a word") << "%FREN%"
                                           << "";
    QTest::newRow("underscore") << "_"
                                << "";
    QTest::newRow("underscore in a word") << "FR_N"
                                          << "";
    QTest::newRow("brackets and star") << "[A-Z]*"
                                       << "";
    QTest::newRow("only punctuation") << "-./"
                                      << "";
    // Tabs and line breaks must act as word separators, giving the same result as the two words
    // separated by a single blank.
    QTest::newRow("control characters") << QStringLiteral("\tFREN\n\rDİSKİ\t") << "FREN DİSKİ";
    // 2000 repetitions of "DİSKİ " make a 12000-character text that must behave like the single
    // word.
    QTest::newRow("very long") << QStringLiteral("DİSKİ ").repeated(2000) << "DİSKİ";
    QTest::newRow("unpaired surrogate and emoji")
        << QString(QChar(0xD800)) + QStringLiteral("😀") << "";
}

void TestProceduresCatalogue::hostileTextsAreHarmless() {
    QFETCH(QString, text);
    QFETCH(QString, sameAs);
    // Counts every product, hidden or not, so that any deletion caused by the texts below would
    // change the count.
    const int products = scalar(QStringLiteral("SELECT COUNT(*) FROM TB_STOKSABIT")).toInt();
    const QList<Row> rows = search(Criteria{.metin = text});
    if (sameAs.isEmpty())
        QVERIFY(rows.isEmpty());
    else
        QCOMPARE(codes(rows), codes(search(Criteria{.metin = sameAs})));
    // Also as the other text parameters, where the texts are plain values.
    QVERIFY(search(Criteria{.metin = QStringLiteral("FREN"), .marka = text}).isEmpty());
    QVERIFY(search(Criteria{.metin = QStringLiteral("FREN"), .aracMarka = text}).isEmpty());
    // The equivalence and complement parameters are also tried alone, with the text as their only
    // criterion.
    QVERIFY(search(Criteria{.muadil = text}).isEmpty());
    QVERIFY(search(Criteria{.tamamlayici = text}).isEmpty());
    // The table must still hold the same number of products after all the searches of this row.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM TB_STOKSABIT")).toInt(), products);
}

void TestProceduresCatalogue::filtersNarrow_data() {
    QTest::addColumn<int>("criterion");
    QTest::addColumn<QString>("value");
    // check is an SQL condition on TB_STOKSABIT. The test adds it after the visibility condition
    // to count independently the products the filter should give.
    QTest::addColumn<QString>("check"); // counts the matching products the dealer may see
    // The enumerators are 0 to 7 in this order; filtersNarrow switches on the same numbers,
    // because this enum is local to the data function.
    enum { Brand, MainGroup, SubGroup, QualityClass, Make, Model, Campaign, New };
    QTest::newRow("brand") << int(Brand) << "POLAT FREN"
                           << "MARKA = 'POLAT FREN'";
    // The brand is typed in ASCII, but the check names it with its Turkish letters, so the search
    // must convert the letters.
    QTest::newRow("brand with Turkish letters, typed in ASCII") << int(Brand) << "SAHINLER"
                                                                << "MARKA = 'ŞAHİNLER'";
    QTest::newRow("main group") << int(MainGroup) << "70%"
                                << "GRUP_KODU LIKE '70.%'";
    QTest::newRow("sub group") << int(SubGroup) << "40.03"
                               << "GRUP_KODU = '40.03'";
    QTest::newRow("quality class") << int(QualityClass) << "ORJ"
                                   << "KOD_2 = 'ORJ'";
    QTest::newRow("vehicle make") << int(Make) << "TOFAŞ"
                                  << "STOK_KODU IN (SELECT STOK_KODU FROM TB_STOKARAC WHERE "
                                     "ARAC_MARKA = 'TOFAŞ')";
    QTest::newRow("vehicle model, stand-ins")
        << int(Model) << "ÞAHÝN"
        << "STOK_KODU IN (SELECT STOK_KODU FROM TB_STOKARAC WHERE ARAC_MARKA = 'TOFAŞ' AND "
           "ARAC_MODEL = 'ŞAHİN')";
    // Campaign and new products are flags, so value is unused for them.
    QTest::newRow("campaign") << int(Campaign) << ""
                              << "STOK_KODU IN (SELECT STOK_KODU FROM TB_KAMPANYA WHERE AKTIF = "
                                 "1)";
    QTest::newRow("new products") << int(New) << ""
                                  << "YENI = 'E'";
}

// Each filter alone gives exactly the products it names (counted independently), and each
// narrows a text search to the products that meet both.
void TestProceduresCatalogue::filtersNarrow() {
    QFETCH(int, criterion);
    QFETCH(QString, value);
    QFETCH(QString, check);
    // Builds the criteria for the current data row, with an optional search text; the case numbers
    // follow the enum order of filtersNarrow_data.
    auto criteria = [&](const QString &text) {
        Criteria c{.metin = text};
        switch (criterion) {
        case 0:
            c.marka = value;
            break;
        case 1:
            c.anaGrup = value;
            break;
        case 2:
            c.altGrup1 = value;
            break;
        case 3:
            c.altGrup2 = value;
            break;
        case 4:
            c.aracMarka = value;
            break;
        case 5:
            c.aracMarka = QStringLiteral("TOFAÞ");
            c.aracModel = value;
            break;
        case 6:
            c.kmp = true;
            break;
        default:
            c.yeni = true;
        }
        return c;
    };
    // Every expected count is restricted to products with WEBDE_GOSTER = 1, because searches
    // without plasiyer leave out hidden products.
    const QString visible = QStringLiteral(" FROM TB_STOKSABIT WHERE WEBDE_GOSTER = 1 AND ");
    const QStringList alone = codes(search(criteria(QString())));
    const QStringList expected =
        codes(select(QStringLiteral("SELECT STOK_KODU") + visible + check));
    QVERIFY(!expected.isEmpty());
    // When more products match than the limit allows, the search returns exactly kRowLimit of
    // them, and each one must still be in the expected set.
    QCOMPARE(alone.size(), qMin(int(expected.size()), kRowLimit));
    const QSet<QString> expectedSet(expected.cbegin(), expected.cend());
    for (const QString &code : alone)
        QVERIFY2(expectedSet.contains(code), qPrintable(code));

    // Narrowing a text search: exactly the text's products that meet the filter.
    const QStringList both = codes(search(criteria(QStringLiteral("SAĞ"))));
    QVERIFY(!both.isEmpty());
    const QStringList matching =
        codes(select(QStringLiteral("SELECT STOK_KODU") + visible +
                     QStringLiteral("instr(STOK_ADI, 'SAĞ') AND ") + check));
    QCOMPARE(both.size(), qMin(int(matching.size()), kRowLimit));
    const QSet<QString> matchingSet(matching.cbegin(), matching.cend());
    for (const QString &code : both)
        QVERIFY2(matchingSet.contains(code), qPrintable(code));
}

void TestProceduresCatalogue::stockStateFilter_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("state");
    // Each row pairs the item code the panel sends with the state value that vw_liste holds for
    // it; for example, S6 must select rows whose STOK_DURUM is 3ARA.
    QTest::newRow("S1 in stock") << "S1"
                                 << "1VAR";
    QTest::newRow("S2 critical") << "S2"
                                 << "2KRT";
    QTest::newRow("S3 on the way") << "S3"
                                   << "3YOL";
    QTest::newRow("S4 on order") << "S4"
                                 << "4SU";
    QTest::newRow("S5 none") << "S5"
                             << "5YOK";
    QTest::newRow("S6 please call") << "S6"
                                    << "3ARA";
    QTest::newRow("S7 being received") << "S7"
                                       << "3MAL";
}

void TestProceduresCatalogue::stockStateFilter() {
    QFETCH(QString, item);
    QFETCH(QString, state);
    // Counts visible products whose catalogue-view state equals :D; the brand check appends its
    // condition to this same statement.
    const QString visible = QStringLiteral(
        "SELECT COUNT(*) FROM vw_liste l JOIN TB_STOKSABIT s ON s.STOK_KODU = l.STOK_KODU "
        "WHERE s.WEBDE_GOSTER = 1 AND l.STOK_DURUM = :D");
    // Alone, the state gives products of that head-office state only.
    const QList<Row> alone = search(Criteria{.stokDurum = item});
    const int all = scalar(visible, {{QStringLiteral("D"), state}}).toInt();
    // Compared with the limit applied, and every row must carry the requested state, so that a
    // cut-short result is still checked.
    QCOMPARE(alone.size(), qMin(all, kRowLimit));
    for (const Row &row : alone)
        QCOMPARE(row.value(QStringLiteral("STOK_DURUM")).toString(), state);
    // With a brand it narrows the brand's products.
    const QList<Row> ofBrand =
        search(Criteria{.marka = QStringLiteral("KORVAX"), .stokDurum = item});
    const int brandCount =
        scalar(visible + QStringLiteral(" AND s.MARKA = 'KORVAX'"), {{QStringLiteral("D"), state}})
            .toInt();
    // The brand must have products in every state listed, or the narrowing check would prove
    // nothing.
    QVERIFY(brandCount > 0);
    QCOMPARE(ofBrand.size(), qMin(brandCount, kRowLimit));
    for (const Row &row : ofBrand)
        QCOMPARE(row.value(QStringLiteral("STOK_DURUM")).toString(), state);
    // A code the list does not have finds nothing; the blank item is no filter.
    QVERIFY(search(Criteria{.marka = QStringLiteral("KORVAX"), .stokDurum = QStringLiteral("S9")})
                .isEmpty());
}

void TestProceduresCatalogue::equivalenceAndComplementSearches() {
    // Takes the lowest equivalence id shared by at least three visible products; its member count
    // N is compared with the search result below.
    const Row group =
        select(QStringLiteral("SELECT MUADILID, COUNT(*) AS N FROM TB_STOKSABIT WHERE "
                              "MUADILID > 0 AND WEBDE_GOSTER = 1 GROUP BY MUADILID "
                              "HAVING COUNT(*) >= 3 ORDER BY MUADILID LIMIT 1"))
            .value(0);
    const QString id = group.value(QStringLiteral("MUADILID")).toString();
    const QList<Row> members = search(Criteria{.muadil = id});
    // The search by equivalence id must return exactly the group's visible members, and every row
    // must report that id as MUADIL_KOD.
    QCOMPARE(members.size(), group.value(QStringLiteral("N")).toInt());
    for (const Row &row : members)
        QCOMPARE(row.value(QStringLiteral("MUADIL_KOD")).toString(), id);
    // Id 0 means no group, and a value that is not a number must not be read as one; both must
    // find nothing.
    QVERIFY(search(Criteria{.muadil = QStringLiteral("0")}).isEmpty());
    QVERIFY(search(Criteria{.muadil = QStringLiteral("12a")}).isEmpty());

    // The complement list as the client builds it: codes through the Turkish-letter
    // conversion, quoted, quotes doubled.
    const QStringList groupCodes =
        codes(select(QStringLiteral("SELECT stok_kodu FROM tb_tamamlayici_urundetay WHERE "
                                    "tamamlayici_id = 3 ORDER BY stok_kodu")));
    QVERIFY(groupCodes.size() >= 2);
    QStringList quoted;
    for (const QString &code : groupCodes)
        quoted.append(u'\'' + Utilities::replaceTurkishLetters(code).replace(u'\'', "''") + u'\'');
    // A code that holds a quote checks that the doubled quote is read as part of the value; the
    // code matches no product, so it must add no row.
    quoted.append(QStringLiteral("'O''BRIEN'")); // no such product
    // The list is sent as " ('A','B',...)" with a leading blank, and as a representative, so the
    // found codes, once sorted, must equal the group's codes exactly.
    const QList<Row> complement = search(Criteria{
        .tamamlayici = QStringLiteral(" (") + quoted.join(u',') + u')', .plasiyer = true});
    QStringList found = codes(complement);
    found.sort();
    QCOMPARE(found, groupCodes);
    for (const Row &row : complement)
        QCOMPARE(row.value(QStringLiteral("TAMAMLAYICI")).toInt(), 1);
}

// Criteria combine: a text within a brand within a vehicle model.
void TestProceduresCatalogue::criteriaCombine() {
    // A vehicle model, then a text within it, then the brand of the first text result within that.
    const Criteria model{.aracMarka = QStringLiteral("RENAULT"),
                         .aracModel = QStringLiteral("CLIO")};
    Criteria withText = model;
    withText.metin = QStringLiteral("AMORTİSÖR");
    Criteria withBrand = withText;
    // Takes the brand from the first row of the text search, so the brand is known to have at
    // least one matching product.
    withBrand.marka = search(withText).value(0).value(QStringLiteral("MARKA")).toString();
    const QStringList all = codes(search(model));
    const QStringList text = codes(search(withText));
    const QStringList brand = codes(search(withBrand));
    QVERIFY(!brand.isEmpty());
    // Each added criterion must remove rows and keep only rows of the wider search, giving a
    // strict chain of subsets.
    QVERIFY(brand.size() < text.size() && text.size() < all.size());
    for (const QString &code : brand)
        QVERIFY(text.contains(code));
    for (const QString &code : text)
        QVERIFY(all.contains(code));
}

void TestProceduresCatalogue::dealersDoNotSeeHiddenProducts() {
    // The first hidden product by code; the demo data must hold at least one.
    const QString hidden =
        scalar(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE WEBDE_GOSTER = 0 "
                              "ORDER BY STOK_KODU LIMIT 1"))
            .toString();
    QVERIFY(!hidden.isEmpty());
    // Searching by the hidden product's own code finds it for a dealer only with plasiyer set, and
    // then it is the first row.
    QVERIFY(!codes(search(Criteria{.metin = hidden})).contains(hidden));
    QCOMPARE(codes(search(Criteria{.metin = hidden, .plasiyer = true})).value(0), hidden);
}

void TestProceduresCatalogue::rowLimitAndOrder() {
    // A broad search stops at the limit, in name order.
    const QList<Row> broad = search(Criteria{.anaGrup = QStringLiteral("10%")});
    QCOMPARE(broad.size(), kRowLimit);
    const QList<Row> everything = search(Criteria{});
    QCOMPARE(everything.size(), kRowLimit);
    // The first five rows of the all-default search must be the first five visible products
    // ordered by search name and then by code.
    const QList<Row> names = select(QStringLiteral(
        "SELECT STOK_KODU FROM TB_STOKSABIT WHERE WEBDE_GOSTER = 1 ORDER BY ARAMA_ADI, STOK_KODU "
        "LIMIT 5"));
    QCOMPARE(codes(everything).mid(0, 5), codes(names));

    // A code typed whole comes before the products that merely contain it.
    const QString code = scalar(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE "
                                               "STOK_KODU = 'ZRL-00012'"))
                             .toString();
    // The first five characters match several codes, so the whole code must be among them, and
    // when it is typed whole it must come first.
    const QList<Row> byCode = search(Criteria{.metin = code.left(5)});
    QVERIFY(byCode.size() > 1);
    QVERIFY(codes(byCode).contains(code));
    QCOMPARE(search(Criteria{.metin = code}).value(0).value(QStringLiteral("STOK_KODU")),
             QVariant(code));
}

// The seven discounts compound and VAT comes on top, checked by hand on a product whose
// every rate is set.
void TestProceduresCatalogue::pricesCompoundSevenDiscounts() {
    // Works on a copy, because it rewrites prices, discounts, the customer and a campaign.
    auto copy = openCopy();
    QVERIFY(copy);
    const QString product =
        select(*copy, QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE MARKA = 'TORKAN' "
                                     "AND WEBDE_GOSTER = 1 ORDER BY STOK_KODU LIMIT 1"))
            .value(0)
            .value(QStringLiteral("STOK_KODU"))
            .toString();
    QVERIFY(!product.isEmpty());
    // Sets up one product so that every discount source gives a known rate: the product's list
    // price, VAT and line discount, three condition rates for its brand, the customer's own
    // discount and multiplier, and a campaign with two rates and a description.
    for (const char *sql : {
             "UPDATE TB_STOKSABIT SET SATIS_FIAT1 = 1000, KDV_ORANI = 20, SATIR_ISKONTO = 5 "
             "WHERE STOK_KODU = :K",
             "DELETE FROM TB_KOSULISKONTO WHERE KOSUL_KODU = 'K2' AND MARKA = 'TORKAN'",
             "INSERT INTO TB_KOSULISKONTO (KOSUL_KODU, MARKA, ISK1, ISK2, ISK3) VALUES "
             "('K2', 'TORKAN', 10, 5, 2)",
             "UPDATE tb_carisabit SET OZEL_ISKONTO = 3, kl_carpan = 1.5 WHERE "
             "cari_kod = '120.01.001'",
             "DELETE FROM TB_KAMPANYA WHERE STOK_KODU = :K",
             "INSERT INTO TB_KAMPANYA (STOK_KODU, KAMPANYA_TIPI, ISKONTO_ORANI, EK_ISKONTO, "
             "ACIKLAMA, AKTIF) VALUES (:K, 2, 10, 4, 'Koli alımlarında', 1)",
         }) {
        db::Query change(*copy, QString::fromUtf8(sql));
        // Only statements that mention :K get the product bound; the rest change brand or customer
        // rows.
        if (change.text().contains(QStringLiteral(":K")))
            change.bind(QStringLiteral("K"), product);
        change.exec();
    }
    const Row row = search(*copy, Criteria{.metin = product}).value(0);
    QCOMPARE(row.value(QStringLiteral("STOK_KODU")).toString(), product);
    // ORAN1 to ORAN7 are expected in this order: the three condition rates 10, 5 and 2, the line
    // discount 5, the campaign's 10 and 4, and the customer's 3.
    const double rates[] = {10, 5, 2, 5, 10, 4, 3};
    const char *const fields[] = {"ORAN1", "ORAN2", "ORAN3", "ORAN4", "ORAN5", "ORAN6", "ORAN7"};
    for (int i = 0; i < 7; ++i)
        QCOMPARE(row.value(QString::fromLatin1(fields[i])).toDouble(), rates[i]);
    // 1000 x 0.90 x 0.95 x 0.98 x 0.95 x 0.90 x 0.96 x 0.97, by hand
    const double net = 667.1158704;
    QVERIFY(std::abs(row.value(QStringLiteral("NETMALIYET")).toDouble() - net) < 1e-7);
    // VAT 20 % on top: 800.53904448; the customer's own price 1.5 times that: 1200.80856672
    QVERIFY(std::abs(row.value(QStringLiteral("KDVNETMALIYET")).toDouble() - 800.53904448) < 1e-7);
    QVERIFY(std::abs(row.value(QStringLiteral("SIZIN_FIAT")).toDouble() - 1200.80856672) < 1e-7);
    // KAMPANYA reports the campaign type, 2 here, and KMP_ACIKLAMA is 1 while the campaign has a
    // description.
    QCOMPARE(row.value(QStringLiteral("KAMPANYA")).toInt(), 2);
    QCOMPARE(row.value(QStringLiteral("KMP_ACIKLAMA")).toInt(), 1);

    // A net-price campaign replaces every discount by the one that reaches its price.
    db::Query netPrice(*copy, QStringLiteral("UPDATE TB_KAMPANYA SET KAMPANYA_TIPI = 1, "
                                             "NET_FIYAT = 850, ACIKLAMA = '' WHERE STOK_KODU = "
                                             ":K"));
    netPrice.bind(QStringLiteral("K"), product);
    netPrice.exec();
    const Row campaign = search(*copy, Criteria{.metin = product}).value(0);
    // 1000 times (1 minus 15 / 100) is 850, so the whole gap becomes ORAN5 = 15 and the other six
    // rates are zero. With VAT at 20 %, 850 becomes 1020.
    QCOMPARE(campaign.value(QStringLiteral("ORAN5")).toDouble(), 15.0);
    for (const char *field : {"ORAN1", "ORAN2", "ORAN3", "ORAN4", "ORAN6", "ORAN7"})
        QCOMPARE(campaign.value(QString::fromLatin1(field)).toDouble(), 0.0);
    QVERIFY(std::abs(campaign.value(QStringLiteral("NETMALIYET")).toDouble() - 850) < 1e-9);
    QVERIFY(std::abs(campaign.value(QStringLiteral("KDVNETMALIYET")).toDouble() - 1020) < 1e-9);
    QCOMPARE(campaign.value(QStringLiteral("KAMPANYA")).toInt(), 1);
    // The description was set to an empty string, so the description marker drops to 0.
    QCOMPARE(campaign.value(QStringLiteral("KMP_ACIKLAMA")).toInt(), 0);
}

void TestProceduresCatalogue::pricesAgreeWithTheSalesView_data() {
    // Each row picks a customer by SQL and names a text, so that condition rates, a customer's own
    // discount and campaign rows are all priced.
    QTest::addColumn<QString>("customerSql");
    QTest::addColumn<QString>("text");
    QTest::newRow("brands with and without their own rates")
        << "SELECT cari_kod FROM tb_carisabit WHERE KOSUL_KODU = 'K2' AND OZEL_ISKONTO = 0 "
           "ORDER BY cari_kod LIMIT 1"
        << "FİLTRESİ DOBLO";
    QTest::newRow("customer with its own discount")
        << "SELECT cari_kod FROM tb_carisabit WHERE OZEL_ISKONTO > 0 ORDER BY cari_kod LIMIT 1"
        << "AMORTİSÖR CLIO";
    QTest::newRow("campaign products")
        << "SELECT cari_kod FROM tb_carisabit WHERE OZEL_ISKONTO > 0 AND KOSUL_KODU <> 'K5' "
           "ORDER BY cari_kod DESC LIMIT 1"
        << "KAMPANYA";
}

// The basket and the order entry price through VW_SATIS: the search shows the same rates and
// the same net price for every row.
void TestProceduresCatalogue::pricesAgreeWithTheSalesView() {
    QFETCH(QString, customerSql);
    QFETCH(QString, text);
    const QString customer = scalar(customerSql).toString();
    QVERIFY(!customer.isEmpty());
    // At least five rows are required, so the comparison covers several products.
    const QList<Row> rows = search(Criteria{.metin = text, .cariKod = customer});
    QVERIFY(rows.size() >= 5);
    for (const Row &row : rows) {
        // The sales view row for the same product and customer; if it is missing, it is an empty
        // Row, its rates read as 0, and the comparison fails.
        const Row sale = select(QStringLiteral("SELECT * FROM VW_SATIS WHERE STOK_KODU = :S AND "
                                               "CARI_KOD = :C"),
                                {{QStringLiteral("S"), row.value(QStringLiteral("STOK_KODU"))},
                                 {QStringLiteral("C"), customer}})
                             .value(0);
        for (const char *rate : {"ORAN1", "ORAN2", "ORAN3", "ORAN4", "ORAN5", "ORAN6", "ORAN7"})
            QCOMPARE(row.value(QString::fromLatin1(rate)).toDouble(),
                     sale.value(QString::fromLatin1(rate)).toDouble());
        const double list = row.value(QStringLiteral("LISTE_FIAT")).toDouble();
        // Compounds the row's own seven rates on its list price; for example, a list price of 200
        // with rates 10 and 5 gives 200 × 0.9 × 0.95 = 171.
        double net = list;
        for (const char *rate : {"ORAN1", "ORAN2", "ORAN3", "ORAN4", "ORAN5", "ORAN6", "ORAN7"})
            net *= 1 - row.value(QString::fromLatin1(rate)).toDouble() / 100;
        QVERIFY(std::abs(row.value(QStringLiteral("NETMALIYET")).toDouble() - net) < 1e-9);
        QVERIFY(std::abs(sale.value(QStringLiteral("NET_FIYAT")).toDouble() - net) < 1e-9);
        QVERIFY(std::abs(row.value(QStringLiteral("KDVNETMALIYET")).toDouble() -
                         net * (1 + row.value(QStringLiteral("KDV_ORANI")).toDouble() / 100)) <
                1e-9);
    }
}

void TestProceduresCatalogue::unknownCustomerGetsListPrices() {
    // "YOK" is a customer code that has no customer, so rates 1, 2, 3 and 7 must be zero and the
    // purchase and basket marker must be empty.
    const QList<Row> rows = search(
        Criteria{.metin = QStringLiteral("YAĞ FİLTRESİ"), .cariKod = QStringLiteral("YOK")});
    QVERIFY(!rows.isEmpty());
    for (const Row &row : rows) {
        for (const char *rate : {"ORAN1", "ORAN2", "ORAN3", "ORAN7"})
            QCOMPARE(row.value(QString::fromLatin1(rate)).toDouble(), 0.0);
        QCOMPARE(row.value(QStringLiteral("STOKICON")).toString(), QString());
    }
}

// The stock columns are the catalogue view's, which the basket and the equivalents show too.
void TestProceduresCatalogue::stockColumnsAgreeWithTheCatalogueView() {
    const QList<Row> rows =
        search(Criteria{.marka = QStringLiteral("BERGENA"), .anaGrup = QStringLiteral("40%")});
    // More than 100 rows, but fewer than the limit, so the whole result is compared and none is
    // cut off.
    QVERIFY(rows.size() > 100 && rows.size() < kRowLimit);
    QSet<QString> states;
    for (const Row &row : rows) {
        // The same product's row in the catalogue view; each listed stock, price and unit column
        // must be equal as a QVariant, which also compares its type.
        const Row view = select(QStringLiteral("SELECT * FROM vw_liste WHERE STOK_KODU = :S"),
                                {{QStringLiteral("S"), row.value(QStringLiteral("STOK_KODU"))}})
                             .value(0);
        for (const char *field :
             {"STOK_DURUM", "STOK_DURUM1", "STOK_DURUM2", "TSTOKDURUM", "STOK_BAKIYE",
              "STOK_BAKIYE1", "STOK_BAKIYE2", "GIRISMIK", "CIKISMIK", "IMG", "LISTE_FIAT",
              "DOV_FIAT", "DOVIZ_ACIKLAMA", "RAF_KODU", "OLCU_BR1", "BR1_PAYDA", "BR2_PAYDA"})
            QCOMPARE(row.value(QString::fromLatin1(field)),
                     view.value(QString::fromLatin1(field)));
        states.insert(row.value(QStringLiteral("STOK_DURUM")).toString());
    }
    // At least five different stock states must appear, so the comparison covers more than one
    // kind of row.
    QVERIFY(states.size() >= 5);
}

// The markers of a row: purchases and basket, equivalents, complements, notes.
void TestProceduresCatalogue::rowMarkers() {
    const QString customer = QStringLiteral("120.01.001");
    // Searches by the code as a representative, so hidden products are found as well, and takes
    // the first row, which the tests above show is the product itself.
    auto rowOf = [&](const QString &code) {
        return search(Criteria{.metin = code, .cariKod = customer, .plasiyer = true}).value(0);
    };
    // The first day of the clock's current year, as text, compared with STHAR_TARIH as a string.
    const QString thisYear = QString::number(Clock::today().year()) + QStringLiteral("-01-01");
    // A product the customer bought this year but does not have in the basket, so only the
    // purchase part of STOKICON applies; that marker must start with 1.
    const QString bought =
        scalar(QStringLiteral("SELECT STOK_KODU FROM TBLSTHAR WHERE STHAR_ACIKLAMA = :C "
                              "AND STHAR_GCKOD = 'C' AND STHAR_TARIH >= :Y "
                              "AND STOK_KODU NOT IN (SELECT stok_kodu FROM tb_sepet "
                              "WHERE cari_kodu = :C) ORDER BY STOK_KODU LIMIT 1"),
               {{QStringLiteral("C"), customer}, {QStringLiteral("Y"), thisYear}})
            .toString();
    QVERIFY(rowOf(bought).value(QStringLiteral("STOKICON")).toString().startsWith(u'1'));
    // A product in the customer's basket; its STOKICON must end with 3, whatever its purchase part
    // is.
    const QString inBasket =
        scalar(QStringLiteral("SELECT stok_kodu FROM tb_sepet WHERE cari_kodu = :C LIMIT 1"),
               {{QStringLiteral("C"), customer}})
            .toString();
    QVERIFY(rowOf(inBasket).value(QStringLiteral("STOKICON")).toString().endsWith(u'3'));
    const QString neverBought =
        scalar(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE STOK_KODU "
                              "NOT IN (SELECT STOK_KODU FROM TBLSTHAR WHERE "
                              "STHAR_ACIKLAMA = :C) AND STOK_KODU NOT IN (SELECT "
                              "stok_kodu FROM tb_sepet WHERE cari_kodu = :C) LIMIT 1"),
               {{QStringLiteral("C"), customer}})
            .toString();
    // A product the customer never bought and does not have in the basket gets an empty STOKICON.
    QCOMPARE(rowOf(neverBought).value(QStringLiteral("STOKICON")).toString(), QString());

    // Equivalents: 1 when another member is in stock at the head office, 2 when none is.
    const QList<Row> groups = select(QStringLiteral(
        "SELECT s.STOK_KODU, MAX(CASE WHEN e.STOK_KODU <> s.STOK_KODU AND l.STOK_BAKIYE > 0 "
        "THEN 1 ELSE 0 END) AS STOKTA FROM TB_STOKSABIT s JOIN TB_STOKSABIT e ON "
        "e.MUADILID = s.MUADILID JOIN vw_liste l ON l.STOK_KODU = e.STOK_KODU WHERE "
        "s.MUADILID > 0 AND s.STOK_KODU LIKE 'A%' GROUP BY s.STOK_KODU HAVING COUNT(*) > 1"));
    QSet<int> seen;
    for (const Row &group : groups) {
        const int expected = group.value(QStringLiteral("STOKTA")).toInt() == 1 ? 1 : 2;
        // Checks just the first product found for each expected value, 1 or 2, to keep the number
        // of searches small.
        if (seen.contains(expected))
            continue;
        seen.insert(expected);
        QCOMPARE(rowOf(group.value(QStringLiteral("STOK_KODU")).toString())
                     .value(QStringLiteral("MUADIL"))
                     .toInt(),
                 expected);
    }
    // Both cases must have appeared, so the demo data must hold groups of each kind.
    QCOMPARE(seen.size(), 2);
    const QString alone =
        scalar(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE MUADILID = 0 LIMIT 1"))
            .toString();
    // A product with equivalence id 0 belongs to no group, so its MUADIL marker is 0.
    QCOMPARE(rowOf(alone).value(QStringLiteral("MUADIL")).toInt(), 0);

    const QString withNote =
        scalar(QStringLiteral("SELECT STOK_KODU FROM TBLSTOKBIL ORDER BY STOK_KODU LIMIT 1"))
            .toString();
    // A product with a note gets STOKNOT 1; for the product without a group, the marker must equal
    // its note count, which is 0 when it has none.
    QCOMPARE(rowOf(withNote).value(QStringLiteral("STOKNOT")).toInt(), 1);
    QCOMPARE(rowOf(alone).value(QStringLiteral("STOKNOT")).toInt(),
             scalar(QStringLiteral("SELECT COUNT(*) FROM TBLSTOKBIL WHERE STOK_KODU = :S"),
                    {{QStringLiteral("S"), alone}})
                 .toInt());
    const QString member =
        scalar(QStringLiteral("SELECT stok_kodu FROM tb_tamamlayici_urundetay LIMIT 1"))
            .toString();
    // Any product that appears in a complement group gets TAMAMLAYICI 1.
    QCOMPARE(rowOf(member).value(QStringLiteral("TAMAMLAYICI")).toInt(), 1);
}

void TestProceduresCatalogue::filterLists_data() {
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<QStringList>("fields");
    // Only the first field of each row is compared, in order, against the first column of this
    // independent statement.
    QTest::addColumn<QString>("expected"); // the rows' first fields, counted independently
    QTest::newRow("brands") << "EXEC ap_Marka"
                            << "" << QStringList{"MARKA"}
                            << "SELECT MARKA FROM TB_MARKA WHERE AKTIF = 1 ORDER BY SIRA";
    QTest::newRow("vehicle makes")
        << "EXEC ap_AracMarka"
        << "" << QStringList{"ARAC_MARKA"} << "SELECT ARAC_MARKA FROM TB_ARACMARKA ORDER BY SIRA";
    QTest::newRow("vehicle models") << "EXEC ap_AracModel :MARKA"
                                    << "FIAT" << QStringList{"ARAC_MODEL"}
                                    << "SELECT ARAC_MODEL FROM TB_ARACMODEL WHERE ARAC_MARKA = "
                                       "'FIAT' ORDER BY SIRA";
    QTest::newRow("vehicle models, stand-ins") << "EXEC ap_AracModel :MARKA"
                                               << "tofaÞ" << QStringList{"ARAC_MODEL"}
                                               << "SELECT ARAC_MODEL FROM TB_ARACMODEL WHERE "
                                                  "ARAC_MARKA = 'TOFAŞ' ORDER BY SIRA";
    // An empty make must give an empty list; "SELECT 1 WHERE 0" returns no rows, so it stands for
    // the empty expected list.
    QTest::newRow("vehicle models of no make")
        << "EXEC ap_AracModel :MARKA"
        << "" << QStringList{"ARAC_MODEL"} << "SELECT 1 WHERE 0";
    QTest::newRow("main groups") << "EXEC ap_AnaKategori"
                                 << "" << QStringList{"GRUP_KODU", "GRUP_ADI"}
                                 << "SELECT GRUP_KODU FROM TB_STOKGRUP WHERE SEVIYE = 1 "
                                    "ORDER BY SIRA";
    // The parameter is a main-group code followed by %, the form the panel uses; "50%" must give
    // the sub groups whose UST_GRUP is 50.
    QTest::newRow("sub groups") << "EXEC ap_AltKategori :KOD"
                                << "50%" << QStringList{"GRUP_KODU", "GRUP_ADI"}
                                << "SELECT GRUP_KODU FROM TB_STOKGRUP WHERE SEVIYE = 2 AND "
                                   "UST_GRUP = '50' ORDER BY SIRA";
    QTest::newRow("sub groups of every main group") << "EXEC ap_AltKategori :KOD"
                                                    << "%" << QStringList{"GRUP_KODU", "GRUP_ADI"}
                                                    << "SELECT GRUP_KODU FROM TB_STOKGRUP "
                                                       "WHERE SEVIYE = 2 ORDER BY SIRA";
    QTest::newRow("sub groups of no main group")
        << "EXEC ap_AltKategori :KOD"
        << "" << QStringList{"GRUP_KODU", "GRUP_ADI"} << "SELECT 1 WHERE 0";
    QTest::newRow("quality classes") << "EXEC ap_AltKategori2"
                                     << "" << QStringList{"GRUP_KODU", "GRUP_ADI"}
                                     << "SELECT GRUP_KODU FROM TB_STOKGRUP WHERE SEVIYE = 3 "
                                        "ORDER BY SIRA";
    QTest::newRow("catalogues") << "EXEC ap_KatalogListesi"
                                << "" << QStringList{"katalogisim", "katalogadres"}
                                << "SELECT katalogisim FROM TB_KATALOG WHERE AKTIF = 1 "
                                   "ORDER BY SIRA";
}

void TestProceduresCatalogue::filterLists() {
    QFETCH(QString, statement);
    QFETCH(QString, parameter);
    QFETCH(QStringList, fields);
    QFETCH(QString, expected);
    db::Query query(*m_db, statement);
    // The parameter name is the text after the colon, for example "MARKA" from "EXEC ap_AracModel
    // :MARKA"; this works because each statement has at most one parameter.
    if (statement.contains(u':'))
        query.bind(statement.section(u':', 1), parameter);
    db::RowSet &rows = query.open();
    // Every field the client reads must be present, including the second column that is not
    // compared.
    for (const QString &field : fields)
        QVERIFY2(rows.hasField(field), qPrintable(field));
    QStringList first;
    for (const QVariantList &row : rows.rows())
        first.append(row.value(0).toString());
    QStringList wanted;
    for (const Row &row : select(expected))
        wanted.append(row.first().toString());
    // Compared as ordered lists, so the procedure must keep the table's SIRA order.
    QCOMPARE(first, wanted);
}

// Every entry of a list leads somewhere: each main group has sub groups, each sub group and
// each vehicle model finds products, and what they find belongs to them.
void TestProceduresCatalogue::filterListCascades() {
    db::Query mains(*m_db, QStringLiteral("EXEC ap_AnaKategori"));
    // Each main group is sent with a trailing %, and its last sub group is then searched together
    // with it.
    for (const QVariantList &main : mains.open().rows()) {
        const QString value = main.value(0).toString() + u'%';
        db::Query subs(*m_db, QStringLiteral("EXEC ap_AltKategori :KOD"));
        subs.bind(QStringLiteral("KOD"), value);
        const db::RowSet &subRows = subs.open();
        QVERIFY(subRows.rowCount() > 0);
        const QString sub = subRows.rows().last().value(0).toString();
        // The sub group code must begin with its main group code.
        QVERIFY(sub.startsWith(main.value(0).toString()));
        const QList<Row> found = search(Criteria{.anaGrup = value, .altGrup1 = sub});
        QVERIFY2(!found.isEmpty(), qPrintable(sub));
        // Every product found must belong to that exact sub group.
        for (const Row &row : found)
            QCOMPARE(row.value(QStringLiteral("GRUP_KODU")).toString(), sub);
    }
    db::Query makes(*m_db, QStringLiteral("EXEC ap_AracMarka"));
    // Each vehicle make is sent back as it was listed, and its last model is searched as a
    // representative, so hidden products count too.
    for (const QVariantList &make : makes.open().rows()) {
        db::Query models(*m_db, QStringLiteral("EXEC ap_AracModel :MARKA"));
        models.bind(QStringLiteral("MARKA"), make.value(0));
        const db::RowSet &modelRows = models.open();
        QVERIFY(modelRows.rowCount() > 0);
        const QString model = modelRows.rows().last().value(0).toString();
        const QList<Row> found = search(
            Criteria{.aracMarka = make.value(0).toString(), .aracModel = model, .plasiyer = true});
        QVERIFY2(!found.isEmpty(), qPrintable(model));
        // Each row must name the make among its vehicle makes or have the model in its name.
        for (const Row &row : found)
            QVERIFY(row.value(QStringLiteral("ARAC_MARKA"))
                        .toString()
                        .contains(make.value(0).toString()) ||
                    row.value(QStringLiteral("STOK_ADI")).toString().contains(model));
    }
}

void TestProceduresCatalogue::inactiveEntriesLeaveTheLists() {
    // Works on a copy, because it deactivates, adds and deletes list entries.
    auto copy = openCopy();
    QVERIFY(copy);
    // Runs a list procedure on the copy and returns the first field of each row, in order.
    auto firstFields = [&](const QString &statement) {
        db::Query query(*copy, statement);
        QStringList values;
        for (const QVariantList &row : query.open().rows())
            values.append(row.value(0).toString());
        return values;
    };
    // The expected brand list is the current one minus one brand; removeOne must find that brand,
    // or the test stops.
    QStringList expectedBrands = firstFields(QStringLiteral("EXEC ap_Marka"));
    QVERIFY(expectedBrands.removeOne(QStringLiteral("ROTAKS")));
    // Deactivates the same brand, adds an active brand with no products, deactivates catalogue 2
    // and removes every vehicle link of one make.
    for (const char *sql : {"UPDATE TB_MARKA SET AKTIF = 0 WHERE MARKA = 'ROTAKS'",
                            "INSERT INTO TB_MARKA (MARKA, AKTIF) VALUES ('ÜRÜNSÜZ', 1)",
                            "UPDATE TB_KATALOG SET AKTIF = 0 WHERE INCKEYNO = 2",
                            "DELETE FROM TB_STOKARAC WHERE ARAC_MARKA = 'ISUZU'"}) {
        db::Query change(*copy, QString::fromUtf8(sql));
        change.exec();
    }
    // The inactive brand and the brand without products are not offered.
    QCOMPARE(firstFields(QStringLiteral("EXEC ap_Marka")), expectedBrands);
    QVERIFY(!firstFields(QStringLiteral("EXEC ap_KatalogListesi"))
                 .contains(QStringLiteral("Fren Sistemleri Kataloğu")));
    QVERIFY(!firstFields(QStringLiteral("EXEC ap_AracMarka")).contains(QStringLiteral("ISUZU")));
}

void TestProceduresCatalogue::productLookups() {
    // The stock note, found also by the code as the client may send it.
    const Row note = select(QStringLiteral("SELECT STOK_KODU, BILGI FROM TBLSTOKBIL "
                                           "ORDER BY STOK_KODU LIMIT 1"))
                         .value(0);
    const QString code = note.value(QStringLiteral("STOK_KODU")).toString();
    for (const QString &typed : {code, code.toLower()}) {
        db::Query query(*m_db, QStringLiteral("EXEC ap_GetStokBilgi :STOKKODU"));
        query.bind(QStringLiteral("STOKKODU"), typed);
        db::RowSet &rows = query.open();
        QCOMPARE(rows.rowCount(), 1);
        // Exactly one row, whose first field is the stored note.
        QCOMPARE(rows.value(0), note.value(QStringLiteral("BILGI")));
    }
    db::Query noNote(*m_db, QStringLiteral("EXEC ap_GetStokBilgi :STOKKODU"));
    noNote.bind(QStringLiteral("STOKKODU"), QStringLiteral("YOK-00000"));
    // An unknown code must give an empty result rather than an empty note.
    QVERIFY(noNote.open().isEmpty());

    // The OEM numbers, the code sent through the Turkish-letter conversion.
    const QString product =
        scalar(QStringLiteral("SELECT STOK_KODU FROM TB_STOKOEM GROUP BY STOK_KODU HAVING "
                              "COUNT(*) = 3 ORDER BY STOK_KODU LIMIT 1"))
            .toString();
    // The statement is written in lower case and the code goes through the Turkish-letter
    // conversion, as the client sends them.
    db::Query oem(*m_db, QStringLiteral("exec ap_GetStokOEM :STOKKODU"));
    oem.bind(QStringLiteral("STOKKODU"), Utilities::replaceTurkishLetters(product));
    const QList<Row> numbers = toRows(oem.open());
    QCOMPARE(numbers.size(), 3);
    const QList<Row> stored =
        select(QStringLiteral("SELECT OEM_NO, ARAC_MARKA FROM TB_STOKOEM WHERE STOK_KODU = :S"),
               {{QStringLiteral("S"), product}});
    // Each stored number must appear as "OEM_NO (ARAC_MARKA)", whatever the order of the result
    // rows.
    for (const Row &number : stored)
        QVERIFY(std::any_of(numbers.cbegin(), numbers.cend(), [&](const Row &row) {
            return row.value(QStringLiteral("BILGI")).toString() ==
                   number.value(QStringLiteral("OEM_NO")).toString() + QStringLiteral(" (") +
                       number.value(QStringLiteral("ARAC_MARKA")).toString() + u')';
        }));
}

void TestProceduresCatalogue::supplierStockText() {
    // Returns the first field of the procedure's first row, or the marker "<yok>" when there is no
    // row, so an empty result can be told apart from an empty text.
    auto text = [&](const QString &code, bool representative) {
        db::Query query(*m_db, QStringLiteral("EXEC ap_TedarikciStokAciklama :STOKKODU,"
                                              ":PLASIYERMI"));
        query.bind(QStringLiteral("STOKKODU"), code);
        query.bind(QStringLiteral("PLASIYERMI"), representative);
        const db::RowSet &rows = query.open();
        return rows.isEmpty() ? QStringLiteral("<yok>") : rows.rows().first().value(0).toString();
    };
    // The first product with a positive supplier quantity.
    const Row inStock = select(QStringLiteral("SELECT STOK_KODU, MIKTAR FROM TB_TEDARIKCISTOK "
                                              "WHERE MIKTAR > 0 ORDER BY STOK_KODU LIMIT 1"))
                            .value(0);
    const QString code = inStock.value(QStringLiteral("STOK_KODU")).toString();
    // A dealer gets only a fixed sentence; a representative gets a text that also holds the
    // quantity followed by " adet" and the clock's date as dd.MM.yyyy.
    QCOMPARE(text(code, false), QStringLiteral("Üretici stoğunda mevcuttur."));
    const QString detail = text(code, true);
    QVERIFY2(detail.contains(inStock.value(QStringLiteral("MIKTAR")).toString() +
                             QStringLiteral(" adet")),
             qPrintable(detail));
    QVERIFY(detail.contains(Clock::today().toString(QStringLiteral("dd.MM.yyyy"))));
    // A quantity of zero gives the other fixed sentence.
    const QString none = scalar(QStringLiteral("SELECT STOK_KODU FROM TB_TEDARIKCISTOK WHERE "
                                               "MIKTAR = 0 LIMIT 1"))
                             .toString();
    QCOMPARE(text(none, false), QStringLiteral("Üretici stoğunda bulunmamaktadır."));
    // A product with no supplier stock row gives no row at all.
    const QString unreported =
        scalar(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE STOK_KODU "
                              "NOT IN (SELECT STOK_KODU FROM TB_TEDARIKCISTOK) LIMIT 1"))
            .toString();
    QCOMPARE(text(unreported, true), QStringLiteral("<yok>"));
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestProceduresCatalogue)
#include "tst_procedures_catalogue.moc"
