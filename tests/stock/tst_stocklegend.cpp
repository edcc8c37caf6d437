/*
 * Checks the legend strip shown over the search results: its entries from left to right with their
 * captions and pictures, and what applySettings shows, hides and colours. It also checks the hint
 * balloon of the equivalents entries, and that a search grid whose context reads the legend's call
 * caption follows a later rename. entriesOf reads entries straight from the strip's layout, and
 * pictureImage renders the picture each entry is expected to show.
 */
#include "StockTestFixture.h"
#include "stock/LegendStrip.h"
#include "stock/StockGridDressing.h"
#include "ui/CurrencyPanel.h"
#include "ui/DataGrid.h"
#include "ui/HintBalloon.h"

#include <QLabel>
#include <QLayout>
#include <QtTest>

namespace {

using Picture = StockStates::Picture;

// One legend entry: its widget in the layout, its caption text and its picture label.
struct Entry {
    QWidget *widget;
    QString caption;
    QLabel *icon; // null for entries without a picture
};

// The strip's entries in layout order, as a reader sees them from left to right.
QList<Entry> entriesOf(const LegendStrip &legend) {
    // Layout items with no widget, such as spacing, are skipped.
    QList<Entry> entries;
    for (int i = 0; i < legend.layout()->count(); ++i) {
        QWidget *widget = legend.layout()->itemAt(i)->widget();
        if (!widget)
            continue;
        // The currency panel is checked first so that its first label is taken as its caption, not
        // as a picture.
        if (qobject_cast<CurrencyPanel *>(widget)) {
            entries.append({widget, widget->findChildren<QLabel *>().first()->text(), nullptr});
        } else if (auto *label = qobject_cast<QLabel *>(widget)) {
            entries.append({widget, label->text(), nullptr});
        } else {
            // Any other widget is taken as picture plus caption: its first label is the picture
            // and its last label the caption.
            const auto labels = widget->findChildren<QLabel *>();
            entries.append({widget, labels.last()->text(), labels.first()});
        }
    }
    return entries;
}

QImage pictureImage(Picture picture) {
    // Renders the expected picture at 16×16 so it can be compared pixel by pixel with an entry's
    // label.
    return StockStates::icon(picture).pixmap(QSize(16, 16)).toImage();
}

} // namespace

// The legend strip over the search results: its entries, what the settings change on it,
// its hints, and the caption that the "3ARA" hint of the grids takes from it.
class TestStockLegend : public QObject {
    Q_OBJECT

private slots:
    void entriesFromLeftToRight();
    void applySettings_data();
    void applySettings();
    void equivalentsEntriesHintInTheBalloon_data();
    void equivalentsEntriesHintInTheBalloon();
    void renamedCallEntryIsTheHintOfItsState();
};

void TestStockLegend::entriesFromLeftToRight() {
    LegendStrip legend;
    const QList<Entry> entries = entriesOf(legend);
    QStringList captions;
    for (const Entry &entry : entries)
        captions.append(entry.caption);
    // Twelve entries; "Muadili var" appears three times, once for each equivalents entry.
    QCOMPARE(captions,
             (QStringList{"Döviz Kurları", "Stok Var", "Stok Yok", "Kritik Miktar", "Arayınız..",
                          "Tedarik Sürecinde", "Sipariş İle", "Muadili var", "Muadili var",
                          "Muadili var", "Tamamlayıcısı var", "Kampanyalı ürünler"}));

    // -1 marks an entry without a picture: the currency panel first and the campaign label last.
    const QList<int> pictures{-1,
                              int(Picture::InStock),
                              int(Picture::OutOfStock),
                              int(Picture::Critical),
                              int(Picture::PleaseCall),
                              int(Picture::OnTheWay),
                              int(Picture::OnOrder),
                              int(Picture::Equivalents),
                              int(Picture::EquivalentsInStock),
                              int(Picture::EquivalentsOutOfStock),
                              int(Picture::Complement),
                              -1};
    for (int i = 0; i < entries.size(); ++i) {
        if (pictures.at(i) < 0) {
            QVERIFY2(!entries.at(i).icon, qPrintable(entries.at(i).caption));
            continue;
        }
        // Both images are converted to ARGB32 so that only pixels are compared, not storage
        // formats.
        QCOMPARE(entries.at(i).icon->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                 pictureImage(Picture(pictures.at(i))).convertToFormat(QImage::Format_ARGB32));
    }

    // Before the settings: no rates, the equivalents told apart.
    QVERIFY(legend.pnlDoviz->isHidden());
    // A new strip hides the single equivalents entry and shows the two stock-specific ones until
    // settings say otherwise.
    QVERIFY(legend.pnlMuadilVar->isHidden());
    QVERIFY(!legend.pnlMuadilVarStokta->isHidden());
    QVERIFY(!legend.pnlMuadilVarStoktaDegil->isHidden());
    // The call caption is the last label of the fifth entry; the fixture and other tests read it
    // by this name.
    QCOMPARE(legend.lblStokDurumInfoArayiniz,
             entries.at(4).widget->findChildren<QLabel *>().last());
    QCOMPARE(legend.lblStokDurumInfoArayiniz->objectName(),
             QStringLiteral("lblStokDurumInfoArayiniz"));
}

void TestStockLegend::applySettings_data() {
    QTest::addColumn<bool>("byStock");
    QTest::addColumn<bool>("rates");
    QTest::addColumn<QColor>("campaign");
    QTest::newRow("equivalents told apart, rates shown") << true << true << QColor(255, 200, 0);
    QTest::newRow("one equivalents entry, no rates") << false << false << QColor(180, 255, 180);
}

