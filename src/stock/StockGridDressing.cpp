/*
 * Dresses the search, basket and order-balance grids with icons, hover hints and colours. Each
 * public function builds one StockHints from the context and shares it among that grid's hint
 * callbacks. iconColumn turns a named column into an icon column, hintColumn attaches a hover
 * rule, and the style callbacks colour balance cells and campaign rows. iconColumn clears a
 * column's hint, so a column's hintColumn call must come after its iconColumn call. Every hint and
 * style callback catches its own failures, so hovering or drawing a row never throws into the
 * grid.
 */
#include "StockGridDressing.h"

#include "StockStates.h"
#include "core/Dialogs.h"
#include "core/TProperties.h"
#include "ui/DataGrid.h"
#include "ui/ErrorInfo.h"
#include "ui/PageSettings.h"

#include <memory>

namespace {

using Codes = QHash<QString, GridColumn::CodeIcon>;
using Hints = std::shared_ptr<const StockHints>;
// A hint rule over the hints, the row and the cell's own value.
using Rule = std::function<QString(const StockHints &, const DataGridRow &, const QVariant &)>;

// The field every row's look-ups are keyed by; the open-order, supplier-stock and note look-ups
// receive it.
const QString kStockCode = QStringLiteral("stok_kodu");

QString stockCodeOf(const DataGridRow &row) {
    return row.value(kStockCode).toString();
}

// A code column shows only its icon, centred.
void iconColumn(DataGrid &grid, const QString &name, const Codes &codes) {
    // The code table is assigned into the column, so the icons come from this table from now on.
    grid.changeColumn(name, [&codes](GridColumn &column) {
        column.kind = GridColumn::Kind::Icon;
        column.alignment = Qt::AlignHCenter;
        column.codes = codes;
        // Clearing here wipes any hint set before, which is why hintColumn always follows
        // iconColumn for the same column.
        column.hint = {};
    });
}

// The column's hint from a rule. A row that cannot be read is reported as a failing look-up
// would be, and gives no hint: nothing leaves a hint.
void hintColumn(DataGrid &grid, const QString &name, const Hints &hints, Rule rule) {
    grid.changeColumn(name, [&](GridColumn &column) {
        // The shared pointer is captured by value, so the StockHints lives as long as any column
        // hint that uses it, even after the dressing function returns.
        column.hint = [hints, rule](const DataGridRow &row, const GridColumn &own) -> QString {
            try {
                // The third argument is the cell's own value, read from the row by the column's
                // field; rules that need other fields read them from the row.
                return rule(*hints, row, row.value(own.field));
            } catch (...) {
                // Reporting is optional: with no handler in the context, a failure just leaves the
                // cell without a hint.
                if (const auto &report = hints->context().reportError) {
                    // A throwing handler is swallowed too, so the hint callback itself never
                    // throws.
                    try {
                        report(std::current_exception());
                    } catch (...) {
                    }
                }
            }
            // Reached only after a failure, since every successful rule returns inside the try.
            return {};
        };
    });
}

void balanceColumn(DataGrid &grid, const QString &name, const QString &caption) {
    // The balance column's caption follows the caption of the same depot's stock-state column.
    grid.changeColumn(name, [&caption](GridColumn &column) {
        column.caption = caption;
        // The field is looked up in the row so that a result without it keeps the default
        // colours instead of reading as an empty balance.
        column.cellStyle = [field = column.field](const DataGridRow &row,
                                                  const QVariant &) -> DataGridCellStyle {
            try {
                return StockGridDressing::balanceStyle(row.value(field));
            } catch (...) {
                // A failing read gives the grid's default style for the cell.
                return {};
            }
        };
    });
}

// Only the background is set, to the campaign-row colour from the page settings; the text colour
// stays the grid's default.
DataGridCellStyle campaignStyle(const DataGridRow &row, const PageSettings &settings) {
    if (StockStates::numberOf(row.value(QStringLiteral("KAMPANYA"))) > 0)
        return {settings.grid.campaignRow, {}, false};
    return {};
}

// Depot index 0, 1 and 2 take StokDurumCaption, StokDurumCaption1 and StokDurumCaption2. A fourth
// name would get a default-constructed caption from QList::value instead of an out-of-range read.
void statusColumns(DataGrid &grid, const QStringList &names, const StockHints::Context &context) {
    // The caption is read once, when the grid is dressed, so the icon table keeps it until the
    // grid is dressed again. fixedStatus hints read the caption anew on each hover.
    const QString caption =
        context.callCaption ? context.callCaption() : StockStates::defaultCallCaption();
    const QStringList captions{context.properties.StokDurumCaption,
                               context.properties.StokDurumCaption1,
                               context.properties.StokDurumCaption2};
    for (int depot = 0; depot < names.size(); ++depot) {
        iconColumn(grid, names.at(depot), StockStates::statusCodes(caption));
        grid.setColumnCaption(names.at(depot), captions.value(depot));
    }
}

void equivalentsColumn(DataGrid &grid, const StockHints::Context &context) {
    // The lambda reads MuadilVarYok through a pointer into the context, so those properties must
    // outlive whatever keeps the lambda.
    const TProperties *properties = &context.properties;
    iconColumn(
        grid, QStringLiteral("muadil"),
        StockStates::equivalentsCodesFollowing([properties] { return properties->MuadilVarYok; }));
}

void factoryStockColumn(DataGrid &grid, const Hints &hints) {
    const QString name = QStringLiteral("TSTOKDURUM");
    iconColumn(grid, name, StockStates::factoryStockCodes());
    // The hint goes through supplierStock, so a failing look-up is reported and the cell shows no
    // hint.
    hintColumn(grid, name, hints,
               [](const StockHints &h, const DataGridRow &row, const QVariant &) {
                   return h.supplierStock(stockCodeOf(row));
               });
}

// fixedStatus and basketStatus are plain functions so the same rule can be passed to several
// columns and grids.
QString fixedStatus(const StockHints &hints, const DataGridRow &, const QVariant &code) {
    return hints.fixedStatus(code);
}

QString basketStatus(const StockHints &hints, const DataGridRow &row, const QVariant &code) {
    return hints.basketStatus(code, stockCodeOf(row));
}

} // namespace

