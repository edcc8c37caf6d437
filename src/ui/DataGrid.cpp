/*
 * Builds a grid widget from a tree view over a GridModel: columns, rows, optional grouping and
 * master-detail rows, a summary footer, hint balloons and a context menu with an export action.
 * Public calls speak in source-row numbers of the row set and translate through the model's
 * indexOfRow and sourceRow, because view rows may also be group, detail-header or detail rows.
 * Column and row changes run between saveState and restoreState, so expanded groups and details
 * survive them; column changes also keep the selection, current cell and scroll position. A model
 * reset reapplies widths, indentation and group spans through applyLayout.
 */
#include "DataGrid.h"

#include "DataGridDelegate.h"
#include "DataGridFooter.h"
#include "DataGridView.h"
#include "HintBalloon.h"

#include <QAction>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMenu>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Where the balloon's tip goes relative to the pointer: just under the cursor's arrow.
const QPoint kHintOffset(0, 18);
// Indentation of one level of groups or details.
constexpr int kIndentation = 16;

} // namespace

// The initializer list uses m_model and m_view to build the delegate and footer. Members
// initialise in declaration order, so those two must stay declared before them.
DataGrid::DataGrid(QWidget *parent)
    : QWidget(parent), m_model(new GridModel(this)), m_view(new DataGridView(this)),
      m_delegate(new DataGridDelegate(m_view)),
      m_footer(new DataGridFooter(m_model, m_view->header(), m_view)),
      m_balloon(new HintBalloon(this)), m_menu(new QMenu(this)),
      m_exportAction(new QAction(QStringLiteral("Excel'e Aktar"), this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);
    m_view->setFooter(m_footer);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setUniformRowHeights(true);
    m_view->setRootIsDecorated(false);
    m_view->setIndentation(0);
    // The delegate marks the focused cell itself; the style's focus frame over the whole row
    // would tint the row's own colours.
    m_view->setAllColumnsShowFocus(false);
    m_view->setAlternatingRowColors(true);
    m_view->setSortingEnabled(false);
    m_view->setExpandsOnDoubleClick(false);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    QHeaderView *header = m_view->header();
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Header tooltips are caught in eventFilter and shown in the balloon instead of Qt's tooltip.
    header->viewport()->installEventFilter(this);

    m_exportAction->setObjectName(QStringLiteral("actExcelAktar"));
    m_menu->addAction(m_exportAction);
    connect(m_exportAction, &QAction::triggered, this, &DataGrid::exportRequested);
    // The menu pops up only when at least one action is visible, so hiding the export action
    // switches the right-click menu off.
    connect(m_view, &QWidget::customContextMenuRequested, this, [this](const QPoint &position) {
        const QList<QAction *> actions = m_menu->actions();
        if (std::any_of(actions.begin(), actions.end(),
                        [](const QAction *action) { return action->isVisible(); }))
            m_menu->popup(m_view->viewport()->mapToGlobal(position));
    });

    connect(m_view, &DataGridView::hintRequested, this, &DataGrid::showHint);
    connect(m_view, &DataGridView::hintLeft, m_balloon, &HintBalloon::dismiss);
    connect(m_view, &QAbstractItemView::doubleClicked, this, &DataGrid::onDoubleClicked);
    // Return on a data row reports its source row, and on a group row it toggles the group; on
    // detail-header and detail rows it does nothing.
    connect(m_view, &DataGridView::returnPressed, this, [this](const QModelIndex &index) {
        switch (m_model->rowKind(index)) {
        case GridModel::RowKind::Data:
            emit returnPressed(m_model->sourceRow(index));
            break;
        case GridModel::RowKind::Group:
            // Expansion is kept on the column-0 index, so the key's column is moved there first.
            m_view->setExpanded(index.siblingAtColumn(0), !m_view->isExpanded(index));
            break;
        case GridModel::RowKind::DetailHeader:
        case GridModel::RowKind::Detail:
            break;
        }
    });
    // setModel creates the selection model, so this connection must come after it. A row that is
    // not a data row, or no current row, reports -1.
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                const bool isData =
                    current.isValid() && m_model->rowKind(current) == GridModel::RowKind::Data;
                emit currentRowChanged(isData ? m_model->sourceRow(current) : -1);
            });
    // The footer repaints on horizontal scroll, so its cells stay under their scrolled columns.
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, m_footer,
            qOverload<>(&QWidget::update));
    connect(m_model, &QAbstractItemModel::modelReset, this, &DataGrid::applyLayout);
    // Model widths exclude the first column's tree indentation, while header widths include it.
    // Example: with groups and detail, the extra is 48, so a model width of 100 gives a 148-pixel
    // section. Dragging that section to 160 records 112.
    connect(m_model, &GridModel::columnWidthChanged, header, [this](int section, int width) {
        m_view->header()->resizeSection(section,
                                        section == 0 ? width + m_firstColumnExtra : width);
    });
    connect(header, &QHeaderView::sectionResized, m_model, [this](int section, int, int size) {
        m_model->recordColumnWidth(section, section == 0 ? size - m_firstColumnExtra : size);
    });

    // Applies the default style and the empty model's layout, so the grid looks right before any
    // columns arrive.
    setGridStyle(m_style);
    applyLayout();
}

