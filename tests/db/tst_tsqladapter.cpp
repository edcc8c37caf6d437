// Tests of TsqlAdapter: T-SQL texts rewritten for SQLite, procedure calls read from the text.
#include "db/DbError.h"
#include "db/LruCache.h"
#include "db/TsqlAdapter.h"

#include <QTest>

namespace {

// One argument as a short text, so that a table row can list a whole call.
QString describe(const db::TsqlAdapter::ProcedureArgument &argument) {
    // The "name=" prefix appears only for named arguments. The checks below then go from default,
    // to bind, to literal, so a default argument reads "default" whatever else it holds, e.g.
    // "@ADET=int:3" for a named integer.
    QString text = argument.parameterName.isEmpty() ? QString() : argument.parameterName + u'=';
    if (argument.useDefault)
        return text + QStringLiteral("default");
    // A bind name is checked before the literal, so an argument with both reads as a bind.
    if (!argument.bindName.isEmpty())
        return text + QStringLiteral("bind:") + argument.bindName;
    // The QVariant's type picks the tag: QString gives "text:", LongLong gives "int:" and Double
    // gives "real:", so 5 and 5.0 stay apart in a row.
    switch (argument.literal.typeId()) {
    case QMetaType::QString:
        return text + QStringLiteral("text:") + argument.literal.toString();
    case QMetaType::LongLong:
        return text + QStringLiteral("int:") + argument.literal.toString();
    case QMetaType::Double:
        return text + QStringLiteral("real:") + argument.literal.toString();
    // A null QVariant reads "null". Any other type reads "?" plus its text, so an unexpected type
    // still shows in a failed comparison.
    default:
        return text + (argument.literal.isNull()
                           ? QStringLiteral("null")
                           : QStringLiteral("?") + argument.literal.toString());
    }
}

} // namespace

// Each data-driven slot is paired with its _data slot, and every test builds its own TsqlAdapter,
// so no cache is shared between tests.
class TestTsqlAdapter : public QObject {
    Q_OBJECT

private slots:
    void rewrites_data();
    void rewrites();
    void procedureCalls_data();
    void procedureCalls();
    void unreadableProcedureCalls_data();
    void unreadableProcedureCalls();
    void parameterNames_data();
    void parameterNames();
    void repeatedTextGivesSameTranslation();
    void cacheForgetsLeastRecentlyUsed();
};

