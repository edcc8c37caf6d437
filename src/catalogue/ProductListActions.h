#pragma once

#include "ui/GridProductCursor.h"

#include <QObject>

class DataGrid;
class Workbench;

// What a double click and Enter do on the product lists outside the search page (new arrivals,
// best sellers, slow movers, price changes): the picture column (the grid's first column)
// opens the product's pictures browsing that list when the product has any; any other column
// and Enter open the product's order line. On a list without rows nothing happens.
class ProductListActions : public QObject {
    Q_OBJECT

public:
    // The actions live as long as the grid, which owns them.
    static ProductListActions *attach(DataGrid &grid, Workbench &workbench);

    ProductCursor &cursor() { return m_cursor; }

    void cellDoubleClicked(int row, const QString &columnName);
    void returnPressed(int row);

private:
    ProductListActions(DataGrid &grid, Workbench &workbench);
    QString field(int row, const QString &name) const;

    DataGrid &m_grid;
    Workbench &m_workbench;
    GridProductCursor m_cursor;
};
