// Tests of RowSet: field lookup, the cursor and the conversions the program reads fields with.
#include "db/DbError.h"
#include "db/RowSet.h"

#include <QTest>

class TestRowSet : public QObject {
    Q_OBJECT

private slots:
    void fieldsByNameIgnoreCase();
    void cursor();
    void emptySet();
    void conversions_data();
    void conversions();
};

void TestRowSet::fieldsByNameIgnoreCase() {
    // Builds a RowSet straight from field names and rows of values, with no database. AD and ad
    // are the same name in different case.
    const db::RowSet rows(
        {QStringLiteral("StokKodu"), QStringLiteral("AD"), QStringLiteral("ad")},
        {{QStringLiteral("A1"), QStringLiteral("first"), QStringLiteral("second")}});
    QCOMPARE(rows.fieldIndex(QStringLiteral("STOKKODU")), 0);
    QCOMPARE(rows.fieldIndex(QStringLiteral("stokkodu")), 0);
    // Two fields of one name: the first one answers, as on the server.
    QCOMPARE(rows.fieldIndex(QStringLiteral("Ad")), 1);
    // text by name goes through the same lookup, so it reads the first field's value.
    QCOMPARE(rows.text(QStringLiteral("ad")), QStringLiteral("first"));
    QCOMPARE(rows.fieldIndex(QStringLiteral("YOK")), -1);
    QVERIFY(!rows.hasField(QStringLiteral("YOK")));
    try {
        rows.value(QStringLiteral("YOK"));
        QFAIL("a missing field was read");
    } catch (const db::DbError &error) {
        // The exact message is compared, so any change to its wording fails here.
        QCOMPARE(error.message(), QStringLiteral("'YOK' alanı bulunamadı"));
    }
    // Indexes are checked on both sides: 3 is one past the last of three fields, and -1 is below
    // zero.
    QVERIFY_THROWS_EXCEPTION(db::DbError, rows.value(3));
    QVERIFY_THROWS_EXCEPTION(db::DbError, rows.value(-1));
}

void TestRowSet::cursor() {
    // Three rows of one field; the cursor starts on the first row, at position 0.
    db::RowSet rows({QStringLiteral("N")}, {{1}, {2}, {3}});
    QCOMPARE(rows.position(), 0);
    QCOMPARE(rows.integer(QStringLiteral("N")), 1);
    QVERIFY(rows.next());
    QCOMPARE(rows.integer(QStringLiteral("N")), 2);
    QVERIFY(rows.next());
    // next returns false when it moves past the last row: from the third row the call fails.
    QVERIFY(!rows.next()); // past the last row
    QVERIFY(rows.atEnd());
    QVERIFY(!rows.next()); // and it stays there
    // Past the end the position equals the row count and stays there however often next is called.
    QCOMPARE(rows.position(), 3);
    // Reading a known field past the end gives null instead of throwing.
    QVERIFY(rows.value(QStringLiteral("N")).isNull());
    rows.first();
    QCOMPARE(rows.integer(QStringLiteral("N")), 1);
    rows.last();
    QCOMPARE(rows.integer(QStringLiteral("N")), 3);
    // seek is zero-based, so 1 is the second row.
    rows.seek(1);
    QCOMPARE(rows.integer(QStringLiteral("N")), 2);
}

void TestRowSet::emptySet() {
    db::RowSet rows({QStringLiteral("N")}, {});
    QVERIFY(rows.isEmpty());
    QVERIFY(rows.atEnd());
    QVERIFY(!rows.next());
    // last on an empty set keeps atEnd true.
    rows.last();
    QVERIFY(rows.atEnd());
    // No current row: a known field reads as null, an unknown one is still an error.
    QCOMPARE(rows.text(QStringLiteral("N")), QString());
    QCOMPARE(rows.integer(QStringLiteral("N")), 0);
    QVERIFY_THROWS_EXCEPTION(db::DbError, rows.value(QStringLiteral("YOK")));
}

