/*
 * Builds grid columns by kind and turns raw field values into cell text, workbook values,
 * check-box values and footer formats. The engines hand the same field over as double, integer,
 * bool, date or text, so toNumber, toMoment and codeOf first bring a value to one form, and the
 * kind then decides the text or export value. A null value gives empty text and a null export for
 * every kind. One summary format feeds both the footer text and the workbook format, so the two
 * agree.
 */
#include "GridColumn.h"

#include "core/DateFormat.h"
#include "core/NumberFormat.h"
#include "db/DateText.h"

namespace {

// Shared by every factory; the members not set here keep the class defaults.
GridColumn make(GridColumn::Kind kind, const QString &name, const QString &caption,
                const QString &field, int width, const QString &displayFormat = QString()) {
    GridColumn column;
    column.kind = kind;
    column.name = name;
    column.caption = caption;
    column.field = field;
    column.width = width;
    column.displayFormat = displayFormat;
    return column;
}

// A number from a value the engines hand over: doubles and integers as they are, text only
// when all of it is a number.
bool toNumber(const QVariant &value, double &number) {
    if (value.isNull())
        return false;
    bool ok = false;
    switch (value.typeId()) {
    case QMetaType::QString:
        number = value.toString().trimmed().toDouble(&ok);
        return ok;
    case QMetaType::Bool:
        number = value.toBool() ? 1.0 : 0.0;
        return true;
    default:
        number = value.toDouble(&ok);
        return ok;
    }
}

// Dates come as QDate or QDateTime from the server's driver and as text from the embedded
// engine.
QDateTime toMoment(const QVariant &value) {
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value.toDateTime();
    case QMetaType::QDate:
        // A bare day becomes that day at midnight; any type not listed reads as an invalid moment.
        return QDateTime(value.toDate(), QTime(0, 0));
    case QMetaType::QString:
        return db::DateText::parse(value.toString());
    default:
        return {};
    }
}

QString codeOf(const QVariant &value) {
    if (value.isNull())
        return {};
    // Doubles go through NumberFormat::shortest and every other value becomes trimmed text, the
    // form in which code-table keys are looked up.
    if (value.typeId() == QMetaType::Double)
        return NumberFormat::shortest(value.toDouble());
    return value.toString().trimmed();
}

// The sections of a display format, split at ';' outside quotes.
QStringList sectionsOf(const QString &format) {
    QStringList sections;
    QString current;
    QChar quote;
    // Quotes are copied along with their text and a ';' inside them does not split: #,0;"a;b"
    // gives #,0 and "a;b". An unclosed quote runs to the end.
    for (const QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            sections.append(current);
            current.clear();
            continue;
        }
        current.append(c);
    }
    sections.append(current);
    return sections;
}

} // namespace

GridColumn GridColumn::text(const QString &name, const QString &caption, const QString &field,
                            int width) {
    return make(Kind::Text, name, caption, field, width);
}

GridColumn GridColumn::number(const QString &name, const QString &caption, const QString &field,
                              const QString &displayFormat, int width) {
    return make(Kind::Number, name, caption, field, width, displayFormat);
}

GridColumn GridColumn::date(const QString &name, const QString &caption, const QString &field,
                            const QString &displayFormat, int width) {
    return make(Kind::Date, name, caption, field, width, displayFormat);
}

GridColumn GridColumn::dateTime(const QString &name, const QString &caption, const QString &field,
                                const QString &displayFormat, int width) {
    return make(Kind::DateTime, name, caption, field, width, displayFormat);
}

GridColumn GridColumn::check(const QString &name, const QString &caption, const QString &field,
                             int width) {
    return make(Kind::Check, name, caption, field, width);
}

GridColumn GridColumn::icon(const QString &name, const QString &caption, const QString &field,
                            const QHash<QString, CodeIcon> &codes, int width) {
    GridColumn column = make(Kind::Icon, name, caption, field, width);
    column.codes = codes;
    return column;
}

GridColumn GridColumn::picture(const QString &name, const QString &caption, const QString &field,
                               int width) {
    GridColumn column = make(Kind::Picture, name, caption, field, width);
    column.autoRowHeight = true;
    return column;
}

QString GridColumn::displayText(const QVariant &value) const {
    if (value.isNull())
        return {};
    switch (kind) {
    case Kind::Text:
        // A double in a text column is still formatted with the display format.
        if (value.typeId() == QMetaType::Double)
            return NumberFormat::formatFloat(displayFormat, value.toDouble());
        return value.toString();
    case Kind::Number: {
        double number = 0;
        if (!toNumber(value, number))
            return value.toString(); // a text in a number column is shown as it stands
        return NumberFormat::formatFloat(displayFormat, number);
    }
    case Kind::Date:
    case Kind::DateTime: {
        const QDateTime moment = toMoment(value);
        // A value that is no date, or text that does not parse, is shown as it came.
        if (!moment.isValid())
            return value.toString();
        if (!displayFormat.isEmpty())
            return DateFormat::formatDateTime(displayFormat, moment);
        // Without a format a date column shows only the day, and a moment column the day and time.
        return kind == Kind::Date ? DateFormat::shortDate(moment.date())
                                  : DateFormat::shortDateTime(moment);
    }
    case Kind::Check:
    case Kind::Icon:
    case Kind::Picture:
        // These kinds are drawn rather than written, so they carry no text.
        return {};
    }
    return {};
}

