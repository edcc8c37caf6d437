#pragma once

#include "ExportSheet.h"

#include <QString>

// Writes a list as an Excel 97-2003 workbook (.xls, BIFF8): captions, typed cells with their
// number formats, Unicode text, dates as numbers with a date format, groups as outline levels.
class XlsWorkbookWriter {
public:
    // The most a BIFF8 worksheet holds; a longer or wider list is refused, not cut.
    static constexpr int kMaxRows = 65536;
    static constexpr int kMaxColumns = 256;

    // Writes `sheet` to `path` with its extension replaced by ".xls" and returns the file
    // written. Throws AppError when the file cannot be written or the list does not fit.
    static QString write(const ExportSheet &sheet, const QString &path);
};