// Each row pairs a T-SQL input with the whole expected SQLite text, compared as one string, so
// spacing and letter case in the output matter too.
void TestTsqlAdapter::rewrites_data() {
    QTest::addColumn<QString>("tsql");
    QTest::addColumn<QString>("sqlite");

    // Schema and database qualifiers.
    QTest::newRow("dbo prefix") << "SELECT * FROM dbo.TBLSTOK"
                                << "SELECT * FROM TBLSTOK";
    // The qualifier is removed in any letter case and from column references as well as from table
    // names.
    QTest::newRow("dbo any case, table and column")
        << "SELECT DBO.TBLSTOK.STOKKODU FROM Dbo.TBLSTOK"
        << "SELECT TBLSTOK.STOKKODU FROM TBLSTOK";
    QTest::newRow("database and dbo") << "SELECT * FROM NETSIS.dbo.TBLCAHAR"
                                      << "SELECT * FROM TBLCAHAR";
    // The empty-schema form "DB..TABLE" drops both the database name and the dots.
    QTest::newRow("database default schema") << "SELECT * FROM NETSIS..TBLCAHAR"
                                             << "SELECT * FROM TBLCAHAR";
    QTest::newRow("dbo server function") << "SELECT dbo.af_EngChange(AD) FROM dbo.T"
                                         << "SELECT af_EngChange(AD) FROM T";
    QTest::newRow("bracketed dbo server function") << "SELECT [dbo].[af_EngChange](AD)"
                                                   << "SELECT af_EngChange(AD)";
    // Function names without a dbo qualifier pass through unchanged.
    QTest::newRow("server function left for registration") << "SELECT GETDATE(), af_X(1)"
                                                           << "SELECT GETDATE(), af_X(1)";

    // Locking hints.
    QTest::newRow("with nolock") << "SELECT A FROM T WITH (NOLOCK) WHERE B = 1"
                                 << "SELECT A FROM T WHERE B = 1";
    // The hint goes with the space before it, even with no space before its parenthesis and at the
    // very end of the text.
    QTest::newRow("with nolock unspaced at end") << "SELECT A FROM T WITH(NOLOCK)"
                                                 << "SELECT A FROM T";
    // A hint list with several entries, in any case, goes in one piece, both after an alias and
    // after a joined table.
    QTest::newRow("hints on alias and join")
        << "SELECT S.A FROM T S WITH (NOLOCK) INNER JOIN U WITH (nolock, READUNCOMMITTED) "
           "ON U.K = S.K"
        << "SELECT S.A FROM T S INNER JOIN U ON U.K = S.K";
    // A bare parenthesised hint after a table is dropped, but the newline after it is kept.
    QTest::newRow("bare hint") << "SELECT A FROM T (NOLOCK)\nWHERE B = 1"
                               << "SELECT A FROM T\nWHERE B = 1";
    // Only the whole word NOLOCK counts, so a column list whose name merely starts with it is
    // kept.
    QTest::newRow("a column list is no hint") << "INSERT INTO T (NOLOCKED) VALUES (1)"
                                              << "INSERT INTO T (NOLOCKED) VALUES (1)";

    // Functions.
    QTest::newRow("isnull") << "SELECT ISNULL(A, 0) FROM T"
                            << "SELECT ifnull(A, 0) FROM T";
    QTest::newRow("isnull nested, any case") << "SELECT IsNull(isnull(A, B), 0)"
                                             << "SELECT ifnull(ifnull(A, B), 0)";
    QTest::newRow("len") << "SELECT LEN(A) FROM T"
                         << "SELECT length(A) FROM T";
    QTest::newRow("left") << "SELECT LEFT(KOD, 3) FROM T"
                          << "SELECT substr(KOD, 1, 3) FROM T";
    // RIGHT(x, n) becomes substr(x, -(n), n), a negative start counting from the end:
    // RIGHT('ABCDE', 2) gives substr('ABCDE', -(2), 2), that is 'DE'. The count text appears
    // twice, once inside parentheses.
    QTest::newRow("right") << "SELECT RIGHT(KOD, 2) FROM T"
                           << "SELECT substr(KOD, -(2), 2) FROM T";
    // Arguments are split only at top-level commas, so commas inside a string literal or a nested
    // call stay in their argument.
    QTest::newRow("left with commas and calls inside")
        << "SELECT LEFT(ISNULL(A, 'x,y'), LEN(B) - 1)"
        << "SELECT substr(ifnull(A, 'x,y'), 1, length(B) - 1)";
    QTest::newRow("right of left with parenthesised count")
        << "SELECT RIGHT(LEFT(A, (2 + 3)), 2)"
        << "SELECT substr(substr(A, 1, (2 + 3)), -(2), 2)";
    // A parameter count is written twice, yet parameterNames still lists it once.
    QTest::newRow("right with a parameter count") << "SELECT RIGHT(A, :N)"
                                                  << "SELECT substr(A, -(:N), :N)";
    // LEFT and RIGHT are rewritten only as calls followed by "(", so join keywords keep their
    // form.
    QTest::newRow("left and right joins untouched")
        << "SELECT * FROM A LEFT JOIN B ON A.K = B.K RIGHT OUTER JOIN C ON 1 = 1"
        << "SELECT * FROM A LEFT JOIN B ON A.K = B.K RIGHT OUTER JOIN C ON 1 = 1";
    // DATEADD keeps its name; only its first argument, the date part, becomes a string literal.
    QTest::newRow("date part goes as text") << "SELECT DATEADD(day, -7, GETDATE())"
                                            << "SELECT DATEADD('day', -7, GETDATE())";
    // The whole type, its length included, is quoted as one string.
    QTest::newRow("convert type goes as text") << "SELECT CONVERT(varchar(10), A, 104)"
                                               << "SELECT CONVERT('varchar(10)', A, 104)";
    // A parameter in the type position is not quoted.
    QTest::newRow("convert of a parameter left alone") << "SELECT CONVERT(:T, A)"
                                                       << "SELECT CONVERT(:T, A)";
    QTest::newRow("identity") << "SELECT SCOPE_IDENTITY(), @@IDENTITY"
                              << "SELECT last_insert_rowid(), last_insert_rowid()";

    // TOP.
    QTest::newRow("top") << "SELECT TOP 10 A FROM T ORDER BY A"
                         << "SELECT A FROM T ORDER BY A LIMIT 10";
    QTest::newRow("top distinct") << "SELECT DISTINCT TOP 5 A FROM T"
                                  << "SELECT DISTINCT A FROM T LIMIT 5";
    // The parentheses around a TOP count are dropped in the LIMIT.
    QTest::newRow("top parenthesised parameter") << "SELECT TOP (:ADET) A FROM T"
                                                 << "SELECT A FROM T LIMIT :ADET";
    // The LIMIT closes the sub-query, before its ")", not the outer statement.
    QTest::newRow("top in a sub-query")
        << "SELECT A, (SELECT TOP 1 B FROM U WHERE U.K = T.K ORDER BY B DESC) AS SONB FROM T"
        << "SELECT A, (SELECT B FROM U WHERE U.K = T.K ORDER BY B DESC LIMIT 1) AS SONB FROM T";
    // Each statement after a ";" gets its own LIMIT.
    QTest::newRow("top per statement") << "SELECT TOP 1 A FROM T; SELECT TOP 2 B FROM U"
                                       << "SELECT A FROM T LIMIT 1; SELECT B FROM U LIMIT 2";
    // The LIMIT goes before a trailing line comment; after it, it would become part of the
    // comment.
    QTest::newRow("top before a closing comment") << "SELECT TOP 3 A FROM T -- son\n"
                                                  << "SELECT A FROM T LIMIT 3 -- son\n";
    // With PERCENT the whole TOP clause is left as written.
    QTest::newRow("top percent not rewritten") << "SELECT TOP 5 PERCENT A FROM T"
                                               << "SELECT TOP 5 PERCENT A FROM T";

    // String concatenation.
    QTest::newRow("literal then column") << "SELECT 'a' + B FROM T"
                                         << "SELECT 'a' || B FROM T";
    // Once any operand of a chain is a string literal, every "+" in that chain becomes "||", even
    // between two columns such as B + C.
    QTest::newRow("whole chain joins strings") << "SELECT A + ' ' + B + C, D FROM T"
                                               << "SELECT A || ' ' || B || C, D FROM T";
    QTest::newRow("like pattern around a parameter") << "WHERE A LIKE '%' + :ARA + '%'"
                                                     << "WHERE A LIKE '%' || :ARA || '%'";
    // Chains with no string literal keep "+" as addition.
    QTest::newRow("numbers still add") << "SELECT A + 1, B + C, (D + 2) * 3 FROM T"
                                       << "SELECT A + 1, B + C, (D + 2) * 3 FROM T";
    // A whole call, CAST included, counts as one operand of the chain.
    QTest::newRow("call in a chain") << "SELECT CAST(A AS VARCHAR(10)) + '-' + T.B FROM T"
                                     << "SELECT CAST(A AS VARCHAR(10)) || '-' || T.B FROM T";
    // The chain ends at AS, so the "+" after the comma is judged on its own.
    QTest::newRow("chain ends at a keyword") << "SELECT 'x' + A AS B, C + 1 FROM T"
                                             << "SELECT 'x' || A AS B, C + 1 FROM T";
    // Parentheses bound a chain: the inner one holds a literal, while the outer "+ 1" has none.
    QTest::newRow("chain inside parentheses") << "SELECT (A + 'x') + 1"
                                              << "SELECT (A || 'x') + 1";

    // Names and literals.
    QTest::newRow("national literal") << "SELECT N'Şişli' + A, n'x'"
                                      << "SELECT 'Şişli' || A, 'x'";
    // Brackets become double quotes: "]]" inside turns into "]" and a double quote inside is
    // doubled, so [say"] becomes "say""".
    QTest::newRow("bracketed names") << "SELECT [Stok Kodu], [A]]B], [say\"] FROM [T]"
                                     << "SELECT \"Stok Kodu\", \"A]B\", \"say\"\"\" FROM \"T\"";
    // A bracketed name followed by "(" stays a quoted name.
    QTest::newRow("bracketed keyword before parenthesis stays quoted")
        << "INSERT INTO [Order](A) VALUES (1)"
        << "INSERT INTO \"Order\"(A) VALUES (1)";
    // Nothing inside a literal changes, not even its doubled quotes.
    QTest::newRow("keywords inside literals untouched")
        << "SELECT 'dbo.T WITH (NOLOCK) ISNULL( TOP 5 [x] + N''y''', A FROM T"
        << "SELECT 'dbo.T WITH (NOLOCK) ISNULL( TOP 5 [x] + N''y''', A FROM T";
    QTest::newRow("parameter inside literal untouched")
        << "SELECT ':ADI' AS A FROM T WHERE C = :ADI"
        << "SELECT ':ADI' AS A FROM T WHERE C = :ADI";
    // Line and block comments are copied through untouched.
    QTest::newRow("comments untouched") << "SELECT A -- ISNULL(dbo.x) + 'a'\nFROM T /* TOP 5 */"
                                        << "SELECT A -- ISNULL(dbo.x) + 'a'\nFROM T /* TOP 5 */";
    // An unterminated literal is returned as it came, without an error.
    QTest::newRow("unterminated literal kept") << "SELECT 'abc"
                                               << "SELECT 'abc";

    // Everything at once, as a catalogue search writes it.
    QTest::newRow("search statement")
        << "SELECT TOP 20 dbo.TBLSTOK.KOD, ISNULL(S.AD, '') + ' (' + RIGHT(S.KOD, 4) + ')' "
           "FROM dbo.TBLSTOK WITH (NOLOCK) LEFT JOIN [dbo].[TBLSAT] S (NOLOCK) "
           "ON S.KOD = TBLSTOK.KOD WHERE dbo.af_EngChange(S.AD) LIKE "
           "dbo.af_EngChange(N'%' + :ARA + '%') ORDER BY 1"
        << "SELECT TBLSTOK.KOD, ifnull(S.AD, '') || ' (' || substr(S.KOD, -(4), 4) || ')' "
           "FROM TBLSTOK LEFT JOIN \"TBLSAT\" S "
           "ON S.KOD = TBLSTOK.KOD WHERE af_EngChange(S.AD) LIKE "
           "af_EngChange('%' || :ARA || '%') ORDER BY 1 LIMIT 20";
}

