/*
 * Each test builds a small SQLite file whose tb_not holds one seed row, and writes procedure
 * scripts as .sql files into a procedures directory. A ScriptProcedureProvider reads that
 * directory, and the connection uses it. Calls reach the scripts either through an EXEC statement
 * in db::Query or through db::StoredProcedure with named parameters. Scripts declare their
 * parameters in leading comment lines, keep working values in temp.proc_var and outputs in
 * temp.proc_out, and return the rows of their final SELECT. The test that adds scripts later
 * builds a new provider and reconnects before calling them.
 */
#include "companydb/ScriptProcedureProvider.h"
#include "core/AppError.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/StoredProcedure.h"

#include <QtTest>
#include <sqlite3.h>

// The procedure scripts of the embedded database: their header, how inputs, working values,
// outputs and results flow, and that a failing procedure leaves nothing behind.
class TestScriptProcedures : public QObject {
    Q_OBJECT

private slots:
    void init();
    void header_data();
    void header();
    void procedureThroughTheClientsStatement();
    void storedProcedureCommandWithOutputs();
    void failureUndoesEverything();
    void unknownProcedure();
    void variantSwitchesOnItsMarkedLines();

private:
    void writeScript(const QString &name, const QByteArray &text);
    void openConnection();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::shared_ptr<ScriptProcedureProvider> m_provider;
    std::unique_ptr<db::Connection> m_connection;
};

