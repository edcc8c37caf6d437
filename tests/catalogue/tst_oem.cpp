/*
 * Tests the OEM-number page placed beside a result grid in a tab widget, the way the search page
 * arranges them. init builds a two-column DataGrid as the result, adds the page as the second tab
 * and connects currentChanged to setOnShow. It then gives the page a GridProductCursor over the
 * result grid as its result list. Tests fill the result with demo products chosen by how many OEM
 * numbers they have, then trigger tabOemNumaralariShow directly or by switching tabs. The labels
 * and grid are compared with a direct query of TB_STOKOEM. The tab widget owns the grid and the
 * page, so m_result and m_page are non-owning pointers that go when m_tabs is reset.
 */
#include "DemoSession.h"
#include "ScriptedDialogs.h"
#include "catalogue/OemNumbersPage.h"
#include "companydb/EmbeddedCompanyDatabase.h"
#include "db/Query.h"
#include "session/TDataListeModul.h"
#include "ui/DataGrid.h"
#include "ui/DataGridView.h"
#include "ui/GridProductCursor.h"
#include "ui/ModalRunner.h"
#include "ui/Session.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>
#include <memory>

// The OEM-number page beside the search result, on the demo database: what it reads for the
// focused result row, when it reads it, and Enter in its grid.
class TestOem : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void numbersOfTheFocusedResultRow_data();
    void numbersOfTheFocusedResultRow();
    void codesWithTurkishLetters_data();
    void codesWithTurkishLetters();
    void withoutAResultRowTheGridKeepsItsNumbers_data();
    void withoutAResultRowTheGridKeepsItsNumbers();
    void readsEachTimeThePageIsShown();
    void enterOpensTheFocusedResultRow_data();
    void enterOpensTheFocusedResultRow();

private:
    db::Connection &database() const { return m_session->dataModule().dbSirket; }
    // Runs a statement on the company connection; used to insert products and OEM numbers.
    void exec(const QString &sql);
    // Demo products with three OEM numbers, with none and with two, as the result shows them.
    void fillResult();
    // OEM numbers of one product straight from the table, sorted.
    QStringList oemNumbersOf(const QString &code);
    // The page grid's numbers, sorted so that their order does not matter.
    QStringList shownNumbers() const;

    ScriptedDialogs m_dialogs;
    ModalRunner m_modalRunner;
    std::unique_ptr<DemoSession> m_demo;
    Session *m_session = nullptr;
    std::unique_ptr<QTabWidget> m_tabs;
    DataGrid *m_result = nullptr;
    OemNumbersPage *m_page = nullptr;
    // The page reads the focused result row's code and name through this cursor over m_result.
    std::unique_ptr<GridProductCursor> m_list;
};

void TestOem::init() {
    m_dialogs.clear();
    m_demo = std::make_unique<DemoSession>(m_dialogs, m_modalRunner);
    m_session = &m_demo->session();

    // The search page's result area: the result list and the OEM page beside it.
    m_tabs = std::make_unique<QTabWidget>();
    m_tabs->resize(1000, 400);
    m_result = new DataGrid;
    // The field names match the columns of the row sets that the tests build.
    m_result->setColumns({GridColumn::text("stok_kodu", "Stok Kodu", "stok_kodu"),
                          GridColumn::text("stok_adi", "Ürün Adı", "stok_adi")});
    m_tabs->addTab(m_result, QStringLiteral("Stok Listesi"));
    m_page = new OemNumbersPage(*m_session);
    m_tabs->addTab(m_page, QStringLiteral("OEM Numaraları"));
    // As the main window does: the page hears when it comes on show and goes off show.
    connect(m_tabs.get(), &QTabWidget::currentChanged, m_page,
            [this] { m_page->setOnShow(m_tabs->currentWidget() == m_page); });
    m_list = std::make_unique<GridProductCursor>(m_result);
    m_page->setResultList(m_list.get());
}

// Resetting the tab widget first removes the page, which refers to the session, before m_demo is
// destroyed.
void TestOem::cleanup() {
    m_tabs.reset();
    m_list.reset();
    m_demo.reset();
    m_session = nullptr;
    QVERIFY(m_dialogs.messages().isEmpty());
}

void TestOem::exec(const QString &sql) {
    db::Query(database(), sql).exec();
}

