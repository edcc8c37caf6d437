/*
 * Exercises DataGrid end to end: each test builds a Shown fixture that sets columns and rows,
 * shows the grid offscreen and lets a QAbstractItemModelTester check every model change, then
 * sends real Qt events to the view's viewport or header and compares the grid's public state.
 * These events include tool-tip help events, mouse moves, wheel, clicks, keys and the context
 * menu. The helpers products(), manyRows() and columns() fix the data and a column order that
 * tests index by position, so definitions[4] is the price column in every test. Callbacks such as
 * hint, checkPoster, cellStyle and the detail provider are lambdas that record their calls, which
 * lets tests count how often the grid asks. Geometry and pixel checks come only after waiting for
 * the window to be exposed.
 */
#include "db/DbError.h"
#include "ui/DataGrid.h"
#include "ui/DataGridView.h"
#include "ui/HintBalloon.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

// The grid as pages use it, shown offscreen and driven by real events: hovers, wheel, clicks,
// keys, the pop-up menu, and what stays open or selected when a page changes the grid.
class TestDataGrid : public QObject {
    Q_OBJECT

private slots:
    void hoverShowsTheHintBalloon_data();
    void hoverShowsTheHintBalloon();
    void leavingTheCellTakesTheHintAway();
    void headerHintShowsOverTheHeader();
    void wheelScrollsOneRowPerNotch_data();
    void wheelScrollsOneRowPerNotch();
    void clickingATickPostsIt_data();
    void clickingATickPostsIt();
    void spaceTogglesTheFocusedTick();
    void selectionIsWholeRowsOfData();
    void popupMenuOffersTheExportFirst();
    void doubleClickAndEnterNameRowAndColumn();
    void groupsAndDetailsOpenAndClose();
    void pageChangesKeepWhatTheUserOpened();
    void newRowsKeepOpenWhatComesAgain();
    void footerStripSitsUnderTheRows();
    void wideSummaryBorrowsItsNeighboursRoom_data();
    void wideSummaryBorrowsItsNeighboursRoom();
    void cellColoursOutlastTheSelection();
    void pictureRowsGrowToTheirPictures();
    void exportSheetUsesTheCurrentWidths();
};

namespace {

// Four product rows behind the worked numbers below: prices sum to 1234.5 - 15.25 + 99 + 10 =
// 1328.25, quantities to 2 + 1 + 4 + 8 = 15, only rows 0 and 3 are ticked ("E"), KAMPANYA is
// positive on rows 1 and 2, and the brand field has three distinct values, with rows 0 and 2
// sharing the first.
db::RowSet products() {
    return db::RowSet({"stok_kodu", "stok_adi", "Marka", "LISTE_FIAT", "KAMPANYA", "stok_bakiye",
                       "sp_onay", "miktar"},
                      {
                          {"A-100", "Fren Balatası", "BOSCH", 1234.5, 0, 12.0, "E", 2.0},
                          {"A-101", "Yağ Filtresi", "MANN", -15.25, 2, 0.0, "H", 1.0},
                          {"A-102", "Hava Filtresi", "BOSCH", 99.0, 1, -3.0, "H", 4.0},
                          {"A-103", "Buji", "NGK", 10.0, 0, 5.0, "E", 8.0},
                      });
}

// Builds count rows with the same field names as products(), so columns() fits them; each code is
// unique as "S-" plus the index and the balance cycles -1, 0, 1 through i % 3 - 1.
db::RowSet manyRows(int count) {
    QList<QVariantList> rows;
    for (int i = 0; i < count; ++i)
        rows.append({QStringLiteral("S-%1").arg(i), QStringLiteral("Ürün %1").arg(i), "BOSCH",
                     double(i), 0, double(i % 3 - 1), "H", 1.0});
    return db::RowSet(products().fieldNames(), rows);
}

// Seven columns whose order tests rely on by index: 0 tick, 1 code, 2 name (160 wide), 3 brand, 4
// price, 5 balance, 6 quantity; only price and quantity carry a Sum summary, with the prefixes
// "Toplam : " and "T.Miktar ".
QList<GridColumn> columns() {
    GridColumn price = GridColumn::number("fiyat", "LİSTE FİYATI", "LISTE_FIAT", ",0.00;-,0.00");
    price.summary = {GridColumn::Summary::Kind::Sum, "###,##0.00", "Toplam : "};
    GridColumn quantity = GridColumn::number("miktar", "Miktar", "miktar", "#,##0.");
    quantity.summary = {GridColumn::Summary::Kind::Sum, "#,##0.", "T.Miktar "};
    return {GridColumn::check("onay", "Onay", "sp_onay"),
            GridColumn::text("kod", "Stok Kodu", "stok_kodu"),
            GridColumn::text("ad", "Ürün Adı", "stok_adi", 160),
            GridColumn::text("marka", "Tedarikçi", "Marka"),
            price,
            GridColumn::number("bakiye", "Bakiye", "stok_bakiye", ",0.00;-,0.00"),
            quantity};
}

// A grid on screen with the model tester watching everything the test does to it.
struct Shown {
    DataGrid grid;
    std::unique_ptr<QAbstractItemModelTester> tester;

