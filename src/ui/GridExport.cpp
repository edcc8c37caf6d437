/*
 * Turns a grid or a bare row set into an Excel workbook. The grid path first asks the dialogs for
 * a file name and returns an empty string when none is given; the view path writes a sheet named
 * by RowSetExportSheet.
 */
#include "GridExport.h"

#include "DataGrid.h"
#include "RowSetExportSheet.h"
#include "core/Dialogs.h"
#include "export/XlsWorkbookWriter.h"
#include "export/XlsxWorkbookWriter.h"

QString GridExport::fileFilter() {
    return QStringLiteral("Excel  (*.xls)");
}

QString GridExport::SaveToExcel(const DataGrid &grid, Dialogs &dialogs) {
    const QString fileName =
        dialogs.saveFileName(QStringLiteral("Excel'e Aktar"), fileFilter(), QStringLiteral("xls"));
    if (fileName.isEmpty())
        return {};
    return XlsxWorkbookWriter::write(grid.exportSheet(), fileName);
}

QString GridExport::ExportViewToExcel(const db::RowSet &rows, const QString &fileName) {
    return XlsWorkbookWriter::write(RowSetExportSheet::build(rows, QStringLiteral("Liste")),
                                    fileName);
}
