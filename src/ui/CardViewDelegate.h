#pragma once

#include <QColor>
#include <QStyledItemDelegate>

// Draws one card of a card view: a framed box with its value centred in it.
class CardViewDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    CardViewDelegate(int cardWidth, QObject *parent = nullptr);

    void setCardColour(const QColor &colour) { m_cardColour = colour; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int m_cardWidth;
    QColor m_cardColour{255, 255, 255};
};