    // Defaults give the standard seven columns and four rows; tests that change callbacks pass
    // their edited copy of columns() instead.
    explicit Shown(const QList<GridColumn> &definitions = columns(),
                   const db::RowSet &rows = products()) {
        // The tester is attached before columns and rows are set, so the model changes those calls
        // cause are checked too; QtTest mode turns any model inconsistency into a test failure.
        tester = std::make_unique<QAbstractItemModelTester>(
            grid.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The geometry checks assume this size, for example that 200 rows need a scroll bar and
        // that a point just above the viewport bottom lies below the four rows.
        grid.resize(900, 320);
        grid.setColumns(definitions);
        grid.setRows(rows);
        grid.show();
    }
    QWidget *viewport() const { return grid.view()->viewport(); }
    // Maps a data row and a column name to a model index; model columns stop matching the
    // definition order once columns are moved, so tests address cells by name.
    QModelIndex cell(int row, const QString &column) const {
        return grid.model()->indexOfRow(row, grid.model()->modelColumnOf(column));
    }
    // Centre of the cell in viewport coordinates, where mouse and help events are delivered.
    QPoint centre(int row, const QString &column) const {
        return grid.view()->visualRect(cell(row, column)).center();
    }
    // Sends the ToolTip help event directly, as Qt does once the pointer rests, so no hover delay
    // has to pass; the global position is what the balloon is placed from.
    void hover(const QPoint &position) const {
        QHelpEvent event(QEvent::ToolTip, position, viewport()->mapToGlobal(position));
        QCoreApplication::sendEvent(viewport(), &event);
    }
};

// As the platform delivers it: the first click, then the double click. QTest's double click
// alone would reach a view that saw no press.
void doubleClick(QWidget *viewport, const QPoint &position) {
    QTest::mouseClick(viewport, Qt::LeftButton, {}, position);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, position);
}

// Detail whose provider counts each call through calls, letting tests prove lines are read once
// per master; A-101 gets an empty set, every other master the same two lines.
GridModelDetail lineDetail(int *calls) {
    GridModelDetail detail;
    detail.columns = {GridColumn::number("sira", "Sıra", "SIRA", "0"),
                      GridColumn::number("adet", "Adet", "ADET", "0")};
    detail.masterKeys = {"stok_kodu"};
    // The pointer is captured by value, so the int it points to must outlive the grid; each test
    // declares it before Shown.
    detail.provider = [calls](const DataGridRow &master) {
        ++*calls;
        if (master.value("stok_kodu").toString() == "A-101")
            return db::RowSet({"SIRA", "ADET"}, {});
        return db::RowSet({"SIRA", "ADET"}, {{1, 3}, {2, 7}});
    };
    return detail;
}

} // namespace

// answer picks the hint callback's behaviour, shown and text the expected balloon, errors the
// messages expected per hover.
void TestDataGrid::hoverShowsTheHintBalloon_data() {
    QTest::addColumn<int>("answer"); // 0 text, 1 line break only, 2 empty, 3 throws
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("errors");
    QTest::newRow("text") << 0 << true << "İskonto : %10+5\r\rNet Fiyat : 99,00 TL" << 0;
    // A lone CR is non-empty text, so it counts as a hint, unlike the empty string in the next
    // row.
    QTest::newRow("only a line break still shows") << 1 << true << "\r" << 0;
    QTest::newRow("empty is no hint") << 2 << false << "" << 0;
    QTest::newRow("a failing look-up shows nothing") << 3 << false << "" << 1;
}

void TestDataGrid::hoverShowsTheHintBalloon() {
    QFETCH(int, answer);
    QFETCH(bool, shown);
    QFETCH(QString, text);
    QFETCH(int, errors);
    QList<GridColumn> definitions = columns();
    QList<int> askedRows;
    // Hint on the price column; it records the data row it is asked for and, for answer 3, throws
    // DbError, which must reach the error handler instead of a balloon.
    definitions[4].hint = [&](const DataGridRow &row, const GridColumn &) -> QString {
        askedRows.append(row.index());
        switch (answer) {
        case 0:
            return QStringLiteral("İskonto : %10+5\r\rNet Fiyat : 99,00 TL");
        case 1:
            return QStringLiteral("\r");
        case 2:
            return {};
        default:
            throw db::DbError("[DBNETLIB][ConnectionRead (recv()).]Genel ağ hatası");
        }
    };
    Shown shownGrid(definitions);
    QStringList reported;
    // Installed before any hover, so the thrown message lands in reported.
    shownGrid.grid.setErrorHandler([&](const QString &message) { reported.append(message); });
    QVERIFY(QTest::qWaitForWindowExposed(&shownGrid.grid));
    HintBalloon *balloon = shownGrid.grid.hintBalloon();

    // Row 2 keeps the recorded rows apart from the later hover on row 0.
    const QPoint position = shownGrid.centre(2, "fiyat");
    shownGrid.hover(position);
    QCOMPARE(balloon->isVisible(), shown);
    QCOMPARE(balloon->text(), text);
    QCOMPARE(reported.size(), errors);
    if (shown) {
        const QPoint pointer = shownGrid.viewport()->mapToGlobal(position);
        QVERIFY(balloon->anchor().y() > pointer.y()); // under the pointer, not over the cell
        QVERIFY(qAbs(balloon->anchor().x() - pointer.x()) < 4);
    }
    // Resting on the cell again asks again: nothing is kept between hovers.
    shownGrid.hover(position);
    shownGrid.hover(shownGrid.centre(0, "fiyat"));
    // Two hovers on row 2 and one on row 0 give {2, 2, 0}: one call per hover, nothing cached;
    // with a throwing hint each of those three calls reports once, hence errors * 3.
    QCOMPARE(askedRows, (QList<int>{2, 2, 0}));
    QCOMPARE(reported.size(), errors * 3);
}

