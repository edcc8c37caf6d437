// Tests of what both workbook writers share: display formats as Excel codes, file names, the
// cells a sheet becomes, and the sheet of a plain result.
#include "export/ExcelFileName.h"
#include "export/ExcelNumberFormat.h"
#include "export/ExcelSheetContent.h"
#include "ui/RowSetExportSheet.h"

#include <QTemporaryDir>
#include <QTest>
#include <limits>

// Registering both enums lets QTest data columns and QFETCH carry them, since the tables below
// store cell types and column kinds as row values.
Q_DECLARE_METATYPE(ExcelCell::Type)
Q_DECLARE_METATYPE(ExportColumn::Kind)

class TestExcelExportFormats : public QObject {
    Q_OBJECT

private slots:
    // Each *_data slot fills a table, and QTest runs the slot of the same name without the suffix
    // once per row, fetching the values by column name.
    void numberFormat_data();
    void numberFormat();
    void dateFormat_data();
    void dateFormat();

    void fileName_data();
    void fileName();
    void writeErrorNamesTheFile();

    void serialDate_data();
    void serialDate();
    void sheetName_data();
    void sheetName();
    void valueBecomesCell_data();
    void valueBecomesCell();
    void rowKindsBecomeStyledRows();
    void rowsWiderThanColumnsKeepTheirValues();

    void rowSetSheetHasOneColumnPerField();
};

