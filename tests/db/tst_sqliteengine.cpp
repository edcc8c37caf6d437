// Tests of the embedded engine on a real SQLite file: connections, statements, bindings,
// transactions, lost and locked files, time-outs and procedure calls.
#include "core/Clock.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/ProcedureProvider.h"
#include "db/Query.h"
#include "db/StoredProcedure.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

namespace {

// Each test slot gets a fresh temporary folder holding a database file that init() builds with
// this schema, written straight through SQLite by runDirect. QtTest runs init() before every slot
// and cleanup() after it, and cleanup() deletes the folder, so no rows carry from one test to the
// next. openConnection() opens the file with a shared FakeProvider, which supplies the one
// procedure, registers the server function and records what each call received. The slots then
// check how the engine answers each case: the values it returns, the changed-row counts, and which
// error class it throws. HAREKET.KOD references STOK.KOD so openAndClose can check that foreign
// keys are enforced.
const char kSchema[] = "CREATE TABLE STOK (KOD TEXT NOT NULL PRIMARY KEY, AD TEXT, FIYAT REAL, "
                       "ADET INTEGER, TARIH TEXT);"
                       "CREATE TABLE HAREKET (ID INTEGER PRIMARY KEY, "
                       "KOD TEXT NOT NULL REFERENCES STOK(KOD), ADET INTEGER);";

// Runs SQL on the file through SQLite itself, as another program would.
void runDirect(const QString &path, const char *sql) {
    sqlite3 *handle = nullptr;
    // Unlike Connection::open, this open passes SQLITE_OPEN_CREATE, which is how init() gets a
    // database file at all. If the open fails, QCOMPARE returns from this helper at once.
    QCOMPARE(sqlite3_open_v2(path.toUtf8().constData(), &handle,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
             SQLITE_OK);
    char *error = nullptr;
    // sqlite3_exec runs every statement in the text in turn, so the whole schema goes in with one
    // call. On failure it sets error to a message that SQLite allocated.
    const int rc = sqlite3_exec(handle, sql, nullptr, nullptr, &error);
    // The message is copied into a QString before sqlite3_free releases it. When there was no
    // error, an empty text stands in for the null pointer.
    const QString message = QString::fromUtf8(error ? error : "");
    sqlite3_free(error);
    // The handle is closed before the check, so the file is released even when the check fails and
    // returns from the helper.
    sqlite3_close(handle);
    QVERIFY2(rc == SQLITE_OK, qPrintable(message));
}

// The server side the tests need: one procedure that adds a product and reports the count,
// one server function, and a record of what reached them.
class FakeProvider : public db::ProcedureProvider {
public:
    // Counts the calls to prepareConnection. openAndClose expects exactly 1 after one open, which
    // shows that each opened connection is prepared once.
    int preparedConnections = 0;
    // Holds the inputs map of the most recent run() call only; each call overwrites it. The tests
    // compare it whole, so a key that the engine leaves out, such as an omitted argument, stays
    // absent.
    QMap<QString, QVariant> lastInputs;

    // Registers af_EngChange on the raw handle as a one-argument deterministic UTF-8 function. No
    // user data or destructor is given, so the lambda must stay capture-free.
    void prepareConnection(sqlite3 *handle) override {
        ++preparedConnections;
        // The server's comparison form: Turkish letters folded to their plain upper case.
        sqlite3_create_function_v2(
            handle, "af_EngChange", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
            [](sqlite3_context *context, int, sqlite3_value **values) {
                QString text = QString::fromUtf8(
                    reinterpret_cast<const char *>(sqlite3_value_text(values[0])));
                const QString from = QStringLiteral("çğıöşüÇĞİÖŞÜ");
                const QString to = QStringLiteral("CGIOSUCGIOSU");
                for (qsizetype i = 0; i < from.size(); ++i)
                    text.replace(from.at(i), to.at(i));
                const QByteArray utf8 = text.toUpper().toUtf8();
                // SQLITE_TRANSIENT makes SQLite copy the bytes, which matters because utf8 is
                // destroyed when the lambda returns.
                sqlite3_result_text(context, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            },
            nullptr, nullptr, nullptr);
    }

    bool hasProcedure(const QString &name) const override {
        // The name is compared without regard to case, so "AP_STOKEKLE" is found as well.
        return name.compare(QLatin1String("ap_StokEkle"), Qt::CaseInsensitive) == 0;
    }

    QList<db::ProcedureParameter> parameters(const QString &name) const override {
        // An unknown procedure gets an empty list rather than an error.
        if (!hasProcedure(name))
            return {};
        // The second field is set only on @TOPLAM, the value that run() returns in outputs.
        // storedProcedureOutputs checks that this parameter never appears in the inputs.
        return {{QStringLiteral("@KOD"), false},
                {QStringLiteral("@AD"), false},
                {QStringLiteral("@Adet"), false},
                {QStringLiteral("@TOPLAM"), true}};
    }

    db::ProcedureResult run(sqlite3 *handle, const QString &name,
                            const QMap<QString, QVariant> &inputs) override {
        Q_UNUSED(name);
        // Recorded before anything can fail, so a test can inspect the inputs even when the insert
        // throws.
        lastInputs = inputs;
        sqlite3_stmt *insert = nullptr;
        sqlite3_prepare_v2(handle, "INSERT INTO STOK (KOD, AD, ADET) VALUES (?, ?, ?)", -1,
                           &insert, nullptr);
        bindText(insert, 1, inputs.value(QStringLiteral("@KOD")));
        bindText(insert, 2, inputs.value(QStringLiteral("@AD")));
        // The input is looked up as "@ADET" although the declared parameter is spelled "@Adet".
        // The test data expect the key in this upper-case form. When the key is missing, for
        // example for an argument given as DEFAULT, value() returns a null QVariant and the column
        // is bound as NULL.
        if (inputs.value(QStringLiteral("@ADET")).isNull())
            sqlite3_bind_null(insert, 3);
        else
            sqlite3_bind_int64(insert, 3, inputs.value(QStringLiteral("@ADET")).toLongLong());
        const int rc = sqlite3_step(insert);
        sqlite3_finalize(insert);
        // A failing step, such as the NOT NULL on KOD when @KOD is NULL, is reported as a DbError
        // carrying SQLite's own message. procedureCallErrors relies on that message containing
        // "NOT NULL".
        if (rc != SQLITE_DONE)
            throw db::DbError(QString::fromUtf8(sqlite3_errmsg(handle)));

        // The count is taken after the insert on the same handle, so it includes the new row. On
        // an empty table the first call reports 1, the next one 2.
        sqlite3_stmt *count = nullptr;
        sqlite3_prepare_v2(handle, "SELECT COUNT(*) FROM STOK", -1, &count, nullptr);
        sqlite3_step(count);
        const qlonglong total = sqlite3_column_int64(count, 0);
        sqlite3_finalize(count);

        db::ProcedureResult result;
        // A single result row of (KOD, TOPLAM), which execCallsProcedure reads through the query's
        // RowSet and storedProcedureOutputs reads through rows().
        result.rows = db::RowSet({QStringLiteral("KOD"), QStringLiteral("TOPLAM")},
                                 {{inputs.value(QStringLiteral("@KOD")), total}});
        result.outputs.insert(QStringLiteral("@TOPLAM"), total);
        return result;
    }

private:
    // Binds a null QVariant as SQL NULL instead of an empty text, so the NOT NULL constraint on
    // KOD can reject it. Any other value is bound as its string form in UTF-8, and
    // SQLITE_TRANSIENT makes SQLite copy the bytes before the local array goes away.
    static void bindText(sqlite3_stmt *statement, int index, const QVariant &value) {
        if (value.isNull()) {
            sqlite3_bind_null(statement, index);
            return;
        }
        const QByteArray utf8 = value.toString().toUtf8();
        sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
};

} // namespace

class TestSqliteEngine : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openAndClose();
    void openFailures_data();
    void openFailures();
    void sameNameBoundTwice();
    void bindingErrors_data();
    void bindingErrors();
    void missingField();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void boundDatesCompare();
    void serverDateComesFromClock();
    void changedRows();
    void transactions();
    void removedFileIsLostConnection();
    void lockedDatabaseIsLostConnection();
    void longStatementTimesOut();
    void statementErrorsNameTheStatement();
    void adaptedStatementsRun_data();
    void adaptedStatementsRun();
    void execCallsProcedure_data();
    void execCallsProcedure();
    void procedureCallErrors_data();
    void procedureCallErrors();
    void storedProcedureOutputs();
    void serverFunctionsAreRegistered();
    void awkwardValuesAreHarmless_data();
    void awkwardValuesAreHarmless();

private:
    // Builds and opens a connection to m_path with m_provider attached. The command time-out
    // defaults to 5 seconds; lockedDatabaseIsLostConnection passes 1 because it waits on a lock.
    std::unique_ptr<db::Connection> openConnection(int commandTimeoutSeconds = 5);
    // %1 is filled with the test file's path. openFailures builds its own strings instead, to
    // point at paths that do not exist.
    QString connectionString() const {
        // As the settings build it; the port is ignored for the embedded engine.
        return QStringLiteral("Provider=SQLOLEDB.1;Password=gizli;Persist Security Info=True;"
                              "User ID=sa;Initial Catalog=VELMORA;Data Source=sqlite:%1,1433")
            .arg(m_path);
    }
    // Reads the single count row through the engine's own Query, so it fails the same way the
    // engine does on a lost or locked file.
    qlonglong count(db::Connection &connection, const QString &table) {
        db::Query query(connection, QStringLiteral("SELECT COUNT(*) AS N FROM ") + table);
        return query.open().value(QStringLiteral("N")).toLongLong();
    }

    // Held by pointer so that cleanup() can destroy it, and QTemporaryDir then removes the folder
    // and the database file inside it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    // Shared with each connection through setProcedureProvider, while the test keeps its own
    // handle to read preparedConnections and lastInputs afterwards.
    std::shared_ptr<FakeProvider> m_provider;
};

void TestSqliteEngine::init() {
    // A new folder for every slot keeps each test's database file apart from the others.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("sirket.db"));
    // The schema is created outside the engine, because Connection::open never creates a file.
    runDirect(m_path, kSchema);
    m_provider = std::make_shared<FakeProvider>();
}

void TestSqliteEngine::cleanup() {
    // Clears the moment fixed by serverDateComesFromClock with an empty QDateTime, so it does not
    // carry into the next test.
    Clock::setFixed(QDateTime());
    m_dir.reset();
}

std::unique_ptr<db::Connection> TestSqliteEngine::openConnection(int commandTimeoutSeconds) {
    db::Connection::Options options;
    options.commandTimeoutSeconds = commandTimeoutSeconds;
    auto connection = std::make_unique<db::Connection>(QStringLiteral("dbSirket"), options);
    connection->setConnectionString(connectionString());
    connection->setProcedureProvider(m_provider);
    connection->open();
    return connection;
}

void TestSqliteEngine::openAndClose() {
    auto connection = openConnection();
    QVERIFY(connection->isOpen());
    QCOMPARE(connection->engineKind(), db::Connection::EngineKind::Embedded);
    // One open prepares the connection once, which registers af_EngChange.
    QCOMPARE(m_provider->preparedConnections, 1);

    db::Query journal(*connection, QStringLiteral("PRAGMA journal_mode"));
    // The engine is expected to switch the file to write-ahead logging on open.
    QCOMPARE(journal.open().text(QStringLiteral("journal_mode")), QStringLiteral("wal"));
    // Foreign keys are enforced: a movement of an unknown product is refused.
    db::Query orphan(*connection,
                     QStringLiteral("INSERT INTO HAREKET (KOD, ADET) VALUES ('X', 1)"));
    // The STOK table is empty, so any KOD in HAREKET breaks the reference.
    QVERIFY_THROWS_EXCEPTION(db::DbError, orphan.exec());

    connection->close();
    QVERIFY(!connection->isOpen());
    // A closed connection reports no engine kind at all.
    QCOMPARE(connection->engineKind(), db::Connection::EngineKind::None);
    db::Query query(*connection, QStringLiteral("SELECT 1"));
    try {
        // A statement on a closed connection must raise the lost-connection error, the same class
        // as a removed file, rather than a plain DbError.
        query.open();
        QFAIL("a closed connection ran a statement");
    } catch (const db::ConnectionLostError &error) {
        QVERIFY(error.message().contains(QStringLiteral("[DBNETLIB][Connection")));
    }

    connection->open(); // opens again on the same file
    // The file written through init() is still there and still empty after the reopen.
    QCOMPARE(count(*connection, QStringLiteral("STOK")), 0);
}

void TestSqliteEngine::openFailures_data() {
    QTest::addColumn<QString>("connectionString");
    QTest::addColumn<bool>("lost");

    // Three rows point at paths that cannot be a database file. All of them must count as a lost
    // connection, and the port suffix must make no difference.
    QTest::newRow("missing file") << "Data Source=sqlite:%1/yok.db" << true;
    QTest::newRow("missing folder") << "Data Source=sqlite:%1/yok/yok.db,1433" << true;
    QTest::newRow("folder instead of file") << "Data Source=sqlite:%1" << true;
    // Without a data source there is nothing to reach, so the error is a plain DbError and not a
    // lost connection.
    QTest::newRow("no data source") << "Provider=SQLOLEDB.1;Password=gizli;User ID=sa" << false;
}

void TestSqliteEngine::openFailures() {
    QFETCH(QString, connectionString);
    QFETCH(bool, lost);
    // Built without options or a provider, since the open is expected to fail first.
    db::Connection connection(QStringLiteral("dbSirket"));
    connection.setConnectionString(connectionString.contains(QStringLiteral("%1"))
                                       ? connectionString.arg(m_dir->path())
                                       : connectionString);
    try {
        connection.open();
        QFAIL("the connection opened");
    } catch (const db::DbError &error) {
        // Tells the subclass apart from the base, because both catch clauses would match a
        // ConnectionLostError.
        const bool isLost = dynamic_cast<const db::ConnectionLostError *>(&error) != nullptr;
        QCOMPARE(isLost, lost);
        // The error text must not repeat the password taken from the connection string.
        QVERIFY2(!error.message().contains(QStringLiteral("gizli")), "the password is shown");
    }
    QVERIFY(!connection.isOpen());
    // A database is never created by opening it.
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("yok.db"))));
}

