#pragma once

#include "ui/ProductCursor.h"

class DataGrid;

// The rows of a data grid as a product list: the grid's focused row is the current product,
// and moving the cursor moves the grid's focus, so the grid follows a window that browses it.
class ProductListCursor : public ProductCursor {
public:
    explicit ProductListCursor(DataGrid &grid) : m_grid(grid) {}

    int count() const override;
    int current() const override;
    // An index outside the list leaves the current product where it is.
    void setCurrent(int index) override;
    // Empty for an index outside the list.
    QString stockCode(int index) const override;
    QString stockName(int index) const override;

private:
    QString field(int index, const QString &name) const;

    DataGrid &m_grid;
};
