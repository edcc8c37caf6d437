#pragma once

#include "ExportSheet.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

// One cell of a workbook as both file formats write it.
struct ExcelCell {
    enum class Type { Empty, Number, Text, Boolean };
    enum class Align { General, Left, Center, Right };

    Type type = Type::Empty;
    double number = 0; // dates and times too, as Excel serial numbers
    QString text;
    bool boolean = false;
    QString numberFormat; // an Excel code; "General" for none
    bool bold = false;
    Align align = Align::General;
    int indent = 0;
};

// An ExportSheet laid out as a worksheet: the captions in the first row, then one worksheet row
// per sheet row, each value a typed cell with its own Excel number format. The XLSX and the XLS
// writer both read the sheet through it, so the two files hold the same cells.
class ExcelSheetContent {
public:
    // Excel's limits for a sheet name and for the text of one cell.
    static constexpr int kMaxSheetNameLength = 31;
    static constexpr int kMaxTextLength = 32767;
    static constexpr int kMaxOutlineLevel = 7;

    explicit ExcelSheetContent(const ExportSheet &sheet);

    // The sheet's name as a workbook accepts it: no []:*?/\, at most 31 characters,
    // "Sayfa1" when nothing is left.
    QString sheetName() const;
    // Worksheet rows: the caption row and one per sheet row.
    int rowCount() const { return int(m_sheet.rows.size()) + 1; }
    // The columns, or more when a row carries more values than there are columns.
    int columnCount() const { return m_columnCount; }
    int columnWidthPixels(int column) const;
    // The outline level of a worksheet row, 0 to kMaxOutlineLevel.
    int outlineLevel(int row) const;
    int maxOutlineLevel() const { return m_maxOutlineLevel; }

    // The cells of a worksheet row, columnCount() of them.
    void cells(int row, QList<ExcelCell> &out);

    // Excel's serial number of a moment (days since 30.12.1899, with the 29.02.1900 that Excel
    // counts); none before 01.01.1900 or after 31.12.9999, which Excel cannot show.
    static std::optional<double> serialDate(const QDate &date, const QTime &time = QTime(0, 0));
    // True for the value types a cell writes as a number.
    static bool isNumberType(int typeId);

private:
    void fillValue(ExcelCell &cell, const QVariant &value, const ExportColumn *column,
                   const QString &format);
    const QString &numberCode(const QString &displayFormat);
    const QString &dateCode(const QString &displayFormat, bool withTime);

    const ExportSheet &m_sheet;
    int m_columnCount = 0;
    int m_maxOutlineLevel = 0;
    // Translating a format is far slower than looking it up, and a list has only a few.
    QHash<QString, QString> m_numberCodes;
    QHash<QString, QString> m_dateCodes;
};
