/*
 * Tests the search page's filter drop-downs against a private copy of the demo database. init
 * copies the database into a new temporary directory, builds a Session with settings, user objects
 * and data module, opens the company connection on the copy, and only then builds the SearchPage.
 * Each test loads the lists through loadFilterLists or a single loader action of filters(). It
 * then compares the combo boxes item by item with the same stored procedures run directly through
 * column, so expected items come from the data rather than fixed lists. cleanup destroys the page
 * before the session it refers to.
 */
#include "DemoDatabaseCopy.h"
#include "RecordingShell.h"
#include "ScriptedDialogs.h"
#include "catalogue/FilterLists.h"
#include "catalogue/SearchPage.h"
#include "companydb/EmbeddedCompanyDatabase.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "session/TDataListeModul.h"
#include "ui/ModalRunner.h"
#include "ui/Session.h"
#include "ui/Workbench.h"

#include <QComboBox>
#include <QtTest>

namespace {

// Display texts of the items in index order; an empty combo box gives an empty list.
QStringList texts(const QComboBox *list) {
    QStringList items;
    for (int index = 0; index < list->count(); ++index)
        items.append(list->itemText(index));
    return items;
}

// Item data of the items as strings, in index order; an item added without data gives an empty
// string, because an invalid QVariant converts to an empty QString.
QStringList values(const QComboBox *list) {
    QStringList items;
    for (int index = 0; index < list->count(); ++index)
        items.append(list->itemData(index).toString());
    return items;
}

} // namespace

// The search panel's drop-down lists on the demo database: what each holds after the first
// showing, the make and main-group cascades, the second sub-group list, and lists whose
// procedure returns nothing or fails.
class TestFilterLists : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listsAfterTheFirstShowing();
    // QtTest runs makeBringsItsModels once for each row added here, with init and cleanup around
    // every run.
    void makeBringsItsModels_data();
    void makeBringsItsModels();
    void mainGroupBringsItsSubGroups();
    void blankMainGroupKeepsTheSubGroups();
    void secondSubGroupListOnRequest();
    void emptyProcedures_data();
    void emptyProcedures();
    void failingLoaderKeepsTheItems();

private:
    // The first field of each row of a statement, in order.
    QStringList column(const QString &statement, int field = 0, const QString &make = {});
    // Runs a statement on the company connection without reading rows; tests use it to change the
    // demo data before the lists are loaded.
    void exec(const QString &statement);

    // A new directory is made in each init, and replacing the old one removes it together with the
    // previous database copy, so no test sees another's changes.
    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedDialogs m_dialogs;
    ModalRunner m_modalRunner;
    Workbench m_workbench;
    RecordingShell m_shell;
    // Rebuilt in each init; it is given m_dialogs and m_modalRunner, which are members and outlive
    // it.
    std::unique_ptr<Session> m_session;
    std::unique_ptr<SearchPage> m_page;
};

// The order matters: the data module must exist before its connection can be set, and the page is
// built last, on an open connection with the user's account code already set.
void TestFilterLists::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    const QString database = DemoDatabaseCopy::into(m_dir->path());
    m_dialogs.clear();
    m_session = std::make_unique<Session>(m_dir->path(), m_dialogs, m_modalRunner);
    m_session->createSettings();
    m_session->createUserObjects();
    m_session->createDataModule(EmbeddedCompanyDatabase::provider());
    db::Connection &connection = m_session->dataModule().dbSirket;
    // The connection points at the copied file, so UPDATE and DELETE statements in the tests never
    // touch the shipped demo database.
    connection.setConnectionString("Data Source=sqlite:" + database);
    connection.open();
    m_session->user().CariKodu = "120.01.001";
    m_page = std::make_unique<SearchPage>(*m_session, m_shell, m_workbench);
}

// The page refers to the session, so it is destroyed first.
void TestFilterLists::cleanup() {
    m_page.reset();
    m_session.reset();
}

// MARKA is bound only for a non-empty make, so procedures without that parameter run with no
// binding. The function returns the chosen field of every row as text.
QStringList TestFilterLists::column(const QString &statement, int field, const QString &make) {
    db::Query query(m_session->dataModule().dbSirket, statement);
    if (!make.isEmpty())
        query.bind("MARKA", make);
    db::RowSet &rows = query.open();
    QStringList result;
    for (rows.first(); !rows.atEnd(); rows.next())
        result.append(rows.value(field).toString());
    return result;
}

void TestFilterLists::exec(const QString &statement) {
    db::Query(m_session->dataModule().dbSirket, statement).exec();
}

