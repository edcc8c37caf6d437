/*
 * Draws one picture, either at natural size with a matching minimum size for scrolling or scaled
 * to the widget. It emits clicked on a left press and release inside the widget; the picture
 * window answers by flipping the fit.
 */
#include "TfrmResimImage.h"

#include <QMouseEvent>
#include <QPainter>

TfrmResimImage::TfrmResimImage(QWidget *parent) : QWidget(parent) {
    // The pictures are the distributor's: nothing to save or copy from here.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setCursor(Qt::PointingHandCursor);
}

void TfrmResimImage::setPicture(const QImage &picture) {
    m_picture = picture;
    updateMinimumSize();
    update();
}

void TfrmResimImage::setFitToPage(bool fit) {
    if (m_fit == fit)
        return;
    m_fit = fit;
    updateMinimumSize();
    update();
}

void TfrmResimImage::updateMinimumSize() {
    // At natural size the page's scroll area needs the whole picture to scroll over it.
    setMinimumSize(m_fit || m_picture.isNull() ? QSize(0, 0) : m_picture.size());
}

// Example: an 800×600 picture in a 400×400 area, fitted, becomes 400×300 at (0, 50). At natural
// size, x and y would be −200 and −100 and are held at 0.
QRect TfrmResimImage::placement(const QSize &picture, const QSize &area, bool fit) {
    if (picture.isEmpty() || area.isEmpty())
        return {};
    const QSize drawn = fit ? picture.scaled(area, Qt::KeepAspectRatio) : picture;
    const int x = qMax(0, (area.width() - drawn.width()) / 2);
    const int y = qMax(0, (area.height() - drawn.height()) / 2);
    return {QPoint(x, y), drawn};
}

void TfrmResimImage::paintEvent(QPaintEvent *) {
    const QRect target = pictureRect();
    if (target.isEmpty())
        return;
    QPainter painter(this);
    // Smooth scaling is used only when fitted; at natural size the picture is drawn one to one.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_fit);
    painter.drawImage(target, m_picture);
}

void TfrmResimImage::mousePressEvent(QMouseEvent *event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void TfrmResimImage::mouseReleaseEvent(QMouseEvent *event) {
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}
