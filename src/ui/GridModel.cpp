/*
 * A tree model over a db::RowSet, showing only the visible columns, optionally grouped by one
 * column's display text and optionally showing detail lines under each master row. Each index's
 * internal id encodes its place: 0 is the top level, 1 to the group count means a row inside that
 * group, and anything larger means a detail line of master row id minus groups minus one. Detail
 * lines come either from one linked detail result, matched by a composite key, or from a provider
 * that is asked for each row on fetchMore. Changes to the structure run as a reset that
 * re-resolves fields, groups and links in that order. Summaries are cached until invalidated, and
 * every page callback runs through guarded so that its exceptions become reports.
 */
#include "GridModel.h"

#include "core/AppError.h"

#include <QScopeGuard>
#include <exception>

namespace {

// The separator of the parts of a composite key; it cannot occur in a code.
constexpr QChar kKeySeparator = QChar(0x1f);

// A null value and an empty string give the same empty part, and trimming makes " 12" and "12"
// match, so keys compare by visible text.
QString keyPart(const QVariant &value) {
    return value.isNull() ? QString() : value.toString().trimmed();
}

// Gives an empty QVariant for an unresolved field (-1), a row outside the result or a row shorter
// than the field index, so callers can pass unchecked indexes.
QVariant fieldValue(const db::RowSet &rows, int row, int field) {
    if (field < 0 || row < 0 || row >= rows.rowCount())
        return {};
    const QVariantList &values = rows.rows().at(row);
    return field < values.size() ? values.at(field) : QVariant();
}

// Strings are trimmed before parsing; any value that does not convert counts as 0, so "abc" adds
// nothing to a sum.
double numberOf(const QVariant &value) {
    bool ok = false;
    const double number = value.typeId() == QMetaType::QString
                              ? value.toString().trimmed().toDouble(&ok)
                              : value.toDouble(&ok);
    return ok ? number : 0.0;
}

// Runs a callback of a page; whatever it throws is handed to `failed` as text.
template <typename Call, typename Failure>
auto guarded(Call &&call, Failure &&failed) -> decltype(call()) {
    try {
        return call();
    } catch (const AppError &error) {
        failed(error.message());
    } catch (const std::exception &error) {
        failed(QString::fromUtf8(error.what()));
    } catch (...) {
        failed(QStringLiteral("Bilinmeyen hata"));
    }
    // After a failure the caller gets a value-initialised result: false for a bool, an empty
    // string or an empty row set.
    return {};
}

} // namespace

GridModel::GridModel(QObject *parent) : QAbstractItemModel(parent) {}

GridModel::~GridModel() = default;

// A full reset is needed because the field indexes, the visible list and the groups all derive
// from the columns; resolveFields must run before rebuildGroups, which reads m_fieldIndexes.
void GridModel::setColumns(const QList<GridColumn> &columns) {
    beginResetModel();
    m_columns = columns;
    resolveFields();
    rebuildGroups();
    invalidateSummaries();
    finishReset();
    emit summariesChanged();
}