// Only a number above 0 is green: a balance of 0 or -2 is red with white text.
DataGridCellStyle StockGridDressing::balanceStyle(const QVariant &value) {
    if (StockStates::numberOf(value) > 0)
        return {QColor(121, 255, 121), QColor(Qt::black), false};
    return {QColor(255, 91, 91), QColor(Qt::white), false};
}

void StockGridDressing::dressSearchGrid(DataGrid &grid, const StockHints::Context &context) {
    // Context holds references and functions, so this copy still refers to the caller's
    // connection, user, settings and dialogs.
    const auto hints = std::make_shared<const StockHints>(context);

    statusColumns(grid, {"stok_durum", "stok_durum1", "stok_durum2"}, context);
    hintColumn(grid, "stok_durum", hints,
               [](const StockHints &h, const DataGridRow &row, const QVariant &code) {
                   return h.searchStatus(code, stockCodeOf(row));
               });
    // The open orders are read for the head office only, so the other depots keep their
    // fixed hints.
    hintColumn(grid, "stok_durum1", hints, fixedStatus);
    // The third depot's hint is the same lead-time text on every row, whatever the code.
    hintColumn(grid, "stok_durum2", hints,
               [](const StockHints &, const DataGridRow &, const QVariant &) {
                   return StockStates::leadTimeHint();
               });
    factoryStockColumn(grid, hints);

    equivalentsColumn(grid, context);
    hintColumn(grid, "muadil", hints,
               [](const StockHints &h, const DataGridRow &, const QVariant &value) {
                   return h.searchEquivalents(value);
               });
    // The complement hint shows only for values above 0.
    iconColumn(grid, "tamamlayici", StockStates::complementCodes());
    hintColumn(grid, "tamamlayici", hints,
               [](const StockHints &, const DataGridRow &, const QVariant &value) {
                   return StockHints::complement(value);
               });
    // These three columns and the two below get icons only, so hovering them shows no hint.
    iconColumn(grid, "KAMPANYA", StockStates::campaignCodes());
    iconColumn(grid, "KMP_ACIKLAMA", StockStates::campaignNoteCodes());
    iconColumn(grid, "STOKNOT", StockStates::stockNoteCodes());
    hintColumn(grid, "STOKNOT", hints,
               [](const StockHints &h, const DataGridRow &row, const QVariant &value) {
                   return h.stockNote(value, stockCodeOf(row));
               });
    iconColumn(grid, "STOKICON", StockStates::purchaseCodes());
    iconColumn(grid, "IMG", StockStates::pictureCodes());

    // The seven rates are read in the positions priceBreakdown expects: oran1 to oran3 first,
    // oran4 fourth, ORAN5 to ORAN7 last. For example, 10, 5, 0, 0, 2, 0, 0 reads "İskonto :
    // %10+5++2".
    hintColumn(grid, "LISTE_FIAT", hints,
               [](const StockHints &, const DataGridRow &row, const QVariant &) {
                   QList<double> rates;
                   for (const char *field :
                        {"oran1", "oran2", "oran3", "oran4", "ORAN5", "ORAN6", "ORAN7"})
                       rates.append(StockStates::numberOf(row.value(QLatin1String(field))));
                   return StockHints::priceBreakdown(
                       rates, StockStates::numberOf(row.value(QStringLiteral("netmaliyet"))),
                       StockStates::numberOf(row.value(QStringLiteral("KDVNETMALIYET"))));
               });
    // The own-price hint is KDVNETMALIYET in the money format, with no currency.
    hintColumn(grid, "sizin_fiat", hints,
               [](const StockHints &, const DataGridRow &row, const QVariant &) {
                   return StockHints::yourPrice(
                       StockStates::numberOf(row.value(QStringLiteral("KDVNETMALIYET"))));
               });

    const TProperties &properties = context.properties;
    balanceColumn(grid, "stok_bakiye", properties.StokDurumCaption);
    balanceColumn(grid, "stok_bakiye1", properties.StokDurumCaption1);
    balanceColumn(grid, "stok_bakiye2", properties.StokDurumCaption2);

    // Drawing goes on whatever a row holds: a row that cannot be read keeps its colours.
    const PageSettings *settings = &context.pageSettings;
    // The campaign colour is read through the pointer on every draw, so a changed setting shows on
    // the next redraw.
    grid.setRowStyleProvider([settings](const DataGridRow &row) -> DataGridCellStyle {
        try {
            return campaignStyle(row, *settings);
        } catch (...) {
            return {};
        }
    });
}

