/*
 * Lays an ExportSheet out as worksheet rows for the XLS and XLSX writers: worksheet row 0 holds
 * the captions and row r shows sheet row r-1. The constructor fixes the column count and the
 * deepest outline level once, and cells() then fills a caller-owned list for one row at a time.
 * fillValue picks each cell's type from the value's type and its column's kind. Display formats
 * become Excel codes through two caches, and dates become Excel serial numbers through serialDate.
 */
#include "ExcelSheetContent.h"

#include "ExcelNumberFormat.h"
#include "core/DateFormat.h"
#include "core/NumberFormat.h"

#include <cmath>

namespace {

// Used for columns past the declared ones, which exist only when a row carries more values than
// there are columns.
constexpr int kDefaultColumnWidth = 64;
// Excel's indent stops at 15 steps.
constexpr int kMaxIndent = 15;
// Turns a time of day into a fraction of a day: 12:00 is 43200000 ms, which gives 0.5.
constexpr double kMillisecondsPerDay = 86400000.0;

} // namespace

// Bool is not listed here; fillValue tests for it before it tests this.
bool ExcelSheetContent::isNumberType(int typeId) {
    switch (typeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

namespace {

// A null column, meaning a value beyond the declared columns, never counts as a date.
bool isDateKind(const ExportColumn *column) {
    return column && (column->kind == ExportColumn::Kind::Date ||
                      column->kind == ExportColumn::Kind::DateTime);
}

ExcelCell::Align alignmentOf(const ExportColumn *column) {
    if (!column) {
        return ExcelCell::Align::General;
    }
    // Centre is tested first, so AlignHCenter|AlignRight gives Center; AlignJustify on its own
    // falls through to General.
    const int horizontal = column->horizontalAlignment & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignHCenter) {
        return ExcelCell::Align::Center;
    }
    if (horizontal & Qt::AlignRight) {
        return ExcelCell::Align::Right;
    }
    if (horizontal & Qt::AlignLeft) {
        return ExcelCell::Align::Left;
    }
    return ExcelCell::Align::General;
}

void setText(ExcelCell &cell, const QString &text) {
    if (text.isEmpty()) {
        return; // an empty text is no cell at all
    }
    cell.type = ExcelCell::Type::Text;
    cell.text = text;
    // A text of 40000 characters is cut to 32767, or to 32766 when the cut would split a surrogate
    // pair.
    if (text.size() > ExcelSheetContent::kMaxTextLength) {
        cell.text.truncate(ExcelSheetContent::kMaxTextLength);
        if (cell.text.back().isHighSurrogate()) {
            cell.text.chop(1); // half a character would not survive the file
        }
    }
}

} // namespace

// The count starts at the caption count and grows to the widest row. A group header needs column 0
// even in a sheet with no columns. Levels are clamped to 0..7, so a negative level counts as 0.
ExcelSheetContent::ExcelSheetContent(const ExportSheet &sheet) : m_sheet(sheet) {
    m_columnCount = int(sheet.columns.size());
    for (const ExportRow &row : sheet.rows) {
        m_columnCount = std::max(m_columnCount, int(row.values.size()));
        if (row.kind == ExportRow::Kind::GroupHeader) {
            m_columnCount = std::max(m_columnCount, 1);
        }
        m_maxOutlineLevel =
            std::max(m_maxOutlineLevel, std::clamp(row.level, 0, kMaxOutlineLevel));
    }
}

QString ExcelSheetContent::sheetName() const {
    QString name;
    for (const QChar c : m_sheet.name) {
        name += QStringView(u"[]:*?/\\").contains(c) || c.unicode() < 0x20 ? u'_' : c;
    }
    // The name is cut to 31 characters before apostrophes are stripped, so the result can be
    // shorter.
    name = name.left(kMaxSheetNameLength);
    // A name may not start or end with an apostrophe.
    while (name.startsWith(u'\'')) {
        name.remove(0, 1);
    }
    while (name.endsWith(u'\'')) {
        name.chop(1);
    }
    // A name made only of spaces or apostrophes becomes "Sayfa1"; otherwise the trimmed copy is
    // used only for this test, and the spaces are kept.
    return name.trimmed().isEmpty() ? QStringLiteral("Sayfa1") : name;
}

int ExcelSheetContent::columnWidthPixels(int column) const {
    if (column < 0 || column >= m_sheet.columns.size()) {
        return kDefaultColumnWidth;
    }
    // A negative width is written as 0.
    return std::max(0, m_sheet.columns.at(column).widthPixels);
}

int ExcelSheetContent::outlineLevel(int row) const {
    // Row 0 is the caption row. It and any row outside the sheet get level 0.
    if (row <= 0 || row > m_sheet.rows.size()) {
        return 0;
    }
    return std::clamp(m_sheet.rows.at(row - 1).level, 0, kMaxOutlineLevel);
}

void ExcelSheetContent::cells(int row, QList<ExcelCell> &out) {
    // Every cell is reset, so a list reused from row to row, as the XLS writer's block is, carries
    // nothing over. Each cell starts as General.
    out.resize(m_columnCount);
    for (ExcelCell &cell : out) {
        cell = ExcelCell();
        cell.numberFormat = ExcelNumberFormat::general();
    }
    if (row == 0) {
        // Captions fill only the declared columns; extra columns stay Empty.
        for (int c = 0; c < m_sheet.columns.size(); ++c) {
            setText(out[c], m_sheet.columns.at(c).caption);
            out[c].bold = true;
        }
        return;
    }
    const ExportRow &source = m_sheet.rows.at(row - 1);
    switch (source.kind) {
    case ExportRow::Kind::GroupHeader:
        // The group title goes only in column 0, which the constructor guarantees exists.
        setText(out[0], source.text);
        out[0].bold = true;
        // The indent shows the group's depth as the list's tree did.
        out[0].align = ExcelCell::Align::Left;
        out[0].indent = std::clamp(source.level, 0, kMaxIndent);
        return;
    case ExportRow::Kind::DetailHeader:
        // out always has room here, because the constructor counted every row's values.
        for (int c = 0; c < source.values.size(); ++c) {
            setText(out[c], source.values.at(c).toString());
            out[c].bold = true;
        }
        return;
    case ExportRow::Kind::Data:
    case ExportRow::Kind::Footer:
        for (int c = 0; c < source.values.size(); ++c) {
            const ExportColumn *column =
                c < m_sheet.columns.size() ? &m_sheet.columns.at(c) : nullptr;
            // formats.value(c) gives an empty string when the row has fewer formats than values,
            // so the column's format is used.
            fillValue(out[c], source.values.at(c), column, source.formats.value(c));
            out[c].align = alignmentOf(column);
            out[c].bold = source.kind == ExportRow::Kind::Footer;
        }
        return;
    }
}

void ExcelSheetContent::fillValue(ExcelCell &cell, const QVariant &value,
                                  const ExportColumn *column, const QString &format) {
    // A null value leaves the cell Empty, and the writers skip it.
    if (value.isNull()) {
        return;
    }
    const int type = value.typeId();
    // A row's own format is written for its value; the column's only when the value is of the
    // column's kind (a detail level's dates may sit under a number column of the master).
    const bool dateColumn = isDateKind(column);
    if (type == QMetaType::Bool) {
        cell.type = ExcelCell::Type::Boolean;
        cell.boolean = value.toBool();
    } else if (isNumberType(type)) {
        const double number = value.toDouble();
        // Under a Boolean column a number becomes TRUE when nonzero, so 2 gives TRUE.
        if (column && column->kind == ExportColumn::Kind::Boolean) {
            cell.type = ExcelCell::Type::Boolean;
            cell.boolean = number != 0;
        } else if (!std::isfinite(number)) {
            setText(cell, NumberFormat::shortest(number));
        } else {
            cell.type = ExcelCell::Type::Number;
            cell.number = number;
            const bool columnFormat = column && !dateColumn;
            // The row's own format wins. Otherwise the column's format is used unless the column
            // holds dates. An empty format ends as General.
            cell.numberFormat = numberCode(!format.isEmpty() ? format
                                           : columnFormat    ? column->displayFormat
                                                             : QString());
        }
    } else if (type == QMetaType::QDate || type == QMetaType::QDateTime ||
               type == QMetaType::QTime) {
        const QString display = !format.isEmpty() ? format
                                : dateColumn      ? column->displayFormat
                                                  : QString();
        if (type == QMetaType::QTime) {
            const QTime time = value.toTime();
            if (!time.isValid()) {
                return;
            }
            cell.type = ExcelCell::Type::Number;
            // 06:00 is 21600000 ms, which gives 0.25.
            cell.number = time.msecsSinceStartOfDay() / kMillisecondsPerDay;
            cell.numberFormat =
                display.isEmpty() ? QStringLiteral("hh:mm:ss") : dateCode(display, true);
            return;
        }
        const QDateTime moment =
            type == QMetaType::QDate ? QDateTime(value.toDate(), QTime(0, 0)) : value.toDateTime();
        if (!moment.isValid()) {
            return;
        }
        const bool withTime =
            type == QMetaType::QDateTime && !(column && column->kind == ExportColumn::Kind::Date);
        const std::optional<double> serial = serialDate(moment.date(), moment.time());
        if (!serial) {
            // Excel has no number for it; the text at least shows what the list showed.
            setText(cell, withTime ? DateFormat::shortDateTime(moment)
                                   : DateFormat::shortDate(moment.date()));
            return;
        }
        cell.type = ExcelCell::Type::Number;
        cell.number = *serial;
        cell.numberFormat = dateCode(display, withTime);
    } else if (type == QMetaType::QByteArray) {
        return; // pictures and other binary data have no cell form
    } else {
        setText(cell, value.toString());
    }
}

// The caller copies the returned string at once, before any later insertion into the hash.
const QString &ExcelSheetContent::numberCode(const QString &displayFormat) {
    auto found = m_numberCodes.constFind(displayFormat);
    if (found == m_numberCodes.constEnd()) {
        found = m_numberCodes.insert(displayFormat,
                                     ExcelNumberFormat::fromNumberFormat(displayFormat));
    }
    return *found;
}

const QString &ExcelSheetContent::dateCode(const QString &displayFormat, bool withTime) {
    // The time flag only matters for the empty format, but keying on both keeps it simple.
    const QString key = (withTime ? u'T' : u'D') + displayFormat;
    auto found = m_dateCodes.constFind(key);
    if (found == m_dateCodes.constEnd()) {
        found =
            m_dateCodes.insert(key, ExcelNumberFormat::fromDateFormat(displayFormat, withTime));
    }
    return *found;
}

std::optional<double> ExcelSheetContent::serialDate(const QDate &date, const QTime &time) {
    static const QDate first(1900, 1, 1);
    static const QDate last(9999, 12, 31);
    static const QDate epoch(1899, 12, 30);
    static const QDate firstAfterFalseLeapDay(1900, 3, 1);
    if (!date.isValid() || date < first || date > last) {
        return std::nullopt;
    }
    // For 01.03.1900 the count is 61, which is Excel's serial, so no correction is made. For
    // 01.01.1900 the count is 2, and the line below lowers it to 1.
    qint64 days = epoch.daysTo(date);
    // Excel counts a 29 February 1900 that never was, so its serials before March are one lower
    // than a plain count from 30.12.1899.
    if (date < firstAfterFalseLeapDay) {
        --days;
    }
    // An invalid time adds nothing, which is the same as midnight.
    const double fraction = time.isValid() ? time.msecsSinceStartOfDay() / kMillisecondsPerDay : 0;
    return double(days) + fraction;
}
