/*
 * Presents a db::RowSet as a read-only flat table whose columns are the chosen Column list, each
 * tied to its field by name. Each column's field index is looked up again whenever the columns or
 * the rows change, inside a model reset, so data only indexes into the row. A displayed value
 * whose column has a format and which reads as a number goes through NumberFormat::formatFloat;
 * every other value passes unchanged.
 */
#include "RowSetModel.h"

#include "core/NumberFormat.h"

RowSetModel::RowSetModel(QObject *parent) : QAbstractTableModel(parent) {}

void RowSetModel::setColumns(const QList<Column> &columns) {
    beginResetModel();
    m_columns = columns;
    m_fieldIndexes.clear();
    // Indexes are looked up in the rows held now; both setters redo the lookup, so columns and
    // rows may be set in either order.
    for (const Column &column : m_columns)
        m_fieldIndexes.append(m_rows.fieldIndex(column.field));
    endResetModel();
}

void RowSetModel::setRows(const db::RowSet &rows) {
    beginResetModel();
    m_rows = rows;
    m_fieldIndexes.clear();
    for (const Column &column : m_columns)
        m_fieldIndexes.append(m_rows.fieldIndex(column.field));
    endResetModel();
}

QString RowSetModel::text(int row, const QString &field) const {
    // The field is looked up by name on each call, apart from the chosen columns, so this reaches
    // fields that no column shows.
    const int index = m_rows.fieldIndex(field);
    if (row < 0 || row >= m_rows.rowCount() || index < 0)
        return {};
    return m_rows.rows().at(row).at(index).toString();
}

int RowSetModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : m_rows.rowCount();
}

int RowSetModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant RowSetModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.rowCount() || index.column() >= m_columns.size())
        return {};
    const QString &format = m_columns.at(index.column()).displayFormat;
    // Formatted columns are right-aligned for every value, including ones that do not read as
    // numbers.
    if (role == Qt::TextAlignmentRole && !format.isEmpty())
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    if (role != Qt::DisplayRole)
        return {};
    const int field = m_fieldIndexes.at(index.column());
    // A column whose field is not in the rows shows empty cells.
    if (field < 0)
        return {};
    const QVariant &value = m_rows.rows().at(index.row()).at(field);
    if (format.isEmpty() || value.isNull())
        return value;
    bool isNumber = false;
    // A value that does not convert to a number, text like "abc", is shown unformatted.
    const double number = value.toDouble(&isNumber);
    return isNumber ? QVariant(NumberFormat::formatFloat(format, number)) : value;
}

QVariant RowSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers, other roles and sections out of range fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_columns.at(section).caption;
}