QVariant GridColumn::exportValue(const QVariant &value) const {
    if (value.isNull())
        return {};
    switch (kind) {
    case Kind::Text:
        // Doubles keep their number; every other value goes out as text.
        return value.typeId() == QMetaType::Double ? value : QVariant(value.toString());
    case Kind::Number: {
        double number = 0;
        return toNumber(value, number) ? QVariant(number) : QVariant(value.toString());
    }
    case Kind::Date: {
        const QDateTime moment = toMoment(value);
        // Unlike the cell text, an unparsable date exports as empty.
        return moment.isValid() ? QVariant(moment.date()) : QVariant();
    }
    case Kind::DateTime: {
        const QDateTime moment = toMoment(value);
        return moment.isValid() ? QVariant(moment) : QVariant();
    }
    case Kind::Check:
        return isTrue(value);
    case Kind::Icon:
        return codeOf(value);
    case Kind::Picture:
        return {};
    }
    return {};
}

ExportColumn::Kind GridColumn::exportKind() const {
    switch (kind) {
    case Kind::Number:
        return ExportColumn::Kind::Number;
    case Kind::Date:
        return ExportColumn::Kind::Date;
    case Kind::DateTime:
        return ExportColumn::Kind::DateTime;
    case Kind::Check:
        return ExportColumn::Kind::Boolean;
    case Kind::Text:
    case Kind::Icon:
    case Kind::Picture:
        return ExportColumn::Kind::Text;
    }
    return ExportColumn::Kind::Text;
}

Qt::Alignment GridColumn::horizontalAlignment() const {
    // Only the horizontal bits of the set alignment count; a column with just a vertical flag
    // still gets its kind's alignment.
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    if (horizontal)
        return horizontal;
    switch (kind) {
    case Kind::Number:
        return Qt::AlignRight;
    case Kind::Check:
    case Kind::Icon:
    case Kind::Picture:
        return Qt::AlignHCenter;
    case Kind::Text:
    case Kind::Date:
    case Kind::DateTime:
        return Qt::AlignLeft;
    }
    return Qt::AlignLeft;
}

const GridColumn::CodeIcon *GridColumn::codeIcon(const QVariant &value) const {
    // An empty table returns at once; the returned pointer points into `codes` and holds only
    // while the table is unchanged.
    if (codes.isEmpty())
        return nullptr;
    const auto found = codes.constFind(codeOf(value));
    return found == codes.constEnd() ? nullptr : &found.value();
}

bool GridColumn::isTrue(const QVariant &value) {
    if (value.isNull())
        return false;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QString: {
        const QString text = value.toString().trimmed();
        // E and true in any case mean yes; numeric text means yes when it is not zero, so " 2 " is
        // yes while "H" or "x" is no.
        if (text.compare(QLatin1String("E"), Qt::CaseInsensitive) == 0 ||
            text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        bool ok = false;
        const double number = text.toDouble(&ok);
        return ok && number != 0.0;
    }
    default:
        // Other types go by their number; a value that does not convert reads as zero, so no.
        return value.toDouble() != 0.0;
    }
}

QVariant GridColumn::checkValue(const QVariant &previous, bool checked) {
    switch (previous.typeId()) {
    case QMetaType::Bool:
        return checked;
    case QMetaType::QString: {
        const QString text = previous.toString().trimmed();
        // The previous case is not kept: "h" ticked becomes "E".
        if (text.compare(QLatin1String("E"), Qt::CaseInsensitive) == 0 ||
            text.compare(QLatin1String("H"), Qt::CaseInsensitive) == 0)
            return checked ? QStringLiteral("E") : QStringLiteral("H");
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
            text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return checked ? QStringLiteral("true") : QStringLiteral("false");
        // Any other text, empty included, is written as "1" or "0".
        return checked ? QStringLiteral("1") : QStringLiteral("0");
    }
    case QMetaType::Double:
        return checked ? 1.0 : 0.0;
    default:
        // Integers, and a value with no type at all, get 1 or 0 as int.
        return checked ? 1 : 0;
    }
}

QString GridColumn::summaryFormat() const {
    // Precedence: the summary's own format, whole numbers for a count, the column's format for a
    // sum under a number column, else ,0.00; a sum under a text column ignores that column's
    // format.
    if (!summary.displayFormat.isEmpty())
        return summary.displayFormat;
    if (summary.kind == Summary::Kind::Count)
        return QStringLiteral("0");
    return kind == Kind::Number && !displayFormat.isEmpty() ? displayFormat
                                                            : QStringLiteral(",0.00");
}

QString GridColumn::summaryText(double value) const {
    // The text is put before the value with no separator, so it carries its own spacing, as
    // "Toplam : " does.
    return summary.text + NumberFormat::formatFloat(summaryFormat(), value);
}

QString GridColumn::summaryExportFormat() const {
    const QString format = summaryFormat();
    if (summary.text.isEmpty())
        return format;
    // A literal cannot hold its own quote character; the workbook's quoting is '"'.
    QString literal = summary.text;
    literal.replace(u'"', u'\'');
    const QString quoted = u'"' + literal + u'"';
    QStringList sections = sectionsOf(format);
    // Example: text Toplam : with format ,0.00;-,0.00 gives "Toplam : ",0.00;"Toplam : "-,0.00, so
    // negative values keep the text too.
    for (QString &section : sections)
        section.prepend(quoted);
    return sections.join(u';');
}
