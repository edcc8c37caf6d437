#pragma once

#include "ui/DataGridStyle.h"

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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const GridModel *m_model;
    const QHeaderView *m_header;
    DataGridStyle m_style;
};
