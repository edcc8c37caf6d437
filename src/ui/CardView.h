#pragma once

#include "db/RowSet.h"

#include <QListView>

class GridModel;

// Short values shown as read-only cards side by side; a click on a card tells its value.
class CardView : public QListView {
    Q_OBJECT

public:
    static constexpr int kCardWidth = 120;

    explicit CardView(QWidget *parent = nullptr);

    // Shows one card per row with the text of `field`.
    void setRows(const db::RowSet &rows, const QString &field);
    GridModel *gridModel() const { return m_model; }
    int cardCount() const;
    QString valueAt(int row) const;
    // The current card's value; empty when none is current.
    QString currentValue() const;
    // Makes the first card (in the list's order) whose value starts with `prefix` current;
    // its row, or -1 when none does.
    int locate(const QString &prefix, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive);
    void setCardColour(const QColor &colour);
    void setBackgroundColour(const QColor &colour);

signals:
    void cardClicked(const QString &value);

private:
    GridModel *m_model;
};