// Each row pairs a format as the lists show it with the Excel code it must turn into.
void TestExcelExportFormats::numberFormat_data() {
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("excel");

    // An empty display format falls back to Excel's built-in General code.
    QTest::newRow("empty is General") << ""
                                      << "General";
    // The lists' money format: the comma before the digits means grouping, not scaling.
    QTest::newRow("money") << ",0.00;-,0.00"
                           << "#,##0.00;-#,##0.00";
    // A footer format that is already valid Excel syntax comes through unchanged.
    QTest::newRow("footer money") << "###,##0.00"
                                  << "###,##0.00";
    QTest::newRow("footer optional decimals") << "#,###.##"
                                              << "#,###.##";
    // A leading comma only marks grouping, so ",#0" is padded out to the full grouped form
    // "#,##0", keeping its one zero placeholder last.
    QTest::newRow("grouping with two placeholders") << ",#0"
                                                    << "#,##0";
    // The comma may also come at the end: "0000," keeps its four zero placeholders and gains a
    // grouping separator, giving "0,000".
    QTest::newRow("grouping with zeros only") << "0000,"
                                              << "0,000";
    QTest::newRow("plain decimals") << "0.00"
                                    << "0.00";
    QTest::newRow("whole numbers") << "0"
                                   << "0";
    // Placeholders are forced to 0 from the first 0 up to the point, and from the point up to the
    // last 0. So "#0#" becomes "#00" and ".#0#" becomes ".00#".
    QTest::newRow("zero placeholders from the first 0") << "#0#.#0#"
                                                        << "#00.00#";
    // Excel would show a point with nothing after it; the lists do not.
    QTest::newRow("point without decimals dropped") << "0."
                                                    << "0";
    // With grouping but no integer placeholders, the integer part expands to "#,###", unlike ",#0"
    // above, which ends in a 0.
    QTest::newRow("grouping before the point only") << ",.00"
                                                    << "#,###.00";

    // Literal text must never be read as codes: "d" would be a day, "%" a multiplication.
    QTest::newRow("lira suffix") << "#,##0.00 TL"
                                 << "#,##0.00 \"TL\"";
    // Each section quotes its own suffix, so the euro sign appears quoted in both the positive and
    // the negative part.
    QTest::newRow("euro suffix in both sections") << ",0.00 €;-,0.00 €"
                                                  << "#,##0.00 \"€\";-#,##0.00 \"€\"";
    // The unit contains letters that Excel would read as codes, so the whole word must be quoted.
    QTest::newRow("unit with date letters") << "0 adet"
                                            << "0 \"adet\"";
    QTest::newRow("percent sign is text") << "0.0%"
                                          << "0.0\"%\"";
    // Excel would read an unquoted slash as a fraction, so the slash is quoted here too.
    QTest::newRow("slash is text") << "0/0"
                                   << "0\"/\"0";
    // Single-quoted text becomes double-quoted, and its ";" and "." inside stay literal rather
    // than splitting sections or marking the decimal point.
    QTest::newRow("quoted text keeps its characters") << "0 'a;b.c'"
                                                      << "0 \"a;b.c\"";
    // In the expected code the colon and space sit after the closing quote, so only the letters of
    // the text stay quoted.
    QTest::newRow("double quoted text") << "\"Toplam: \"0"
                                        << "\"Toplam\": 0";
    // A double quote cannot sit inside Excel's quotes, so it comes out escaped with a backslash
    // instead.
    QTest::newRow("quote character inside single quotes") << "0'\"'"
                                                          << "0\\\"";
    // Parentheses are left unquoted, so a negative section written in brackets keeps working.
    QTest::newRow("parentheses stay plain") << "(0.00)"
                                            << "(0.00)";
    // A format with no placeholders at all still has its text quoted.
    QTest::newRow("text only") << "'yok'"
                               << "\"yok\"";

    // Sections the way the lists choose them.
    QTest::newRow("three sections") << "0.00;(0.00);'sıfır'"
                                    << "0.00;(0.00);\"sıfır\"";
    // An empty negative section between two filled ones is rebuilt from the positive section with
    // a minus in front: "0.00;;'yok'" gives "0.00;-0.00;" followed by the quoted text.
    QTest::newRow("empty negative section gets the minus") << "0.00;;'yok'"
                                                           << "0.00;-0.00;\"yok\"";
    // A trailing empty negative section is removed rather than filled, leaving one section.
    QTest::newRow("empty negative alone is dropped") << "0.00;"
                                                     << "0.00";
    // An empty third section is likewise removed instead of being written as an empty zero format.
    QTest::newRow("empty zero section is dropped") << "0.00;-0.00;"
                                                   << "0.00;-0.00";
    // Only the first three sections survive; anything after the third semicolon is discarded.
    QTest::newRow("fourth section ignored") << "0;-0;'z';'x'"
                                            << "0;-0;\"z\"";
    // The quoted " ;" yields a bare space plus a quoted semicolon, which matches how spaces left
    // the quotes in the "Toplam" case.
    QTest::newRow("semicolon inside quotes") << "0' ;'"
                                             << "0 \";\"";

    QTest::newRow("exponent") << "0.00E+00"
                              << "0.00E+00";
    // A lower-case e is written as E, and a sign with no digit after it gets one 0, so "0.0e-"
    // becomes "0.0E-0".
    QTest::newRow("exponent without digits") << "0.0e-"
                                             << "0.0E-0";
    // Text after the exponent is quoted just like text after plain digits.
    QTest::newRow("text after exponent") << "0E+0 x"
                                         << "0E+0 \"x\"";
}

void TestExcelExportFormats::numberFormat() {
    QFETCH(QString, display);
    QFETCH(QString, excel);
    QCOMPARE(ExcelNumberFormat::fromNumberFormat(display), excel);
}

