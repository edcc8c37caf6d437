/*
 * Tests the catalogue page on a demo session: the grid of active catalogues, when that grid is
 * read, how the catalogue button first asks for the page to be shown, and which addresses double
 * clicks send to the browser. init rewrites every catalogue address before the page is built. The
 * expected rows come from activeCatalogues, a direct query of TB_KATALOG for active rows ordered
 * by SIRA. They are compared with the grid's row set through gridColumn and with the browser's
 * recorded requests. cleanup fails the test if any dialog message was shown.
 */
#include "DemoSession.h"
#include "ScriptedDialogs.h"
#include "catalogue/KatalogPage.h"
#include "companydb/EmbeddedCompanyDatabase.h"
#include "db/Query.h"
#include "session/TDataListeModul.h"
#include "ui/DataGrid.h"
#include "ui/DataGridView.h"
#include "ui/GridModel.h"
#include "ui/ModalRunner.h"
#include "ui/Session.h"
#include "ui/WebView.h"

#include <QSignalSpy>
#include <QtTest>
#include <memory>

// The catalogue page on the demo database: the list of outside catalogues and the addresses
// its browser is asked for.
class TestKatalogPage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listsTheActiveCatalogues();
    void executeReadsTheListAgain();
    void buttonAsksForThePageFirst();
    void doubleClickOpensTheRowsAddress_data();
    void doubleClickOpensTheRowsAddress();
    void doubleClickOnAnEmptyListOpensNothing();

private:
    // The company connection of the session that m_demo owns.
    db::Connection &database() const { return m_session->dataModule().dbSirket; }
    void exec(const QString &sql);
    QStringList gridColumn(const QString &field) const;
    // The active catalogues as the table holds them, in the distributor's order.
    QList<QPair<QString, QString>> activeCatalogues();
    void doubleClickRow(int row);

    ScriptedDialogs m_dialogs;
    ModalRunner m_modalRunner;
    std::unique_ptr<DemoSession> m_demo;
    // Borrowed from m_demo and valid only while m_demo lives; cleanup clears it.
    Session *m_session = nullptr;
    std::unique_ptr<KatalogPage> m_page;
};

void TestKatalogPage::init() {
    m_dialogs.clear();
    m_demo = std::make_unique<DemoSession>(m_dialogs, m_modalRunner);
    m_session = &m_demo->session();
    // Nothing leaves the machine: every catalogue points at a closed local port.
    exec(QStringLiteral("UPDATE TB_KATALOG SET katalogadres = "
                        "'http://127.0.0.1:9/katalog/' || INCKEYNO"));
    // Built after the addresses are rewritten, and reads nothing until a test asks it to.
    m_page = std::make_unique<KatalogPage>(*m_session);
    // Gives the grid real geometry, so the rows have visible cells to click.
    m_page->resize(900, 500);
}

// The page goes first because it refers to the session inside m_demo. A failing QVERIFY here marks
// the test that just ran as failed.
void TestKatalogPage::cleanup() {
    m_page.reset();
    m_demo.reset();
    m_session = nullptr;
    QVERIFY(m_dialogs.messages().isEmpty());
}

void TestKatalogPage::exec(const QString &sql) {
    db::Query(database(), sql).exec();
}

// Reads the grid's row set rather than the view, so hidden columns such as the address can be read
// as well.
QStringList TestKatalogPage::gridColumn(const QString &field) const {
    QStringList values;
    db::RowSet rows = m_page->view_kataloglar->rows();
    for (rows.first(); !rows.atEnd(); rows.next())
        values.append(rows.text(field));
    return values;
}

QList<QPair<QString, QString>> TestKatalogPage::activeCatalogues() {
    db::Query query(database(), QStringLiteral("SELECT katalogisim, katalogadres FROM TB_KATALOG "
                                               "WHERE AKTIF = 1 ORDER BY SIRA"));
    QList<QPair<QString, QString>> result;
    for (db::RowSet &rows = query.open(); !rows.atEnd(); rows.next())
        result.append(
            {rows.text(QStringLiteral("katalogisim")), rows.text(QStringLiteral("katalogadres"))});
    return result;
}

// Finds the visible cell of the name column in the given row and clicks its centre. The page must
// be shown for visualRect to give real positions.
void TestKatalogPage::doubleClickRow(int row) {
    DataGridView *view = m_page->view_kataloglar->view();
    const QModelIndex cell = m_page->view_kataloglar->model()->indexOfRow(
        row, m_page->view_kataloglar->model()->modelColumnOf(QStringLiteral("katalogisim")));
    const QPoint centre = view->visualRect(cell).center();
    // As the platform delivers it: the first click, then the double click.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
}

