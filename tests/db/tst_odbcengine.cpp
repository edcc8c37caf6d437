// Tests of the ODBC engine: connection texts for SQL Server, parameter markers, the sorting of
// ODBC failures, and statements through Qt's ODBC driver against the real SQLite ODBC driver.
#include "db/AdoConnectionString.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/OdbcConnectionString.h"
#include "db/OdbcDiagnostics.h"
#include "db/OdbcEngine.h"
#include "db/Query.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <QTest>
#include <sql.h>

namespace {

// Where Debian's libsqliteodbc puts the driver, for machines where it is not registered.
const char kSqliteOdbcLibrary[] = "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so";

// Copies the raw ODBC connection handle out of Qt's driver when the variant holds a SQLHANDLE. Any
// other type gives nullptr, which droppedConnectionIsLostConnection checks before using it.
SQLHDBC driverHandle(const QSqlDatabase &database) {
    const QVariant handle = database.driver()->handle();
    return handle.metaType() == QMetaType::fromType<SQLHANDLE>()
               ? *static_cast<const SQLHANDLE *>(handle.constData())
               : nullptr;
}

} // namespace

// The data-driven slots test pure text and classification helpers and need no driver. The other
// slots open real SQLite files through ODBC and skip when initTestCase found no usable driver.
class TestOdbcEngine : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every test and decides m_driver and m_skipReason.
    void initTestCase();
    // Runs before each test function, so each one gets its own directory and database path and
    // tables from earlier tests never meet.
    void init();

    void connectionStrings_data();
    void connectionStrings();
    void positionalMarkers_data();
    void positionalMarkers();
    void failureKinds_data();
    void failureKinds();

    void readAndWrite();
    void statementErrorsAreNotLostConnections();
    void unreachableDataSourceIsLostConnection_data();
    void unreachableDataSourceIsLostConnection();
    void droppedConnectionIsLostConnection();
    void transactions();

private:
    // Opens a connection to the current test's file with the driver that initTestCase found. Any
    // exception from open() goes straight to the calling test.
    std::unique_ptr<db::Connection> openConnection();

    QString m_driver; // empty when the tests against a driver cannot run
    // Set by initTestCase whenever m_driver stays empty; passed to QSKIP.
    QString m_skipReason;
    // Replaced in init for every test; QTemporaryDir removes the previous directory and its file
    // when it is destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void TestOdbcEngine::initTestCase() {
    // Without the QODBC plugin no driver is tried, m_driver stays empty, and every driver test
    // skips.
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC"))) {
        m_skipReason = QStringLiteral("Qt's ODBC plugin is missing (Debian: libqt6sql6-odbc)");
        return;
    }
    // The registered name first, then the library itself.
    QTemporaryDir dir;
    // The probe file lives in a directory removed when initTestCase returns; only the driver name
    // is kept.
    const QString probe = dir.filePath(QStringLiteral("probe.db"));
    for (const QString &driver :
         {QStringLiteral("{SQLite3}"), QString::fromLatin1(kSqliteOdbcLibrary)}) {
        // Each candidate gets its own Connection, which is destroyed at the end of its round.
        db::Connection connection(QStringLiteral("probe"));
        connection.setConnectionString(
            QStringLiteral("odbc:DRIVER=%1;Database=%2").arg(driver, probe));
        // The first driver that opens wins. A DbError means this name did not work, and the loop
        // tries the next one.
        try {
            connection.open();
            m_driver = driver;
            return;
        } catch (const db::DbError &) {
        }
    }
    // Reached only when neither name opened a connection.
    m_skipReason = QStringLiteral("The SQLite ODBC driver is missing (Debian: libsqliteodbc)");
}

void TestOdbcEngine::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    // Without a valid directory the path would point nowhere, so the test stops here.
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("odbc.db"));
}

