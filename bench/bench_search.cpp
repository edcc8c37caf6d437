// The catalogue search page on the demo database, from pressing "Bul" to the rows in the grid's
// model and the first screen of them drawn: the search statement, the grid, the search log and
// the history, for the searches dealers make most. Next to it, in the same run, a plain page:
// a straightforward statement over the priced sales view read through the same access layer,
// every cell formatted into a standard item model, and a table view over it. Then paging
// through a result of 5,000 rows in the page's grid and in the plain table.
#include "BenchSupport.h"
#include "RecordingShell.h"
#include "catalogue/SearchPage.h"
#include "companydb/DemoDatabase.h"
#include "companydb/EmbeddedCompanyDatabase.h"
#include "core/Clock.h"
#include "core/Dialogs.h"
#include "db/Query.h"
#include "session/TDataListeModul.h"
#include "ui/DataGrid.h"
#include "ui/DataGridView.h"
#include "ui/ModalRunner.h"
#include "ui/Session.h"
#include "ui/Workbench.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Both the page and the plain table are resized to this, so both draw the same screen area.
const QSize kScreen(1400, 900);
// Used as the user, the customer and the CARIKOD parameter, so the page and the plain statement
// show this customer's prices.
const QString kCustomer = QStringLiteral("120.01.001");

using bench::application;

// One demo database and one logged-in dealer for the whole run, built on first use.
class DemoSession {
public:
    // A function-local static, built on the first call and shared by every benchmark in the run.
    static DemoSession &instance() {
        static DemoSession session;
        return session;
    }
    Session &session() { return *m_session; }
    db::Connection &connection() { return m_session->dataModule().dbSirket; }

private:
    // The order matters here. The application must exist before the Session and widgets are made.
    // The clock is fixed before the build, so the data is dated the same day on every run.
    // connection() reaches into the data module, so it is only usable after createDataModule.
    DemoSession() {
        application();
        Clock::setFixed(QDateTime(QDate(2025, 6, 18), QTime(10, 0)));
        const QString path = m_folder.filePath(QStringLiteral("demo.sqlite"));
        DemoDatabase::build(path, Clock::today());
        m_session = std::make_unique<Session>(m_folder.path(), m_dialogs, m_modalRunner);
        m_session->createSettings();
        m_session->createUserObjects();
        m_session->createDataModule(EmbeddedCompanyDatabase::provider());
        connection().setConnectionString(QStringLiteral("Data Source=sqlite:") + path);
        connection().open();
        // Makes the dealer both the user and the customer, so the page's searches use kCustomer.
        TProgramUser &user = m_session->user();
        user.Plasiyermi = QStringLiteral("H");
        user.KullaniciKodu = kCustomer;
        user.CariKodu = kCustomer;
        user.TerninalNo = 1;
    }

    // Members are destroyed in reverse order, so the session goes before the runner, the dialogs
    // and the folder it was built with.
    QTemporaryDir m_folder;
    bench::SilentDialogs m_dialogs;
    ModalRunner m_modalRunner;
    std::unique_ptr<Session> m_session;
};

struct Criteria {
    QString text;
    QString brand;
    QString make;
};

const Criteria kOneWord{QStringLiteral("BALATA"), {}, {}};
const Criteria kTwoWords{QStringLiteral("FREN DİSKİ"), {}, {}};
const Criteria kBrand{{}, QStringLiteral("POLAT FREN"), {}};
const Criteria kMake{{}, {}, QStringLiteral("FIAT")};
// Split on spaces this gives five words: "'", "OR", "1=1", "--" and "%_[A-Z]". The plain statement
// binds each one as a parameter, so the quote cannot end the statement, but % and _ still act as
// LIKE wildcards there.
const Criteria kHostile{QStringLiteral("' OR 1=1 -- %_[A-Z]"), {}, {}};
// Gives 3,000 words. The plain statement uses only the first 40 of them.
const Criteria kLongText{QStringLiteral("DİSKİ ").repeated(3000), {}, {}};

