/*
 * Shows one field of a row set as fixed-width cards that wrap across a list view. The list view
 * runs over a GridModel, and a CardViewDelegate draws each card. setRows defines a single text
 * column for the field and loads the rows. valueAt reads a card's display text back, and locate,
 * currentValue and the click signal all use it.
 */
#include "CardView.h"

#include "CardViewDelegate.h"
#include "GridModel.h"

CardView::CardView(QWidget *parent) : QListView(parent), m_model(new GridModel(this)) {
    setModel(m_model);
    setItemDelegate(new CardViewDelegate(kCardWidth, this));
    setViewMode(QListView::ListMode);
    setFlow(QListView::LeftToRight);
    // Left-to-right flow with wrapping and Adjust resize mode lays the cards out again whenever
    // the width changes, with as many cards per row as fit.
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setSpacing(4);
    setMovement(QListView::Static);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Cards wrap to the width, so only the rows may need scrolling.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &index) { emit cardClicked(valueAt(index.row())); });
}

void CardView::setRows(const db::RowSet &rows, const QString &field) {
    m_model->setColumns({GridColumn::text(field, field, field, kCardWidth)});
    m_model->setRows(rows);
}

int CardView::cardCount() const {
    return m_model->rowCount();
}

QString CardView::valueAt(int row) const {
    return m_model->index(row, 0).data(Qt::DisplayRole).toString();
}

QString CardView::currentValue() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? valueAt(current.row()) : QString();
}

// Scans the cards in model order and makes the first match current. When nothing matches, it
// returns -1 and leaves the current card unchanged.
int CardView::locate(const QString &prefix, Qt::CaseSensitivity sensitivity) {
    for (int row = 0; row < cardCount(); ++row) {
        if (valueAt(row).startsWith(prefix, sensitivity)) {
            setCurrentIndex(m_model->index(row, 0));
            scrollTo(currentIndex());
            return row;
        }
    }
    return -1;
}

void CardView::setCardColour(const QColor &colour) {
    // The static_cast relies on the delegate set in the constructor. Replacing the delegate with
    // another type breaks this call.
    static_cast<CardViewDelegate *>(itemDelegate())->setCardColour(colour);
    viewport()->update();
}

void CardView::setBackgroundColour(const QColor &colour) {
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colour);
    setPalette(colours);
}
