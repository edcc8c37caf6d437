/*
 * Tests GridModel and GridColumn on small RowSets built in memory by the helpers below. GridColumn
 * definitions decide display text, workbook values, alignment, icons and check boxes. GridModel
 * binds them to a result's fields, can group rows by one column, and hangs detail lines under
 * masters, either linked by key fields or fetched on demand from a provider through canFetchMore
 * and fetchMore. Check posting, hint and style callbacks are run by the model, and their failures
 * go to the handler set with setErrorHandler. exportSheet flattens every level, open on screen or
 * not, into rows for a workbook.
 */
#include "core/NumberFormat.h"
#include "db/DbError.h"
#include "ui/GridModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>
#include <stdexcept>

// The grid's model on small in-memory results: how values read per column kind, which rows
// and levels it shows, what reaches the pages' callbacks, and what goes into a workbook.
class TestGridModel : public QObject {
    Q_OBJECT

private slots:
    void displayText_data();
    void displayText();
    void exportValue_data();
    void exportValue();
    void everyShapePassesTheModelTester_data();
    void everyShapePassesTheModelTester();
    void columnsFollowTheirDefinitions();
    void changingAColumnRebindsOrRepaints();
    void groupsComeInTheOrderOfTheirFirstRows();
    void linkedDetailsSitUnderTheirMasters();
    void linkedDetailWithUnknownKeysIsReported();
    void providerIsAskedOncePerOpenedMaster();
    void failingProviderGivesNoLines();
    void footerSummaries();
    void footerFormatInAWorkbookReadsAsOnScreen_data();
    void footerFormatInAWorkbookReadsAsOnScreen();
    void postingKeepsTheStoredForm_data();
    void postingKeepsTheStoredForm();
    void refusedOrFailingPostChangesNothing();
    void hintsAreAskedOnEveryHover();
    void failingHintGivesNoHintAndIsReported();
    void balanceColours_data();
    void balanceColours();
    void rowStylesAndFailingStyles();
    void exportSheetOfAFlatList();
    void exportSheetOpensGroupsAndDetails();
};

namespace {

// Four products as the search returns them: a money column with a negative and a missing
// price, dates as QDate, as the embedded engine's text, missing, and as a moment; stock codes
// known and unknown; campaign kinds; balances above, below and at nothing; ticks as "E"/"H".
db::RowSet products() {
    // Rows 0 to 3 are A-100 to A-103, and tests below index them that way. Prices sum to 1234.5 -
    // 15.25 + 10 = 1229.25 with the missing one skipped. Balances sum to 12 + 0 - 3 = 9. "XXXX"
    // has no entry in stockCodes().
    return db::RowSet(
        {"stok_kodu", "stok_adi", "Marka", "LISTE_FIAT", "tarih", "stok_durum", "KAMPANYA",
         "stok_bakiye", "sp_onay"},
        {
            {"A-100", "Fren Balatası", "BOSCH", 1234.5, QDate(2025, 6, 18), "1VAR", 0, 12.0, "E"},
            {"A-101", "Yağ Filtresi", "MANN", -15.25, "2025-01-02 00:00:00.000", "5YOK", 2, 0.0,
             "H"},
            {"A-102", "Hava Filtresi", "BOSCH", QVariant(), QVariant(), "XXXX", 1, -3.0, "H"},
            {"A-103", "Buji", "NGK", 10.0, QDateTime(QDate(2025, 3, 4), QTime(14, 30)), "3YOL", 0,
             QVariant(), "E"},
        });
}

// Maps a stored code to the icon and hint text an icon column shows. "3YOL" has an icon but an
// empty hint, so hovering it gives nothing.
QHash<QString, GridColumn::CodeIcon> stockCodes() {
    QPixmap red(8, 8);
    red.fill(Qt::red);
    QPixmap grey(8, 8);
    grey.fill(Qt::gray);
    return {{"1VAR", {QIcon(red), "Stok Var"}},
            {"5YOK", {QIcon(grey), "Stok Yok"}},
            {"3YOL", {QIcon(grey), QString()}}};
}

// Definition order is kod, ad, marka, fiyat, tarih, durum, kmp, bakiye, onay. Tests reach them by
// position, so columns[3] is fiyat, columns[5] durum and columns[7] bakiye. The Count summary on
// kod counts rows, giving 4 for products().
QList<GridColumn> productColumns() {
    // The column shows two decimals with a negative section, while its footer has its own pattern
    // and the caption "Toplam : " in front.
    GridColumn price = GridColumn::number("fiyat", "LİSTE FİYATI", "LISTE_FIAT", ",0.00;-,0.00");
    price.summary = {GridColumn::Summary::Kind::Sum, "###,##0.00", "Toplam : "};
    GridColumn code = GridColumn::text("kod", "STOK KODU", "stok_kodu");
    code.summary = {GridColumn::Summary::Kind::Count, QString(), QString()};
    return {code,
            GridColumn::text("ad", "ÜRÜN ADI", "stok_adi", 200),
            GridColumn::text("marka", "TEDARİKÇİ", "Marka"),
            price,
            GridColumn::date("tarih", "Tarih", "tarih", "dd.mm.yyyy"),
            GridColumn::icon("durum", "Stok", "stok_durum", stockCodes()),
            GridColumn::number("kmp", "KMP", "KAMPANYA", "0"),
            GridColumn::number("bakiye", "BAKIYE", "stok_bakiye", ",0.00;-,0.00"),
            GridColumn::check("onay", "Onay", "sp_onay")};
}

// Order lines of the products above, linked on the product code; A-101 has none.
db::RowSet lines() {
    // A-100's lines are rows 0 and 2 of this result, so under A-100 they appear as SIRA 1 then 2,
    // and the second one has index 2 here.
    return db::RowSet({"STOK", "SIRA", "MIKTAR"}, {
                                                      {"A-100", 1, 2.0},
                                                      {"A-102", 1, 5.0},
                                                      {"A-100", 2, 1.5},
                                                      {"A-103", 1, 4.0},
                                                  });
}

// Links the master field stok_kodu to the detail field STOK. That gives A-100 two lines, A-102 and
// A-103 one each, and A-101 none.
GridModelDetail linkedDetail() {
    GridModelDetail detail;
    detail.columns = {GridColumn::number("sira", "Sıra", "SIRA", "0"),
                      GridColumn::number("miktar", "Miktar", "MIKTAR", ",0.00")};
    detail.rows = lines();
    detail.masterKeys = {"stok_kodu"};
    detail.detailKeys = {"STOK"};
    return detail;
}

// Answers the lines of a master from `lines()`, counting the calls.
GridModelDetail providedDetail(int *calls) {
    // Keeps the linked columns and keys but empties the rows, so lines come only from the
    // provider. Each call bumps *calls and returns the lines() rows whose STOK equals the master's
    // code.
    GridModelDetail detail = linkedDetail();
    detail.rows = db::RowSet();
    detail.provider = [calls](const DataGridRow &master) {
        ++*calls;
        const QString code = master.value("stok_kodu").toString();
        QList<QVariantList> found;
        const db::RowSet all = lines();
        for (const QVariantList &line : all.rows()) {
            if (line.at(0).toString() == code)
                found.append(line);
        }
        return db::RowSet({"STOK", "SIRA", "MIKTAR"}, found);
    };
    return detail;
}

// Collects one column's display text for every child of parent, so a whole level can be compared
// in one QCOMPARE.
QStringList texts(const GridModel &model, const QModelIndex &parent, int column) {
    QStringList result;
    for (int row = 0; row < model.rowCount(parent); ++row)
        result.append(model.index(row, column, parent).data().toString());
    return result;
}

} // namespace