DataGrid::~DataGrid() = default;

// The rows stay the same, so the selection, current cell and scroll position are restored along
// with the expansions.
void DataGrid::setColumns(const QList<GridColumn> &columns) {
    const ViewState state = saveState();
    m_model->setColumns(columns);
    restoreState(state, true);
}

const QList<GridColumn> &DataGrid::columns() const {
    return m_model->columns();
}

const GridColumn *DataGrid::column(const QString &name) const {
    const int position = m_model->columnPosition(name);
    return position < 0 ? nullptr : &m_model->columns().at(position);
}

// An unknown name returns false and leaves the state untouched.
bool DataGrid::changeColumn(const QString &name, const std::function<void(GridColumn &)> &change) {
    if (!column(name))
        return false;
    const ViewState state = saveState();
    m_model->changeColumn(name, change);
    restoreState(state, true);
    return true;
}

bool DataGrid::setColumnVisible(const QString &name, bool visible) {
    return changeColumn(name, [visible](GridColumn &column) { column.visible = visible; });
}

bool DataGrid::setColumnCaption(const QString &name, const QString &caption) {
    return changeColumn(name, [&caption](GridColumn &column) { column.caption = caption; });
}

bool DataGrid::moveColumn(const QString &name, int position) {
    if (!column(name))
        return false;
    const ViewState state = saveState();
    m_model->moveColumn(name, position);
    restoreState(state, true);
    return true;
}

// The balloon is dismissed because its text belonged to the old rows. Expansions come back by
// expansion key, but the selection and the scroll position are not restored.
void DataGrid::setRows(const db::RowSet &rows) {
    const ViewState state = saveState();
    m_balloon->dismiss();
    m_model->setRows(rows);
    restoreState(state, false);
    // Like a freshly opened result, the grid stands on its first row.
    if (m_model->rowCount() > 0 && m_model->groupCount() == 0)
        setCurrentRow(0);
}

const db::RowSet &DataGrid::rows() const {
    return m_model->rows();
}

// Counts source rows, so group and detail rows are not included.
int DataGrid::rowCount() const {
    return m_model->rows().rowCount();
}

// Goes through setRows, so it also dismisses the balloon.
void DataGrid::clear() {
    setRows(db::RowSet());
}

void DataGrid::setGroupColumn(const QString &name) {
    m_model->setGroupColumn(name);
}

void DataGrid::setDetail(const GridModelDetail &detail) {
    m_model->setDetail(detail);
}

void DataGrid::expandAll() {
    // Groups first, so that the rows inside them exist for the view when it opens them.
    const int top = m_model->rowCount();
    for (int row = 0; row < top; ++row) {
        const QModelIndex index = m_model->index(row, 0);
        if (m_model->hasChildren(index))
            m_view->expand(index);
    }
    // Detail rows exist only when the model has a detail definition.
    if (!m_model->hasDetail())
        return;
    // Walks every source row, fetching each master's detail rows before expanding it so the view
    // finds the children.
    for (int row = 0; row < m_model->rows().rowCount(); ++row) {
        const QModelIndex index = m_model->indexOfRow(row);
        if (m_model->canFetchMore(index))
            m_model->fetchMore(index);
        if (m_model->hasChildren(index))
            m_view->expand(index);
    }
}

