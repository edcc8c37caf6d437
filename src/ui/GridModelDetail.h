#pragma once

#include "GridColumn.h"
#include "db/RowSet.h"

#include <QList>
#include <QStringList>
#include <functional>

// The detail level of a master-detail grid: its columns and where each master's lines come from.
struct GridModelDetail {
    using Provider = std::function<db::RowSet(const DataGridRow &master)>;
    using RowStyleProvider = std::function<DataGridCellStyle(const DataGridRow &row)>;

    QList<GridColumn> columns;
    // Either a provider, asked once per master row when that row is first opened...
    Provider provider;
    // ...or one result holding the lines of every master row, linked on key fields: detail
    // field i of `detailKeys` matches master field i of `masterKeys`.
    db::RowSet rows;
    QStringList masterKeys;
    QStringList detailKeys;
    // Optional style of whole detail rows.
    RowStyleProvider rowStyle;

    bool isLinked() const { return !provider && !masterKeys.isEmpty(); }
    bool isEnabled() const { return !columns.isEmpty() && (provider || isLinked()); }
};