// Numbers group thousands with "." and use "," for decimals, so 1234.5 shows as "1.234,50". In
// date patterns "mm" is the month and "nn" the minutes. A moment at midnight shows only the day.
// Null shows empty, never "0". Text that cannot be read as a number or date stays as it is. Check
// and icon columns paint instead of writing text.
void TestGridModel::displayText_data() {
    QTest::addColumn<GridColumn::Kind>("kind");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected");
    using K = GridColumn::Kind;
    const QString money = QStringLiteral(",0.00;-,0.00");
    QTest::newRow("money") << K::Number << money << QVariant(1234.5) << "1.234,50";
    QTest::newRow("money negative") << K::Number << money << QVariant(-15.25) << "-15,25";
    QTest::newRow("money zero") << K::Number << money << QVariant(0.0) << "0,00";
    QTest::newRow("footer money") << K::Number << "###,##0.00" << QVariant(1234567.891)
                                  << "1.234.567,89";
    QTest::newRow("integer grouped") << K::Number << "#,##0" << QVariant(1500) << "1.500";
    QTest::newRow("number held as text") << K::Number << money << QVariant("12.5") << "12,50";
    QTest::newRow("text in a number column stays")
        << K::Number << money << QVariant("yok") << "yok";
    QTest::newRow("null number is empty, not zero") << K::Number << money << QVariant() << "";
    QTest::newRow("no format is the shortest form") << K::Number << "" << QVariant(2.5) << "2,5";
    QTest::newRow("date") << K::Date << "dd.mm.yyyy" << QVariant(QDate(2025, 6, 18))
                          << "18.06.2025";
    QTest::newRow("date from the embedded engine's text")
        << K::Date << "dd.mm.yyyy" << QVariant("2025-01-02 00:00:00.000") << "02.01.2025";
    QTest::newRow("date of a moment, short form")
        << K::Date << "" << QVariant(QDateTime(QDate(2025, 3, 4), QTime(14, 30))) << "04.03.2025";
    QTest::newRow("moment") << K::DateTime << ""
                            << QVariant(QDateTime(QDate(2025, 3, 4), QTime(14, 30)))
                            << "04.03.2025 14:30:00";
    QTest::newRow("moment at midnight shows the day")
        << K::DateTime << "" << QVariant(QDateTime(QDate(2025, 3, 4), QTime(0, 0)))
        << "04.03.2025";
    QTest::newRow("moment with a format") << K::DateTime << "dd.mm.yyyy hh:nn"
                                          << QVariant("2025-03-04 09:05:00") << "04.03.2025 09:05";
    QTest::newRow("unreadable date stays")
        << K::Date << "dd.mm.yyyy" << QVariant("yarın") << "yarın";
    QTest::newRow("null date") << K::Date << "dd.mm.yyyy" << QVariant() << "";
    QTest::newRow("text") << K::Text << "" << QVariant("Fren Balatası") << "Fren Balatası";
    QTest::newRow("decimal in a text column") << K::Text << "" << QVariant(2.5) << "2,5";
    QTest::newRow("check box has no text") << K::Check << "" << QVariant("E") << "";
    QTest::newRow("icon has no text") << K::Icon << "" << QVariant("1VAR") << "";
}

// A bare GridColumn with only kind and format set, so displayText is tested apart from any model
// or field binding.
void TestGridModel::displayText() {
    QFETCH(GridColumn::Kind, kind);
    QFETCH(QString, format);
    QFETCH(QVariant, value);
    QFETCH(QString, expected);
    GridColumn column;
    column.kind = kind;
    column.displayFormat = format;
    QCOMPARE(column.displayText(value), expected);
}

// Workbook values differ from screen text. Numbers always become doubles, numeric text is trimmed
// and parsed, an unreadable date becomes null where the screen keeps the text, and "E", "H" or 1
// become bools. Icon codes become trimmed text, so 2.0 turns into "2", and pictures are left out.
void TestGridModel::exportValue_data() {
    QTest::addColumn<GridColumn::Kind>("kind");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");
    using K = GridColumn::Kind;
    QTest::newRow("money stays a double") << K::Number << QVariant(1234.5) << QVariant(1234.5);
    QTest::newRow("integer becomes a double") << K::Number << QVariant(7) << QVariant(7.0);
    QTest::newRow("number held as text") << K::Number << QVariant(" 12.5 ") << QVariant(12.5);
    QTest::newRow("text in a number column") << K::Number << QVariant("yok") << QVariant("yok");
    QTest::newRow("null stays null") << K::Number << QVariant() << QVariant();
    QTest::newRow("day from text")
        << K::Date << QVariant("2025-01-02 00:00:00.000") << QVariant(QDate(2025, 1, 2));
    QTest::newRow("day of a moment")
        << K::Date << QVariant(QDateTime(QDate(2025, 3, 4), QTime(14, 30)))
        << QVariant(QDate(2025, 3, 4));
    QTest::newRow("moment from text") << K::DateTime << QVariant("2025-03-04 09:05:00")
                                      << QVariant(QDateTime(QDate(2025, 3, 4), QTime(9, 5)));
    QTest::newRow("unreadable date is empty") << K::Date << QVariant("yarın") << QVariant();
    QTest::newRow("E is yes") << K::Check << QVariant("E") << QVariant(true);
    QTest::newRow("H is no") << K::Check << QVariant("H") << QVariant(false);
    QTest::newRow("1 is yes") << K::Check << QVariant(1) << QVariant(true);
    QTest::newRow("code as text") << K::Icon << QVariant(2.0) << QVariant("2");
    QTest::newRow("padded code trimmed") << K::Icon << QVariant("1VAR  ") << QVariant("1VAR");
    QTest::newRow("picture is left out")
        << K::Picture << QVariant(QByteArray("\x89PNG")) << QVariant();
}