// For plain statements, procedureCall stays empty and the rewritten text is in sql.
void TestTsqlAdapter::rewrites() {
    QFETCH(QString, tsql);
    QFETCH(QString, sqlite);
    db::TsqlAdapter adapter;
    const db::TsqlAdapter::Translation translation = adapter.translate(tsql);
    QVERIFY(!translation.procedureCall);
    QCOMPARE(translation.sql, sqlite);
}

// Rows describe each argument in describe()'s format. An empty expected name marks a text that
// must not read as a call.
void TestTsqlAdapter::procedureCalls_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("exec with binds") << "EXEC ap_StokAra :KOD,:ADET"
                                     << "ap_StokAra" << QStringList{"bind:KOD", "bind:ADET"};
    // Spaces around the text do not matter, and a call may have no arguments.
    QTest::newRow("exec without arguments") << "  EXEC ap_Liste  "
                                            << "ap_Liste" << QStringList{};
    // A bare name followed by arguments reads as a call even without EXEC.
    QTest::newRow("bare name") << "ap_X :A"
                               << "ap_X" << QStringList{"bind:A"};
    QTest::newRow("bare name alone") << "ap_X;"
                                     << "ap_X" << QStringList{};
    // Doubled quotes are undone, "-2.5" reads as a real, NULL reads as a null literal and the
    // final ";" ends the call.
    QTest::newRow("literals") << "EXECUTE dbo.ap_X 'O''Brien', 5, -2.5, NULL, :B;"
                              << "ap_X"
                              << QStringList{"text:O'Brien", "int:5", "real:-2.5", "null",
                                             "bind:B"};
    // The expected "@KOD" for "@Kod" means names come back upper-cased, and the trailing OUTPUT
    // leaves no trace in the argument.
    QTest::newRow("named arguments") << "exec [dbo].[ap_X] @Kod = :KOD, @ADET=3 OUTPUT"
                                     << "ap_X" << QStringList{"@KOD=bind:KOD", "@ADET=int:3"};
    // A bare word argument such as ABC reads as text.
    QTest::newRow("database, national text, default")
        << "EXEC NETSIS.dbo.ap_X N'Çağrı', DEFAULT, ABC"
        << "ap_X" << QStringList{"text:Çağrı", "default", "text:ABC"};
    QTest::newRow("lines and comments between") << "EXEC ap_X -- ilk\n  :A, /* ikinci */ 'b'\n"
                                                << "ap_X" << QStringList{"bind:A", "text:b"};
    QTest::newRow("not a call: select") << "SELECT 1" << QString() << QStringList{};
    QTest::newRow("not a call: keyword alone") << "COMMIT" << QString() << QStringList{};
    QTest::newRow("not a call: function") << "ap_X(1)" << QString() << QStringList{};
    // Without EXEC, a missing comma makes the text a non-call. With EXEC, the same text throws
    // (see unreadableProcedureCalls_data).
    QTest::newRow("not a call: missing comma") << "ap_X :A :B" << QString() << QStringList{};
}