void DataGrid::collapseAll() {
    m_view->collapseAll();
}

// Expanding a row inside a group opens the group first and fetches the row's details before
// expanding it. Collapsing leaves the group open, and an unknown row does nothing.
void DataGrid::setRowExpanded(int row, bool expanded) {
    const QModelIndex index = m_model->indexOfRow(row);
    if (!index.isValid())
        return;
    if (expanded && index.parent().isValid())
        m_view->expand(index.parent());
    if (expanded && m_model->canFetchMore(index))
        m_model->fetchMore(index);
    m_view->setExpanded(index, expanded);
}

bool DataGrid::isRowExpanded(int row) const {
    const QModelIndex index = m_model->indexOfRow(row);
    return index.isValid() && m_view->isExpanded(index);
}

// A group number is a top-level row of the model. Out-of-range numbers are ignored.
void DataGrid::setGroupExpanded(int group, bool expanded) {
    if (group >= 0 && group < m_model->groupCount())
        m_view->setExpanded(m_model->index(group, 0), expanded);
}

bool DataGrid::isGroupExpanded(int group) const {
    return group >= 0 && group < m_model->groupCount() &&
           m_view->isExpanded(m_model->index(group, 0));
}

// The style goes to the delegate and the footer, which draw cells and totals, and then into the
// palettes for the parts the tree view and header draw themselves.
void DataGrid::setGridStyle(const DataGridStyle &style) {
    m_style = style;
    m_delegate->setGridStyle(style);
    m_footer->setGridStyle(style);
    // The tree's own parts (branch area, empty space) follow the same colours.
    QPalette palette = m_view->palette();
    palette.setColor(QPalette::Base, style.firstRow);
    palette.setColor(QPalette::AlternateBase, style.nextRow);
    palette.setColor(QPalette::Highlight, style.selection);
    palette.setColor(QPalette::HighlightedText, style.selectionText);
    m_view->setPalette(palette);
    QPalette headerPalette = m_view->header()->palette();
    headerPalette.setColor(QPalette::ButtonText, style.headerText);
    headerPalette.setColor(QPalette::WindowText, style.headerText);
    m_view->header()->setPalette(headerPalette);
    m_view->viewport()->update();
}

void DataGrid::setRowStyleProvider(const GridModel::RowStyleProvider &provider) {
    m_model->setRowStyleProvider(provider);
    m_view->viewport()->update();
}

void DataGrid::setErrorHandler(const GridModel::ErrorHandler &handler) {
    m_model->setErrorHandler(handler);
}

