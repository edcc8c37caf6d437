#pragma once

#include "DataGridCellStyle.h"
#include "DataGridRow.h"
#include "export/ExportSheet.h"

#include <QHash>
#include <QIcon>
#include <QString>
#include <QVariant>
#include <functional>

// One column of a data grid: its field, how its values read, and what it does on hover or click.
class GridColumn {
public:
    enum class Kind {
        Text,
        Number,   // money, quantities, rates: the display format decides the text
        Date,     // a day: "dd.mm.yyyy" and the like
        DateTime, // a moment: the date, and the time when the format asks for it
        Check,    // a yes/no value drawn as a check box; editable when it has a poster
        Icon,     // a code shown as the icon of a code table; no text
        Picture,  // picture bytes drawn as the picture itself
    };

    // What an icon column shows for one code.
    struct CodeIcon {
        QIcon icon;
        QString hint; // empty: the code has no hint of its own
    };

    // A summary in the footer strip under the column, over every row of the grid.
    struct Summary {
        enum class Kind { None, Sum, Count };
        Kind kind = Kind::None;
        // Empty: the column's own format for a sum, whole numbers for a count.
        QString displayFormat;
        // Written before the value ("Toplam : ").
        QString text;
    };

    // The hint of a cell, asked for every time the mouse rests on it; empty means no hint.
    using HintProvider = std::function<QString(const DataGridRow &row, const GridColumn &column)>;
    // The style of a cell from its row and its value; an empty style keeps the row's colours.
    using CellStyleProvider =
        std::function<DataGridCellStyle(const DataGridRow &row, const QVariant &value)>;
    // Posts a ticked or cleared check box; false refuses the change and the cell keeps its value.
    using CheckPoster = std::function<bool(const DataGridRow &row, bool checked)>;

    static GridColumn text(const QString &name, const QString &caption, const QString &field,
                           int width = 100);
    static GridColumn number(const QString &name, const QString &caption, const QString &field,
                             const QString &displayFormat, int width = 90);
    static GridColumn date(const QString &name, const QString &caption, const QString &field,
                           const QString &displayFormat = QString(), int width = 80);
    static GridColumn dateTime(const QString &name, const QString &caption, const QString &field,
                               const QString &displayFormat = QString(), int width = 120);
    static GridColumn check(const QString &name, const QString &caption, const QString &field,
                            int width = 40);
    static GridColumn icon(const QString &name, const QString &caption, const QString &field,
                           const QHash<QString, CodeIcon> &codes, int width = 40);
    static GridColumn picture(const QString &name, const QString &caption, const QString &field,
                              int width = 200);

    // The text a value shows in the cell, from the kind and the display format.
    QString displayText(const QVariant &value) const;
    // The value as it goes into a workbook: numbers as double, days as QDate, moments as
    // QDateTime, yes/no as bool, codes as their text; nothing for pictures and empty values.
    QVariant exportValue(const QVariant &value) const;
    ExportColumn::Kind exportKind() const;
    // The column's alignment, or the kind's natural one when none is set.
    Qt::Alignment horizontalAlignment() const;
    // The entry of the code table for a value; null for a code the table does not know.
    const CodeIcon *codeIcon(const QVariant &value) const;
    bool isEditable() const { return kind == Kind::Check && bool(checkPoster); }

    // Yes/no as the program stores it: 1/0, true/false, "E"/"H"; empty is no.
    static bool isTrue(const QVariant &value);
    // `checked` written in the form `previous` has, so that a posted cell reads as the
    // server's own values do.
    static QVariant checkValue(const QVariant &previous, bool checked);

    bool hasSummary() const { return summary.kind != Summary::Kind::None; }
    QString summaryFormat() const;
    // The footer text for a summary value.
    QString summaryText(double value) const;
    // The summary's format with its text as a quoted literal in every section, so that a
    // workbook shows the footer as the grid does.
    QString summaryExportFormat() const;

    // Stable: pages and company profiles find the column by it.
    QString name;
    QString caption;
    QString field;
    Kind kind = Kind::Text;
    int width = 100;
    // NumberFormat's language for numbers, DateFormat's for dates; empty for the general form.
    QString displayFormat;
    Qt::Alignment alignment; // none: the kind's natural alignment
    bool visible = true;
    // Shown when the mouse rests on the column's header.
    QString headerHint;
    // Icon columns: code to icon and hint. Codes compare after trimming.
    QHash<QString, CodeIcon> codes;
    // Picture columns: the rows grow to the picture's height.
    bool autoRowHeight = false;
    Summary summary;
    // A fixed style of every cell of the column (a cost column's colour).
    DataGridCellStyle style;
    HintProvider hint;
    CellStyleProvider cellStyle;
    CheckPoster checkPoster;
};
