#pragma once

#include "db/RowSet.h"

#include <QVariant>

// One row of a grid's result as the grid hands it to the callbacks of pages.
class DataGridRow {
public:
    DataGridRow() = default;
    DataGridRow(const db::RowSet *rows, int index) : m_rows(rows), m_index(index) {}

    bool isValid() const { return m_rows && m_index >= 0 && m_index < m_rows->rowCount(); }
    // The row's position in its result (not its position on the screen).
    int index() const { return m_index; }
    const db::RowSet *rowSet() const { return m_rows; }

    // A field that is not in the result throws db::DbError, as reading a data set does; an
    // invalid row reads as null.
    QVariant value(const QString &field) const;
    QVariant value(int fieldIndex) const;

private:
    const db::RowSet *m_rows = nullptr;
    int m_index = -1;
};
