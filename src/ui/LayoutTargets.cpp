/*
 * Finds grids and controls by name and adjusts them. Both are held by QPointer, so a destroyed
 * widget reads as not there; adding a name again replaces its earlier entry. Setters and queries
 * answer false when the name or the column is missing.
 */
#include "LayoutTargets.h"

#include "DataGrid.h"

#include <QWidget>

void LayoutTargets::addGrid(const QString &name, DataGrid *grid) {
    m_grids.insert(name, grid);
}

void LayoutTargets::addControl(const QString &name, QWidget *control) {
    m_controls.insert(name, control);
}

DataGrid *LayoutTargets::grid(const QString &name) const {
    // A missing name gives a null QPointer and so nullptr, just as a destroyed grid does.
    return m_grids.value(name).data();
}

QWidget *LayoutTargets::control(const QString &name) const {
    return m_controls.value(name).data();
}

bool LayoutTargets::setColumnVisible(const QString &gridName, const QString &column,
                                     bool visible) const {
    DataGrid *target = grid(gridName);
    return target && target->setColumnVisible(column, visible);
}

bool LayoutTargets::setColumnCaption(const QString &gridName, const QString &column,
                                     const QString &caption) const {
    DataGrid *target = grid(gridName);
    return target && target->setColumnCaption(column, caption);
}

bool LayoutTargets::isColumnVisible(const QString &gridName, const QString &column) const {
    const DataGrid *target = grid(gridName);
    const GridColumn *found = target ? target->column(column) : nullptr;
    return found && found->visible;
}

bool LayoutTargets::setControlVisible(const QString &name, bool visible) const {
    QWidget *target = control(name);
    if (!target)
        return false;
    target->setVisible(visible);
    return true;
}

bool LayoutTargets::isControlVisible(const QString &name) const {
    const QWidget *target = control(name);
    // isHidden reads the control's own flag, so a control that is not hidden itself counts as
    // visible even while its page is hidden.
    return target && !target->isHidden();
}
