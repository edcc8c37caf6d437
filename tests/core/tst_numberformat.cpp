// Tests of NumberFormat: display formats, specifiers, the shortest form and rounding.
#include "core/NumberFormat.h"

#include <QTest>
#include <cmath>
#include <limits>

namespace {

// Non-finite inputs shared by the formatFloat, format, shortest and rounding tests; the text rows
// expect "NAN", "INF" and "-INF" whatever format or specifier is given.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Each test slot has a matching _data slot that QTest runs first to build named rows; the test
// slot then runs once per row and reads the columns by name, so the column names and types in each
// _data slot must match its QFETCH calls.
class TestNumberFormat : public QObject {
    Q_OBJECT

private slots:
    void formatFloat_data();
    void formatFloat();
    void formatFloatHugeValues_data();
    void formatFloatHugeValues();
    void formatFloatIgnoresMachineLocale();

    void format_data();
    void format();
    void formatLeavesUnreadableSpecsAlone_data();
    void formatLeavesUnreadableSpecsAlone();

    void shortest_data();
    void shortest();
    void generalSpecifierMatchesShortest_data();
    void generalSpecifierMatchesShortest();

    void round2_data();
    void round2();
    void roundHalfEven_data();
    void roundHalfEven();
    void roundingKeepsNonFiniteValues();

private:
    static void addRoundingColumns();
    static void compareExactly(double actual, double expected);
};

// The expected strings fix the output separators: '.' groups thousands and ',' marks decimals,
// while the format itself uses ',' for grouping and '.' for the decimal point. For example,
// ",0.00" with 1234567.891 rounds to 1234567.89 and is written as 1.234.567,89.
void TestNumberFormat::formatFloat_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    // Wraps QTest::newRow so each row fits on one line; the streamed values must follow the column
    // order format, value, expected.
    const auto row = [](const char *name, const QString &format, double value,
                        const QString &expected) {
        QTest::newRow(name) << format << value << expected;
    };

    // The money format of the lists: both signs written by their sections.
    const QString money = QStringLiteral(",0.00;-,0.00");
    row("money positive", money, 1234567.891, "1.234.567,89");
    row("money negative", money, -1234.5, "-1.234,50");
    row("money zero", money, 0, "0,00");
    // A minus is written only if the value is still nonzero after rounding. So -0.0 and -0.004
    // give 0,00 at two decimals, while -0.005 becomes -0,01.
    row("money negative zero", money, -0.0, "0,00");
    row("money below a cent", money, 0.004, "0,00");
    row("money negative below half a cent", money, -0.004, "0,00");
    row("money negative half a cent", money, -0.005, "-0,01");
    // Ties are rounded away from zero on the written decimal value. 2.675 and 1.005 are held
    // slightly below those values in binary, yet here they still round up to 2,68 and 1,01. round2
    // further down follows the binary value instead.
    row("money tie 0.125 rounds away", money, 0.125, "0,13");
    row("money tie 2.675 rounds as written", money, 2.675, "2,68");
    row("money tie 1.005 rounds as written", money, 1.005, "1,01");
    row("money negative tie", money, -0.125, "-0,13");
    // Rounding can add a digit group: 999.995 carries to 1000,00, which needs a separator that the
    // integer part 999 did not.
    row("money carry into new group", money, 999.995, "1.000,00");
    row("money three digits no group", money, 999, "999,00");
    row("money exactly a thousand", money, 1000, "1.000,00");
    row("money small", money, 0.1, "0,10");

    row("###,##0.00 grouped", "###,##0.00", 1234567.891, "1.234.567,89");
    row("###,##0.00 zero", "###,##0.00", 0, "0,00");
    row("###,##0.00 one section adds minus", "###,##0.00", -5, "-5,00");
    row("###,##0.00 fraction", "###,##0.00", 0.5, "0,50");

