#pragma once

#include <QString>

// Turns the program's display formats into Excel number-format codes, so that a cell shows in a
// spreadsheet the way the list showed it.
class ExcelNumberFormat {
public:
    // Excel's own name for "no format".
    static QString general() { return QStringLiteral("General"); }

    // A number display format (",0.00;-,0.00", "#,##0.00 TL", "0.00E+00", ...) as an Excel
    // code: the same sections, digits, grouping and exponent; literal text quoted so that Excel
    // never reads it as a code (the "d" of "adet" would be a day, "%" would multiply by 100).
    // An empty format gives general().
    static QString fromNumberFormat(const QString &displayFormat);

    // A date display format ("dd.mm.yyyy", "dd.mm.yyyy hh:nn", "ddddd t", ...) as an Excel
    // date code; "nn" minutes become "mm". An empty format gives the short date, with the
    // time of day when `withTime`.
    static QString fromDateFormat(const QString &displayFormat, bool withTime);
};
