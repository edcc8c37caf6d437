// The database reads behind the stock hints, one hover each, on the demo database: as the grids
// make them (statement texts through the T-SQL adapter, procedures of the embedded engine) next
// to plain QSqlQuery reads of the same rows on the same file.
#include "companydb/DemoDatabase.h"
#include "companydb/EmbeddedCompanyDatabase.h"
#include "core/Clock.h"
#include "core/DateFormat.h"
#include "core/IniAccess.h"
#include "core/NumberFormat.h"
#include "core/TProperties.h"
#include "db/Connection.h"
#include "db/DateText.h"
#include "db/Query.h"
#include "session/TProgramUser.h"
#include "stock/StockHints.h"
#include "stock/StockLookups.h"
#include "ui/PageSettings.h"
#include "ui/UnattendedDialogs.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// One demo database for the whole run, built on first use, with the products each hint is
// asked for.
class DemoFile {
public:
    // Function-local static: the first benchmark to call this builds the database, and every later
    // one reuses the same file and both connections.
    static DemoFile &instance() {
        static DemoFile file;
        return file;
    }

    db::Connection &connection() { return *m_connection; }
    // Looks the connection up by the name it was added under in the constructor.
    QSqlDatabase plain() const { return QSqlDatabase::database(kPlainName); }
    const StockHints &hints() const { return *m_hints; }

    // Product codes chosen in the constructor so that each hint read has rows to find.
    QString productWithOpenOrders;
    QString productWithNote;
    QString productWithSupplierStock;

private:
    static constexpr const char *kPlainName = "plain";

    // Members initialise in declaration order, so m_folder exists before m_dialogs takes a path in
    // it, and m_ini before m_properties takes it.
    DemoFile()
        : m_dialogs(m_folder.filePath(QStringLiteral("dialogs.log"))),
          m_ini(m_folder.path(), m_dialogs), m_properties(m_ini) {
        // The clock is fixed before the build, so the demo data is generated for the same day on
        // every run.
        Clock::setFixed(QDateTime(QDate(2025, 6, 18), QTime(10, 0)));
        const QString path = m_folder.filePath(QStringLiteral("demo.sqlite"));
        DemoDatabase::build(path, Clock::today());
        m_connection = std::make_unique<db::Connection>(QStringLiteral("dbSirket"));
        m_connection->setConnectionString(QStringLiteral("Data Source=sqlite:") + path);
        // The embedded engine's procedures are attached before opening, as the hint reads call
        // procedures through this connection.
        m_connection->setProcedureProvider(EmbeddedCompanyDatabase::provider());
        m_connection->open();

        // A second SQLite connection on the same file, registered under its own name so it stays
        // apart from the application's connection.
        QSqlDatabase plain = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kPlainName);
        plain.setDatabaseName(path);
        plain.open();

        // Picks the first product with an incoming order line that also has an outgoing one whose
        // first quantity exceeds the second, so both open-order reads find rows.
        productWithOpenOrders = first(QStringLiteral(
            "SELECT g.STOK_KODU FROM TBLSIPATRA g WHERE g.SUBE_KODU = 0 AND g.STHAR_GCKOD = 'G' "
            "AND g.STHAR_HTUR = 'H' AND EXISTS (SELECT 1 FROM TBLSIPATRA c WHERE c.STOK_KODU = "
            "g.STOK_KODU AND c.SUBE_KODU = 0 AND c.STHAR_GCKOD = 'C' AND c.STHAR_HTUR = 'H' AND "
            "c.STHAR_GCMIK > c.FIRMA_DOVTUT) ORDER BY 1 LIMIT 1"));
        productWithNote =
            first(QStringLiteral("SELECT STOK_KODU FROM TBLSTOKBIL ORDER BY 1 LIMIT 1"));
        productWithSupplierStock =
            first(QStringLiteral("SELECT STOK_KODU FROM TB_TEDARIKCISTOK ORDER BY 1 LIMIT 1"));

        // A representative sees every part of the hints.
        m_user.Plasiyermi = QStringLiteral("E");
        // Built last, after the connection, user, properties and page settings it refers to exist.
        m_hints = std::make_unique<StockHints>(StockHints::Context{
            *m_connection, m_user, m_properties, m_pageSettings, m_dialogs, {}, {}});
    }

    // Runs the statement through the application's connection and returns the first column of the
    // first row as text.
    QString first(const QString &statement) {
        db::Query query(*m_connection, statement);
        return query.open().value(0).toString();
    }

    QTemporaryDir m_folder;
    UnattendedDialogs m_dialogs;
    IniAccess m_ini;
    TProperties m_properties;
    TProgramUser m_user;
    PageSettings m_pageSettings;
    std::unique_ptr<db::Connection> m_connection;
    std::unique_ptr<StockHints> m_hints;
};

// The open-order statement written for SQLite by hand, run on the same file.
QSqlQuery plainOpenOrders(const QString &select, const QString &direction,
                          const QString &stockCode) {
    // Positional placeholders are bound in order: the direction fills the first ? and the stock
    // code the second.
    QSqlQuery query(DemoFile::instance().plain());
    query.prepare(select +
                  QStringLiteral(" FROM TBLSIPATRA WHERE SUBE_KODU = 0 AND STHAR_HTUR = 'H' AND "
                                 "STHAR_GCKOD = ? AND (((STHAR_GCMIK > FIRMA_DOVTUT OR "
                                 "STHAR_MALFISK <> FIRMA_DOVMAL) AND L_YEDEK9 <> -1) OR "
                                 "((STHAR_GCMIK2 <> FIRMA_DOVTUT OR KKMALF <> FIRMA_DOVMAL) AND "
                                 "L_YEDEK9 = -1)) AND ifnull(C_YEDEK6, '') <> 'P' AND "
                                 "STOK_KODU = ? GROUP BY STOK_KODU"));
    query.addBindValue(direction);
    query.addBindValue(stockCode);
    query.exec();
    // The GROUP BY leaves at most one row; the query is returned executed but before that row, so
    // callers must call next() before reading.
    return query;
}