    // Every placeholder optional: nothing insignificant is shown, not even the comma.
    row("#,###.## whole", "#,###.##", 1234, "1.234");
    // With only '#' placeholders, zero has no significant digit, so the whole result is empty.
    // Values below one lose their leading zero, as in ",5", and a whole number loses its decimal
    // comma.
    row("#,###.## zero is empty", "#,###.##", 0, "");
    row("#,###.## one decimal", "#,###.##", 1234.5, "1.234,5");
    row("#,###.## rounds", "#,###.##", 1234.567, "1.234,57");
    row("#,###.## no integer digit", "#,###.##", 0.5, ",5");
    row("#,###.## rounds to zero", "#,###.##", -0.001, "");
    row("#,###.## rounds to whole", "#,###.##", 2.999, "3");

    // A trailing '.' with no decimal placeholder means zero decimals. So 1234.5 rounds to 1.235
    // and no comma is written.
    row("#,##0. no separator", "#,##0.", 1234.5, "1.235");
    row("#,##0. zero", "#,##0.", 0, "0");
    row("#,##0. negative tie", "#,##0.", -2.5, "-3");

    row(",0.;-,0. positive", ",0.;-,0.", 1234567.4, "1.234.567");
    row(",0.;-,0. negative", ",0.;-,0.", -1234567.5, "-1.234.568");
    row(",0.;-,0. rounds to zero", ",0.;-,0.", 0.4, "0");
    row(",0.;-,0. negative rounds to zero", ",0.;-,0.", -0.4, "0");

    row(",0;-,0 positive", ",0;-,0", 1000, "1.000");
    row(",0;-,0 negative", ",0;-,0", -1000, "-1.000");
    row(",0;-,0 below a thousand", ",0;-,0", 999, "999");
    row(",0;-,0 zero", ",0;-,0", 0, "0");

    row("##.0000 rounds", "##.0000", 3.14159, "3,1416");
    row("##.0000 zero has no integer digit", "##.0000", 0, ",0000");
    // Placeholders set a minimum digit count, not a maximum: integer digits beyond them are all
    // written, as in 1234,5000 and the ten-digit row of the wide format.
    row("##.0000 more digits than placeholders", "##.0000", 1234.5, "1234,5000");
    row("##.0000 negative tie", "##.0000", -0.00005, "-,0001");

    row(",0.00 TL", ",0.00 TL", 1234.5, "1.234,50 TL");
    row(",0.00 TL negative", ",0.00 TL", -1234.5, "-1.234,50 TL");
    row(",0.00 TL negative zero", ",0.00 TL", -0.0, "0,00 TL");

    const QString euro = QStringLiteral(",0.00 €;-,0.00 €");
    row("euro positive", euro, 1234.5, "1.234,50 €");
    row("euro negative", euro, -1234.5, "-1.234,50 €");
    row("euro zero", euro, 0, "0,00 €");

    const QString four = QStringLiteral(",0.0000;-,0.0000");
    row("four decimals", four, 1.23456, "1,2346");
    row("four decimals grouped", four, 12345.6789, "12.345,6789");
    row("four decimals rounds to zero", four, -0.00004, "0,0000");
    row("four decimals negative tie", four, -0.00005, "-0,0001");

    const QString wide = QStringLiteral("###,###,##0.00");
    row("wide format", wide, 123456789.5, "123.456.789,50");
    row("wide format overflows placeholders", wide, 1234567890.12, "1.234.567.890,12");
    row("wide format small", wide, 0.1, "0,10");

    row("0.00 tie", "0.00", 0.125, "0,13");
    row("0.00 tie below", "0.00", 2.675, "2,68");
    row("0.00 negative", "0.00", -1.5, "-1,50");
    row("0.00 no grouping", "0.00", 1234.5, "1234,50");

    row("0 tie up", "0", 2.5, "3");
    row("0 half", "0", 0.5, "1");
    row("0 below half", "0", 0.49, "0");
    row("0 negative tie", "0", -0.5, "-1");
    row("0 negative rounds to zero", "0", -0.4, "0");
    row("0 large", "0", 1234567, "1234567");

