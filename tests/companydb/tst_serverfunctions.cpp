/*
 * Registers the company database's SQL functions on a fresh in-memory SQLite connection before
 * each test and closes it afterwards, so every test starts with no tables and with the real clock.
 * The scalar helper prepares one statement, binds its parameters, steps once and turns the first
 * column into a QVariant, which each test slot compares against an expected text or integer. Most
 * tests check af_EngChange, which upper-cases text and folds Turkish and accented letters to ASCII
 * so that both sides of a LIKE meet in one form. The last test checks that af_GetDate reads the
 * time fixed through Clock::setFixed.
 */
#include "companydb/ServerFunctions.h"
#include "core/Clock.h"
#include "core/Utilities.h"

#include <QtTest>
#include <sqlite3.h>

// The company database's SQL functions on a plain SQLite connection: the comparison form that
// every Turkish search goes through, and the server's clock.
class TestServerFunctions : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void comparisonForm_data();
    void comparisonForm();
    void turkishSearch_data();
    void turkishSearch();
    void removedCharacters_data();
    void removedCharacters();
    void nullStaysNull();
    void longTextOutgrowsTheStackBuffer();
    void comparisonFormCanBeIndexed();
    void getDateFollowsTheProgramClock();

private:
    // Returns the first column of the first row: integers come back as qlonglong, NULL as an
    // invalid QVariant and every other type as text, so a REAL 12.5 is compared as "12.5". On a
    // failure it returns a marker text instead, so the QCOMPARE that follows fails showing a
    // readable value rather than crashing.
    QVariant scalar(const char *sql, const QVariantList &parameters = {});

    sqlite3 *m_db = nullptr;
};

void TestServerFunctions::init() {
    // Each test gets a new in-memory database, so the table created in comparisonFormCanBeIndexed
    // is gone before the next test runs.
    QCOMPARE(sqlite3_open(":memory:", &m_db), SQLITE_OK);
    // The functions must be on this connection before any statement naming them is prepared, or
    // sqlite3_prepare_v2 rejects the unknown function.
    ServerFunctions::registerAll(m_db);
}

void TestServerFunctions::cleanup() {
    sqlite3_close(m_db);
    m_db = nullptr;
    // An invalid moment replaces the fixed time set in getDateFollowsTheProgramClock, so that time
    // does not carry into later tests.
    Clock::setFixed(QDateTime());
}

QVariant TestServerFunctions::scalar(const char *sql, const QVariantList &parameters) {
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        qWarning() << sqlite3_errmsg(m_db);
        return QStringLiteral("<hazırlanamadı>");
    }
    // SQLite numbers parameters from 1, so list entry i binds to ?(i+1); a null QVariant becomes
    // SQL NULL, which the NULL row of removedCharacters needs.
    for (int i = 0; i < parameters.size(); ++i) {
        const QVariant &value = parameters.at(i);
        if (value.isNull()) {
            sqlite3_bind_null(statement, i + 1);
        } else if (value.typeId() == QMetaType::Int) {
            sqlite3_bind_int(statement, i + 1, value.toInt());
        } else if (value.typeId() == QMetaType::Double) {
            sqlite3_bind_double(statement, i + 1, value.toDouble());
        } else {
            // Every other type goes as UTF-8 text. SQLITE_TRANSIENT makes SQLite copy the bytes,
            // because text is destroyed at the end of this iteration, before the statement runs.
            const QByteArray text = value.toString().toUtf8();
            sqlite3_bind_text(statement, i + 1, text.constData(), int(text.size()),
                              SQLITE_TRANSIENT);
        }
    }
    // Stays as this marker when the step gives no row, for example on a runtime error, whose
    // message is logged below.
    QVariant result = QStringLiteral("<satır yok>");
    if (sqlite3_step(statement) == SQLITE_ROW) {
        switch (sqlite3_column_type(statement, 0)) {
        case SQLITE_NULL:
            result = QVariant();
            break;
        case SQLITE_INTEGER:
            result = qlonglong(sqlite3_column_int64(statement, 0));
            break;
        default:
            result = QString::fromUtf8(
                reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)),
                sqlite3_column_bytes(statement, 0));
        }
    } else {
        qWarning() << sqlite3_errmsg(m_db);
    }
    // Reached on both paths after a successful prepare, so no statement is left open when cleanup
    // closes the connection.
    sqlite3_finalize(statement);
    return result;
}