// Filling with white first keeps the pixels of the previous draw from showing through.
void paintViewport(QAbstractItemView *view, QImage &canvas) {
    canvas.fill(Qt::white);
    view->viewport()->render(&canvas);
}

// The search page as a dealer sees it, with its lists loaded. The page tells when the rows are
// in its grid's model (before the search is logged and the screen drawn).
struct PageUnderTest {
    Workbench workbench;
    RecordingShell shell;
    SearchPage page{DemoSession::instance().session(), shell, workbench};
    QImage canvas;
    QElapsedTimer clock;
    // Summed over all iterations, each time currentProductChanged fires after search() has
    // restarted the clock.
    qint64 toRowsNs = 0;

    // The signal is connected before anything else, and the canvas is sized only after show() and
    // processEvents(), so it takes the viewport's final size.
    PageUnderTest() {
        QObject::connect(&page, &SearchPage::currentProductChanged, &page,
                         [this] { toRowsNs += clock.nsecsElapsed(); });
        page.loadFilterLists();
        page.resize(kScreen);
        page.show();
        QCoreApplication::processEvents();
        canvas =
            QImage(page.grdArama->view()->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    }
    // Clearing first keeps the last criteria from carrying over. For a text not in a list,
    // findText gives -1, and setCurrentIndex(-1) leaves the box with no current item.
    void choose(const Criteria &criteria) {
        page.actTemizleExecute();
        page.edtHizliArama->setText(criteria.text);
        page.cmbMarka->setCurrentIndex(page.cmbMarka->findText(criteria.brand));
        page.cmbAracMarka->setCurrentIndex(page.cmbAracMarka->findText(criteria.make));
    }
    // The timed part covers the search, the grid filling and the first screen drawn; the time to
    // the model is collected separately through the signal.
    int search() {
        clock.start();
        page.actBulExecute();
        paintViewport(page.grdArama->view(), canvas);
        return page.grdArama->rowCount();
    }
};

// What a page without a search procedure of its own would do: read the customer's priced
// sales view and filter it with LIKE over the comparison forms, then format every cell.
struct PlainPage {
    // The table only points at the model, so it is owned here.
    std::unique_ptr<QStandardItemModel> model;
    QTableView table;
    QImage canvas;

