/*
 * Adapts a DataGrid to the product-list interface. Counts and the current row come from the grid,
 * and the stock fields are read from a copy of the grid's result moved to the asked row. A grid
 * that has been destroyed reads as no rows and no current row.
 */
#include "GridProductCursor.h"

#include "DataGrid.h"

GridProductCursor::GridProductCursor(DataGrid *grid) : m_grid(grid) {}

int GridProductCursor::count() const {
    return m_grid ? m_grid->rowCount() : 0;
}

int GridProductCursor::current() const {
    return m_grid ? m_grid->currentRow() : -1;
}

// Indexes outside the rows, -1 among them, never reach the grid.
void GridProductCursor::setCurrent(int index) {
    if (m_grid && index >= 0 && index < m_grid->rowCount())
        m_grid->setCurrentRow(index);
}

QString GridProductCursor::stockCode(int index) const {
    return text(index, QStringLiteral("stok_kodu"));
}

QString GridProductCursor::stockName(int index) const {
    return text(index, QStringLiteral("stok_adi"));
}

QString GridProductCursor::text(int index, const QString &field) const {
    if (!m_grid)
        return {};
    // A copy shares the rows; only its cursor is its own.
    db::RowSet rows = m_grid->rows();
    if (index < 0 || index >= rows.rowCount())
        return {};
    rows.seek(index);
    return rows.text(field);
}
