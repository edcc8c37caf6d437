// The catalogue search procedure on the demo database, called as the client calls it, next to a
// plain statement that finds the same products by scanning with LIKE over the comparison forms.
#include "companydb/DemoDatabase.h"
#include "companydb/EmbeddedCompanyDatabase.h"
#include "core/Clock.h"
#include "db/Connection.h"
#include "db/Query.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const QString kListe = QStringLiteral(
    "EXEC ap_Liste :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,:ARACMODEL,"
    ":MUADIL,:TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER");

// The customer whose prices the searches show.
const QString kCustomer = QStringLiteral("120.01.001");

// One demo database for the whole run, built on first use.
class DemoFile {
public:
    static DemoFile &instance() {
        static DemoFile file;
        return file;
    }
    db::Connection &connection() { return *m_connection; }

private:
    DemoFile() {
        Clock::setFixed(QDateTime(QDate(2025, 6, 18), QTime(10, 0)));
        const QString path = m_folder.filePath(QStringLiteral("demo.sqlite"));
        DemoDatabase::build(path, Clock::today());
        m_connection = std::make_unique<db::Connection>(QStringLiteral("dbSirket"));
        m_connection->setConnectionString(QStringLiteral("Data Source=sqlite:") + path);
        m_connection->setProcedureProvider(EmbeddedCompanyDatabase::provider());
        m_connection->open();
    }

    QTemporaryDir m_folder;
    std::unique_ptr<db::Connection> m_connection;
};

struct Criteria {
    QString text;
    QString brand;
    QString make;
    QString model;
};

int runListe(const Criteria &criteria) {
    db::Query query(DemoFile::instance().connection(), kListe);
    query.bind(QStringLiteral("METIN"), criteria.text);
    query.bind(QStringLiteral("MARKA"), criteria.brand);
    query.bind(QStringLiteral("CARIKOD"), kCustomer);
    query.bind(QStringLiteral("ANAGRUP"), QString());
    query.bind(QStringLiteral("ALTGRUP1"), QString());
    query.bind(QStringLiteral("ALTGRUP2"), QString());
    query.bind(QStringLiteral("ARACMARKA"), criteria.make);
    query.bind(QStringLiteral("ARACMODEL"), criteria.model);
    query.bind(QStringLiteral("MUADIL"), QString());
    query.bind(QStringLiteral("TAMAMLAYICI"), QString());
    query.bind(QStringLiteral("STOKDURUM"), QStringLiteral(" "));
    query.bind(QStringLiteral("KMP"), false);
    query.bind(QStringLiteral("YENI"), false);
    query.bind(QStringLiteral("ISPLASIYER"), false);
    return query.open().rowCount();
}

// The straightforward way: the priced sales view of the customer, every criterion a LIKE over
// the comparison form of the column, so every product is read and folded on every search.
int runPlain(const Criteria &criteria) {
    db::Query query(DemoFile::instance().connection());
    query.addLine(QStringLiteral("SELECT v.* FROM VW_SATIS v WHERE v.CARI_KOD = :CARIKOD"));
    query.bind(QStringLiteral("CARIKOD"), kCustomer);
    const QStringList words = criteria.text.split(u' ', Qt::SkipEmptyParts);
    for (int i = 0; i < words.size(); ++i) {
        const QString name = QStringLiteral("W%1").arg(i);
        query.addLine(QStringLiteral("AND dbo.af_EngChange(v.STOK_ADI,'') LIKE "
                                     "dbo.af_EngChange(:%1,'')")
                          .arg(name));
        query.bind(name, QStringLiteral("%") + words.at(i) + QStringLiteral("%"));
    }
    if (!criteria.brand.isEmpty()) {
        query.addLine(
            QStringLiteral("AND dbo.af_EngChange(v.MARKA,'') LIKE dbo.af_EngChange(:MARKA,'')"));
        query.bind(QStringLiteral("MARKA"), criteria.brand);
    }
    if (!criteria.model.isEmpty()) {
        query.addLine(QStringLiteral(
            "AND EXISTS (SELECT 1 FROM TB_STOKARAC a WHERE a.STOK_KODU = v.STOK_KODU AND "
            "dbo.af_EngChange(a.ARAC_MARKA,'') LIKE dbo.af_EngChange(:AM,'') AND "
            "dbo.af_EngChange(a.ARAC_MODEL,'') LIKE dbo.af_EngChange(:MO,''))"));
        query.bind(QStringLiteral("AM"), criteria.make);
        query.bind(QStringLiteral("MO"), criteria.model);
    }
    return query.open().rowCount();
}

void report(benchmark::State &state, int rows) {
    state.counters[QStringLiteral("rows").toStdString()] = rows;
}

const Criteria kTwoWords{QStringLiteral("BALATA DOBLO"), {}, {}, {}};
const Criteria kBrand{{}, QStringLiteral("POLAT FREN"), {}, {}};
const Criteria kModel{{}, {}, QStringLiteral("FIAT"), QStringLiteral("DOBLO")};

void BM_ListeTwoWords(benchmark::State &state) {
    DemoFile::instance(); // built once, outside the timing
    int rows = 0;
    for (auto _ : state)
        rows = runListe(kTwoWords);
    report(state, rows);
}

void BM_PlainTwoWords(benchmark::State &state) {
    DemoFile::instance(); // built once, outside the timing
    int rows = 0;
    for (auto _ : state)
        rows = runPlain(kTwoWords);
    report(state, rows);
}

void BM_ListeBrand(benchmark::State &state) {
    DemoFile::instance(); // built once, outside the timing
    int rows = 0;
    for (auto _ : state)
        rows = runListe(kBrand);
    report(state, rows);
}

void BM_PlainBrand(benchmark::State &state) {
    DemoFile::instance(); // built once, outside the timing
    int rows = 0;
    for (auto _ : state)
        rows = runPlain(kBrand);
    report(state, rows);
}

void BM_ListeVehicleModel(benchmark::State &state) {
    DemoFile::instance(); // built once, outside the timing
    int rows = 0;
    for (auto _ : state)
        rows = runListe(kModel);
    report(state, rows);
}

void BM_PlainVehicleModel(benchmark::State &state) {
    DemoFile::instance(); // built once, outside the timing
    int rows = 0;
    for (auto _ : state)
        rows = runPlain(kModel);
    report(state, rows);
}

} // namespace

BENCHMARK(BM_ListeTwoWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainTwoWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListeBrand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainBrand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListeVehicleModel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainVehicleModel)->Unit(benchmark::kMillisecond);
