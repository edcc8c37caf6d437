/*
 * Lays out, places and draws the hint window. layoutFor measures the text and settles the corner
 * radius, padding and call-out tip, and sizes the widget. showHint keeps the balloon on the
 * anchor's screen, slides it in from the left and starts the expiry timer, which calls dismiss.
 * paintEvent reads the radius, padding and tip that layoutFor left behind.
 */
#include "HintBalloon.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QScreen>

namespace {

constexpr int kCalloutHeight = 12;
constexpr int kCalloutWidth = 16;
constexpr int kSlideDistance = 48;
constexpr int kSlideMilliseconds = 180;
constexpr int kMinimumPadding = 8;

} // namespace

HintBalloon::HintBalloon(QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput) {
    setObjectName(QStringLiteral("hintBalloon"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(hintFont());
    m_expiry.setSingleShot(true);
    connect(&m_expiry, &QTimer::timeout, this, &HintBalloon::dismiss);
    m_slide.setDuration(kSlideMilliseconds);
    m_slide.setEasingCurve(QEasingCurve::OutCubic);
    // Only x is animated; y stays at the resting position's.
    connect(&m_slide, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &x) { move(x.toInt(), m_restingPosition.y()); });
    // The balloon is put exactly on its resting position before settled is emitted.
    connect(&m_slide, &QVariantAnimation::finished, this, [this] {
        move(m_restingPosition);
        emit settled();
    });
}

QFont HintBalloon::hintFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    font.setBold(true);
    return font;
}

int HintBalloon::cornerRadiusFor(const QSize &bodySize) {
    // Half the body's shorter side, capped at the largest radius: a 100x30 body gets 15, a 334x134
    // body gets 45; the outer qMax keeps a degenerate size at 0.
    return qMax(0, qMin(kLargestCornerRadius, qMin(bodySize.width(), bodySize.height()) / 2));
}

QStringList HintBalloon::lines() const {
    // "\r\n" is tried first, so a Windows line break splits once and does not leave an empty line.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return m_text.split(breaks);
}

void HintBalloon::layoutFor(const QString &text) {
    m_text = text;
    const QFontMetrics metrics(font());
    const QStringList textLines = lines();
    int textWidth = 0;
    for (const QString &line : textLines)
        textWidth = qMax(textWidth, metrics.horizontalAdvance(line));
    const int textHeight = int(textLines.size()) * metrics.lineSpacing();
    // Text near a round corner would be cut by it: the padding grows with the radius, and the
    // radius with the body, so two rounds settle both.
    m_padding = kMinimumPadding;
    QSize body;
    // Example: text 300x100 gives a 316x116 body, radius 45, padding 45*3/10+4 = 17; the second
    // round gives 334x134, radius 45, padding 17, and nothing changes any more.
    for (int round = 0; round < 2; ++round) {
        body = QSize(textWidth + 2 * m_padding, textHeight + 2 * m_padding);
        m_radius = cornerRadiusFor(body);
        m_padding = qMax(kMinimumPadding, m_radius * 3 / 10 + 4);
    }
    body = QSize(textWidth + 2 * m_padding, textHeight + 2 * m_padding);
    m_radius = cornerRadiusFor(body);
    // The call-out leaves the straight part of the top edge and leans to the left.
    const int base = qMin(m_radius, qMax(0, body.width() - kCalloutWidth));
    const int tipX = qMax(4, base / 3);
    body.setWidth(qMax(body.width(), base + kCalloutWidth + 1));
    m_tip = QPoint(tipX, 0);
    // The widget is the body plus the call-out strip above it.
    resize(body.width(), body.height() + kCalloutHeight);
}

QRect HintBalloon::bodyRect() const {
    return QRect(0, kCalloutHeight, width(), height() - kCalloutHeight);
}

void HintBalloon::showHint(const QString &text, const QPoint &anchor) {
    if (text.isEmpty()) {
        dismiss();
        return;
    }
    layoutFor(text);
    m_anchor = anchor;
    // Puts the call-out's tip on the anchor before the screen is taken into account.
    QPoint position = anchor - m_tip;
    if (const QScreen *screen = QGuiApplication::screenAt(anchor)) {
        const QRect available = screen->availableGeometry();
        // The qMax keeps the upper bound at or above the lower one, so a balloon wider or taller
        // than the screen is pinned to its left or top edge.
        position.setX(qBound(available.left(), position.x(),
                             qMax(available.left(), available.right() - width())));
        position.setY(qBound(available.top(), position.y(),
                             qMax(available.top(), available.bottom() - height())));
    }
    m_restingPosition = position;
    // A slide still running from an earlier hint is stopped before its values are replaced.
    m_slide.stop();
    m_slide.setStartValue(position.x() - kSlideDistance);
    m_slide.setEndValue(position.x());
    move(position.x() - kSlideDistance, position.y());
    show();
    update();
    m_slide.start();
    // Each new hint starts the countdown afresh.
    m_expiry.start(m_displayTime);
}

void HintBalloon::dismiss() {
    m_expiry.stop();
    m_slide.stop();
    // dismissed is emitted only when the balloon was showing, so hiding a hidden balloon is
    // silent.
    const bool wasVisible = isVisible();
    hide();
    if (wasVisible)
        emit dismissed();
}

void HintBalloon::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel so the 1-pixel pen falls on whole pixels.
    const QRectF body = QRectF(bodyRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(body, m_radius, m_radius);
    const int base = qMin(m_radius, qMax(0, width() - kCalloutWidth - 1));
    QPainterPath callout;
    callout.moveTo(m_tip.x() + 0.5, 0.5);
    // The triangle's base reaches one pixel into the body, so the united outline has no seam
    // between call-out and body.
    callout.lineTo(base + 0.5, kCalloutHeight + 1.5);
    callout.lineTo(base + kCalloutWidth + 0.5, kCalloutHeight + 1.5);
    callout.closeSubpath();
    shape = shape.united(callout);
    painter.setPen(QPen(QColor(150, 150, 100), 1));
    painter.setBrush(backgroundColour());
    painter.drawPath(shape);

    painter.setPen(Qt::black);
    painter.setFont(font());
    const QFontMetrics metrics(font());
    // Baseline of the first line: the font's ascent below the body's top padding.
    int y = bodyRect().top() + m_padding + metrics.ascent();
    for (const QString &line : lines()) {
        painter.drawText(m_padding, y, line);
        y += metrics.lineSpacing();
    }
}