// Counts only data rows. The list is sorted with duplicates removed, so it is in ascending
// source-row order.
QList<int> DataGrid::selectedRows() const {
    QList<int> rows;
    const QModelIndexList selected = m_view->selectionModel()->selectedRows(0);
    for (const QModelIndex &index : selected) {
        if (m_model->rowKind(index) == GridModel::RowKind::Data)
            rows.append(m_model->sourceRow(index));
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// Selects each row across every column and replaces the old selection. Unknown rows are skipped,
// so an empty or unknown list clears the selection.
void DataGrid::setSelectedRows(const QList<int> &rows) {
    QItemSelection selection;
    const int last = m_model->columnCount() - 1;
    for (const int row : rows) {
        const QModelIndex first = m_model->indexOfRow(row, 0);
        if (first.isValid() && last >= 0)
            selection.select(first, first.siblingAtColumn(last));
    }
    m_view->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

int DataGrid::currentRow() const {
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid() || m_model->rowKind(current) != GridModel::RowKind::Data)
        return -1;
    return m_model->sourceRow(current);
}

// Keeps the current column, clamped to the column count; for example, column 5 with 3 columns
// gives column 2. With no columns the index is invalid and nothing changes.
void DataGrid::setCurrentRow(int row) {
    const int column = qMax(0, m_view->currentIndex().column());
    const QModelIndex index = m_model->indexOfRow(row, qMin(column, m_model->columnCount() - 1));
    if (!index.isValid())
        return;
    if (index.parent().isValid())
        m_view->expand(index.parent());
    m_view->setCurrentIndex(index);
    m_view->scrollTo(index);
}

QString DataGrid::currentColumnName() const {
    const GridColumn *definition = m_model->columnAt(m_view->currentIndex());
    return definition ? definition->name : QString();
}

// Reads the row set directly, so grouping and view order do not matter. An unknown column or a row
// out of range gives an empty string.
QString DataGrid::displayText(int row, const QString &columnName) const {
    const GridColumn *definition = column(columnName);
    const db::RowSet &result = rows();
    if (!definition || row < 0 || row >= result.rowCount())
        return {};
    return definition->displayText(
        DataGridRow(&result, row).value(result.fieldIndex(definition->field)));
}

QString DataGrid::footerText(const QString &columnName) const {
    return m_model->summaryText(m_model->modelColumnOf(columnName));
}

// Unlike footerText, which asks the model, this asks the footer widget for the text it draws.
QString DataGrid::footerShownText(const QString &columnName) const {
    return m_footer->shownText(m_model->modelColumnOf(columnName));
}

ExportSheet DataGrid::exportSheet() const {
    return m_model->exportSheet(m_sheetName);
}

// Expansions are recorded by expansion key rather than view position, so they can be found again
// after the rows or columns change. Only top-level rows and masters directly inside groups are
// visited.
DataGrid::ViewState DataGrid::saveState() const {
    ViewState state;
    state.selected = selectedRows();
    state.current = currentRow();
    state.currentColumn = qMax(0, m_view->currentIndex().column());
    state.scroll = m_view->verticalScrollBar()->value();
    // A grid with no groups and no detail has nothing to expand, so the walk is skipped.
    if (m_model->groupCount() == 0 && !m_model->hasDetail())
        return state;
    const int top = m_model->rowCount();
    for (int row = 0; row < top; ++row) {
        const QModelIndex index = m_model->index(row, 0);
        if (!m_view->isExpanded(index))
            continue;
        state.expanded.insert(m_model->expansionKey(index));
        if (m_model->rowKind(index) != GridModel::RowKind::Group || !m_model->hasDetail())
            continue;
        const int inside = m_model->rowCount(index);
        for (int child = 0; child < inside; ++child) {
            const QModelIndex master = m_model->index(child, 0, index);
            if (m_view->isExpanded(master))
                state.expanded.insert(m_model->expansionKey(master));
        }
    }
    return state;
}

void DataGrid::restoreState(const ViewState &state, bool withSelection) {
    if (!state.expanded.isEmpty()) {
        const int top = m_model->rowCount();
        for (int row = 0; row < top; ++row) {
            const QModelIndex index = m_model->index(row, 0);
            const bool group = m_model->rowKind(index) == GridModel::RowKind::Group;
            if (state.expanded.contains(m_model->expansionKey(index))) {
                // Fetches detail rows before expanding, so the view has the children to show.
                if (m_model->canFetchMore(index))
                    m_model->fetchMore(index);
                m_view->expand(index);
            }
            // Masters inside a group are checked whether or not the group itself was expanded.
            if (!group || !m_model->hasDetail())
                continue;
            const int inside = m_model->rowCount(index);
            for (int child = 0; child < inside; ++child) {
                const QModelIndex master = m_model->index(child, 0, index);
                if (state.expanded.contains(m_model->expansionKey(master))) {
                    if (m_model->canFetchMore(master))
                        m_model->fetchMore(master);
                    m_view->expand(master);
                }
            }
        }
    }
    // setRows stops here, so its selection and scroll position start fresh.
    if (!withSelection)
        return;
    setSelectedRows(state.selected);
    if (state.current >= 0) {
        const QModelIndex current = m_model->indexOfRow(
            state.current, qMin(state.currentColumn, m_model->columnCount() - 1));
        // NoUpdate moves the current cell without disturbing the selection just restored.
        m_view->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    }
    // Lays the items out now, so the scroll bar's range covers the restored expansions before the
    // old value is set; otherwise the value could be clamped to a smaller range.
    m_view->doItemsLayout();
    m_view->verticalScrollBar()->setValue(state.scroll);
}

void DataGrid::applyLayout() {
    QHeaderView *header = m_view->header();
    const int columns = m_model->columnCount();
    const QList<GridColumn> &detailColumns = m_model->detail().columns;
    QList<const GridColumn *> visibleDetail;
    for (const GridColumn &detailColumn : detailColumns) {
        if (detailColumn.visible)
            visibleDetail.append(&detailColumn);
    }
    const bool tree = m_model->groupCount() > 0 || m_model->hasDetail();
    m_view->setRootIsDecorated(tree);
    m_view->setIndentation(tree ? kIndentation : 0);
    // The first column also holds the tree's indentation; it grows by it so that its own
    // content keeps the width its column gives.
    m_firstColumnExtra = tree ? kIndentation * (1 + (m_model->groupCount() > 0 ? 1 : 0) +
                                                (m_model->hasDetail() ? 1 : 0))
                              : 0;
    for (int c = 0; c < columns; ++c) {
        const GridColumn *definition = m_model->visibleColumn(c);
        // A model column with no visible master column takes the width of the visible detail
        // column at the same position, or else the header's default size.
        if (!definition && c < visibleDetail.size())
            definition = visibleDetail.at(c);
        const int width = definition ? definition->width : header->defaultSectionSize();
        header->resizeSection(c, c == 0 ? width + m_firstColumnExtra : width);
    }
    // Group rows span all columns from the first, so the group text is not cut at the first
    // column's width.
    for (int group = 0; group < m_model->groupCount(); ++group)
        m_view->setFirstColumnSpanned(group, QModelIndex(), true);
    // Rows have uniform heights only when no column asks for automatic row height.
    m_view->setUniformRowHeights(!m_model->hasAutoRowHeight());
    m_view->setFooterVisible(m_model->hasSummaries());
}

void DataGrid::showHint(const QModelIndex &index, const QPoint &globalPosition) {
    // An empty hint dismisses the balloon, so moving onto a cell without a hint hides the previous
    // one.
    const QString text = index.isValid() ? m_model->hintAt(index) : QString();
    if (text.isEmpty()) {
        m_balloon->dismiss();
        return;
    }
    m_balloon->showHint(text, globalPosition + kHintOffset);
}

void DataGrid::showHeaderHint(int section, const QPoint &globalPosition) {
    const QString text = m_model->headerData(section, Qt::Horizontal, Qt::ToolTipRole).toString();
    if (text.isEmpty()) {
        m_balloon->dismiss();
        return;
    }
    m_balloon->showHint(text, globalPosition + kHintOffset);
}

void DataGrid::onDoubleClicked(const QModelIndex &index) {
    const GridColumn *definition = m_model->columnAt(index);
    switch (m_model->rowKind(index)) {
    case GridModel::RowKind::Data:
        emit cellDoubleClicked(m_model->sourceRow(index),
                               definition ? definition->name : QString());
        break;
    case GridModel::RowKind::Detail:
        // A detail cell reports its master's source row together with the detail row's own index.
        emit detailCellDoubleClicked(m_model->sourceRow(index), m_model->rowAt(index).index(),
                                     definition ? definition->name : QString());
        break;
    case GridModel::RowKind::Group: {
        const QModelIndex group = index.siblingAtColumn(0);
        m_view->setExpanded(group, !m_view->isExpanded(group));
        break;
    }
    case GridModel::RowKind::DetailHeader:
        break;
    }
}

bool DataGrid::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_view->header()->viewport()) {
        if (event->type() == QEvent::ToolTip) {
            const auto *help = static_cast<QHelpEvent *>(event);
            showHeaderHint(m_view->header()->logicalIndexAt(help->pos()), help->globalPos());
            // The event is consumed so Qt's own tooltip does not appear beside the balloon. Leave
            // dismisses the balloon and still passes the event on.
            return true;
        }
        if (event->type() == QEvent::Leave)
            m_balloon->dismiss();
    }
    return QWidget::eventFilter(watched, event);
}