    // Fixed 20-pixel rows keep the rows per screen from depending on cell contents.
    PlainPage() {
        application();
        table.resize(kScreen);
        table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table.verticalHeader()->setDefaultSectionSize(20);
        table.setSelectionBehavior(QAbstractItemView::SelectRows);
        table.show();
        QCoreApplication::processEvents();
        canvas = QImage(table.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    }

    // Example: "FREN DİSKİ" adds K0 = "FREN" and K1 = "DİSKİ", each as a LIKE with '%' joined
    // around it in SQL. Brand and make are exact matches, and the make goes through an EXISTS over
    // TB_STOKARAC.
    static db::RowSet query(const Criteria &criteria) {
        db::Query query(DemoSession::instance().connection());
        query.addLine(QStringLiteral("SELECT v.* FROM VW_SATIS v WHERE v.CARI_KOD = :CARIKOD"));
        query.bind(QStringLiteral("CARIKOD"), kCustomer);
        const QStringList words = criteria.text.split(u' ', Qt::SkipEmptyParts);
        for (int i = 0; i < words.size() && i < 40; ++i) {
            const QString name = QStringLiteral("K%1").arg(i);
            query.addLine(QStringLiteral("AND dbo.af_EngChange(v.STOK_ADI,'') LIKE "
                                         "'%' || dbo.af_EngChange(:%1,'') || '%'")
                              .arg(name));
            query.bind(name, words.at(i));
        }
        if (!criteria.brand.isEmpty()) {
            query.addLine(QStringLiteral("AND v.MARKA = :MARKA"));
            query.bind(QStringLiteral("MARKA"), criteria.brand);
        }
        if (!criteria.make.isEmpty()) {
            query.addLine(QStringLiteral("AND EXISTS (SELECT 1 FROM TB_STOKARAC a WHERE "
                                         "a.STOK_KODU = v.STOK_KODU AND a.ARAC_MARKA = :MAKE)"));
            query.bind(QStringLiteral("MAKE"), criteria.make);
        }
        // At most 1,000 rows reach the formatting step.
        query.addLine(QStringLiteral("ORDER BY v.STOK_ADI LIMIT 1000"));
        return query.open();
    }

    // The new model is fully filled before setModel, and the old one is deleted by the move only
    // after the table has stopped pointing at it. A double such as 12.5 is shown as "12.50"; other
    // values use toString.
    void show(const db::RowSet &rows) {
        const int fields = int(rows.fieldNames().size());
        auto filled = std::make_unique<QStandardItemModel>(rows.rowCount(), fields);
        filled->setHorizontalHeaderLabels(rows.fieldNames());
        for (int row = 0; row < rows.rowCount(); ++row) {
            const QVariantList &values = rows.rows().at(row);
            for (int field = 0; field < fields; ++field) {
                const QVariant &value = values.at(field);
                auto *item = new QStandardItem(value.typeId() == QMetaType::Double
                                                   ? QString::number(value.toDouble(), 'f', 2)
                                                   : value.toString());
                filled->setItem(row, field, item);
            }
        }
        table.setModel(filled.get());
        model = std::move(filled);
        // Lays the rows out now, so the paint that follows draws them.
        table.doItemsLayout();
        paintViewport(&table, canvas);
    }

    int search(const Criteria &criteria) {
        const db::RowSet rows = query(criteria);
        show(rows);
        return rows.rowCount();
    }
};

// The page is built once per benchmark. Choosing the criteria is paused out of the timing.
// to_model_ms divides the summed time by the iterations, and max guards against zero iterations.
void pageSearch(benchmark::State &state, const Criteria &criteria) {
    DemoSession::instance(); // built once, outside the timing
    PageUnderTest under;
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        under.choose(criteria);
        state.ResumeTiming();
        rows = under.search();
    }
    state.counters["rows"] = rows;
    // Milliseconds from "Bul" to the rows in the model, per search.
    state.counters["to_model_ms"] =
        double(under.toRowsNs) / 1e6 / double(std::max<int64_t>(1, state.iterations()));
}

// Here the whole statement, the formatting and the drawing are timed, since the criteria go
// straight into the statement.
void plainSearch(benchmark::State &state, const Criteria &criteria) {
    DemoSession::instance(); // built once, outside the timing
    PlainPage plain;
    int rows = 0;
    for (auto _ : state)
        rows = plain.search(criteria);
    state.counters["rows"] = rows;
}

// Five main groups' searches, a thousand rows each, make one result of 5,000 rows.
const db::RowSet &fiveThousandRows() {
    // Computed once, on first use, by running ap_Liste once for each main group pattern. The field
    // names kept are those of the last part, and the rows are appended in group order.
    static const db::RowSet rows = [] {
        QStringList names;
        QList<QVariantList> all;
        for (const char *group : {"10%", "20%", "30%", "40%", "50%"}) {
            db::Query query(DemoSession::instance().connection(),
                            QStringLiteral("EXEC ap_Liste :METIN,:MARKA,:CARIKOD,:ANAGRUP,"
                                           ":ALTGRUP1,:ALTGRUP2,:ARACMARKA,:ARACMODEL,:MUADIL,"
                                           ":TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER"));
            for (const char *empty : {"METIN", "MARKA", "ALTGRUP1", "ALTGRUP2", "ARACMARKA",
                                      "ARACMODEL", "MUADIL", "TAMAMLAYICI", "STOKDURUM"})
                query.bind(QLatin1String(empty), QString());
            query.bind(QStringLiteral("CARIKOD"), kCustomer);
            query.bind(QStringLiteral("ANAGRUP"), QLatin1String(group));
            query.bind(QStringLiteral("KMP"), false);
            query.bind(QStringLiteral("YENI"), false);
            query.bind(QStringLiteral("ISPLASIYER"), false);
            const db::RowSet &part = query.open();
            names = part.fieldNames();
            all += part.rows();
        }
        return db::RowSet(names, all);
    }();
    return rows;
}

// Pages from the top to the bottom, drawing every page; returns the pages drawn.
int64_t pageThrough(QAbstractItemView *view, QImage &canvas) {
    QScrollBar *bar = view->verticalScrollBar();
    int64_t pages = 0;
    for (int value = 0;; value += bar->pageStep()) {
        bar->setValue(value);
        paintViewport(view, canvas);
        ++pages;
        if (value >= bar->maximum())
            break;
    }
    return pages;
}

// The rows go straight into the grid, bypassing the search. Laying them out before the loop gives
// the scroll bar its range.
void BM_PageScroll5000(benchmark::State &state) {
    DemoSession::instance();
    const db::RowSet &rows = fiveThousandRows();
    PageUnderTest under;
    under.page.grdArama->setRows(rows);
    under.page.grdArama->view()->doItemsLayout();
    int64_t pages = 0;
    for (auto _ : state)
        pages += pageThrough(under.page.grdArama->view(), under.canvas);
    state.counters["rows"] = rows.rowCount();
    // Average pages drawn per iteration.
    state.counters["pages"] = benchmark::Counter(double(pages) / double(state.iterations()));
}

// All 5,000 rows are formatted once, outside the timing, so only scrolling and drawing are
// measured.
void BM_PlainScroll5000(benchmark::State &state) {
    DemoSession::instance();
    const db::RowSet &rows = fiveThousandRows();
    PlainPage plain;
    plain.show(rows);
    int64_t pages = 0;
    for (auto _ : state)
        pages += pageThrough(&plain.table, plain.canvas);
    state.counters["rows"] = rows.rowCount();
    state.counters["pages"] = benchmark::Counter(double(pages) / double(state.iterations()));
}

// Each Page/Plain pair runs the same criteria.
void BM_PageOneWord(benchmark::State &state) {
    pageSearch(state, kOneWord);
}
void BM_PlainOneWord(benchmark::State &state) {
    plainSearch(state, kOneWord);
}
void BM_PageTwoWords(benchmark::State &state) {
    pageSearch(state, kTwoWords);
}
void BM_PlainTwoWords(benchmark::State &state) {
    plainSearch(state, kTwoWords);
}
void BM_PageBrand(benchmark::State &state) {
    pageSearch(state, kBrand);
}
void BM_PlainBrand(benchmark::State &state) {
    plainSearch(state, kBrand);
}
void BM_PageVehicleMake(benchmark::State &state) {
    pageSearch(state, kMake);
}
void BM_PlainVehicleMake(benchmark::State &state) {
    plainSearch(state, kMake);
}
void BM_PageHostileText(benchmark::State &state) {
    pageSearch(state, kHostile);
}
void BM_PlainHostileText(benchmark::State &state) {
    plainSearch(state, kHostile);
}
void BM_PageLongText(benchmark::State &state) {
    pageSearch(state, kLongText);
}
void BM_PlainLongText(benchmark::State &state) {
    plainSearch(state, kLongText);
}

} // namespace

// Registered in pairs, so each page result sits next to its plain counterpart.
BENCHMARK(BM_PageOneWord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainOneWord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageTwoWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainTwoWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageBrand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainBrand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageVehicleMake)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainVehicleMake)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageHostileText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainHostileText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageLongText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLongText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageScroll5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainScroll5000)->Unit(benchmark::kMillisecond);