// A call and rewritten SQL exclude each other: a call leaves sql empty, and a non-call has sql and
// no procedureCall.
void TestTsqlAdapter::procedureCalls() {
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(QStringList, arguments);
    db::TsqlAdapter adapter;
    const db::TsqlAdapter::Translation translation = adapter.translate(text);
    if (name.isEmpty()) {
        QVERIFY(!translation.procedureCall);
        QVERIFY(!translation.sql.isEmpty());
        return;
    }
    QVERIFY(translation.procedureCall);
    QVERIFY(translation.sql.isEmpty());
    QCOMPARE(translation.procedureCall->name, name);
    QStringList described;
    for (const auto &argument : translation.procedureCall->arguments)
        described.append(describe(argument));
    QCOMPARE(described, arguments);
}

// Every row starts with EXEC, so translate must reject it rather than fall back to plain SQL.
void TestTsqlAdapter::unreadableProcedureCalls_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("missing comma") << "EXEC ap_X :A :B";
    QTest::newRow("dynamic sql") << "EXEC('SELECT 1')";
    QTest::newRow("return value") << "EXEC @rc = ap_X";
    QTest::newRow("variable argument") << "EXEC ap_X @A";
    QTest::newRow("no name") << "EXEC";
    QTest::newRow("trailing comma") << "EXEC ap_X 1,";
}

