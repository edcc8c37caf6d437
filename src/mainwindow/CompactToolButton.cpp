/*
 * Paints the button icon-only while it is narrower than its size hint, so a squeezed caption
 * disappears instead of being clipped.
 */
#include "CompactToolButton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

CompactToolButton::CompactToolButton(QWidget *parent) : QToolButton(parent) {}

bool CompactToolButton::compact() const {
    // An icon-only button is never compact, because it has no caption to lose.
    return toolButtonStyle() != Qt::ToolButtonIconOnly && width() < sizeHint().width();
}

void CompactToolButton::paintEvent(QPaintEvent *event) {
    if (!compact()) {
        QToolButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // Only the style and text are overridden; icon, state and arrow stay as initStyleOption set
    // them.
    option.toolButtonStyle = Qt::ToolButtonIconOnly;
    option.text.clear();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}
