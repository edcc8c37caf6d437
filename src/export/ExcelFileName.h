#pragma once

#include "core/AppError.h"

#include <QString>
#include <QStringView>

// The file a workbook export writes to, and what the user is told when it cannot be written.
class ExcelFileName {
public:
    // The path with the extension of its file name replaced ("a.xls" with "xlsx" gives
    // "a.xlsx", "a" gives "a.xlsx", "a.b.txt" gives "a.b.xlsx"). A dot in a folder name is
    // not an extension.
    static QString withExtension(const QString &path, QStringView extension);

    // The error for a workbook that could not be written to `file`: the text names the file
    // and, when it is the reason, the missing folder.
    static AppError writeError(const QString &file);
};