// typeId is compared first because QVariant compares numbers of different types by value, and
// QCOMPARE alone would then accept an int 7 where the double 7.0 is expected.
void TestGridModel::exportValue() {
    QFETCH(GridColumn::Kind, kind);
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);
    GridColumn column;
    column.kind = kind;
    const QVariant exported = column.exportValue(value);
    QCOMPARE(exported.typeId(), expected.typeId());
    QCOMPARE(exported, expected);
}

// Crosses grouping, linked or provided details and an empty result, so the tester sees each tree
// shape the model can build.
void TestGridModel::everyShapePassesTheModelTester_data() {
    QTest::addColumn<bool>("grouped");
    QTest::addColumn<int>("detail"); // 0 none, 1 linked, 2 provider
    QTest::addColumn<bool>("empty");
    QTest::newRow("flat") << false << 0 << false;
    QTest::newRow("flat, no rows") << false << 0 << true;
    QTest::newRow("grouped") << true << 0 << false;
    QTest::newRow("linked detail") << false << 1 << false;
    QTest::newRow("provided detail") << false << 2 << false;
    QTest::newRow("grouped with provided detail") << true << 2 << false;
    QTest::newRow("grouped with linked detail, no rows") << true << 1 << true;
}

// The tester is attached before any setup, so every reset, insertion and change in the sequence
// below is checked against QAbstractItemModel's rules and fails the test through QtTest.
void TestGridModel::everyShapePassesTheModelTester() {
    QFETCH(bool, grouped);
    QFETCH(int, detail);
    QFETCH(bool, empty);
    int calls = 0;
    QList<GridColumn> columns = productColumns();
    // The last definition is the onay check box. A poster that always accepts lets the setData
    // further down succeed and emit its signals.
    columns.last().checkPoster = [](const DataGridRow &, bool) {
        return true;
    };
    GridModel model;
    QAbstractItemModelTester tester(&model,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setColumns(columns);
    if (grouped)
        model.setGroupColumn("marka");
    if (detail == 1)
        model.setDetail(linkedDetail());
    if (detail == 2)
        model.setDetail(providedDetail(&calls));
    // An empty result still carries the field names, so the columns bind and only the row count is
    // zero.
    model.setRows(empty ? db::RowSet(products().fieldNames(), {}) : products());

    // Every change a page makes while the grid shows rows.
    QVERIFY(model.changeColumn("fiyat", [](GridColumn &c) { c.caption = "FİYAT"; }));
    QVERIFY(model.changeColumn("fiyat", [](GridColumn &c) { c.displayFormat = "0.0"; }));
    QVERIFY(model.changeColumn("ad", [](GridColumn &c) { c.visible = false; }));
    QVERIFY(model.moveColumn("onay", 0));
    // After onay moves to position 0, column 0 of the first source row is its check box. A-100 is
    // stored as "E", so Unchecked is a real change. With a provider, the row's lines are fetched
    // first so a fetch and a post both happen under the tester.
    if (!empty) {
        const QModelIndex first = model.indexOfRow(0, 0);
        QVERIFY(first.isValid());
        if (model.canFetchMore(first))
            model.fetchMore(first);
        QVERIFY(model.setData(first, Qt::Unchecked, Qt::CheckStateRole));
    }
    // Rebinding, ungrouping and clearing after all the changes must keep the model consistent and
    // end with no top-level rows.
    model.setRows(products());
    model.setGroupColumn(QString());
    model.clear();
    QCOMPARE(model.rowCount(), 0);
}

// Nine definitions plus two appended, less the hidden ad, give 10 model columns. "yok" binds to no
// field and shows empty cells. "buyuk" binds "MARKA" to the result's "Marka", since names match
// regardless of case. A hidden column has no model column, so modelColumnOf gives -1.
void TestGridModel::columnsFollowTheirDefinitions() {
    GridModel model;
    QList<GridColumn> columns = productColumns();
    columns[1].visible = false;                                  // ad
    columns.append(GridColumn::text("yok", "Yok", "NO_SUCH"));   // a field the result lacks
    columns.append(GridColumn::text("buyuk", "Büyük", "MARKA")); // names compare like the server
    model.setColumns(columns);
    model.setRows(products());

    QCOMPARE(model.columnCount(), 10);
    QStringList captions;
    for (int c = 0; c < model.columnCount(); ++c)
        captions.append(model.headerData(c, Qt::Horizontal).toString());
    QCOMPARE(captions, (QStringList{"STOK KODU", "TEDARİKÇİ", "LİSTE FİYATI", "Tarih", "Stok",
                                    "KMP", "BAKIYE", "Onay", "Yok", "Büyük"}));
    QCOMPARE(texts(model, {}, model.modelColumnOf("yok")), (QStringList{"", "", "", ""}));
    QCOMPARE(texts(model, {}, model.modelColumnOf("buyuk")),
             (QStringList{"BOSCH", "MANN", "BOSCH", "NGK"}));
    QCOMPARE(texts(model, {}, model.modelColumnOf("fiyat")),
             (QStringList{"1.234,50", "-15,25", "", "10,00"}));
    QCOMPARE(model.modelColumnOf("ad"), -1);

    // Alignment: numbers right, icons and ticks centred, unless the column says otherwise.
    const auto alignmentOf = [&model](const QString &name) {
        return Qt::Alignment(
                   model.index(0, model.modelColumnOf(name)).data(Qt::TextAlignmentRole).toInt()) &
               Qt::AlignHorizontal_Mask;
    };
    // Number columns default to right and icon columns to centre, text stays left, and a column's
    // own alignment overrides its kind.
    QCOMPARE(alignmentOf("fiyat"), Qt::AlignRight);
    QCOMPARE(alignmentOf("durum"), Qt::AlignHCenter);
    QCOMPARE(alignmentOf("kod"), Qt::AlignLeft);
    model.changeColumn("kod", [](GridColumn &c) { c.alignment = Qt::AlignRight; });
    QCOMPARE(alignmentOf("kod"), Qt::AlignRight);

    // Icons: a known code shows its icon, an unknown one nothing.
    const int status = model.modelColumnOf("durum");
    // Row 0 holds the known "1VAR" and gets an icon. Row 2 holds "XXXX", which has no entry, so
    // the decoration role has no value at all.
    QVERIFY(!model.index(0, status).data(Qt::DecorationRole).value<QIcon>().isNull());
    QVERIFY(!model.index(2, status).data(Qt::DecorationRole).isValid());
    // The check box reads "E" as checked (A-100) and "H" as unchecked (A-101).
    QCOMPARE(model.index(0, model.modelColumnOf("onay")).data(Qt::CheckStateRole).toInt(),
             int(Qt::Checked));
    QCOMPARE(model.index(1, model.modelColumnOf("onay")).data(Qt::CheckStateRole).toInt(),
             int(Qt::Unchecked));

    // A column moved among all columns, hidden ones counted.
    QVERIFY(model.moveColumn("tarih", 0));
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Tarih"));
    QVERIFY(!model.moveColumn("nothing", 0));
}

// Caption, width and format changes must come out as header and width signals, never a reset, so
// opened groups and fetched lines survive. A change of field needs a reset, because every cell
// then reads another value.
void TestGridModel::changingAColumnRebindsOrRepaints() {
    GridModel model;
    model.setColumns(productColumns());
    model.setRows(products());
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy headers(&model, &QAbstractItemModel::headerDataChanged);
    QSignalSpy widths(&model, &GridModel::columnWidthChanged);
    const int price = model.modelColumnOf("fiyat");

    // Captions, widths and formats change in place: nothing the user opened is lost.
    model.changeColumn("fiyat", [](GridColumn &c) {
        c.caption = "FİYAT (€)";
        c.width = 130;
        c.displayFormat = ",0.00 €;-,0.00 €";
    });
    QCOMPARE(resets.count(), 0);
    QCOMPARE(headers.count(), 1);
    QCOMPARE(widths.count(), 1);
    // The second argument of columnWidthChanged carries the new width.
    QCOMPARE(widths.at(0).at(1).toInt(), 130);
    QCOMPARE(model.headerData(price, Qt::Horizontal).toString(), QStringLiteral("FİYAT (€)"));
    QCOMPARE(model.index(0, price).data().toString(), QStringLiteral("1.234,50 €"));

    // A new field binds anew.
    model.changeColumn("fiyat", [](GridColumn &c) { c.field = "stok_bakiye"; });
    // The column now reads stok_bakiye under the format set above, so A-100's 12.0 shows as "12,00
    // €".
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.index(0, price).data().toString(), QStringLiteral("12,00 €"));
    QVERIFY(!model.changeColumn("nothing", [](GridColumn &c) { c.caption = "x"; }));
}

