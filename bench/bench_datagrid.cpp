// The data grid on a result of search size: filling it and paging through it with every page
// drawn, next to a plain table view over a standard item model filled with texts formatted in
// advance, which is what a grid without lazy formatting costs.
#include "BenchSupport.h"
#include "core/DateFormat.h"
#include "core/NumberFormat.h"
#include "ui/DataGrid.h"
#include "ui/DataGridView.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Twenty thousand rows of forty fields, so one plain fill creates 800,000 standard items.
constexpr int kRows = 20000;
constexpr int kFields = 40;
// Both the grid and the plain table get this size, and the painting canvas takes the size of the
// viewport that results from it.
const QSize kWindow(1280, 800);

using bench::application;

// Field index maps to the same kind in the generated data, the grid columns and the plain model,
// so both grids show identical content.
enum class FieldKind { Text, Money, Date, Code };

// Ten texts, sixteen amounts, six dates (half as the embedded engine's text, half as dates),
// eight stock codes: the mix of a catalogue search.
FieldKind kindOf(int field) {
    // Each bound is an exclusive upper limit: field 9 is the last text, 10 the first amount, 26
    // the first date, and 32 to 39 are the codes.
    if (field < 10)
        return FieldKind::Text;
    if (field < 26)
        return FieldKind::Money;
    if (field < 32)
        return FieldKind::Date;
    return FieldKind::Code;
}

// Eight codes, but only the first seven get an icon, so the eighth stands for a code the icon
// table does not know.
const QStringList &stockCodes() {
    static const QStringList codes{"1VAR", "2KRT", "3YOL", "4SU", "5YOK", "3ARA", "3MAL", "X"};
    return codes;
}

// Built once on the first call and shared by every later fill of both grids, so both format
// exactly the same values.
const db::RowSet &searchResult() {
    static const db::RowSet result = [] {
        QStringList names;
        for (int field = 0; field < kFields; ++field)
            names.append(QStringLiteral("F%1").arg(field));
        QList<QVariantList> rows;
        rows.reserve(kRows);
        for (int row = 0; row < kRows; ++row) {
            QVariantList values;
            values.reserve(kFields);
            for (int field = 0; field < kFields; ++field) {
                switch (kindOf(field)) {
                case FieldKind::Text:
                    // Putting the row and field numbers into the text makes every text cell
                    // distinct.
                    values.append(
                        QStringLiteral("ÜRÜN %1-%2 FREN BALATASI ÖN").arg(row).arg(field));
                    break;
                case FieldKind::Money:
                    // Worked example: row 0, field 10 gives 10130 % 250000 = 10130, then 101.30 -
                    // 300 = -198.70; values span -300.00 to 2199.99, so negatives and four-digit
                    // amounts both occur.
                    values.append((row * 37 + field * 1013) % 250000 / 100.0 - 300.0);
                    break;
                case FieldKind::Date:
                    // Even date fields hold QDate values one day apart per row, wrapping after 365
                    // rows; odd ones hold text with month row % 12 + 1 and day row % 28 + 1,
                    // zero-padded to two digits, so every text names a day that exists in any
                    // month.
                    if (field % 2 == 0)
                        values.append(QDate(2025, 1, 1).addDays(row % 365));
                    else
                        values.append(QStringLiteral("2025-%1-%2 10:15:00.000")
                                          .arg(row % 12 + 1, 2, 10, QLatin1Char('0'))
                                          .arg(row % 28 + 1, 2, 10, QLatin1Char('0')));
                    break;
                case FieldKind::Code:
                    // The code cycles with row plus field: row 0, field 39 gives index 7, the code
                    // without an icon.
                    values.append(stockCodes().at((row + field) % stockCodes().size()));
                    break;
                }
            }
            rows.append(values);
        }
        return db::RowSet(names, rows);
    }();
    return result;
}

// Hue code * 40 gives the seven icons distinct hues from 0 to 240, inside QColor's 0 to 359 range.
QIcon codeIcon(int code) {
    QPixmap pixmap(14, 14);
    pixmap.fill(QColor::fromHsv(code * 40, 200, 220));
    return QIcon(pixmap);
}

