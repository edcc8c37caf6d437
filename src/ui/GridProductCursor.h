#pragma once

#include "ProductCursor.h"

#include <QPointer>

class DataGrid;

// The rows of a data grid as a product list: moving the cursor moves the grid's focused row.
class GridProductCursor : public ProductCursor {
public:
    // The rows carry the fields "stok_kodu" and "stok_adi". A grid that is gone reads as an
    // empty list.
    explicit GridProductCursor(DataGrid *grid);

    int count() const override;
    int current() const override;
    // An index outside the rows changes nothing.
    void setCurrent(int index) override;
    // Empty for an index outside the rows; a result without the field is an error (DbError).
    QString stockCode(int index) const override;
    QString stockName(int index) const override;

private:
    QString text(int index, const QString &field) const;

    QPointer<DataGrid> m_grid;
};