// No exception reaches QFAIL. A DbError must carry the expected word in its message. Any other
// exception type escapes the catch and fails the test.
void TestTsqlAdapter::unreadableProcedureCalls() {
    QFETCH(QString, text);
    db::TsqlAdapter adapter;
    try {
        adapter.translate(text);
        QFAIL("an unreadable call was accepted");
    } catch (const db::DbError &error) {
        QVERIFY2(error.message().contains(QStringLiteral("anlaşılamadı")),
                 qPrintable(error.message()));
    }
}

// Names are listed once each, in order of first use and with their first spelling, and matched
// without regard to case: :A, :b, :a, :B gives A, b.
void TestTsqlAdapter::parameterNames_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("each once, first spelling")
        << "SELECT :A, :b, :a FROM T WHERE X = :B" << QStringList{"A", "b"};
    // Only G is a parameter. Names inside literals and comments, and a colon after another colon,
    // are not parameters.
    QTest::newRow("not in literals, comments or after ::")
        << "SELECT ':C', A::D /* :E */ FROM T -- :F\nWHERE G = :G" << QStringList{"G"};
    QTest::newRow("unicode and underscore") << "SELECT :ŞUBE_KOD" << QStringList{"ŞUBE_KOD"};
    // Binds of a procedure call count as parameters, and the repeated :A is listed once.
    QTest::newRow("procedure call binds") << "EXEC ap_X :A, 'x', :A, :B" << QStringList{"A", "B"};
    // A colon inside a literal, as in a time, yields no parameter.
    QTest::newRow("none") << "SELECT '10:30'" << QStringList{};
}