    row("00 pads", "00", 5, "05");
    row("00 longer", "00", 123, "123");
    row("00 zero", "00", 0, "00");
    row("00 negative", "00", -5, "-05");

    row("###,##0 grouped", "###,##0", 1234567, "1.234.567");
    row("###,##0 small", "###,##0", 12, "12");
    row("###,##0 zero", "###,##0", 0, "0");

    row("# zero is empty", "#", 0, "");
    row("#.## fraction only", "#.##", 0.5, ",5");
    // Literal text between placeholders splits the digits counted from the right. 1234 gives
    // 12-34, 5 is padded to 00-05, and every extra digit of 123456 goes before the hyphen, giving
    // 1234-56.
    row("text between placeholders", "00-00", 1234, "12-34");
    row("text between placeholders padded", "00-00", 5, "00-05");
    row("text between placeholders overflow", "00-00", 123456, "1234-56");
    // Only the first '.' marks the decimal point; the second is dropped, so "0.0.0" gives two
    // decimals.
    row("second point ignored", "0.0.0", 1.25, "1,25");

    // Sections.
    const QString three = QStringLiteral("0.00;(0.00);'sıfır'");
    row("three sections positive", three, 5, "5,00");
    row("three sections negative", three, -5, "(5,00)");
    row("three sections zero", three, 0, "sıfır");
    row("three sections rounds to zero", three, 0.001, "sıfır");
    row("three sections negative rounds to zero", three, -0.001, "sıfır");
    row("empty negative section", "0.00;;'yok'", -5, "-5,00");
    row("empty negative section zero", "0.00;;'yok'", 0, "yok");
    row("empty zero section", "0.00;-0.00;", 0, "0,00");
    row("two sections zero uses first", "0.00;'eksi '0.00", 0, "0,00");
    row("two sections negative", "0.00;'eksi '0.00", -2, "eksi 2,00");
    // Sections after the third are ignored, so zero picks 'z' and never 'x'.
    row("fourth section ignored", "0;-0;'z';'x'", 0, "z");

    // Text.
    row("double quoted text", "\"Tutar: \"#,##0.00", 1234.5, "Tutar: 1.234,50");
    row("quoted placeholder", "'#'0", 5, "#5");
    row("quoted exponent", "0.00 'E+'", 1.5, "1,50 E+");
    row("semicolon in quotes", "0' a;b'", 5, "5 a;b");
    row("letter E without sign is text", "0 'EUR'", 5, "5 EUR");
    row("unclosed quote runs to the end", "0 'TL", 5, "5 TL");

    // Scientific.
    row("scientific", "0.00E+00", 12345, "1,23E+04");
    row("scientific small", "0.00E+00", 0.00012345, "1,23E-04");
    row("scientific carry", "0.00E+00", 99999, "1,00E+05");
    row("scientific zero", "0.00E+00", 0, "0,00E+00");
    row("scientific negative", "0.00E+00", -12345, "-1,23E+04");
    row("scientific e- hides plus", "0.0e-0", 1500, "1,5e3");
    row("scientific e- shows minus", "0.0e-0", 0.0015, "1,5e-3");
    row("scientific optional decimals", "0.###E+000", 1.5e-7, "1,5E-007");
    row("scientific two integer digits", "00.0E+0", 12345, "12,3E+3");
    // 5e-324 is the smallest positive subnormal double. Scientific form keeps its digits, while
    // the fixed "0.00" row below rounds it to 0,00.
    row("scientific smallest denormal", "0.00E+00", 5e-324, "5,00E-324");
    row("scientific text after", "0.0E+00 'x'", 1000, "1,0E+03 x");

    // Values with no finite digits, and the empty format.
    row("NaN", money, kNaN, "NAN");
    row("infinity", money, kInf, "INF");
    row("negative infinity", money, -kInf, "-INF");
    // An empty format produces the same text as shortest.
    row("empty format is shortest", "", 1.5, "1,5");
    row("denormal rounds to zero", "0.00", 5e-324, "0,00");
}