// Maps each of the first seven codes to its icon, with the code itself as the text.
QHash<QString, GridColumn::CodeIcon> codeTable() {
    QHash<QString, GridColumn::CodeIcon> table;
    for (int i = 0; i < 7; ++i)
        table.insert(stockCodes().at(i), {codeIcon(i), stockCodes().at(i)});
    return table;
}

// Column names repeat the field names F0 to F39 that searchResult generates, one column per field
// in the same order.
QList<GridColumn> gridColumns() {
    const QHash<QString, GridColumn::CodeIcon> codes = codeTable();
    QList<GridColumn> columns;
    for (int field = 0; field < kFields; ++field) {
        const QString name = QStringLiteral("F%1").arg(field);
        switch (kindOf(field)) {
        case FieldKind::Text:
            columns.append(GridColumn::text(name, name, name, 140));
            break;
        case FieldKind::Money:
            columns.append(GridColumn::number(name, name, name, QStringLiteral(",0.00;-,0.00")));
            break;
        case FieldKind::Date:
            columns.append(GridColumn::date(name, name, name, QStringLiteral("dd.mm.yyyy")));
            break;
        case FieldKind::Code:
            columns.append(GridColumn::icon(name, name, name, codes));
            break;
        }
    }
    return columns;
}

struct OurGrid {
    // Members are initialised in declaration order, so this runs first and the application exists
    // before the DataGrid is constructed.
    QApplication &app = application(); // before any widget
    DataGrid grid;
    OurGrid() {
        grid.resize(kWindow);
        grid.setColumns(gridColumns());
        // The campaign rows' style is asked for every drawn cell, as on the search page.
        grid.setRowStyleProvider([](const DataGridRow &row) {
            // By the amounts formula, F12 exceeds 2000 only where (row * 37 + 12156) % 250000 is
            // above 230000, which holds for about 8% of the rows.
            return row.value(QStringLiteral("F12")).toDouble() > 2000
                       ? DataGridCellStyle{QColor(255, 220, 150), {}}
                       : DataGridCellStyle{};
        });
        grid.show();
        // Lets the show and first layout finish before any timing starts.
        QCoreApplication::processEvents();
    }
    QAbstractItemView *view() const { return grid.view(); }
    // Each call hands the whole result to the grid again and lays out its items, so every timed
    // iteration repeats the complete fill.
    void fill() {
        grid.setRows(searchResult());
        grid.view()->doItemsLayout();
    }
};