void TestSqliteEngine::sameNameBoundTwice() {
    auto connection = openConnection();
    db::Query insert(
        *connection,
        QStringLiteral("INSERT INTO STOK (KOD, AD, ADET) VALUES (:KOD, :KOD, :ADET)"));
    insert.bind(QStringLiteral("KOD"), QStringLiteral("A1"));
    insert.bind(QStringLiteral("ADET"), 3);
    // exec() returns the number of changed rows, here one inserted row.
    QCOMPARE(insert.exec(), 1);

    // Names match whatever their case; a bound name may carry its colon.
    db::Query select(*connection);
    select.addLine(QStringLiteral("SELECT KOD, AD, ADET FROM STOK"));
    // addLine joins the two lines into one statement. Both :kod and :KOD refer to the single
    // binding made as ":Kod".
    select.addLine(QStringLiteral("WHERE KOD = :kod AND AD = :KOD"));
    select.bind(QStringLiteral(":Kod"), QStringLiteral("A1"));
    db::RowSet &rows = select.open();
    QCOMPARE(rows.rowCount(), 1);
    // Field names are matched without regard to case as well.
    QCOMPARE(rows.text(QStringLiteral("ad")), QStringLiteral("A1"));
    QCOMPARE(rows.integer(QStringLiteral("Adet")), 3);
}