void TestOem::fillResult() {
    QList<QVariantList> rows;
    // For each count, the product with the lowest code that has exactly that many OEM numbers, so
    // row 0 has three, row 1 none and row 2 two.
    for (int count : {3, 0, 2}) {
        db::Query pick(database(),
                       QStringLiteral("SELECT s.STOK_KODU, s.STOK_ADI FROM TB_STOKSABIT s "
                                      "WHERE (SELECT COUNT(*) FROM TB_STOKOEM o "
                                      "WHERE o.STOK_KODU = s.STOK_KODU) = :N "
                                      "ORDER BY s.STOK_KODU LIMIT 1"));
        pick.bind(QStringLiteral("N"), count);
        const db::RowSet &found = pick.open();
        // QVERIFY2 returns only from this helper, so callers check currentTestFailed before going
        // on.
        QVERIFY2(!found.isEmpty(), qPrintable(QString::number(count)));
        rows.append({found.value(0), found.value(1)});
    }
    m_result->setRows(db::RowSet({QStringLiteral("stok_kodu"), QStringLiteral("stok_adi")}, rows));
}

QStringList TestOem::oemNumbersOf(const QString &code) {
    db::Query numbers(database(),
                      QStringLiteral("SELECT OEM_NO FROM TB_STOKOEM WHERE STOK_KODU = :K"));
    numbers.bind(QStringLiteral("K"), code);
    QStringList result;
    for (db::RowSet &rows = numbers.open(); !rows.atEnd(); rows.next())
        result.append(rows.text(QStringLiteral("OEM_NO")));
    result.sort();
    return result;
}

// The numbers the grid shows, without the vehicle make written after them.
QStringList TestOem::shownNumbers() const {
    QStringList result;
    for (int row = 0; row < m_page->grdOem->rowCount(); ++row) {
        const QString text = m_page->grdOem->displayText(row, QStringLiteral("BILGI"));
        // A shown line such as "123 (ABC)" becomes "123"; a line without " (" is kept whole.
        const qsizetype make = text.indexOf(QLatin1String(" ("));
        result.append(make < 0 ? text : text.left(make));
    }
    result.sort();
    return result;
}

void TestOem::numbersOfTheFocusedResultRow_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("numbers");
    QTest::newRow("product with three numbers") << 0 << 3;
    QTest::newRow("product without numbers") << 1 << 0;
    QTest::newRow("product with two numbers") << 2 << 2;
}

void TestOem::numbersOfTheFocusedResultRow() {
    QFETCH(int, row);
    QFETCH(int, numbers);
    fillResult();
    // Stops here if fillResult found no product for one of the counts.
    if (QTest::currentTestFailed())
        return;
    m_result->setCurrentRow(row);
    // Called directly, with the tabs never shown, so the page reads whatever row is focused now.
    m_page->tabOemNumaralariShow();
    QCOMPARE(m_page->lblOemStokKodu->text(), m_list->stockCode(row));
    QCOMPARE(m_page->lblOemStokAdi->text(), m_list->stockName(row));
    QCOMPARE(m_page->grdOem->rowCount(), numbers);
    QCOMPARE(shownNumbers(), oemNumbersOf(m_list->stockCode(row)));

    const GridColumn *column = m_page->grdOem->column(QStringLiteral("BILGI"));
    QVERIFY(column);
    // The grid has only the one BILGI column.
    QCOMPARE(m_page->grdOem->columns().size(), 1);
    QCOMPARE(column->caption, QStringLiteral("Oem Numaraları"));
    QCOMPARE(column->field, QStringLiteral("BILGI"));
    QCOMPARE(column->width, 800);
}

// The second row adds another product whose code is spelled with different letters. It expects
// only that product's number, so the page looks numbers up under that spelling while its caption
// keeps the code as given.
void TestOem::codesWithTurkishLetters_data() {
    QTest::addColumn<bool>("standInProduct");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("a code with Turkish letters finds its numbers")
        << false << QStringList{"TR-0001", "TR-0002"};
    // A product stored under the stand-in letters shows what the server is sent.
    QTest::newRow("the code goes to the server with stand-in letters")
        << true << QStringList{"SI-0001"};
}

void TestOem::codesWithTurkishLetters() {
    QFETCH(bool, standInProduct);
    QFETCH(QStringList, expected);
    const QString code = QStringLiteral("ŞİĞ-100");
    exec(QStringLiteral("INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI) "
                        "VALUES ('ŞİĞ-100', 'ŞAFT KAFASI SAĞ')"));
    exec(QStringLiteral("INSERT INTO TB_STOKOEM (STOK_KODU, OEM_NO, ARAC_MARKA) VALUES "
                        "('ŞİĞ-100', 'TR-0001', 'FIAT'), ('ŞİĞ-100', 'TR-0002', 'OPEL')"));
    if (standInProduct) {
        exec(QStringLiteral("INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI) "
                            "VALUES ('ÞÝÐ-100', 'ÞAFT KAFASI')"));
        exec(QStringLiteral("INSERT INTO TB_STOKOEM (STOK_KODU, OEM_NO, ARAC_MARKA) VALUES "
                            "('ÞÝÐ-100', 'SI-0001', 'FIAT')"));
    }
    // A single result row holding the code as it is.
    m_result->setRows(db::RowSet({QStringLiteral("stok_kodu"), QStringLiteral("stok_adi")},
                                 {{code, QStringLiteral("ŞAFT KAFASI SAĞ")}}));
    m_page->tabOemNumaralariShow();
    QCOMPARE(m_page->lblOemStokKodu->text(), code); // the caption shows the code as it is
    QCOMPARE(shownNumbers(), expected);
}

