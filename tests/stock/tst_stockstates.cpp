/*
 * Checks the stock-state icon set and the code tables the product grids and the legend are built
 * from. Each `Picture` value maps to an SVG resource and an icon, and the tests render them at 16
 * and 24 pixels to see that they are valid, readable and distinct. The code-table tests map cell
 * codes through `StockStates` to a `GridColumn::CodeIcon`, then compare its hint and its rendered
 * picture with the icon of the expected `Picture`. The equivalents tests cover the two fixed
 * tables and the variant whose icons ask a callback each time they are drawn. The last test covers
 * how raw cell values become codes and numbers.
 */
#include "stock/StockStates.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

namespace {

using Picture = StockStates::Picture;

// Renders the icon as a side×side pixmap and converts it to ARGB32, so that images from different
// icons compare pixel for pixel and alpha can be read with `qAlpha`.
QImage imageOf(const QIcon &icon, int side) {
    return icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Pixels a reader can see: not (nearly) transparent.
int visiblePixels(const QImage &image) {
    // A pixel counts when its alpha is above 64 of 255, so faint anti-aliased edges are not
    // counted as ink.
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 64 ? 1 : 0;
    }
    return count;
}

// Code-table icons are compared at 16 pixels, the size at which the grid cells are checked here.
QImage pictureOf(const GridColumn::CodeIcon &code) {
    return imageOf(code.icon, 16);
}

} // namespace

// The icon set and the code tables the product grids and the legend are built from.
class TestStockStates : public QObject {
    Q_OBJECT

private slots:
    void everyPictureIsASmallReadableSvg_data();
    void everyPictureIsASmallReadableSvg();
    void picturesAreAllDifferent();
    void statusCodes_data();
    void statusCodes();
    void otherCodeTables_data();
    void otherCodeTables();
    void equivalentsShareOnePictureUnlessToldApart();
    void followingEquivalentsAskWhenDrawn();
    void codesOfCellValues_data();
    void codesOfCellValues();
};

void TestStockStates::everyPictureIsASmallReadableSvg_data() {
    QTest::addColumn<int>("picture");
    // One row per picture index from 0 up to `kPictureCount` − 1, named after its resource path,
    // so that a failure names the file.
    for (int picture = 0; picture < StockStates::kPictureCount; ++picture)
        QTest::addRow("%s", qPrintable(StockStates::resourcePath(Picture(picture)))) << picture;
}

void TestStockStates::everyPictureIsASmallReadableSvg() {
    QFETCH(int, picture);
    const QIcon icon = StockStates::icon(Picture(picture));
    QVERIFY(!icon.isNull());
    QSvgRenderer renderer(StockStates::resourcePath(Picture(picture)));
    QVERIFY(renderer.isValid());
    // Every SVG must be drawn on the same 16×16 view box, so all pictures scale alike.
    QCOMPARE(renderer.viewBoxF(), QRectF(0, 0, 16, 16));
    for (const int side : {16, 24}) {
        const QImage image = imageOf(icon, side);
        QCOMPARE(image.size(), QSize(side, side));
        // Enough ink to be read, and not a filled square.
        const int visible = visiblePixels(image);
        // At 16 pixels more than 256 / 6 = 42 pixels must be visible; at 24 more than 576 / 6 =
        // 96.
        QVERIFY2(visible > side * side / 6, qPrintable(QString::number(visible)));
        // Fewer than all pixels, so a picture that is just an opaque square fails.
        QVERIFY2(visible < side * side, qPrintable(QString::number(visible)));
    }
}

// Each pair is compared once (b starts at a + 1) at both sizes. With n pictures that makes n(n −
// 1)/2 comparisons per size, and a failure names both resource paths.
void TestStockStates::picturesAreAllDifferent() {
    for (const int side : {16, 24}) {
        QList<QImage> images;
        for (int picture = 0; picture < StockStates::kPictureCount; ++picture)
            images.append(imageOf(StockStates::icon(Picture(picture)), side));
        for (int a = 0; a < images.size(); ++a) {
            for (int b = a + 1; b < images.size(); ++b)
                QVERIFY2(images.at(a) != images.at(b),
                         qPrintable(StockStates::resourcePath(Picture(a)) + " = " +
                                    StockStates::resourcePath(Picture(b))));
        }
    }
}

