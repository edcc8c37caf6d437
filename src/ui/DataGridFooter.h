#pragma once

#include "DataGridStyle.h"

#include <QWidget>

class GridModel;
class QHeaderView;

// The strip under a data grid's rows showing each column's summary under that column.
class DataGridFooter : public QWidget {
    Q_OBJECT

public:
    DataGridFooter(const GridModel *model, const QHeaderView *header, QWidget *parent = nullptr);

    void setGridStyle(const DataGridStyle &style);
    int preferredHeight() const;

    // The summary of a model column as the strip draws it (cut with "…" when even the room it
    // may borrow is too small); empty when the column has none or is hidden.
    QString shownText(int modelColumn) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Cell {
        int column;
        QRect frame;
        Qt::Alignment alignment;
        QString text; // as drawn
    };
    // A summary wider than its column borrows the room of the neighbouring columns without a
    // summary on the side its alignment grows to: a total under a narrow quantity column
    // spreads left over the columns before it instead of being cut to nothing.
    QList<Cell> cells() const;
    QFont summaryFont() const;

    const GridModel *m_model;
    const QHeaderView *m_header;
    DataGridStyle m_style;
};