void TestRowSet::conversions_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("integer");
    QTest::addColumn<double>("number");
    QTest::addColumn<bool>("boolean");
    QTest::addColumn<QDateTime>("moment");

    // A null QDateTime marks rows that have no moment.
    const QDateTime noMoment;
    QTest::newRow("null") << QVariant() << QString() << 0 << 0.0 << false << noMoment;
    // A non-zero number is true and zero is false.
    QTest::newRow("integer") << QVariant(qlonglong(42)) << "42" << 42 << 42.0 << true << noMoment;
    QTest::newRow("zero") << QVariant(qlonglong(0)) << "0" << 0 << 0.0 << false << noMoment;
    // 12.25 reads as integer 12.
    QTest::newRow("decimal") << QVariant(12.25) << "12.25" << 12 << 12.25 << true << noMoment;
    QTest::newRow("numeric text") << QVariant(QStringLiteral("7")) << "7" << 7 << 7.0 << true
                                  << noMoment;
    // E and H read as yes and no in either case, as 'h' shows; as integers they read 0.
    QTest::newRow("E is yes") << QVariant(QStringLiteral("E")) << "E" << 0 << 0.0 << true
                              << noMoment;
    QTest::newRow("H is no") << QVariant(QStringLiteral("h")) << "h" << 0 << 0.0 << false
                             << noMoment;
    QTest::newRow("true text") << QVariant(QStringLiteral("True")) << "True" << 0 << 0.0 << true
                               << noMoment;
    QTest::newRow("false text") << QVariant(QStringLiteral("false")) << "false" << 0 << 0.0
                                << false << noMoment;
    // A bool reads as 1, 1.0 and the text true.
    QTest::newRow("bool") << QVariant(true) << "true" << 1 << 1.0 << true << noMoment;
    // Stored moment text with milliseconds: .045 becomes 45 ms.
    QTest::newRow("stored moment")
        << QVariant(QStringLiteral("2026-03-05 09:07:08.045")) << "2026-03-05 09:07:08.045" << 0
        << 0.0 << false << QDateTime(QDate(2026, 3, 5), QTime(9, 7, 8, 45));
    // A T separator and a missing fraction are accepted as well.
    QTest::newRow("moment without fraction, with T")
        << QVariant(QStringLiteral("2026-03-05T09:07:08")) << "2026-03-05T09:07:08" << 0 << 0.0
        << false << QDateTime(QDate(2026, 3, 5), QTime(9, 7, 8));
    // A date on its own reads as midnight.
    QTest::newRow("date only") << QVariant(QStringLiteral("2026-03-05")) << "2026-03-05" << 0
                               << 0.0 << false << QDateTime(QDate(2026, 3, 5), QTime(0, 0));
    // Day.month.year text is not read as a moment.
    QTest::newRow("not a stored date")
        << QVariant(QStringLiteral("05.03.2026")) << "05.03.2026" << 0 << 0.0 << false << noMoment;
    // February 30 does not exist, so the moment is null instead of rolling over into March.
    QTest::newRow("impossible date") << QVariant(QStringLiteral("2026-02-30 00:00:00.000"))
                                     << "2026-02-30 00:00:00.000" << 0 << 0.0 << false << noMoment;
    const QDateTime moment(QDate(2026, 3, 5), QTime(14, 30));
    // A QDateTime from the driver keeps its value, and its text is the ISO form with milliseconds.
    QTest::newRow("driver moment")
        << QVariant(moment) << moment.toString(Qt::ISODateWithMs) << 0 << 0.0 << false << moment;
    QTest::newRow("driver date") << QVariant(QDate(2026, 3, 5)) << "2026-03-05" << 0 << 0.0
                                 << false << QDateTime(QDate(2026, 3, 5), QTime(0, 0));
}

void TestRowSet::conversions() {
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    QFETCH(int, integer);
    QFETCH(double, number);
    QFETCH(bool, boolean);
    QFETCH(QDateTime, moment);
    // Each row builds a one-field set and reads the same value through every conversion.
    const db::RowSet rows({QStringLiteral("F")}, {{value}});
    const QString field = QStringLiteral("F");
    QCOMPARE(rows.text(field), text);
    QCOMPARE(rows.integer(field), integer);
    QCOMPARE(rows.number(field), number);
    QCOMPARE(rows.boolean(field), boolean);
    QCOMPARE(rows.dateTime(field), moment);
}

// Creates a core application without a GUI; these tests need nothing more.
QTEST_GUILESS_MAIN(TestRowSet)
#include "tst_rowset.moc"