void TestStockStates::statusCodes_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("picture"); // -1: none
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("caption");

    // Hint and caption can differ: for "2KRT" the tooltip hint is longer than the legend caption.
    QTest::newRow("in stock") << "1VAR" << int(Picture::InStock) << "Stok Var"
                              << "Stok Var";
    QTest::newRow("critical") << "2KRT" << int(Picture::Critical) << "Stok Kritik Miktarda"
                              << "Kritik Miktar";
    QTest::newRow("on the way") << "3YOL" << int(Picture::OnTheWay) << "Stok Tedarik Sürecinde"
                                << "Tedarik Sürecinde";
    QTest::newRow("on order") << "4SU" << int(Picture::OnOrder) << "Sipariş Üzerine Getirtilir."
                              << "Sipariş İle";
    QTest::newRow("out of stock") << "5YOK" << int(Picture::OutOfStock) << "Stok Yok"
                                  << "Stok Yok";
    // Both texts for "3ARA" are the `callCaption` argument itself, so the caller decides what it
    // says.
    QTest::newRow("please call: the legend label's caption")
        << "3ARA" << int(Picture::PleaseCall) << "Lütfen arayın"
        << "Lütfen arayın";
    // "3MAL" has a picture and a hint but an empty caption, which is how it stays out of the
    // legend.
    QTest::newRow("being received: not in the legend")
        << "3MAL" << int(Picture::Receiving) << "Mal Kabul Aşamasında."
        << "";
    // Codes are matched case-sensitively, so "1var" finds nothing.
    QTest::newRow("lower case is another code") << "1var" << -1 << ""
                                                << "";
    QTest::newRow("search filter value") << "S1" << -1 << ""
                                         << "";
    QTest::newRow("empty") << "" << -1 << ""
                           << "";
}

void TestStockStates::statusCodes() {
    QFETCH(QString, code);
    QFETCH(int, picture);
    QFETCH(QString, hint);
    QFETCH(QString, caption);
    // Passed to every call so that the "3ARA" row can expect it back unchanged.
    const QString callCaption = QStringLiteral("Lütfen arayın");

    QCOMPARE(StockStates::statusHint(code, callCaption), hint);
    QCOMPARE(StockStates::statusCaption(code, callCaption), caption);
    const auto table = StockStates::statusCodes(callCaption);
    // The table always has seven entries, one for each row above that has a picture, so those
    // seven codes are the whole table.
    QCOMPARE(table.size(), 7);
    // Codes without a picture must be absent from the table and must give an empty optional. The
    // remaining comparisons do not apply to them.
    if (picture < 0) {
        QVERIFY(!table.contains(code));
        QVERIFY(!StockStates::statusPicture(code).has_value());
        return;
    }
    QCOMPARE(StockStates::statusPicture(code), std::optional<Picture>(Picture(picture)));
    QCOMPARE(table.value(code).hint, hint);
    // The table's icon must render exactly like the icon of the expected picture.
    QCOMPARE(pictureOf(table.value(code)), imageOf(StockStates::icon(Picture(picture)), 16));
}

