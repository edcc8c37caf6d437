/*
 * Paints each card as a rounded, framed box with its value elided to one centred line. The box
 * takes the card colour, or the palette's highlight colour when the card is selected. sizeHint
 * gives the fixed card width and room for two text lines.
 */
#include "CardViewDelegate.h"

#include <QPainter>

CardViewDelegate::CardViewDelegate(int cardWidth, QObject *parent)
    : QStyledItemDelegate(parent), m_cardWidth(cardWidth) {}

void CardViewDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Insets the frame so the antialiased one-pixel pen stays inside the item rectangle and does
    // not overlap a neighbouring card.
    const QRectF card = QRectF(option.rect).adjusted(1.5, 1.5, -1.5, -1.5);
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(QPen(option.palette.color(QPalette::Mid), 1));
    painter->setBrush(selected ? option.palette.color(QPalette::Highlight) : m_cardColour);
    painter->drawRoundedRect(card, 3, 3);
    painter->setPen(selected ? option.palette.color(QPalette::HighlightedText) : Qt::black);
    painter->setFont(option.font);
    const QRect area = option.rect.adjusted(6, 2, -6, -2);
    const QString text = index.data(Qt::DisplayRole).toString();
    painter->drawText(area, Qt::AlignCenter | Qt::TextSingleLine,
                      option.fontMetrics.elidedText(text, Qt::ElideRight, area.width()));
    painter->restore();
}

QSize CardViewDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const {
    // Example: with a font height of 15, a card is 120 by 38 pixels when CardView's width is used.
    return {m_cardWidth, option.fontMetrics.height() * 2 + 8};
}