// Groups follow the first appearance of each value: BOSCH (row 0), MANN (row 1), NGK (row 3). The
// group row's text is the column caption, " : " and the value. A group row has no source row (-1).
// A-102, source row 2, sits second under BOSCH, and indexOfRow finds it there. groupOf gives the
// group position, 2 for NGK.
void TestGridModel::groupsComeInTheOrderOfTheirFirstRows() {
    GridModel model;
    model.setColumns(productColumns());
    model.setRows(products());
    model.setGroupColumn("marka");

    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(texts(model, {}, 0),
             (QStringList{"TEDARİKÇİ : BOSCH", "TEDARİKÇİ : MANN", "TEDARİKÇİ : NGK"}));
    const QModelIndex bosch = model.index(0, 0);
    QCOMPARE(model.rowKind(bosch), GridModel::RowKind::Group);
    QCOMPARE(model.sourceRow(bosch), -1);
    QCOMPARE(texts(model, bosch, 0), (QStringList{"A-100", "A-102"}));
    QCOMPARE(model.sourceRow(model.index(1, 0, bosch)), 2);
    QCOMPARE(model.indexOfRow(2), model.index(1, 0, bosch));
    QCOMPARE(model.groupOf(model.indexOfRow(3)), 2);
    QCOMPARE(model.expansionKey(bosch), QStringLiteral("g:BOSCH"));

    // A value that is missing in some rows gives a group of its own.
    db::RowSet missing({"Marka"}, {{"BOSCH"}, {QVariant()}, {"BOSCH"}});
    model.setColumns({GridColumn::text("marka", "Marka", "Marka")});
    model.setRows(missing);
    QCOMPARE(texts(model, {}, 0), (QStringList{"Marka : BOSCH", "Marka : "}));
}

// Under a master come first a row of detail captions, then its lines in the detail result's order.
// For a line, sourceRow gives the master's source row (0), while rowAt gives the detail row
// itself, whose index 2 is its position in lines(). Lines never have children, and a linked detail
// never needs fetching.
void TestGridModel::linkedDetailsSitUnderTheirMasters() {
    GridModel model;
    model.setColumns(productColumns());
    model.setDetail(linkedDetail());
    model.setRows(products());

    const QModelIndex a100 = model.indexOfRow(0);
    QVERIFY(model.hasChildren(a100));
    QCOMPARE(model.rowCount(a100), 3); // the captions, then two lines in the result's order
    QCOMPARE(model.rowKind(model.index(0, 0, a100)), GridModel::RowKind::DetailHeader);
    QCOMPARE(texts(model, a100, 0), (QStringList{"Sıra", "1", "2"}));
    QCOMPARE(texts(model, a100, 1), (QStringList{"Miktar", "2,00", "1,50"}));
    const QModelIndex line = model.index(2, 1, a100);
    QCOMPARE(model.rowKind(line), GridModel::RowKind::Detail);
    QCOMPARE(model.sourceRow(line), 0);
    QCOMPARE(model.rowAt(line).index(), 2);
    QCOMPARE(model.rowAt(line).value("MIKTAR").toDouble(), 1.5);
    QCOMPARE(model.parent(line), a100);
    QVERIFY(model.flags(line) & Qt::ItemNeverHasChildren);

    // A master with no lines gets no caption row either, so it shows no expander.
    const QModelIndex a101 = model.indexOfRow(1); // no lines: no children, no captions
    QVERIFY(!model.hasChildren(a101));
    QCOMPARE(model.rowCount(a101), 0);
    QVERIFY(!model.canFetchMore(a100));

    // Keys made of two fields, compared after trimming as the server compares codes.
    GridModelDetail twoKeys;
    twoKeys.columns = {GridColumn::text("n", "Not", "NOT")};
    twoKeys.rows = db::RowSet({"K1", "K2", "NOT"},
                              {{"A-100 ", "BOSCH", "tam"}, {"A-100", "MANN", "yanlış marka"}});
    twoKeys.masterKeys = {"stok_kodu", "Marka"};
    twoKeys.detailKeys = {"K1", "K2"};
    model.setDetail(twoKeys);
    QCOMPARE(texts(model, model.indexOfRow(0), 0), (QStringList{"Not", "tam"}));
}