// The file name is the procedure name plus .sql; QVERIFY inside this void helper only returns from
// the helper, so a failed open does not stop the calling test.
void TestScriptProcedures::writeScript(const QString &name, const QByteArray &text) {
    QDir().mkpath(m_dir->filePath("procedures"));
    QFile file(m_dir->filePath("procedures/" + name + ".sql"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

void TestScriptProcedures::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    sqlite3 *handle = nullptr;
    // The table and its seed row are made with direct sqlite3 calls, and the handle is closed
    // before db::Connection opens the same file.
    QCOMPARE(sqlite3_open(m_dir->filePath("db.sqlite").toUtf8().constData(), &handle), SQLITE_OK);
    QCOMPARE(sqlite3_exec(handle,
                          "CREATE TABLE tb_not(id INTEGER PRIMARY KEY, metin TEXT, adet REAL);"
                          "INSERT INTO tb_not(metin, adet) VALUES('ilk', 1);",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    sqlite3_close(handle);

    // ap_NotEkle stores ADET doubled and keeps the new row id as working value 'yeni'. It copies
    // that id to the @NO output through temp.proc_out, then returns every row of tb_not. After the
    // seed row, the first call returns two rows and sets @NO to 2.
    writeScript("ap_NotEkle", "-- ap_NotEkle: adds a note and tells its number\n"
                              "-- @METIN TEXT\n"
                              "-- @ADET FLOAT\n"
                              "-- @NO INTEGER OUTPUT\n"
                              "INSERT INTO tb_not(metin, adet) VALUES(@METIN, @ADET * 2);\n"
                              "INSERT INTO temp.proc_var VALUES('yeni', last_insert_rowid());\n"
                              "INSERT INTO temp.proc_out\n"
                              "  SELECT '@NO', value FROM temp.proc_var WHERE name = 'yeni';\n"
                              "SELECT id, metin, adet FROM tb_not ORDER BY id;\n");
    // ap_Bozuk inserts a row before af_Raise fails with a message built from METIN, so a rollback
    // has something to undo.
    writeScript("ap_Bozuk", "-- @METIN TEXT\n"
                            "INSERT INTO tb_not(metin, adet) VALUES(@METIN, 0);\n"
                            "SELECT af_Raise('Not eklenemedi: ' || @METIN);\n");
    m_provider = std::make_shared<ScriptProcedureProvider>(m_dir->filePath("procedures"));
    openConnection();
}

void TestScriptProcedures::openConnection() {
    m_connection = std::make_unique<db::Connection>("dbSirket");
    m_connection->setProcedureProvider(m_provider);
    m_connection->setConnectionString("Data Source=sqlite:" + m_dir->filePath("db.sqlite"));
    m_connection->open();
}

// Header lines read "-- @NAME TYPE", optionally followed by OUTPUT. Names come back upper-cased
// (@tutar becomes @TUTAR), and extra spaces after the dashes are allowed. A parameter line after
// the first statement is not taken. Lines lacking a name or a type are plain comments.
void TestScriptProcedures::header_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<bool>>("outputs");
    QTest::newRow("inputs and an output")
        << QByteArray("-- note\n-- @CARIKOD TEXT\n--   @tutar float\n-- @ODEMENO INTEGER OUTPUT\n"
                      "SELECT 1;\n-- @AFTER TEXT\n")
        << QStringList{"@CARIKOD", "@TUTAR", "@ODEMENO"} << QList<bool>{false, false, true};
    QTest::newRow("no parameters") << QByteArray("SELECT 1;\n") << QStringList{} << QList<bool>{};
    QTest::newRow("malformed lines are comments")
        << QByteArray("-- @ TEXT\n-- @X\n-- @Y TEXT\n") << QStringList{"@Y"} << QList<bool>{false};
}

void TestScriptProcedures::header() {
    QFETCH(QByteArray, text);
    QFETCH(QStringList, names);
    QFETCH(QList<bool>, outputs);
    const ScriptProcedureProvider::Script script = ScriptProcedureProvider::parse("ap_X", text);
    QStringList actualNames;
    QList<bool> actualOutputs;
    for (const db::ProcedureParameter &parameter : script.parameters) {
        actualNames.append(parameter.name);
        actualOutputs.append(parameter.output);
    }
    QCOMPARE(actualNames, names);
    QCOMPARE(actualOutputs, outputs);
}

void TestScriptProcedures::procedureThroughTheClientsStatement() {
    // procedureNames gives the script names sorted, without the .sql suffix.
    QCOMPARE(m_provider->procedureNames(), (QStringList{"ap_Bozuk", "ap_NotEkle"}));
    db::Query query(*m_connection, "EXEC ap_NotEkle :METIN,:ADET");
    // Quotes, percent and underscore in the value show that it arrives as a bound value rather
    // than text spliced into the SQL.
    query.bind("METIN", "ŞİRKET 'x' %_");
    query.bind("ADET", 2.5);
    db::RowSet &rows = query.open();
    // The seed row plus the new one make two rows; the last holds the new note, with ADET 2.5
    // doubled to 5.0.
    QCOMPARE(rows.rowCount(), 2);
    rows.last();
    QCOMPARE(rows.text("metin"), QStringLiteral("ŞİRKET 'x' %_"));
    QCOMPARE(rows.number("adet"), 5.0);
}

void TestScriptProcedures::storedProcedureCommandWithOutputs() {
    // Parameter names keep the @ prefix used in the script header, while the EXEC statements bind
    // them without it.
    db::StoredProcedure procedure(*m_connection, "ap_NotEkle");
    procedure.addParameter("@METIN", db::StoredProcedure::Type::Text,
                           db::StoredProcedure::Direction::Input, "ikinci");
    procedure.addParameter("@ADET", db::StoredProcedure::Type::Float,
                           db::StoredProcedure::Direction::Input, 1.0);
    procedure.addParameter("@NO", db::StoredProcedure::Type::Integer,
                           db::StoredProcedure::Direction::Output, 0);
    procedure.execute();
    // The first call inserts id 2 after the seed row and the second, on the same object, inserts
    // id 3, so each execute refreshes the outputs.
    QCOMPARE(procedure.output("@NO").toInt(), 2);
    procedure.execute();
    QCOMPARE(procedure.output("@NO").toInt(), 3);
}

void TestScriptProcedures::failureUndoesEverything() {
    db::Query failing(*m_connection, "EXEC ap_Bozuk :METIN");
    failing.bind("METIN", "yarım");
    try {
        failing.open();
        QFAIL("the procedure should have failed");
    } catch (const db::DbError &error) {
        // The text passed to af_Raise, with METIN appended, reaches the DbError message.
        QVERIFY2(error.message().contains("Not eklenemedi: yarım"), qPrintable(error.message()));
    }
    db::Query count(*m_connection, "SELECT COUNT(*) AS N FROM tb_not");
    // The count is still 1 because the insert made before af_Raise was undone.
    QCOMPARE(count.open().integer("N"), 1);
    // The connection stays usable after the failure.
    db::Query next(*m_connection, "EXEC ap_NotEkle :METIN,:ADET");
    next.bind("METIN", "sonra");
    next.bind("ADET", 1);
    QCOMPARE(next.open().rowCount(), 2);
}

void TestScriptProcedures::unknownProcedure() {
    db::Query query(*m_connection, "EXEC ap_Yok :A");
    query.bind("A", 1);
    // Building the query does not throw; the DbError comes when open looks up a name with no
    // script.
    QVERIFY_THROWS_EXCEPTION(db::DbError, query.open());
}

void TestScriptProcedures::variantSwitchesOnItsMarkedLines() {
    // In the plain script the line marked --[ICIN] stays a comment, so ap_Liste returns only metin
    // and id.
    writeScript("ap_Liste", "-- @ADET FLOAT\n"
                            "SELECT metin,\n"
                            "--[ICIN]  adet * @ADET AS carpim,\n"
                            "       id FROM tb_not;\n");
    // ap_ListeNew has no body; its #variant-of line names ap_Liste and the marker ICIN. It runs
    // ap_Liste's text with the ICIN lines switched on and takes its single @ADET parameter.
    writeScript("ap_ListeNew",
                "-- the list with the product\n-- #variant-of ap_Liste with ICIN\n");
    m_provider = std::make_shared<ScriptProcedureProvider>(m_dir->filePath("procedures"));
    openConnection();
    QCOMPARE(m_provider->parameters("ap_ListeNew").size(), 1);
    db::Query plain(*m_connection, "EXEC ap_Liste :ADET");
    plain.bind("ADET", 3);
    QCOMPARE(plain.open().fieldNames(), (QStringList{"metin", "id"}));
    db::Query variant(*m_connection, "EXEC ap_ListeNew :ADET");
    variant.bind("ADET", 3);
    db::RowSet &rows = variant.open();
    QCOMPARE(rows.fieldNames(), (QStringList{"metin", "carpim", "id"}));
    // The first row is the seed note with adet 1, times ADET 3, giving 3.0.
    QCOMPARE(rows.number("carpim"), 3.0);

    // A variant naming a base script that does not exist makes the provider constructor throw
    // AppError.
    writeScript("ap_Yetim", "-- #variant-of ap_Olmayan with X\n");
    QVERIFY_THROWS_EXCEPTION(AppError, ScriptProcedureProvider(m_dir->filePath("procedures")));
}

QTEST_GUILESS_MAIN(TestScriptProcedures)
#include "tst_scriptprocedures.moc"