void TestSqliteEngine::bindingErrors_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("message");

    // Every row binds each listed name to "A1". A name that is bound but never used is an error,
    // just like a name that is used but never bound.
    QTest::newRow("bound but not used")
        << "SELECT * FROM STOK WHERE KOD = :KOD" << QStringList{"KOD", "KODU"}
        << "Komutta olmayan parametre: KODU";
    QTest::newRow("used but not bound") << "SELECT * FROM STOK WHERE KOD = :KOD OR AD = :AD"
                                        << QStringList{"KOD"} << "parametre değeri verilmedi: AD";
    // A name inside a quoted literal does not count as a use, so binding it is reported as unused.
    QTest::newRow("a name only in a literal")
        << "SELECT ':KOD' AS A" << QStringList{"KOD"} << "Komutta olmayan parametre: KOD";
    // The EXEC row shows that the arguments are checked before the procedure runs, since the count
    // at the end stays 0.
    QTest::newRow("procedure argument not bound")
        << "EXEC ap_StokEkle :KOD, :AD" << QStringList{"KOD"} << "parametre değeri verilmedi: AD";
}

void TestSqliteEngine::bindingErrors() {
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QFETCH(QString, message);
    auto connection = openConnection();
    db::Query query(*connection, text);
    for (const QString &name : names)
        query.bind(name, QStringLiteral("A1"));
    try {
        query.open();
        QFAIL("the statement ran");
    } catch (const db::ConnectionLostError &) {
        QFAIL("a binding error is no lost connection");
    } catch (const db::DbError &error) {
        QVERIFY2(error.message().contains(message), qPrintable(error.message()));
    }
    // None of the failed statements may have changed the table.
    QCOMPARE(count(*connection, QStringLiteral("STOK")), 0);
}