// Either the result grid is cleared or the page is given no result list at all.
void TestOem::withoutAResultRowTheGridKeepsItsNumbers_data() {
    QTest::addColumn<bool>("keepList");
    QTest::newRow("result closed") << true;
    QTest::newRow("no result list") << false;
}

void TestOem::withoutAResultRowTheGridKeepsItsNumbers() {
    QFETCH(bool, keepList);
    fillResult();
    if (QTest::currentTestFailed())
        return;
    // With no row chosen, row 0 is focused, whose product has three numbers.
    m_page->tabOemNumaralariShow();
    const QStringList before = shownNumbers();
    QCOMPARE(before.size(), 3);
    if (keepList)
        m_result->clear();
    else
        m_page->setResultList(nullptr);
    // With no result row, the labels are cleared but the grid keeps the numbers it read before.
    m_page->tabOemNumaralariShow();
    QCOMPARE(m_page->lblOemStokKodu->text(), QString());
    QCOMPARE(m_page->lblOemStokAdi->text(), QString());
    QCOMPARE(shownNumbers(), before);
}

void TestOem::readsEachTimeThePageIsShown() {
    fillResult();
    if (QTest::currentTestFailed())
        return;
    m_tabs->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_tabs.get()));
    // The result tab is current, so the page has not been told it is on show and has read nothing.
    QCOMPARE(m_page->lblOemStokKodu->text(), QString()); // nothing read while hidden

    // Switching tabs calls setOnShow(true), which reads the focused row.
    m_tabs->setCurrentWidget(m_page);
    QCOMPARE(m_page->lblOemStokKodu->text(), m_list->stockCode(0));
    QCOMPARE(shownNumbers(), oemNumbersOf(m_list->stockCode(0)));

    m_tabs->setCurrentWidget(m_result);
    // Moving the result row while the page is off show does not make it read again.
    m_result->setCurrentRow(2);
    QCOMPARE(m_page->lblOemStokKodu->text(), m_list->stockCode(0)); // still the page it was
    m_tabs->setCurrentWidget(m_page);
    // Coming back on show reads the new focused row.
    QCOMPARE(m_page->lblOemStokKodu->text(), m_list->stockCode(2));
    QCOMPARE(shownNumbers(), oemNumbersOf(m_list->stockCode(2)));
}

void TestOem::enterOpensTheFocusedResultRow_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("opens");
    QTest::newRow("on an OEM number") << 0 << true;
    // An empty OEM grid still lets Enter open the focused result row.
    QTest::newRow("product without numbers: the OEM grid is empty") << 1 << true;
    // Row -1 means the result is cleared after the page has been shown.
    QTest::newRow("result closed") << -1 << false;
}

void TestOem::enterOpensTheFocusedResultRow() {
    QFETCH(int, row);
    QFETCH(bool, opens);
    fillResult();
    if (QTest::currentTestFailed())
        return;
    if (row >= 0)
        m_result->setCurrentRow(row);
    // Taken before the result may be cleared below.
    const QString expected = row >= 0 ? m_list->stockCode(row) : QString();
    m_tabs->show();
    m_tabs->setCurrentWidget(m_page);
    QVERIFY(QTest::qWaitForWindowExposed(m_tabs.get()));
    // Cleared after the page has read row 0, so the page still has content but no result row to
    // open.
    if (row < 0)
        m_result->clear();
    QSignalSpy requested(m_page, &OemNumbersPage::orderEntryRequested);
    QWidget *view = m_page->grdOem->view();
    view->setFocus();
    // Return and keypad Enter each emit the focused result row's code once.
    QTest::keyClick(view, Qt::Key_Return);
    QTest::keyClick(view, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(requested.count(), opens ? 2 : 0);
    if (opens) {
        QCOMPARE(requested.at(0).at(0).toString(), expected);
        QCOMPARE(requested.at(1).at(0).toString(), expected);
    }
    // Other keys with Enter are the grid's own.
    QTest::keyClick(view, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(requested.count(), opens ? 2 : 0);
}

// Builds the application object and runs every private slot as a test, with init and cleanup
// around each run.
QTEST_MAIN(TestOem)
#include "tst_oem.moc"