std::unique_ptr<db::Connection> TestOdbcEngine::openConnection() {
    // droppedConnectionIsLostConnection finds Qt's database by a prefix that contains this
    // connection name, so the two must agree.
    auto connection = std::make_unique<db::Connection>(QStringLiteral("dbNetsis"));
    // Unlike the ADO-style row in unreachableDataSourceIsLostConnection, this text starts with
    // odbc: and names the driver and file directly.
    connection->setConnectionString(
        QStringLiteral("odbc:DRIVER=%1;Database=%2").arg(m_driver, m_path));
    connection->open();
    return connection;
}

void TestOdbcEngine::connectionStrings_data() {
    // Columns: the ADO text given, the ODBC driver name, and the exact ODBC text expected.
    QTest::addColumn<QString>("ado");
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("odbc");

    // Host,port splits into SERVER and PORT for FreeTDS. Provider and Persist Security Info have
    // no counterpart and are dropped. Keys come out in a fixed order, DRIVER, SERVER, PORT,
    // DATABASE, UID, PWD, APP, whatever order they came in.
    QTest::newRow("host and port")
        << "Provider=SQLOLEDB.1;Password=gizli;Persist Security Info=True;User ID=sa;"
           "Initial Catalog=VELMORA;Data Source=10.0.0.5,1433;Application Name=Velmora"
        << "FreeTDS"
        << "DRIVER={FreeTDS};SERVER=10.0.0.5;PORT=1433;DATABASE=VELMORA;UID=sa;PWD=gizli;"
           "APP=Velmora;";
    // A backslash marks a named instance, which is sent unchanged as SERVER.
    QTest::newRow("named instance") << "Data Source=SUNUCU\\SQLEXPRESS;Initial Catalog=DB;"
                                       "User ID=u;Password=p"
                                    << "FreeTDS"
                                    << "DRIVER={FreeTDS};SERVER=SUNUCU\\SQLEXPRESS;DATABASE=DB;"
                                       "UID=u;PWD=p;";
    // With a named instance the port after the comma is dropped; 1500 appears nowhere in the
    // result.
    QTest::newRow("named instance drops the port")
        << "Data Source=SUNUCU\\SQLEXPRESS,1500;Initial Catalog=DB"
        << "FreeTDS"
        << "DRIVER={FreeTDS};SERVER=SUNUCU\\SQLEXPRESS;DATABASE=DB;";
    // Absent keys produce no empty entries, so only SERVER and UID appear.
    QTest::newRow("no port") << "Data Source=sunucu;User ID=sa"
                             << "FreeTDS"
                             << "DRIVER={FreeTDS};SERVER=sunucu;UID=sa;";
    // Keys match in any case, and spaces around keys, values and the comma are trimmed.
    QTest::newRow("keys in any case, spaces around")
        << " data source = sunucu , 1433 ; INITIAL CATALOG=DB ;"
        << "FreeTDS"
        << "DRIVER={FreeTDS};SERVER=sunucu;PORT=1433;DATABASE=DB;";
    // The ADO quoting with doubled quotes is undone, giving a;b}c"d. The value is then braced
    // because it holds ';' and '}', and the inner '}' is doubled: {a;b}}c"d}.
    QTest::newRow("quoted password with separators")
        << "Password=\"a;b}c\"\"d\";User ID=sa;Data Source=h"
        << "FreeTDS"
        << "DRIVER={FreeTDS};SERVER=h;UID=sa;PWD={a;b}}c\"d};";
    // For this driver the host,port pair stays together in SERVER and no PORT key is written.
    QTest::newRow("Microsoft's driver takes host,port")
        << "Data Source=h,1433;Initial Catalog=DB"
        << "ODBC Driver 18 for SQL Server"
        << "DRIVER={ODBC Driver 18 for SQL Server};SERVER=h,1433;DATABASE=DB;";
}

void TestOdbcEngine::connectionStrings() {
    QFETCH(QString, ado);
    QFETCH(QString, driver);
    QFETCH(QString, odbc);
    QCOMPARE(db::OdbcConnectionString::fromAdo(db::AdoConnectionString(ado), driver), odbc);
}