void TestSqliteEngine::missingField() {
    auto connection = openConnection();
    db::Query query(*connection, QStringLiteral("SELECT 1 AS VAR"));
    db::RowSet &rows = query.open();
    QCOMPARE(rows.integer(QStringLiteral("var")), 1);
    try {
        // Reading an unknown field throws rather than returning an empty QVariant.
        rows.value(QStringLiteral("YOK"));
        QFAIL("a missing field was read");
    } catch (const db::DbError &error) {
        QCOMPARE(error.message(), QStringLiteral("'YOK' alanı bulunamadı"));
    }
    QVERIFY_THROWS_EXCEPTION(db::DbError, rows.text(QStringLiteral("YOK")));
}

void TestSqliteEngine::valuesRoundTrip_data() {
    QTest::addColumn<QVariant>("bound");
    QTest::addColumn<QString>("storedType");
    QTest::addColumn<QVariant>("read");

    // Each row binds a value, then checks the SQLite storage class that typeof() reports and the
    // QVariant type read back. Booleans are stored as the integers 1 and 0. Every integer comes
    // back as qlonglong.
    QTest::newRow("text") << QVariant(QStringLiteral("Çağrı")) << "text"
                          << QVariant(QStringLiteral("Çağrı"));
    // A null QString is bound as empty text, not as NULL, while a null QVariant of any type
    // becomes NULL.
    QTest::newRow("null text is empty text")
        << QVariant(QString()) << "text" << QVariant(QStringLiteral(""));
    QTest::newRow("int") << QVariant(42) << "integer" << QVariant(qlonglong(42));
    QTest::newRow("long long") << QVariant(qlonglong(1) << 40) << "integer"
                               << QVariant(qlonglong(1) << 40);
    QTest::newRow("double") << QVariant(12.25) << "real" << QVariant(12.25);
    QTest::newRow("true") << QVariant(true) << "integer" << QVariant(qlonglong(1));
    QTest::newRow("false") << QVariant(false) << "integer" << QVariant(qlonglong(0));
    QTest::newRow("null") << QVariant() << "null" << QVariant();
    QTest::newRow("null of a type")
        << QVariant(QMetaType::fromType<QString>()) << "null" << QVariant();
    QTest::newRow("bytes") << QVariant(QByteArray("a\0b\xff", 4)) << "blob"
                           << QVariant(QByteArray("a\0b\xff", 4));
    // Dates and moments are stored as text in the form yyyy-MM-dd HH:mm:ss.zzz. A date gets a
    // midnight time, and the milliseconds are always written with three digits.
    QTest::newRow("date") << QVariant(QDate(2026, 3, 5)) << "text"
                          << QVariant(QStringLiteral("2026-03-05 00:00:00.000"));
    QTest::newRow("moment") << QVariant(QDateTime(QDate(2026, 3, 5), QTime(9, 7, 8, 45))) << "text"
                            << QVariant(QStringLiteral("2026-03-05 09:07:08.045"));
    // An invalid date is bound as NULL, not as text.
    QTest::newRow("invalid date is null") << QVariant(QDate()) << "null" << QVariant();
}

void TestSqliteEngine::valuesRoundTrip() {
    QFETCH(QVariant, bound);
    QFETCH(QString, storedType);
    QFETCH(QVariant, read);
    auto connection = openConnection();
    // The same name appears twice, so both the value and its storage class come from one binding.
    db::Query query(*connection, QStringLiteral("SELECT :V AS V, typeof(:V) AS T"));
    query.bind(QStringLiteral("V"), bound);
    db::RowSet &rows = query.open();
    QCOMPARE(rows.text(QStringLiteral("T")), storedType);
    const QVariant value = rows.value(QStringLiteral("V"));
    // The type is compared first, since QVariant equality could treat a plain int and a qlonglong
    // of the same value as equal.
    QCOMPARE(value.typeId(), read.typeId());
    QCOMPARE(value, read);
}