// Matches case-insensitively and returns the first match, or -1 when no column has the name.
int GridModel::columnPosition(const QString &name) const {
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Applies the change to a copy so that the old and new column can be compared to choose between a
// reset and an in-place refresh.
bool GridModel::changeColumn(const QString &name,
                             const std::function<void(GridColumn &)> &change) {
    const int position = columnPosition(name);
    if (position < 0)
        return false;
    const GridColumn before = m_columns.at(position);
    GridColumn after = before;
    change(after);
    // The group column's texts name the groups, so any change to it groups anew.
    const bool relayout = after.field.compare(before.field, Qt::CaseInsensitive) != 0 ||
                          after.kind != before.kind || after.visible != before.visible ||
                          after.autoRowHeight != before.autoRowHeight ||
                          m_groupName.compare(before.name, Qt::CaseInsensitive) == 0;
    if (relayout) {
        beginResetModel();
        m_columns[position] = after;
        resolveFields();
        rebuildGroups();
        invalidateSummaries();
        finishReset();
        emit summariesChanged();
        return true;
    }
    // Past this point only cosmetic properties changed, so the tree stays as it is and only this
    // column's header, cells and summaries are announced.
    const bool widthChanged = after.width != before.width;
    m_columns[position] = after;
    // A hidden column has no model column and nothing to announce, yet the change is kept and
    // counts as done.
    const int modelColumn = int(m_visible.indexOf(position));
    if (modelColumn < 0)
        return true;
    emit headerDataChanged(Qt::Horizontal, modelColumn, modelColumn);
    if (widthChanged)
        emit columnWidthChanged(modelColumn, after.width);
    // The range is taken at the top level only, so rows nested under groups or masters are not
    // included in it.
    if (rowCount() > 0)
        emit dataChanged(index(0, modelColumn), index(rowCount() - 1, modelColumn));
    invalidateSummaries();
    emit summariesChanged();
    return true;
}

// Returns false only for an unknown name; moving a column onto its own place succeeds without a
// reset.
bool GridModel::moveColumn(const QString &name, int position) {
    const int from = columnPosition(name);
    if (from < 0)
        return false;
    // The target is clamped, so with five columns a position of 99 moves the column to 4 and a
    // negative one moves it to 0.
    const int to = qBound(0, position, int(m_columns.size()) - 1);
    if (to == from)
        return true;
    beginResetModel();
    m_columns.move(from, to);
    resolveFields();
    rebuildGroups();
    invalidateSummaries();
    finishReset();
    emit summariesChanged();
    return true;
}

// Maps a model column to its place in m_columns; the pointer stays valid only until the columns
// are next replaced or moved.
const GridColumn *GridModel::visibleColumn(int modelColumn) const {
    if (modelColumn < 0 || modelColumn >= m_visible.size())
        return nullptr;
    return &m_columns.at(m_visible.at(modelColumn));
}

// Gives -1 both for an unknown name and for a hidden column, because m_visible holds no -1 entry.
int GridModel::modelColumnOf(const QString &name) const {
    return int(m_visible.indexOf(columnPosition(name)));
}

// Fetched details are keyed by row number of the old result, so they are dropped; links are
// rebuilt because the master key fields are resolved against these rows.
void GridModel::setRows(const db::RowSet &rows) {
    beginResetModel();
    m_rows = rows;
    m_fetched.clear();
    resolveFields();
    rebuildGroups();
    rebuildLinks();
    invalidateSummaries();
    finishReset();
    emit summariesChanged();
}

void GridModel::clear() {
    setRows(db::RowSet());
}

// An empty or unknown name leaves the grid ungrouped; summaries stay valid because they are taken
// over all rows whatever the grouping.
void GridModel::setGroupColumn(const QString &name) {
    beginResetModel();
    m_groupName = name;
    rebuildGroups();
    finishReset();
}

QString GridModel::groupText(int group) const {
    return group >= 0 && group < m_groups.size() ? m_groups.at(group).text : QString();
}

// Replacing the detail drops every fetched result and re-resolves the key fields, while the master
// columns keep their field indexes.
void GridModel::setDetail(const GridModelDetail &detail) {
    beginResetModel();
    m_detail = detail;
    m_fetched.clear();
    rebuildLinks();
    finishReset();
}

void GridModel::finishReset() {
    // Listeners that have not yet heard of the reset would be told of rows inserted into rows
    // they do not know, so nothing is fetched while the reset is being announced.
    m_announcing = true;
    // The guard clears the flag even when a listener throws out of endResetModel.
    const auto done = qScopeGuard([this] { m_announcing = false; });
    endResetModel();
}

// m_fieldIndexes runs parallel to m_columns, with -1 for a column without a field, while m_visible
// lists the positions of visible columns in column order.
void GridModel::resolveFields() {
    m_visible.clear();
    m_fieldIndexes.clear();
    m_fieldIndexes.reserve(m_columns.size());
    for (int i = 0; i < m_columns.size(); ++i) {
        const GridColumn &column = m_columns.at(i);
        m_fieldIndexes.append(column.field.isEmpty() ? -1 : m_rows.fieldIndex(column.field));
        if (column.visible)
            m_visible.append(i);
    }
}

// Groups are created in the order their labels first appear; values A, B, A give group A with rows
// 0 and 2 and group B with row 1, and m_positionInGroup becomes 0, 0, 1.
void GridModel::rebuildGroups() {
    m_groups.clear();
    m_groupOfRow.clear();
    m_positionInGroup.clear();
    const int position = m_groupName.isEmpty() ? -1 : columnPosition(m_groupName);
    if (position < 0 || m_rows.isEmpty())
        return;
    const GridColumn &column = m_columns.at(position);
    const int field = m_fieldIndexes.at(position);
    QHash<QString, int> groupOfLabel;
    m_groupOfRow.resize(m_rows.rowCount());
    m_positionInGroup.resize(m_rows.rowCount());
    for (int row = 0; row < m_rows.rowCount(); ++row) {
        const QVariant value = fieldValue(m_rows, row, field);
        QString label = column.displayText(value);
        // An empty display text falls back to the raw text, so values shown blank still split by
        // value, while null values share the empty label.
        if (label.isEmpty() && !value.isNull())
            label = value.toString();
        auto found = groupOfLabel.find(label);
        if (found == groupOfLabel.end()) {
            found = groupOfLabel.insert(label, int(m_groups.size()));
            m_groups.append(Group{label, column.caption + QStringLiteral(" : ") + label, {}});
        }
        Group &group = m_groups[found.value()];
        m_groupOfRow[row] = found.value();
        m_positionInGroup[row] = int(group.rows.size());
        group.rows.append(row);
    }
}

// With a provider only the master key fields are needed, for expansion keys; in linked mode a hash
// from composite key to detail line numbers is built once for all rows.
void GridModel::rebuildLinks() {
    m_detailVisible.clear();
    m_linkedFieldIndexes.clear();
    m_masterKeyFields.clear();
    m_detailKeyFields.clear();
    m_linked.clear();
    if (!m_detail.isEnabled())
        return;
    for (int i = 0; i < m_detail.columns.size(); ++i) {
        if (m_detail.columns.at(i).visible)
            m_detailVisible.append(i);
    }
    for (const QString &key : m_detail.masterKeys)
        m_masterKeyFields.append(m_rows.fieldIndex(key));
    if (!m_detail.isLinked())
        return;
    for (const GridColumn &column : m_detail.columns)
        m_linkedFieldIndexes.append(m_detail.rows.fieldIndex(column.field));
    for (const QString &key : m_detail.detailKeys)
        m_detailKeyFields.append(m_detail.rows.fieldIndex(key));
    // On a count mismatch or an unresolved key field, clearing m_detailKeyFields makes linkedLines
    // return null for every row, so no row shows lines. A result without fields, such as the empty
    // one of clear, is not reported.
    if (m_detailKeyFields.size() != m_masterKeyFields.size() || m_masterKeyFields.contains(-1) ||
        m_detailKeyFields.contains(-1)) {
        if (!m_rows.fieldNames().isEmpty())
            report(QStringLiteral("Detay bağlantı alanları bulunamadı: %1 / %2")
                       .arg(m_detail.masterKeys.join(u','), m_detail.detailKeys.join(u',')));
        m_detailKeyFields.clear();
        return;
    }
    const QList<QVariantList> &lines = m_detail.rows.rows();
    // Keys "10" and "A" give "10", the separator, then "A"; lines that share a key keep their
    // order in the detail result.
    for (int line = 0; line < lines.size(); ++line) {
        QString key;
        for (int i = 0; i < m_detailKeyFields.size(); ++i) {
            if (i > 0)
                key += kKeySeparator;
            key += keyPart(fieldValue(m_detail.rows, line, m_detailKeyFields.at(i)));
        }
        m_linked[key].append(line);
    }
}

void GridModel::invalidateSummaries() {
    m_summariesValid = false;
}

// Decodes the internal id that index() gave the index; this is the single place where ids are
// turned back into rows.
GridModel::Place GridModel::placeOf(const QModelIndex &index) const {
    Place place;
    const quintptr id = index.internalId();
    const auto groups = quintptr(m_groups.size());
    // At the top level the rows are groups whenever any group exists, otherwise they are data
    // rows.
    if (id == 0) {
        if (groups > 0) {
            place.kind = RowKind::Group;
            place.group = index.row();
        } else {
            place.row = index.row();
        }
        return place;
    }
    // Inside a group the index row is a position in that group, mapped to the source row, or -1
    // when out of range.
    if (id <= groups) {
        place.group = int(id - 1);
        place.row = m_groups.at(place.group).rows.value(index.row(), -1);
        return place;
    }
    place.row = int(id - groups - 1);
    if (index.row() == 0) {
        place.kind = RowKind::DetailHeader;
        return place;
    }
    place.kind = RowKind::Detail;
    const int line = index.row() - 1;
    if (m_detail.isLinked()) {
        const QList<int> *lines = linkedLines(place.row);
        place.detail = lines ? lines->value(line, -1) : -1;
        place.detailRows = &m_detail.rows;
        place.detailFields = &m_linkedFieldIndexes;
    } else if (const auto found = m_fetched.find(place.row); found != m_fetched.end()) {
        place.detail = line;
        place.detailRows = &found->second.rows;
        place.detailFields = &found->second.fieldIndexes;
    }
    return place;
}

// Without master key fields the row number stands for the key, so such keys follow row positions
// rather than values.
QString GridModel::masterKey(int row) const {
    if (m_masterKeyFields.isEmpty())
        return QString::number(row);
    QString key;
    for (int i = 0; i < m_masterKeyFields.size(); ++i) {
        if (i > 0)
            key += kKeySeparator;
        key += keyPart(fieldValue(m_rows, row, m_masterKeyFields.at(i)));
    }
    return key;
}

// Null when the links failed to resolve or no detail line carries this row's key.
const QList<int> *GridModel::linkedLines(int row) const {
    if (m_detailKeyFields.isEmpty())
        return nullptr;
    const auto found = m_linked.constFind(masterKey(row));
    return found == m_linked.constEnd() ? nullptr : &found.value();
}

// In linked mode every row counts as fetched, since all lines are already at hand.
bool GridModel::isFetched(int row) const {
    return m_detail.isLinked() || m_fetched.find(row) != m_fetched.end();
}

int GridModel::detailLineCount(int row) const {
    if (!m_detail.isEnabled())
        return 0;
    if (m_detail.isLinked()) {
        const QList<int> *lines = linkedLines(row);
        return lines ? int(lines->size()) : 0;
    }
    const auto found = m_fetched.find(row);
    return found == m_fetched.end() ? 0 : found->second.rows.rowCount();
}

// Detail fields are resolved against each fetched result, in the order of m_detail.columns, so
// each provider result may order its fields differently. A provider failure is reported and leaves
// an empty result, so that row shows no lines.
GridModel::FetchedDetail GridModel::fetchDetail(int row) const {
    FetchedDetail fetched;
    if (!m_detail.provider)
        return fetched;
    fetched.rows = guarded([&] { return m_detail.provider(DataGridRow(&m_rows, row)); },
                           [this](const QString &message) { report(message); });
    for (const GridColumn &column : m_detail.columns)
        fetched.fieldIndexes.append(fetched.rows.fieldIndex(column.field));
    return fetched;
}

// Without a handler messages are dropped.
void GridModel::report(const QString &message) const {
    if (!m_errorHandler)
        return;
    // The handler is the page's; a failure inside it must not reach the caller either.
    try {
        m_errorHandler(message);
    } catch (...) {
    }
}

GridModel::RowKind GridModel::rowKind(const QModelIndex &index) const {
    return index.isValid() ? placeOf(index).kind : RowKind::Data;
}

// Detail lines and their captions row report their master row, because place.row holds the master
// for them.
int GridModel::sourceRow(const QModelIndex &index) const {
    if (!index.isValid())
        return -1;
    const Place place = placeOf(index);
    return place.kind == RowKind::Group ? -1 : place.row;
}

// A detail line gives its row in the detail result; groups and captions rows give an empty row.
DataGridRow GridModel::rowAt(const QModelIndex &index) const {
    if (!index.isValid())
        return {};
    const Place place = placeOf(index);
    if (place.kind == RowKind::Data)
        return DataGridRow(&m_rows, place.row);
    if (place.kind == RowKind::Detail && place.detailRows)
        return DataGridRow(place.detailRows, place.detail);
    return {};
}

// The inverse of placeOf for data rows: it finds a source row's position in its group when
// grouped.
QModelIndex GridModel::indexOfRow(int row, int column) const {
    if (row < 0 || row >= m_rows.rowCount() || column < 0 || column >= columnCount())
        return {};
    if (m_groups.isEmpty())
        return createIndex(row, column, quintptr(0));
    return createIndex(m_positionInGroup.at(row), column, quintptr(m_groupOfRow.at(row) + 1));
}

int GridModel::groupOf(const QModelIndex &index) const {
    if (!index.isValid() || m_groups.isEmpty())
        return -1;
    const Place place = placeOf(index);
    if (place.kind == RowKind::Group)
        return place.group;
    // Detail rows resolve to the group of their master row.
    return place.row >= 0 && place.row < m_groupOfRow.size() ? m_groupOfRow.at(place.row) : -1;
}

// Keys are built from group labels and master keys rather than positions, so they still match
// after rows or groups are rebuilt with the same values.
QString GridModel::expansionKey(const QModelIndex &index) const {
    if (!index.isValid())
        return {};
    const Place place = placeOf(index);
    switch (place.kind) {
    case RowKind::Group:
        return QStringLiteral("g:") + m_groups.at(place.group).label;
    case RowKind::Data:
        return QStringLiteral("r:") + masterKey(place.row);
    case RowKind::DetailHeader:
    case RowKind::Detail:
        return {};
    }
    return {};
}

const GridColumn *GridModel::detailColumn(int modelColumn) const {
    if (modelColumn < 0 || modelColumn >= m_detailVisible.size())
        return nullptr;
    return &m_detail.columns.at(m_detailVisible.at(modelColumn));
}

const GridColumn *GridModel::columnAt(const QModelIndex &index) const {
    if (!index.isValid())
        return nullptr;
    switch (placeOf(index).kind) {
    case RowKind::Data:
        return visibleColumn(index.column());
    case RowKind::DetailHeader:
    case RowKind::Detail:
        return detailColumn(index.column());
    case RowKind::Group:
        return nullptr;
    }
    return nullptr;
}

// Stores a width the view has taken without emitting anything, unlike changeColumn, so later
// exports use it.
void GridModel::recordColumnWidth(int modelColumn, int width) {
    if (modelColumn >= 0 && modelColumn < m_visible.size())
        m_columns[m_visible.at(modelColumn)].width = width;
}

// Also sets `column` to the column that applies, or to null when none does; detail values are
// looked up through the field list of the place, with -1 beyond its end.
QVariant GridModel::cellValue(const Place &place, int modelColumn,
                              const GridColumn *&column) const {
    if (place.kind == RowKind::Data) {
        column = visibleColumn(modelColumn);
        if (!column)
            return {};
        return fieldValue(m_rows, place.row, m_fieldIndexes.at(m_visible.at(modelColumn)));
    }
    column = nullptr;
    if (place.kind != RowKind::Detail || !place.detailRows)
        return {};
    column = detailColumn(modelColumn);
    if (!column)
        return {};
    return fieldValue(*place.detailRows, place.detail,
                      place.detailFields->value(m_detailVisible.at(modelColumn), -1));
}

QString GridModel::hintAt(const QModelIndex &index) const {
    if (!index.isValid())
        return {};
    const Place place = placeOf(index);
    const GridColumn *column = nullptr;
    const QVariant value = cellValue(place, index.column(), column);
    if (!column)
        return {};
    // A hint callback takes precedence over a code icon's hint; its failure is reported and gives
    // an empty hint.
    if (column->hint) {
        const DataGridRow row = rowAt(index);
        return guarded([&] { return column->hint(row, *column); },
                       [this](const QString &message) { report(message); });
    }
    if (const GridColumn::CodeIcon *code = column->codeIcon(value))
        return code->hint;
    return {};
}

DataGridCellStyle GridModel::rowStyle(const QModelIndex &index) const {
    if (!index.isValid())
        return {};
    const Place place = placeOf(index);
    // Drawing must go on whatever a style callback does, so its failures are dropped.
    const auto ignore = [](const QString &) {
    };
    // Master and detail rows each have their own style callback; captions and group rows get the
    // default style.
    if (place.kind == RowKind::Data && m_rowStyle)
        return guarded([&] { return m_rowStyle(DataGridRow(&m_rows, place.row)); }, ignore);
    if (place.kind == RowKind::Detail && place.detailRows && m_detail.rowStyle)
        return guarded(
            [&] { return m_detail.rowStyle(DataGridRow(place.detailRows, place.detail)); },
            ignore);
    return {};
}

DataGridCellStyle GridModel::cellStyle(const QModelIndex &index) const {
    if (!index.isValid())
        return {};
    const Place place = placeOf(index);
    const GridColumn *column = nullptr;
    const QVariant value = cellValue(place, index.column(), column);
    if (!column)
        return {};
    // A callback's style is laid over the column's fixed style; when the callback fails it is the
    // default style that is laid over it.
    if (!column->cellStyle)
        return column->style;
    const DataGridRow row = rowAt(index);
    const DataGridCellStyle own =
        guarded([&] { return column->cellStyle(row, value); }, [](const QString &) {});
    return column->style.overlaidWith(own);
}

QByteArray GridModel::pictureAt(const QModelIndex &index) const {
    if (!index.isValid())
        return {};
    const GridColumn *column = nullptr;
    const QVariant value = cellValue(placeOf(index), index.column(), column);
    if (!column || column->kind != GridColumn::Kind::Picture)
        return {};
    // Only byte-array values count as pictures; any other value in a picture column gives an empty
    // array.
    return value.typeId() == QMetaType::QByteArray ? value.toByteArray() : QByteArray();
}

// Only visible picture columns that ask for it count.
bool GridModel::hasAutoRowHeight() const {
    for (const int position : m_visible) {
        const GridColumn &column = m_columns.at(position);
        if (column.kind == GridColumn::Kind::Picture && column.autoRowHeight)
            return true;
    }
    return false;
}

// The first call after an invalidation computes every visible column at once into m_summaries; a
// model column beyond them gives a null value.
QVariant GridModel::summaryValue(int modelColumn) const {
    if (!m_summariesValid) {
        m_summaries.clear();
        for (int c = 0; c < m_visible.size(); ++c) {
            const GridColumn &column = m_columns.at(m_visible.at(c));
            switch (column.summary.kind) {
            case GridColumn::Summary::Kind::None:
                m_summaries.append(QVariant());
                break;
            case GridColumn::Summary::Kind::Count:
                // Count is the number of all rows, whatever their values; sums skip null and
                // missing cells, so "2", " 3 " and "x" sum to 5.
                m_summaries.append(double(m_rows.rowCount()));
                break;
            case GridColumn::Summary::Kind::Sum: {
                const int field = m_fieldIndexes.at(m_visible.at(c));
                // A check box column sums to the number of ticked rows, whatever form the
                // ticks are stored in.
                const bool ticks = column.kind == GridColumn::Kind::Check;
                double sum = 0;
                if (field >= 0) {
                    for (const QVariantList &row : m_rows.rows()) {
                        if (field >= row.size() || row.at(field).isNull())
                            continue;
                        sum += ticks ? (GridColumn::isTrue(row.at(field)) ? 1.0 : 0.0)
                                     : numberOf(row.at(field));
                    }
                }
                m_summaries.append(sum);
                break;
            }
            }
        }
        m_summariesValid = true;
    }
    return m_summaries.value(modelColumn);
}

// Null for a column without a summary, so it shows nothing rather than zero.
QString GridModel::summaryText(int modelColumn) const {
    const QVariant value = summaryValue(modelColumn);
    const GridColumn *column = visibleColumn(modelColumn);
    if (value.isNull() || !column)
        return {};
    return column->summaryText(value.toDouble());
}

bool GridModel::hasSummaries() const {
    for (const int position : m_visible) {
        if (m_columns.at(position).hasSummary())
            return true;
    }
    return false;
}

// Writes one data row, then, when the row has lines, a captions row and the lines one level
// deeper; only detail lines carry display formats.
void GridModel::appendExportRows(ExportSheet &sheet, int row, int level) const {
    const int columns = columnCount();
    ExportRow data;
    data.level = level;
    for (int c = 0; c < columns; ++c) {
        const GridColumn *column = visibleColumn(c);
        data.values.append(column ? column->exportValue(fieldValue(
                                        m_rows, row, m_fieldIndexes.at(m_visible.at(c))))
                                  : QVariant());
    }
    sheet.rows.append(data);
    if (!m_detail.isEnabled())
        return;

    // Every detail opens in a workbook, also those nobody opened on the screen.
    const db::RowSet *lines = nullptr;
    const QList<int> *fields = nullptr;
    QList<int> lineRows;
    // A row not yet fetched is fetched here and kept only for this export, as this const method
    // cannot store it in m_fetched.
    FetchedDetail fetchedNow;
    if (m_detail.isLinked()) {
        if (const QList<int> *linked = linkedLines(row))
            lineRows = *linked;
        lines = &m_detail.rows;
        fields = &m_linkedFieldIndexes;
    } else {
        const auto found = m_fetched.find(row);
        if (found == m_fetched.end())
            fetchedNow = fetchDetail(row);
        // Binds to either the stored or the just-fetched result; fetchedNow lives to the end of
        // the method, so the pointers stay valid.
        const FetchedDetail &fetched = found == m_fetched.end() ? fetchedNow : found->second;
        lines = &fetched.rows;
        fields = &fetched.fieldIndexes;
        for (int i = 0; i < fetched.rows.rowCount(); ++i)
            lineRows.append(i);
    }
    // A row without lines gets no captions row either.
    if (lineRows.isEmpty())
        return;
    ExportRow header;
    header.kind = ExportRow::Kind::DetailHeader;
    header.level = level + 1;
    for (int c = 0; c < columns; ++c) {
        const GridColumn *column = detailColumn(c);
        header.values.append(column ? QVariant(column->caption) : QVariant());
    }
    sheet.rows.append(header);
    for (const int line : lineRows) {
        ExportRow detailRow;
        detailRow.level = level + 1;
        for (int c = 0; c < columns; ++c) {
            const GridColumn *column = detailColumn(c);
            if (!column) {
                detailRow.values.append(QVariant());
                detailRow.formats.append(QString());
                continue;
            }
            const int field = fields->value(m_detailVisible.at(c), -1);
            detailRow.values.append(column->exportValue(fieldValue(*lines, line, field)));
            detailRow.formats.append(column->displayFormat);
        }
        sheet.rows.append(detailRow);
    }
}

// Columns follow the visible order with their captions, formats, widths and horizontal alignment.
// Grouped rows follow their group header at level 1, and the footer holds summaries over all rows.
ExportSheet GridModel::exportSheet(const QString &name) const {
    ExportSheet sheet;
    sheet.name = name;
    const int columns = columnCount();
    for (int c = 0; c < columns; ++c) {
        ExportColumn exported;
        if (const GridColumn *column = visibleColumn(c)) {
            exported.caption = column->caption;
            exported.kind = column->exportKind();
            exported.displayFormat = column->displayFormat;
            exported.widthPixels = column->width;
            exported.horizontalAlignment = int(column->alignment & Qt::AlignHorizontal_Mask);
        }
        sheet.columns.append(exported);
    }
    if (m_groups.isEmpty()) {
        for (int row = 0; row < m_rows.rowCount(); ++row)
            appendExportRows(sheet, row, 0);
    } else {
        for (const Group &group : m_groups) {
            ExportRow header;
            header.kind = ExportRow::Kind::GroupHeader;
            header.text = group.text;
            sheet.rows.append(header);
            for (const int row : group.rows)
                appendExportRows(sheet, row, 1);
        }
    }
    if (hasSummaries()) {
        ExportRow footer;
        footer.kind = ExportRow::Kind::Footer;
        for (int c = 0; c < columns; ++c) {
            const GridColumn *column = visibleColumn(c);
            const bool has = column && column->hasSummary();
            footer.values.append(has ? summaryValue(c) : QVariant());
            footer.formats.append(has ? column->summaryExportFormat() : QString());
        }
        sheet.rows.append(footer);
    }
    return sheet;
}

// Rows are checked against rowCount(parent), so detail lines and captions, which have no children,
// never yield an index.
QModelIndex GridModel::index(int row, int column, const QModelIndex &parent) const {
    if (row < 0 || column < 0 || column >= columnCount() || row >= rowCount(parent))
        return {};
    if (!parent.isValid())
        return createIndex(row, column, quintptr(0));
    const Place place = placeOf(parent);
    // Children of a group get the group number plus one; children of a master row get an id past
    // all group ids, as placeOf expects.
    if (place.kind == RowKind::Group)
        return createIndex(row, column, quintptr(place.group + 1));
    return createIndex(row, column, quintptr(m_groups.size() + 1 + place.row));
}

// A detail row's parent is its master's index, found through indexOfRow, so it is correct also
// when the master sits inside a group.
QModelIndex GridModel::parent(const QModelIndex &child) const {
    if (!child.isValid())
        return {};
    const quintptr id = child.internalId();
    if (id == 0)
        return {};
    const auto groups = quintptr(m_groups.size());
    if (id <= groups)
        return createIndex(int(id - 1), 0, quintptr(0));
    const int master = int(id - groups - 1);
    return indexOfRow(master, 0);
}

// Only column 0 has children; a master row's lines are counted together with their captions row.
int GridModel::rowCount(const QModelIndex &parent) const {
    if (!parent.isValid())
        return m_groups.isEmpty() ? m_rows.rowCount() : int(m_groups.size());
    if (parent.column() != 0)
        return 0;
    const Place place = placeOf(parent);
    switch (place.kind) {
    case RowKind::Group:
        return int(m_groups.at(place.group).rows.size());
    case RowKind::Data: {
        const int lines = detailLineCount(place.row);
        return lines > 0 ? lines + 1 : 0; // the captions come first
    }
    case RowKind::DetailHeader:
    case RowKind::Detail:
        return 0;
    }
    return 0;
}

// The widest of the master and detail column sets, so the narrower side shows empty cells in the
// extra columns.
int GridModel::columnCount(const QModelIndex &) const {
    return int(qMax(m_visible.size(), m_detailVisible.size()));
}

bool GridModel::hasChildren(const QModelIndex &parent) const {
    if (!parent.isValid())
        return rowCount() > 0;
    if (parent.column() != 0)
        return false;
    const Place place = placeOf(parent);
    switch (place.kind) {
    case RowKind::Group:
        return true;
    case RowKind::Data:
        // Until a provider is asked, a master row may have lines.
        return m_detail.isEnabled() && (!isFetched(place.row) || detailLineCount(place.row) > 0);
    case RowKind::DetailHeader:
    case RowKind::Detail:
        return false;
    }
    return false;
}

// Only provider mode fetches, only for data rows not yet fetched, and never while a reset or
// insertion is being announced.
bool GridModel::canFetchMore(const QModelIndex &parent) const {
    if (!parent.isValid() || parent.column() != 0 || !m_detail.isEnabled() ||
        m_detail.isLinked() || m_announcing)
        return false;
    const Place place = placeOf(parent);
    return place.kind == RowKind::Data && !isFetched(place.row);
}

void GridModel::fetchMore(const QModelIndex &parent) {
    if (!canFetchMore(parent))
        return;
    const int row = placeOf(parent).row;
    FetchedDetail fetched = fetchDetail(row);
    const int lines = fetched.rows.rowCount();
    // An empty result is still stored, so the row counts as fetched and hasChildren turns false
    // without any insertion.
    if (lines == 0) {
        m_fetched.emplace(row, std::move(fetched));
        return;
    }
    // A listener of the insertion may look for more to fetch; this row, and any other, waits
    // until the insertion has been announced in full.
    m_announcing = true;
    const auto done = qScopeGuard([this] { m_announcing = false; });
    // Inserting rows 0 to lines adds lines plus one rows, the captions row and every line,
    // matching rowCount; the result is stored before endInsertRows so the count is right when that
    // is announced.
    beginInsertRows(parent, 0, lines);
    m_fetched.emplace(row, std::move(fetched));
    endInsertRows();
}

QVariant GridModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid())
        return {};
    const Place place = placeOf(index);
    // The kind and source-row roles are answered for every kind of row.
    switch (role) {
    case RowKindRole:
        return int(place.kind);
    case SourceRowRole:
        return place.kind == RowKind::Group ? -1 : place.row;
    default:
        break;
    }
    if (place.kind == RowKind::Group) {
        if (role == Qt::DisplayRole && index.column() == 0)
            return m_groups.at(place.group).text;
        return {};
    }
    if (place.kind == RowKind::DetailHeader) {
        const GridColumn *column = detailColumn(index.column());
        if (role == Qt::DisplayRole && column)
            return column->caption;
        return {};
    }
    const GridColumn *column = nullptr;
    const QVariant value = cellValue(place, index.column(), column);
    if (!column)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return column->displayText(value);
    case Qt::EditRole:
    case RawValueRole:
        return value;
    case Qt::TextAlignmentRole:
        return int(column->horizontalAlignment() | Qt::AlignVCenter);
    case Qt::CheckStateRole:
        if (column->kind != GridColumn::Kind::Check)
            return {};
        return GridColumn::isTrue(value) ? Qt::Checked : Qt::Unchecked;
    case Qt::DecorationRole:
        if (const GridColumn::CodeIcon *code = column->codeIcon(value);
            code && column->kind == GridColumn::Kind::Icon)
            return code->icon;
        return {};
    default:
        return {};
    }
}