void TestOdbcEngine::positionalMarkers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("odbc");
    QTest::addColumn<QStringList>("names");

    // Each occurrence gets its own '?' and its own entry in names, so a repeated name is listed
    // again and bound at every place.
    QTest::newRow("same name twice")
        << "SELECT :A, :B FROM T WHERE C = :A"
        << "SELECT ?, ? FROM T WHERE C = ?" << QStringList{"A", "B", "A"};
    // Colons inside quoted strings, N'' literals, bracketed and double-quoted names, and both
    // comment styles are not markers. Only :E, after the line comment ends, counts.
    QTest::newRow("literals, names and comments untouched")
        << "SELECT ':A', N':B', [x:y], \"p:q\" /* :C */ FROM T -- :D\nWHERE E = :E"
        << "SELECT ':A', N':B', [x:y], \"p:q\" /* :C */ FROM T -- :D\nWHERE E = ?"
        << QStringList{"E"};
    // A double colon and a colon followed by a space are not markers, so the text passes through
    // unchanged with no names.
    QTest::newRow("double colon and lone colon") << "SELECT A::B, ': x', 1 : 2"
                                                 << "SELECT A::B, ': x', 1 : 2" << QStringList{};
    // Markers inside call escape braces are replaced like any others.
    QTest::newRow("call markers") << "{CALL ap_X(:KOD, :ADET)}"
                                  << "{CALL ap_X(?, ?)}" << QStringList{"KOD", "ADET"};
}

void TestOdbcEngine::positionalMarkers() {
    QFETCH(QString, text);
    QFETCH(QString, odbc);
    QFETCH(QStringList, names);
    // Returns the rewritten text together with the names in marker order, which is the order the
    // values go to the driver.
    const db::OdbcEngine::Positional positional = db::OdbcEngine::positional(text);
    QCOMPARE(positional.text, odbc);
    QCOMPARE(positional.names, names);
}

void TestOdbcEngine::failureKinds_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("kind");

    // The kinds are stored as int so QTest rows can carry them.
    const int lost = int(db::OdbcDiagnostics::Kind::ConnectionLost);
    const int timeout = int(db::OdbcDiagnostics::Kind::Timeout);
    const int other = int(db::OdbcDiagnostics::Kind::Other);
    // Each 08 state below, the connection exception class, sorts as a lost connection.
    QTest::newRow("link failure") << "08S01"
                                  << "Communication link failure" << lost;
    QTest::newRow("cannot connect") << "08001"
                                    << "Unable to connect to data source" << lost;
    QTest::newRow("not open") << "08003"
                              << "Connection not open" << lost;
    QTest::newRow("rejected") << "08004"
                              << "Server rejected the connection" << lost;
    // HYT01, a connection time-out, counts as lost, while HYT00, a query time-out, is its own
    // kind.
    QTest::newRow("connection time-out") << "HYT01"
                                         << "Connection timeout expired" << lost;
    QTest::newRow("query time-out") << "HYT00"
                                    << "Query timeout expired" << timeout;
    // Faults in the statement or the data sort as Other.
    QTest::newRow("no table") << "42S02"
                              << "Invalid object name 'YOK'." << other;
    QTest::newRow("constraint") << "23000"
                                << "Violation of PRIMARY KEY constraint" << other;
    // HY000 and S1000 are general states, so the message decides. A failed write, a dead process
    // or a gone server means lost; a syntax error does not.
    QTest::newRow("general error, FreeTDS write")
        << "HY000"
        << "[FreeTDS][SQL Server]Write to the server failed" << lost;
    QTest::newRow("general error, dead process") << "S1000"
                                                 << "DBPROCESS is dead or not enabled" << lost;
    QTest::newRow("general error, server gone") << "HY000"
                                                << "The server is gone" << lost;
    QTest::newRow("general error, syntax") << "HY000"
                                           << "near \"SELEC\": syntax error" << other;
    // A rejected login is Other, not a lost connection, even though the connection never came up.
    QTest::newRow("login failed") << "28000"
                                  << "Login failed for user 'sa'." << other;
}

