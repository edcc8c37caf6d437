#pragma once

#include <QTreeView>

class DataGridFooter;

// The scrolling part of a data grid: rows, wheel, hovers and keys, with room for the footer.
class DataGridView : public QTreeView {
    Q_OBJECT

public:
    explicit DataGridView(QWidget *parent = nullptr);

    // The footer strip lives in the view's bottom margin, above the horizontal scroll bar.
    void setFooter(DataGridFooter *footer);
    void setFooterVisible(bool visible);
    bool isFooterVisible() const { return m_footerVisible; }

signals:
    // The mouse rests on a cell (global position of the pointer).
    void hintRequested(const QModelIndex &index, const QPoint &globalPosition);
    // The mouse left the cell whose hint may be showing.
    void hintLeft();
    void returnPressed(const QModelIndex &index);

protected:
    void updateGeometries() override;
    bool viewportEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    DataGridFooter *m_footer = nullptr;
    bool m_footerVisible = false;
    QPersistentModelIndex m_hoveredIndex;
};
