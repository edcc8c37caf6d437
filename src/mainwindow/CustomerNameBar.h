#pragma once

#include <QColor>
#include <QWidget>

// The bar above the work area that shows whose account the program is working on.
class CustomerNameBar : public QWidget {
    Q_OBJECT

public:
    explicit CustomerNameBar(QWidget *parent = nullptr);

    void setName(const QString &name);
    const QString &name() const { return m_name; }

    // The gradient from top to bottom; the text colour is the palette's WindowText.
    void setColours(const QColor &start, const QColor &stop, const QColor &text);
    const QColor &gradientStart() const { return m_start; }
    const QColor &gradientStop() const { return m_stop; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_name;
    QColor m_start = Qt::white;
    QColor m_stop = Qt::lightGray;
};