void TestDataGrid::leavingTheCellTakesTheHintAway() {
    QList<GridColumn> definitions = columns();
    // Hint on the code column that returns the row's name, so row 1 shows the second product's
    // name.
    definitions[1].hint = [](const DataGridRow &row, const GridColumn &) {
        return row.value("stok_adi").toString();
    };
    Shown shown(definitions);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.grid));
    HintBalloon *balloon = shown.grid.hintBalloon();
    QSignalSpy dismissed(balloon, &HintBalloon::dismissed);

    shown.hover(shown.centre(1, "kod"));
    QVERIFY(balloon->isVisible());
    QCOMPARE(balloon->text(), QStringLiteral("Yağ Filtresi"));
    // Moving within the cell keeps it; moving to the next cell takes it away.
    const QPoint inside = shown.centre(1, "kod") + QPoint(3, 0);
    // Three pixels right of the centre is still the same cell.
    QMouseEvent within(QEvent::MouseMove, inside, shown.viewport()->mapToGlobal(inside),
                       Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(shown.viewport(), &within);
    QVERIFY(balloon->isVisible());
    const QPoint next = shown.centre(1, "ad");
    QMouseEvent away(QEvent::MouseMove, next, shown.viewport()->mapToGlobal(next), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(shown.viewport(), &away);
    QVERIFY(!balloon->isVisible());
    // Exactly one dismissed signal for the one move that left the cell.
    QCOMPARE(dismissed.count(), 1);

    // A hover over a column without hints, or below the rows, shows nothing.
    shown.hover(shown.centre(1, "kod"));
    // The name column has no hint, so this hover must close the balloon left from the previous
    // cell.
    shown.hover(shown.centre(1, "ad"));
    QVERIFY(!balloon->isVisible());
    shown.hover(shown.centre(1, "kod"));
    // Three pixels above the viewport bottom lies below the four rows, where no cell is hit.
    shown.hover(QPoint(5, shown.viewport()->height() - 3));
    QVERIFY(!balloon->isVisible());
}

void TestDataGrid::headerHintShowsOverTheHeader() {
    QList<GridColumn> definitions = columns();
    // Only the brand column gets a header hint; the code column hovered later has none.
    definitions[3].headerHint = QStringLiteral("Muadillerin gelmesi için çif tıklayınız..");
    Shown shown(definitions);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.grid));
    QHeaderView *header = shown.grid.view()->header();
    const auto hoverSection = [&](const QString &name) {
        const int section = shown.grid.model()->modelColumnOf(name);
        // Five pixels into the section, halfway down, in header viewport coordinates, which
        // sectionViewportPosition uses.
        const QPoint position(header->sectionViewportPosition(section) + 5, header->height() / 2);
        QHelpEvent event(QEvent::ToolTip, position, header->viewport()->mapToGlobal(position));
        QCoreApplication::sendEvent(header->viewport(), &event);
    };
    hoverSection("marka");
    QVERIFY(shown.grid.hintBalloon()->isVisible());
    QCOMPARE(shown.grid.hintBalloon()->text(), definitions[3].headerHint);
    hoverSection("kod");
    // A section without a header hint closes the balloon the brand section opened.
    QVERIFY(!shown.grid.hintBalloon()->isVisible());
}

void TestDataGrid::wheelScrollsOneRowPerNotch_data() {
    // delta is the vertical angle delta in eighths of a degree, 120 being one standard notch;
    // moved is the expected change of the top row.
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("moved");
    QTest::newRow("one notch up") << 120 << -1;
    QTest::newRow("one notch down") << -120 << 1;
    // A zero delta and a 15-unit fine step still move one row, zero going down; whole notches move
    // one row each, so 240 goes two rows up.
    QTest::newRow("a zero step goes down") << 0 << 1;
    QTest::newRow("a fine step goes one row") << -15 << 1;
    QTest::newRow("a fine step up goes one row") << 15 << -1;
    QTest::newRow("two notches at once") << 240 << -2;
}

