/*
 * Tests how `StockGridDressing` dresses the search, basket and order-balance grids. It checks that
 * code columns become centred icons, that hints are computed on each hover from the live context
 * (user, properties, page settings, call caption), that balance cells get colours and that
 * campaign rows get a row colour. One fixture over a copy of the demo database is made once and
 * reset before every case. Because written order lines persist, cases that need orders take a
 * product of their own. Each grid is watched by a `QAbstractItemModelTester`. Failures go either
 * to the fixture's error list during a hover, or to one warning dialog in the basket.
 */
#include "StockTestFixture.h"
#include "db/Query.h"
#include "stock/StockGridDressing.h"
#include "stock/StockStates.h"
#include "ui/DataGrid.h"
#include "ui/DataGridView.h"
#include "ui/HintBalloon.h"

#include <QAbstractItemModelTester>
#include <QtTest>

namespace {

using Picture = StockStates::Picture;

// The search grid's columns. `makeGrid` creates them all as text columns, and the dressing turns
// some of them into icon columns.
const QStringList kSearchColumns{
    "IMG",         "stok_kodu",    "stok_adi",     "STOKNOT",      "STOKICON",    "muadil",
    "tamamlayici", "KMP_ACIKLAMA", "KAMPANYA",     "stok_durum",   "stok_durum1", "stok_durum2",
    "TSTOKDURUM",  "stok_bakiye",  "stok_bakiye1", "stok_bakiye2", "LISTE_FIAT",  "sizin_fiat"};

// The basket spells its balance columns in upper case, while `plainRow` and the balance tests keep
// the field names in lower case.
const QStringList kBasketColumns{"sp_onay",     "stok_kodu",    "IMG",          "muadil",
                                 "stok_durum",  "stok_durum1",  "stok_durum2",  "TSTOKDURUM",
                                 "STOK_BAKIYE", "STOK_BAKIYE1", "STOK_BAKIYE2", "KAMPANYA"};

// One product row as the search procedure returns it. Fields are found whatever their case, so
// the basket's balance columns read the same fields.
QVariantMap plainRow(const QString &stockCode) {
    // In the tests below, status "1VAR" shows the InStock picture, "5YOK" OutOfStock and "2KRT"
    // Critical. A balance of 12 colours green, and 0 or -1 colours red. From these rates, costs
    // and prices, the `LISTE_FIAT` hint reads "İskonto : %10+5++3", then "Net Fiyat : 1.234,50 TL"
    // and "KDV'li Net Fiyat : 1.481,40 TL".
    return {{"stok_kodu", stockCode},
            {"stok_adi", "Fren Balatası"},
            {"IMG", 0},
            {"STOKNOT", 0},
            {"STOKICON", ""},
            {"muadil", 0},
            {"tamamlayici", 0},
            {"KMP_ACIKLAMA", 0},
            {"KAMPANYA", 0},
            {"stok_durum", "1VAR"},
            {"stok_durum1", "5YOK"},
            {"stok_durum2", "2KRT"},
            {"TSTOKDURUM", "0"},
            {"stok_bakiye", 12.0},
            {"stok_bakiye1", 0.0},
            {"stok_bakiye2", -1.0},
            {"LISTE_FIAT", 1234.5},
            {"sizin_fiat", 1500.0},
            {"oran1", 10.0},
            {"oran2", 5.0},
            {"oran3", 0.0},
            {"oran4", 0.0},
            {"ORAN5", 3.0},
            {"ORAN6", 0.0},
            {"ORAN7", 0.0},
            {"netmaliyet", 1234.5},
            {"KDVNETMALIYET", 1481.4},
            {"sp_onay", 1}};
}

// The field list comes from the first row, so `rows` must not be empty. A `QVariantMap` keeps its
// keys sorted, and that sets the field order. Names in `without` are dropped as fields, while the
// grid still has columns of those names. A key missing from a later row reads as an invalid
// QVariant.
db::RowSet rowSetOf(const QList<QVariantMap> &rows, const QStringList &without = {}) {
    QStringList fields = rows.first().keys();
    for (const QString &field : without)
        fields.removeAll(field);
    QList<QVariantList> values;
    for (const QVariantMap &row : rows) {
        QVariantList line;
        for (const QString &field : fields)
            line.append(row.value(field));
        values.append(line);
    }
    return db::RowSet(fields, values);
}

// Icons are compared by rendering both at 16×16 and comparing the images, because QIcon has no
// value equality.
QImage imageOf(const QIcon &icon) {
    return icon.pixmap(QSize(16, 16)).toImage();
}

QImage pictureImage(Picture picture) {
    return imageOf(StockStates::icon(picture));
}

} // namespace

