#pragma once

#include "GridColumn.h"
#include "GridModelDetail.h"
#include "db/RowSet.h"
#include "export/ExportSheet.h"

#include <QAbstractItemModel>
#include <functional>
#include <unordered_map>

// The model behind every data grid: one result's rows, formatted only when a cell is asked for.
class GridModel : public QAbstractItemModel {
    Q_OBJECT

public:
    enum Role {
        RawValueRole = Qt::UserRole + 1, // the field's value as the result holds it
        RowKindRole,                     // a RowKind as int
        SourceRowRole, // the row in the result (for a detail line: its master's row)
    };
    enum class RowKind { Data, Group, DetailHeader, Detail };

    using RowStyleProvider = std::function<DataGridCellStyle(const DataGridRow &row)>;
    using ErrorHandler = std::function<void(const QString &message)>;

    explicit GridModel(QObject *parent = nullptr);
    ~GridModel() override;

    // Every column in view order, hidden ones included.
    void setColumns(const QList<GridColumn> &columns);
    const QList<GridColumn> &columns() const { return m_columns; }
    // -1 when there is no such column.
    int columnPosition(const QString &name) const;
    // Changes a column found by name; false when there is none. Captions and widths change in
    // place; anything else lays the grid out again.
    bool changeColumn(const QString &name, const std::function<void(GridColumn &)> &change);
    // Moves a column to `position` among all columns (hidden ones count).
    bool moveColumn(const QString &name, int position);
    // The column shown at a model column; model columns are the visible columns in order.
    const GridColumn *visibleColumn(int modelColumn) const;
    int modelColumnOf(const QString &name) const;
    int visibleColumnCount() const { return int(m_visible.size()); }
    // The column of a cell: the grid's for data rows, the detail's for detail rows.
    const GridColumn *columnAt(const QModelIndex &index) const;
    // Keeps a width the user dragged, for the workbook; no signal.
    void recordColumnWidth(int modelColumn, int width);

    void setRows(const db::RowSet &rows);
    const db::RowSet &rows() const { return m_rows; }
    void clear();

    // Groups the rows by the value of a column, in the order the groups' first rows come (the
    // statement's ordering decides); an empty name ungroups.
    void setGroupColumn(const QString &name);
    QString groupColumn() const { return m_groupName; }
    int groupCount() const { return int(m_groups.size()); }
    QString groupText(int group) const;
    // Detail rows under each row; a detail without columns switches them off.
    void setDetail(const GridModelDetail &detail);
    const GridModelDetail &detail() const { return m_detail; }
    bool hasDetail() const { return m_detail.isEnabled(); }

    void setRowStyleProvider(const RowStyleProvider &provider) { m_rowStyle = provider; }
    // Where the failures of callbacks are told; without one they are dropped.
    void setErrorHandler(const ErrorHandler &handler) { m_errorHandler = handler; }

    // Where a model index stands.
    RowKind rowKind(const QModelIndex &index) const;
    // The row in the result for data rows and detail lines (their master's); -1 otherwise.
    int sourceRow(const QModelIndex &index) const;
    // The row of a data or detail line as the callbacks see it; invalid for other rows.
    DataGridRow rowAt(const QModelIndex &index) const;
    QModelIndex indexOfRow(int sourceRow, int column = 0) const;
    int groupOf(const QModelIndex &index) const;
    // A stable name of a group or master row, to find it again after the rows are read anew.
    QString expansionKey(const QModelIndex &index) const;

    // The hint of a cell: the column's provider asked afresh, else the code table's hint.
    // Failures of the provider are reported and give no hint.
    QString hintAt(const QModelIndex &index) const;
    // The style of a whole row and of a single cell; failures give the empty style.
    DataGridCellStyle rowStyle(const QModelIndex &index) const;
    DataGridCellStyle cellStyle(const QModelIndex &index) const;
    // The picture bytes of a picture cell; empty otherwise.
    QByteArray pictureAt(const QModelIndex &index) const;
    // Whether a visible picture column makes rows grow to their pictures.
    bool hasAutoRowHeight() const;

    // Footer summary of a model column: a null value where the column has none.
    QVariant summaryValue(int modelColumn) const;
    QString summaryText(int modelColumn) const;
    bool hasSummaries() const;

    // The list as it goes into a workbook: visible columns, every row with groups and details
    // opened, the footer last.
    ExportSheet exportSheet(const QString &name = QString()) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

signals:
    // The footer values may have changed.
    void summariesChanged();
    // A column's width changed through changeColumn().
    void columnWidthChanged(int modelColumn, int width);

private:
    struct Group {
        QString label; // the value's text: stays when the column is renamed
        QString text;  // "Caption : value"
        QList<int> rows;
    };
    // Detail lines of one master row fetched from the provider.
    struct FetchedDetail {
        db::RowSet rows;
        QList<int> fieldIndexes; // per detail column
    };
    // Where an index stands, decoded once.
    struct Place {
        RowKind kind = RowKind::Data;
        int group = -1;
        int row = -1;    // the result row of a data row, or the master's of a detail line
        int detail = -1; // the detail line's row in its detail result
        const db::RowSet *detailRows = nullptr;
        const QList<int> *detailFields = nullptr;
    };

    void finishReset();
    void resolveFields();
    void rebuildGroups();
    void rebuildLinks();
    void invalidateSummaries();
    Place placeOf(const QModelIndex &index) const;
    // Number of detail lines of a master row known now (not counting the caption row).
    int detailLineCount(int row) const;
    bool isFetched(int row) const;
    QString masterKey(int row) const;
    const QList<int> *linkedLines(int row) const;
    QVariant cellValue(const Place &place, int modelColumn, const GridColumn *&column) const;
    const GridColumn *detailColumn(int modelColumn) const;
    FetchedDetail fetchDetail(int row) const;
    void report(const QString &message) const;
    void appendExportRows(ExportSheet &sheet, int row, int level) const;

    db::RowSet m_rows;
    QList<GridColumn> m_columns;
    QList<int> m_visible;      // model column -> position in m_columns
    QList<int> m_fieldIndexes; // per position in m_columns: the field in m_rows, -1 if absent

    QString m_groupName;
    QList<Group> m_groups;
    QList<int> m_groupOfRow;      // per result row when grouped
    QList<int> m_positionInGroup; // per result row when grouped

    GridModelDetail m_detail;
    QList<int> m_detailVisible;      // visible detail columns in order
    QList<int> m_linkedFieldIndexes; // per detail column, the field in m_detail.rows
    QList<int> m_masterKeyFields;
    QList<int> m_detailKeyFields;
    QHash<QString, QList<int>> m_linked; // master key -> detail rows
    std::unordered_map<int, FetchedDetail> m_fetched;

    RowStyleProvider m_rowStyle;
    ErrorHandler m_errorHandler;
    mutable QVariantList m_summaries;
    mutable bool m_summariesValid = false;
    bool m_announcing = false; // a reset or an insertion is being told to listeners
};