void TestOdbcEngine::failureKinds() {
    QFETCH(QString, state);
    QFETCH(QString, message);
    QFETCH(int, kind);
    QCOMPARE(int(db::OdbcDiagnostics::classify(state, message)), kind);
    // Among several records a lost connection decides, then a time-out.
    const QList<db::OdbcDiagnostics::Record> records = {
        {QStringLiteral("01000"), QStringLiteral("Changed database context")}, {state, message}};
    // The informational 01000 record comes first, so this shows it does not mask the record after
    // it.
    QCOMPARE(int(db::OdbcDiagnostics::classify(records)), kind);
}

void TestOdbcEngine::readAndWrite() {
    // Every driver test starts this way and skips unless initTestCase found a driver.
    if (m_driver.isEmpty())
        QSKIP(qPrintable(m_skipReason));
    auto connection = openConnection();
    // The connection reports SqlServer as its engine kind over ODBC, even though the file behind
    // it is SQLite.
    QCOMPARE(connection->engineKind(), db::Connection::EngineKind::SqlServer);

    db::Query create(*connection, QStringLiteral("CREATE TABLE CARI (KOD VARCHAR(20) PRIMARY KEY, "
                                                 "UNVAN VARCHAR(100), YEDEK VARCHAR(20), "
                                                 "BAKIYE DOUBLE, ADET INTEGER)"));
    create.exec();

    // The same name twice: the engine sends one marker per place.
    db::Query insert(*connection, QStringLiteral("INSERT INTO CARI (KOD, UNVAN, YEDEK, BAKIYE, "
                                                 "ADET) VALUES (:KOD, :UNVAN, :KOD, :BAKIYE, "
                                                 ":ADET)"));
    // Three titles: one with Turkish letters, one with a quote and LIKE wildcards, and a null
    // QString.
    const QStringList titles = {QStringLiteral("Şahin Oto Yedek Parça"),
                                QStringLiteral("O'Brien %_ Ltd."), QString()};
    for (int i = 0; i < titles.size(); ++i) {
        // Keys 120.0, 120.1 and 120.2; BAKIYE is 1250.75, 2501.5 and 3752.25.
        insert.bind(QStringLiteral("KOD"), QStringLiteral("120.%1").arg(i));
        insert.bind(QStringLiteral("UNVAN"), titles.at(i));
        insert.bind(QStringLiteral("BAKIYE"), 1250.75 * (i + 1));
        // The third row binds a null QVariant, so its ADET is stored as NULL.
        insert.bind(QStringLiteral("ADET"), i == 2 ? QVariant() : QVariant(i));
        // exec returns the number of affected rows, one per insert.
        QCOMPARE(insert.exec(), 1);
    }

    db::Query select(*connection,
                     QStringLiteral("SELECT KOD, UNVAN, YEDEK, BAKIYE, ADET FROM CARI "
                                    "WHERE KOD >= :ILK AND YEDEK <> :ILK "
                                    "ORDER BY KOD"));
    // Binding 'ilk' fills :ILK, so names match without regard to case, and both places get the one
    // value.
    select.bind(QStringLiteral("ilk"), QStringLiteral("120.0"));
    db::RowSet &rows = select.open();
    // Row 120.0 fails YEDEK <> '120.0', which leaves 120.1 and 120.2 in key order.
    QCOMPARE(rows.rowCount(), 2);
    // Field lookup on the result ignores case too.
    QCOMPARE(rows.text(QStringLiteral("kod")), QStringLiteral("120.1"));
    QCOMPARE(rows.text(QStringLiteral("YEDEK")), QStringLiteral("120.1"));
    QCOMPARE(rows.text(QStringLiteral("UNVAN")), titles.at(1));
    // BAKIYE comes back as a double, and 2 × 1250.75 = 2501.5 exactly.
    QCOMPARE(rows.value(QStringLiteral("BAKIYE")).typeId(), QMetaType::Double);
    QCOMPARE(rows.number(QStringLiteral("BAKIYE")), 2501.5);
    QCOMPARE(rows.integer(QStringLiteral("ADET")), 1);
    // Moves to the second row, key 120.2.
    QVERIFY(rows.next());
    QCOMPARE(rows.text(QStringLiteral("UNVAN")), QString());
    QVERIFY(!rows.value(QStringLiteral("UNVAN")).isNull()); // a null QString went as ""
    QVERIFY(rows.value(QStringLiteral("ADET")).isNull());

    db::Query turkish(*connection, QStringLiteral("SELECT KOD FROM CARI WHERE UNVAN = :U"));
    turkish.bind(QStringLiteral("U"), titles.at(0));
    // Turkish text must travel both ways unchanged for the equality to find row 120.0.
    QCOMPARE(turkish.open().text(QStringLiteral("KOD")), QStringLiteral("120.0"));

    db::Query update(*connection, QStringLiteral("UPDATE CARI SET ADET = 9 WHERE ADET IS NULL "
                                                 "OR ADET = :A"));
    update.bind(QStringLiteral("A"), 0);
    // Matches the NULL row (120.2) and the ADET = 0 row (120.0); 120.1 has ADET 1, so two rows
    // change.
    QCOMPARE(update.exec(), 2);
}