// Rows give a display date format, whether the column holds a moment (date with time), and the
// Excel code expected.
void TestExcelExportFormats::dateFormat_data() {
    QTest::addColumn<QString>("display");
    QTest::addColumn<bool>("withTime");
    QTest::addColumn<QString>("excel");

    // When the format is empty, withTime alone decides between a date-only code and a
    // date-and-time code.
    QTest::newRow("empty date") << "" << false << "dd.mm.yyyy";
    QTest::newRow("empty moment") << "" << true << "dd.mm.yyyy hh:mm:ss";
    QTest::newRow("short date") << "dd.mm.yyyy" << false << "dd.mm.yyyy";
    // Upper-case letters are lowered before mapping, so "DD.MM.YYYY" gives the same code as the
    // lower-case form.
    QTest::newRow("upper case letters") << "DD.MM.YYYY" << false << "dd.mm.yyyy";
    // The lists write minutes as n; Excel has no n code, so it becomes m after the hour.
    QTest::newRow("minutes as n") << "dd.mm.yyyy hh:nn" << true << "dd.mm.yyyy hh:mm";
    // An mm that already follows hours stays, because Excel reads m next to h as minutes.
    QTest::newRow("m after hour is minutes") << "hh:mm" << true << "hh:mm";
    QTest::newRow("seconds") << "hh:nn:ss" << true << "hh:mm:ss";
    QTest::newRow("single letters") << "d.m.yy h:n:s" << true << "d.m.yy h:m:s";
    // A single y still produces a two-digit year code.
    QTest::newRow("one y is two digits") << "y" << false << "yy";
    // The output always uses a dot between date parts, even when the display format uses a slash.
    QTest::newRow("slash is the date separator") << "dd/mm/yyyy" << false << "dd.mm.yyyy";
    // zzz right after seconds becomes ".000", Excel's millisecond form; the point before it is
    // dropped from the input and re-added.
    QTest::newRow("milliseconds after seconds") << "hh:nn:ss.zzz" << true << "hh:mm:ss.000";
    // zzz anywhere else is removed outright, and the space before it is kept, giving a trailing
    // space.
    QTest::newRow("milliseconds elsewhere dropped") << "hh:nn zzz" << true << "hh:mm ";
    QTest::newRow("ddddd short date") << "ddddd" << false << "dd.mm.yyyy";
    // t expands to hours and minutes, tt adds seconds, and the slash between them turns into a dot
    // like any date separator.
    QTest::newRow("t and tt") << "t / tt" << true << "hh:mm . hh:mm:ss";
    QTest::newRow("c is date and time") << "c" << true << "dd.mm.yyyy hh:mm:ss";
    // Names are shown in Turkish whatever language Excel runs in.
    QTest::newRow("month name") << "d mmmm yyyy" << false << "[$-41F]d mmmm yyyy";
    QTest::newRow("day name") << "ddd dd.mm" << false << "[$-41F]ddd dd.mm";
    // dddddd expands to day, month name, year and weekday, and it gets the same prefix as the
    // other name codes.
    QTest::newRow("long date") << "dddddd" << false << "[$-41F]d mmmm yyyy dddd";
    // Quoted text keeps its quotes, and an unknown letter such as x is quoted so Excel shows it
    // literally.
    QTest::newRow("quoted and other letters are text")
        << "dd.mm.yyyy 'Saat' hh:nn x" << true << "dd.mm.yyyy \"Saat\" hh:mm \"x\"";
}

void TestExcelExportFormats::dateFormat() {
    QFETCH(QString, display);
    QFETCH(bool, withTime);
    QFETCH(QString, excel);
    QCOMPARE(ExcelNumberFormat::fromDateFormat(display, withTime), excel);
}

// Rows give the path the user typed, the extension the chosen writer needs, and the path that must
// be written.
void TestExcelExportFormats::fileName_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("written");

    QTest::newRow("xls typed for xlsx") << "/tmp/liste.xls"
                                        << "xlsx"
                                        << "/tmp/liste.xlsx";
    QTest::newRow("no extension") << "/tmp/liste"
                                  << "xlsx"
                                  << "/tmp/liste.xlsx";
    // Only the part after the last dot of the file name counts as an extension, so "a.b.txt" keeps
    // "a.b".
    QTest::newRow("only the last extension") << "/tmp/a.b.txt"
                                             << "xlsx"
                                             << "/tmp/a.b.xlsx";
    // The extension is replaced whatever its case, and the non-ASCII characters and space in the
    // name survive.
    QTest::newRow("upper case extension") << "Sipariş Özeti.XLS"
                                          << "xlsx"
                                          << "Sipariş Özeti.xlsx";
    QTest::newRow("right extension kept") << "/tmp/liste.xlsx"
                                          << "xlsx"
                                          << "/tmp/liste.xlsx";
    // A dot with nothing after it is an empty extension; the new one is added without doubling the
    // dot.
    QTest::newRow("trailing dot") << "/tmp/liste."
                                  << "xlsx"
                                  << "/tmp/liste.xlsx";
    // A dot in a folder name is ignored, and the extension is appended to the file part instead.
    QTest::newRow("dot in a folder") << "/tmp/v1.2/liste"
                                     << "xlsx"
                                     << "/tmp/v1.2/liste.xlsx";
    // Backslashes are treated as folder separators too, so the dot in "v1.2" is not taken as an
    // extension.
    QTest::newRow("dot in a Windows folder") << "C:\\v1.2\\liste"
                                             << "xls"
                                             << "C:\\v1.2\\liste.xls";
    // ".xlsx" is not accepted when "xls" is wanted; the whole last extension must match, not just
    // its start.
    QTest::newRow("xlsx typed for xls") << "/tmp/liste.xlsx"
                                        << "xls"
                                        << "/tmp/liste.xls";
    // Any extension is replaced, not only Excel ones, and a name without a folder stays relative.
    QTest::newRow("relative name") << "liste.csv"
                                   << "xls"
                                   << "liste.xls";
}

