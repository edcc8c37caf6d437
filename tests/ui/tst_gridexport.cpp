/*
 * Checks the export of a DataGrid to a workbook through GridExport::SaveToExcel. ScriptedDialogs
 * supplies the file name that the save question returns and records what was shown. init runs
 * before each test and gives a fresh temporary folder, cleared answers and the same three-row
 * grid, so no test sees another's files or answers. Written workbooks are read back with
 * READ_WORKBOOK_BACK and ExcelReadBack as JSON: row and column counts, hidden flags, and each
 * cell's type ("t") and value ("v"). ExportViewToExcel is checked on its own on a bare RowSet.
 */
#include "ExcelReadBack.h"
#include "ScriptedDialogs.h"
#include "core/AppError.h"
#include "ui/DataGrid.h"
#include "ui/GridExport.h"

#include <QTemporaryDir>
#include <QtTest>

// "Excel'e Aktar" as a list runs it: the save question, the file-name rule and what lands in
// the workbook, read back by an independent reader.
class TestGridExport : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cancelledQuestionWritesNothing();
    void typedExtensionBecomesXlsx_data();
    void typedExtensionBecomesXlsx();
    void groupedGridIsWrittenExpanded();
    void writeFailureIsAnError();
    void viewExportWritesEveryFieldAsXls();

private:
    DataGrid *makeGrid();

    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<DataGrid> m_grid;
};

// Rebuilding the folder, the scripted answers and the grid here keeps a cancelled, grouped or
// failed export in one test from leaving files or a collapsed state for the next.
void TestGridExport::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_dialogs.clear();
    m_grid.reset(makeGrid());
}

DataGrid *TestGridExport::makeGrid() {
    auto *grid = new DataGrid;
    // Two sections, positive then negative. The Sum summary has its own footer format and caption,
    // so the footer row of a written sheet carries "Toplam : " in front of the total.
    GridColumn amount = GridColumn::number("TUTAR", "Tutar", "TUTAR", ",0.00;-,0.00");
    amount.summary = {GridColumn::Summary::Kind::Sum, "###,##0.00", "Toplam : "};
    grid->setColumns({GridColumn::text("MARKA", "Marka", "MARKA"),
                      GridColumn::text("STOK_KODU", "Stok Kodu", "STOK_KODU"), amount});
    // Two BOSCH rows and one MANN row. Grouping on MARKA therefore gives two group rows, BOSCH
    // first because its first row comes first.
    grid->setRows(db::RowSet({"MARKA", "STOK_KODU", "TUTAR"}, {{"BOSCH", "0 986 494 294", 1250.5},
                                                               {"BOSCH", "0 451 103 336", 99.9},
                                                               {"MANN", "W 712/75", -15.25}}));
    return grid;
}

void TestGridExport::cancelledQuestionWritesNothing() {
    // An empty answer stands for a cancelled question. Exactly one message must be recorded, the
    // save question with the filter text, and the temporary folder must stay empty.
    m_dialogs.answerFileName(QString());
    QCOMPARE(GridExport::SaveToExcel(*m_grid, m_dialogs), QString());
    QCOMPARE(m_dialogs.messages().size(), 1);
    QCOMPARE(m_dialogs.messages().first().shown, ScriptedDialogs::Shown::SaveFile);
    QCOMPARE(m_dialogs.messages().first().text, QStringLiteral("Excel  (*.xls)|xls"));
    QVERIFY(QDir(m_dir->path()).isEmpty());
}

// Whatever extension is typed (.xls, none or .csv), the file written ends in .xlsx. The
// single-entry count in the test proves that no second file is left under the typed name.
void TestGridExport::typedExtensionBecomesXlsx_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow(".xls typed") << "liste.xls"
                                << "liste.xlsx";
    QTest::newRow("no extension") << "liste"
                                  << "liste.xlsx";
    QTest::newRow("other extension") << "liste.csv"
                                     << "liste.xlsx";
}

