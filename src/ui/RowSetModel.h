#pragma once

#include "db/RowSet.h"

#include <QAbstractTableModel>

// A read-only table model over a result's rows, one column per chosen field.
class RowSetModel : public QAbstractTableModel {
    Q_OBJECT

public:
    struct Column {
        QString field;
        QString caption;
        // Numbers show in this display format, right-aligned; empty shows values as they are.
        QString displayFormat = {};
    };

    explicit RowSetModel(QObject *parent = nullptr);

    void setColumns(const QList<Column> &columns);
    void setRows(const db::RowSet &rows);
    const db::RowSet &rows() const { return m_rows; }
    // The value of `field` in `row` as text, unformatted; empty for a row or field that is not
    // there.
    QString text(int row, const QString &field) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<Column> m_columns;
    QList<int> m_fieldIndexes; // per column, the field's index in the rows (-1 when absent)
    db::RowSet m_rows;
};
