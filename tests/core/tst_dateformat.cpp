// Tests of DateFormat: short date and time texts, the format language and running times.
#include "core/DateFormat.h"

#include <QTest>
#include <limits>

namespace {

// Thursday 5 March 2026, 09:07:08.045: every field differs, and single digits show padding.
QDateTime sample() {
    return QDateTime(QDate(2026, 3, 5), QTime(9, 7, 8, 45));
}

} // namespace

class TestDateFormat : public QObject {
    Q_OBJECT

private slots:
    void shortDate_data();
    void shortDate();
    void longTime_data();
    void longTime();
    void shortDateTime_data();
    void shortDateTime();
    void formatDateTime_data();
    void formatDateTime();
    void dayAndMonthNames_data();
    void dayAndMonthNames();
    void formatDateTimeOfInvalidMoment();
    void elapsed_data();
    void elapsed();
};

void TestDateFormat::shortDate_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("expected");

    QTest::newRow("padded") << QDate(2026, 3, 5) << QStringLiteral("05.03.2026");
    QTest::newRow("two digit fields") << QDate(2025, 12, 31) << QStringLiteral("31.12.2025");
    QTest::newRow("leap day") << QDate(2024, 2, 29) << QStringLiteral("29.02.2024");
    // The year is padded to four digits, so 999 shows as 0999.
    QTest::newRow("short year padded") << QDate(999, 1, 1) << QStringLiteral("01.01.0999");
    QTest::newRow("invalid") << QDate() << QString();
    // 2025 is not a leap year, so this QDate is invalid and gives empty text, like the default
    // QDate.
    QTest::newRow("impossible day") << QDate(2025, 2, 29) << QString();
}

void TestDateFormat::shortDate() {
    QFETCH(QDate, date);
    QFETCH(QString, expected);
    QCOMPARE(DateFormat::shortDate(date), expected);
}

void TestDateFormat::longTime_data() {
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("expected");

    QTest::newRow("padded") << QTime(9, 5, 7) << QStringLiteral("09:05:07");
    // Milliseconds are dropped, not rounded up to the next second.
    QTest::newRow("milliseconds dropped") << QTime(23, 59, 59, 999) << QStringLiteral("23:59:59");
    QTest::newRow("midnight") << QTime(0, 0) << QStringLiteral("00:00:00");
    QTest::newRow("afternoon is 24-hour") << QTime(14, 30, 0) << QStringLiteral("14:30:00");
    QTest::newRow("invalid") << QTime() << QString();
}

void TestDateFormat::longTime() {
    QFETCH(QTime, time);
    QFETCH(QString, expected);
    QCOMPARE(DateFormat::longTime(time), expected);
}

void TestDateFormat::shortDateTime_data() {
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("expected");

    const QDate day(2026, 3, 5);
    QTest::newRow("date and time")
        << QDateTime(day, QTime(14, 30, 0)) << QStringLiteral("05.03.2026 14:30:00");
    // Only an exact midnight, milliseconds included, leaves out the time; one millisecond later
    // shows 00:00:00, even though that text is the same as midnight's.
    QTest::newRow("midnight shows date alone")
        << QDateTime(day, QTime(0, 0)) << QStringLiteral("05.03.2026");
    QTest::newRow("a millisecond past midnight")
        << QDateTime(day, QTime(0, 0, 0, 1)) << QStringLiteral("05.03.2026 00:00:00");
    QTest::newRow("a second past midnight")
        << QDateTime(day, QTime(0, 0, 1)) << QStringLiteral("05.03.2026 00:00:01");
    QTest::newRow("invalid") << QDateTime() << QString();
}

void TestDateFormat::shortDateTime() {
    QFETCH(QDateTime, moment);
    QFETCH(QString, expected);
    QCOMPARE(DateFormat::shortDateTime(moment), expected);
}

