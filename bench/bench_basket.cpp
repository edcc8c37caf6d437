// The basket page on the demo database with a basket of 200 rows: opening it (the basket
// procedure, the grid and the totals) and adding a product (the basket insert and the
// reading that follows), and the same product through the whole order-line entry with its
// window. Next to them a plain basket: one statement joining the basket to the customer's
// price view, totals summed in the client, every cell formatted into a standard item model
// shown by a table view.
#include "BenchSupport.h"
#include "RecordingShell.h"
#include "companydb/DemoDatabase.h"
#include "companydb/EmbeddedCompanyDatabase.h"
#include "core/Clock.h"
#include "core/NumberFormat.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "ordering/BasketPage.h"
#include "ordering/BasketStore.h"
#include "ordering/OrderSubmission.h"
#include "ordering/TfrmSiparisEkle.h"
#include "session/TDataListeModul.h"
#include "ui/DataGrid.h"
#include "ui/DataGridView.h"
#include "ui/ModalRunner.h"
#include "ui/Session.h"
#include "ui/UnattendedDialogs.h"
#include "ui/Workbench.h"

#include <QApplication>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kBasketRows = 200;
// A customer whose demo basket is empty; the benchmark gives it 200 rows.
const QString kCustomer = QStringLiteral("120.01.002");
const QString kAdded = QStringLiteral("ARD-00172");

using bench::application;

// One demo database and one logged-in dealer terminal for the whole run, built on first use.
class DemoTerminal {
public:
    static DemoTerminal &instance() {
        static DemoTerminal terminal;
        return terminal;
    }
    Session &session() { return *m_session; }
    db::Connection &db() { return m_session->dataModule().dbSirket; }
    Workbench &workbench() { return m_workbench; }
    Shell &shell() { return m_shell; }
    ModalRunner &modalRunner() { return m_modalRunner; }

private:
    DemoTerminal() : m_dialogs(m_folder.filePath(QStringLiteral("dialogs.log"))) {
        application();
        Clock::setFixed(QDateTime(QDate(2025, 6, 18), QTime(10, 0)));
        const QString path = m_folder.filePath(QStringLiteral("demo.sqlite"));
        DemoDatabase::build(path, Clock::today());
        m_session = std::make_unique<Session>(m_folder.path(), m_dialogs, m_modalRunner);
        m_session->createSettings();
        m_session->createUserObjects();
        m_session->createDataModule(EmbeddedCompanyDatabase::provider());
        db().setConnectionString(QStringLiteral("Data Source=sqlite:") + path);
        db().open();
        m_session->loggedIn = true;
        TProgramUser &user = m_session->user();
        user.Plasiyermi = QStringLiteral("H");
        user.CariKodu = kCustomer;
        user.KullaniciKodu = kCustomer;
        user.TerninalNo = 1;
        fillBasket();
    }

    // 200 products of the catalogue, one row each, as the basket insert writes them.
    void fillBasket() {
        db::Query products(db(), QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE "
                                                "STOK_KODU <> :added ORDER BY STOK_KODU "
                                                "LIMIT :n"));
        products.bind(QStringLiteral("added"), kAdded);
        products.bind(QStringLiteral("n"), kBasketRows);
        db::RowSet &codes = products.open();
        const BasketStore store(db(), m_session->user());
        for (codes.first(); !codes.atEnd(); codes.next()) {
            BasketStore::Row row;
            row.stokKodu = codes.text(QStringLiteral("STOK_KODU"));
            row.miktar = 1 + codes.position() % 7;
            store.insertRow(row);
        }
    }

    QTemporaryDir m_folder;
    UnattendedDialogs m_dialogs;
    ModalRunner m_modalRunner;
    Workbench m_workbench;
    RecordingShell m_shell;
    std::unique_ptr<Session> m_session;
};

struct OurBasket {
    DemoTerminal &terminal = DemoTerminal::instance();
    BasketPage page{terminal.session(), terminal.shell(), terminal.workbench()};
    OurBasket() {
        page.resize(1280, 800);
        page.show();
        page.setOnShow(true); // reads the basket once
        QCoreApplication::processEvents();
    }
    int open() {
        page.actSepetOpen();
        page.grdSepet->view()->doItemsLayout();
        return page.grdSepet->rowCount();
    }
};