// A detail key naming a field the lines lack is reported once, naming the field, and no master
// gets children.
void TestGridModel::linkedDetailWithUnknownKeysIsReported() {
    GridModel model;
    QStringList errors;
    model.setErrorHandler([&errors](const QString &message) { errors.append(message); });
    model.setColumns(productColumns());
    model.setRows(products());
    GridModelDetail detail = linkedDetail();
    detail.detailKeys = {"STOK_KODU_YOK"};
    model.setDetail(detail);
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors.first().contains("STOK_KODU_YOK"));
    QVERIFY(!model.hasChildren(model.indexOfRow(0)));
}

// Provided lines are read only when a master is opened. Until then hasChildren is true but
// rowCount is 0, and canFetchMore invites a fetch. One fetchMore makes one provider call and one
// rowsInserted. Once answered, further fetches call nothing.
void TestGridModel::providerIsAskedOncePerOpenedMaster() {
    int calls = 0;
    GridModel model;
    model.setColumns(productColumns());
    model.setDetail(providedDetail(&calls));
    model.setRows(products());
    QCOMPARE(calls, 0); // nothing is read for rows nobody opens

    const QModelIndex a100 = model.indexOfRow(0);
    QVERIFY(model.hasChildren(a100)); // unknown until asked
    QCOMPARE(model.rowCount(a100), 0);
    QVERIFY(model.canFetchMore(a100));
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.fetchMore(a100);
    QCOMPARE(calls, 1);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(texts(model, a100, 1), (QStringList{"Miktar", "2,00", "1,50"}));
    QVERIFY(!model.canFetchMore(a100));
    model.fetchMore(a100);
    QCOMPARE(calls, 1);

    // A listener that looks for more while lines are being inserted fetches nothing twice
    // and nothing in the middle of the insertion.
    const QModelIndex a102 = model.indexOfRow(2);
    const QModelIndex a103 = model.indexOfRow(3);
    int nested = 0;
    const auto eager = connect(&model, &QAbstractItemModel::rowsAboutToBeInserted, this, [&] {
        for (const QModelIndex &master : {a102, a103}) {
            nested += model.canFetchMore(master) ? 1 : 0;
            model.fetchMore(master);
        }
    });
    model.fetchMore(a102);
    disconnect(eager);
    QCOMPARE(nested, 0);
    QCOMPARE(calls, 2);
    QCOMPARE(model.rowCount(a102), 2);
    QVERIFY(model.canFetchMore(a103));

    // The provider answers A-101 with no rows, so after the fetch the expander goes away; this is
    // the third call.
    const QModelIndex a101 = model.indexOfRow(1);
    model.fetchMore(a101);
    QVERIFY(!model.hasChildren(a101)); // asked, and there are none

    // A workbook holds every master's lines, also of rows nobody opened.
    const ExportSheet sheet = model.exportSheet();
    QCOMPARE(calls, 4); // A-103 was never opened
    int detailHeaders = 0;
    for (const ExportRow &row : sheet.rows)
        detailHeaders += row.kind == ExportRow::Kind::DetailHeader ? 1 : 0;
    QCOMPARE(detailHeaders, 3);

    // New rows ask again.
    model.setRows(products());
    model.fetchMore(model.indexOfRow(0));
    QCOMPARE(calls, 5);
}

// Row 0's provider throws DbError and the others std::runtime_error. Both messages reach the
// handler unchanged. A master whose fetch failed shows no children and no rows.
void TestGridModel::failingProviderGivesNoLines() {
    GridModel model;
    QStringList errors;
    model.setErrorHandler([&errors](const QString &message) { errors.append(message); });
    model.setColumns(productColumns());
    GridModelDetail detail = linkedDetail();
    detail.rows = db::RowSet();
    detail.provider = [](const DataGridRow &master) -> db::RowSet {
        if (master.index() == 0)
            throw db::DbError("Sipariş satırları okunamadı");
        throw std::runtime_error("bozuk");
    };
    model.setDetail(detail);
    model.setRows(products());
    const QModelIndex first = model.indexOfRow(0);
    model.fetchMore(first);
    QCOMPARE(errors, QStringList{"Sipariş satırları okunamadı"});
    QVERIFY(!model.hasChildren(first));
    QCOMPARE(model.rowCount(first), 0);
    model.fetchMore(model.indexOfRow(1));
    QCOMPARE(errors.last(), QStringLiteral("bozuk"));
}

// columns[7] is bakiye, given a Sum without format or text so it falls back to the column's
// format: 12 + 0 - 3 = 9 gives "9,00". Setting rows emits summariesChanged at least once.
void TestGridModel::footerSummaries() {
    GridModel model;
    QList<GridColumn> columns = productColumns();
    columns[7].summary = {GridColumn::Summary::Kind::Sum, QString(), QString()}; // bakiye
    model.setColumns(columns);
    QSignalSpy changed(&model, &GridModel::summariesChanged);
    model.setRows(products());
    QVERIFY(changed.count() >= 1);
    QVERIFY(model.hasSummaries());

    const int price = model.modelColumnOf("fiyat");
    // A missing price adds nothing; the footer has its own format and text.
    QCOMPARE(model.summaryValue(price).toDouble(), 1234.5 - 15.25 + 10.0);
    QCOMPARE(model.summaryText(price), QStringLiteral("Toplam : 1.229,25"));
    QCOMPARE(model.summaryText(model.modelColumnOf("kod")), QStringLiteral("4"));
    // Without a format of its own a sum takes the column's.
    QCOMPARE(model.summaryText(model.modelColumnOf("bakiye")), QStringLiteral("9,00"));
    QVERIFY(model.summaryText(model.modelColumnOf("ad")).isEmpty());
    QVERIFY(!model.summaryValue(model.modelColumnOf("ad")).isValid());

    // With only A-101 left, the negative section shows "-15,25" after the caption, and the count
    // drops to 1.
    model.setRows(db::RowSet(products().fieldNames(), {products().rows().at(1)}));
    QCOMPARE(model.summaryText(price), QStringLiteral("Toplam : -15,25"));
    QCOMPARE(model.summaryText(model.modelColumnOf("kod")), QStringLiteral("1"));

    // A hidden column's summary is not shown.
    model.changeColumn("fiyat", [](GridColumn &c) { c.visible = false; });
    model.changeColumn("kod", [](GridColumn &c) { c.summary = {}; });
    model.changeColumn("bakiye", [](GridColumn &c) { c.summary = {}; });
    QVERIFY(!model.hasSummaries());
}

