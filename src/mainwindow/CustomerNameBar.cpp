/*
 * Draws a fixed-height bar with a vertical gradient, a darker hairline along its bottom and the
 * account name in bold, elided on the right when it does not fit. setName and setColours store
 * their values and call update; paintEvent reads them back. The full name stays readable in the
 * tooltip.
 */
#include "CustomerNameBar.h"

#include <QLinearGradient>
#include <QPainter>

namespace {
constexpr int barHeight = 30;
constexpr int textMargin = 12;
} // namespace

CustomerNameBar::CustomerNameBar(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pnlCariAdi"));
    setFixedHeight(barHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont bold = font();
    bold.setPixelSize(15);
    bold.setBold(true);
    setFont(bold);
}

void CustomerNameBar::setName(const QString &name) {
    m_name = name;
    setToolTip(name);
    update();
}

void CustomerNameBar::setColours(const QColor &start, const QColor &stop, const QColor &text) {
    m_start = start;
    m_stop = stop;
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, text);
    setPalette(colours);
    update();
}

QSize CustomerNameBar::sizeHint() const {
    // The hint is the name's width plus a margin on each side, so a layout that grants it shows
    // the name without elision.
    return {fontMetrics().horizontalAdvance(m_name) + 2 * textMargin, barHeight};
}

void CustomerNameBar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, m_start);
    gradient.setColorAt(1, m_stop);
    painter.fillRect(rect(), gradient);
    // A hairline under the bar sets it apart from the work area below.
    painter.setPen(m_stop.darker(125));
    painter.drawLine(0, height() - 1, width(), height() - 1);

    painter.setPen(palette().color(QPalette::WindowText));
    // The bottom row is left out of the text area so the text never covers the hairline.
    const QRect textArea = rect().adjusted(textMargin, 0, -textMargin, -1);
    // With the margins removed, a name wider than the remaining width ends in an ellipsis.
    const QString shown = fontMetrics().elidedText(m_name, Qt::ElideRight, textArea.width());
    painter.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft, shown);
}