void TestGridExport::typedExtensionBecomesXlsx() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    m_dialogs.answerFileName(m_dir->filePath(typed));
    QCOMPARE(GridExport::SaveToExcel(*m_grid, m_dialogs), m_dir->filePath(written));
    QVERIFY(QFile::exists(m_dir->filePath(written)));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 1);
}

// The groups are closed on screen, yet the sheet must hold 7 rows: row 0 captions, rows 1 and 4
// groups, three products, row 6 footer. Group and footer rows leave column 1 empty, so the loop
// collects only the three stock codes in order. Cell (2,2) is the first BOSCH product's amount,
// stored with type "n" as the number 1250.5.
void TestGridExport::groupedGridIsWrittenExpanded() {
    m_grid->setGroupColumn("MARKA");
    m_grid->collapseAll();
    m_dialogs.answerFileName(m_dir->filePath("gruplu.xls"));
    const QString file = GridExport::SaveToExcel(*m_grid, m_dialogs);
    READ_WORKBOOK_BACK(book, "xlsx", file);
    const QJsonObject sheet = ExcelReadBack::firstSheet(book);
    // Captions, two group rows, three product rows and the footer, nothing hidden although
    // the groups were closed on screen.
    QCOMPARE(sheet.value("nrows").toInt(), 7);
    for (const QJsonValue &hidden : sheet.value("hidden").toArray())
        QVERIFY(!hidden.toBool());
    QStringList codes;
    for (int row = 1; row < 7; ++row) {
        const QJsonObject code = ExcelReadBack::cell(sheet, row, 1);
        if (!code.isEmpty())
            codes.append(code.value("v").toString());
    }
    QCOMPARE(codes, (QStringList{"0 986 494 294", "0 451 103 336", "W 712/75"}));
    const QJsonObject amount = ExcelReadBack::cell(sheet, 2, 2);
    QCOMPARE(amount.value("t").toString(), QStringLiteral("n"));
    QCOMPARE(amount.value("v").toDouble(), 1250.5);
}

// The subfolder "yok" does not exist in the fresh temporary folder, so the write cannot succeed
// and SaveToExcel has to throw AppError rather than return a name.
void TestGridExport::writeFailureIsAnError() {
    m_dialogs.answerFileName(m_dir->filePath("yok/liste.xls"));
    QVERIFY_THROWS_EXCEPTION(AppError, GridExport::SaveToExcel(*m_grid, m_dialogs));
}

// A name given as .xlsx comes back as .xls. The sheet is one row of field names plus the two data
// rows, three columns wide. Turkish letters survive as text, and TUTAR is read back as a number.
void TestGridExport::viewExportWritesEveryFieldAsXls() {
    const db::RowSet rows({"SIPARIS_NO", "CARI_ISIM", "TUTAR"},
                          {{"S000123", "ŞAHİN OTO SANAYİ", 1520.75}, {"S000124", "KAYA", 10.0}});
    const QString file = GridExport::ExportViewToExcel(rows, m_dir->filePath("analiz.xlsx"));
    QCOMPARE(file, m_dir->filePath("analiz.xls"));
    READ_WORKBOOK_BACK(book, "xls", file);
    const QJsonObject sheet = ExcelReadBack::firstSheet(book);
    QCOMPARE(sheet.value("nrows").toInt(), 3);
    QCOMPARE(sheet.value("ncols").toInt(), 3);
    QCOMPARE(ExcelReadBack::cell(sheet, 0, 0).value("v").toString(), QStringLiteral("SIPARIS_NO"));
    QCOMPARE(ExcelReadBack::cell(sheet, 1, 1).value("v").toString(),
             QStringLiteral("ŞAHİN OTO SANAYİ"));
    QCOMPARE(ExcelReadBack::cell(sheet, 1, 2).value("v").toDouble(), 1520.75);
}

QTEST_MAIN(TestGridExport)
#include "tst_gridexport.moc"