void TestKatalogPage::listsTheActiveCatalogues() {
    // With this row off, the demo data holds four active catalogues.
    exec(QStringLiteral("UPDATE TB_KATALOG SET AKTIF = 0 WHERE INCKEYNO = 3"));
    m_page->actKatalogExecute();
    const QList<QPair<QString, QString>> expected = activeCatalogues();
    QCOMPARE(expected.size(), 4);
    QStringList names;
    QStringList addresses;
    for (const auto &[name, address] : expected) {
        names.append(name);
        addresses.append(address);
    }
    QCOMPARE(gridColumn(QStringLiteral("katalogisim")), names);
    QCOMPARE(gridColumn(QStringLiteral("katalogadres")), addresses);
    // The shown text of each name matches the stored value unchanged.
    for (int row = 0; row < names.size(); ++row)
        QCOMPARE(m_page->view_kataloglar->displayText(row, QStringLiteral("katalogisim")),
                 names.at(row));

    const GridColumn *shown = m_page->view_kataloglar->column(QStringLiteral("katalogisim"));
    QCOMPARE(shown->caption, QStringLiteral("Katalog Adresleri"));
    QCOMPARE(shown->width, 200);
    QVERIFY(shown->visible);
    // The address is in the row set but its column is not shown.
    QVERIFY(!m_page->view_kataloglar->column(QStringLiteral("katalogadres"))->visible);
    QVERIFY(!m_page->WebBrowserKatalog->engineStarted()); // listing opens no page
}

void TestKatalogPage::executeReadsTheListAgain() {
    m_page->actKatalogExecute();
    const int before = m_page->view_kataloglar->rowCount();
    // SIRA 0 sorts the new catalogue ahead of the demo rows.
    exec(QStringLiteral("INSERT INTO TB_KATALOG (katalogisim, katalogadres, SIRA, AKTIF) VALUES "
                        "('Akü Kataloğu', 'http://127.0.0.1:9/aku', 0, 1)"));
    exec(QStringLiteral("UPDATE TB_KATALOG SET AKTIF = 0 WHERE INCKEYNO = 1"));
    // One row was added and one switched off, so the count would be equal after a new read too;
    // the next checks on the names tell the two reads apart.
    QCOMPARE(m_page->view_kataloglar->rowCount(), before); // rows are read only on request
    m_page->actKatalogExecute();
    QCOMPARE(m_page->view_kataloglar->rowCount(), before);
    const QStringList names = gridColumn(QStringLiteral("katalogisim"));
    QCOMPARE(names.first(), QStringLiteral("Akü Kataloğu"));
    // The catalogue with INCKEYNO 1 was switched off, so its name must be gone after the new read.
    QVERIFY(!names.contains(QStringLiteral("Velmora E-Katalog")));
}

void TestKatalogPage::buttonAsksForThePageFirst() {
    // The slot records the row count at the moment the page asks to be shown, then marks the page
    // as on show.
    m_session->loggedIn = true;
    int rowsWhenAsked = -1;
    connect(m_page.get(), &KatalogPage::showRequested, this, [&] {
        rowsWhenAsked = m_page->view_kataloglar->rowCount();
        m_page->setOnShow(true); // as the main window tells a page that comes on show
    });
    m_page->btnKatalogClick();
    // The grid was still empty when the page asked to be shown, so the list is read only after it
    // is on show.
    QCOMPARE(rowsWhenAsked, 0);
    QCOMPARE(m_page->view_kataloglar->rowCount(), activeCatalogues().size());
    // On show already, the button reads the list again without asking.
    rowsWhenAsked = -1;
    // Empties the grid so the second read can be seen.
    m_page->view_kataloglar->setRows(db::RowSet());
    m_page->btnKatalogClick();
    // The signal did not fire again, because the page was already on show.
    QCOMPARE(rowsWhenAsked, -1);
    QCOMPARE(m_page->view_kataloglar->rowCount(), activeCatalogues().size());
}

void TestKatalogPage::doubleClickOpensTheRowsAddress_data() {
    QTest::addColumn<QList<int>>("rows");
    QTest::newRow("one catalogue") << QList<int>{2};
    // Indexes into activeCatalogues; the first row is opened twice, and both requests are
    // expected.
    QTest::newRow("one after another") << QList<int>{0, 4, 0};
}

void TestKatalogPage::doubleClickOpensTheRowsAddress() {
    QFETCH(QList<int>, rows);
    // Shown and exposed so the clicks land on real cells.
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    m_page->actKatalogExecute();
    const QList<QPair<QString, QString>> catalogues = activeCatalogues();
    QStringList expected;
    for (int row : rows) {
        doubleClickRow(row);
        // Each double click also moves the current row to the clicked row.
        QCOMPARE(m_page->view_kataloglar->currentRow(), row);
        expected.append(catalogues.at(row).second);
    }
    // One request per double click, in click order, with repeats kept.
    QCOMPARE(m_page->WebBrowserKatalog->requestedAddresses(), expected);
}

void TestKatalogPage::doubleClickOnAnEmptyListOpensNothing() {
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    // Before the list is read, and after it came back empty.
    QTest::mouseDClick(m_page->view_kataloglar->view()->viewport(), Qt::LeftButton, {},
                       QPoint(20, 10));
    m_page->view_kataloglarDblClick();
    exec(QStringLiteral("UPDATE TB_KATALOG SET AKTIF = 0"));
    // With every catalogue off, the new read gives no rows.
    m_page->actKatalogExecute();
    QCOMPARE(m_page->view_kataloglar->rowCount(), 0);
    m_page->view_kataloglarDblClick();
    QVERIFY(m_page->WebBrowserKatalog->requestedAddresses().isEmpty());
    // Neither empty case asks for an address or starts the browser engine.
    QVERIFY(!m_page->WebBrowserKatalog->engineStarted());
}

// Builds the application object and runs every private slot as a test, with init and cleanup
// around each run.
QTEST_MAIN(TestKatalogPage)
#include "tst_katalogpage.moc"
