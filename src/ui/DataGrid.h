#pragma once

#include "DataGridStyle.h"
#include "GridColumn.h"
#include "GridModel.h"
#include "GridModelDetail.h"
#include "db/RowSet.h"
#include "export/ExportSheet.h"

#include <QSet>
#include <QWidget>
#include <functional>

class DataGridDelegate;
class DataGridFooter;
class DataGridView;
class HintBalloon;
class QAction;
class QMenu;

// The one grid every list of the program is shown in; rows are named by their place in the result.
class DataGrid : public QWidget {
    Q_OBJECT

public:
    explicit DataGrid(QWidget *parent = nullptr);
    ~DataGrid() override;

    // Columns, in view order; hidden ones included so that profiles can show them later.
    void setColumns(const QList<GridColumn> &columns);
    const QList<GridColumn> &columns() const;
    // Null when there is no column of that name.
    const GridColumn *column(const QString &name) const;
    // Changes a column found by name (caption, visibility, width, format, field, callbacks...);
    // false when there is none. Expanded rows, selection and scroll position stay.
    bool changeColumn(const QString &name, const std::function<void(GridColumn &)> &change);
    bool setColumnVisible(const QString &name, bool visible);
    bool setColumnCaption(const QString &name, const QString &caption);
    // Moves a column to `position` among all columns, hidden ones counted.
    bool moveColumn(const QString &name, int position);

    // Shows the rows of a result; expanded groups and detail rows stay open where their keys
    // come again.
    void setRows(const db::RowSet &rows);
    // The grid's rows, with the check boxes as posted.
    const db::RowSet &rows() const;
    int rowCount() const;
    void clear();

    // Groups by a column's value (empty: no groups).
    void setGroupColumn(const QString &name);
    // Detail rows under each row (orders and their lines).
    void setDetail(const GridModelDetail &detail);
    void expandAll();
    void collapseAll();
    // Opens or closes a row's detail (and the group it sits in).
    void setRowExpanded(int row, bool expanded);
    bool isRowExpanded(int row) const;
    void setGroupExpanded(int group, bool expanded);
    bool isGroupExpanded(int group) const;

    void setGridStyle(const DataGridStyle &style);
    const DataGridStyle &gridStyle() const { return m_style; }
    void setRowStyleProvider(const GridModel::RowStyleProvider &provider);
    // Where failures of hint providers, detail providers and check-box posters are told.
    void setErrorHandler(const GridModel::ErrorHandler &handler);

    // Selected rows in result order; group and detail rows are not counted.
    QList<int> selectedRows() const;
    void setSelectedRows(const QList<int> &rows);
    // The focused row; -1 when none (or when a group or detail row has the focus).
    int currentRow() const;
    void setCurrentRow(int row);
    // The name of the focused column; empty when none.
    QString currentColumnName() const;
    // The text a cell shows; empty for a row or column that is not there.
    QString displayText(int row, const QString &columnName) const;
    // The footer text under a column; empty when it has no summary.
    QString footerText(const QString &columnName) const;
    // The same as the footer draws it at its present width.
    QString footerShownText(const QString &columnName) const;

    // The pop-up menu: "Excel'e Aktar" first; pages add their own entries around it.
    QMenu *contextMenu() const { return m_menu; }
    QAction *exportAction() const { return m_exportAction; }

    void setSheetName(const QString &name) { m_sheetName = name; }
    // The list for a workbook: visible columns in view order with their current widths, every
    // row with groups and details expanded, the footer last. Values are raw, not texts.
    ExportSheet exportSheet() const;

    GridModel *model() const { return m_model; }
    DataGridView *view() const { return m_view; }
    HintBalloon *hintBalloon() const { return m_balloon; }

signals:
    void exportRequested();
    void cellDoubleClicked(int row, const QString &columnName);
    void detailCellDoubleClicked(int masterRow, int detailRow, const QString &columnName);
    void returnPressed(int row);
    void currentRowChanged(int row);

private:
    struct ViewState {
        QSet<QString> expanded;
        QList<int> selected;
        int current = -1;
        int currentColumn = 0;
        int scroll = 0;
    };

    ViewState saveState() const;
    void restoreState(const ViewState &state, bool withSelection);
    void applyLayout();
    void showHint(const QModelIndex &index, const QPoint &globalPosition);
    void showHeaderHint(int section, const QPoint &globalPosition);
    void onDoubleClicked(const QModelIndex &index);
    bool eventFilter(QObject *watched, QEvent *event) override;

    GridModel *m_model;
    DataGridView *m_view;
    DataGridDelegate *m_delegate;
    DataGridFooter *m_footer;
    HintBalloon *m_balloon;
    QMenu *m_menu;
    QAction *m_exportAction;
    DataGridStyle m_style;
    QString m_sheetName;
    int m_firstColumnExtra = 0; // the tree's indentation added to the first column
};