void TestSqliteEngine::boundDatesCompare() {
    auto connection = openConnection();
    db::Query insert(*connection,
                     QStringLiteral("INSERT INTO STOK (KOD, TARIH) VALUES (:KOD, :TARIH)"));
    const QList<QDateTime> moments = {
        QDateTime(QDate(2026, 2, 28), QTime(23, 59, 59, 999)),
        QDateTime(QDate(2026, 3, 1), QTime(0, 0)),
        QDateTime(QDate(2026, 3, 1), QTime(9, 30)),
        QDateTime(QDate(2026, 3, 31), QTime(23, 59, 59, 999)),
        QDateTime(QDate(2026, 4, 1), QTime(0, 0)),
    };
    // One insert statement is bound again and run for each moment. The KOD values K0 to K4 follow
    // the list order.
    for (int i = 0; i < moments.size(); ++i) {
        insert.bind(QStringLiteral("KOD"), QStringLiteral("K%1").arg(i));
        insert.bind(QStringLiteral("TARIH"), moments.at(i));
        insert.exec();
    }

    // March by dates alone, as the statement pages ask: the first and last moments are out.
    db::Query march(*connection, QStringLiteral("SELECT KOD, TARIH FROM STOK WHERE TARIH >= "
                                                ":BAS AND TARIH < :BIT ORDER BY TARIH"));
    // Bound dates become midnight text. The test moments stored at midnight fall inside the range,
    // the last millisecond of the day before does not, and the upper bound is exclusive. That
    // leaves moments 1 to 3, three rows.
    march.bind(QStringLiteral("BAS"), QDate(2026, 3, 1));
    march.bind(QStringLiteral("BIT"), QDate(2026, 4, 1));
    db::RowSet &rows = march.open();
    QCOMPARE(rows.rowCount(), 3);
    QCOMPARE(rows.text(QStringLiteral("KOD")), QStringLiteral("K1"));
    // dateTime() parses the stored text back into the same moment, milliseconds included.
    QCOMPARE(rows.dateTime(QStringLiteral("TARIH")), moments.at(1));
    // Moves to the last row of the ordered result, the latest moment in range.
    rows.last();
    QCOMPARE(rows.dateTime(QStringLiteral("TARIH")), moments.at(3));

    // A moment compares with a moment, to the millisecond.
    db::Query exact(*connection,
                    QStringLiteral("SELECT COUNT(*) AS N FROM STOK WHERE TARIH = :T"));
    exact.bind(QStringLiteral("T"), moments.at(0));
    // Only moment 0 carries 999 milliseconds at the end of its day, so exactly one row matches.
    QCOMPARE(exact.open().integer(QStringLiteral("N")), 1);
}

void TestSqliteEngine::serverDateComesFromClock() {
    // GETDATE() is expected to read this fixed moment from Clock, so the result does not depend on
    // the machine's time.
    Clock::setFixed(QDateTime(QDate(2026, 3, 5), QTime(14, 30, 0, 250)));
    auto connection = openConnection();
    db::Query query(*connection, QStringLiteral("SELECT GETDATE() AS SIMDI, "
                                                "CASE WHEN GETDATE() > :DUN THEN 1 END AS SONRA"));
    query.bind(QStringLiteral("DUN"), QDate(2026, 3, 4));
    db::RowSet &rows = query.open();
    // The milliseconds, 250, are kept to three digits in the text.
    QCOMPARE(rows.text(QStringLiteral("SIMDI")), QStringLiteral("2026-03-05 14:30:00.250"));
    QCOMPARE(rows.dateTime(QStringLiteral("SIMDI")), Clock::now());
    QCOMPARE(rows.integer(QStringLiteral("SONRA")), 1);
}

void TestSqliteEngine::changedRows() {
    auto connection = openConnection();
    db::Query insert(*connection, QStringLiteral("INSERT INTO STOK (KOD, ADET) VALUES ('A', 1), "
                                                 "('B', 2), ('C', 3)"));
    QCOMPARE(insert.exec(), 3);
    db::Query update(*connection,
                     QStringLiteral("UPDATE STOK SET ADET = ADET + 1 WHERE ADET > 1"));
    // Only B and C have ADET above 1, so two rows change.
    QCOMPARE(update.exec(), 2);
    db::Query select(*connection, QStringLiteral("SELECT * FROM STOK"));
    // A select changes nothing, so exec() returns 0.
    QCOMPARE(select.exec(), 0);
    // Several statements: their changes add up, the rows are those of the first select.
    db::Query batch(*connection, QStringLiteral("DELETE FROM STOK WHERE KOD = 'A';\n"
                                                "SELECT KOD FROM STOK ORDER BY KOD;\n"
                                                "DELETE FROM STOK WHERE KOD = 'B';"));
    // Each delete removes one row, so the batch reports 1 + 1 = 2 and leaves only C.
    QCOMPARE(batch.exec(), 2);
    QCOMPARE(count(*connection, QStringLiteral("STOK")), 1);
    // A procedure call reports the rows the procedure changed.
    db::Query call(*connection, QStringLiteral("EXEC ap_StokEkle 'Z'"));
    // The procedure inserts Z and its call reports 1 changed row. The other arguments are omitted
    // and reach run() as missing keys.
    QCOMPARE(call.exec(), 1);
}

void TestSqliteEngine::transactions() {
    auto connection = openConnection();
    db::Query insert(*connection, QStringLiteral("INSERT INTO STOK (KOD) VALUES (:KOD)"));

    connection->beginTransaction();
    insert.bind(QStringLiteral("KOD"), QStringLiteral("A"));
    insert.exec();
    insert.bind(QStringLiteral("KOD"), QStringLiteral("B"));
    insert.exec();
    // Reads inside the open transaction see its uncommitted rows.
    QCOMPARE(count(*connection, QStringLiteral("STOK")), 2);
    connection->rollback();
    QCOMPARE(count(*connection, QStringLiteral("STOK")), 0);

    connection->beginTransaction();
    // No new bind is made, so this exec inserts the last bound value, "B", again.
    insert.exec();
    connection->commit();
    QCOMPARE(count(*connection, QStringLiteral("STOK")), 1);

    // Nothing is open any more: a rollback from an error handler does no harm.
    connection->rollback();
    QCOMPARE(count(*connection, QStringLiteral("STOK")), 1);
}