void TestFilterLists::listsAfterTheFirstShowing() {
    // Before the first showing only the main groups' blank item is there.
    QCOMPARE(m_page->cmbAna->count(), 1);
    // Fills the brand, make and main-group lists; the model and sub-group lists stay empty until
    // something is chosen.
    m_page->loadFilterLists();

    // The brand and make lists put an empty item ahead of the procedure's rows.
    QCOMPARE(texts(m_page->cmbMarka), QStringList{""} + column("EXEC ap_Marka"));
    QCOMPARE(texts(m_page->cmbAracMarka), QStringList{""} + column("EXEC ap_AracMarka"));
    // Guards against the compare passing only because both sides are empty.
    QVERIFY(m_page->cmbMarka->count() > 10);
    // Main groups: the fixed blank item first, then value and description of each group.
    QCOMPARE(values(m_page->cmbAna), QStringList{" "} + column("EXEC ap_AnaKategori", 0));
    QCOMPARE(texts(m_page->cmbAna), QStringList{""} + column("EXEC ap_AnaKategori", 1));
    // Nothing is chosen, so nothing counts as a criterion yet.
    for (const QComboBox *list : {m_page->cmbMarka, m_page->cmbAracMarka, m_page->cmbAna,
                                  m_page->cmbModel, m_page->cmbAlt1, m_page->cmbAlt2})
        QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(m_page->cmbModel->count(), 0);
    QCOMPARE(m_page->cmbAlt1->count(), 0);
    QVERIFY(!m_page->vrtkontrol());
    QVERIFY(m_dialogs.messages().isEmpty());
}

// findText("") picks the blank first item. The last row uses the make that the test appends to the
// list, for which the data holds no models.
void TestFilterLists::makeBringsItsModels_data() {
    QTest::addColumn<QString>("make");
    QTest::addColumn<bool>("hasModels");
    QTest::newRow("a make with models") << "FIAT" << true;
    QTest::newRow("a make with Turkish letters") << "TOFAŞ" << true;
    QTest::newRow("the empty first item") << "" << false;
    QTest::newRow("a make without models") << "TRABANT" << false;
}

void TestFilterLists::makeBringsItsModels() {
    QFETCH(QString, make);
    QFETCH(bool, hasModels);
    m_page->loadFilterLists();
    // Appended after the procedure's rows, so the list offers it although no product is fitted to
    // it.
    m_page->cmbAracMarka->addItem("TRABANT"); // a make the list could offer without products
    // A make with models chosen before, so that its models are there to be replaced.
    m_page->cmbAracMarka->setCurrentIndex(m_page->cmbAracMarka->findText("RENAULT"));
    QVERIFY(m_page->cmbModel->count() > 0);
    m_page->cmbModel->setCurrentIndex(0);

    // Every make in the data rows is in the list, so findText never returns -1 here.
    m_page->cmbAracMarka->setCurrentIndex(m_page->cmbAracMarka->findText(make));

    const QStringList models = texts(m_page->cmbModel);
    // For the blank item the model list must be emptied, not filled with the procedure's
    // unfiltered rows.
    QCOMPARE(models, make.isEmpty() ? QStringList{} : column("EXEC ap_AracModel :MARKA", 0, make));
    QCOMPARE(!models.isEmpty(), hasModels);
    // After the change no model is chosen, so none reaches the search parameters.
    QCOMPARE(m_page->cmbModel->currentIndex(), -1);
    QCOMPARE(m_page->searchParameters().value("ARACMODEL").toString(), QString());
}

void TestFilterLists::mainGroupBringsItsSubGroups() {
    m_page->loadFilterLists();
    // findData matches the item's value, not its text, so this picks the main group whose value is
    // 10.
    m_page->cmbAna->setCurrentIndex(m_page->cmbAna->findData("10"));
    // The page asks for sub groups with the group value followed by %, as the ANAGRUP parameter
    // "40%" below also shows.
    QCOMPARE(values(m_page->cmbAlt1), column("EXEC ap_AltKategori '10%'"));
    QVERIFY(m_page->cmbAlt1->count() > 3);
    // Each sub-group value starts with its main group's value and a dot, for example "10.02" under
    // "10".
    for (const QString &value : values(m_page->cmbAlt1))
        QVERIFY2(value.startsWith("10."), qPrintable(value));
    QCOMPARE(m_page->cmbAlt1->currentIndex(), -1);

    // Another group replaces the sub groups and the choice among them.
    m_page->cmbAlt1->setCurrentIndex(1);
    m_page->cmbAna->setCurrentIndex(m_page->cmbAna->findData("40"));
    QCOMPARE(values(m_page->cmbAlt1), column("EXEC ap_AltKategori '40%'"));
    QCOMPARE(m_page->cmbAlt1->currentIndex(), -1);
    QCOMPARE(m_page->searchParameters().value("ANAGRUP").toString(), QStringLiteral("40%"));
    QCOMPARE(m_page->searchParameters().value("ALTGRUP1").toString(), QString());
}

void TestFilterLists::blankMainGroupKeepsTheSubGroups() {
    m_page->loadFilterLists();
    m_page->cmbAna->setCurrentIndex(m_page->cmbAna->findData("10"));
    const QStringList subGroups = values(m_page->cmbAlt1);
    m_page->cmbAlt1->setCurrentIndex(m_page->cmbAlt1->findData("10.02"));

    // Index 0 is the blank item with value " ".
    m_page->cmbAna->setCurrentIndex(0);

    QCOMPARE(values(m_page->cmbAlt1), subGroups);
    // This is the description the demo data gives "10.02", so the choice survived the change of
    // main group.
    QCOMPARE(m_page->cmbAlt1->currentText(), QStringLiteral("FREN DİSKİ"));
    // The sub group still reaches the search, the blank main group does not.
    const QVariantMap parameters = m_page->searchParameters();
    QCOMPARE(parameters.value("ANAGRUP").toString(), QString());
    QCOMPARE(parameters.value("ALTGRUP1").toString(), QStringLiteral("10.02"));
    // A sub group alone is enough for vrtkontrol to count a criterion.
    QVERIFY(m_page->vrtkontrol());
}