void TestDataGrid::wheelScrollsOneRowPerNotch() {
    QFETCH(int, delta);
    QFETCH(int, moved);
    // Two hundred rows leave room on both sides of scroll value 50.
    Shown shown(columns(), manyRows(200));
    QVERIFY(QTest::qWaitForWindowExposed(&shown.grid));
    QScrollBar *bar = shown.grid.view()->verticalScrollBar();
    // The last checks expect the scroll value and the top visible row to match, so the bar counts
    // rows, not pixels.
    bar->setValue(50);
    const QPoint position = shown.centre(52, "kod");
    QWheelEvent wheel(position, shown.viewport()->mapToGlobal(position), QPoint(),
                      QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Cleared first, so isAccepted afterwards proves the grid accepted it.
    wheel.ignore();
    QCoreApplication::sendEvent(shown.viewport(), &wheel);
    QVERIFY(wheel.isAccepted()); // handled here: the page around the grid never sees it
    QCOMPARE(bar->value(), 50 + moved);
    // Point (5, 2) lies inside the first visible row.
    QCOMPARE(shown.grid.view()->indexAt(QPoint(5, 2)).row(), 50 + moved);
}

void TestDataGrid::clickingATickPostsIt_data() {
    // accept is what the poster returns; footer is the tick column's sum after the click.
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("footer");
    QTest::newRow("accepted") << true << "2";
    QTest::newRow("refused") << false << "1";
}

void TestDataGrid::clickingATickPostsIt() {
    QFETCH(bool, accept);
    QFETCH(QString, footer);
    QList<GridColumn> definitions = columns();
    QList<std::pair<QString, bool>> posted;
    // Records every post and answers with accept; a refused post must leave the row's value as it
    // was.
    definitions[0].checkPoster = [&](const DataGridRow &row, bool checked) {
        posted.append({row.value("stok_kodu").toString(), checked});
        return accept;
    };
    // A Sum on the tick column counts ticks: of the first three products only row 0 is "E", so the
    // footer starts at "1" and becomes "2" if the tick on row 2 is accepted.
    definitions[0].summary = {GridColumn::Summary::Kind::Sum, "0", QString()};
    definitions[0].width = 60;
    // Only the first three products, so row 2 (A-102, unticked) is the last row.
    Shown shown(definitions, db::RowSet(products().fieldNames(), products().rows().mid(0, 3)));
    QVERIFY(QTest::qWaitForWindowExposed(&shown.grid));
    QCOMPARE(shown.grid.footerText("onay"), QStringLiteral("1"));

    QTest::mouseClick(shown.viewport(), Qt::LeftButton, {}, shown.centre(2, "onay"));
    QCOMPARE(posted, (QList<std::pair<QString, bool>>{{"A-102", true}}));
    // Field 6 is sp_onay: an accepted post stores "E", a refused one leaves "H".
    QCOMPARE(shown.grid.rows().rows().at(2).at(6).toString(), accept ? "E" : "H");
    QCOMPARE(shown.grid.footerText("onay"), footer);
    // The click also makes the row the current one, as any click does.
    QCOMPARE(shown.grid.currentRow(), 2);

    // A click elsewhere in the row posts nothing.
    QTest::mouseClick(shown.viewport(), Qt::LeftButton, {}, shown.centre(2, "ad"));
    QCOMPARE(posted.size(), 1);
}

void TestDataGrid::spaceTogglesTheFocusedTick() {
    QList<GridColumn> definitions = columns();
    int posts = 0;
    // Counts posts and always accepts, so the row's field must change to "E".
    definitions[0].checkPoster = [&posts](const DataGridRow &, bool) {
        ++posts;
        return true;
    };
    Shown shown(definitions);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.grid));
    shown.grid.view()->setFocus();
    // Row 1 is unticked ("H"), so one post flips it to "E".
    shown.grid.view()->setCurrentIndex(shown.cell(1, "onay"));
    QTest::keyClick(shown.grid.view(), Qt::Key_Space);
    QCOMPARE(posts, 1);
    QCOMPARE(shown.grid.rows().rows().at(1).at(6).toString(), QStringLiteral("E"));
    // Space with the focus on another column of the row does not tick.
    shown.grid.view()->setCurrentIndex(shown.cell(1, "ad"));
    QTest::keyClick(shown.grid.view(), Qt::Key_Space);
    QCOMPARE(posts, 1);
}

void TestDataGrid::selectionIsWholeRowsOfData() {
    Shown shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.grid));
    // A plain click on row 1, then a Ctrl-click on row 3, gives two separate selected rows.
    QTest::mouseClick(shown.viewport(), Qt::LeftButton, {}, shown.centre(1, "ad"));
    QTest::mouseClick(shown.viewport(), Qt::LeftButton, Qt::ControlModifier,
                      shown.centre(3, "fiyat"));
    QCOMPARE(shown.grid.selectedRows(), (QList<int>{1, 3}));
    // Every column of both rows is selected, so selection works in whole rows.
    QCOMPARE(shown.grid.view()->selectionModel()->selectedIndexes().size(),
             2 * shown.grid.model()->columnCount());
    QCOMPARE(shown.grid.currentRow(), 3);
    QCOMPARE(shown.grid.currentColumnName(), QStringLiteral("fiyat"));
    // Shift-click on row 0 extends from row 3, the row of the last click, covering rows 0 to 3.
    QTest::mouseClick(shown.viewport(), Qt::LeftButton, Qt::ShiftModifier, shown.centre(0, "kod"));
    QCOMPARE(shown.grid.selectedRows(), (QList<int>{0, 1, 2, 3}));

    // Grouped: the group rows may be selected with the rest, but they are no rows of data.
    shown.grid.setGroupColumn("marka");
    // expandAll makes the data rows under each group visible, so selectAll reaches them.
    shown.grid.expandAll();
    shown.grid.view()->selectAll();
    // selectAll selects the group rows too, but selectedRows reports only data row numbers.
    QCOMPARE(shown.grid.selectedRows(), (QList<int>{0, 1, 2, 3}));
    // The numbers come back sorted, and 99, past the four rows, is dropped.
    shown.grid.setSelectedRows({3, 0, 99});
    QCOMPARE(shown.grid.selectedRows(), (QList<int>{0, 3}));
    // Once grouped, top-level index (0, 0) is a group row, so there is no current data row and -1
    // comes back.
    shown.grid.view()->setCurrentIndex(shown.grid.model()->index(0, 0));
    QCOMPARE(shown.grid.currentRow(), -1);
}

