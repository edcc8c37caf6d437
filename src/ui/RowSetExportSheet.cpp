/*
 * Turns a db::RowSet into an ExportSheet: one column per field, captioned with the field's name,
 * its kind chosen by scanning every value of that field, then each row copied value by value. All
 * kinds are worked out before any row is built, and exportedValue uses them to turn date text into
 * QDate or QDateTime, so a date column's values match its kind.
 */
#include "RowSetExportSheet.h"

#include "db/DateText.h"
#include "export/ExcelSheetContent.h"

namespace {

// The kind a field's values share; text when they differ. The embedded database keeps its
// dates as text in one fixed form, so a field whose every value reads as a moment is a date.
ExportColumn::Kind kindOf(const QList<QVariantList> &rows, int field) {
    // Each flag stays true only while every non-null value so far fits it; nulls are skipped and
    // never change the kind.
    bool any = false;
    bool numbers = true;
    bool booleans = true;
    bool moments = true;
    bool midnights = true;
    for (const QVariantList &row : rows) {
        const QVariant value = row.value(field);
        if (value.isNull()) {
            continue;
        }
        any = true;
        // Numbers are told by type alone, so text such as "12" does not count as a number.
        numbers = numbers && ExcelSheetContent::isNumberType(value.typeId());
        booleans = booleans && value.typeId() == QMetaType::Bool;
        QDateTime moment;
        if (value.typeId() == QMetaType::QDate) {
            moment = QDateTime(value.toDate(), QTime(0, 0));
        } else if (value.typeId() == QMetaType::QDateTime) {
            moment = value.toDateTime();
        } else if (value.typeId() == QMetaType::QString) {
            // Only text is parsed as a date; a value of any other type leaves the moment invalid,
            // which rules out a date kind.
            moment = db::DateText::parse(value.toString());
        }
        moments = moments && moment.isValid();
        // One moment with a time of day other than midnight turns the column from Date into
        // DateTime.
        midnights = midnights && moment.isValid() && moment.time() == QTime(0, 0);
    }
    // A field with no rows, or only nulls, is text.
    if (!any) {
        return ExportColumn::Kind::Text;
    }
    // The order decides mixed cases: numbers first, then booleans, then moments. Two date texts,
    // one at midnight and one at half past two, give DateTime; both at midnight give Date.
    if (numbers) {
        return ExportColumn::Kind::Number;
    }
    if (booleans) {
        return ExportColumn::Kind::Boolean;
    }
    if (moments) {
        return midnights ? ExportColumn::Kind::Date : ExportColumn::Kind::DateTime;
    }
    return ExportColumn::Kind::Text;
}

QVariant exportedValue(const QVariant &value, ExportColumn::Kind kind) {
    // Only text is converted; nulls, numbers and values that already are dates go out as they are.
    if (value.isNull() || value.typeId() != QMetaType::QString) {
        return value;
    }
    if (kind == ExportColumn::Kind::Date) {
        // A Date column keeps only the date part of the parsed moment.
        return db::DateText::parse(value.toString()).date();
    }
    if (kind == ExportColumn::Kind::DateTime) {
        return db::DateText::parse(value.toString());
    }
    return value;
}

} // namespace

ExportSheet RowSetExportSheet::build(const db::RowSet &rows, const QString &name) {
    ExportSheet sheet;
    sheet.name = name;
    const QStringList &fields = rows.fieldNames();
    QList<ExportColumn::Kind> kinds;
    for (int f = 0; f < fields.size(); ++f) {
        ExportColumn column;
        column.caption = fields.at(f);
        column.kind = kindOf(rows.rows(), f);
        kinds.append(column.kind);
        sheet.columns.append(column);
    }
    sheet.rows.reserve(rows.rowCount());
    for (const QVariantList &source : rows.rows()) {
        ExportRow row;
        row.values.reserve(fields.size());
        for (int f = 0; f < fields.size(); ++f) {
            // QList::value gives a null value for a row shorter than the field list, so such a
            // cell exports empty.
            row.values.append(exportedValue(source.value(f), kinds.at(f)));
        }
        sheet.rows.append(row);
    }
    return sheet;
}