void TestExcelExportFormats::fileName() {
    QFETCH(QString, typed);
    QFETCH(QString, extension);
    QFETCH(QString, written);
    QCOMPARE(ExcelFileName::withExtension(typed, extension), written);
}

// The message must always contain the full path. It gains the folder-missing phrase only when the
// folder itself does not exist.
void TestExcelExportFormats::writeErrorNamesTheFile() {
    // The temporary directory is removed again when it goes out of scope, so nothing is left
    // behind.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The "yok" subfolder is never created in the fresh directory, so this path has no existing
    // parent folder.
    const QString missing = dir.filePath(QStringLiteral("yok/liste.xlsx"));
    const QString missingText = ExcelFileName::writeError(missing).message();
    QVERIFY2(missingText.contains(missing), qPrintable(missingText));
    QVERIFY2(missingText.contains(QStringLiteral("Klasör bulunamadı")), qPrintable(missingText));

    // Neither file is created. This one differs only in that its folder exists, so the phrase must
    // follow the folder's existence, not the file's.
    const QString present = dir.filePath(QStringLiteral("liste.xlsx"));
    const QString presentText = ExcelFileName::writeError(present).message();
    QVERIFY2(presentText.contains(present), qPrintable(presentText));
    QVERIFY2(!presentText.contains(QStringLiteral("Klasör bulunamadı")), qPrintable(presentText));
}

// Expected serials count days in Excel's 1900 system, with the time of day as a fraction.
void TestExcelExportFormats::serialDate_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<double>("serial");

    // The first day of 1900 is serial 1, not 0.
    QTest::newRow("first day") << QDate(1900, 1, 1) << QTime(0, 0) << 1.0;
    // An invalid QTime counts as midnight here, since the expected value is a whole day.
    QTest::newRow("last day before the false leap day") << QDate(1900, 2, 28) << QTime() << 59.0;
    // Excel numbers a 29.02.1900 that never was, so March starts at 61.
    QTest::newRow("first day after it") << QDate(1900, 3, 1) << QTime() << 61.0;
    QTest::newRow("millennium") << QDate(2000, 1, 1) << QTime(0, 0) << 36526.0;
    // Noon adds half a day: 36525 + 0.5.
    QTest::newRow("noon") << QDate(1999, 12, 31) << QTime(12, 0) << 36525.5;
    // 06:00 is a quarter of a day, so 46086 + 0.25 = 46086.25.
    QTest::newRow("quarter past six") << QDate(2026, 3, 5) << QTime(6, 0) << 46086.25;
    // The upper end of the tested range still yields a value and is not rejected.
    QTest::newRow("last day") << QDate(9999, 12, 31) << QTime(0, 0) << 2958465.0;
}

// serialDate returns an optional, and every row here expects a value. The date before 1900 in
// valueBecomesCell shows the empty case.
void TestExcelExportFormats::serialDate() {
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(double, serial);
    const std::optional<double> result = ExcelSheetContent::serialDate(date, time);
    QVERIFY(result.has_value());
    QCOMPARE(*result, serial);
}