QString plainPurchases(const QString &stockCode) {
    QSqlQuery query =
        plainOpenOrders(QStringLiteral("SELECT MAX(STHAR_TARIH), SUM(STHAR_GCMIK - FIRMA_DOVTUT)"),
                        QStringLiteral("G"), stockCode);
    // No row means the product has no open lines in this direction, and the text is empty.
    if (!query.next())
        return {};
    // The latest order date is parsed from its stored text and shortened, and the summed
    // difference of the two quantity columns is written in its shortest form.
    return QStringLiteral("Siparis Tarihi:") +
           DateFormat::shortDateTime(db::DateText::parse(query.value(0).toString())) + u' ' +
           NumberFormat::shortest(query.value(1).toDouble()) + QStringLiteral(" Adet");
}

QString plainCustomers(const QString &stockCode) {
    QSqlQuery query = plainOpenOrders(QStringLiteral("SELECT SUM(STHAR_GCMIK - FIRMA_DOVTUT)"),
                                      QStringLiteral("C"), stockCode);
    if (!query.next())
        return {};
    return QStringLiteral("Müşteri Siparişi :") +
           NumberFormat::shortest(query.value(0).toDouble()) + QStringLiteral(" Adet");
}

// Binds the one stock code to the statement's single ? and returns the first column, or an empty
// string when no row matches.
QString plainFirst(const QString &statement, const QString &stockCode) {
    QSqlQuery query(DemoFile::instance().plain());
    query.prepare(statement);
    query.addBindValue(stockCode);
    query.exec();
    return query.next() ? query.value(0).toString() : QString();
}

// Records the length of the last text produced, so a zero shows a read that found nothing and both
// sides can be checked for output of the same size.
void report(benchmark::State &state, const QString &text) {
    state.counters["chars"] = double(text.size());
}

void BM_SupplierStockHint(benchmark::State &state) {
    DemoFile &demo = DemoFile::instance(); // built once, outside the timing
    QString text;
    for (auto _ : state)
        text = demo.hints().supplierStock(demo.productWithSupplierStock);
    report(state, text);
}

void BM_PlainSupplierStock(benchmark::State &state) {
    DemoFile &demo = DemoFile::instance();
    QString text;
    for (auto _ : state)
        text = plainFirst(QStringLiteral("SELECT ifnull(ACIKLAMA, '') || ' ' || MIKTAR FROM "
                                         "TB_TEDARIKCISTOK WHERE STOK_KODU = ?"),
                          demo.productWithSupplierStock);
    report(state, text);
}

void BM_StockNoteHint(benchmark::State &state) {
    DemoFile &demo = DemoFile::instance();
    QString text;
    for (auto _ : state)
        text = demo.hints().stockNote(1, demo.productWithNote);
    report(state, text);
}

void BM_PlainStockNote(benchmark::State &state) {
    DemoFile &demo = DemoFile::instance();
    QString text;
    for (auto _ : state)
        text = plainFirst(QStringLiteral("SELECT BILGI FROM TBLSTOKBIL WHERE STOK_KODU = ?"),
                          demo.productWithNote);
    report(state, text);
}

void BM_OpenPurchaseOrders(benchmark::State &state) {
    DemoFile &demo = DemoFile::instance();
    // The lookups are built once, outside the loop, on the shared connection.
    const StockLookups lookups(demo.connection());
    QString text;
    for (auto _ : state)
        text = lookups.openPurchaseOrders(demo.productWithOpenOrders);
    report(state, text);
}

void BM_PlainOpenPurchaseOrders(benchmark::State &state) {
    DemoFile &demo = DemoFile::instance();
    QString text;
    for (auto _ : state)
        text = plainPurchases(demo.productWithOpenOrders);
    report(state, text);
}

void BM_OpenCustomerOrders(benchmark::State &state) {
    DemoFile &demo = DemoFile::instance();
    const StockLookups lookups(demo.connection());
    QString text;
    for (auto _ : state)
        text = lookups.openCustomerOrders(demo.productWithOpenOrders, true);
    report(state, text);
}

void BM_PlainOpenCustomerOrders(benchmark::State &state) {
    DemoFile &demo = DemoFile::instance();
    QString text;
    for (auto _ : state)
        text = plainCustomers(demo.productWithOpenOrders);
    report(state, text);
}

// The whole hint of an "on the way" cell: both open-order reads.
void BM_OnTheWayHint(benchmark::State &state) {
    DemoFile &demo = DemoFile::instance();
    QString text;
    // Uses the same product as the two open-order benchmarks, so this time can be set against
    // their sum.
    for (auto _ : state)
        text = demo.hints().searchStatus(QStringLiteral("3YOL"), demo.productWithOpenOrders);
    report(state, text);
}

void BM_PlainOnTheWay(benchmark::State &state) {
    DemoFile &demo = DemoFile::instance();
    QString text;
    for (auto _ : state)
        text = plainPurchases(demo.productWithOpenOrders) + u'\r' +
               plainCustomers(demo.productWithOpenOrders);
    report(state, text);
}

} // namespace

// Times are reported in microseconds, as each hover costs only one or two reads.
BENCHMARK(BM_SupplierStockHint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainSupplierStock)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StockNoteHint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainStockNote)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenPurchaseOrders)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainOpenPurchaseOrders)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenCustomerOrders)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainOpenCustomerOrders)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OnTheWayHint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainOnTheWay)->Unit(benchmark::kMicrosecond);