void TestNumberFormat::formatFloat() {
    QFETCH(QString, format);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(NumberFormat::formatFloat(format, value), expected);
}

// These rows go beyond the range where doubles hold every integer. 1e300 is not exactly ten to the
// 300th in binary, yet the expected text is a one followed by 300 zeros. So only the leading
// significant digits come from the value, and the rest of the integer part is zeros. 2^53 + 2
// still needs all sixteen of its digits.
void TestNumberFormat::formatFloatHugeValues_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("1e20 grouped") << QStringLiteral(",0.00;-,0.00") << 1e20
                                  << QStringLiteral("100.000.000.000.000.000.000,00");
    QTest::newRow("-1e20 grouped") << QStringLiteral(",0.00;-,0.00") << -1e20
                                   << QStringLiteral("-100.000.000.000.000.000.000,00");
    QTest::newRow("1e300 plain") << QStringLiteral("0") << 1e300
                                 << QString(u'1' + QString(300, u'0'));
    QTest::newRow("largest double scientific")
        << QStringLiteral("0.00E+00") << std::numeric_limits<double>::max()
        << QStringLiteral("1,80E+308");
    // 2^53 + 2 is exact; no digit may be lost on the way to the text.
    QTest::newRow("beyond 2^53") << QStringLiteral("#,##0") << 9007199254740994.0
                                 << QStringLiteral("9.007.199.254.740.994");
}

void TestNumberFormat::formatFloatHugeValues() {
    QFETCH(QString, format);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(NumberFormat::formatFloat(format, value), expected);
}

// Sets en_US as the default QLocale, whose separators are the reverse of the expected ones. This
// shows that formatFloat, format and shortest all ignore the default locale.
void TestNumberFormat::formatFloatIgnoresMachineLocale() {
    // A default-constructed QLocale copies the current default, so it can be restored afterwards.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString money = NumberFormat::formatFloat(QStringLiteral(",0.00"), 1234.5);
    const QString spec = NumberFormat::format(QStringLiteral("%n"), 1234.5);
    const QString plain = NumberFormat::shortest(1234.5);
    // The default is restored before any QCOMPARE, because a failing QCOMPARE returns from the
    // slot and would leave en_US in place for later tests.
    QLocale::setDefault(previous);
    QCOMPARE(money, QStringLiteral("1.234,50"));
    QCOMPARE(spec, QStringLiteral("1.234,50"));
    QCOMPARE(plain, QStringLiteral("1234,5"));
}