// Rows give a requested sheet name and the name Excel will be given.
void TestExcelExportFormats::sheetName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("kept") << "Sipariş Listesi"
                          << "Sipariş Listesi";
    // An empty name falls back to "Sayfa1".
    QTest::newRow("empty") << ""
                           << "Sayfa1";
    // A name of only spaces is treated as empty.
    QTest::newRow("spaces only") << "   "
                                 << "Sayfa1";
    QTest::newRow("forbidden characters") << "a/b\\c:d*e?f[g]h"
                                          << "a_b_c_d_e_f_g_h";
    // The name is cut to 31 characters; each ş is one QChar here, so 40 become 31.
    QTest::newRow("longer than 31") << QString(40, u'ş') << QString(31, u'ş');
    // Apostrophes at both ends are removed.
    QTest::newRow("apostrophes around") << "'Liste'"
                                        << "Liste";
}

// Only the name is set; the sheet has no columns or rows, which is enough for sheetName.
void TestExcelExportFormats::sheetName() {
    QFETCH(QString, name);
    QFETCH(QString, expected);
    ExportSheet sheet;
    sheet.name = name;
    QCOMPARE(ExcelSheetContent(sheet).sheetName(), expected);
}

// Each row puts one value under one column and checks the cell type, its value and the Excel
// format code it gets.
void TestExcelExportFormats::valueBecomesCell_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<ExportColumn::Kind>("kind");
    QTest::addColumn<QString>("columnFormat");
    QTest::addColumn<QString>("rowFormat");
    QTest::addColumn<ExcelCell::Type>("type");
    QTest::addColumn<QVariant>("expected"); // number, text or boolean
    QTest::addColumn<QString>("excelFormat");

    using K = ExportColumn::Kind;
    using T = ExcelCell::Type;
    const QString money = QStringLiteral(",0.00;-,0.00");
    const QString moneyCode = QStringLiteral("#,##0.00;-#,##0.00");
    const QString date = QStringLiteral("dd.mm.yyyy");

    QTest::newRow("double with the column's format")
        << QVariant(1234.5) << K::Number << money << "" << T::Number << QVariant(1234.5)
        << moneyCode;
    // An integer is stored as a double, and with no format given it gets General.
    QTest::newRow("integer") << QVariant(42) << K::Number << ""
                             << "" << T::Number << QVariant(42.0) << "General";
    // A row's own format overrides the column's money format.
    QTest::newRow("row format wins")
        << QVariant(3.5) << K::Number << money << "0.000" << T::Number << QVariant(3.5) << "0.000";
    // A string under a Number column is not parsed, so the leading zero in "0123" survives and the
    // cell is text.
    QTest::newRow("number text stays text")
        << QVariant(QStringLiteral("0123")) << K::Number << money << "" << T::Text
        << QVariant(QStringLiteral("0123")) << "General";
    // An empty string produces no cell at all, not an empty text cell.
    QTest::newRow("empty text is no cell") << QVariant(QString()) << K::Text << ""
                                           << "" << T::Empty << QVariant() << "General";
    QTest::newRow("null is no cell")
        << QVariant() << K::Number << money << "" << T::Empty << QVariant() << "General";
    // A QVariant that has type double but no value counts as null, like an untyped one.
    QTest::newRow("typed null is no cell") << QVariant(QMetaType::fromType<double>()) << K::Number
                                           << money << "" << T::Empty << QVariant() << "General";
    // Infinity is written as the text "INF" instead of a number.
    QTest::newRow("infinity as the lists show it")
        << QVariant(std::numeric_limits<double>::infinity()) << K::Number << money << "" << T::Text
        << QVariant(QStringLiteral("INF")) << "General";
    QTest::newRow("boolean") << QVariant(true) << K::Boolean << ""
                             << "" << T::Boolean << QVariant(true) << "General";
    // A number under a Boolean column becomes a boolean, with 0 giving false.
    QTest::newRow("number in a boolean column")
        << QVariant(0) << K::Boolean << ""
        << "" << T::Boolean << QVariant(false) << "General";

    QTest::newRow("date") << QVariant(QDate(2026, 3, 5)) << K::Date << date << "" << T::Number
                          << QVariant(46086.0) << date;
    // With no column format, a date gets "dd.mm.yyyy".
    QTest::newRow("date without format") << QVariant(QDate(2026, 3, 5)) << K::Date << ""
                                         << "" << T::Number << QVariant(46086.0) << date;
    // The 18:00 still adds 0.75 to the serial, but a Date column formats it as a date only.
    QTest::newRow("moment in a date column shows the date")
        << QVariant(QDateTime(QDate(2026, 3, 5), QTime(18, 0))) << K::Date << ""
        << "" << T::Number << QVariant(46086.75) << date;
    QTest::newRow("moment in a moment column")
        << QVariant(QDateTime(QDate(2026, 3, 5), QTime(18, 0))) << K::DateTime
        << "dd.mm.yyyy hh:nn"
        << "" << T::Number << QVariant(46086.75) << "dd.mm.yyyy hh:mm";
    // A moment column with no format shows date and time with seconds.
    QTest::newRow("moment without format")
        << QVariant(QDateTime(QDate(2026, 3, 5), QTime(18, 0))) << K::DateTime << ""
        << "" << T::Number << QVariant(46086.75) << "dd.mm.yyyy hh:mm:ss";
    // A detail level's date under a master's money column keeps a date format.
    QTest::newRow("date under a number column")
        << QVariant(QDate(2026, 3, 5)) << K::Number << money << "" << T::Number
        << QVariant(46086.0) << date;
    // A number under a Date column stays a plain number with General, not a date.
    QTest::newRow("number under a date column")
        << QVariant(7) << K::Date << date << "" << T::Number << QVariant(7.0) << "General";
    // A bare QTime becomes the day fraction, 06:00 giving 0.25, with a time code even under a Text
    // column.
    QTest::newRow("time") << QVariant(QTime(6, 0)) << K::Text << ""
                          << "" << T::Number << QVariant(0.25) << "hh:mm:ss";
    // A date before 1900 has no serial here, so it is written as text in the short date form.
    QTest::newRow("date before 1900 as text")
        << QVariant(QDate(1899, 12, 30)) << K::Date << date << "" << T::Text
        << QVariant(QStringLiteral("30.12.1899")) << "General";
    // An invalid QDate produces no cell.
    QTest::newRow("invalid date is no cell")
        << QVariant(QDate()) << K::Date << date << "" << T::Empty << QVariant() << "General";
    // A byte array value produces no cell.
    QTest::newRow("picture is no cell") << QVariant(QByteArray("\xFF\xD8\xFF", 3)) << K::Text << ""
                                        << "" << T::Empty << QVariant() << "General";
    // Text longer than kMaxTextLength is cut to exactly that many characters.
    QTest::newRow("text longer than a cell holds")
        << QVariant(QString(40000, u'ğ')) << K::Text << ""
        << "" << T::Text << QVariant(QString(ExcelSheetContent::kMaxTextLength, u'ğ'))
        << "General";
}