// The straightforward basket: the basket rows joined to the price view, every field of every
// row formatted up front, the totals summed here.
struct PlainBasket {
    DemoTerminal &terminal = DemoTerminal::instance();
    std::unique_ptr<QStandardItemModel> model;
    QTableView table;
    double total = 0;
    PlainBasket() {
        table.resize(1280, 800);
        table.show();
        QCoreApplication::processEvents();
    }
    int open() {
        db::Query query(terminal.db());
        query.addLine(QStringLiteral(
            "SELECT sp.sp_onay, sp.stok_kodu, v.STOK_ADI, v.IMG, sp.sp_not, sp.kayit_id, "
            "v.URETICI_KODU, sp.kayit_zamani, v.MARKA, sp.miktar, v.STOK_DURUM, v.STOK_DURUM1, "
            "v.STOK_DURUM2, v.TSTOKDURUM, v.STOK_BAKIYE, v.STOK_BAKIYE1, v.STOK_BAKIYE2, "
            "v.OLCU_BR1, v.LISTE_FIAT, v.ORAN1, v.ORAN2, v.ORAN3, v.ORAN4, v.ORAN5, v.ORAN6, "
            "v.ORAN7, sp.cep_isk, sp.OZELFIYAT, v.NET_FIYAT * (1 - sp.cep_isk / 100.0) AS NET, "
            "v.KDV_ORANI, v.KAMPANYA, sp.inckeyno"));
        query.addLine(QStringLiteral("FROM tb_sepet sp JOIN VW_SATIS v ON v.STOK_KODU = "
                                     "sp.stok_kodu AND v.CARI_KOD = sp.cari_kodu"));
        query.addLine(QStringLiteral("WHERE sp.cari_kodu = :c ORDER BY sp.inckeyno"));
        query.bind(QStringLiteral("c"), kCustomer);
        const db::RowSet &rows = query.open();
        const int fields = int(rows.fieldNames().size());
        auto filled = std::make_unique<QStandardItemModel>(rows.rowCount(), fields);
        total = 0;
        for (int row = 0; row < rows.rowCount(); ++row) {
            const QVariantList &values = rows.rows().at(row);
            for (int field = 0; field < fields; ++field) {
                const QVariant &value = values.at(field);
                auto item = std::make_unique<QStandardItem>();
                if (value.typeId() == QMetaType::Double)
                    item->setText(NumberFormat::formatFloat(QStringLiteral(",0.00;-,0.00"),
                                                            value.toDouble()));
                else
                    item->setText(value.toString());
                filled->setItem(row, field, item.release());
            }
            if (values.at(0).toInt() != 0) {
                const double net = values.at(28).toDouble() * values.at(9).toDouble();
                total += net * (1 + values.at(29).toDouble() / 100.0);
            }
        }
        table.setModel(filled.get());
        model = std::move(filled);
        table.doItemsLayout();
        return rows.rowCount();
    }
};

void addRow(DemoTerminal &terminal) {
    BasketStore::Row row;
    row.stokKodu = kAdded;
    row.miktar = 12;
    BasketStore(terminal.db(), terminal.session().user()).insertRow(row);
}

// Puts the basket back to its 200 rows, outside the timing.
void removeAdded(DemoTerminal &terminal) {
    db::Query query(terminal.db(),
                    QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu=:c AND stok_kodu=:s"));
    query.bind(QStringLiteral("c"), kCustomer);
    query.bind(QStringLiteral("s"), kAdded);
    query.exec();
}

void BM_BasketOpen(benchmark::State &state) {
    OurBasket basket;
    int rows = 0;
    for (auto _ : state)
        rows = basket.open();
    state.counters["rows"] = rows;
}

// The basket procedure alone, without the page: what of the opening is the server's.
void BM_BasketProcedure(benchmark::State &state) {
    DemoTerminal &terminal = DemoTerminal::instance();
    const BasketStore store(terminal.db(), terminal.session().user());
    int rows = 0;
    for (auto _ : state)
        rows = store.read(true).rows.rowCount();
    state.counters["rows"] = rows;
}

void BM_PlainBasketOpen(benchmark::State &state) {
    PlainBasket basket;
    int rows = 0;
    for (auto _ : state)
        rows = basket.open();
    state.counters["rows"] = rows;
}

// Our basket and the plain one add the same product and read the basket again.
template <typename Basket> void addProduct(benchmark::State &state) {
    Basket basket;
    int rows = 0;
    for (auto _ : state) {
        addRow(basket.terminal);
        rows = basket.open();
        state.PauseTiming();
        removeAdded(basket.terminal);
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}

void BM_BasketAddProduct(benchmark::State &state) {
    addProduct<OurBasket>(state);
}

void BM_PlainBasketAddProduct(benchmark::State &state) {
    addProduct<PlainBasket>(state);
}

// The whole entry from a product list: sales data, pending orders, basket row, the window
// built and filled, the checks, the insert, and the basket read again.
void BM_BasketAddThroughOrderLineWindow(benchmark::State &state) {
    OurBasket basket;
    DemoTerminal &terminal = basket.terminal;
    terminal.modalRunner().setInterceptor([](QDialog &dialog) {
        auto *window = qobject_cast<TfrmSiparisEkle *>(&dialog);
        if (!window)
            return int(QDialog::Rejected);
        window->numMiktar->setValue(24);
        window->btnSepeteEkle->click();
        return window->result();
    });
    int rows = 0;
    for (auto _ : state) {
        basket.page.orderLineEntry().SiparisEkleAc(kAdded, QStringLiteral("liste"));
        rows = basket.open();
        state.PauseTiming();
        removeAdded(terminal);
        state.ResumeTiming();
    }
    terminal.modalRunner().setInterceptor({});
    state.counters["rows"] = rows;
}

} // namespace

// Sending an order of 20 ticked lines: the whole submission (the checks, the pay-first
// question, the order procedure) next to the order procedure called on its own.
constexpr int kOrderLines = 20;
const QString kOrderCustomer = QStringLiteral("120.01.006");

void fillOrderBasket(DemoTerminal &terminal) {
    db::Query products(terminal.db(), QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT "
                                                     "ORDER BY STOK_KODU DESC LIMIT :n"));
    products.bind(QStringLiteral("n"), kOrderLines);
    db::RowSet &codes = products.open();
    TProgramUser user = terminal.session().user();
    user.CariKodu = kOrderCustomer;
    user.KullaniciKodu = kOrderCustomer;
    const BasketStore store(terminal.db(), user);
    for (codes.first(); !codes.atEnd(); codes.next()) {
        BasketStore::Row row;
        row.stokKodu = codes.text(QStringLiteral("STOK_KODU"));
        row.miktar = 2;
        store.insertRow(row);
    }
}