// Printf-like specifiers of the form %[-][width][.precision]type, with the same output separators
// as formatFloat. n groups thousands and f does not; both default to two decimals. Width pads with
// spaces on the left, or on the right after '-'. Text longer than the width is never cut.
void TestNumberFormat::format_data() {
    QTest::addColumn<QString>("spec");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    const auto row = [](const char *name, const QString &spec, double value,
                        const QString &expected) {
        QTest::newRow(name) << spec << value << expected;
    };

    // The width 2 is smaller than the text, so there is no padding.
    row("n with width and precision", "%2.2n", 1234.5, "1.234,50");
    row("n default two decimals", "%n", 1234567.891, "1.234.567,89");
    row("n no decimals", "%.0n", 1234.5, "1.235");
    row("n small negative", "%.3n", -0.0005, "-0,001");
    row("n rounds to zero without minus", "%.2n", -0.004, "0,00");
    row("n negative", "%.2n", -1234567.5, "-1.234.567,50");
    row("n upper case type", "%.2N", 1234.5, "1.234,50");
    row("n huge", "%.0n", 1e20, "100.000.000.000.000.000.000");

    row("f no grouping", "%2.2f", 1234.5, "1234,50");
    row("f tie rounds away", "%f", 0.125, "0,13");
    row("f tie one decimal", "%.1f", 0.25, "0,3");
    row("f tie as written", "%.2f", 2.675, "2,68");
    row("f negative zero", "%.2f", -0.0, "0,00");
    row("f width pads left", "%10.2f", 3.14159, "      3,14");
    row("f minus aligns left", "%-8.1f", 2.25, "2,3     ");
    row("f width smaller than text", "%2.3f", 1234.5, "1234,500");

    // For g, precision counts significant digits. When the integer part needs more digits than
    // that, the output switches to a bare exponent: 12345 at .3 gives 1,23E4.
    row("g whole", "%g", 5, "5");
    row("g fraction", "%g", 0.5, "0,5");
    row("g large is scientific", "%g", 1e20, "1E20");
    row("g small is scientific", "%g", 1.5e-7, "1,5E-7");
    row("g precision", "%.3g", 3.14159, "3,14");
    row("g precision exceeded", "%.3g", 12345, "1,23E4");
    row("g negative", "%g", -2.5, "-2,5");

    // For e, precision counts all significant digits, not decimals, with fifteen as the default.
    // So -12345.678 at .4 gives -1,235E+004. 7.6 at .1 gives 8E+000 with no comma, and 9.96 at .2
    // carries to 1,0E+001. The exponent always has a sign and at least three digits.
    row("e default fifteen digits", "%e", 1.5, "1,50000000000000E+000");
    row("e precision rounds", "%.4e", -12345.678, "-1,235E+004");
    row("e zero", "%.3e", 0, "0,00E+000");
    row("e small", "%.2e", 1e-10, "1,0E-010");
    row("e three digit exponent", "%.3e", 1e300, "1,00E+300");
    row("e one digit", "%.1e", 7.6, "8E+000");
    row("e carry", "%.2e", 9.96, "1,0E+001");

    // d truncates toward zero, so -0.5 becomes 0 with no minus. Its precision is a minimum digit
    // count, padded with zeros after the sign: -42 at .4 gives -0042.
    row("d truncates", "%d", 12.9, "12");
    row("d truncates negative", "%d", -12.9, "-12");
    row("d truncates to zero without minus", "%d", -0.5, "0");
    row("d minimum digits", "%.4d", 42, "0042");
    row("d minimum digits negative", "%.4d", -42, "-0042");
    row("d width", "%5d", 42, "   42");
    row("d huge", "%d", 1e20, "100000000000000000000");

    row("text around", "Toplam: %.2n TL", 1234.5, "Toplam: 1.234,50 TL");
    // "%%" writes a single percent sign after the formatted value.
    row("percent sign", "%.0f%%", 50, "50%");
    row("NaN", "%n", kNaN, "NAN");
    // Width also pads the INF text: three spaces fill %6.
    row("infinity padded", "%6n", kInf, "   INF");
    row("negative infinity", "%d", -kInf, "-INF");
}

void TestNumberFormat::format() {
    QFETCH(QString, spec);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(NumberFormat::format(spec, value), expected);
}

// Each row must come back unchanged, with 1234.5 not inserted. The rows cover a lone or unknown
// type, a second specifier, a width or precision too long to read, a '*' width, and the empty
// string.
void TestNumberFormat::formatLeavesUnreadableSpecsAlone_data() {
    QTest::addColumn<QString>("spec");

    QTest::newRow("lone percent") << QStringLiteral("%");
    QTest::newRow("unknown type") << QStringLiteral("%q");
    QTest::newRow("hex is not for money") << QStringLiteral("%2.2x");
    QTest::newRow("no type") << QStringLiteral("%2.2");
    QTest::newRow("two specifiers") << QStringLiteral("%n %n");
    QTest::newRow("absurd width") << QStringLiteral("%99999999999n");
    QTest::newRow("absurd precision") << QStringLiteral("%.99999999999f");
    QTest::newRow("star width") << QStringLiteral("%*n");
    QTest::newRow("empty") << QString();
}

void TestNumberFormat::formatLeavesUnreadableSpecsAlone() {
    QFETCH(QString, spec);
    QCOMPARE(NumberFormat::format(spec, 1234.5), spec);
}

