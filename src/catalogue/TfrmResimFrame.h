#pragma once

#include <QFrame>
#include <QPoint>

// The dark-blue frame around the picture window's content; dragging it moves the window, which
// has no title bar of its own to drag.
class TfrmResimFrame : public QFrame {
    Q_OBJECT

public:
    explicit TfrmResimFrame(QWidget *parent = nullptr);

    static QColor colour() { return QColor(0, 64, 128); }
    static constexpr int kBorder = 5;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_dragging = false;
    // Where the window's corner stood from the pointer when the drag began.
    QPoint m_offset;
};
