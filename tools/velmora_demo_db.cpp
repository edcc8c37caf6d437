// Builds the embedded demo company database at the path given and reports what it holds.

#include "companydb/DemoDatabase.h"
#include "core/AppError.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>
#include <sqlite3.h>

namespace {

// The tables whose sizes tell whether a build is complete.
const char *const kReportedTables[] = {
    "TB_STOKSABIT",
    "TB_STOKOEM",
    "TB_STOKARAC",
    "TB_DEPOBAKIYE",
    "TBLEVRAK",
    "tb_carisabit",
    "tb_plasiyer",
    "TB_CARIYETKI",
    "tb_sepet",
    "tb_siparis",
    "tb_siparisdetay",
    "TBLSIPAMAS",
    "TBLSIPATRA",
    "TBLFATUIRS",
    "TBLSTHAR",
    "TBLCAHAR",
    "TB_CEKSENET",
    "tb_snlps_Odemeler",
    "TB_ZIYARET",
    "TB_TAHSILATLISTESI",
    "TB_ARAMA",
    "TB_KAMPANYA",
    "tb_tamamlayici_urun",
    "tb_siparisbakiyeislem",
};

// Row counts of the reported tables; false when the file cannot be read.
bool printCounts(const QString &path, QTextStream &out) {
    // The file is opened read-only so counting cannot alter what was built. The handle is closed
    // even when opening fails, because SQLite may still hand one back.
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    bool ok = true;
    // A missing table or a failed count clears ok, but the loop goes on, so every other table is
    // still listed.
    for (const char *table : kReportedTables) {
        const QByteArray sql = QByteArray("SELECT COUNT(*) FROM ") + table;
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            // The negative width left-aligns the name in 24 columns, and the count is
            // right-aligned in 9.
            out << QStringLiteral("  %1 %2\n")
                       .arg(QString::fromLatin1(table), -24)
                       .arg(sqlite3_column_int64(statement, 0), 9);
        } else {
            ok = false;
        }
        // sqlite3_finalize does nothing for a null statement, so it runs whether or not preparing
        // succeeded.
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return ok;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    // Exactly one argument must follow the program name, otherwise the usage line is printed and
    // the exit code is 2.
    if (arguments.size() != 2) {
        err << "Kullanım: velmora-demo-db <veritabanı dosyası>\n";
        return 2;
    }
    const QString path = arguments.at(1);

    QElapsedTimer timer;
    timer.start();
    // Only AppError is caught. Its message goes to standard error and the exit code is 1.
    try {
        DemoDatabase::build(path);
    } catch (const AppError &error) {
        err << error.message() << '\n';
        return 1;
    }
    // Milliseconds become seconds, for example 1530 ms prints as 1.53.
    const double seconds = double(timer.elapsed()) / 1000.0;

    out << QStringLiteral("Demo veritabanı oluşturuldu: %1\n").arg(path);
    // The size is divided by 1048576 and printed with one decimal, so 3670016 bytes shows as 3.5.
    out << QStringLiteral("Süre: %1 sn, boyut: %2 MB, sürüm: %3\n")
               .arg(seconds, 0, 'f', 2)
               .arg(double(QFileInfo(path).size()) / (1024.0 * 1024.0), 0, 'f', 1)
               .arg(DemoDatabase::schemaVersion());
    out << "Satır sayıları:\n";
    // The new file is reopened to count rows, and a read failure still exits with 1 even though
    // the build itself succeeded.
    if (!printCounts(path, out)) {
        err << QStringLiteral("Oluşturulan veritabanı okunamadı: %1\n").arg(path);
        return 1;
    }
    return 0;
}