void StockGridDressing::dressBasketGrid(DataGrid &grid, const StockHints::Context &context) {
    const auto hints = std::make_shared<const StockHints>(context);

    statusColumns(grid, {"stok_durum", "stok_durum1", "stok_durum2"}, context);
    // Only the first depot can give open-order text; the other two depots always give the fixed
    // hint.
    hintColumn(grid, "stok_durum", hints, basketStatus);
    hintColumn(grid, "stok_durum1", hints, fixedStatus);
    hintColumn(grid, "stok_durum2", hints, fixedStatus);
    factoryStockColumn(grid, hints);
    // The basket's "M" is the number of equivalent products, shown as a number: the stock
    // pictures of the product lists' 1/2 codes would turn a count of 3 into an empty cell.
    iconColumn(grid, "IMG", StockStates::pictureCodes());

    const TProperties &properties = context.properties;
    balanceColumn(grid, "STOK_BAKIYE", properties.StokDurumCaption);
    balanceColumn(grid, "STOK_BAKIYE1", properties.StokDurumCaption1);
    balanceColumn(grid, "STOK_BAKIYE2", properties.StokDurumCaption2);

    // A row the basket cannot read is told to the user. Rows are drawn over and over, so the
    // same failure is told once until a row reads again, and never while it is being told.
    struct Reporting {
        bool busy = false;
        QString lastMessage;
    };
    // The state is held behind a shared pointer so every copy of the style provider shares one
    // busy flag and one last message.
    const auto reporting = std::make_shared<Reporting>();
    const PageSettings *settings = &context.pageSettings;
    Dialogs *dialogs = &context.dialogs;
    grid.setRowStyleProvider([settings, dialogs, reporting](const DataGridRow &row) {
        try {
            const DataGridCellStyle style = campaignStyle(row, *settings);
            // Clearing the message after a readable row re-arms the report for a failure that was
            // already told.
            reporting->lastMessage.clear();
            return style;
        } catch (...) {
            const QString message =
                QStringLiteral("Hata : ") +
                ErrorInfo::fromException(std::current_exception(), QString()).message;
            // Two rows failing with the same message give one dialog. A readable row in between
            // lets the third identical failure show again.
            if (!reporting->busy && message != reporting->lastMessage) {
                reporting->busy = true;
                reporting->lastMessage = message;
                try {
                    // A failure in the dialog itself is swallowed, and busy is reset either way,
                    // so later failures can still be told.
                    dialogs->uyari(message, Dialogs::Dikkat);
                } catch (...) {
                }
                reporting->busy = false;
            }
        }
        // Only a failing row reaches here, since a readable row returns its campaign style inside
        // the try.
        return DataGridCellStyle();
    });
}

void StockGridDressing::dressOrderBalanceGrid(DataGrid &grid, const StockHints::Context &context) {
    // The order-balance grid gets only its single stock-state column: no balance colours and no
    // row style.
    const auto hints = std::make_shared<const StockHints>(context);
    const QString name = QStringLiteral("STOK_DURUM");
    const QString caption =
        context.callCaption ? context.callCaption() : StockStates::defaultCallCaption();
    iconColumn(grid, name, StockStates::statusCodes(caption));
    hintColumn(grid, name, hints, basketStatus);
}