// Only a check-state change on a data row in an editable column with a resolved field is taken,
// and only when it differs from the stored state.
bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (role != Qt::CheckStateRole || !index.isValid())
        return false;
    const Place place = placeOf(index);
    if (place.kind != RowKind::Data)
        return false;
    const GridColumn *column = visibleColumn(index.column());
    if (!column || !column->isEditable())
        return false;
    const int field = m_fieldIndexes.at(m_visible.at(index.column()));
    if (field < 0)
        return false;
    const QVariant previous = fieldValue(m_rows, place.row, field);
    const bool checked = value.toInt() == Qt::Checked;
    if (checked == GridColumn::isTrue(previous))
        return false;
    const DataGridRow row(&m_rows, place.row);
    // The column's poster decides; a refusal or a thrown failure, which is reported, leaves the
    // value unchanged.
    const bool accepted = guarded([&] { return column->checkPoster(row, checked); },
                                  [this](const QString &message) { report(message); });
    if (!accepted)
        return false;

    // The result is shared with whoever read it; only the grid's own copy takes the change.
    const QStringList names = m_rows.fieldNames();
    // The rows are copied out and m_rows emptied first, so that the result is rebuilt from a copy
    // this model holds alone.
    QList<QVariantList> rows = m_rows.rows();
    m_rows = db::RowSet();
    QVariantList &changed = rows[place.row];
    // A row shorter than the field is padded so the new value has a place.
    if (changed.size() <= field)
        changed.resize(field + 1);
    // checkValue receives the previous value with the new state.
    changed[field] = GridColumn::checkValue(previous, checked);
    m_rows = db::RowSet(names, std::move(rows));

    // The row's style may follow the value, so the whole row is drawn again.
    emit dataChanged(this->index(index.row(), 0, index.parent()),
                     this->index(index.row(), columnCount() - 1, index.parent()));
    // A changed tick can alter a Sum total, so the summaries are taken again.
    invalidateSummaries();
    emit summariesChanged();
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Only data rows can be ticked, and only they may have children, and only while a detail is
    // set.
    const Place place = placeOf(index);
    switch (place.kind) {
    case RowKind::Group:
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    case RowKind::DetailHeader:
        return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    case RowKind::Detail:
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    case RowKind::Data:
        break;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!m_detail.isEnabled())
        flags |= Qt::ItemNeverHasChildren;
    if (const GridColumn *column = visibleColumn(index.column()); column && column->isEditable())
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

// Vertical headers are left to the base class; horizontal ones show the caption and, when set, the
// header hint as tooltip.
QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return QAbstractItemModel::headerData(section, orientation, role);
    const GridColumn *column = visibleColumn(section);
    switch (role) {
    case Qt::DisplayRole:
        return column ? column->caption : QString();
    case Qt::ToolTipRole:
        return column && !column->headerHint.isEmpty() ? QVariant(column->headerHint) : QVariant();
    default:
        return {};
    }
}
