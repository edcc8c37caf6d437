#pragma once

#include "StockHints.h"
#include "ui/DataGridCellStyle.h"

#include <QVariant>

class DataGrid;

// Dresses the product grids with the stock-state icons, cell hints and colours, finding their
// columns by name; columns a grid does not have are skipped. Hints and colours read the
// context when a cell is hovered or drawn. The icons of the equivalents follow MuadilVarYok
// as it stands when the grid is dressed, so a page dresses its grid again once the settings
// are loaded; dressing again is harmless.
class StockGridDressing {
public:
    // The search result grid; its column names are the result's field names.
    static void dressSearchGrid(DataGrid &grid, const StockHints::Context &context);
    // The basket grid: its style handler reports a row it cannot read.
    static void dressBasketGrid(DataGrid &grid, const StockHints::Context &context);
    // The order-balance grid: its stock state.
    static void dressOrderBalanceGrid(DataGrid &grid, const StockHints::Context &context);

    // A stock balance: above 0 light green with black text, anything else red with white.
    static DataGridCellStyle balanceStyle(const QVariant &value);
};
