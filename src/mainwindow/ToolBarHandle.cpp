/*
 * Draws a thin horizontal grip that hides or shows one target widget when clicked. The hidden
 * state is read from the target itself rather than kept here. setTargetHidden changes it, swaps
 * the tooltip, repaints, and emits toggled only on a real change. Painting darkens the strip on
 * hover and draws an arrow pointing down while the target is hidden and up while it is shown.
 */
#include "ToolBarHandle.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int handleHeight = 8;
constexpr int arrowWidth = 10;
} // namespace

ToolBarHandle::ToolBarHandle(QWidget *target, QWidget *parent)
    : QWidget(parent), m_target(target) {
    setObjectName(QStringLiteral("splButonlar"));
    setFixedHeight(handleHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Butonları Gizle"));
}

bool ToolBarHandle::targetHidden() const {
    return m_target->isHidden();
}

void ToolBarHandle::setTargetHidden(bool hidden) {
    // Setting the current state again does nothing and emits no toggled.
    if (hidden == targetHidden())
        return;
    m_target->setHidden(hidden);
    setToolTip(hidden ? QStringLiteral("Butonları Göster") : QStringLiteral("Butonları Gizle"));
    update();
    emit toggled(hidden);
}

QSize ToolBarHandle::sizeHint() const {
    return {100, handleHeight};
}

void ToolBarHandle::mouseReleaseEvent(QMouseEvent *event) {
    // The release counts only while the pointer is still inside the handle, so a press dragged off
    // it does not toggle.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        setTargetHidden(!targetHidden());
    QWidget::mouseReleaseEvent(event);
}

void ToolBarHandle::enterEvent(QEnterEvent *event) {
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void ToolBarHandle::leaveEvent(QEvent *event) {
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

void ToolBarHandle::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QColor base = palette().color(QPalette::Window);
    // QColor::darker factors above 100 darken: 112 on hover against 104 at rest.
    painter.fillRect(rect(), m_hovered ? base.darker(112) : base.darker(104));
    painter.setPen(base.darker(130));
    // A darker line along the bottom edge separates the grip from the work area below.
    painter.drawLine(0, height() - 1, width(), height() - 1);

    // A small arrow in the middle shows which way a click moves the tool bars.
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal middle = width() / 2.0;
    // With the fixed height of 8, top 1.5 and bottom 5.5 keep the 10-pixel-wide arrow inside the
    // strip.
    const qreal top = 1.5;
    const qreal bottom = height() - 2.5;
    QPainterPath arrow;
    if (targetHidden()) {
        arrow.moveTo(middle - arrowWidth / 2.0, top);
        arrow.lineTo(middle + arrowWidth / 2.0, top);
        arrow.lineTo(middle, bottom);
    } else {
        arrow.moveTo(middle - arrowWidth / 2.0, bottom);
        arrow.lineTo(middle + arrowWidth / 2.0, bottom);
        arrow.lineTo(middle, top);
    }
    arrow.closeSubpath();
    // The arrow darkens more on hover as well: 220 against 170.
    painter.fillPath(arrow, base.darker(m_hovered ? 220 : 170));
}