void TestExcelExportFormats::valueBecomesCell() {
    QFETCH(QVariant, value);
    QFETCH(ExportColumn::Kind, kind);
    QFETCH(QString, columnFormat);
    QFETCH(QString, rowFormat);
    QFETCH(ExcelCell::Type, type);
    QFETCH(QVariant, expected);
    QFETCH(QString, excelFormat);

    ExportSheet sheet;
    // Column fields in order: caption, kind, format, width in pixels, alignment.
    sheet.columns.append({QStringLiteral("Sütun"), kind, columnFormat, 64, 0});
    // Row fields in order: kind, level, values, one format per value, and a caption text.
    sheet.rows.append({ExportRow::Kind::Data, 0, {value}, {rowFormat}, {}});
    ExcelSheetContent content(sheet);
    QList<ExcelCell> cells;
    // Row 0 of the content holds the column captions, so the single data row is row 1.
    content.cells(1, cells);
    QCOMPARE(cells.size(), 1);
    const ExcelCell &cell = cells.at(0);
    QCOMPARE(cell.type, type);
    QCOMPARE(cell.numberFormat, excelFormat);
    // Only the field that matches the expected type is compared; an Empty cell has no value to
    // check.
    switch (type) {
    case ExcelCell::Type::Number:
        QCOMPARE(cell.number, expected.toDouble());
        break;
    case ExcelCell::Type::Text:
        QCOMPARE(cell.text, expected.toString());
        break;
    case ExcelCell::Type::Boolean:
        QCOMPARE(cell.boolean, expected.toBool());
        break;
    case ExcelCell::Type::Empty:
        break;
    }
}

