#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// One list as it goes into a workbook: the columns the user sees, in view order, and every row
// with groups and details expanded. Grids build it; the workbook writers only read it, so the
// files come out the same whatever widget the list was shown in.
struct ExportColumn {
    enum class Kind { Text, Number, Date, DateTime, Boolean };

    QString caption;
    Kind kind = Kind::Text;
    // The column's display format as the grid shows it (",0.00;-,0.00", "dd.mm.yyyy", ...);
    // empty for the general format.
    QString displayFormat;
    int widthPixels = 64;
    // Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter (0 for the kind's natural alignment).
    int horizontalAlignment = 0;
};

struct ExportRow {
    enum class Kind {
        Data,         // one value per column
        GroupHeader,  // `text` names the group ("Marka : BOSCH"); values are empty
        DetailHeader, // the captions of a detail level, one per value
        Footer,       // summaries under the rows, one per column (null where none)
    };

    Kind kind = Kind::Data;
    // 0 for top-level rows; groups and details nest one level deeper each.
    int level = 0;
    QVariantList values;
    // A format per value overriding the column's (empty entries keep the column's); footers
    // carry their summaries' own formats here.
    QStringList formats;
    QString text;
};

struct ExportSheet {
    QString name;
    QList<ExportColumn> columns;
    QList<ExportRow> rows;
};
