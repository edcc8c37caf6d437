/*
 * Serves the basket grid's rows to the product browser. Count and focus come straight from the
 * grid, and codes and names are read by column from the row at a given index.
 */
#include "BasketProductCursor.h"

#include "ui/DataGrid.h"

int BasketProductCursor::count() const {
    return m_grid.rowCount();
}

int BasketProductCursor::current() const {
    return m_grid.currentRow();
}

void BasketProductCursor::setCurrent(int index) {
    if (index >= 0 && index < count())
        m_grid.setCurrentRow(index);
}

QString BasketProductCursor::stockCode(int index) const {
    return field(index, QStringLiteral("stok_kodu"));
}

QString BasketProductCursor::stockName(int index) const {
    return field(index, QStringLiteral("stok_adi"));
}

QString BasketProductCursor::field(int index, const QString &name) const {
    // An index outside the grid gives an empty text.
    if (index < 0 || index >= count())
        return {};
    return DataGridRow(&m_grid.rows(), index).value(name).toString();
}
