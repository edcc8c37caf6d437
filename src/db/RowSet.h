#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariant>

namespace db {

// The rows of one result, fetched once and held while its owner keeps it open, with a current
// row as the data sets the program reads field by field. Field names compare case-insensitively
// as on the server.
class RowSet {
public:
    RowSet() = default;
    RowSet(QStringList fieldNames, QList<QVariantList> rows);

    const QStringList &fieldNames() const { return m_fieldNames; }
    const QList<QVariantList> &rows() const { return m_rows; }
    int rowCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    // -1 when the field is not in the result.
    int fieldIndex(const QString &name) const;
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }

    // Cursor: starts on the first row (or past the end when empty), like an opened data set.
    int position() const { return m_position; }
    bool atEnd() const { return m_position >= rowCount(); }
    void first() { m_position = 0; }
    void last() { m_position = qMax(0, rowCount() - 1); }
    // Moves to the next row; false when there is none (then atEnd()).
    bool next();
    void seek(int row) { m_position = row; }

    // The current row's field. A field not in the result throws DbError ("... alanı
    // bulunamadı"); reading with no current row gives a null value.
    QVariant value(const QString &field) const;
    QVariant value(int fieldIndex) const;
    // Conversions as the program uses fields: null gives "", 0, 0.0, false, an invalid moment.
    // Decimals come back as double. Booleans accept 1/0, true/false, "E"/"H".
    QString text(const QString &field) const;
    int integer(const QString &field) const;
    double number(const QString &field) const;
    bool boolean(const QString &field) const;
    QDateTime dateTime(const QString &field) const;

private:
    QStringList m_fieldNames;
    QList<QVariantList> m_rows;
    // Upper-cased field name to its index, built once with the rows.
    QHash<QString, int> m_fieldIndex;
    int m_position = 0;
};

} // namespace db