void TestDataGrid::popupMenuOffersTheExportFirst() {
    Shown shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.grid));
    // The menu is the grid's own; pages add actions to it, so the export action's place is checked
    // through actions().
    QMenu *menu = shown.grid.contextMenu();
    QCOMPARE(menu->actions().first(), shown.grid.exportAction());
    QCOMPARE(shown.grid.exportAction()->text(), QStringLiteral("Excel'e Aktar"));
    // A page puts its own entries around it.
    QAction watch(QStringLiteral("Takip Listesine Ekle"));
    // insertAction puts the new action before export, moving export to index 1.
    menu->insertAction(shown.grid.exportAction(), &watch);
    QCOMPARE(menu->actions().indexOf(shown.grid.exportAction()), 1);

    QSignalSpy exports(&shown.grid, &DataGrid::exportRequested);
    const QPoint position = shown.centre(1, "ad");
    // A mouse context-menu event on a cell, sent straight to the viewport.
    QContextMenuEvent click(QContextMenuEvent::Mouse, position,
                            shown.viewport()->mapToGlobal(position));
    QCoreApplication::sendEvent(shown.viewport(), &click);
    QVERIFY(menu->isVisible());
    // Closed by hand so the popup does not stay open; the action is then triggered directly to
    // check that it emits exportRequested.
    menu->hide();
    shown.grid.exportAction()->trigger();
    QCOMPARE(exports.count(), 1);

    // With every entry hidden by the profile there is nothing to pop up.
    watch.setVisible(false);
    shown.grid.exportAction()->setVisible(false);
    // The same event with both actions hidden must not show an empty menu.
    QCoreApplication::sendEvent(shown.viewport(), &click);
    QVERIFY(!menu->isVisible());
}

