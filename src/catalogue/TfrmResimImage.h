#pragma once

#include <QImage>
#include <QWidget>

// One decoded product picture on a page of the picture window, drawn at its natural size or
// fitted to the page; a click asks for the other way.
class TfrmResimImage : public QWidget {
    Q_OBJECT

public:
    explicit TfrmResimImage(QWidget *parent = nullptr);

    // A null picture leaves the page empty.
    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }

    // Natural size at first; fitted, the whole picture fills the page keeping its proportions.
    void setFitToPage(bool fit);
    bool fitToPage() const { return m_fit; }

    // Where the picture is drawn in an area: centred; fitted it is scaled to the area keeping
    // its proportions, at natural size a picture wider or taller than the area starts at the
    // area's left or top edge (the page scrolls to the rest). Empty for a null picture.
    static QRect placement(const QSize &picture, const QSize &area, bool fit);
    QRect pictureRect() const { return placement(m_picture.size(), size(), m_fit); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void updateMinimumSize();

    QImage m_picture;
    bool m_fit = false;
    bool m_pressed = false;
};