void TestDateFormat::formatDateTime_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("expected");

    // Rows added through this lambda all format sample(), so their expected texts are built from
    // 2026, 3, 5, 9, 7, 8 and 45.
    const auto row = [](const char *name, const QString &format, const QString &expected) {
        QTest::newRow(name) << format << sample() << expected;
    };

    row("date", "dd.mm.yyyy", "05.03.2026");
    // Single letters give unpadded numbers, and yy gives the last two digits of the year.
    row("date unpadded", "d.m.yy", "5.3.26");
    row("time", "hh:nn:ss", "09:07:08");
    row("time unpadded", "h:n:s", "9:7:8");
    row("date and minutes", "yyyy-mm-dd hh:nn", "2026-03-05 09:07");
    // An m or mm right after an h field means minutes, so hh:mm shows 09:07, not the month 03.
    row("m after h is minutes", "hh:mm", "09:07");
    row("m after h unpadded", "h:m:s", "9:7:8");
    row("month then minutes", "yyyy-mm-dd hh:mm:ss", "2026-03-05 09:07:08");
    // After any other field, m means month, so mm here gives 03.
    row("m after another letter is month", "hh dd mm", "09 05 03");
    // Only the first m after h means minutes: in h:m:m the second m follows an m field and shows
    // the month, 3.
    row("only the first m after h", "h:m:m", "9:7:3");
    // A slash outputs the date separator, a dot, and the fields keep the format's order, so
    // mm/dd/yyyy gives 03.05.2026.
    row("slash is the date separator", "mm/dd/yyyy", "03.05.2026");
    row("upper case", "DD.MM.YYYY HH:NN:SS", "05.03.2026 09:07:08");
    row("mixed case", "Dd.mM.yYyY", "05.03.2026");
    // Three letters give the short Turkish name and four letters the full name, for both day and
    // month.
    row("names", "ddd dddd mmm mmmm", "Per Perşembe Mar Mart");
    row("long month beyond four", "mmmmm", "Mart");
    // Five d give the short date; six d give the long date with the day name.
    row("short date letters", "ddddd", "05.03.2026");
    row("long date letters", "dddddd", "5 Mart 2026 Perşembe");
    row("milliseconds", "z zzz", "45 045");
    // One y behaves as two, and three y behave as four.
    row("one y is two digits", "y", "26");
    row("three y are four digits", "yyy", "2026");
    // t gives the short time hh:nn and tt the long time hh:nn:ss.
    row("short and long time", "t|tt", "09:07|09:07:08");
    // c gives the short date and the long time, and at midnight only the date, as the
    // c-at-midnight row below shows.
    row("c is short date and time", "c", "05.03.2026 09:07:08");
    row("single quoted text", "'Saat' hh", "Saat 09");
    row("double quoted letters", "\"dd\" dd", "dd 05");
    row("quoted slash kept", "'/' dd", "/ 05");
    // An unclosed quote turns the rest of the format into literal text.
    row("unclosed quote", "dd 'gün", "05 gün");
    // Letters that name no field are copied as they are.
    row("other letters are text", "yyyyXhh", "2026X09");
    row("non-letters are text", "[dd]-(mm)", "[05]-(03)");
    row("empty format", "", "");

    const QDateTime midnight(QDate(2026, 3, 5), QTime(0, 0));
    QTest::newRow("c at midnight")
        << QStringLiteral("c") << midnight << QStringLiteral("05.03.2026");
    QTest::newRow("two digit year of 2000")
        << QStringLiteral("yy") << QDateTime(QDate(2000, 6, 1), QTime(12, 0))
        << QStringLiteral("00");
    // h and hh use the 24-hour clock.
    QTest::newRow("hours after noon")
        << QStringLiteral("h:nn") << QDateTime(QDate(2026, 3, 5), QTime(23, 5))
        << QStringLiteral("23:05");
}

void TestDateFormat::formatDateTime() {
    QFETCH(QString, format);
    QFETCH(QDateTime, moment);
    QFETCH(QString, expected);
    QCOMPARE(DateFormat::formatDateTime(format, moment), expected);
}