void TestTsqlAdapter::parameterNames() {
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    db::TsqlAdapter adapter;
    QCOMPARE(adapter.translate(text).parameterNames, names);
}

void TestTsqlAdapter::repeatedTextGivesSameTranslation() {
    // The second translation comes from the cache; it must be the same in every part.
    db::TsqlAdapter adapter(2);
    const QString text = QStringLiteral("SELECT TOP 1 ISNULL(A, :B) FROM dbo.T");
    const auto first = adapter.translate(text);
    // A different text is translated in between. With capacity 2 both still fit, so the second
    // call for text is served from the cache.
    adapter.translate(QStringLiteral("SELECT 1"));
    const auto second = adapter.translate(text);
    QCOMPARE(second.sql, first.sql);
    QCOMPARE(second.parameterNames, first.parameterNames);
    // The exact text is also checked, so a wrong value cannot pass just by matching its own cached
    // copy.
    QCOMPARE(second.sql, QStringLiteral("SELECT ifnull(A, :B) FROM T LIMIT 1"));
}

// find refreshes an entry's recency, and inserting a new key into a full cache drops the least
// recently used entry.
void TestTsqlAdapter::cacheForgetsLeastRecentlyUsed() {
    db::LruCache<QString, int> cache(2);
    cache.insert(QStringLiteral("a"), 1);
    cache.insert(QStringLiteral("b"), 2);
    QCOMPARE(cache.find(QStringLiteral("a")).value_or(0), 1); // "b" is now the oldest
    // "c" does not fit, so "b", the least recently used, is dropped.
    cache.insert(QStringLiteral("c"), 3);
    QCOMPARE(cache.size(), 2);
    QVERIFY(!cache.find(QStringLiteral("b")));
    QCOMPARE(cache.find(QStringLiteral("a")).value_or(0), 1);
    QCOMPARE(cache.find(QStringLiteral("c")).value_or(0), 3);
    cache.insert(QStringLiteral("c"), 4); // replacing keeps the size
    QCOMPARE(cache.size(), 2);
    QCOMPARE(cache.find(QStringLiteral("c")).value_or(0), 4);
}

// QTEST_GUILESS_MAIN runs without a GUI application, since only the adapter and cache are
// exercised. The .moc include is needed because the Q_OBJECT class lives in this .cpp.
QTEST_GUILESS_MAIN(TestTsqlAdapter)
#include "tst_tsqladapter.moc"