void TestServerFunctions::comparisonForm_data() {
    QTest::addColumn<QVariant>("input");
    QTest::addColumn<QString>("expected");
    // Only letters change: digits, blanks, hyphens and slashes pass through as they are, which is
    // also what keeps the LIKE wildcards usable in turkishSearch.
    QTest::newRow("ascii upper-cased")
        << QVariant(QStringLiteral("abc Xyz 09-/")) << "ABC XYZ 09-/";
    QTest::newRow("four kinds of i") << QVariant(QStringLiteral("ıiIİ")) << QStringLiteral("IIII");
    QTest::newRow("turkish letters")
        << QVariant(QStringLiteral("çğıöşü ÇĞİÖŞÜ")) << QStringLiteral("CGIOSU CGIOSU");
    // The Windows-1252 letters Ý, Þ and Ð fold in either case to I, S and G, the same letters that
    // ı/İ, ş/Ş and ğ/Ğ fold to.
    QTest::newRow("windows-1252 stand-ins")
        << QVariant(QStringLiteral("ÝýÞþÐð")) << QStringLiteral("IISSGG");
    QTest::newRow("circumflex vowels")
        << QVariant(QStringLiteral("kâğıt hâlâ îû")) << QStringLiteral("KAGIT HALA IU");
    QTest::newRow("other accented letters")
        << QVariant(QStringLiteral("éèñÅ")) << QStringLiteral("EENA");
    // Characters with no plain Latin base letter come back unchanged: they are neither upper-cased
    // nor dropped.
    QTest::newRow("letters without a base letter stay")
        << QVariant(QStringLiteral("ß×Ω€中")) << QStringLiteral("ß×Ω€中");
    QTest::newRow("æ is only upper-cased") << QVariant(QStringLiteral("æ")) << QStringLiteral("Æ");
    // Non-text arguments are folded in their SQLite text form.
    QTest::newRow("integer in its text form") << QVariant(42) << QStringLiteral("42");
    QTest::newRow("real in its text form") << QVariant(12.5) << QStringLiteral("12.5");
    // The expected value is a null QString, and QString equality treats null and empty alike, so
    // this row only checks that no characters come out.
    QTest::newRow("empty") << QVariant(QStringLiteral("")) << QString();
}

void TestServerFunctions::comparisonForm() {
    QFETCH(QVariant, input);
    QFETCH(QString, expected);
    // The second argument lists characters to remove; '' removes none.
    QCOMPARE(scalar("SELECT af_EngChange(?1, '')", {input}).toString(), expected);
    // The one-argument form is the same comparison form.
    QCOMPARE(scalar("SELECT af_EngChange(?1)", {input}).toString(), expected);
}

void TestServerFunctions::turkishSearch_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("matches");
    QTest::newRow("ışık finds IŞIK")
        << QStringLiteral("SİS FARI IŞIK GRUBU") << QStringLiteral("%ışık%") << true;
    QTest::newRow("iğne finds İĞNE")
        << QStringLiteral("İĞNE RULMAN") << QStringLiteral("%iğne%") << true;
    QTest::newRow("şaft finds ŞAFT")
        << QStringLiteral("ŞAFT KAFASI İÇ") << QStringLiteral("%şaft%") << true;
    // The client sends its search texts with the Windows-1252 stand-ins.
    QTest::newRow("sent ışık finds IŞIK")
        << QStringLiteral("IŞIKLAR") << Utilities::replaceTurkishLetters(QStringLiteral("%ışık%"))
        << true;
    QTest::newRow("sent iğne finds İĞNE")
        << QStringLiteral("İĞNE RULMAN")
        << Utilities::replaceTurkishLetters(QStringLiteral("%iğne%")) << true;
    QTest::newRow("sent ŞAFT finds ŞAFT")
        << QStringLiteral("ŞAFT KAFASI")
        << Utilities::replaceTurkishLetters(QStringLiteral("%ŞAFT%")) << true;
    QTest::newRow("sent İZMAR finds İZMAR")
        << QStringLiteral("İZMAR") << Utilities::replaceTurkishLetters(QStringLiteral("İZMAR%"))
        << true;
    QTest::newRow("ç and c alike")
        << QStringLiteral("ÇELİK OTOMOTİV") << QStringLiteral("%celik%") << true;
    QTest::newRow("ö and ü alike")
        << QStringLiteral("ÖZGÜR OTO") << QStringLiteral("ozgur%") << true;
    // The _ survives folding and still matches exactly one character, here the A between Ş and F.
    QTest::newRow("underscore stays a wildcard")
        << QStringLiteral("ŞAFT") << QStringLiteral("ş_ft") << true;
    QTest::newRow("different word")
        << QStringLiteral("FREN DİSKİ ÖN") << QStringLiteral("%balata%") << false;
    // Without a leading %, the pattern must match from the first character, so text starting with
    // PLAKA fails.
    QTest::newRow("prefix only at the start")
        << QStringLiteral("PLAKA IŞIĞI") << QStringLiteral("ışık%") << false;
}