void TestNumberFormat::shortest_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("whole") << 5.0 << QStringLiteral("5");
    QTest::newRow("binary noise removed") << 0.1 + 0.2 << QStringLiteral("0,3");
    QTest::newRow("negative") << -2.5 << QStringLiteral("-2,5");
    QTest::newRow("no grouping") << -1234567.891 << QStringLiteral("-1234567,891");
    QTest::newRow("zero") << 0.0 << QStringLiteral("0");
    QTest::newRow("negative zero") << -0.0 << QStringLiteral("0");
    QTest::newRow("third") << 1.0 / 3 << QStringLiteral("0,333333333333333");
    QTest::newRow("two thirds rounds up") << 2.0 / 3 << QStringLiteral("0,666666666666667");
    QTest::newRow("tie at 16th digit rounds away")
        << 0.1234567890123455 << QStringLiteral("0,123456789012346");
    QTest::newRow("1e15 stays fixed") << 1e15 << QStringLiteral("1000000000000000");
    QTest::newRow("carry to 1e15 stays fixed")
        << 999999999999999.9 << QStringLiteral("1000000000000000");
    QTest::newRow("1e16 scientific") << 1e16 << QStringLiteral("1E16");
    QTest::newRow("18 digits") << 123456789012345678.0 << QStringLiteral("1,23456789012346E17");
    QTest::newRow("1e20") << 1e20 << QStringLiteral("1E20");
    QTest::newRow("negative large") << -2.25e16 << QStringLiteral("-2,25E16");
    QTest::newRow("largest double")
        << std::numeric_limits<double>::max() << QStringLiteral("1,79769313486232E308");
    QTest::newRow("smallest fixed") << 0.00001 << QStringLiteral("0,00001");
    QTest::newRow("small fixed") << 0.000015 << QStringLiteral("0,000015");
    QTest::newRow("below smallest fixed") << 0.0000099 << QStringLiteral("9,9E-6");
    QTest::newRow("tiny") << 1.5e-7 << QStringLiteral("1,5E-7");
    QTest::newRow("smallest denormal") << 5e-324 << QStringLiteral("5E-324");
    QTest::newRow("NaN") << kNaN << QStringLiteral("NAN");
    QTest::newRow("infinity") << kInf << QStringLiteral("INF");
    QTest::newRow("negative infinity") << -kInf << QStringLiteral("-INF");
}

void TestNumberFormat::shortest() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(NumberFormat::shortest(value), expected);
}

// Without a precision, %g must give exactly the text of shortest for each row.
void TestNumberFormat::generalSpecifierMatchesShortest_data() {
    QTest::addColumn<double>("value");

    QTest::newRow("fraction") << 0.1 + 0.2;
    QTest::newRow("fixed limit") << 1e15;
    QTest::newRow("scientific") << 123456789012345678.0;
    QTest::newRow("tiny negative") << -1.5e-7;
    QTest::newRow("zero") << 0.0;
}

void TestNumberFormat::generalSpecifierMatchesShortest() {
    QFETCH(double, value);
    QCOMPARE(NumberFormat::format(QStringLiteral("%g"), value), NumberFormat::shortest(value));
}

void TestNumberFormat::addRoundingColumns() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
}

// Stricter than QCOMPARE, which compares doubles loosely. It requires exact equality and the same
// sign bit, so -0.0 fails where 0.0 is expected. On failure it prints both values with 17
// significant digits.
void TestNumberFormat::compareExactly(double actual, double expected) {
    QVERIFY2(actual == expected && std::signbit(actual) == std::signbit(expected),
             qPrintable(QStringLiteral("actual %1, expected %2")
                            .arg(actual, 0, 'g', 17)
                            .arg(expected, 0, 'g', 17)));
}

