#pragma once

#include "ExportSheet.h"

#include <QString>

// Writes a list as an Excel workbook (.xlsx): captions, typed cells with their own number
// formats, groups and details as outline levels shown expanded, and the footer.
class XlsxWorkbookWriter {
public:
    // Writes `sheet` to `path` with its extension replaced by ".xlsx" and returns the file
    // written. Throws AppError when the file cannot be written or the list is larger than a
    // worksheet.
    static QString write(const ExportSheet &sheet, const QString &path);
};