void TestStockLegend::applySettings() {
    QFETCH(bool, byStock);
    QFETCH(bool, rates);
    QFETCH(QColor, campaign);
    LegendStrip legend;
    // The strip is shown and exposed because isVisible is false for any widget whose window was
    // never shown.
    legend.resize(1400, 30);
    legend.show();
    QVERIFY(QTest::qWaitForWindowExposed(&legend));

    PageSettings settings;
    settings.equivalentsByStock = byStock;
    settings.currencyPanel = rates;
    // Rates arrive as text; the euro label prefixes the symbol and a space, as in "€ 35,1234".
    settings.euroRate = QStringLiteral("35,1234");
    settings.dollarRate = QStringLiteral("32,5000");
    settings.grid.campaignRow = campaign;
    legend.applySettings(settings);

    // With byStock true the two stock-specific equivalents entries are visible and the single one
    // hidden; with it false the reverse.
    QCOMPARE(legend.pnlMuadilVar->isVisible(), !byStock);
    QCOMPARE(legend.pnlMuadilVarStokta->isVisible(), byStock);
    QCOMPARE(legend.pnlMuadilVarStoktaDegil->isVisible(), byStock);
    QCOMPARE(legend.pnlDoviz->isVisible(), rates);
    QCOMPARE(legend.pnlDoviz->lblEuro->text(), QStringLiteral("€ 35,1234"));
    QVERIFY(legend.lblKampanyali->autoFillBackground());
    QCOMPARE(legend.lblKampanyali->palette().color(QPalette::Window), campaign);
    // The other entries stay.
    for (const char *name : {"pnlStokVar", "pnlStokYok", "pnlKritikMiktar", "pnlArayiniz",
                             "pnlTedarikSurecinde", "pnlSiparisIle", "pnlTamamlayici"})
        QVERIFY2(legend.findChild<QWidget *>(name)->isVisible(), name);
    QVERIFY(legend.lblKampanyali->isVisible());

    // Settings that come without a campaign colour keep the last one.
    settings.grid.campaignRow = QColor();
    legend.applySettings(settings);
    QCOMPARE(legend.lblKampanyali->palette().color(QPalette::Window), campaign);
}

void TestStockLegend::equivalentsEntriesHintInTheBalloon_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("hint");
    QTest::newRow("equivalents") << "pnlMuadilVar"
                                 << "Muadili var";
    QTest::newRow("in stock") << "pnlMuadilVarStokta"
                              << "Muadili var Stokta mevcut";
    QTest::newRow("out of stock") << "pnlMuadilVarStoktaDegil"
                                  << "Muadili var Stokta mevcut değil";
    QTest::newRow("an entry without a hint") << "pnlStokVar"
                                             << "";
}

void TestStockLegend::equivalentsEntriesHintInTheBalloon() {
    QFETCH(QString, entry);
    QFETCH(QString, hint);
    LegendStrip legend;
    PageSettings settings;
    // Only the pnlMuadilVar row turns byStock off, so the entry under test is always visible.
    settings.equivalentsByStock = entry != "pnlMuadilVar";
    legend.applySettings(settings);
    legend.resize(1400, 30);
    legend.show();
    QVERIFY(QTest::qWaitForWindowExposed(&legend));

    // The pointer rests on the entry's caption; the entry answers for it.
    QLabel *caption = legend.findChild<QWidget *>(entry)->findChildren<QLabel *>().last();
    const QPoint centre = caption->rect().center();
    // A tooltip event at the caption's centre stands for the pointer resting there.
    QHelpEvent rest(QEvent::ToolTip, centre, caption->mapToGlobal(centre));
    QApplication::sendEvent(caption, &rest);
    // The balloon shows only when the entry has a hint; pnlStokVar has none, so it stays hidden
    // and empty.
    QCOMPARE(legend.hintBalloon()->isVisible(), !hint.isEmpty());
    QCOMPARE(legend.hintBalloon()->text(), hint);
}

void TestStockLegend::renamedCallEntryIsTheHintOfItsState() {
    StockTestFixture fixture;
    LegendStrip legend;
    StockHints::Context context = fixture.context();
    // The caption is fetched from the legend on each call, so the grid sees any later change to
    // the label.
    context.callCaption = [&legend] {
        return legend.callCaption();
    };
    DataGrid grid;
    grid.setColumns({GridColumn::text("stok_kodu", "STOK KODU", "stok_kodu"),
                     GridColumn::text("stok_durum", "Stok", "stok_durum")});
    StockGridDressing::dressSearchGrid(grid, context);
    // One row whose stock status is "3ARA"; the cell under test is its status column.
    grid.setRows(db::RowSet({"stok_kodu", "stok_durum"}, {{"AKS-00565", "3ARA"}}));
    const QModelIndex cell = grid.model()->indexOfRow(0, 1);

    QCOMPARE(legend.callCaption(), QStringLiteral("Arayınız.."));
    // Before any rename, the grid's hint equals the legend's default caption.
    QCOMPARE(grid.model()->hintAt(cell), QStringLiteral("Arayınız.."));
    // A company profile renames the entry after the grids were dressed.
    legend.lblStokDurumInfoArayiniz->setText(QStringLiteral("Fiyat için arayınız"));
    QCOMPARE(legend.callCaption(), QStringLiteral("Fiyat için arayınız"));
    QCOMPARE(grid.model()->hintAt(cell), QStringLiteral("Fiyat için arayınız"));
}

QTEST_MAIN(TestStockLegend)
#include "tst_stocklegend.moc"
