#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

// The program's hint window: a rounded yellow call-out that slides in and leaves by itself.
class HintBalloon : public QWidget {
    Q_OBJECT

public:
    static constexpr int kDisplayMilliseconds = 10000;
    static constexpr int kLargestCornerRadius = 45;

    explicit HintBalloon(QWidget *parent = nullptr);

    // Shows `text` with the call-out's tip at `anchor` (global coordinates). Line breaks
    // ("\r", "\n", "\r\n") start new lines. An empty text hides the balloon.
    void showHint(const QString &text, const QPoint &anchor);
    void dismiss();

    QString text() const { return m_text; }
    QPoint anchor() const { return m_anchor; }
    // Where the balloon settles once it has slid in (global coordinates).
    QPoint restingPosition() const { return m_restingPosition; }
    void setDisplayTime(int milliseconds) { m_displayTime = milliseconds; }
    int displayTime() const { return m_displayTime; }
    bool isExpiring() const { return m_expiry.isActive(); }

    static QColor backgroundColour() { return {255, 255, 176}; }
    static QFont hintFont();
    // The radius of the body's corners for a body of `size`: the house radius, made smaller
    // for a balloon too small to carry it.
    static int cornerRadiusFor(const QSize &bodySize);
    // The body of the balloon (below the call-out), in widget coordinates.
    QRect bodyRect() const;
    // The tip of the call-out, in widget coordinates.
    QPoint tipOffset() const { return m_tip; }

signals:
    // The balloon has slid in and stands at its resting position.
    void settled();
    void dismissed();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void layoutFor(const QString &text);
    QStringList lines() const;

    QString m_text;
    QPoint m_anchor;
    QPoint m_restingPosition;
    QPoint m_tip;
    int m_radius = kLargestCornerRadius;
    int m_padding = 8;
    int m_displayTime = kDisplayMilliseconds;
    QTimer m_expiry;
    QVariantAnimation m_slide;
};
