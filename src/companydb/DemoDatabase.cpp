/*
 * Builds the demo company database in SQLite. A temporary file beside the target is created,
 * filled in one transaction from the embedded SQL scripts in a fixed order, versioned, analysed
 * and closed, then renamed over the target. The scripts read temporary tables that prepareInputs
 * fills first with the build day, the program version, password digests, encoded texts and the
 * embedded pictures. Any failure throws AppError naming the step and removes the temporary file.
 * schemaVersion is the major number plus a hash of the embedded files, and it is written into
 * TB_SURUM.
 */
#include "DemoDatabase.h"

#include "ServerFunctions.h"
#include "core/AppError.h"
#include "core/Clock.h"
#include "core/OwnBase64.h"
#include "core/Utilities.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <sqlite3.h>
#include <system_error>

// Resources of a static library must be registered by the library itself; the macro declares
// the registration function, so it has to stand outside any namespace.
static void initResources() {
    Q_INIT_RESOURCE(companydb);
}

namespace {

// Written to user_version and used as the first part of schemaVersion. The hash part changes with
// every script or picture; the major part changes only when it is set here.
constexpr int kSchemaMajor = 1;

// Run in this order: the data scripts need the tables, views and server functions; indexes,
// statistics and the stock-balance triggers come after the bulk inserts, which they would
// slow down.
const char *const kScripts[] = {
    "schema.sql",       "views.sql",      "demo_tanim.sql", "demo_stok.sql", "demo_cari.sql",
    "demo_hareket.sql", "demo_diger.sql", "indexes.sql",    "triggers.sql",
};

// Passwords and encoded values of the demo accounts; the scripts read their stored forms from
// temporary tables, so that the digests come from the same routine the login uses.
const char *const kDemoPasswords[] = {"1234", "5678", "vlm", "şifre"};
const char *const kDemoEncoded[] = {"erp1234", "velmora"};

// These owning handles close the database and finalize statements on every path out, including the
// throws from fail.
struct DatabaseCloser {
    void operator()(sqlite3 *db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

struct StatementDeleter {
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Every build error goes through here. The step is a script name, a path, a statement's text or
// "hazırlık".
[[noreturn]] void fail(const QString &step, const QString &reason) {
    throw AppError(QStringLiteral("Demo veritabanı oluşturulamadı (%1): %2").arg(step, reason));
}

// Scripts come from the embedded resources under :/companydb/; a missing one stops the build.
QByteArray resource(const QString &name) {
    QFile file(QStringLiteral(":/companydb/") + name);
    if (!file.open(QIODevice::ReadOnly))
        fail(name, QStringLiteral("betik bulunamadı"));
    return file.readAll();
}

// Runs every statement of a script, naming the statement that fails.
void runSql(sqlite3 *db, const QString &step, const QByteArray &sql) {
    // sqlite3_prepare_v2 compiles one statement and sets tail to the text after it, so the loop
    // walks the script statement by statement until it reaches the terminating zero.
    const char *next = sql.constData();
    while (next && *next) {
        sqlite3_stmt *raw = nullptr;
        const char *tail = nullptr;
        if (sqlite3_prepare_v2(db, next, -1, &raw, &tail) != SQLITE_OK) {
            fail(step, QString::fromUtf8(sqlite3_errmsg(db)) + QStringLiteral(" — ") +
                           QString::fromUtf8(next).simplified().left(160));
        }
        const Statement statement(raw);
        // raw is null for text that holds no statement, such as trailing whitespace or comments,
        // and such text is skipped. Any rows a statement returns are stepped through and dropped.
        if (raw) {
            int result;
            while ((result = sqlite3_step(raw)) == SQLITE_ROW) {
            }
            if (result != SQLITE_DONE) {
                fail(step, QString::fromUtf8(sqlite3_errmsg(db)) + QStringLiteral(" — ") +
                               QString::fromUtf8(sqlite3_sql(raw)).simplified().left(160));
            }
        }
        next = tail;
    }
}

// For these fixed statements, the simplified statement text itself serves as the step name in
// error messages.
void exec(sqlite3 *db, const char *sql) {
    runSql(db, QString::fromLatin1(sql).simplified(), QByteArray(sql));
}

Statement prepare(sqlite3 *db, const char *sql) {
    sqlite3_stmt *raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK)
        fail(QStringLiteral("hazırlık"), QString::fromUtf8(sqlite3_errmsg(db)));
    return Statement(raw);
}

void bindText(sqlite3_stmt *statement, int index, const QString &text) {
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the text, because utf8 is gone once this function
    // returns.
    sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// Resetting and clearing the bindings lets the same prepared insert run again in the loops below.
void stepDone(sqlite3 *db, sqlite3_stmt *statement) {
    if (sqlite3_step(statement) != SQLITE_DONE)
        fail(QStringLiteral("hazırlık"), QString::fromUtf8(sqlite3_errmsg(db)));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

// The inputs the data scripts read: the day the demo is laid out around, the program version
// the terminals run, password digests, encoded secrets and the pictures.
void prepareInputs(sqlite3 *db, const QDate &today) {
    exec(db, "CREATE TEMP TABLE demo_ref (bugun TEXT NOT NULL, yil INTEGER NOT NULL, "
             "versiyon TEXT NOT NULL)");
    exec(db, "CREATE TEMP TABLE demo_sifre (sifre TEXT PRIMARY KEY, ozet TEXT NOT NULL)");
    exec(db, "CREATE TEMP TABLE demo_kod (metin TEXT PRIMARY KEY, kod TEXT NOT NULL)");
    exec(db, "CREATE TEMP TABLE demo_resim (ad TEXT PRIMARY KEY, veri BLOB NOT NULL)");

    const Statement reference = prepare(db, "INSERT INTO demo_ref VALUES (?1, ?2, ?3)");
    bindText(reference.get(), 1, today.toString(QStringLiteral("yyyy-MM-dd")));
    sqlite3_bind_int(reference.get(), 2, today.year());
    bindText(reference.get(), 3, Utilities::programVersionText());
    stepDone(db, reference.get());

    const Statement password = prepare(db, "INSERT INTO demo_sifre VALUES (?1, ?2)");
    for (const char *text : kDemoPasswords) {
        bindText(password.get(), 1, QString::fromUtf8(text));
        bindText(password.get(), 2, Utilities::md5Text(QString::fromUtf8(text)));
        stepDone(db, password.get());
    }
    const Statement encoded = prepare(db, "INSERT INTO demo_kod VALUES (?1, ?2)");
    for (const char *text : kDemoEncoded) {
        bindText(encoded.get(), 1, QString::fromUtf8(text));
        bindText(encoded.get(), 2, OwnBase64::encode(QString::fromUtf8(text)));
        stepDone(db, encoded.get());
    }

    const Statement picture = prepare(db, "INSERT INTO demo_resim VALUES (?1, ?2)");
    // Every file in the images folder is inserted under its bare file name, which is the table's
    // primary key.
    QDirIterator images(QStringLiteral(":/companydb/images"));
    while (images.hasNext()) {
        QFile file(images.next());
        if (!file.open(QIODevice::ReadOnly))
            fail(file.fileName(), QStringLiteral("resim okunamadı"));
        const QByteArray bytes = file.readAll();
        bindText(picture.get(), 1, QFileInfo(file.fileName()).fileName());
        sqlite3_bind_blob(picture.get(), 2, bytes.constData(), int(bytes.size()),
                          SQLITE_TRANSIENT);
        stepDone(db, picture.get());
    }
}

void writeVersion(sqlite3 *db, const QDate &today) {
    const Statement version =
        prepare(db, "INSERT INTO TB_SURUM (SURUM, DEMO_TARIHI) VALUES (?1, ?2)");
    // The stored version is the same string that schemaVersion returns for these embedded files.
    bindText(version.get(), 1, DemoDatabase::schemaVersion());
    bindText(version.get(), 2, today.toString(QStringLiteral("yyyy-MM-dd 00:00:00.000")));
    stepDone(db, version.get());
}

std::filesystem::path fsPath(const QString &path) {
    // The path goes through UTF-16 so that non-Latin characters in it are kept.
    return std::filesystem::path(path.toStdU16String());
}

// Removes a database file with the journals SQLite may have left beside it.
void removeDatabaseFiles(const QString &path) {
    std::error_code ignored;
    // Errors are ignored, since a file that is not there is the usual case.
    for (const char *suffix : {"", "-journal", "-wal", "-shm"})
        std::filesystem::remove(fsPath(path + QString::fromLatin1(suffix)), ignored);
}

void buildInto(const QString &temporary, const QDate &today) {
    sqlite3 *raw = nullptr;
    // The handle is owned right after opening because SQLite may return one even when the open
    // fails; a null handle means none could be allocated.
    const int opened = sqlite3_open_v2(temporary.toUtf8().constData(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database db(raw);
    if (opened != SQLITE_OK) {
        fail(temporary,
             raw ? QString::fromUtf8(sqlite3_errmsg(raw)) : QStringLiteral("bellek yetersiz"));
    }
    // A half-built file is thrown away, so nothing needs to survive a crash meanwhile.
    exec(db.get(), "PRAGMA page_size = 4096; PRAGMA journal_mode = OFF; "
                   "PRAGMA synchronous = OFF; PRAGMA cache_size = -131072; "
                   "PRAGMA temp_store = MEMORY");
    ServerFunctions::registerAll(db.get());

    // One transaction covers the inputs, all scripts and the version row; with the journal off, a
    // failure anywhere leaves a file that is deleted anyway.
    exec(db.get(), "BEGIN");
    prepareInputs(db.get(), today);
    for (const char *script : kScripts) {
        const QString name = QString::fromLatin1(script);
        runSql(db.get(), name, resource(QStringLiteral("sql/") + name));
    }
    writeVersion(db.get(), today);
    exec(db.get(), "COMMIT");

    // ANALYZE runs after the commit, over the filled tables; analysis_limit bounds how many rows
    // it examines per index.
    exec(db.get(), "PRAGMA analysis_limit = 1000; ANALYZE");
    const QByteArray userVersion = "PRAGMA user_version = " + QByteArray::number(kSchemaMajor);
    exec(db.get(), userVersion.constData());
    exec(db.get(), "PRAGMA journal_mode = DELETE");
    // The close is explicit so that a failing close is caught. On success, release keeps the
    // deleter from closing a second time; on failure, fail throws first and the deleter's
    // sqlite3_close_v2 still frees the handle.
    if (sqlite3_close(db.get()) != SQLITE_OK)
        fail(temporary, QString::fromUtf8(sqlite3_errmsg(db.get())));
    (void)db.release();
}

} // namespace

void DemoDatabase::build(const QString &path) {
    build(path, Clock::today());
}

void DemoDatabase::build(const QString &path, const QDate &today) {
    initResources();
    // Building into path + ".tmp" leaves any existing file at the target untouched until the new
    // one is complete; leftovers from an earlier run are removed first.
    const QString temporary = path + QStringLiteral(".tmp");
    removeDatabaseFiles(temporary);
    try {
        buildInto(temporary, today);
        // Journals of an earlier file at the target would be replayed into the new one.
        std::error_code error;
        for (const char *suffix : {"-journal", "-wal", "-shm"})
            std::filesystem::remove(fsPath(path + QString::fromLatin1(suffix)), error);
        error.clear();
        // If the rename fails, the catch below removes the temporary file and the target file
        // itself stays as it was.
        std::filesystem::rename(fsPath(temporary), fsPath(path), error);
        if (error) {
            throw AppError(QStringLiteral("Demo veritabanı yerine konamadı: %1 (%2)")
                               .arg(path, QString::fromLocal8Bit(error.message())));
        }
    } catch (...) {
        removeDatabaseFiles(temporary);
        throw;
    }
}

QString DemoDatabase::schemaVersion() {
    initResources();
    // What a built file holds comes from the scripts and pictures alone.
    QStringList files;
    // Only regular files in the two folders count. Sorting them makes the hash independent of the
    // iteration order.
    for (const QString &folder :
         {QStringLiteral(":/companydb/sql"), QStringLiteral(":/companydb/images")}) {
        QDirIterator it(folder, QDir::Files);
        while (it.hasNext())
            files << it.next();
    }
    files.sort();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString &name : files) {
        QFile file(name);
        // Both the path and the content go into the hash, so renaming a file changes the version
        // too; a file that cannot be opened is left out.
        if (file.open(QIODevice::ReadOnly)) {
            hash.addData(name.toUtf8());
            hash.addData(file.readAll());
        }
    }
    // The result has the form "1." followed by the first ten hex digits of the SHA-1.
    return QStringLiteral("%1.%2")
        .arg(kSchemaMajor)
        .arg(QString::fromLatin1(hash.result().toHex().left(10)));
}