// Six sheet rows plus the caption row give seven content rows. The level 9 data row shows that
// outline levels are capped at kMaxOutlineLevel.
void TestExcelExportFormats::rowKindsBecomeStyledRows() {
    ExportSheet sheet;
    sheet.columns = {{QStringLiteral("Kod"), ExportColumn::Kind::Text, {}, 80, Qt::AlignLeft},
                     {QStringLiteral("Tutar"), ExportColumn::Kind::Number, QStringLiteral("0.00"),
                      70, Qt::AlignRight}};
    sheet.rows = {
        {ExportRow::Kind::GroupHeader, 0, {}, {}, QStringLiteral("Marka : BOSCH")},
        {ExportRow::Kind::GroupHeader, 1, {}, {}, QStringLiteral("Grup : FREN")},
        {ExportRow::Kind::Data, 2, {QStringLiteral("A1"), 5.0}, {}, {}},
        {ExportRow::Kind::DetailHeader,
         3,
         {QStringLiteral("Sipariş"), QStringLiteral("Adet")},
         {},
         {}},
        {ExportRow::Kind::Footer, 0, {QVariant(), 5.0}, {QString(), QStringLiteral("#,##0")}, {}},
        {ExportRow::Kind::Data, 9, {}, {}, {}},
    };
    ExcelSheetContent content(sheet);
    QCOMPARE(content.rowCount(), 7);
    QCOMPARE(content.columnCount(), 2);
    QCOMPARE(content.maxOutlineLevel(), ExcelSheetContent::kMaxOutlineLevel);
    // Levels follow each row's own level: caption row 0, group headers 0 and 1, data 2, detail
    // header 3, footer 0. The last row's 9 is capped.
    const QList<int> levels{0, 0, 1, 2, 3, 0, ExcelSheetContent::kMaxOutlineLevel};
    for (int r = 0; r < levels.size(); ++r)
        QCOMPARE(content.outlineLevel(r), levels.at(r));

    QList<ExcelCell> cells;
    // The caption row is bold in every column.
    content.cells(0, cells);
    QCOMPARE(cells.at(1).text, QStringLiteral("Tutar"));
    QVERIFY(cells.at(0).bold && cells.at(1).bold);

    // A group header puts its caption in the first cell. It is bold, indented by its level (1
    // here), left aligned, and leaves the other cells empty.
    content.cells(2, cells);
    QCOMPARE(cells.at(0).text, QStringLiteral("Grup : FREN"));
    QVERIFY(cells.at(0).bold);
    QCOMPARE(cells.at(0).indent, 1);
    QCOMPARE(cells.at(0).align, ExcelCell::Align::Left);
    QCOMPARE(cells.at(1).type, ExcelCell::Type::Empty);

    // Data cells take the alignment and format of their column and are not bold.
    content.cells(3, cells);
    QVERIFY(!cells.at(0).bold);
    QCOMPARE(cells.at(0).align, ExcelCell::Align::Left);
    QCOMPARE(cells.at(1).align, ExcelCell::Align::Right);
    QCOMPARE(cells.at(1).numberFormat, QStringLiteral("0.00"));

    content.cells(4, cells);
    QCOMPARE(cells.at(0).text, QStringLiteral("Sipariş"));
    QVERIFY(cells.at(0).bold && cells.at(1).bold);

    // Footer values are bold, a null value gives an empty cell, and the row's "#,##0" replaces the
    // column's "0.00".
    content.cells(5, cells);
    QCOMPARE(cells.at(0).type, ExcelCell::Type::Empty);
    QVERIFY(cells.at(1).bold);
    QCOMPARE(cells.at(1).numberFormat, QStringLiteral("#,##0"));
    QCOMPARE(cells.at(1).align, ExcelCell::Align::Right);
}