// round2 rounds to hundredths on the exact binary value, with exact ties going to the even digit.
// 0.125 is exact in binary, so it goes to 0.12. 2.675 is held just below, so it goes to 2.67, and
// 0.135 just above, so it goes to 0.14. 70368744177664 is 2^46, and its .125 is still an exact
// tie.
void TestNumberFormat::round2_data() {
    addRoundingColumns();
    // Exact ties go to the even hundredth.
    QTest::newRow("0.125 tie down") << 0.125 << 0.12;
    QTest::newRow("0.375 tie up") << 0.375 << 0.38;
    QTest::newRow("0.625 tie down") << 0.625 << 0.62;
    QTest::newRow("-0.125 tie") << -0.125 << -0.12;
    QTest::newRow("-0.375 tie") << -0.375 << -0.38;
    // Decimal "ties" that are not ties in binary follow the real value.
    QTest::newRow("1.005 is below") << 1.005 << 1.0;
    QTest::newRow("2.675 is below") << 2.675 << 2.67;
    QTest::newRow("0.135 is above") << 0.135 << 0.14;
    QTest::newRow("0.145 is below") << 0.145 << 0.14;
    QTest::newRow("1234.565 is above") << 1234.565 << 1234.57;
    QTest::newRow("8.345 is above") << 8.345 << 8.35;
    QTest::newRow("two decimals kept") << 2.5 << 2.5;
    QTest::newRow("whole kept") << 1000.0 << 1000.0;
    QTest::newRow("plain round up") << 19.999 << 20.0;
    QTest::newRow("negative round") << -7.456 << -7.46;
    // Negative inputs that round to zero must give +0.0; compareExactly checks the sign.
    QTest::newRow("tiny negative gives plain zero") << -0.001 << 0.0;
    QTest::newRow("negative zero gives plain zero") << -0.0 << 0.0;
    QTest::newRow("large with cents") << 70368744177664.125 << 70368744177664.12;
    QTest::newRow("beyond fractions") << 1e20 << 1e20;
}

void TestNumberFormat::round2() {
    QFETCH(double, value);
    QFETCH(double, expected);
    compareExactly(NumberFormat::round2(value), expected);
}

// Rounds to an integer, with ties going to the even neighbour. The doubles just below and just
// above 2.5 show that the even rule applies only to exact ties. 2^52 + 1 has no fraction bits and
// must come back unchanged.
void TestNumberFormat::roundHalfEven_data() {
    addRoundingColumns();
    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("3.5") << 3.5 << 4.0;
    QTest::newRow("0.5") << 0.5 << 0.0;
    QTest::newRow("1.5") << 1.5 << 2.0;
    QTest::newRow("-2.5") << -2.5 << -2.0;
    QTest::newRow("-3.5") << -3.5 << -4.0;
    QTest::newRow("just below a tie") << 2.4999999999999996 << 2.0;
    QTest::newRow("just above a tie") << 2.5000000000000004 << 3.0;
    QTest::newRow("plain down") << 7.3 << 7.0;
    QTest::newRow("plain up") << 7.7 << 8.0;
    QTest::newRow("negative to zero") << -0.4 << 0.0;
    QTest::newRow("-0.5 to zero") << -0.5 << 0.0;
    QTest::newRow("2^52 + 1 kept") << 4503599627370497.0 << 4503599627370497.0;
    QTest::newRow("huge kept") << -1e300 << -1e300;
}

void TestNumberFormat::roundHalfEven() {
    QFETCH(double, value);
    QFETCH(double, expected);
    compareExactly(NumberFormat::roundHalfEven(value), expected);
}

// NaN is checked with isnan because NaN never compares equal, not even to itself.
void TestNumberFormat::roundingKeepsNonFiniteValues() {
    QVERIFY(std::isnan(NumberFormat::round2(kNaN)));
    QVERIFY(std::isnan(NumberFormat::roundHalfEven(kNaN)));
    QCOMPARE(NumberFormat::round2(-kInf), -kInf);
    QCOMPARE(NumberFormat::roundHalfEven(kInf), kInf);
}

// QTEST_GUILESS_MAIN builds main with a QCoreApplication. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestNumberFormat)
#include "tst_numberformat.moc"