void TestServerFunctions::turkishSearch() {
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(bool, matches);
    // Both sides pass through the function, so the pattern is folded the same way as the text. For
    // example, "%ışık%" becomes "%ISIK%" and "SİS FARI IŞIK GRUBU" becomes "SIS FARI ISIK GRUBU".
    // LIKE then yields the integer 1 or 0.
    QCOMPARE(scalar("SELECT af_EngChange(?1, '') LIKE af_EngChange(?2, '')", {text, pattern}),
             QVariant(qlonglong(matches ? 1 : 0)));
}

void TestServerFunctions::removedCharacters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("removed");
    QTest::addColumn<QString>("expected");
    // Each blank, hyphen, dot and slash is dropped and the rest is folded, so "1k0 615-301.a/2"
    // becomes "1K0615301A2".
    QTest::newRow("OEM number without punctuation")
        << QStringLiteral("1k0 615-301.a/2") << QVariant(QStringLiteral(" -./"))
        << QStringLiteral("1K0615301A2");
    QTest::newRow("nothing removed")
        << QStringLiteral("brv-001") << QVariant(QStringLiteral("")) << QStringLiteral("BRV-001");
    // A NULL list of characters behaves like an empty one and does not make the result NULL.
    QTest::newRow("NULL removes nothing")
        << QStringLiteral("brv-001") << QVariant() << QStringLiteral("BRV-001");
    // Each ş and the blank drop out and â folds to A, which gives AIKAR rather than SASIKAR.
    QTest::newRow("removal in the comparison form")
        << QStringLiteral("şaşı kâr") << QVariant(QStringLiteral("ş ")) << QStringLiteral("AIKAR");
}

void TestServerFunctions::removedCharacters() {
    QFETCH(QString, text);
    QFETCH(QVariant, removed);
    QFETCH(QString, expected);
    QCOMPARE(scalar("SELECT af_EngChange(?1, ?2)", {text, removed}).toString(), expected);
}

void TestServerFunctions::nullStaysNull() {
    // NULL input gives NULL rather than empty text, with either argument count. In the count
    // below, NULL LIKE anything is itself NULL, which WHERE drops, so only the 'IŞIK' row is
    // counted.
    QVERIFY(scalar("SELECT af_EngChange(NULL, '')").isNull());
    QVERIFY(scalar("SELECT af_EngChange(NULL)").isNull());
    // A NULL name never matches a search, as on the server.
    QCOMPARE(scalar("SELECT COUNT(*) FROM (SELECT NULL AS ad UNION ALL SELECT 'IŞIK') "
                    "WHERE af_EngChange(ad, '') LIKE af_EngChange('%ışık%', '')"),
             QVariant(qlonglong(1)));
}

void TestServerFunctions::longTextOutgrowsTheStackBuffer() {
    // Each ş takes two UTF-8 bytes and folds to a one-byte S, so the 1501 characters of output
    // take only 1501 bytes.
    const QString text = QString(1500, QChar(0x15F)) + QStringLiteral("i"); // 3001 bytes
    const QString expected = QString(1500, u'S') + u'I';
    QCOMPARE(scalar("SELECT af_EngChange(?1, '')", {text}).toString(), expected);
}

void TestServerFunctions::comparisonFormCanBeIndexed() {
    // Indexes and generated columns accept only deterministic, innocuous functions.
    QCOMPARE(sqlite3_exec(m_db,
                          "CREATE TABLE t (ad TEXT); "
                          "CREATE INDEX ix ON t (af_EngChange(ad, '')); "
                          "INSERT INTO t VALUES ('İĞNE'), ('iğne'), ('şaft')",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    // İĞNE and iğne both fold to IGNE and şaft folds to SAFT, so two rows match. The literal on
    // the right is already in folded form and is not passed through the function.
    QCOMPARE(scalar("SELECT COUNT(*) FROM t WHERE af_EngChange(ad, '') = 'IGNE'"),
             QVariant(qlonglong(2)));
}

void TestServerFunctions::getDateFollowsTheProgramClock() {
    // A leap day with 89 ms checks that the milliseconds are padded to three digits, as 089. The
    // fixed-width, year-first text is what lets SQLite's plain text comparison order it by time.
    Clock::setFixed(QDateTime(QDate(2024, 2, 29), QTime(13, 5, 7, 89)));
    QCOMPARE(scalar("SELECT af_GetDate()").toString(), QStringLiteral("2024-02-29 13:05:07.089"));
    // The stored form sorts as the moments do.
    QCOMPARE(scalar("SELECT af_GetDate() > '2024-02-29 13:05:07.088'"), QVariant(qlonglong(1)));
}

QTEST_GUILESS_MAIN(TestServerFunctions)
#include "tst_serverfunctions.moc"