struct OrderCustomer {
    DemoTerminal &terminal = DemoTerminal::instance();
    TProgramUser saved = terminal.session().user();
    OrderCustomer() {
        // Orders never wait for a card payment here, and no question stops them.
        db::Query(terminal.db(), QStringLiteral("UPDATE tb_ayarlar SET SANALPOS_ISACTIVE=0"))
            .exec();
        TProgramUser &user = terminal.session().user();
        user.CariKodu = kOrderCustomer;
        user.KullaniciKodu = kOrderCustomer;
    }
    ~OrderCustomer() { terminal.session().user() = saved; }
};

void BM_SendOrder(benchmark::State &state) {
    application();
    OrderCustomer customer;
    Session &session = customer.terminal.session();
    // A basket page with ticked lines; the server computes the order.
    struct Host : OrderSubmission::Host {
        void reloadCustomer() override {}
        OrderSubmission::Basket basket() override {
            OrderSubmission::Basket basket;
            basket.genelToplam = 1000;
            basket.sevkiyatYeri = {QStringLiteral("MERKEZ"), QStringLiteral("01"), 1};
            basket.hasRows = true;
            return basket;
        }
        void postPendingEdit() override {}
        std::optional<OrderSubmission::OrderInfo> askOrderInfo() override {
            return OrderSubmission::OrderInfo{QStringLiteral("KARGO"), {}};
        }
        void showPaymentPage(const QString &) override {}
        void afterOrder() override {}
    } host;
    for (auto _ : state) {
        state.PauseTiming();
        fillOrderBasket(customer.terminal);
        state.ResumeTiming();
        if (OrderSubmission(session, host).actHemenSiparis() != OrderSubmission::Outcome::Sent)
            state.SkipWithError("the order was not sent");
    }
}
BENCHMARK(BM_SendOrder)->Unit(benchmark::kMillisecond);

void BM_OrderProcedureAlone(benchmark::State &state) {
    application();
    OrderCustomer customer;
    for (auto _ : state) {
        state.PauseTiming();
        fillOrderBasket(customer.terminal);
        state.ResumeTiming();
        db::Query query(customer.terminal.db());
        query.addLine(QStringLiteral("EXEC ap_SiparisKaydetDepo :CARIKOD,:PLASIYERMI,"
                                     ":PLASIYERKODU,:TERMINALNO,:TUMU,:SIPARISNOT,"));
        query.addLine(QStringLiteral(":SEVKTIPI,:SEVKFIRMA,:GONDERENID,:NAKLIYE,:SUBEKODU,"
                                     ":DEPOKODU"));
        const QVariantMap values{
            {"CARIKOD", kOrderCustomer}, {"PLASIYERMI", "H"},    {"PLASIYERKODU", QString()},
            {"TERMINALNO", 1},           {"TUMU", true},         {"SIPARISNOT", QString()},
            {"SEVKTIPI", QString()},     {"SEVKFIRMA", "KARGO"}, {"GONDERENID", kOrderCustomer},
            {"NAKLIYE", false},          {"SUBEKODU", "0"},      {"DEPOKODU", 1}};
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            query.bind(it.key(), it.value());
        query.exec();
    }
}
BENCHMARK(BM_OrderProcedureAlone)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_BasketOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BasketProcedure)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainBasketOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BasketAddProduct)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainBasketAddProduct)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BasketAddThroughOrderLineWindow)->Unit(benchmark::kMillisecond);
