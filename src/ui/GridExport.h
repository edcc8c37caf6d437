#pragma once

#include <QString>

class DataGrid;
class Dialogs;

namespace db {
class RowSet;
}

// "Excel'e Aktar" of every list: the grid export asks where to save and writes the grid as it
// is shown into an XLSX workbook; the view export writes a plain table of every field of a
// result into an XLS workbook.
class GridExport {
public:
    // The save question's filter, as every list shows it.
    static QString fileFilter();

    // Asks for a file name; a cancelled question writes nothing. Returns the file written,
    // always with the extension ".xlsx". A write failure throws AppError.
    static QString SaveToExcel(const DataGrid &grid, Dialogs &dialogs);

    // Writes every field of `rows`, in field order, to `fileName` with its extension replaced
    // by ".xls"; returns the file written. A write failure throws AppError.
    static QString ExportViewToExcel(const db::RowSet &rows, const QString &fileName);
};