// The product grids as the pages make them, dressed, filled with rows and asked for what a
// hover or a repaint asks: icons, hints, cell and row colours, on the demo database.
class TestStockGridDressing : public QObject {
    Q_OBJECT

private slots:
    // The demo database is copied once for the whole run; `init` resets only the session, the
    // settings and the records.
    void initTestCase();
    void init();
    void cleanup();
    void codeColumnsShowTheirIconCentred_data();
    void codeColumnsShowTheirIconCentred();
    void hints_data();
    void hints();
    void hintsReadTheMomentNotTheDressing();
    void equivalentsIconsFollowTheSetting();
    void balanceColours_data();
    void balanceColours();
    void balanceWithoutItsFieldKeepsTheGridColours();
    void campaignRows_data();
    void campaignRows();
    void basketTellsAnUnreadableRowOnce();
    void searchGridNeverTellsAnUnreadableRow();
    void missingColumnsAreSkipped();
    void failuresDuringAHover();
    void hoverShowsTheOpenOrdersInTheBalloon();
    void demoSearchResult();

private:
    // A grid with text columns of these names (fields of the same names), dressed as `kind`
    // ("search", "basket" or "balance") and filled with `rows`.
    DataGrid &makeGrid(const QString &kind, const QStringList &columns, const db::RowSet &rows);
    QModelIndex cell(int row, const QString &column) const;
    QString hintAt(int row, const QString &column) const;
    // A product of its own with an open purchase order line (and a customer order line).
    QString productWithOpenOrders();