void TestSqliteEngine::removedFileIsLostConnection() {
    auto connection = openConnection();
    QCOMPARE(count(*connection, QStringLiteral("STOK")), 0);
    // The file is deleted under the open connection, and the next statement must report the
    // lost-connection error.
    QVERIFY(QFile::remove(m_path));
    db::Query query(*connection, QStringLiteral("SELECT * FROM STOK"));
    try {
        query.open();
        QFAIL("a statement ran on a removed file");
    } catch (const db::ConnectionLostError &error) {
        QVERIFY2(error.message().contains(QStringLiteral("[DBNETLIB][Connection")),
                 qPrintable(error.message()));
    }
}

void TestSqliteEngine::lockedDatabaseIsLostConnection() {
    auto connection = openConnection(1);
    sqlite3 *other = nullptr;
    QCOMPARE(sqlite3_open_v2(m_path.toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr),
             SQLITE_OK);
    // A second handle takes an exclusive lock, so the connection's write cannot go through within
    // its one-second command time-out.
    QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    db::Query insert(*connection, QStringLiteral("INSERT INTO STOK (KOD) VALUES ('A')"));
    try {
        insert.exec();
        QFAIL("a locked database took a write");
    } catch (const db::ConnectionLostError &error) {
        QVERIFY2(error.message().contains(QStringLiteral("[DBNETLIB][Connection")),
                 qPrintable(error.message()));
    }
    // Beginning a transaction on the locked file is reported the same way.
    QVERIFY_THROWS_EXCEPTION(db::ConnectionLostError, connection->beginTransaction());

    // Once the other side lets go, the same connection works again.
    QCOMPARE(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // The query object that failed is reused after the lock is released, and its insert now
    // changes one row.
    QCOMPARE(insert.exec(), 1);
}

void TestSqliteEngine::longStatementTimesOut() {
    auto connection = openConnection();
    db::Query query(
        *connection,
        QStringLiteral("WITH RECURSIVE C(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM C "
                       "WHERE N < 1000000000) SELECT COUNT(*) AS N FROM C"));
    query.setTimeout(1);
    try {
        query.open();
        QFAIL("the statement was not interrupted");
    } catch (const db::TimeoutError &error) {
        // The time-out message names the statement, starting with its text.
        QVERIFY2(error.message().contains(QStringLiteral("WITH RECURSIVE C(N)")),
                 qPrintable(error.message()));
    }
    // The connection is usable afterwards, and short statements are not cut.
    QCOMPARE(count(*connection, QStringLiteral("STOK")), 0);
}

void TestSqliteEngine::statementErrorsNameTheStatement() {
    auto connection = openConnection();
    // GIZLI_ALAN is not a column of STOK, so SQLite refuses the statement while preparing it.
    db::Query query(*connection, QStringLiteral("SELECT GIZLI_ALAN FROM STOK WHERE KOD = :KOD"));
    query.bind(QStringLiteral("KOD"), QStringLiteral("bağlı-değer-görünmez"));
    try {
        query.open();
        QFAIL("a wrong statement ran");
    } catch (const db::ConnectionLostError &) {
        QFAIL("a wrong statement is no lost connection");
    } catch (const db::DbError &error) {
        QVERIFY2(error.message().contains(QStringLiteral("no such column: GIZLI_ALAN")),
                 qPrintable(error.message()));
        QVERIFY(error.message().contains(QStringLiteral("SELECT GIZLI_ALAN FROM STOK")));
        // The bound value must not appear in the error text, only the statement text does.
        QVERIFY(!error.message().contains(QStringLiteral("bağlı-değer-görünmez")));
    }
}

void TestSqliteEngine::adaptedStatementsRun_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Rows use statement syntax the engine must adapt for SQLite: TOP, the dbo. prefix, NOLOCK
    // hints, + for concatenation, LEFT, RIGHT, LEN, ISNULL and bracketed names. In the first row,
    // ORDER BY ADET DESC puts C, with ADET 3, first.
    QTest::newRow("top with order") << "SELECT TOP 1 KOD FROM dbo.STOK WITH (NOLOCK) "
                                       "ORDER BY ADET DESC"
                                    << "C";
    // KOD 'B' has AD 'Fren Balata'. LEFT gives "Fre", RIGHT gives "ta" and LEN gives 11, hence
    // "B-Fre/ta:11".
    QTest::newRow("concatenation with functions")
        << "SELECT dbo.STOK.KOD + '-' + LEFT(AD, 3) + '/' + RIGHT(AD, 2) + ':' + "
           "CAST(LEN(AD) AS VARCHAR(5)) AS X FROM dbo.STOK (NOLOCK) WHERE KOD = 'B'"
        << "B-Fre/ta:11";
    QTest::newRow("isnull and brackets") << "SELECT ISNULL([AD], N'boş') FROM [dbo].[STOK] "
                                            "WHERE [KOD] = 'C'"
                                         << "boş";
    // RIGHT with a count beyond the length returns the whole text, and a count of 0 returns empty
    // text on either side.
    QTest::newRow("right beyond the length and zero") << "SELECT RIGHT('abc', 5) + '|' + "
                                                         "RIGHT('abc', 0) + '|' + LEFT('abc', 0)"
                                                      << "abc||";
    // TOP must work inside each sub-query separately: DESC gives C, ascending gives A.
    QTest::newRow("top in sub-queries") << "SELECT 'x' + (SELECT TOP 1 KOD FROM STOK ORDER BY "
                                           "KOD DESC) + (SELECT TOP 1 KOD FROM STOK ORDER BY KOD)"
                                        << "xCA";
}