// What a grid does when it formats every cell as the rows arrive: a fresh standard item model
// filled before the view sees it (so that no view listens to each item), then shown.
struct PlainGrid {
    QApplication &app = application(); // before any widget
    std::unique_ptr<QStandardItemModel> model;
    QTableView table;
    PlainGrid() {
        table.resize(kWindow);
        table.setSelectionBehavior(QAbstractItemView::SelectRows);
        // Every row gets one fixed height of 20 pixels, which the user cannot drag to change.
        table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table.verticalHeader()->setDefaultSectionSize(20);
        table.show();
        QCoreApplication::processEvents();
    }
    QAbstractItemView *view() { return &table; }
    void fill() {
        // Made once on the first fill, in the same order as codeTable, so icon i here matches the
        // icon of code i in the data grid.
        static const QList<QIcon> icons = [] {
            QList<QIcon> list;
            for (int i = 0; i < 7; ++i)
                list.append(codeIcon(i));
            return list;
        }();
        const db::RowSet &result = searchResult();
        auto filled = std::make_unique<QStandardItemModel>(kRows, kFields);
        for (int row = 0; row < kRows; ++row) {
            const QVariantList &values = result.rows().at(row);
            for (int field = 0; field < kFields; ++field) {
                const QVariant &value = values.at(field);
                auto item = std::make_unique<QStandardItem>();
                switch (kindOf(field)) {
                case FieldKind::Text:
                    item->setText(value.toString());
                    break;
                case FieldKind::Money:
                    item->setText(NumberFormat::formatFloat(QStringLiteral(",0.00;-,0.00"),
                                                            value.toDouble()));
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                    break;
                case FieldKind::Date:
                    item->setText(DateFormat::formatDateTime(
                        QStringLiteral("dd.mm.yyyy"),
                        value.typeId() == QMetaType::QDate
                            ? QDateTime(value.toDate(), QTime(0, 0))
                            : QDateTime::fromString(value.toString().left(19),
                                                    QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
                    break;
                case FieldKind::Code: {
                    const qsizetype code = stockCodes().indexOf(value.toString());
                    // indexOf gives -1 for an unknown code and 7 for the eighth code; both leave
                    // the cell without an icon.
                    if (code >= 0 && code < icons.size())
                        item->setIcon(icons.at(code));
                    break;
                }
                }
                filled->setItem(row, field, item.release()); // the model owns its items
            }
        }
        table.setModel(filled.get());
        model = std::move(filled); // the previous model goes only after the view left it
        table.doItemsLayout();
    }
};

// Draws what the viewport shows, as the screen would.
void paintViewport(QAbstractItemView *view, QImage &canvas) {
    // Clearing first keeps the previous frame from showing wherever the viewport draws nothing.
    canvas.fill(Qt::white);
    view->viewport()->render(&canvas);
}

template <typename Grid> void fillBenchmark(benchmark::State &state) {
    Grid grid;
    for (auto _ : state)
        grid.fill();
    // Items processed count rows, so the report reads as rows filled per second.
    state.SetItemsProcessed(state.iterations() * kRows);
}

template <typename Grid> void fillAndFirstPageBenchmark(benchmark::State &state) {
    Grid grid;
    // The canvas is made once at the viewport's size, outside the loop, so only filling and
    // painting are timed.
    QImage canvas(grid.view()->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        grid.fill();
        paintViewport(grid.view(), canvas);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

template <typename Grid> void scrollBenchmark(benchmark::State &state) {
    Grid grid;
    // Filled once before the loop; only scrolling and painting are timed.
    grid.fill();
    QScrollBar *bar = grid.view()->verticalScrollBar();
    QImage canvas(grid.view()->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    int64_t pages = 0;
    for (auto _ : state) {
        // Each step moves one page, and the scroll bar clamps values past its maximum. Example:
        // maximum 1000, page step 300 paints at 0, 300, 600, 900 and 1000, five pages; testing
        // after the paint makes the clamped last page drawn exactly once.
        for (int value = 0;; value += bar->pageStep()) {
            bar->setValue(value);
            paintViewport(grid.view(), canvas);
            ++pages;
            if (value >= bar->maximum())
                break;
        }
    }
    // Items here are pages painted, and the pages counter divides by iterations to give pages per
    // full pass from top to bottom.
    state.SetItemsProcessed(pages);
    state.counters["pages"] = benchmark::Counter(double(pages) / double(state.iterations()));
}

void BM_DataGridFill(benchmark::State &state) {
    fillBenchmark<OurGrid>(state);
}
void BM_PlainGridFill(benchmark::State &state) {
    fillBenchmark<PlainGrid>(state);
}
void BM_DataGridFillAndFirstPage(benchmark::State &state) {
    fillAndFirstPageBenchmark<OurGrid>(state);
}
void BM_PlainGridFillAndFirstPage(benchmark::State &state) {
    fillAndFirstPageBenchmark<PlainGrid>(state);
}
void BM_DataGridScrollPages(benchmark::State &state) {
    scrollBenchmark<OurGrid>(state);
}
void BM_PlainGridScrollPages(benchmark::State &state) {
    scrollBenchmark<PlainGrid>(state);
}

} // namespace

BENCHMARK(BM_DataGridFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainGridFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataGridFillAndFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainGridFillAndFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataGridScrollPages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainGridScrollPages)->Unit(benchmark::kMillisecond);