void TestDataGrid::doubleClickAndEnterNameRowAndColumn() {
    // Counts provider calls once setDetail is used later; declared before Shown so it outlives the
    // grid.
    int calls = 0;
    Shown shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.grid));
    QSignalSpy cells(&shown.grid, &DataGrid::cellDoubleClicked);
    QSignalSpy details(&shown.grid, &DataGrid::detailCellDoubleClicked);
    QSignalSpy enters(&shown.grid, &DataGrid::returnPressed);

    // cellDoubleClicked carries the data row and the column name, here 2 and "marka".
    doubleClick(shown.viewport(), shown.centre(2, "marka"));
    QCOMPARE(cells.count(), 1);
    QCOMPARE(cells.at(0), (QVariantList{2, "marka"}));
    shown.grid.view()->setFocus();
    // Return reports the current row, which the double click made row 2.
    QTest::keyClick(shown.grid.view(), Qt::Key_Return);
    QCOMPARE(enters.count(), 1);
    QCOMPARE(enters.at(0).at(0).toInt(), 2);
    // Keypad Enter counts the same as Return.
    QTest::keyClick(shown.grid.view(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(enters.count(), 2);

    // On an empty grid Enter is left to the window (its default button).
    shown.grid.clear();
    // Unaccepted before sending, so the check tells whether the grid took the key; with no rows it
    // must leave it to the window.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    enter.setAccepted(false);
    QCoreApplication::sendEvent(shown.grid.view(), &enter);
    QVERIFY(!enter.isAccepted());
    QCOMPARE(enters.count(), 2);

    // Detail lines tell their master and their own row.
    shown.grid.setDetail(lineDetail(&calls));
    // Rows are set again because clear() removed them.
    shown.grid.setRows(products());
    shown.grid.setRowExpanded(3, true);
    const QModelIndex master = shown.grid.model()->indexOfRow(3);
    const QModelIndex line = shown.grid.model()->index(2, 1, master);
    doubleClick(shown.viewport(), shown.grid.view()->visualRect(line).center());
    QCOMPARE(details.count(), 1);
    QCOMPARE(details.at(0), (QVariantList{3, 1, "adet"}));
    // A detail double click does not also emit cellDoubleClicked.
    QCOMPARE(cells.count(), 1);
}

void TestDataGrid::groupsAndDetailsOpenAndClose() {
    int calls = 0;
    Shown shown;
    // Group and detail come before setRows, so the rows are built grouped and with details from
    // the start.
    shown.grid.setGroupColumn("marka");
    shown.grid.setDetail(lineDetail(&calls));
    shown.grid.setRows(products());
    QVERIFY(QTest::qWaitForWindowExposed(&shown.grid));
    // Three distinct brand values give three groups; they start closed and no lines are read until
    // a master opens.
    QCOMPARE(shown.grid.model()->groupCount(), 3);
    QVERIFY(!shown.grid.isGroupExpanded(0));
    QCOMPARE(calls, 0);

    // A double click on a group row opens and closes it; the row reads as one line.
    const QModelIndex bosch = shown.grid.model()->index(0, 0);
    // The group row spans from the first column across the row, so it reads as one line.
    QVERIFY(shown.grid.view()->isFirstColumnSpanned(0, QModelIndex()));
    doubleClick(shown.viewport(), shown.grid.view()->visualRect(bosch).center());
    QVERIFY(shown.grid.isGroupExpanded(0));
    doubleClick(shown.viewport(), shown.grid.view()->visualRect(bosch).center());
    QVERIFY(!shown.grid.isGroupExpanded(0));

    // Opening a row inside a closed group opens the group too; lines are read once.
    shown.grid.setRowExpanded(2, true);
    // Data row 2 sits in group 0 with row 0; opening it opened its group and read its lines once.
    QVERIFY(shown.grid.isGroupExpanded(0));
    QVERIFY(shown.grid.isRowExpanded(2));
    QCOMPARE(calls, 1);
    shown.grid.setRowExpanded(2, false);
    // Closing and reopening leaves calls at 1, so the lines read first are kept.
    shown.grid.setRowExpanded(2, true);
    QCOMPARE(calls, 1);

    // The user opens a master with the arrow in front of it: its lines are read then.
    const QRect a100 = shown.grid.view()->visualRect(shown.grid.model()->indexOfRow(0));
    QTest::mouseClick(shown.viewport(), Qt::LeftButton, {},
                      QPoint(a100.left() - 8, a100.center().y()));
    QVERIFY(shown.grid.isRowExpanded(0));
    QCOMPARE(calls, 2);
    // The provider's two lines give three child rows under the master.
    QCOMPARE(shown.grid.model()->rowCount(shown.grid.model()->indexOfRow(0)), 3);

    shown.grid.collapseAll();
    QVERIFY(!shown.grid.isGroupExpanded(0));
    // expandAll opens every group and every master with lines: rows 1 and 3 are read now, taking
    // calls from 2 to 4, and row 1 gets no lines and stays closed.
    shown.grid.expandAll();
    for (int group = 0; group < 3; ++group)
        QVERIFY(shown.grid.isGroupExpanded(group));
    QVERIFY(shown.grid.isRowExpanded(0));
    QVERIFY(!shown.grid.isRowExpanded(1)); // A-101 has no lines to open
    QCOMPARE(calls, 4);
    // A second expandAll reads nothing, so even the empty answer for A-101 is kept.
    shown.grid.expandAll();
    QCOMPARE(calls, 4);
}

void TestDataGrid::pageChangesKeepWhatTheUserOpened() {
    int calls = 0;
    Shown shown;
    shown.grid.setGroupColumn("marka");
    shown.grid.setDetail(lineDetail(&calls));
    shown.grid.setRows(products());
    QVERIFY(QTest::qWaitForWindowExposed(&shown.grid));
    // User state before the profile changes: master row 0 open (which opens group 0), group 2
    // open, rows 2 and 3 selected, row 3 current.
    shown.grid.setRowExpanded(0, true);
    shown.grid.setGroupExpanded(2, true);
    shown.grid.setSelectedRows({2, 3});
    // The selection is set again after setCurrentRow, so both rows are selected whatever moving
    // the current row did to it.
    shown.grid.setCurrentRow(3);
    shown.grid.setSelectedRows({2, 3});

    // A company profile hides a column, renames one and moves one.
    QVERIFY(shown.grid.setColumnVisible("ad", false));
    QVERIFY(shown.grid.setColumnCaption("marka", "Marka"));
    QVERIFY(shown.grid.moveColumn("fiyat", 1));
    // An unknown column name returns false and changes nothing.
    QVERIFY(!shown.grid.setColumnVisible("nothing", false));

    QVERIFY(shown.grid.isGroupExpanded(0));
    QVERIFY(shown.grid.isRowExpanded(0));
    QVERIFY(!shown.grid.isGroupExpanded(1));
    QVERIFY(shown.grid.isGroupExpanded(2));
    QCOMPARE(shown.grid.selectedRows(), (QList<int>{2, 3}));
    QCOMPARE(shown.grid.currentRow(), 3);
    // After moveColumn("fiyat", 1) price is model column 1, straight after the tick column.
    QCOMPARE(shown.grid.model()->headerData(1, Qt::Horizontal).toString(),
             QStringLiteral("LİSTE FİYATI"));
    QVERIFY(shown.grid.column("ad"));
    QVERIFY(!shown.grid.column("ad")->visible);
    QCOMPARE(shown.grid.view()->header()->sectionSize(1), 90); // widths follow the columns
}

void TestDataGrid::newRowsKeepOpenWhatComesAgain() {
    int calls = 0;
    Shown shown;
    shown.grid.setGroupColumn("marka");
    shown.grid.setDetail(lineDetail(&calls));
    shown.grid.setRows(products());
    QVERIFY(QTest::qWaitForWindowExposed(&shown.grid));
    shown.grid.setRowExpanded(0, true);   // A-100 in BOSCH
    shown.grid.setGroupExpanded(2, true); // NGK

    // Read again after a change: MANN has gone and the rows come in another order.
    db::RowSet again(products().fieldNames(),
                     {products().rows().at(3), products().rows().at(2), products().rows().at(0)});
    // The rows are products 3, 2 and 0: the second brand's only row is gone, and the brand of the
    // group opened by hand now comes first.
    shown.grid.setRows(again);
    // Groups follow the new row order, and the group text joins the brand column's caption and the
    // value with " : ".
    QCOMPARE(shown.grid.model()->groupText(0), QStringLiteral("Tedarikçi : NGK"));
    QVERIFY(shown.grid.isGroupExpanded(0));
    QVERIFY(shown.grid.isGroupExpanded(1)); // BOSCH
    QVERIFY(shown.grid.isRowExpanded(2));   // A-100, now the third row
    QVERIFY(!shown.grid.isRowExpanded(1));
    // Selection does not survive setRows, while open groups and masters do, matched by value
    // rather than by position.
    QVERIFY(shown.grid.selectedRows().isEmpty());
}

void TestDataGrid::footerStripSitsUnderTheRows() {
    Shown shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.grid));
    // The footer is a child of the view named "gridFooter".
    QWidget *footer = shown.grid.view()->findChild<QWidget *>("gridFooter");
    QVERIFY(footer);
    QVERIFY(footer->isVisible());
    // The viewport's geometry and the footer's are both in the view's coordinates, so the footer
    // must start one pixel below the viewport and share its left edge and width.
    const QRect rows = shown.viewport()->geometry();
    QCOMPARE(footer->geometry().top(), rows.bottom() + 1);
    QCOMPARE(footer->geometry().left(), rows.left());
    QCOMPARE(footer->geometry().width(), rows.width());
    // 1328.25 with "###,##0.00" shows as 1.328,25, a dot grouping thousands and a comma before
    // decimals; quantity is 15 with its prefix; the name column has no summary and gives an empty
    // string.
    QCOMPARE(shown.grid.footerText("fiyat"), QStringLiteral("Toplam : 1.328,25"));
    QCOMPARE(shown.grid.footerText("miktar"), QStringLiteral("T.Miktar 15"));
    QCOMPARE(shown.grid.footerText("ad"), QString());

    // The strip follows the rows it sums.
    shown.grid.setRows(db::RowSet(products().fieldNames(), {products().rows().at(1)}));
    // The only row left is A-101, so the sum is its own price.
    QCOMPARE(shown.grid.footerText("fiyat"), QStringLiteral("Toplam : -15,25"));

    // Without summaries there is no strip and the rows reach the bottom.
    shown.grid.changeColumn("fiyat", [](GridColumn &c) { c.summary = {}; });
    // After these two changes no visible column has a summary: price lost its own and quantity is
    // hidden.
    shown.grid.changeColumn("miktar", [](GridColumn &c) { c.visible = false; });
    QVERIFY(!footer->isVisible());
    QVERIFY(shown.viewport()->geometry().bottom() > rows.bottom());
}

