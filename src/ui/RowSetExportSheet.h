#pragma once

#include "db/RowSet.h"
#include "export/ExportSheet.h"

// The sheet of a plain table over a result: one column for every field, in field order, the
// caption the field's name, the kind read from the values.
class RowSetExportSheet {
public:
    static ExportSheet build(const db::RowSet &rows, const QString &name);
};