void TestDateFormat::dayAndMonthNames_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("expected");

    // One day of every month; together they cover every weekday.
    QTest::newRow("January Monday")
        << QDate(2026, 1, 5) << QStringLiteral("Pzt Pazartesi Oca Ocak");
    QTest::newRow("February Saturday")
        << QDate(2026, 2, 7) << QStringLiteral("Cmt Cumartesi Şub Şubat");
    QTest::newRow("March Thursday")
        << QDate(2026, 3, 5) << QStringLiteral("Per Perşembe Mar Mart");
    QTest::newRow("April Wednesday")
        << QDate(2026, 4, 8) << QStringLiteral("Çar Çarşamba Nis Nisan");
    QTest::newRow("May Wednesday")
        << QDate(2026, 5, 20) << QStringLiteral("Çar Çarşamba May Mayıs");
    QTest::newRow("June Sunday") << QDate(2026, 6, 14) << QStringLiteral("Paz Pazar Haz Haziran");
    QTest::newRow("July Saturday")
        << QDate(2026, 7, 4) << QStringLiteral("Cmt Cumartesi Tem Temmuz");
    QTest::newRow("August Saturday")
        << QDate(2026, 8, 15) << QStringLiteral("Cmt Cumartesi Ağu Ağustos");
    QTest::newRow("September Tuesday")
        << QDate(2026, 9, 1) << QStringLiteral("Sal Salı Eyl Eylül");
    QTest::newRow("October Friday") << QDate(2026, 10, 30) << QStringLiteral("Cum Cuma Eki Ekim");
    QTest::newRow("November Tuesday")
        << QDate(2026, 11, 24) << QStringLiteral("Sal Salı Kas Kasım");
    QTest::newRow("December Thursday")
        << QDate(2026, 12, 31) << QStringLiteral("Per Perşembe Ara Aralık");
}

void TestDateFormat::dayAndMonthNames() {
    QFETCH(QDate, date);
    QFETCH(QString, expected);
    const QDateTime moment(date, QTime(12, 0));
    // The format holds only name fields, so the time of day has no part in the result.
    QCOMPARE(DateFormat::formatDateTime(QStringLiteral("ddd dddd mmm mmmm"), moment), expected);
}

void TestDateFormat::formatDateTimeOfInvalidMoment() {
    QCOMPARE(DateFormat::formatDateTime(QStringLiteral("dd.mm.yyyy"), QDateTime()), QString());
    // Even a format of quoted text alone gives empty text for an invalid moment, so nothing of the
    // format is output.
    QCOMPARE(DateFormat::formatDateTime(QStringLiteral("'Tarih'"), QDateTime()), QString());
}

void TestDateFormat::elapsed_data() {
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << qint64(0) << QStringLiteral("00:00:00");
    QTest::newRow("seconds") << qint64(59) << QStringLiteral("00:00:59");
    QTest::newRow("every field") << qint64(3661) << QStringLiteral("01:01:01");
    QTest::newRow("last second of a day") << qint64(86399) << QStringLiteral("23:59:59");
    // Hours do not wrap at a day: 90000 seconds is 25 hours.
    QTest::newRow("past a day") << qint64(90000) << QStringLiteral("25:00:00");
    QTest::newRow("three digit hours") << qint64(360000) << QStringLiteral("100:00:00");
    // Negative durations show as zero.
    QTest::newRow("negative") << qint64(-5) << QStringLiteral("00:00:00");
    // The most negative qint64 has no positive counterpart, and it too gives 00:00:00.
    QTest::newRow("most negative")
        << std::numeric_limits<qint64>::min() << QStringLiteral("00:00:00");
    // 9223372036854775807 seconds is 2562047788015215 hours (9223372036854774000 s) plus 1807 s,
    // which is 30 minutes and 7 seconds.
    QTest::newRow("largest") << std::numeric_limits<qint64>::max()
                             << QStringLiteral("2562047788015215:30:07");
}

void TestDateFormat::elapsed() {
    QFETCH(qint64, seconds);
    QFETCH(QString, expected);
    QCOMPARE(DateFormat::elapsed(seconds), expected);
}

QTEST_GUILESS_MAIN(TestDateFormat)
#include "tst_dateformat.moc"
