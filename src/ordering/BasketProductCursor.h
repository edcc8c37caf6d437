#pragma once

#include "ui/ProductCursor.h"

class DataGrid;

// The basket grid as a list of products that the picture window can browse: moving through it
// moves the grid's focused row.
class BasketProductCursor : public ProductCursor {
public:
    explicit BasketProductCursor(DataGrid &grid) : m_grid(grid) {}

    int count() const override;
    int current() const override;
    void setCurrent(int index) override;
    QString stockCode(int index) const override;
    QString stockName(int index) const override;

private:
    QString field(int index, const QString &name) const;

    DataGrid &m_grid;
};