void TestDataGrid::wideSummaryBorrowsItsNeighboursRoom_data() {
    QTest::addColumn<QString>("column");      // made too narrow for its summary
    QTest::addColumn<QStringList>("counted"); // neighbours given a summary of their own
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<bool>("whole");

    // A number grows to the left over the stock balance; a text to the right over the name.
    QTest::newRow("number spreads left") << "miktar" << QStringList() << QStringList() << true;
    // Quantity's left neighbour is balance, which has no summary in the first row; once balance
    // counts, it keeps its room and quantity's text is cut.
    QTest::newRow("number stops at a summary")
        << "miktar" << QStringList{"bakiye"} << QStringList() << false;
    // With balance hidden the next column left is price, which has its own Sum, so quantity's text
    // is cut.
    QTest::newRow("hidden column gives no room, next has a summary")
        << "miktar" << QStringList() << QStringList{"bakiye"} << false;
    // Code's neighbour on the right is the name column.
    QTest::newRow("text spreads right") << "kod" << QStringList() << QStringList() << true;
    QTest::newRow("text stops at a summary")
        << "kod" << QStringList{"ad"} << QStringList() << false;
}

void TestDataGrid::wideSummaryBorrowsItsNeighboursRoom() {
    QFETCH(QString, column);
    QFETCH(QStringList, counted);
    QFETCH(QStringList, hidden);
    QFETCH(bool, whole);

    Shown shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.grid));
    // Count on the code column with a prefix: four rows give "Kalem : 4".
    shown.grid.changeColumn("kod", [](GridColumn &c) {
        c.summary = {GridColumn::Summary::Kind::Count, QString(), "Kalem : "};
    });
    for (const QString &name : counted)
        shown.grid.changeColumn(name, [](GridColumn &c) {
            // A Count without prefix, shown as "4", which the loop at the end requires to stay
            // uncovered.
            c.summary = {GridColumn::Summary::Kind::Count, {}, {}};
        });
    for (const QString &name : hidden)
        shown.grid.setColumnVisible(name, false);
    // 24 pixels is too narrow for either summary, so what shows depends on the neighbours' room.
    shown.grid.changeColumn(column, [](GridColumn &c) { c.width = 24; });

    const QString full = shown.grid.footerText(column);
    QCOMPARE(full, column == "kod" ? QStringLiteral("Kalem : 4") : QStringLiteral("T.Miktar 15"));
    if (whole) {
        // QTRY_ keeps checking for a while, so the shown text may settle after the width change.
        QTRY_COMPARE(shown.grid.footerShownText(column), full);
    } else {
        // Cut text ends with an ellipsis and is shorter than the full summary.
        QTRY_VERIFY(shown.grid.footerShownText(column).endsWith(u'…'));
        QVERIFY(shown.grid.footerShownText(column).size() < full.size());
    }
    // The neighbours' own summaries are never covered.
    for (const QString &name : counted)
        QCOMPARE(shown.grid.footerShownText(name), QStringLiteral("4"));
}