void TestSqliteEngine::adaptedStatementsRun() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    auto connection = openConnection();
    db::Query insert(*connection, QStringLiteral("INSERT INTO STOK (KOD, AD, ADET) VALUES "
                                                 "('A', 'Amortisör', 1), ('B', 'Fren Balata', 2),"
                                                 " ('C', NULL, 3)"));
    insert.exec();
    db::Query query(*connection, text);
    db::RowSet &rows = query.open();
    QCOMPARE(rows.rowCount(), 1);
    // value(0) reads the first column by position, since not every row names its column.
    QCOMPARE(rows.value(0).toString(), expected);
}

void TestSqliteEngine::execCallsProcedure_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariantMap>("bindings");
    QTest::addColumn<QVariantMap>("inputs");

    // Each row checks the inputs that run() receives. Positional arguments take the declared order
    // @KOD, @AD, @Adet. Doubled quotes in a literal are unescaped, and an integer literal arrives
    // as qlonglong.
    QTest::newRow("binds and literals")
        << "EXEC dbo.ap_StokEkle :KOD, 'Fren ''Balata''', 5" << QVariantMap{{"KOD", "A1"}}
        << QVariantMap{{"@KOD", "A1"}, {"@AD", "Fren 'Balata'"}, {"@ADET", qlonglong(5)}};
    // Without EXEC, a leading procedure name is still a call. A named argument sets @Adet
    // regardless of position, leaving @AD absent from the inputs.
    QTest::newRow("bare name, named argument")
        << "ap_StokEkle :KOD, @Adet = :ADET" << QVariantMap{{"KOD", "A2"}, {"ADET", 7}}
        << QVariantMap{{"@KOD", "A2"}, {"@ADET", qlonglong(7)}};
    // Bound dates and booleans arrive already in their stored form: the date as midnight text,
    // true as qlonglong 1.
    QTest::newRow("dates and booleans in stored form")
        << "EXEC ap_StokEkle :KOD, :TARIH, :VAR"
        << QVariantMap{{"KOD", "A3"}, {"TARIH", QDate(2026, 3, 5)}, {"VAR", true}}
        << QVariantMap{
               {"@KOD", "A3"}, {"@AD", "2026-03-05 00:00:00.000"}, {"@ADET", qlonglong(1)}};
    // NULL is passed as a null value, while DEFAULT leaves the parameter out of the map, so run()
    // binds NULL for @ADET.
    QTest::newRow("null and default") << "EXEC ap_StokEkle 'A4', NULL, DEFAULT" << QVariantMap{}
                                      << QVariantMap{{"@KOD", "A4"}, {"@AD", {}}};
}

void TestSqliteEngine::execCallsProcedure() {
    QFETCH(QString, text);
    QFETCH(QVariantMap, bindings);
    QFETCH(QVariantMap, inputs);
    auto connection = openConnection();
    db::Query query(*connection, text);
    for (auto it = bindings.cbegin(); it != bindings.cend(); ++it)
        query.bind(it.key(), it.value());
    db::RowSet &rows = query.open();
    // The whole map is compared, so an extra or missing key fails the row as well.
    QCOMPARE(m_provider->lastInputs, inputs);
    QCOMPARE(rows.rowCount(), 1);
    QCOMPARE(rows.text(QStringLiteral("KOD")), inputs.value(QStringLiteral("@KOD")).toString());
    // Each row starts on an empty table, so the procedure's count after its insert is 1.
    QCOMPARE(rows.integer(QStringLiteral("TOPLAM")), 1);
}

void TestSqliteEngine::procedureCallErrors_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("unknown procedure") << "EXEC ap_Yok 1"
                                       << "'ap_Yok' saklı yordamı bulunamadı";
    // Five arguments are given, while the procedure declares only four parameters.
    QTest::newRow("too many arguments") << "EXEC ap_StokEkle 'A', 'B', 1, 2, 3"
                                        << "'ap_StokEkle' yordamına fazla parametre verildi";
    // A named argument must match a declared parameter exactly; the near-name @KODU is refused.
    QTest::newRow("unknown named argument") << "EXEC ap_StokEkle @KODU = 'A'"
                                            << "@KODU, 'ap_StokEkle' yordamının parametresi değil";
    // @KOD is NULL, so the insert in run() breaks the NOT NULL constraint on KOD and its SQLite
    // message comes through.
    QTest::newRow("procedure fails") << "EXEC ap_StokEkle NULL"
                                     << "NOT NULL";
}

void TestSqliteEngine::procedureCallErrors() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    auto connection = openConnection();
    db::Query query(*connection, text);
    try {
        query.exec();
        QFAIL("the call ran");
    } catch (const db::ConnectionLostError &) {
        QFAIL("a failed call is no lost connection");
    } catch (const db::DbError &error) {
        QVERIFY2(error.message().contains(message), qPrintable(error.message()));
    }
}

