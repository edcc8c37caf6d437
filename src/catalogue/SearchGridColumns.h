#pragma once

#include "ui/GridColumn.h"

#include <QList>

// The columns of the search result grid. Their names are the result's field names, which the
// column switches, the company profiles and the stock-state dressing find them by.
class SearchGridColumns {
public:
    static constexpr const char *kGridName = "grdArama";
    // The picture column: a camera icon in the list view, the picture itself in the catalogue
    // view.
    static constexpr const char *kPicture = "IMG";
    static constexpr int kIconWidth = 42;
    static constexpr int kPictureWidth = 200;

    // Every column in view order, hidden ones included. The code columns are icon columns with
    // empty code tables: their icons and hints are dressed on later.
    static QList<GridColumn> columns();

    // The picture column as each view shows it; its icons and hints stay as they were.
    static void showIcon(GridColumn &column);
    static void showPicture(GridColumn &column);

    // The stock-status columns, the factory-stock column and the balance columns, in the order
    // the equivalents window is told which of them the grid shows.
    static QStringList stockColumns();
    static QStringList stockStatusColumns();
    static QStringList balanceColumns();
    static QStringList discountColumns();
};