void TestStockStates::otherCodeTables_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("picture"); // -1: no entry
    QTest::addColumn<QString>("hint");

    // Factory stock has a picture but an empty hint. In every table here, a "0" code has no entry
    // and therefore no icon.
    QTest::newRow("factory stock") << "factory"
                                   << "1" << int(Picture::FactoryStock) << "";
    QTest::newRow("no factory stock") << "factory"
                                      << "0" << -1 << "";
    QTest::newRow("complement") << "complement"
                                << "1" << int(Picture::Complement) << "Tamamlayıcısı var";
    QTest::newRow("no complement") << "complement"
                                   << "0" << -1 << "";
    QTest::newRow("net-price campaign")
        << "campaign"
        << "1" << int(Picture::NetPriceCampaign) << "Net Fiyat Kampanyası";
    QTest::newRow("percentage campaign")
        << "campaign"
        << "2" << int(Picture::PercentageCampaign) << "Yüzde Kampanyası";
    QTest::newRow("no campaign") << "campaign"
                                 << "0" << -1 << "";
    QTest::newRow("campaign note") << "campaignNote"
                                   << "1" << int(Picture::CampaignNote) << "";
    QTest::newRow("stock note") << "stockNote"
                                << "1" << int(Picture::StockNote) << "";
    QTest::newRow("camera") << "picture"
                            << "1" << int(Picture::Camera) << "";
    QTest::newRow("no pictures") << "picture"
                                 << "0" << -1 << "";
    QTest::newRow("bought this year") << "purchase"
                                      << "1" << int(Picture::Purchase1) << "Bu sene almış";
    QTest::newRow("bought last year") << "purchase"
                                      << "2" << int(Picture::Purchase2) << "Geçen sene almış";
    QTest::newRow("in the basket") << "purchase"
                                   << "3" << int(Picture::Purchase3) << "Sepette var";
    // Purchase codes combine the digits 1, 2 and 3 in ascending order. Each combination has its
    // own picture and hint, so "12" is not drawn as "1" plus "2".
    QTest::newRow("both years") << "purchase"
                                << "12" << int(Picture::Purchase12)
                                << "Bu Sene ve geçen sene almış";
    QTest::newRow("this year and basket")
        << "purchase"
        << "13" << int(Picture::Purchase13) << "Bu Sene almış ve sepette var";
    QTest::newRow("last year and basket")
        << "purchase"
        << "23" << int(Picture::Purchase23) << "Geçen Sene almış ve sepette var";
    QTest::newRow("everything") << "purchase"
                                << "123" << int(Picture::Purchase123)
                                << "Bu Sene, geçen sene almış ve sepette var";
    QTest::newRow("no purchase") << "purchase"
                                 << "0" << -1 << "";
}

void TestStockStates::otherCodeTables() {
    QFETCH(QString, table);
    QFETCH(QString, code);
    QFETCH(int, picture);
    QFETCH(QString, hint);
    // Keys the tables by the names the data rows use, so one test function can check all seven
    // tables.
    const QHash<QString, QHash<QString, GridColumn::CodeIcon>> tables{
        {"factory", StockStates::factoryStockCodes()},
        {"complement", StockStates::complementCodes()},
        {"campaign", StockStates::campaignCodes()},
        {"campaignNote", StockStates::campaignNoteCodes()},
        {"stockNote", StockStates::stockNoteCodes()},
        {"picture", StockStates::pictureCodes()},
        {"purchase", StockStates::purchaseCodes()},
    };
    const auto codes = tables.value(table);
    if (picture < 0) {
        // An absent code means the cell shows no icon for that value.
        QVERIFY(!codes.contains(code));
        return;
    }
    QVERIFY(codes.contains(code));
    QCOMPARE(codes.value(code).hint, hint);
    QCOMPARE(pictureOf(codes.value(code)), imageOf(StockStates::icon(Picture(picture)), 16));
}