void TestFilterLists::secondSubGroupListOnRequest() {
    m_page->loadFilterLists();
    // loadFilterLists does not fill the second sub-group list; only its own loader action does.
    QCOMPARE(m_page->cmbAlt2->count(), 0);
    m_page->filters().actAltKategori2LoadExecute();
    QCOMPARE(values(m_page->cmbAlt2), column("EXEC ap_AltKategori2"));
    // Value from field 0 and text from field 1, with no blank item ahead of them, unlike the main
    // groups.
    QCOMPARE(texts(m_page->cmbAlt2), column("EXEC ap_AltKategori2", 1));
    QVERIFY(m_page->cmbAlt2->count() > 0);
    QCOMPARE(m_page->cmbAlt2->currentIndex(), -1);
    m_page->cmbAlt2->setCurrentIndex(1);
    QCOMPARE(m_page->searchParameters().value("ALTGRUP2").toString(),
             m_page->cmbAlt2->itemData(1).toString());
    // Loaded again, it replaces its items and the choice.
    m_page->filters().actAltKategori2LoadExecute();
    QCOMPARE(values(m_page->cmbAlt2), column("EXEC ap_AltKategori2"));
    QCOMPARE(m_page->cmbAlt2->currentIndex(), -1);
}

// Each row holds a statement that leaves one procedure with no rows, then the expected brand
// texts, make texts and main-group count. An empty list or -1 means that list is not checked in
// that row.
void TestFilterLists::emptyProcedures_data() {
    QTest::addColumn<QString>("emptying");
    QTest::addColumn<QStringList>("brands");
    QTest::addColumn<QStringList>("makes");
    QTest::addColumn<int>("mainGroups");
    QTest::newRow("no active brand")
        << "UPDATE TB_MARKA SET AKTIF = 0" << QStringList{""} << QStringList{} << -1;
    QTest::newRow("no fitted vehicle")
        << "DELETE FROM TB_STOKARAC" << QStringList{} << QStringList{""} << -1;
    // Moving every level-1 group to level 9 leaves the main-group procedure with no rows, so only
    // the fixed blank item remains.
    QTest::newRow("no main group") << "UPDATE TB_STOKGRUP SET SEVIYE = 9 WHERE SEVIYE = 1"
                                   << QStringList{} << QStringList{} << 1;
}

void TestFilterLists::emptyProcedures() {
    QFETCH(QString, emptying);
    QFETCH(QStringList, brands);
    QFETCH(QStringList, makes);
    QFETCH(int, mainGroups);
    // The data is changed before the lists are loaded, so the first load already sees an empty
    // result.
    exec(emptying);
    m_page->loadFilterLists();
    if (!brands.isEmpty())
        QCOMPARE(texts(m_page->cmbMarka), brands);
    if (!makes.isEmpty())
        QCOMPARE(texts(m_page->cmbAracMarka), makes);
    if (mainGroups >= 0) {
        // Only the blank item: no main group can reach the search.
        QCOMPARE(m_page->cmbAna->count(), mainGroups);
        m_page->cmbAna->setCurrentIndex(0);
        QCOMPARE(m_page->searchParameters().value("ANAGRUP").toString(), QString());
        QVERIFY(!m_page->vrtkontrol());
    }
    // An empty procedure shows no message; the list simply keeps its blank item.
    QVERIFY(m_dialogs.messages().isEmpty());
}

void TestFilterLists::failingLoaderKeepsTheItems() {
    m_page->loadFilterLists();
    const QStringList brands = texts(m_page->cmbMarka);
    m_page->cmbAracMarka->setCurrentIndex(m_page->cmbAracMarka->findText("FIAT"));
    const QStringList models = texts(m_page->cmbModel);
    // With the connection closed, every later query fails.
    m_session->dataModule().dbSirket.close();

    // The error goes on to the program's handler; the lists keep what they had.
    QVERIFY_THROWS_EXCEPTION(db::DbError, m_page->filters().actTedarikciLoadExecute());
    QCOMPARE(texts(m_page->cmbMarka), brands);
    QVERIFY_THROWS_EXCEPTION(db::DbError, m_page->filters().actAnaKategoriLoadExecute());
    // The model loader fails the same way and keeps the models of the make chosen before.
    QVERIFY_THROWS_EXCEPTION(db::DbError, m_page->filters().actModelLoadExecute());
    QCOMPARE(texts(m_page->cmbModel), models);
}

// Builds the application object and runs every private slot as a test, calling init before each
// run and cleanup after it.
QTEST_MAIN(TestFilterLists)
#include "tst_filterlists.moc"