void TestOdbcEngine::statementErrorsAreNotLostConnections() {
    if (m_driver.isEmpty())
        QSKIP(qPrintable(m_skipReason));
    auto connection = openConnection();
    // A statement, the names to bind on it, and the text its error message must contain.
    struct Case {
        QString text;
        QStringList names;
        QString message;
    };
    // The first two errors come from the database. The last two come from checking bound names
    // against markers: a bound name with no marker, and a marker with no value.
    const QList<Case> cases = {
        {QStringLiteral("SELECT * FROM YOK_TABLO"), {}, QStringLiteral("no such table")},
        {QStringLiteral("SELEC 1"), {}, QStringLiteral("syntax error")},
        {QStringLiteral("SELECT :A"),
         {QStringLiteral("A"), QStringLiteral("B")},
         QStringLiteral("Komutta olmayan parametre: B")},
        {QStringLiteral("SELECT :A, :C"),
         {QStringLiteral("A")},
         QStringLiteral("parametre değeri verilmedi: C")},
    };
    for (const Case &c : cases) {
        db::Query query(*connection, c.text);
        for (const QString &name : c.names)
            query.bind(name, 1);
        try {
            query.open();
            QFAIL(qPrintable(c.text + QStringLiteral(" ran")));
        } catch (const db::ConnectionLostError &error) {
            QFAIL(qPrintable(error.message()));
        } catch (const db::DbError &error) {
            QVERIFY2(error.message().contains(c.message), qPrintable(error.message()));
        }
    }
    // The connection goes on working.
    db::Query query(*connection, QStringLiteral("SELECT 5 AS N"));
    // A plain statement still runs after all four failures.
    QCOMPARE(query.open().integer(QStringLiteral("N")), 5);
}

void TestOdbcEngine::unreachableDataSourceIsLostConnection_data() {
    // %1 and %2 are filled in by the test with the driver found and the test directory.
    QTest::addColumn<QString>("connectionString");
    QTest::newRow("folder that does not exist")
        << "odbc:DRIVER=%1;Database=%2/yok/odbc.db;PWD=gizli-parola";
    QTest::newRow("driver that does not exist")
        << "odbc:DRIVER={Olmayan Sürücü};Database=%2/odbc.db;PWD=gizli-parola";
    // Plain ADO text without the odbc: prefix, aimed at port 1 on the loopback address, which is
    // expected not to answer.
    QTest::newRow("SQL Server that does not answer")
        << "Data Source=127.0.0.1,1;Initial Catalog=DB;User ID=sa;Password=gizli-parola";
}

