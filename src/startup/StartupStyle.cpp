/*
 * Paints the start-up windows' small pictures with QPainter into transparent pixmaps made by
 * canvas. canvas sizes them in device pixels, so they stay sharp on scaled screens while being
 * drawn in logical units. Also converts the settings' packed colour into a QColor for a window's
 * background.
 */
#include "StartupStyle.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QWidget>

namespace {

QPixmap canvas(const QSize &size, qreal ratio) {
    // A ratio of zero or less falls back to 1. For example, a 20x20 size at ratio 2 gives a 40x40
    // pixmap that is drawn on as 20x20.
    const qreal scale = ratio > 0 ? ratio : 1.0;
    QPixmap pixmap(size * scale);
    pixmap.setDevicePixelRatio(scale);
    // The transparent fill lets the window colour show around the round and drawn shapes.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QPixmap StartupStyle::lamp(Lamp state, int diameter, qreal devicePixelRatio) {
    QPixmap pixmap = canvas(QSize(diameter, diameter), devicePixelRatio);
    QColor light;
    QColor dark;
    // Each state sets a light centre colour and a dark edge colour for the gradient. The outline
    // is the dark colour passed through darker(130).
    switch (state) {
    case Lamp::Waiting:
        light = QColor(215, 219, 224);
        dark = QColor(140, 146, 155);
        break;
    case Lamp::On:
        light = QColor(140, 236, 120);
        dark = QColor(24, 150, 48);
        break;
    case Lamp::Off:
        light = QColor(255, 140, 128);
        dark = QColor(196, 30, 30);
        break;
    }
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The one-pixel inset keeps the one-pixel outline inside the pixmap; for example, diameter 16
    // gives a 14x14 circle at (1,1).
    const QRectF area(1, 1, diameter - 2, diameter - 2);
    // The highlight sits up and to the left by a sixth of the diameter. The radius, diameter/1.4,
    // reaches past the far edge. For diameter 16, the centre (8,8) moves to about (5.3,5.3) and
    // the radius is about 11.4.
    QRadialGradient shine(area.center() - QPointF(diameter / 6.0, diameter / 6.0), diameter / 1.4);
    shine.setColorAt(0, light);
    shine.setColorAt(1, dark);
    painter.setPen(QPen(dark.darker(130), 1));
    painter.setBrush(shine);
    painter.drawEllipse(area);
    return pixmap;
}

QPixmap StartupStyle::globe(const QSize &size, qreal devicePixelRatio) {
    QPixmap pixmap = canvas(size, devicePixelRatio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The ball is the largest square on the smaller side, less 4 to leave room for the 2-pixel
    // pen. For example, 40x30 gives side 26 placed at (7,2).
    const qreal side = qMin(size.width(), size.height()) - 4;
    const QRectF ball(QPointF((size.width() - side) / 2, (size.height() - side) / 2),
                      QSizeF(side, side));
    painter.setPen(QPen(brandBlue(), 2));
    painter.setBrush(QColor(226, 238, 252));
    painter.drawEllipse(ball);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(brandBlue(), 1.4));
    // Narrowing the ball by 28 percent of the side on each side gives the meridian ellipse.
    painter.drawEllipse(ball.adjusted(side * 0.28, 0, -side * 0.28, 0));
    painter.drawLine(QPointF(ball.center().x(), ball.top()),
                     QPointF(ball.center().x(), ball.bottom()));
    painter.drawLine(QPointF(ball.left(), ball.center().y()),
                     QPointF(ball.right(), ball.center().y()));
    // The two latitude lines sit 24 percent of the side from the top and the bottom, and are
    // shortened by 7 percent at each end so they stay near the outline.
    const qreal band = side * 0.24;
    painter.drawLine(QPointF(ball.left() + side * 0.07, ball.top() + band),
                     QPointF(ball.right() - side * 0.07, ball.top() + band));
    painter.drawLine(QPointF(ball.left() + side * 0.07, ball.bottom() - band),
                     QPointF(ball.right() - side * 0.07, ball.bottom() - band));
    return pixmap;
}

QPixmap StartupStyle::building(const QSize &size, qreal devicePixelRatio) {
    QPixmap pixmap = canvas(size, devicePixelRatio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    painter.setPen(QPen(brandBlue(), 2));
    painter.setBrush(QColor(226, 238, 252));
    // Every coordinate is a fraction of the size, so the drawing scales to any size; the body
    // spans 20 to 80 percent of the width.
    const QRectF body(w * 0.2, h * 0.3, w * 0.6, h * 0.64);
    painter.drawRect(body);
    QPainterPath roof;
    roof.moveTo(w * 0.12, h * 0.32);
    roof.lineTo(w * 0.5, h * 0.06);
    roof.lineTo(w * 0.88, h * 0.32);
    painter.setBrush(brandOrange());
    painter.drawPath(roof);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brandBlue());
    // The windows are two rows of three, each 10 percent of the size, stepping 17 percent across
    // and 18 percent down. The door then spans 44 to 56 percent of the width.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            painter.drawRect(QRectF(body.left() + w * (0.07 + column * 0.17),
                                    body.top() + h * (0.08 + row * 0.18), w * 0.1, h * 0.1));
    painter.drawRect(QRectF(w * 0.44, body.bottom() - h * 0.2, w * 0.12, h * 0.2));
    return pixmap;
}

QColor StartupStyle::fromSettings(int value) {
    // Red is in the low byte, green in the next and blue in the third; any higher byte is ignored.
    // For example, 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF.
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

void StartupStyle::applyFormColor(QWidget *window, int settingsColor) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, fromSettings(settingsColor));
    window->setPalette(palette);
    // Without auto-fill, the palette's Window colour is not painted as the widget's own
    // background.
    window->setAutoFillBackground(true);
}