    std::unique_ptr<StockTestFixture> m_fixture;
    std::unique_ptr<DataGrid> m_grid;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

void TestStockGridDressing::initTestCase() {
    m_fixture = std::make_unique<StockTestFixture>();
}

// A known campaign row colour lets the campaign tests compare against (255, 220, 150).
void TestStockGridDressing::init() {
    m_fixture->reset();
    m_fixture->pageSettings.grid.campaignRow = QColor(255, 220, 150);
}

// The tester is released before the grid, because it watches the grid's model.
void TestStockGridDressing::cleanup() {
    m_tester.reset();
    m_grid.reset();
}

// The tester is attached before the columns and rows are set, so it also checks the resets these
// cause. The dressing comes before `setRows`, on columns whose captions are the upper-cased names.
// Any kind other than "search" or "basket" gets the order-balance dressing.
DataGrid &TestStockGridDressing::makeGrid(const QString &kind, const QStringList &columns,
                                          const db::RowSet &rows) {
    m_tester.reset();
    m_grid = std::make_unique<DataGrid>();
    m_tester = std::make_unique<QAbstractItemModelTester>(
        m_grid->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QList<GridColumn> definitions;
    for (const QString &name : columns)
        definitions.append(GridColumn::text(name, name.toUpper(), name));
    m_grid->setColumns(definitions);
    if (kind == "search")
        StockGridDressing::dressSearchGrid(*m_grid, m_fixture->context());
    else if (kind == "basket")
        StockGridDressing::dressBasketGrid(*m_grid, m_fixture->context());
    else
        StockGridDressing::dressOrderBalanceGrid(*m_grid, m_fixture->context());
    m_grid->setRows(rows);
    return *m_grid;
}

// Columns are looked up by name, so the cases do not depend on column positions.
QModelIndex TestStockGridDressing::cell(int row, const QString &column) const {
    return m_grid->model()->indexOfRow(row, m_grid->model()->modelColumnOf(column));
}

QString TestStockGridDressing::hintAt(int row, const QString &column) const {
    return m_grid->model()->hintAt(cell(row, column));
}

// The line is reused, so both entries share the default date (05.03.2026), branch 0 and open
// state. The purchase line of 12 and the customer line of 3 are what the hints show as "Siparis
// Tarihi:05.03.2026 12 Adet" and "Müşteri Siparişi :3 Adet".
QString TestStockGridDressing::productWithOpenOrders() {
    const QString product = m_fixture->productWithoutOrders();
    StockTestFixture::OrderLine line;
    line.ordered = 12;
    m_fixture->addOrderLine(product, line);
    line.direction = QStringLiteral("C");
    line.ordered = 3;
    m_fixture->addOrderLine(product, line);
    return product;
}

// Both grids are checked for the shared columns. Columns that only the search grid turns into
// pictures are checked on the search grid alone.
void TestStockGridDressing::codeColumnsShowTheirIconCentred_data() {
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("picture"); // -1: no icon

    // The row name includes the value's type, so 1 and "1" on the same column get distinct names.
    const auto row = [](const char *grid, const char *column, const QVariant &value, int picture) {
        QTest::addRow("%s %s %s '%s'", grid, column, value.typeName(),
                      qPrintable(value.toString()))
            << QString(grid) << QString(column) << value << picture;
    };
    for (const char *grid : {"search", "basket"}) {
        for (const char *column : {"stok_durum", "stok_durum1", "stok_durum2"}) {
            row(grid, column, "1VAR", int(Picture::InStock));
            row(grid, column, "5YOK", int(Picture::OutOfStock));
            // Surrounding spaces are ignored: " 3ARA " still shows PleaseCall.
            row(grid, column, " 3ARA ", int(Picture::PleaseCall));
            // An unknown status code gives no icon and no error.
            row(grid, column, "6XYZ", -1);
        }
        row(grid, "TSTOKDURUM", "1", int(Picture::FactoryStock));
        row(grid, "TSTOKDURUM", "0", -1);
        // `IMG` is recognised whether the flag arrives as a number or as text.
        row(grid, "IMG", 1, int(Picture::Camera));
        row(grid, "IMG", "1", int(Picture::Camera));
        row(grid, "IMG", 0, -1);
    }
    row("search", "muadil", 1, int(Picture::Equivalents));
    // Any non-zero count of equivalents, including the double 2.0, shows the same picture.
    row("search", "muadil", 2.0, int(Picture::Equivalents));
    row("search", "muadil", 0, -1);
    // The basket's "M" counts the equivalents: a number, not a picture (checked on the
    // assembled program).
    row("search", "stok_durum", "3YOL", int(Picture::OnTheWay));
    row("search", "stok_durum", "2KRT", int(Picture::Critical));
    row("search", "stok_durum", "4SU", int(Picture::OnOrder));
    row("search", "stok_durum", "3MAL", int(Picture::Receiving));
    row("search", "tamamlayici", 1, int(Picture::Complement));
    row("search", "tamamlayici", 0, -1);
    row("search", "KAMPANYA", 1, int(Picture::NetPriceCampaign));
    row("search", "KAMPANYA", 2, int(Picture::PercentageCampaign));
    row("search", "KAMPANYA", 0, -1);
    row("search", "KMP_ACIKLAMA", 1, int(Picture::CampaignNote));
    row("search", "KMP_ACIKLAMA", 0, -1);
    row("search", "STOKNOT", 1, int(Picture::StockNote));
    row("search", "STOKNOT", 0, -1);
    // The purchase digits pick one combined picture: "1", "23" and the number 123 each have their
    // own. "4" and the empty string show nothing.
    row("search", "STOKICON", "1", int(Picture::Purchase1));
    row("search", "STOKICON", "23", int(Picture::Purchase23));
    row("search", "STOKICON", 123, int(Picture::Purchase123));
    row("search", "STOKICON", "4", -1);
    row("search", "STOKICON", "", -1);
}

// `insert` replaces `plainRow`'s default for the column under test only. The other fields keep
// their defaults.
void TestStockGridDressing::codeColumnsShowTheirIconCentred() {
    QFETCH(QString, grid);
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    QFETCH(int, picture);
    QVariantMap values = plainRow("AKS-00565");
    values.insert(column, value);
    makeGrid(grid, grid == "search" ? kSearchColumns : kBasketColumns, rowSetOf({values}));

    const GridColumn *definition = m_grid->column(column);
    QCOMPARE(definition->kind, GridColumn::Kind::Icon);
    const QModelIndex index = cell(0, column);
    // An icon column shows no text, only a decoration, horizontally centred whatever vertical
    // alignment it has.
    QCOMPARE(index.data(Qt::DisplayRole).toString(), QString());
    QCOMPARE(Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask,
             Qt::AlignHCenter);
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    if (picture < 0) {
        QVERIFY(icon.isNull());
        return;
    }
    QVERIFY(!icon.isNull());
    QCOMPARE(imageOf(icon), pictureImage(Picture(picture)));
}

// The open-order text ends in a carriage return. A representative gets the customer-order line
// added after it.
void TestStockGridDressing::hints_data() {
    QTest::addColumn<QString>("grid");
    QTest::addColumn<bool>("representative");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<QString>("hint");

    const QString openOrders = "Siparis Tarihi:05.03.2026 12 Adet\r";
    const QString withCustomers = openOrders + "Müşteri Siparişi :3 Adet";
    const auto row = [](const char *name, const char *grid, bool representative,
                        const char *column, const QVariantMap &values, const QString &hint) {
        QTest::newRow(name) << QString(grid) << representative << QString(column) << values
                            << hint;
    };
    row("search: on the way, dealer", "search", false, "stok_durum", {{"stok_durum", "3YOL"}},
        openOrders);
    row("search: on the way, representative", "search", true, "stok_durum",
        {{"stok_durum", "3YOL"}}, withCustomers);
    // With no override, the row keeps `plainRow`'s "1VAR". A representative on the search grid
    // then gets the fixed in-stock text, not the orders.
    row("search: in stock", "search", true, "stok_durum", {}, "Stok Var");
    // The second depot shows fixed texts. "3YOL" there does not look up orders, even for a
    // representative.
    row("search: second depot keeps fixed hints", "search", true, "stok_durum1",
        {{"stok_durum1", "3YOL"}}, "Stok Tedarik Sürecinde");
    // "Arayınız.." is the fixture's call caption, so this hint comes from the caption callback,
    // not from a fixed text.
    row("search: second depot, please call", "search", false, "stok_durum1",
        {{"stok_durum1", "3ARA"}}, "Arayınız..");
    // The third depot gives the same text for any code, even an empty one.
    row("search: third depot, any code", "search", false, "stok_durum2", {{"stok_durum2", "1VAR"}},
        "Temin süresi minumum 15 gündür");
    row("search: third depot, no code", "search", false, "stok_durum2", {{"stok_durum2", ""}},
        "Temin süresi minumum 15 gündür");
    row("search: equivalents", "search", false, "muadil", {{"muadil", 2}}, "Muadili var");
    row("search: complement", "search", false, "tamamlayici", {{"tamamlayici", 1}},
        "Tamamlayıcısı var");
    row("search: campaign", "search", false, "KAMPANYA", {{"KAMPANYA", 2}}, "Yüzde Kampanyası");
    row("search: campaign note has no hint", "search", false, "KMP_ACIKLAMA",
        {{"KMP_ACIKLAMA", 1}}, "");
    row("search: purchases", "search", false, "STOKICON", {{"STOKICON", "13"}},
        "Bu Sene almış ve sepette var");
    row("search: picture has no hint", "search", false, "IMG", {{"IMG", 1}}, "");
    row("search: no note", "search", false, "STOKNOT", {{"STOKNOT", 0}}, "");
    row("search: price breakdown", "search", false, "LISTE_FIAT", {},
        "İskonto : %10+5++3\r\rNet Fiyat : 1.234,50 TL\rKDV'li Net Fiyat : 1.481,40 TL");
    // Empty rates leave only the percent sign, while the net price lines stay as before.
    row("search: price breakdown of empty rates", "search", false, "LISTE_FIAT",
        {{"oran1", QVariant()}, {"oran2", QVariant()}, {"ORAN5", QVariant()}},
        "İskonto : %\r\rNet Fiyat : 1.234,50 TL\rKDV'li Net Fiyat : 1.481,40 TL");
    // The hint of the price column shows the VAT-inclusive net cost 1481.4 as "1.481,40", not the
    // cell's own 1500.
    row("search: your price", "search", false, "sizin_fiat", {}, "1.481,40");
    // The product comes from `productWithoutOrders`, which has no supplier report, so the factory
    // stock hint is empty.
    row("search: factory stock of a product the manufacturer does not report", "search", false,
        "TSTOKDURUM", {{"TSTOKDURUM", "1"}}, "");
    // In the basket, a representative gets the open orders even on `plainRow`'s "1VAR". A dealer
    // with "3YOL" gets a fixed text instead of the orders the search grid shows.
    row("basket: representative, any code", "basket", true, "stok_durum", {}, withCustomers);
    row("basket: dealer, on the way", "basket", false, "stok_durum", {{"stok_durum", "3YOL"}},
        "Stok Tedarik Sürecinde");
    row("basket: other depots", "basket", true, "stok_durum2", {{"stok_durum2", "4SU"}},
        "Sipariş Üzerine Getirtilir.");
    // The balance grid's column is "STOK_DURUM" over the lower-case field `stok_durum`. Even
    // "5YOK" shows the orders to a representative, while a dealer gets "Stok Yok".
    row("balance: representative", "balance", true, "STOK_DURUM", {{"stok_durum", "5YOK"}},
        withCustomers);
    row("balance: dealer", "balance", false, "STOK_DURUM", {{"stok_durum", "5YOK"}}, "Stok Yok");
}

void TestStockGridDressing::hints() {
    QFETCH(QString, grid);
    QFETCH(bool, representative);
    QFETCH(QString, column);
    QFETCH(QVariantMap, values);
    QFETCH(QString, hint);
    // Every row makes a new product with fresh order lines, because lines from earlier rows stay
    // in the database.
    QVariantMap row = plainRow(productWithOpenOrders());
    row.insert(values);
    if (representative)
        m_fixture->loginAsRepresentative();
    // The balance grid gets only the two columns it dresses.
    const QStringList columns = grid == "search"   ? kSearchColumns
                                : grid == "basket" ? kBasketColumns
                                                   : QStringList{"stok_kodu", "STOK_DURUM"};
    makeGrid(grid, columns, rowSetOf({row}));

    QCOMPARE(hintAt(0, column), hint);
    QVERIFY(m_fixture->errors.isEmpty());
}

// Hints are worked out on each hover from the live context, not captured when the grid was
// dressed.
void TestStockGridDressing::hintsReadTheMomentNotTheDressing() {
    const QString product = productWithOpenOrders();
    QVariantMap row = plainRow(product);
    row.insert("stok_durum", "1VAR");
    row.insert("stok_durum1", "3ARA");
    row.insert("muadil", 1);
    makeGrid("search", kSearchColumns, rowSetOf({row}));
    QCOMPARE(hintAt(0, "stok_durum"), QStringLiteral("Stok Var"));
    QCOMPARE(hintAt(0, "stok_durum1"), QStringLiteral("Arayınız.."));
    QCOMPARE(hintAt(0, "muadil"), QStringLiteral("Muadili var"));

    // Login, settings and the company profile arrive after the pages were built.
    m_fixture->loginAsRepresentative();
    // With this profile flag, a representative gets the open orders even on "1VAR", where the
    // hints table gives "Stok Var".
    m_fixture->pageSettings.profile.representativeOpenOrderHint = true;
    m_fixture->properties.MuadilVarYok = true;
    m_fixture->callCaption = QStringLiteral("Bizi arayın");
    QCOMPARE(hintAt(0, "stok_durum"),
             QStringLiteral("Siparis Tarihi:05.03.2026 12 Adet\rMüşteri Siparişi :3 Adet"));
    QCOMPARE(hintAt(0, "stok_durum1"), QStringLiteral("Bizi arayın"));
    // With `MuadilVarYok` set, the equivalents hint adds the stock state. This row's balance is
    // 12.
    QCOMPARE(hintAt(0, "muadil"), QStringLiteral("Muadili var, stokta mevcut"));
}

// Both rows have a balance of 12, so it is the `muadil` value that picks the picture once
// `MuadilVarYok` is on: 1 gives in stock and 2 gives out of stock. With the setting off, both show
// the plain picture.
void TestStockGridDressing::equivalentsIconsFollowTheSetting() {
    QVariantMap inStock = plainRow("AKS-00565");
    inStock.insert("muadil", 1);
    QVariantMap outOfStock = plainRow("AKS-00566");
    outOfStock.insert("muadil", 2);
    makeGrid("search", kSearchColumns, rowSetOf({inStock, outOfStock}));
    const auto shown = [this](int row) {
        return imageOf(cell(row, "muadil").data(Qt::DecorationRole).value<QIcon>());
    };
    QCOMPARE(shown(0), pictureImage(Picture::Equivalents));
    QCOMPARE(shown(1), pictureImage(Picture::Equivalents));

    // The setting is changed after dressing, and the icons follow at the next read.
    m_fixture->properties.MuadilVarYok = true;
    QCOMPARE(shown(0), pictureImage(Picture::EquivalentsInStock));
    QCOMPARE(shown(1), pictureImage(Picture::EquivalentsOutOfStock));
}

void TestStockGridDressing::balanceColours_data() {
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("inStock");

    // The basket's balance columns are upper case, so the row and column names follow the grid.
    for (const char *grid : {"search", "basket"}) {
        const bool search = QByteArray(grid) == "search";
        for (const char *column : {"stok_bakiye", "stok_bakiye1", "stok_bakiye2"}) {
            const QString name = search ? QString(column) : QString(column).toUpper();
            const auto row = [&](const char *what, const QVariant &value, bool inStock) {
                QTest::addRow("%s %s %s", grid, qPrintable(name), what)
                    << QString(grid) << name << value << inStock;
            };
            row("above 0", 12.0, true);
            row("a fraction", 0.25, true);
            row("exactly 0", 0.0, false);
            row("negative", -3.0, false);
            // An empty value, zero, a negative number and text all count as not in stock. Only a
            // number above zero counts as in stock, whether it is a fraction or a whole number.
            row("empty", QVariant(), false);
            row("whole number", 4, true);
            row("text", "abc", false);
        }
    }
}

void TestStockGridDressing::balanceColours() {
    QFETCH(QString, grid);
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    QFETCH(bool, inStock);
    QVariantMap row = plainRow("AKS-00565");
    // The field is always set in lower case, even for the basket's upper-case column, which finds
    // it regardless of case.
    row.insert(column.toLower(), value);
    makeGrid(grid, grid == "search" ? kSearchColumns : kBasketColumns, rowSetOf({row}));

    const DataGridCellStyle style = m_grid->model()->cellStyle(cell(0, column));
    QCOMPARE(style.background, inStock ? QColor(121, 255, 121) : QColor(255, 91, 91));
    QCOMPARE(style.foreground, inStock ? QColor(Qt::black) : QColor(Qt::white));
}

// When a balance column has no field behind it, that cell keeps no style, while the other balance
// cells are still coloured.
void TestStockGridDressing::balanceWithoutItsFieldKeepsTheGridColours() {
    makeGrid("search", kSearchColumns, rowSetOf({plainRow("AKS-00565")}, {"stok_bakiye1"}));
    QVERIFY(m_grid->model()->cellStyle(cell(0, "stok_bakiye1")).isEmpty());
    QVERIFY(!m_grid->model()->cellStyle(cell(0, "stok_bakiye")).isEmpty());
}

// Any non-zero campaign value colours the row, whether it is a number, a double or text. Zero or
// an empty value leaves it plain.
void TestStockGridDressing::campaignRows_data() {
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QVariant>("campaign");
    QTest::addColumn<bool>("coloured");
    for (const char *grid : {"search", "basket"}) {
        QTest::addRow("%s net price", grid) << QString(grid) << QVariant(1) << true;
        QTest::addRow("%s percentage", grid) << QString(grid) << QVariant(2.0) << true;
        QTest::addRow("%s as text", grid) << QString(grid) << QVariant("2") << true;
        QTest::addRow("%s none", grid) << QString(grid) << QVariant(0) << false;
        QTest::addRow("%s empty", grid) << QString(grid) << QVariant() << false;
    }
}

void TestStockGridDressing::campaignRows() {
    QFETCH(QString, grid);
    QFETCH(QVariant, campaign);
    QFETCH(bool, coloured);
    QVariantMap row = plainRow("AKS-00565");
    row.insert("KAMPANYA", campaign);
    makeGrid(grid, grid == "search" ? kSearchColumns : kBasketColumns, rowSetOf({row}));

    // The style is a row style, so the code cell and the status cell give the same background.
    for (const QString &column : {QStringLiteral("stok_kodu"), QStringLiteral("stok_durum")}) {
        const DataGridCellStyle style = m_grid->model()->rowStyle(cell(0, column));
        QCOMPARE(style.background, coloured ? QColor(255, 220, 150) : QColor());
    }
    // The colour is the settings' when the row is drawn.
    m_fixture->pageSettings.grid.campaignRow = QColor(200, 230, 255);
    QCOMPARE(m_grid->model()->rowStyle(cell(0, "stok_kodu")).background,
             coloured ? QColor(200, 230, 255) : QColor());
    // An empty campaign value is not a failure; no warning follows in either grid.
    QVERIFY(m_fixture->dialogs.messages().isEmpty());
}

// Both rows lack the `KAMPANYA` field itself, not just a value. This is the basket's unreadable
// row.
void TestStockGridDressing::basketTellsAnUnreadableRowOnce() {
    const db::RowSet withoutCampaign =
        rowSetOf({plainRow("AKS-00565"), plainRow("AKS-00566")}, {"KAMPANYA"});
    makeGrid("basket", kBasketColumns, withoutCampaign);
    GridModel *model = m_grid->model();

    // Every cell of every row is drawn, again and again; the failure is told once.
    for (int pass = 0; pass < 3; ++pass) {
        for (int row = 0; row < 2; ++row)
            QVERIFY(model->rowStyle(cell(row, "stok_kodu")).isEmpty());
    }
    // Six row-style reads over three passes raise a single warning, shown as a caution, that
    // starts with "Hata : " and names the missing field.
    QCOMPARE(m_fixture->dialogs.messages().size(), 1);
    const ScriptedDialogs::Message message = m_fixture->dialogs.messages().first();
    QCOMPARE(message.shown, ScriptedDialogs::Shown::Uyari);
    QCOMPARE(message.kind, int(Dialogs::Dikkat));
    QVERIFY2(message.text.startsWith("Hata : ") && message.text.contains("KAMPANYA"),
             qPrintable(message.text));

    // Rows that read again end the failure; the next one is told anew.
    QVariantMap campaignRow = plainRow("AKS-00565");
    campaignRow.insert("KAMPANYA", 1);
    // A readable row set ends the failure run, and the campaign colour is back.
    m_grid->setRows(rowSetOf({campaignRow}));
    QCOMPARE(model->rowStyle(cell(0, "stok_kodu")).background, QColor(255, 220, 150));
    m_grid->setRows(withoutCampaign);
    // After the bad rows return, one read is enough to raise a second warning.
    model->rowStyle(cell(0, "stok_kodu"));
    QCOMPARE(m_fixture->dialogs.messages().size(), 2);
}

// The same missing field on the search grid gives no style, no dialog and no reported error.
void TestStockGridDressing::searchGridNeverTellsAnUnreadableRow() {
    makeGrid("search", kSearchColumns, rowSetOf({plainRow("AKS-00565")}, {"KAMPANYA"}));
    QVERIFY(m_grid->model()->rowStyle(cell(0, "stok_kodu")).isEmpty());
    QVERIFY(m_fixture->dialogs.messages().isEmpty());
    QVERIFY(m_fixture->errors.isEmpty());
}

// The dressing skips the columns the grid lacks and adds none. The grid keeps exactly its three
// columns, and only `stok_durum` becomes an icon.
void TestStockGridDressing::missingColumnsAreSkipped() {
    // A list that shows only some of the columns, under captions of its own.
    DataGrid &grid = makeGrid("search", {"stok_kodu", "stok_durum", "LISTE_FIAT"},
                              rowSetOf({plainRow("AKS-00565")}));
    QCOMPARE(grid.columns().size(), 3);
    QCOMPARE(grid.column("stok_durum")->kind, GridColumn::Kind::Icon);
    QCOMPARE(grid.column("stok_kodu")->kind, GridColumn::Kind::Text);
    QCOMPARE(hintAt(0, "stok_kodu"), QString());
    // The price hint reads the rate fields from the row, so it works although no rate column is
    // shown.
    QCOMPARE(hintAt(0, "LISTE_FIAT").left(18), QStringLiteral("İskonto : %10+5++3"));

    // The basket and balance dressings also accept a grid with only the code column.
    makeGrid("basket", {"stok_kodu"}, rowSetOf({plainRow("AKS-00565")}));
    makeGrid("balance", {"stok_kodu"}, rowSetOf({plainRow("AKS-00565")}));
    QCOMPARE(m_grid->columns().size(), 1);
}

// Closing the connection makes every database look-up behind a hover fail.
void TestStockGridDressing::failuresDuringAHover() {
    QVariantMap row = plainRow("AKS-00565");
    row.insert("STOKNOT", 1);
    row.insert("stok_durum", "3YOL");
    makeGrid("search", kSearchColumns, rowSetOf({row}));
    m_fixture->connection.close();

    // The note is a nicety: its failure is kept quiet.
    QCOMPARE(hintAt(0, "STOKNOT"), QString());
    QVERIFY(m_fixture->errors.isEmpty());
    // The other look-ups go to the program's handling, and give no hint.
    QCOMPARE(hintAt(0, "TSTOKDURUM"), QString());
    QCOMPARE(hintAt(0, "stok_durum"), QString());
    QCOMPARE(m_fixture->errors.size(), 2);
    for (const ErrorInfo &error : std::as_const(m_fixture->errors))
        QCOMPARE(error.className, QStringLiteral("db::ConnectionLostError"));

    // A result without the stock code cannot be read: told as well.
    m_fixture->errors.clear();
    m_fixture->connection.open();
    // Dropping the stock code leaves the look-up without a key. This gives one DbError, and still
    // no dialog, since hover failures go only to the error callback.
    m_grid->setRows(rowSetOf({row}, {"stok_kodu"}));
    QCOMPARE(hintAt(0, "TSTOKDURUM"), QString());
    QCOMPARE(m_fixture->errors.size(), 1);
    QCOMPARE(m_fixture->errors.first().className, QStringLiteral("db::DbError"));
    QVERIFY(m_fixture->dialogs.messages().isEmpty());
}

void TestStockGridDressing::hoverShowsTheOpenOrdersInTheBalloon() {
    QVariantMap row = plainRow(productWithOpenOrders());
    row.insert("stok_durum", "3YOL");
    DataGrid &grid = makeGrid("search", kSearchColumns, rowSetOf({row}));
    // The grid is shown at a fixed size so that the status cell has a real rectangle to hover
    // over.
    grid.resize(1400, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    QWidget *viewport = grid.view()->viewport();
    const QPoint centre = grid.view()->visualRect(cell(0, "stok_durum")).center();
    // A real tooltip event at the cell's centre goes through the grid's own handling. It opens the
    // hint balloon with the dealer's open-order text, carriage return included.
    QHelpEvent hover(QEvent::ToolTip, centre, viewport->mapToGlobal(centre));
    QCoreApplication::sendEvent(viewport, &hover);
    QVERIFY(grid.hintBalloon()->isVisible());
    QCOMPARE(grid.hintBalloon()->text(), QStringLiteral("Siparis Tarihi:05.03.2026 12 Adet\r"));
}

void TestStockGridDressing::demoSearchResult() {
    // What the search procedure returns for a representative, dressed as the search page does.
    m_fixture->loginAsRepresentative();
    // The search procedure runs through the embedded procedure provider set up by the fixture.
    db::Query query(m_fixture->connection,
                    "EXEC ap_Liste :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,"
                    ":ARACMARKA,:ARACMODEL,:MUADIL,:TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,"
                    ":ISPLASIYER");
    // Every text parameter is first bound empty. `METIN` is then bound again to "FILTRE".
    for (const char *name : {"METIN", "MARKA", "ANAGRUP", "ALTGRUP1", "ALTGRUP2", "ARACMARKA",
                             "ARACMODEL", "MUADIL", "TAMAMLAYICI"})
        query.bind(name, QString());
    query.bind("METIN", "FILTRE");
    query.bind("CARIKOD", m_fixture->user.CariKodu);
    query.bind("STOKDURUM", " ");
    query.bind("KMP", false);
    query.bind("YENI", false);
    query.bind("ISPLASIYER", true);
    const db::RowSet result = query.open();
    QVERIFY(result.rowCount() > 0);
    DataGrid &grid = makeGrid("search", kSearchColumns, result);

    QSet<QString> states;
    // At most 60 rows are read, and every column's hint, cell style and row style is asked for.
    // Any failure would land in `errors` or in the dialogs, which both must stay empty.
    const int rows = qMin(result.rowCount(), 60);
    for (int row = 0; row < rows; ++row) {
        for (const QString &column : kSearchColumns) {
            const QModelIndex index = cell(row, column);
            grid.model()->hintAt(index);
            grid.model()->cellStyle(index);
            grid.model()->rowStyle(index);
        }
        const QModelIndex status = cell(row, "stok_durum");
        const QString code = StockStates::codeOf(status.data(GridModel::RawValueRole));
        states.insert(code);
        // A status cell shows an icon exactly when `statusPicture` knows its code.
        QCOMPARE(status.data(Qt::DecorationRole).value<QIcon>().isNull(),
                 !StockStates::statusPicture(code).has_value());
        QVERIFY(!hintAt(row, "LISTE_FIAT").isEmpty());
    }
    // More than one distinct state is required, so the icon check above cannot pass on a single
    // kind of row.
    QVERIFY2(states.size() > 1, "the demo result should show several stock states");
    QVERIFY(m_fixture->errors.isEmpty());
    QVERIFY(m_fixture->dialogs.messages().isEmpty());
}

QTEST_MAIN(TestStockGridDressing)
#include "tst_stockgriddressing.moc"