void TestSqliteEngine::storedProcedureOutputs() {
    auto connection = openConnection();
    using Type = db::StoredProcedure::Type;
    using Direction = db::StoredProcedure::Direction;
    db::StoredProcedure procedure(*connection, QStringLiteral("dbo.ap_StokEkle"));
    // The fourth argument is a default value and the fifth is a size.
    procedure.addParameter(QStringLiteral("@KOD"), Type::Text, Direction::Input,
                           QStringLiteral("P1"), 20);
    procedure.addParameter(QStringLiteral("@AD"), Type::Text, Direction::Input);
    // The default is given as a double, yet the parameter's Integer type makes it reach run() as
    // qlonglong 2.
    procedure.addParameter(QStringLiteral("@ADET"), Type::Integer, Direction::Input, 2.0);
    procedure.addParameter(QStringLiteral("@TOPLAM"), Type::Integer, Direction::Output);
    // Parameter names are found without regard to case, and the @ may be left out.
    procedure.setValue(QStringLiteral("ad"), QStringLiteral("Buji"));
    procedure.execute();

    QCOMPARE(m_provider->lastInputs.value(QStringLiteral("@ADET")), QVariant(qlonglong(2)));
    QCOMPARE(m_provider->lastInputs.value(QStringLiteral("@AD")),
             QVariant(QStringLiteral("Buji")));
    // Output parameters are never passed as inputs.
    QVERIFY(!m_provider->lastInputs.contains(QStringLiteral("@TOPLAM")));
    // The table was empty, so the first call's count is 1.
    QCOMPARE(procedure.output(QStringLiteral("@TOPLAM")), QVariant(1));
    QCOMPARE(procedure.rows().text(QStringLiteral("KOD")), QStringLiteral("P1"));

    procedure.setValue(QStringLiteral("@KOD"), QStringLiteral("P2"));
    procedure.execute();
    // The earlier values are kept between calls; only @KOD changes, and the count is now 2.
    QCOMPARE(procedure.output(QStringLiteral("toplam")), QVariant(2));
    QVERIFY_THROWS_EXCEPTION(db::DbError, procedure.output(QStringLiteral("@YOK")));
    // Setting an undeclared parameter throws at once, not at execution time.
    QVERIFY_THROWS_EXCEPTION(db::DbError, procedure.setValue(QStringLiteral("@YOK"), 1));

    db::StoredProcedure misnamed(*connection, QStringLiteral("ap_StokEkle"));
    misnamed.addParameter(QStringLiteral("@KODU"), Type::Text, Direction::Input, "P3");
    // @KODU is not one of the procedure's parameters, so execution fails before anything is
    // inserted and the count stays 2.
    QVERIFY_THROWS_EXCEPTION(db::DbError, misnamed.execute());
    QCOMPARE(count(*connection, QStringLiteral("STOK")), 2);
}

void TestSqliteEngine::serverFunctionsAreRegistered() {
    auto connection = openConnection();
    db::Query query(*connection,
                    QStringLiteral("SELECT dbo.af_EngChange(:A) AS X, "
                                   "CASE WHEN dbo.af_EngChange(:A) LIKE "
                                   "dbo.af_EngChange('%' + :B + '%') THEN 1 END AS Y"));
    query.bind(QStringLiteral("A"), QStringLiteral("Işıklı Şanzıman"));
    query.bind(QStringLiteral("B"), QStringLiteral("şanzı"));
    db::RowSet &rows = query.open();
    QCOMPARE(rows.text(QStringLiteral("X")), QStringLiteral("ISIKLI SANZIMAN"));
    QCOMPARE(rows.integer(QStringLiteral("Y")), 1);
}

void TestSqliteEngine::awkwardValuesAreHarmless_data() {
    QTest::addColumn<QString>("value");
    // Each value is handled only as a bound parameter, never as statement text. The rows cover
    // quotes, LIKE wildcards, Turkish letters, statement fragments and parameter markers.
    QTest::newRow("quotes") << "O'Brien \"x\" ''";
    QTest::newRow("percent") << "100%";
    QTest::newRow("underscore") << "A_B";
    QTest::newRow("turkish letters") << "İĞÜŞÖÇ ığüşöç";
    QTest::newRow("statement text") << "'); DROP TABLE STOK; --";
    QTest::newRow("parameter text") << ":KOD @KOD ?";
}

void TestSqliteEngine::awkwardValuesAreHarmless() {
    QFETCH(QString, value);
    auto connection = openConnection();
    db::Query insert(*connection, QStringLiteral("INSERT INTO STOK (KOD, AD) VALUES (:KOD, :AD)"));
    // Neighbours that a value pasted into the text as a pattern would also match.
    const QStringList names = {QStringLiteral("AxB"), QStringLiteral("100x"), value};
    for (int i = 0; i < names.size(); ++i) {
        insert.bind(QStringLiteral("KOD"), QStringLiteral("K%1").arg(i));
        insert.bind(QStringLiteral("AD"), names.at(i));
        QCOMPARE(insert.exec(), 1);
    }
    db::Query select(*connection, QStringLiteral("SELECT KOD, AD FROM STOK WHERE AD = :AD"));
    select.bind(QStringLiteral("AD"), value);
    db::RowSet &rows = select.open();
    QCOMPARE(rows.rowCount(), 1);
    QCOMPARE(rows.text(QStringLiteral("AD")), value);
    // All three rows are still there, so no value ran as a statement.
    QCOMPARE(count(*connection, QStringLiteral("STOK")), 3);
}

QTEST_GUILESS_MAIN(TestSqliteEngine)
#include "tst_sqliteengine.moc"
