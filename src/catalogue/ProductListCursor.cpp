/*
 * Presents a DataGrid's rows as a ProductCursor: count and current read the grid, setCurrent moves
 * its focus, and the code and name come from the stok_kodu and stok_adi fields.
 */
#include "ProductListCursor.h"

#include "ui/DataGrid.h"

int ProductListCursor::count() const {
    return m_grid.rowCount();
}

int ProductListCursor::current() const {
    return m_grid.currentRow();
}

void ProductListCursor::setCurrent(int index) {
    // An index out of range is ignored rather than clamped.
    if (index >= 0 && index < count())
        m_grid.setCurrentRow(index);
}

QString ProductListCursor::stockCode(int index) const {
    return field(index, QStringLiteral("stok_kodu"));
}

QString ProductListCursor::stockName(int index) const {
    return field(index, QStringLiteral("stok_adi"));
}

QString ProductListCursor::field(int index, const QString &name) const {
    const db::RowSet &rows = m_grid.rows();
    const int position = rows.fieldIndex(name);
    // An index out of range or a missing field gives an empty string.
    if (index < 0 || index >= rows.rowCount() || position < 0)
        return {};
    return rows.rows().at(index).value(position).toString();
}
