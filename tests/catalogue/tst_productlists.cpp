/*
 * Checks ProductListActions attached to a real DataGrid. A double click or Enter on a row is
 * expected to ask the Workbench either for the picture window or for an order line, and a picture
 * request carries a ProductCursor over the same grid. RecordingWorkbench overrides both requests
 * and records each one as text, so tests compare the whole sequence. init builds, fills and shows
 * a fresh grid with the actions attached, and cleanup destroys it.
 */
#include "catalogue/ProductListActions.h"
#include "ui/DataGrid.h"
#include "ui/DataGridView.h"
#include "ui/ProductCursor.h"
#include "ui/Workbench.h"

#include <QtTest>

namespace {

// The order lines and picture windows the lists ask for.
class RecordingWorkbench : public Workbench {
public:
    // Records "order <code> <origin>"; the lists in these tests pass the origin "liste".
    void SiparisEkleAc(const QString &stokKodu, const QString &origin) override {
        requests.append("order " + stokKodu + " " + origin);
    }
    // Keeps the cursor pointer without owning it, for tests that drive the list afterwards.
    void showProductPictures(const QString &stokKodu, const QString &stokAdi,
                             ProductCursor *list) override {
        requests.append("pictures " + stokKodu + " " + stokAdi);
        lastList = list;
    }

    QStringList requests;
    ProductCursor *lastList = nullptr;
};

// A list as the new-arrivals page shows it: the picture column first.
QList<GridColumn> listColumns() {
    // The icon column Resim reads the field IMG, and the code and price columns come after it.
    return {GridColumn::icon("Resim", "Resim", "IMG", {}, 42),
            GridColumn::text("stok_kodu", "Stok Kodu", "stok_kodu"),
            GridColumn::text("stok_adi", "Stok Adı", "stok_adi", 200),
            GridColumn::number("fiyat", "Fiyat", "LISTE_FIAT", ",0.00;-,0.00")};
}

db::RowSet listRows() {
    // The IMG values are 1, 0 and "1": the first and third rows ask for pictures, the third
    // holding its flag as text.
    return db::RowSet({"IMG", "stok_kodu", "stok_adi", "LISTE_FIAT"},
                      {{1, "PLT-00001", "FREN BALATASI ÖN FIAT DOBLO", 450.0},
                       {0, "PLT-00002", "FREN DİSKİ ARKA FIAT EGEA", 820.5},
                       {"1", "ZRL-00012", "ŞAFT KAFASI İÇ RENAULT CLIO", 1210.0}});
}

void doubleClick(QWidget *viewport, const QPoint &position) {
    // A plain click first, then the double click, both at the same point of the viewport.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, position);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, position);
}

} // namespace

// The row actions the product lists outside the search page share, on a real grid: double
// clicks by column, Enter, and the list the picture window browses.
class TestProductLists : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void doubleClickByColumn_data();
    void doubleClickByColumn();
    void enterOpensTheFocusedRow();
    void pictureWindowMovesThroughTheList();
    void emptyListDoesNothing();

private:
    void doubleClickCell(int row, const QString &column);

    RecordingWorkbench m_workbench;
    std::unique_ptr<DataGrid> m_grid;
};

void TestProductLists::init() {
    m_workbench.requests.clear();
    m_workbench.lastList = nullptr;
    m_grid = std::make_unique<DataGrid>();
    m_grid->setColumns(listColumns());
    m_grid->setRows(listRows());
    m_grid->resize(700, 300);
    // The actions are attached before the grid is shown, and they become findable as a child of
    // the grid.
    ProductListActions::attach(*m_grid, m_workbench);
    m_grid->show();
    m_grid->activateWindow();
    // The tests wait until the window is active, so key events reach the view.
    QVERIFY(QTest::qWaitForWindowActive(m_grid.get()));
}

void TestProductLists::cleanup() {
    m_grid.reset();
}

void TestProductLists::doubleClickCell(int row, const QString &column) {
    // The column is looked up by its key, because the icon column shifts the model positions.
    const QModelIndex index =
        m_grid->model()->indexOfRow(row, m_grid->model()->modelColumnOf(column));
    QVERIFY(index.isValid());
    doubleClick(m_grid->view()->viewport(), m_grid->view()->visualRect(index).center());
}

void TestProductLists::doubleClickByColumn_data() {
    // A double click on Resim asks for pictures only when the row's flag is set; a double click on
    // any other column asks for an order line.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QStringList>("requests");
    QTest::newRow("picture of a product with pictures")
        << 0 << "Resim" << QStringList{"pictures PLT-00001 FREN BALATASI ÖN FIAT DOBLO"};
    QTest::newRow("picture flag as text") << 2 << "Resim"
                                          << QStringList{"pictures ZRL-00012 ŞAFT KAFASI İÇ "
                                                         "RENAULT CLIO"};
    QTest::newRow("picture cell without pictures") << 1 << "Resim" << QStringList{};
    QTest::newRow("code") << 1 << "stok_kodu" << QStringList{"order PLT-00002 liste"};
    QTest::newRow("price") << 2 << "fiyat" << QStringList{"order ZRL-00012 liste"};
}

void TestProductLists::doubleClickByColumn() {
    QFETCH(int, row);
    QFETCH(QString, column);
    QFETCH(QStringList, requests);
    doubleClickCell(row, column);
    QCOMPARE(m_workbench.requests, requests);
}

void TestProductLists::enterOpensTheFocusedRow() {
    m_grid->view()->setFocus();
    m_grid->setCurrentRow(2);
    // Return and keypad Enter both open the current row, recorded in the order pressed.
    QTest::keyClick(m_grid->view(), Qt::Key_Return);
    m_grid->setCurrentRow(0);
    QTest::keyClick(m_grid->view(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(m_workbench.requests,
             (QStringList{"order ZRL-00012 liste", "order PLT-00001 liste"}));
}

void TestProductLists::pictureWindowMovesThroughTheList() {
    // The cursor handed to the workbench stands on the clicked row 2.
    doubleClickCell(2, "Resim");
    ProductCursor *list = m_workbench.lastList;
    QVERIFY(list);
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->current(), 2);
    QCOMPARE(list->stockCode(0), QStringLiteral("PLT-00001"));
    QCOMPARE(list->stockName(1), QStringLiteral("FREN DİSKİ ARKA FIAT EGEA"));
    // Moving the list moves the grid; a place outside the list moves nothing.
    list->setCurrent(1);
    QCOMPARE(m_grid->currentRow(), 1);
    list->setCurrent(3);
    list->setCurrent(-1);
    QCOMPARE(m_grid->currentRow(), 1);
    QCOMPARE(list->stockCode(3), QString());
}

void TestProductLists::emptyListDoesNothing() {
    // On an empty grid, the handlers called directly with row 0 record nothing, and the cursor has
    // no rows and no position.
    m_grid->clear();
    auto *actions = m_grid->findChild<ProductListActions *>();
    QVERIFY(actions);
    actions->cellDoubleClicked(0, "stok_kodu");
    actions->cellDoubleClicked(0, "Resim");
    actions->returnPressed(0);
    QVERIFY(m_workbench.requests.isEmpty());
    QCOMPARE(actions->cursor().count(), 0);
    QCOMPARE(actions->cursor().current(), -1);
}

QTEST_MAIN(TestProductLists)
#include "tst_productlists.moc"