void TestStockStates::equivalentsShareOnePictureUnlessToldApart() {
    // With `false` the table has exactly the two codes "1" and "2", with the same picture and the
    // same hint.
    const auto shared = StockStates::equivalentsCodes(false);
    QCOMPARE(shared.keys().size(), 2);
    QCOMPARE(pictureOf(shared.value("1")), pictureOf(shared.value("2")));
    QCOMPARE(pictureOf(shared.value("1")), imageOf(StockStates::icon(Picture::Equivalents), 16));
    QCOMPARE(shared.value("1").hint, QStringLiteral("Muadili var"));
    QCOMPARE(shared.value("2").hint, QStringLiteral("Muadili var"));

    // With `true` the two codes get their own pictures and hints, and "0" still has no entry.
    const auto apart = StockStates::equivalentsCodes(true);
    QCOMPARE(pictureOf(apart.value("1")),
             imageOf(StockStates::icon(Picture::EquivalentsInStock), 16));
    QCOMPARE(pictureOf(apart.value("2")),
             imageOf(StockStates::icon(Picture::EquivalentsOutOfStock), 16));
    QCOMPARE(apart.value("1").hint, QStringLiteral("Muadili var, stokta mevcut"));
    QCOMPARE(apart.value("2").hint, QStringLiteral("Muadili var, stokta mevcut değil"));
    QVERIFY(!apart.contains("0"));
}

void TestStockStates::followingEquivalentsAskWhenDrawn() {
    bool byStock = false;
    // The callback is captured by the icons and read each time they are drawn, not when the table
    // is built. That is why icons taken out before `byStock` changes still follow it.
    const auto codes = StockStates::equivalentsCodesFollowing([&byStock] { return byStock; });
    const QIcon inStock = codes.value("1").icon;
    const QIcon outOfStock = codes.value("2").icon;
    QCOMPARE(imageOf(inStock, 16), imageOf(StockStates::icon(Picture::Equivalents), 16));
    // Checked at 24 as well, so the switch holds for any requested size and not only for a cached
    // 16-pixel pixmap.
    QCOMPARE(imageOf(outOfStock, 24), imageOf(StockStates::icon(Picture::Equivalents), 24));

    byStock = true;
    QCOMPARE(imageOf(inStock, 16), imageOf(StockStates::icon(Picture::EquivalentsInStock), 16));
    QCOMPARE(imageOf(outOfStock, 24),
             imageOf(StockStates::icon(Picture::EquivalentsOutOfStock), 24));
    // Copies of the icon (the grid's model hands out copies) ask as well.
    const QIcon copy = inStock;
    // The copy was taken while `byStock` was true, yet it follows the flag back to false.
    byStock = false;
    QCOMPARE(imageOf(copy, 16), imageOf(StockStates::icon(Picture::Equivalents), 16));

    // Painting through the icon engine draws the chosen picture too.
    QImage painted(16, 16, QImage::Format_ARGB32);
    // Starts fully transparent, so the painted image can equal the pixmap rendering, whose
    // background is transparent too.
    painted.fill(Qt::transparent);
    {
        // The painter lives in its own block, so painting has ended before the image is compared.
        QPainter painter(&painted);
        outOfStock.paint(&painter, QRect(0, 0, 16, 16));
    }
    QCOMPARE(painted, imageOf(StockStates::icon(Picture::Equivalents), 16));
}

void TestStockStates::codesOfCellValues_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("number");
    // Text is trimmed. Text that is not a number gives the number 0.
    QTest::newRow("text") << QVariant(" 3YOL ") << "3YOL" << 0.0;
    QTest::newRow("integer") << QVariant(qlonglong(123)) << "123" << 123.0;
    // A whole double gives its code without a decimal part: 2.0 → "2".
    QTest::newRow("whole double") << QVariant(2.0) << "2" << 2.0;
    QTest::newRow("number as text") << QVariant(" 1.5 ") << "1.5" << 1.5;
    // A null value gives an empty code and the number 0.
    QTest::newRow("null") << QVariant() << "" << 0.0;
    // A boolean gives "true" as its code and 1 as its number.
    QTest::newRow("boolean") << QVariant(true) << "true" << 1.0;
}

void TestStockStates::codesOfCellValues() {
    QFETCH(QVariant, value);
    QFETCH(QString, code);
    QFETCH(double, number);
    QCOMPARE(StockStates::codeOf(value), code);
    QCOMPARE(StockStates::numberOf(value), number);
}

// Needs a full GUI application, because pixmaps and SVG rendering require one.
QTEST_MAIN(TestStockStates)
#include "tst_stockstates.moc"
