/*
 * Draws the summary strip under a GridModel's rows, placing each summary in the header section of
 * its column. It repaints whenever the model's summaries change or the header's sections are
 * resized, moved or laid out again. cells() computes the frames and the elided texts, and both
 * paintEvent and shownText use it, so the text a caller reads always matches the text drawn.
 * Nothing is cached; every paint computes the frames again from the header.
 */
#include "DataGridFooter.h"

#include "GridModel.h"

#include <QHeaderView>
#include <QPainter>

namespace {
// Between a summary and the lines of its cell.
constexpr int kPadding = 3;
} // namespace

DataGridFooter::DataGridFooter(const GridModel *model, const QHeaderView *header, QWidget *parent)
    : QWidget(parent), m_model(model), m_header(header) {
    setObjectName(QStringLiteral("gridFooter"));
    // Frames depend on header geometry, so each of these changes only needs a repaint.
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

QFont DataGridFooter::summaryFont() const {
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

QList<DataGridFooter::Cell> DataGridFooter::cells() const {
    const QFontMetrics metrics(summaryFont());
    const int columns = m_model->visibleColumnCount();
    const auto summaryOf = [this](int column) {
        // A hidden column counts as having no summary, so it neither draws one nor blocks a
        // neighbour's growth.
        return m_header->isSectionHidden(column) ? QString() : m_model->summaryText(column);
    };
    QList<Cell> result;
    for (int column = 0; column < columns; ++column) {
        const QString text = summaryOf(column);
        if (text.isEmpty())
            continue;
        const GridColumn *definition = m_model->visibleColumn(column);
        // A count sits under whatever column carries it, so it keeps that column's alignment.
        const Qt::Alignment alignment =
            (definition ? definition->horizontalAlignment() : Qt::AlignRight) | Qt::AlignVCenter;
        int left = m_header->sectionViewportPosition(column);
        int right = left + m_header->sectionSize(column);
        const int needed = metrics.horizontalAdvance(text) + 2 * kPadding;
        // A right-aligned summary grows left, a left-aligned one grows right, and a centred one
        // may grow both ways.
        const bool growsLeft = !alignment.testFlag(Qt::AlignLeft);
        const bool growsRight = !alignment.testFlag(Qt::AlignRight);
        // Neighbours in the order the user sees the columns; hidden ones take no room.
        for (int step : {-1, 1}) {
            if ((step < 0 && !growsLeft) || (step > 0 && !growsRight))
                continue;
            // Neighbours are borrowed in visual order until the text fits, the edge is reached, or
            // a neighbour has its own summary. A 90-pixel total under a 40-wide right-aligned
            // column, with summary-free columns of 30 and 50 before it, widens to 120 and stops.
            for (int visual = m_header->visualIndex(column) + step;
                 right - left < needed && visual >= 0 && visual < columns; visual += step) {
                const int neighbour = m_header->logicalIndex(visual);
                if (m_header->isSectionHidden(neighbour))
                    continue;
                if (!summaryOf(neighbour).isEmpty())
                    break;
                if (step < 0)
                    left -= m_header->sectionSize(neighbour);
                else
                    right += m_header->sectionSize(neighbour);
            }
        }
        // The frame starts at y 1, below the strip's top line.
        const QRect frame(left, 1, right - left, height() - 1);
        result.append({column, frame, alignment,
                       metrics.elidedText(text, Qt::ElideRight, frame.width() - 2 * kPadding)});
    }
    return result;
}

// Builds every cell on each call to find one column, so its cost grows with the column count.
QString DataGridFooter::shownText(int modelColumn) const {
    for (const Cell &cell : cells()) {
        if (cell.column == modelColumn)
            return cell.text;
    }
    return {};
}

void DataGridFooter::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), m_style.footer);
    painter.setPen(m_style.gridLine);
    painter.drawLine(rect().topLeft(), rect().topRight());
    painter.setFont(summaryFont());
    for (const Cell &cell : cells()) {
        // Cells scrolled wholly outside the strip are skipped.
        if (cell.frame.right() < 0 || cell.frame.left() > width())
            continue;
        painter.setPen(m_style.headerText);
        painter.drawText(cell.frame.adjusted(kPadding, 0, -kPadding, 0),
                         int(cell.alignment) | Qt::TextSingleLine, cell.text);
        painter.setPen(m_style.gridLine);
        painter.drawRect(cell.frame.adjusted(0, 1, -1, -2));
    }
}