void TestOdbcEngine::unreachableDataSourceIsLostConnection() {
    QFETCH(QString, connectionString);
    // QFETCH comes before the skip so every row is still fetched and reported.
    if (m_driver.isEmpty())
        QSKIP(qPrintable(m_skipReason));
    db::Connection::Options options;
    // Bounds how long the SQL Server row can wait for an answer.
    options.connectTimeoutSeconds = 2;
    db::Connection connection(QStringLiteral("dbSirket"), options);
    // QString::replace changes connectionString in place and returns it, so both chained calls act
    // on one string.
    connection.setConnectionString(connectionString.replace(QStringLiteral("%1"), m_driver)
                                       .replace(QStringLiteral("%2"), m_dir->path()));
    try {
        connection.open();
        QFAIL("the connection opened");
    } catch (const db::ConnectionLostError &error) {
        // Every row must carry the same marker text in its message, whatever the cause of the
        // failure.
        QVERIFY2(error.message().contains(QStringLiteral("[DBNETLIB][Connection")),
                 qPrintable(error.message()));
        // The password in the connection text must not appear in the message.
        QVERIFY2(!error.message().contains(QStringLiteral("gizli-parola")),
                 qPrintable(error.message()));
    }
    // A failed open leaves the connection closed.
    QVERIFY(!connection.isOpen());
}

void TestOdbcEngine::droppedConnectionIsLostConnection() {
    if (m_driver.isEmpty())
        QSKIP(qPrintable(m_skipReason));
    auto connection = openConnection();
    db::Query query(*connection, QStringLiteral("SELECT 1 AS N"));
    QCOMPARE(query.open().integer(QStringLiteral("N")), 1);

    // Drop the link under Qt's feet, as a network failure would: Qt still thinks it is open.
    QSqlDatabase database;
    for (const QString &name : QSqlDatabase::connectionNames()) {
        // Passing false to QSqlDatabase::database keeps the lookup from reopening the connection.
        // If several names match, the last one wins.
        if (name.startsWith(QStringLiteral("velmora.db.dbNetsis.")))
            database = QSqlDatabase::database(name, false);
    }
    QVERIFY(database.isOpen());
    SQLHDBC handle = driverHandle(database);
    QVERIFY(handle);
    // Disconnects at the ODBC level with the handle Qt still holds.
    QVERIFY(SQL_SUCCEEDED(SQLDisconnect(handle)));
    // Confirms that Qt did not notice, so the failure below has to be caught by the engine itself.
    QVERIFY(database.isOpen());

    try {
        // Running the prepared query again on the dead link must throw ConnectionLostError. Any
        // other exception escapes the handler and fails the test.
        query.open();
        QFAIL("a statement ran on a dropped connection");
    } catch (const db::ConnectionLostError &error) {
        QVERIFY2(error.message().contains(QStringLiteral("[DBNETLIB][Connection")),
                 qPrintable(error.message()));
    }
    // The driver manager reported the connection class itself, not just a text.
    const auto records = db::OdbcDiagnostics::read(SQL_HANDLE_DBC, handle);
    QVERIFY(!records.isEmpty());
    // Class 08 is the one failureKinds sorts as a lost connection.
    QVERIFY2(records.first().state.startsWith(QStringLiteral("08")),
             qPrintable(records.first().state));
}

void TestOdbcEngine::transactions() {
    if (m_driver.isEmpty())
        QSKIP(qPrintable(m_skipReason));
    auto connection = openConnection();
    // A temporary Query runs the CREATE and is gone at the end of the statement.
    db::Query(*connection, QStringLiteral("CREATE TABLE T (A INTEGER)")).exec();
    db::Query insert(*connection, QStringLiteral("INSERT INTO T VALUES (:A)"));
    db::Query count(*connection, QStringLiteral("SELECT COUNT(*) AS N FROM T"));

    connection->beginTransaction();
    insert.bind(QStringLiteral("A"), 1);
    insert.exec();
    // The second exec reuses the value 1 bound before the first.
    insert.exec();
    // The two uncommitted rows are visible to the same connection, and rollback removes both.
    QCOMPARE(count.open().integer(QStringLiteral("N")), 2);
    connection->rollback();
    QCOMPARE(count.open().integer(QStringLiteral("N")), 0);

    connection->beginTransaction();
    insert.exec();
    connection->commit();
    connection->rollback(); // nothing open: no effect
    connection->close();
    // Closing and reopening shows that the committed row reached the file. The count query made
    // before the reopen still works after it.
    connection->open();
    QCOMPARE(count.open().integer(QStringLiteral("N")), 1);
}

QTEST_GUILESS_MAIN(TestOdbcEngine)
#include "tst_odbcengine.moc"
