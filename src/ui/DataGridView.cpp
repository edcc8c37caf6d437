/*
 * Shows the grid's rows in a tree view and keeps a footer strip in the bottom viewport margin,
 * placed again on every geometry update. Tooltip events become hintRequested for the cell under
 * the pointer, and hintLeft fires when the pointer leaves that cell or the viewport; the
 * remembered hovered index links the two. The wheel moves a fixed number of rows per notch, and a
 * plain Enter on a current cell becomes returnPressed.
 */
#include "DataGridView.h"

#include "DataGridFooter.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <cstdlib>

namespace {

// One notch of an ordinary mouse wheel.
constexpr int kNotch = QWheelEvent::DefaultDeltasPerStep;

} // namespace

DataGridView::DataGridView(QWidget *parent) : QTreeView(parent) {
    // Needed so that mouseMoveEvent arrives without a pressed button; otherwise moving off a
    // hovered cell would not emit hintLeft until the viewport itself is left.
    setMouseTracking(true);
}

void DataGridView::setFooter(DataGridFooter *footer) {
    // The footer must not be null; it takes the current visibility at once.
    m_footer = footer;
    m_footer->setVisible(m_footerVisible);
    updateGeometries();
}

void DataGridView::setFooterVisible(bool visible) {
    if (m_footerVisible == visible)
        return;
    m_footerVisible = visible;
    if (m_footer)
        m_footer->setVisible(visible);
    updateGeometries();
}

void DataGridView::updateGeometries() {
    QTreeView::updateGeometries();
    // The tree view sets only the header's margin; the footer's is added back each time.
    const int headerHeight = header()->isHidden() ? 0 : header()->sizeHint().height();
    const int footerHeight = m_footer && m_footerVisible ? m_footer->preferredHeight() : 0;
    setViewportMargins(0, headerHeight, 0, footerHeight);
    if (m_footer && m_footerVisible) {
        const QRect area = viewport()->geometry();
        // The strip starts one pixel below the viewport's last pixel row and takes exactly the
        // margin height reserved above.
        m_footer->setGeometry(area.left(), area.bottom() + 1, area.width(), footerHeight);
    }
}

bool DataGridView::viewportEvent(QEvent *event) {
    switch (event->type()) {
    case QEvent::ToolTip: {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = indexAt(help->pos());
        m_hoveredIndex = index;
        emit hintRequested(index, help->globalPos());
        // Returning true without the base call keeps the view's own tooltip from showing; the hint
        // is left to whoever receives the signal.
        return true;
    }
    case QEvent::Leave:
        m_hoveredIndex = QModelIndex();
        emit hintLeft();
        break;
    default:
        break;
    }
    return QTreeView::viewportEvent(event);
}

void DataGridView::mouseMoveEvent(QMouseEvent *event) {
    if (m_hoveredIndex.isValid() && indexAt(event->position().toPoint()) != m_hoveredIndex) {
        m_hoveredIndex = QModelIndex();
        emit hintLeft();
    }
    QTreeView::mouseMoveEvent(event);
}

void DataGridView::wheelEvent(QWheelEvent *event) {
    // A notch moves the rows by exactly one, whatever the desktop's wheel setting says.
    const int delta = event->angleDelta().y();
    // Example: a delta of 240 is two notches and scrolls two rows up, while a trackpad's delta of
    // 30 still moves one row.
    const int notches = qMax(1, std::abs(delta) / kNotch);
    QScrollBar *bar = verticalScrollBar();
    const int rows = delta > 0 ? -notches : notches;
    if (verticalScrollMode() == ScrollPerItem) {
        bar->setValue(bar->value() + rows);
    } else {
        // In pixel mode the first row's height stands for every row, with one pixel as the least.
        const int rowHeight = qMax(1, sizeHintForRow(0));
        bar->setValue(bar->value() + rows * rowHeight);
    }
    event->accept();
}

void DataGridView::keyPressEvent(QKeyEvent *event) {
    // Enter opens the current row; on an empty grid it is left to the window.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad flag is masked out so the keypad's Enter counts as plain; Enter with any other
    // modifier goes to the tree view.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        currentIndex().isValid()) {
        emit returnPressed(currentIndex());
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}