// Footer patterns with and without a caption: a negative section, a trailing point for whole
// quantities, and a caption holding both quote kinds.
void TestGridModel::footerFormatInAWorkbookReadsAsOnScreen_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("sum with text") << "###,##0.00"
                                   << "Toplam : " << 1229.25;
    QTest::newRow("negative section") << ",0.00;-,0.00"
                                      << "Toplam : " << -15.25;
    QTest::newRow("whole quantity") << "#,##0."
                                    << "T.Miktar " << 1234.0;
    QTest::newRow("text with a quote") << "0.00"
                                       << "KDV'li \"Net\" : " << 3.5;
    QTest::newRow("no text") << ",0.00"
                             << "" << 12.0;
}

// summaryExportFormat writes the caption as a quoted literal in front of the pattern. Formatting
// the value with it must give the screen text, except that double quotes come out as single ones.
void TestGridModel::footerFormatInAWorkbookReadsAsOnScreen() {
    QFETCH(QString, format);
    QFETCH(QString, text);
    QFETCH(double, value);
    GridColumn column = GridColumn::number("n", "N", "N", ",0.00");
    column.summary = {GridColumn::Summary::Kind::Sum, format, text};
    QString onScreen = column.summaryText(value);
    onScreen.replace(u'"', u'\''); // a workbook literal cannot hold its own quote
    QCOMPARE(NumberFormat::formatFloat(column.summaryExportFormat(), value), onScreen);
}

// Each row pairs a stored unticked value with the value a tick must leave, in the same type. A
// null takes the integer 1.
void TestGridModel::postingKeepsTheStoredForm_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("posted");
    QTest::newRow("E/H") << QVariant("H") << QVariant("E");
    QTest::newRow("true/false text") << QVariant("false") << QVariant("true");
    QTest::newRow("bool") << QVariant(false) << QVariant(true);
    QTest::newRow("integer") << QVariant(0) << QVariant(1);
    QTest::newRow("double") << QVariant(0.0) << QVariant(1.0);
    QTest::newRow("digit text") << QVariant("0") << QVariant("1");
    QTest::newRow("null") << QVariant() << QVariant(1);
}