void TestDataGrid::cellColoursOutlastTheSelection() {
    DataGridStyle style;
    style.firstRow = QColor(250, 250, 250);
    style.nextRow = QColor(230, 240, 255);
    style.selection = QColor(20, 60, 140);
    const QColor campaign(255, 200, 120);
    const QColor red(255, 91, 91);
    QList<GridColumn> definitions = columns();
    // Balance turns green with black text above zero and red with white text otherwise: row 0 (12)
    // green, rows 1 (0) and 2 (-3) red.
    definitions[5].cellStyle = [red](const DataGridRow &, const QVariant &value) {
        return value.toDouble() > 0 ? DataGridCellStyle{QColor(121, 255, 121), Qt::black}
                                    : DataGridCellStyle{red, Qt::white};
    };
    Shown shown(definitions);
    shown.grid.setGridStyle(style);
    // Rows with a positive KAMPANYA, rows 1 and 2, get the campaign background; other rows keep
    // the alternating colours.
    shown.grid.setRowStyleProvider([campaign](const DataGridRow &row) {
        return row.value("KAMPANYA").toDouble() > 0 ? DataGridCellStyle{campaign, {}}
                                                    : DataGridCellStyle{};
    });
    // Row 2 is both selected and a campaign row, to check which colour wins.
    shown.grid.setSelectedRows({2});
    QVERIFY(QTest::qWaitForWindowExposed(&shown.grid));
    const QImage image = shown.viewport()->grab().toImage();
    const auto background = [&](int row, const QString &column) {
        // Above the text and inside the current row's focus frame.
        const QRect rect = shown.grid.view()->visualRect(shown.cell(row, column));
        return QColor(image.pixel(rect.right() - 4, rect.top() + 2));
    };
    // Row 0 is even and row 3 odd, so without a campaign they show firstRow and nextRow.
    QCOMPARE(background(0, "ad"), style.firstRow);
    QCOMPARE(background(3, "ad"), style.nextRow);
    QCOMPARE(background(1, "ad"), campaign);        // a campaign row
    QCOMPARE(background(2, "ad"), style.selection); // a selected campaign row
    QCOMPARE(background(2, "bakiye"), red);         // the balance keeps its meaning
    QCOMPARE(background(1, "bakiye"), red);
    QCOMPARE(background(0, "bakiye"), QColor(121, 255, 121));
}

void TestDataGrid::pictureRowsGrowToTheirPictures() {
    // Encodes a solid image of the given size as PNG bytes, as a picture field holds them.
    const auto png = [](int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    };
    // A small picture, a null value, a large picture and bytes that are no image.
    const db::RowSet rows({"stok_kodu", "STOK_IMG"}, {{"A-1", png(60, 90)},
                                                      {"A-2", QVariant()},
                                                      {"A-3", png(400, 800)},
                                                      {"A-4", QByteArray("bozuk")}});
    Shown shown({GridColumn::text("kod", "Stok Kodu", "stok_kodu"),
                 GridColumn::picture("resim", "Resim", "STOK_IMG", 200)},
                rows);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.grid));
    // A picture column with automatic row height turns uniform row heights off, so rows can
    // differ.
    QVERIFY(!shown.grid.view()->uniformRowHeights());
    const auto height = [&](int row) {
        return shown.grid.view()->visualRect(shown.cell(row, "kod")).height();
    };
    const int textRow = height(1);
    // 90 pixels of picture plus 2 gives 92.
    QCOMPARE(height(0), 92);          // a small picture keeps its size
    // 400 by 800 in a 200-wide column is scaled to 198 wide, keeping the 1:2 ratio, so 396 tall
    // plus the same 2.
    QCOMPARE(height(2), 2 + 198 * 2); // a large one is shrunk to the column's width
    QCOMPARE(height(3), textRow);     // unreadable bytes show nothing
    // The null and unreadable rows keep the text row height, which stays small.
    QVERIFY(textRow < 40);
    shown.viewport()->grab(); // drawing the pictures must not fail either

    // The list view of the same rows: the picture column is switched off and rows are even.
    shown.grid.changeColumn("resim", [](GridColumn &c) { c.autoRowHeight = false; });
    // With autoRowHeight off, no column needs its own height and uniform heights return.
    QVERIFY(shown.grid.view()->uniformRowHeights());
}

void TestDataGrid::exportSheetUsesTheCurrentWidths() {
    Shown shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.grid));
    // exportSheet reports the name set here.
    shown.grid.setSheetName("Sepet");
    // The user drags a column wider; the workbook follows what the user sees.
    shown.grid.view()->header()->resizeSection(shown.grid.model()->modelColumnOf("ad"), 250);
    shown.grid.setColumnVisible("kod", false);
    // Taken after the name section was dragged to 250 and the code column hidden; the sheet must
    // show 250, not the defined 160.
    const ExportSheet sheet = shown.grid.exportSheet();
    QCOMPARE(sheet.name, QStringLiteral("Sepet"));
    // Seven columns minus the hidden code column leave six, the name being second after the tick.
    QCOMPARE(sheet.columns.size(), 6);
    QCOMPARE(sheet.columns.at(1).caption, QStringLiteral("Ürün Adı"));
    QCOMPARE(sheet.columns.at(1).widthPixels, 250);
    QCOMPARE(shown.grid.view()->header()->sectionSize(1), 250);
    // Four data rows, then one footer row last.
    QCOMPARE(sheet.rows.size(), 5);
    QCOMPARE(sheet.rows.last().kind, ExportRow::Kind::Footer);
}

QTEST_MAIN(TestDataGrid)
#include "tst_datagrid.moc"
