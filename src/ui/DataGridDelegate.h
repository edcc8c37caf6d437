/*
 * Declares the delegate that draws a data grid's cells with a DataGridStyle copy set through
 * setGridStyle. It turns a left-button release, Space or Select on an editable check cell into a
 * setData call on the model.
 */
#pragma once

#include "DataGridStyle.h"

#include <QStyledItemDelegate>

class GridModel;

// Draws the cells of a data grid and turns a click on an editable check box into a post.
class DataGridDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit DataGridDelegate(QObject *parent = nullptr);

    void setGridStyle(const DataGridStyle &style) { m_style = style; }
    const DataGridStyle &gridStyle() const { return m_style; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    void paintText(QPainter *painter, const QRect &rect, const QString &text,
                   Qt::Alignment alignment) const;
    void paintCheck(QPainter *painter, const QStyleOptionViewItem &option,
                    const QModelIndex &index) const;
    void paintPicture(QPainter *painter, const QRect &rect, const QByteArray &bytes) const;

    DataGridStyle m_style;
};