// The poster gets the row and the new state; row 1 has INCKEYNO 8. A Sum with format "0" on a
// check column counts the ticked rows, so it goes 0, 1, 0. The changed range runs from column 0 to
// 1, the whole row, and the page's own RowSet keeps its stored value, since the model changes its
// own copy.
void TestGridModel::postingKeepsTheStoredForm() {
    QFETCH(QVariant, stored);
    QFETCH(QVariant, posted);
    const db::RowSet pageRows({"INCKEYNO", "sp_onay", "miktar"},
                              {{7, stored, 2.0}, {8, stored, 3.0}});
    QList<std::pair<int, bool>> posts;
    GridColumn tick = GridColumn::check("onay", "Onay", "sp_onay");
    tick.checkPoster = [&posts](const DataGridRow &row, bool checked) {
        posts.append({row.value("INCKEYNO").toInt(), checked});
        return true;
    };
    tick.summary = {GridColumn::Summary::Kind::Sum, "0", QString()};
    GridModel model;
    model.setColumns({GridColumn::number("miktar", "Miktar", "miktar", "0"), tick});
    model.setRows(pageRows);
    QCOMPARE(model.summaryText(1), QStringLiteral("0"));

    const QModelIndex cell = model.index(1, 1);
    QVERIFY(model.flags(cell) & Qt::ItemIsUserCheckable);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy summaries(&model, &GridModel::summariesChanged);
    QVERIFY(model.setData(cell, Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(posts, (QList<std::pair<int, bool>>{{8, true}}));
    const QVariant now = model.rows().rows().at(1).at(1);
    QCOMPARE(now.typeId(), posted.typeId());
    QCOMPARE(now, posted);
    QCOMPARE(cell.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // The whole row repaints: its style may follow the tick.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().column(), 0);
    QCOMPARE(changed.at(0).at(1).toModelIndex().column(), 1);
    QCOMPARE(summaries.count(), 1);
    QCOMPARE(model.summaryText(1), QStringLiteral("1"));
    // Only the grid's copy changed; the page's result is as it was read.
    QCOMPARE(pageRows.rows().at(1).at(1), stored);

    // Ticking what is already ticked posts nothing.
    QVERIFY(!model.setData(cell, Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(posts.size(), 1);
    QVERIFY(model.setData(cell, Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(posts.last(), (std::pair<int, bool>{8, false}));
    QCOMPARE(model.summaryText(1), QStringLiteral("0"));
}

// In the loop, the poster first returns false, then throws DbError. Either way setData fails and
// the stored "H" in field 8 (sp_onay) of A-101 stays. No dataChanged is sent, and only the thrown
// message reaches the handler.
void TestGridModel::refusedOrFailingPostChangesNothing() {
    QStringList errors;
    int answer = 0; // 0 refuse, 1 throw
    GridColumn tick = GridColumn::check("onay", "Onay", "sp_onay");
    tick.checkPoster = [&answer](const DataGridRow &, bool) -> bool {
        if (answer == 1)
            throw db::DbError("tb_sepet güncellenemedi");
        return false;
    };
    GridModel model;
    model.setErrorHandler([&errors](const QString &message) { errors.append(message); });
    model.setColumns({GridColumn::text("kod", "Kod", "stok_kodu"), tick,
                      GridColumn::check("salt", "Salt okunur", "sp_onay")});
    model.setRows(products());
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const QModelIndex cell = model.index(1, 1);
    for (answer = 0; answer < 2; ++answer) {
        QVERIFY(!model.setData(cell, Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(model.rows().rows().at(1).at(8), QVariant("H"));
        QCOMPARE(cell.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    }
    QCOMPARE(errors, QStringList{"tb_sepet güncellenemedi"});
    QCOMPARE(changed.count(), 0);

    // A check box without a poster is read-only; other roles are not editable at all.
    QVERIFY(!(model.flags(model.index(1, 2)) & Qt::ItemIsUserCheckable));
    QVERIFY(!model.setData(model.index(1, 2), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(!model.setData(model.index(1, 0), "B-1", Qt::EditRole));
    QCOMPARE(changed.count(), 0);
}

// columns[5] is durum. Its hint callback receives the hovered row and the column, and its answer
// is passed on as it is, even a lone "\r" or nothing. The call count of 3 shows the answer is
// never cached.
void TestGridModel::hintsAreAskedOnEveryHover() {
    QList<QPair<QString, QString>> asked;
    QString answer = QStringLiteral("Siparis Tarihi:01.06.2025 5 Adet\r");
    QList<GridColumn> columns = productColumns();
    columns[5].hint = [&](const DataGridRow &row, const GridColumn &column) {
        asked.append({row.value("stok_kodu").toString(), column.name});
        return answer;
    };
    GridModel model;
    model.setColumns(columns);
    model.setRows(products());
    const QModelIndex status = model.index(3, model.modelColumnOf("durum"));
    QCOMPARE(model.hintAt(status), answer);
    answer = QStringLiteral("\r"); // nothing on order: the hint is just the line break
    QCOMPARE(model.hintAt(status), answer);
    answer.clear();
    QCOMPARE(model.hintAt(status), QString());
    QCOMPARE(asked.size(), 3); // never kept: each hover asks again
    QCOMPARE(asked.first(), (QPair<QString, QString>{"A-103", "durum"}));

    // Without a provider an icon column tells its code's hint; unknown codes tell nothing.
    model.changeColumn("durum", [](GridColumn &c) { c.hint = nullptr; });
    QCOMPARE(model.hintAt(model.index(0, status.column())), QStringLiteral("Stok Var"));
    QCOMPARE(model.hintAt(model.index(2, status.column())), QString());
    QCOMPARE(model.hintAt(model.index(3, status.column())), QString());
    QCOMPARE(model.hintAt(model.index(0, model.modelColumnOf("fiyat"))), QString());

    // Detail columns have hints of their own, with the detail line as the row.
    GridModelDetail detail = linkedDetail();
    detail.columns[1].hint = [](const DataGridRow &line, const GridColumn &) {
        return QStringLiteral("satır %1").arg(line.value("SIRA").toInt());
    };
    model.setDetail(detail);
    QCOMPARE(model.hintAt(model.index(2, 1, model.indexOfRow(0))), QStringLiteral("satır 2"));
    QCOMPARE(model.hintAt(model.index(0, 1, model.indexOfRow(0))), QString()); // the captions
}

// Row 0's hint fails by reading a field that does not exist, and every other row throws an int.
// Either way hintAt gives an empty hint. With a handler, each failure is reported even when the
// handler itself throws, and the first message names the field.
void TestGridModel::failingHintGivesNoHintAndIsReported() {
    QList<GridColumn> columns = productColumns();
    columns[0].hint = [](const DataGridRow &row, const GridColumn &) -> QString {
        if (row.index() == 0)
            return row.value("NO_SUCH_FIELD").toString(); // throws like a data set
        throw 42;
    };
    GridModel model;
    model.setColumns(columns);
    model.setRows(products());
    // Without an error handler the failure is simply swallowed.
    QCOMPARE(model.hintAt(model.index(0, 0)), QString());

    QStringList errors;
    model.setErrorHandler([&errors](const QString &message) {
        errors.append(message);
        throw std::runtime_error("the handler fails too");
    });
    QCOMPARE(model.hintAt(model.index(0, 0)), QString());
    QCOMPARE(model.hintAt(model.index(1, 0)), QString());
    QCOMPARE(errors.size(), 2);
    QVERIFY(errors.first().contains("NO_SUCH_FIELD"));
}

// Only a balance strictly above zero is green on black. Zero, a negative value and null, which
// converts to 0, are red on white.
void TestGridModel::balanceColours_data() {
    QTest::addColumn<QVariant>("balance");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("foreground");
    const QColor green(121, 255, 121);
    const QColor red(255, 91, 91);
    QTest::newRow("above zero") << QVariant(12.0) << green << QColor(Qt::black);
    QTest::newRow("just above zero") << QVariant(0.01) << green << QColor(Qt::black);
    QTest::newRow("exactly zero") << QVariant(0.0) << red << QColor(Qt::white);
    QTest::newRow("negative") << QVariant(-3.0) << red << QColor(Qt::white);
    QTest::newRow("empty") << QVariant() << red << QColor(Qt::white);
}

void TestGridModel::balanceColours() {
    QFETCH(QVariant, balance);
    QFETCH(QColor, background);
    QFETCH(QColor, foreground);
    GridColumn column = GridColumn::number("bakiye", "Bakiye", "stok_bakiye", ",0.00;-,0.00");
    column.cellStyle = [](const DataGridRow &, const QVariant &value) {
        const bool positive = value.toDouble() > 0;
        return DataGridCellStyle{positive ? QColor(121, 255, 121) : QColor(255, 91, 91),
                                 positive ? QColor(Qt::black) : QColor(Qt::white)};
    };
    GridModel model;
    model.setColumns({column});
    model.setRows(db::RowSet({"stok_bakiye"}, {{balance}}));
    const DataGridCellStyle style = model.cellStyle(model.index(0, 0));
    QCOMPARE(style.background, background);
    QCOMPARE(style.foreground, foreground);
}

// columns[3] is fiyat. Its fixed background lies under the cell callback, which sets no
// background, so cost shows through with blue bold text. Row 3's callback throws, which keeps the
// fixed background and leaves no foreground.
void TestGridModel::rowStylesAndFailingStyles() {
    const QColor campaign(255, 220, 160);
    const QColor cost(230, 230, 255);
    QList<GridColumn> columns = productColumns();
    columns[3].style.background = cost; // a fixed column colour under the callbacks
    columns[3].cellStyle = [](const DataGridRow &row, const QVariant &) {
        if (row.index() == 3)
            throw std::runtime_error("boyama");
        return DataGridCellStyle{QColor(), QColor(Qt::blue), true};
    };
    GridModel model;
    model.setColumns(columns);
    model.setRows(products());
    // Rows 1 and 2 have KAMPANYA above 0 and take the campaign colour in every column. Row 0 has 0
    // and gets an empty style.
    model.setRowStyleProvider([campaign](const DataGridRow &row) {
        // A result without the field fails, and the row keeps the grid's colours.
        return row.value("KAMPANYA").toDouble() > 0 ? DataGridCellStyle{campaign, {}, false}
                                                    : DataGridCellStyle{};
    });
    QCOMPARE(model.rowStyle(model.index(0, 0)).background, QColor());
    QCOMPARE(model.rowStyle(model.index(1, 0)).background, campaign);
    QCOMPARE(model.rowStyle(model.index(2, 5)).background, campaign);

    const int price = model.modelColumnOf("fiyat");
    const DataGridCellStyle own = model.cellStyle(model.index(0, price));
    QCOMPARE(own.background, cost);
    QCOMPARE(own.foreground, QColor(Qt::blue));
    QVERIFY(own.bold);
    const DataGridCellStyle failed = model.cellStyle(model.index(3, price));
    QCOMPARE(failed.background, cost);
    QVERIFY(!failed.foreground.isValid());

    // This result has no KAMPANYA field, so the provider fails and the row style is empty, as it
    // is for an invalid index.
    model.setRows(db::RowSet({"stok_kodu"}, {{"A-1"}}));
    QVERIFY(model.rowStyle(model.index(0, 0)).isEmpty());
    QVERIFY(model.rowStyle(QModelIndex()).isEmpty());
}

// The hidden ad is left out and fiyat comes first after the move. recordColumnWidth names model
// column 0, now fiyat, so its width becomes 140. horizontalAlignment is 0 unless a column sets it,
// even though numbers are shown right-aligned.
void TestGridModel::exportSheetOfAFlatList() {
    QList<GridColumn> columns = productColumns();
    columns[1].visible = false; // ad
    columns[2].alignment = Qt::AlignHCenter;
    GridModel model;
    model.setColumns(columns);
    model.moveColumn("fiyat", 0);
    model.setRows(products());
    model.recordColumnWidth(0, 140); // the user widened the price column
    const ExportSheet sheet = model.exportSheet("Stok Listesi");

    QCOMPARE(sheet.name, QStringLiteral("Stok Listesi"));
    QStringList captions;
    for (const ExportColumn &column : sheet.columns)
        captions.append(column.caption);
    QCOMPARE(captions, (QStringList{"LİSTE FİYATI", "STOK KODU", "TEDARİKÇİ", "Tarih", "Stok",
                                    "KMP", "BAKIYE", "Onay"}));
    const ExportColumn &price = sheet.columns.at(0);
    QCOMPARE(price.kind, ExportColumn::Kind::Number);
    QCOMPARE(price.displayFormat, QStringLiteral(",0.00;-,0.00"));
    QCOMPARE(price.widthPixels, 140);
    QCOMPARE(price.horizontalAlignment, 0);
    QCOMPARE(sheet.columns.at(2).horizontalAlignment, int(Qt::AlignHCenter));
    QCOMPARE(sheet.columns.at(3).kind, ExportColumn::Kind::Date);
    QCOMPARE(sheet.columns.at(3).displayFormat, QStringLiteral("dd.mm.yyyy"));
    QCOMPARE(sheet.columns.at(7).kind, ExportColumn::Kind::Boolean);

    // Four data rows and one footer. The values are each column's export value in column order, so
    // KAMPANYA's 2 becomes 2.0 and "H" becomes false.
    QCOMPARE(sheet.rows.size(), 5);
    const ExportRow &second = sheet.rows.at(1);
    QCOMPARE(second.kind, ExportRow::Kind::Data);
    QCOMPARE(second.level, 0);
    QCOMPARE(second.values,
             (QVariantList{-15.25, "A-101", "MANN", QDate(2025, 1, 2), "5YOK", 2.0, 0.0, false}));
    QCOMPARE(sheet.rows.at(2).values.at(0), QVariant()); // a missing price stays empty
    // The footer has one cell per column. fiyat holds 1229.25 with its caption quoted into the
    // pattern, kod the count 4 with pattern "0", and columns without a summary hold null.
    const ExportRow &footer = sheet.rows.last();
    QCOMPARE(footer.kind, ExportRow::Kind::Footer);
    QCOMPARE(footer.values.size(), 8);
    QCOMPARE(footer.values.at(0).toDouble(), 1229.25);
    QCOMPARE(footer.formats.at(0), QStringLiteral("\"Toplam : \"###,##0.00"));
    QCOMPARE(footer.values.at(1).toDouble(), 4.0);
    QCOMPARE(footer.formats.at(1), QStringLiteral("0"));
    QCOMPARE(footer.values.at(2), QVariant());
}

// Summaries on kod and fiyat are removed, which leaves none, so the sheet has no footer row.
void TestGridModel::exportSheetOpensGroupsAndDetails() {
    GridModel model;
    QList<GridColumn> columns = productColumns();
    columns[0].summary = {};
    columns[3].summary = {};
    model.setColumns(columns);
    model.setGroupColumn("marka");
    model.setDetail(linkedDetail());
    model.setRows(products());
    const ExportSheet sheet = model.exportSheet();

    // Nothing is open on the screen, and the workbook still holds every level.
    QStringList shape;
    for (const ExportRow &row : sheet.rows) {
        const QString kind = row.kind == ExportRow::Kind::GroupHeader    ? "G"
                             : row.kind == ExportRow::Kind::DetailHeader ? "H"
                             : row.kind == ExportRow::Kind::Footer       ? "F"
                                                                         : "D";
        shape.append(kind + QString::number(row.level));
    }
    QCOMPARE(shape, (QStringList{"G0", "D1", "H2", "D2", "D2", "D1", "H2", "D2", // BOSCH
                                 "G0", "D1",                                     // MANN
                                 "G0", "D1", "H2", "D2"}));                      // NGK
    // A group row carries only its text. A caption row puts the detail captions in its first cells
    // and pads them to the sheet's width. Row 4 is A-100's SIRA 2 line, exported as doubles with
    // the detail columns' patterns, and its third cell is empty.
    QCOMPARE(sheet.rows.at(0).text, QStringLiteral("TEDARİKÇİ : BOSCH"));
    QVERIFY(sheet.rows.at(0).values.isEmpty());
    QCOMPARE(sheet.rows.at(1).values.at(0), QVariant("A-100"));
    const ExportRow &captions = sheet.rows.at(2);
    QCOMPARE(captions.values.mid(0, 2), (QVariantList{"Sıra", "Miktar"}));
    QCOMPARE(captions.values.size(), sheet.columns.size());
    const ExportRow &line = sheet.rows.at(4);
    QCOMPARE(line.values.mid(0, 2), (QVariantList{2.0, 1.5}));
    QCOMPARE(line.formats.mid(0, 2), (QStringList{"0", ",0.00"}));
    QCOMPARE(line.values.at(2), QVariant());
}

QTEST_MAIN(TestGridModel)
#include "tst_gridmodel.moc"
