#pragma once

#include <QHash>
#include <QPointer>
#include <QString>

class DataGrid;
class QWidget;

// The grids and controls that the user's column switches and the company profile adjust,
// found by name. Work-area pages register theirs when they are built; an adjustment of a
// grid or control that is not there (yet) changes nothing.
class LayoutTargets {
public:
    void addGrid(const QString &name, DataGrid *grid);
    void addControl(const QString &name, QWidget *control);

    DataGrid *grid(const QString &name) const;
    QWidget *control(const QString &name) const;

    // False when the grid or its column is not there.
    bool setColumnVisible(const QString &gridName, const QString &column, bool visible) const;
    bool setColumnCaption(const QString &gridName, const QString &column,
                          const QString &caption) const;
    // A column's visibility; false for a grid or column that is not there.
    bool isColumnVisible(const QString &gridName, const QString &column) const;
    // False when the control is not there.
    bool setControlVisible(const QString &name, bool visible) const;
    bool isControlVisible(const QString &name) const;

private:
    QHash<QString, QPointer<DataGrid>> m_grids;
    QHash<QString, QPointer<QWidget>> m_controls;
};