// A row with three values under one declared column widens the sheet to three columns.
void TestExcelExportFormats::rowsWiderThanColumnsKeepTheirValues() {
    ExportSheet sheet;
    sheet.columns = {{QStringLiteral("Sipariş"), ExportColumn::Kind::Text, {}, 120, 0}};
    sheet.rows = {{ExportRow::Kind::Data,
                   1,
                   {QStringLiteral("S1"), 2.5, QDate(2026, 1, 2)},
                   {QString(), QStringLiteral("0.0")},
                   {}}};
    ExcelSheetContent content(sheet);
    QCOMPARE(content.columnCount(), 3);
    // Declared columns keep their width; added ones get 64 pixels.
    QCOMPARE(content.columnWidthPixels(0), 120);
    QCOMPARE(content.columnWidthPixels(2), 64);
    QList<ExcelCell> cells;
    content.cells(1, cells);
    QCOMPARE(cells.at(1).number, 2.5);
    QCOMPARE(cells.at(1).numberFormat, QStringLiteral("0.0"));
    // The third value has no entry in the two-element format list, so a date falls back to the
    // default date code.
    QCOMPARE(cells.at(2).numberFormat, QStringLiteral("dd.mm.yyyy"));
    // The caption row is padded with empty cells up to the widened column count.
    content.cells(0, cells);
    QCOMPARE(cells.size(), 3);
    QCOMPARE(cells.at(2).type, ExcelCell::Type::Empty);
}

// RowSetExportSheet::build makes one column per field, named after the field. Each column's kind
// is chosen from the values it holds.
void TestExcelExportFormats::rowSetSheetHasOneColumnPerField() {
    // The embedded database hands dates back as text in its one stored form.
    const db::RowSet rows(
        {QStringLiteral("SIPARIS_NO"), QStringLiteral("TARIH"), QStringLiteral("KAYIT"),
         QStringLiteral("TUTAR"), QStringLiteral("ONAY"), QStringLiteral("ACIKLAMA")},
        {{QStringLiteral("S-1"), QStringLiteral("2026-03-05 00:00:00.000"),
          QStringLiteral("2026-03-05 14:30:00.000"), 12.5, true, QStringLiteral("Çok acil")},
         {QStringLiteral("S-2"), QVariant(), QStringLiteral("2026-03-06 08:00:00.000"), 3, false,
          QStringLiteral("2026-03-06")},
         {QStringLiteral("S-3"), QStringLiteral("2026-03-07"),
          QStringLiteral("2026-03-07 09:15:00"), QVariant(), QVariant(), QStringLiteral("x")}});
    const ExportSheet sheet = RowSetExportSheet::build(rows, QStringLiteral("Siparişler"));
    QCOMPARE(sheet.name, QStringLiteral("Siparişler"));
    QCOMPARE(sheet.columns.size(), 6);
    // TARIH holds date-only text and a null, so it is Date. KAYIT has times, with or without
    // milliseconds, so it is DateTime. ACIKLAMA mixes free text with one date-like string and
    // stays Text.
    const QList<ExportColumn::Kind> kinds{ExportColumn::Kind::Text,     ExportColumn::Kind::Date,
                                          ExportColumn::Kind::DateTime, ExportColumn::Kind::Number,
                                          ExportColumn::Kind::Boolean,  ExportColumn::Kind::Text};
    for (int c = 0; c < kinds.size(); ++c) {
        QCOMPARE(sheet.columns.at(c).caption, rows.fieldNames().at(c));
        QCOMPARE(sheet.columns.at(c).kind, kinds.at(c));
    }
    QCOMPARE(sheet.rows.size(), 3);
    // Text in a Date column is converted to a QDate, and in a DateTime column to a QDateTime.
    QCOMPARE(sheet.rows.at(0).values.at(1), QVariant(QDate(2026, 3, 5)));
    QCOMPARE(sheet.rows.at(0).values.at(2), QVariant(QDateTime(QDate(2026, 3, 5), QTime(14, 30))));
    QVERIFY(sheet.rows.at(1).values.at(1).isNull());
    QCOMPARE(sheet.rows.at(2).values.at(5), QVariant(QStringLiteral("x")));
    // Inside a Text column the date-like string stays text and is not converted.
    QCOMPARE(sheet.rows.at(1).values.at(5), QVariant(QStringLiteral("2026-03-06")));
}

// Runs the tests with a core application only, without a GUI.
QTEST_GUILESS_MAIN(TestExcelExportFormats)
#include "tst_excelexportformats.moc"
