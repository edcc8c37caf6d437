/*
 * Reads one value of the row at m_index in the shared row set, by field name or by position.
 */
#include "DataGridRow.h"

#include "db/DbError.h"

QVariant DataGridRow::value(const QString &field) const {
    const int fieldIndex = m_rows ? m_rows->fieldIndex(field) : -1;
    if (fieldIndex < 0)
        throw db::DbError(QStringLiteral("'%1' alanı bulunamadı").arg(field));
    return value(fieldIndex);
}

QVariant DataGridRow::value(int fieldIndex) const {
    if (!isValid() || fieldIndex < 0)
        return {};
    const QVariantList &row = m_rows->rows().at(m_index);
    // A position past the row's end gives an empty QVariant instead.
    return fieldIndex < row.size() ? row.at(fieldIndex) : QVariant();
}
