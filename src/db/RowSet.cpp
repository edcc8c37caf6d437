/*
 * Holds one fetched result, with a case-insensitive field index built in the constructor and a
 * cursor that value reads through. The typed readers all go through value(field), so an unknown
 * field throws for each of them, and each turns null into its default.
 */
#include "RowSet.h"

#include "DateText.h"
#include "DbError.h"

namespace db {

RowSet::RowSet(QStringList fieldNames, QList<QVariantList> rows)
    : m_fieldNames(std::move(fieldNames)), m_rows(std::move(rows)) {
    m_fieldIndex.reserve(m_fieldNames.size());
    // Filled backwards so that the first of two equally named fields wins, as on the server.
    for (int i = int(m_fieldNames.size()) - 1; i >= 0; --i)
        m_fieldIndex.insert(m_fieldNames.at(i).toUpper(), i);
}

int RowSet::fieldIndex(const QString &name) const {
    // Upper-cased like the keys built in the constructor, so "kod" and "KOD" find the same field.
    return m_fieldIndex.value(name.toUpper(), -1);
}

bool RowSet::next() {
    // Stops at rowCount: with 2 rows, next moves 0 to 1 (true), then 1 to 2 (false), and later
    // calls stay at 2.
    if (m_position < rowCount())
        ++m_position;
    return !atEnd();
}

QVariant RowSet::value(const QString &field) const {
    const int index = fieldIndex(field);
    if (index < 0)
        throw DbError(QStringLiteral("'%1' alanı bulunamadı").arg(field));
    return value(index);
}

QVariant RowSet::value(int fieldIndex) const {
    if (fieldIndex < 0 || fieldIndex >= m_fieldNames.size())
        throw DbError(QStringLiteral("%1 numaralı alan bulunamadı").arg(fieldIndex));
    // A negative position left by seek also reads as null.
    if (m_position < 0 || atEnd())
        return {};
    const QVariantList &row = m_rows.at(m_position);
    // A row shorter than the field list gives null for its missing fields.
    return fieldIndex < row.size() ? row.at(fieldIndex) : QVariant();
}

QString RowSet::text(const QString &field) const {
    const QVariant v = value(field);
    return v.isNull() ? QString() : v.toString();
}

int RowSet::integer(const QString &field) const {
    const QVariant v = value(field);
    return v.isNull() ? 0 : v.toInt();
}

double RowSet::number(const QString &field) const {
    const QVariant v = value(field);
    return v.isNull() ? 0.0 : v.toDouble();
}

bool RowSet::boolean(const QString &field) const {
    const QVariant v = value(field);
    if (v.isNull())
        return false;
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::QString: {
        // E.g. " e " gives true, "0" gives false, "2.5" gives true, and text that is no number
        // gives false.
        const QString t = v.toString().trimmed();
        if (t.compare(QLatin1String("E"), Qt::CaseInsensitive) == 0 ||
            t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.isEmpty() || t.compare(QLatin1String("H"), Qt::CaseInsensitive) == 0 ||
            t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        bool ok = false;
        const double number = t.toDouble(&ok);
        return ok && number != 0.0;
    }
    default:
        return v.toDouble() != 0.0;
    }
}

QDateTime RowSet::dateTime(const QString &field) const {
    const QVariant v = value(field);
    if (v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return v.toDateTime();
    case QMetaType::QDate:
        return QDateTime(v.toDate(), QTime(0, 0));
    case QMetaType::QString:
        return DateText::parse(v.toString());
    default:
        return {};
    }
}

} // namespace db
