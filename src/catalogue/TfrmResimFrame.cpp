/*
 * Paints the picture window's frame in its own colour with a kBorder margin on every side, and
 * moves the whole window while the left button drags on the frame itself.
 */
#include "TfrmResimFrame.h"

#include <QMouseEvent>

TfrmResimFrame::TfrmResimFrame(QWidget *parent) : QFrame(parent) {
    setObjectName(QStringLiteral("pnlCerceve"));
    setAutoFillBackground(true);
    QPalette blue = palette();
    blue.setColor(QPalette::Window, colour());
    setPalette(blue);
    setContentsMargins(kBorder, kBorder, kBorder, kBorder);
}

void TfrmResimFrame::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    // The offset is the window's corner minus the pointer, so each move places the corner at the
    // pointer plus the offset and the window keeps the point where it was grabbed.
    m_offset = window()->pos() - event->globalPosition().toPoint();
    event->accept();
}

void TfrmResimFrame::mouseMoveEvent(QMouseEvent *event) {
    if (!m_dragging || !(event->buttons() & Qt::LeftButton)) {
        QFrame::mouseMoveEvent(event);
        return;
    }
    window()->move(event->globalPosition().toPoint() + m_offset);
    event->accept();
}

void TfrmResimFrame::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QFrame::mouseReleaseEvent(event);
}
