#include "DataGridFooter.h"

#include "GridModel.h"

#include <QHeaderView>
#include <QPainter>

DataGridFooter::DataGridFooter(const GridModel *model, const QHeaderView *header, QWidget *parent)
    : QWidget(parent), m_model(model), m_header(header) {
    setObjectName(QStringLiteral("gridFooter"));
    connect(model, &GridModel::summariesChanged, this, qOverload<>(&QWidget::update));
    connect(header, &QHeaderView::sectionResized, this, qOverload<>(&QWidget::update));
    connect(header, &QHeaderView::sectionMoved, this, qOverload<>(&QWidget::update));
    connect(header, &QHeaderView::geometriesChanged, this, qOverload<>(&QWidget::update));
}

void DataGridFooter::setGridStyle(const DataGridStyle &style) {
    m_style = style;
    update();
}

int DataGridFooter::preferredHeight() const {
    return fontMetrics().height() + 8;
}

void DataGridFooter::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), m_style.footer);
    painter.setPen(m_style.gridLine);
    painter.drawLine(rect().topLeft(), rect().topRight());
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    const QFontMetrics metrics(bold);
    for (int column = 0; column < m_model->visibleColumnCount(); ++column) {
        if (m_header->isSectionHidden(column))
            continue;
        const QString text = m_model->summaryText(column);
        if (text.isEmpty())
            continue;
        const QRect cell(m_header->sectionViewportPosition(column), 1,
                         m_header->sectionSize(column), height() - 1);
        if (cell.right() < 0 || cell.left() > width())
            continue;
        const GridColumn *definition = m_model->visibleColumn(column);
        // A count sits under whatever column carries it, so it keeps that column's alignment.
        const Qt::Alignment alignment =
            (definition ? definition->horizontalAlignment() : Qt::AlignRight) | Qt::AlignVCenter;
        const QRect area = cell.adjusted(3, 0, -3, 0);
        painter.setPen(m_style.headerText);
        painter.drawText(area, int(alignment) | Qt::TextSingleLine,
                         metrics.elidedText(text, Qt::ElideRight, area.width()));
        painter.setPen(m_style.gridLine);
        painter.drawRect(cell.adjusted(0, 1, -1, -2));
    }
}
