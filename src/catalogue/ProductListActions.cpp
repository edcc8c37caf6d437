/*
 * Gives a product list grid its double-click and Enter behaviour. attach creates the object as a
 * child of the grid and connects the grid's two signals. The row's stock fields are read through
 * field. A picture click hands a GridProductCursor over the same grid to the pictures window.
 */
#include "ProductListActions.h"

#include "ui/DataGrid.h"
#include "ui/Workbench.h"

namespace {

// The origin sent with every order-line request from these lists.
const QString kOrigin = QStringLiteral("liste");

} // namespace

ProductListActions *ProductListActions::attach(DataGrid &grid, Workbench &workbench) {
    return new ProductListActions(grid, workbench);
}

ProductListActions::ProductListActions(DataGrid &grid, Workbench &workbench)
    : QObject(&grid), m_grid(grid), m_workbench(workbench), m_cursor(&grid) {
    connect(&grid, &DataGrid::cellDoubleClicked, this, &ProductListActions::cellDoubleClicked);
    connect(&grid, &DataGrid::returnPressed, this, &ProductListActions::returnPressed);
}

void ProductListActions::cellDoubleClicked(int row, const QString &columnName) {
    if (row < 0 || row >= m_grid.rowCount())
        return;
    const QList<GridColumn> &columns = m_grid.columns();
    // The picture column is recognised by comparing the clicked column's name with the first
    // column's. A grid with no columns has no picture column.
    const bool pictureColumn = !columns.isEmpty() && columns.first().name == columnName;
    if (!pictureColumn) {
        m_workbench.SiparisEkleAc(field(row, QStringLiteral("stok_kodu")), kOrigin);
        return;
    }
    // Only a value of "1", after trimming, marks a product that has pictures.
    if (field(row, QStringLiteral("IMG")).trimmed() == QStringLiteral("1"))
        m_workbench.showProductPictures(field(row, QStringLiteral("stok_kodu")),
                                        field(row, QStringLiteral("stok_adi")), &m_cursor);
}

void ProductListActions::returnPressed(int row) {
    if (row >= 0 && row < m_grid.rowCount())
        m_workbench.SiparisEkleAc(field(row, QStringLiteral("stok_kodu")), kOrigin);
}

QString ProductListActions::field(int row, const QString &name) const {
    const db::RowSet &rows = m_grid.rows();
    const int position = rows.fieldIndex(name);
    // An unknown field gives an empty string; the row's range is checked by the callers.
    return position < 0 ? QString() : rows.rows().at(row).value(position).toString();
}
