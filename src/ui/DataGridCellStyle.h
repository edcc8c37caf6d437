#pragma once

#include <QColor>

// How one cell or row of a data grid departs from the grid's own colours.
struct DataGridCellStyle {
    // An invalid colour keeps what lies underneath, so styles can be laid over each other.
    QColor background;
    QColor foreground;
    bool bold = false;

    bool isEmpty() const { return !background.isValid() && !foreground.isValid() && !bold; }
    // This style with the set parts of `over` laid on top.
    DataGridCellStyle overlaidWith(const DataGridCellStyle &over) const {
        DataGridCellStyle result = *this;
        if (over.background.isValid())
            result.background = over.background;
        if (over.foreground.isValid())
            result.foreground = over.foreground;
        result.bold = result.bold || over.bold;
        return result;
    }
};
