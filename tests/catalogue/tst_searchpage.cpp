/*
 * Drives the catalogue search page against a private copy of the demo database and checks what the
 * page does through its widgets, its log table and the objects it reports to. Before each test,
 * init copies the database into a new temporary directory, builds a session over that copy and
 * then a fresh page; cleanup tears the page down before the session it was built on. The page
 * reports outward through three recorders: ScriptedDialogs collects messages and file questions,
 * RecordingShell counts page shows and wait-indicator hides, and RecordingWorkbench lists
 * order-line and picture requests. Results are judged by running the same stored procedure
 * directly with the page's own parameters and comparing product codes row for row, and by reading
 * the newest row of TB_ARAMA.
 */
#include "DemoDatabaseCopy.h"
#include "RecordingShell.h"
#include "ScriptedDialogs.h"
#include "catalogue/FilterLists.h"
#include "catalogue/SearchPage.h"
#include "companydb/EmbeddedCompanyDatabase.h"
#include "core/AppError.h"
#include "core/Clock.h"
#include "core/TProperties.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "session/TDataListeModul.h"
#include "ui/DataGrid.h"
#include "ui/DataGridView.h"
#include "ui/LayoutTargets.h"
#include "ui/ModalRunner.h"
#include "ui/PageSettings.h"
#include "ui/ProductCursor.h"
#include "ui/Session.h"
#include "ui/Workbench.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace {

// The requests the page hands to other work areas, in order.
class RecordingWorkbench : public Workbench {
public:
    // One request as the page made it. The handlers fill code with the stock code, and detail with
    // the origin for "order" or the stock name for "pictures". Only "pictures" fills list.
    struct Call {
        QString request;
        QString code;
        QString detail;
        ProductCursor *list = nullptr;
        QList<bool> columns;
    };

    // Only what the assembled program serves: the order line and the pictures.
    RecordingWorkbench() {
        // The page passes an origin along with the stock code; the tests expect "liste" whenever
        // the request comes from the result grid.
        serveOrderEntry([this](const QString &stokKodu, const QString &origin) {
            record(QStringLiteral("order"), stokKodu, origin);
        });
        // The cursor pointer is stored as given, so a test can check that it is the page's own
        // result cursor and then drive it.
        serveProductPictures(
            [this](const QString &stokKodu, const QString &stokAdi, ProductCursor *list) {
                record(QStringLiteral("pictures"), stokKodu, stokAdi, list);
            });
    }

    // Request names alone, in the order they were made, so a test can compare the whole sequence
    // with one QCOMPARE.
    QStringList requests() const {
        QStringList names;
        for (const Call &call : calls)
            names.append(call.request);
        return names;
    }

    // Public so that tests can clear it; the fixture's workbench lives across test functions, so
    // init empties it.
    QList<Call> calls;

private:
    // The defaults let the order handler record three values and the picture handler four.
    void record(const QString &request, const QString &code, const QString &detail = {},
                ProductCursor *list = nullptr, const QList<bool> &columns = {}) {
        Call call;
        call.request = request;
        call.code = code;
        call.detail = detail;
        call.list = list;
        call.columns = columns;
        calls.append(call);
    }
};

// How the criteria of a table row are chosen in the panel: "quick", "brand", "make", "model"
// (texts), "state" (item index), "group" and "sub" (group codes), "kmp" and "yeni".
using Choices = QVariantMap;

// Used as the logged-in user's code and as its customer code, so a dealer's log row carries it as
// KULLID and the search sends it as CARIKOD.
const QString kDealer = QStringLiteral("120.01.001");

// The search statement's parameters when nothing is chosen, for the demo dealer.
QVariantMap defaultParameters() {
    // One entry for each named parameter that procedureCodes binds, fourteen in all. Text criteria
    // default to empty strings and the three flags to false, so a data row only lists what its
    // choices change.
    return {{"METIN", ""},    {"MARKA", ""},        {"CARIKOD", kDealer}, {"ANAGRUP", ""},
            {"ALTGRUP1", ""}, {"ALTGRUP2", ""},     {"ARACMARKA", ""},    {"ARACMODEL", ""},
            {"MUADIL", ""},   {"TAMAMLAYICI", ""},  {"STOKDURUM", ""},    {"KMP", false},
            {"YENI", false},  {"ISPLASIYER", false}};
}

// Takes base by value and overwrites it key by key, so over wins on a shared key. For example,
// merging the defaults with {"METIN","BALATA"} gives METIN "BALATA" while the thirteen other
// defaults stay.
QVariantMap merged(QVariantMap base, const QVariantMap &over) {
    for (auto it = over.cbegin(); it != over.cend(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

// Types text key by key, each key carrying its character, as a keyboard with Turkish letters
// sends them.
void typeText(QWidget *widget, const QString &text) {
    // Key_unknown with the character as event text means the widget sees only the text, which is
    // how letters without a Qt key code of their own arrive.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
}

// As the platform delivers it: the first click, then the double click.
void doubleClick(QWidget *viewport, const QPoint &position) {
    // Sending the single click first matters to views that react to the press before the double
    // click arrives.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, position);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, position);
}

} // namespace

// The catalogue search page on the demo database: criteria and their parameters, the search,
// its messages, log row and history, the views, the result grid's actions and menu, the
// customer change, and the places that other parts of the catalogue fill.
class TestSearchPage : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function: fresh database copy, fresh session and fresh page.
    void init();
    void cleanup();

    void searchRunsWithTheChosenCriteria_data();
    void searchRunsWithTheChosenCriteria();
    void logRowNamesTheUserAndItsActiveMinutes_data();
    void logRowNamesTheUserAndItsActiveMinutes();
    void nothingFoundMessages_data();
    void nothingFoundMessages();
    void noCriterionRunsNoSearch();
    void hiddenExtraCheckBoxIsACriterion();
    void failedSearchFreesTheButton();
    void connectionCheckWhenTheServiceHostIsUsed_data();
    void connectionCheckWhenTheServiceHostIsUsed();
    void hostileQuickTextsAreHarmless_data();
    void hostileQuickTextsAreHarmless();
    void quickSearchBoxRaisesTurkishLetters_data();
    void quickSearchBoxRaisesTurkishLetters();
    void enterInACriterionSearches_data();
    void enterInACriterionSearches();
    void quickSearchCommandBringsThePage();
    void historyStepsBackThroughFourSearches();
    void clearEmptiesCriteriaAndResult();
    void catalogueViewShowsPictures();
    void viewSwitchWithoutCriterionKeepsTheView();
    void typedGroupCodesReplaceTheGroupLists();
    void doubleClickActsByColumn_data();
    void doubleClickActsByColumn();
    void enterOpensTheOrderLineOfTheFocusedRow();
    void pictureWindowBrowsesTheResult();
    void pictureCommandNeedsThePageAndAPicture();
    void equivalenceSearchLeavesTheHistory();
    void resultMenuEntries();
    void shortcutsActInTheResultGridsOnly_data();
    void shortcutsActInTheResultGridsOnly();
    void menuEntriesActOnTheFocusedRow();
    void brandLabelOpensTheBrandList();
    void customerChange_data();
    void customerChange();
    void productRowFollowsTheResult();
    void settingsCaptionTheColumns();
    void layoutTargetsFindTheGridAndControls();
    void placesForOtherParts();
    void oemGridSharesMenuAndEnter();

private:
    void makePage();
    void choose(const Choices &choices);
    void selectText(QComboBox *list, const QString &text);
    void selectValue(QComboBox *list, const QString &value);
    // Runs the named stored procedure directly; its rows are the reference that the grid must
    // match.
    QStringList procedureCodes(const QVariantMap &parameters,
                               const QString &procedure = QStringLiteral("ap_Liste"));
    QStringList gridCodes() const;
    QVariantMap lastLogRow();
    int logCount();
    // The first result row whose field reads as the value; -1 when none does.
    int rowWhere(const QString &field, const QString &value) const;
    // Text of one field of a result row, read from the row set behind the grid rather than from
    // the drawn cells.
    QString field(int row, const QString &name) const;
    void focusGrid();
    void doubleClickCell(int row, const QString &column);

    // Holds the database copy. Replacing it in init deletes the previous test's directory.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Records every message and file question the page raises instead of showing it.
    ScriptedDialogs m_dialogs;
    ModalRunner m_modalRunner;
    std::unique_ptr<Session> m_session;
    // Kept across tests; only its calls list is reset.
    RecordingWorkbench m_workbench;
    RecordingShell m_shell;
    // Built anew by makePage and reset in cleanup before the session, because the page is
    // constructed over a reference to that session.
    std::unique_ptr<SearchPage> m_page;
    // One entry for each page show the shell sees, holding the search button's enabled state at
    // that moment.
    QList<bool> m_buttonEnabledWhileSearching;
};

void TestSearchPage::init() {
    // A new directory per test, so the log rows and changes of one test never reach the next.
    m_dir = std::make_unique<QTemporaryDir>();
    // Returns the path of the copy; the connection below opens that copy, not the shared demo
    // file.
    const QString database = DemoDatabaseCopy::into(m_dir->path());
    m_dialogs.clear();
    // Settings, user objects and data module are created in this order. The data module gets the
    // embedded company database provider before its connection is pointed at the copy.
    m_session = std::make_unique<Session>(m_dir->path(), m_dialogs, m_modalRunner);
    m_session->createSettings();
    m_session->createUserObjects();
    m_session->createDataModule(EmbeddedCompanyDatabase::provider());
    db::Connection &connection = m_session->dataModule().dbSirket;
    connection.setConnectionString("Data Source=sqlite:" + database);
    connection.open();
    TProgramUser &user = m_session->user();
    // Plasiyermi "H" is the dealer case here; logRowNamesTheUserAndItsActiveMinutes sets "E" for
    // its representative row.
    user.Plasiyermi = "H";
    user.KullaniciKodu = kDealer;
    user.CariKodu = kDealer;
    // Log rows written by the page are expected to carry this terminal number.
    user.TerninalNo = 1;
    m_workbench.calls.clear();
    makePage();
}

void TestSearchPage::makePage() {
    // The search page starts as the current one. Tests that make another page current see the
    // search page come forward through shownPages.
    m_shell.current = QStringLiteral("tabArama");
    m_shell.shownPages.clear();
    // Reset here because the shell outlives each page. A search is expected to hide the wait
    // indicator exactly once.
    m_shell.waitHidden = 0;
    m_buttonEnabledWhileSearching.clear();
    m_page = std::make_unique<SearchPage>(*m_session, m_shell, m_workbench);
    // Set after construction because the lambda reads m_page. It captures the search button's
    // state whenever the page brings itself forward, which searchRunsWithTheChosenCriteria checks.
    m_shell.onShowPage = [this](const QString &) {
        m_buttonEnabledWhileSearching.append(m_page->btnBul->isEnabled());
    };
    // Fills the brand, group and vehicle lists; selectText and selectValue can only find items
    // once they are filled.
    m_page->loadFilterLists();
    // A fixed size keeps the geometry-based checks repeatable.
    m_page->resize(1400, 900);
    m_page->show();
    m_page->activateWindow();
    // Waits for the window to become active, so that setFocus takes effect and the focus checks in
    // the tests can pass.
    QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
}

void TestSearchPage::cleanup() {
    // Page first: it is built over the session and must not outlive it.
    m_page.reset();
    m_session.reset();
    // An invalid date time lifts the fixed clock that logRowNamesTheUserAndItsActiveMinutes sets.
    Clock::setFixed(QDateTime());
    // The paste tests leave text on the system clipboard, and the copy test reads the clipboard
    // back.
    QGuiApplication::clipboard()->clear();
}

void TestSearchPage::selectText(QComboBox *list, const QString &text) {
    const int index = list->findText(text);
    // A QVERIFY2 inside a helper records the failure and returns only from the helper. The calling
    // test keeps running with the list unchanged.
    QVERIFY2(index >= 0, qPrintable(list->objectName() + ": " + text));
    list->setCurrentIndex(index);
}

void TestSearchPage::selectValue(QComboBox *list, const QString &value) {
    // Finds the item by its data, the group code, not by the text it shows.
    const int index = list->findData(value);
    QVERIFY2(index >= 0, qPrintable(list->objectName() + ": " + value));
    list->setCurrentIndex(index);
}

void TestSearchPage::choose(const Choices &choices) {
    // Only keys present in the map change a control; the other controls keep whatever they show.
    if (choices.contains("quick"))
        m_page->edtHizliArama->setText(choices.value("quick").toString());
    if (choices.contains("brand"))
        selectText(m_page->cmbMarka, choices.value("brand").toString());
    if (choices.contains("make"))
        selectText(m_page->cmbAracMarka, choices.value("make").toString());
    if (choices.contains("model"))
        selectText(m_page->cmbModel, choices.value("model").toString());
    if (choices.contains("state"))
        m_page->cmbDurum->setCurrentIndex(choices.value("state").toInt());
    if (choices.contains("group"))
        selectValue(m_page->cmbAna, choices.value("group").toString());
    if (choices.contains("sub"))
        selectValue(m_page->cmbAlt1, choices.value("sub").toString());
    // The two check boxes are set on every call, to false when the key is absent, so a choice
    // without "kmp" or "yeni" unticks them.
    m_page->chkKmp->setChecked(choices.value("kmp").toBool());
    m_page->chkYeni->setChecked(choices.value("yeni").toBool());
}

QStringList TestSearchPage::procedureCodes(const QVariantMap &parameters,
                                           const QString &procedure) {
    // Uses the same parameter names as the page's statement, so any map from searchParameters
    // binds every parameter.
    db::Query query(m_session->dataModule().dbSirket,
                    "EXEC " + procedure +
                        " :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,"
                        ":ARACMODEL,:MUADIL,:TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER");
    // Each map key binds the parameter of the same name.
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        query.bind(it.key(), it.value());
    db::RowSet &rows = query.open();
    QStringList codes;
    // Codes come in the order the procedure returns them, so comparing with gridCodes also checks
    // row order.
    for (rows.first(); !rows.atEnd(); rows.next())
        codes.append(rows.text("stok_kodu"));
    return codes;
}

QStringList TestSearchPage::gridCodes() const {
    QStringList codes;
    for (int row = 0; row < m_page->grdArama->rowCount(); ++row)
        codes.append(field(row, "stok_kodu"));
    return codes;
}

QVariantMap TestSearchPage::lastLogRow() {
    // The highest ID is the newest log row, the one the last search wrote.
    db::Query query(m_session->dataModule().dbSirket,
                    "SELECT KULLID,TERMINALNO,KISIT1,SONUC,AKTIFSURE FROM TB_ARAMA "
                    "ORDER BY ID DESC LIMIT 1");
    const db::RowSet &rows = query.open();
    QVariantMap row;
    // The keys are the selected column names as the row set reports them.
    for (const QString &name : rows.fieldNames())
        row.insert(name, rows.value(name));
    return row;
}

int TestSearchPage::logCount() {
    db::Query query(m_session->dataModule().dbSirket, "SELECT COUNT(*) AS N FROM TB_ARAMA");
    return query.open().integer("N");
}

QString TestSearchPage::field(int row, const QString &name) const {
    const db::RowSet &rows = m_page->grdArama->rows();
    return rows.rows().at(row).value(rows.fieldIndex(name)).toString();
}

int TestSearchPage::rowWhere(const QString &name, const QString &value) const {
    // Fields are trimmed first, so a padded value still matches a short value such as "1".
    for (int row = 0; row < m_page->grdArama->rowCount(); ++row)
        if (field(row, name).trimmed() == value)
            return row;
    return -1;
}

void TestSearchPage::focusGrid() {
    m_page->grdArama->view()->setFocus();
    // Waits, up to QtTest's default timeout, until the view really holds the focus, because focus
    // changes can arrive later.
    QTRY_VERIFY(m_page->grdArama->view()->hasFocus());
}

void TestSearchPage::doubleClickCell(int row, const QString &column) {
    DataGrid *grid = m_page->grdArama;
    // The column is looked up by name and mapped to the model's column before the row index is
    // built.
    const QModelIndex index = grid->model()->indexOfRow(row, grid->model()->modelColumnOf(column));
    QVERIFY(index.isValid());
    // Scrolling first puts the cell inside the viewport, so the centre of its visualRect is a
    // point that can be clicked.
    grid->view()->scrollTo(index);
    doubleClick(grid->view()->viewport(), grid->view()->visualRect(index).center());
}

void TestSearchPage::searchRunsWithTheChosenCriteria_data() {
    QTest::addColumn<Choices>("choices");
    QTest::addColumn<QVariantMap>("parameters"); // those that differ from the defaults
    QTest::addColumn<QString>("logText");
    // Each logged part reads "[label]->{value} " with a trailing space, so even a single criterion
    // ends in a space.
    QTest::newRow("one word") << Choices{{"quick", "BALATA"}} << QVariantMap{{"METIN", "BALATA"}}
                              << "[Hızlı Arama]->{BALATA} ";
    QTest::newRow("two words") << Choices{{"quick", "FREN DİSKİ"}}
                               << QVariantMap{{"METIN", "FREN DİSKİ"}}
                               << "[Hızlı Arama]->{FREN DİSKİ} ";
    QTest::newRow("brand only") << Choices{{"brand", "POLAT FREN"}}
                                << QVariantMap{{"MARKA", "POLAT FREN"}}
                                << "[Tedarikçi]->{POLAT FREN} ";
    QTest::newRow("vehicle make and model")
        << Choices{{"make", "FIAT"}, {"model", "DOBLO"}}
        << QVariantMap{{"ARACMARKA", "FIAT"}, {"ARACMODEL", "DOBLO"}}
        << "[Araç Marka]->{FIAT} [Araç Model]->{DOBLO} ";
    // A chosen main group is sent as its code followed by %, so "10" becomes "10%", while the log
    // shows the group's name.
    QTest::newRow("main group as a pattern")
        << Choices{{"group", "10"}} << QVariantMap{{"ANAGRUP", "10%"}}
        << "[Ana Ürün Grubu]->{FREN SİSTEMİ} ";
    // The sub group goes out as chosen: "10.02", with no %.
    QTest::newRow("sub group as it is")
        << Choices{{"group", "10"}, {"sub", "10.02"}}
        << QVariantMap{{"ANAGRUP", "10%"}, {"ALTGRUP1", "10.02"}}
        << "[Ana Ürün Grubu]->{FREN SİSTEMİ} [Alt Ürün Grubu 1]->{FREN DİSKİ} ";
    // State index 0 sends a single space and logs no text, yet it counts as a criterion: the
    // search runs and writes a log row whose text is empty.
    QTest::newRow("blank stock state alone")
        << Choices{{"state", 0}} << QVariantMap{{"STOKDURUM", " "}} << "";
    // Index 2 sends "S2" and index 1 sends "S1", so a state index n above zero goes out as "S"
    // followed by n.
    QTest::newRow("stock state with a word") << Choices{{"quick", "FREN"}, {"state", 2}}
                                             << QVariantMap{{"METIN", "FREN"}, {"STOKDURUM", "S2"}}
                                             << "[Hızlı Arama]->{FREN} [Stok Durumu]->{Kritik} ";
    // A ticked flag is sent as true and logged as "{x}".
    QTest::newRow("campaign") << Choices{{"kmp", true}} << QVariantMap{{"KMP", true}}
                              << "[Kampanya]->{x} ";
    QTest::newRow("new products with a brand")
        << Choices{{"yeni", true}, {"brand", "POLAT FREN"}}
        << QVariantMap{{"YENI", true}, {"MARKA", "POLAT FREN"}}
        << "[Tedarikçi]->{POLAT FREN} [Yeni]->{x} ";
    // The log keeps its own order: quick text, make, model, state, brand, groups, then the flags.
    // This differs from the order in which choose fills the panel.
    QTest::newRow("every criterion, in the log's order")
        << Choices{{"quick", "DİSK"}, {"brand", "POLAT FREN"},
                   {"make", "FIAT"},  {"model", "DOBLO"},
                   {"state", 1},      {"group", "10"},
                   {"sub", "10.02"},  {"kmp", true},
                   {"yeni", true}}
        << QVariantMap{{"METIN", "DİSK"},      {"MARKA", "POLAT FREN"}, {"ARACMARKA", "FIAT"},
                       {"ARACMODEL", "DOBLO"}, {"STOKDURUM", "S1"},     {"ANAGRUP", "10%"},
                       {"ALTGRUP1", "10.02"},  {"KMP", true},           {"YENI", true}}
        << "[Hızlı Arama]->{DİSK} [Araç Marka]->{FIAT} [Araç Model]->{DOBLO} "
           "[Stok Durumu]->{Var} [Tedarikçi]->{POLAT FREN} [Ana Ürün Grubu]->{FREN SİSTEMİ} "
           "[Alt Ürün Grubu 1]->{FREN DİSKİ} [Kampanya]->{x} [Yeni]->{x} ";
}

void TestSearchPage::searchRunsWithTheChosenCriteria() {
    QFETCH(Choices, choices);
    QFETCH(QVariantMap, parameters);
    QFETCH(QString, logText);
    choose(choices);
    const QVariantMap expected = merged(defaultParameters(), parameters);
    // The parameters are checked before the search, so a wrong value is caught even when it would
    // return the same rows.
    QCOMPARE(m_page->searchParameters(), expected);
    // Counted beforehand, to prove that exactly one log row is written per search.
    const int logged = logCount();

    m_page->actBulExecute();

    // The grid shows what the procedure gives for exactly these values.
    QCOMPARE(gridCodes(), procedureCodes(expected));
    QVERIFY(m_page->isResultOpen());
    const QVariantMap log = lastLogRow();
    QCOMPARE(logCount(), logged + 1);
    QCOMPARE(log.value("KISIT1").toString(), logText);
    // SONUC holds the number of rows found.
    QCOMPARE(log.value("SONUC").toInt(), m_page->grdArama->rowCount());
    QCOMPARE(log.value("KULLID").toString(), kDealer);
    QCOMPARE(log.value("TERMINALNO").toInt(), 1);
    // The button was off while the search ran, and is on again.
    QCOMPARE(m_buttonEnabledWhileSearching, QList<bool>{false});
    QVERIFY(m_page->btnBul->isEnabled());
    QCOMPARE(m_shell.waitHidden, 1);
    // Which branch runs depends on the demo data. A result moves the focus to the grid; an empty
    // one shows the not-found text and puts the focus back in the quick-search box.
    if (m_page->grdArama->rowCount() > 0) {
        QVERIFY(m_dialogs.messages().isEmpty());
        QVERIFY(m_page->grdArama->view()->hasFocus());
    } else {
        QCOMPARE(m_dialogs.texts(), QStringList{m_page->notFoundMessage()});
        QVERIFY(m_page->edtHizliArama->hasFocus());
    }
}

void TestSearchPage::logRowNamesTheUserAndItsActiveMinutes_data() {
    QTest::addColumn<bool>("representative");
    QTest::addColumn<int>("activeSeconds");
    QTest::addColumn<QString>("kullId");
    QTest::addColumn<int>("minutes");
    // 1*3600 + 25*60 + 59 = 5159 seconds. 5159 / 60 is 85 with 59 seconds left over, and those are
    // dropped.
    QTest::newRow("dealer, seconds dropped") << false << 1 * 3600 + 25 * 60 + 59 << kDealer << 85;
    // 59 seconds is less than one whole minute, so 0 is logged.
    QTest::newRow("dealer, under a minute") << false << 59 << kDealer << 0;
    // 2*3600 + 3*60 = 7380 seconds, exactly 123 minutes. A representative is logged by its own
    // code, not by the customer code.
    QTest::newRow("representative") << true << 2 * 3600 + 3 * 60 << "P01" << 123;
}

void TestSearchPage::logRowNamesTheUserAndItsActiveMinutes() {
    QFETCH(bool, representative);
    QFETCH(int, activeSeconds);
    QFETCH(QString, kullId);
    QFETCH(int, minutes);
    TProgramUser &user = m_session->user();
    // A representative gets its own code, another customer and another terminal, so each logged
    // value can be told apart from the dealer's.
    if (representative) {
        user.Plasiyermi = "E";
        user.PlasiyerKodu = "P01";
        user.CariKodu = "120.01.003";
        user.TerninalNo = 4;
    }
    const QDateTime start(QDate(2025, 6, 18), QTime(9, 0));
    // The clock is fixed before the activity timer starts and moved afterwards, so the active time
    // the page reads is exactly activeSeconds, not real elapsed time.
    Clock::setFixed(start);
    m_session->tmrAktif.start();
    Clock::setFixed(start.addSecs(activeSeconds));

    m_page->edtHizliArama->setText("FREN");
    // Both the representative flag and the customer code follow the user's current fields.
    QCOMPARE(m_page->searchParameters().value("ISPLASIYER").toBool(), representative);
    QCOMPARE(m_page->searchParameters().value("CARIKOD").toString(), user.CariKodu);
    m_page->actBulExecute();

    const QVariantMap log = lastLogRow();
    QCOMPARE(log.value("KULLID").toString(), kullId);
    QCOMPARE(log.value("TERMINALNO").toInt(), user.TerninalNo);
    // AKTIFSURE is compared as a number of whole minutes.
    QCOMPARE(log.value("AKTIFSURE").toDouble(), double(minutes));
}

void TestSearchPage::nothingFoundMessages_data() {
    QTest::addColumn<Choices>("choices");
    QTest::addColumn<QString>("message");
    // Two spaces stand between the parts, and nothing is trimmed.
    QTest::newRow("brand, campaign and text")
        << Choices{{"brand", "POLAT FREN"}, {"kmp", true}, {"quick", "XQZW"}}
        << "POLAT FREN Markalı  Kampanyalı  XQZW aramalı  ürün bulunamadı.. ";
    QTest::newRow("new products and text")
        << Choices{{"yeni", true}, {"quick", "XQZW"}} << " Yeni  XQZW aramalı  ürün bulunamadı.. ";
    QTest::newRow("text alone") << Choices{{"quick", "XQZW"}}
                                << " XQZW aramalı  ürün bulunamadı.. ";
    // A main group alone adds nothing to the message. The whole text is therefore empty and no
    // dialog appears, although the search still runs and is logged.
    QTest::newRow("main group alone tells nothing") << Choices{{"group", "99"}} << "";
}

void TestSearchPage::nothingFoundMessages() {
    QFETCH(Choices, choices);
    QFETCH(QString, message);
    // A group without products, as a list could offer one.
    m_page->cmbAna->addItem("BOŞ GRUP", "99");
    choose(choices);
    m_page->actBulExecute();
    QCOMPARE(m_page->grdArama->rowCount(), 0);
    if (message.isEmpty()) {
        QVERIFY(m_dialogs.messages().isEmpty());
    } else {
        QCOMPARE(m_dialogs.texts(), QStringList{message});
        // The message is shown with the Dikkat kind.
        QCOMPARE(m_dialogs.messages().first().kind, int(Dialogs::Dikkat));
    }
    // The focus goes back to the quick-search box whether or not a message was shown.
    QVERIFY(m_page->edtHizliArama->hasFocus());
    // The empty search is still logged, with zero rows.
    QCOMPARE(lastLogRow().value("SONUC").toInt(), 0);
}

void TestSearchPage::noCriterionRunsNoSearch() {
    const int logged = logCount();
    // Another page is current, so the search page coming forward shows up in shownPages.
    m_shell.current = QStringLiteral("tabSepet");
    m_page->actBulExecute();
    QCOMPARE(m_dialogs.texts(), QStringList{"En az bir kriter seçmelisiniz..."});
    QCOMPARE(m_dialogs.messages().first().kind, int(Dialogs::Dikkat));
    // No log row is written, because nothing was searched.
    QCOMPARE(logCount(), logged);
    QVERIFY(!m_page->isResultOpen());
    // The newest history slot stays an empty TArama: a refused search is not kept.
    QCOMPARE(m_page->history().slot(3), TArama{});
    // The page came forward with the focus in the quick-search box; the button works again.
    QCOMPARE(m_shell.shownPages.size(), 1);
    QVERIFY(m_page->edtHizliArama->hasFocus());
    QVERIFY(m_page->btnBul->isEnabled());
    // The wait indicator is hidden once, even though no search ran.
    QCOMPARE(m_shell.waitHidden, 1);
}

void TestSearchPage::hiddenExtraCheckBoxIsACriterion() {
    // Nothing is chosen at the start, so vrtkontrol reports no criterion.
    QVERIFY(!m_page->vrtkontrol());
    // chkLDYedek alone makes vrtkontrol true, yet it sends nothing: the parameters equal the
    // defaults and the log text is empty.
    m_page->chkLDYedek->setChecked(true);
    QVERIFY(m_page->vrtkontrol());
    m_page->actBulExecute();
    QVERIFY(m_dialogs.messages().isEmpty());
    QCOMPARE(m_page->searchParameters(), defaultParameters());
    QCOMPARE(gridCodes(), procedureCodes(defaultParameters()));
    // Even with all-default parameters, the procedure returns rows from the demo data.
    QVERIFY(m_page->grdArama->rowCount() > 0);
    QCOMPARE(lastLogRow().value("KISIT1").toString(), QString());
}

void TestSearchPage::failedSearchFreesTheButton() {
    m_page->edtHizliArama->setText("FREN");
    m_page->actBulExecute();
    QVERIFY(m_page->grdArama->rowCount() > 0);
    // Closing the connection makes the next search fail inside the database call.
    m_session->dataModule().dbSirket.close();
    // The exception leaves actBulExecute, yet the page still frees the button and hides the wait
    // indicator, for the second time in this test.
    QVERIFY_THROWS_EXCEPTION(db::DbError, m_page->actBulExecute());
    QVERIFY(m_page->btnBul->isEnabled());
    QCOMPARE(m_shell.waitHidden, 2);
    // The old result went with the failed one.
    QVERIFY(!m_page->isResultOpen());
    QCOMPARE(m_page->grdArama->rowCount(), 0);
}

void TestSearchPage::connectionCheckWhenTheServiceHostIsUsed_data() {
    QTest::addColumn<bool>("databaseReachable");
    QTest::newRow("database back after a drop") << true;
    QTest::newRow("database gone") << false;
}

void TestSearchPage::connectionCheckWhenTheServiceHostIsUsed() {
    QFETCH(bool, databaseReachable);
    // ZEVHost is off for both rows. The closed connection is then reopened when the file exists,
    // and reported through connectionLost when it does not.
    m_session->properties().ZEVHost = false;
    int lost = 0;
    TDataListeModul &data = m_session->dataModule();
    // Counts how often the data module reports the connection as lost.
    data.connectionLost = [&lost] {
        ++lost;
    };
    data.dbSirket.close();
    // Points into a subdirectory of the temporary directory that the test never creates, so
    // reopening fails.
    if (!databaseReachable)
        data.dbSirket.setConnectionString("Data Source=sqlite:" + m_dir->path() +
                                          "/yok/demo.sqlite");
    m_page->edtHizliArama->setText("BALATA");

    m_page->actBulExecute();

    // Exactly one loss report when the database cannot be reached, and none when it reopens.
    QCOMPARE(lost, databaseReachable ? 0 : 1);
    QCOMPARE(m_page->isResultOpen(), databaseReachable);
    QCOMPARE(m_page->grdArama->rowCount() > 0, databaseReachable);
    if (databaseReachable)
        QCOMPARE(lastLogRow().value("KISIT1").toString(),
                 QStringLiteral("[Hızlı Arama]->{BALATA} "));
    else
        QCOMPARE(m_dialogs.texts(),
                 QStringList{"Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz"});
    QVERIFY(m_page->btnBul->isEnabled());
    // The wait indicator is hidden once in either case.
    QCOMPARE(m_shell.waitHidden, 1);
}

void TestSearchPage::hostileQuickTextsAreHarmless_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sameAs"); // finds what this text finds; empty: nothing
    // The quote, comment and statement texts must be treated as plain text: they find nothing and
    // leave the TB_STOKSABIT row count unchanged.
    QTest::newRow("quote") << "'"
                           << "";
    QTest::newRow("quoted injection") << "' OR 1=1 --"
                                      << "";
    QTest::newRow("statement injection") << "X'); DELETE FROM TB_STOKSABIT; --"
                                         << "";
    // The pattern characters %, _ and brackets are expected to match nothing, rather than
    // everything.
    QTest::newRow("percent") << "%"
                             << "";
    QTest::newRow("percent around a word") << "%FREN%"
                                           << "";
    QTest::newRow("underscore") << "_"
                                << "";
    QTest::newRow("brackets") << "[A-Z]"
                              << "";
    // 3000 repetitions of a six-character word plus space make 18000 characters; this text is
    // expected to find what the single word finds.
    QTest::newRow("very long") << QStringLiteral("DİSKİ ").repeated(3000) << "DİSKİ";
    QTest::newRow("lower-case Turkish letters") << "ışık"
                                                << "IŞIK";
    QTest::newRow("dotted i in lower case") << "iğne"
                                            << "İĞNE";
    // Plain ASCII letters are expected to find what the Turkish spelling finds.
    QTest::newRow("ASCII for Turkish letters") << "SAFT KAFASI"
                                               << "ŞAFT KAFASI";
}

void TestSearchPage::hostileQuickTextsAreHarmless() {
    QFETCH(QString, text);
    QFETCH(QString, sameAs);
    // Counted before and after, so a statement that slipped through in the search text would show
    // up as lost rows.
    db::Query products(m_session->dataModule().dbSirket, "SELECT COUNT(*) AS N FROM TB_STOKSABIT");
    const int productCount = products.open().integer("N");
    QStringList expected;
    // The reference search runs first, through the page itself. It must find something, or the
    // comparison would prove nothing.
    if (!sameAs.isEmpty()) {
        m_page->edtHizliArama->setText(sameAs);
        m_page->actBulExecute();
        expected = gridCodes();
        QVERIFY(!expected.isEmpty());
    }
    // Drops the reference search's messages, so the not-found check sees only those of the pasted
    // text.
    m_dialogs.clear();
    // Pasted as a user would.
    m_page->edtHizliArama->clear();
    QGuiApplication::clipboard()->setText(text);
    m_page->edtHizliArama->setFocus();
    // Pasting goes through the box's own input handling, which raises the letters. The page
    // therefore searches the box's text, not the raw clipboard.
    m_page->edtHizliArama->paste();
    m_page->actBulExecute();

    QCOMPARE(gridCodes(), expected);
    // The log and the message are checked against what the box holds after pasting, which can
    // differ from the pasted text.
    const QString typed = m_page->edtHizliArama->text();
    QCOMPARE(lastLogRow().value("KISIT1").toString(), "[Hızlı Arama]->{" + typed + "} ");
    // A text alone that finds nothing gives the message with a leading space.
    if (expected.isEmpty())
        QCOMPARE(m_dialogs.texts(), QStringList{" " + typed + " aramalı  ürün bulunamadı.. "});
    QCOMPARE(products.open().integer("N"), productCount);
}

void TestSearchPage::quickSearchBoxRaisesTurkishLetters_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
    // Each letter is raised with Turkish rules; digits, hyphens, slashes and spaces pass
    // unchanged.
    QTest::newRow("plain words") << "fren diski"
                                 << "FREN DİSKİ";
    QTest::newRow("dotless and dotted i") << "ıi Iİ"
                                          << "Iİ Iİ";
    QTest::newRow("every Turkish letter") << "çğıöşü"
                                          << "ÇĞIÖŞÜ";
    QTest::newRow("codes and punctuation") << "plt-01234 a/b"
                                           << "PLT-01234 A/B";
}

void TestSearchPage::quickSearchBoxRaisesTurkishLetters() {
    QFETCH(QString, input);
    QFETCH(QString, shown);
    QLineEdit *box = m_page->edtHizliArama;
    box->setFocus();
    typeText(box, input);
    QCOMPARE(box->text(), shown);
    // The cursor ends after the last typed character.
    QCOMPARE(box->cursorPosition(), int(shown.size()));

    // Pasted into the middle of a text.
    box->setText("AB");
    box->setCursorPosition(1);
    QGuiApplication::clipboard()->setText(input);
    box->paste();
    // Pasting "fren diski" between A and B gives "AFREN DİSKİB", with the cursor at 1 + 10 = 11,
    // right after the pasted part.
    QCOMPARE(box->text(), "A" + shown + "B");
    QCOMPARE(box->cursorPosition(), int(1 + shown.size()));

    // A double click takes the whole text.
    QTest::mouseDClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    // The click lands 5 pixels in, on the first word; the whole text being selected shows that a
    // double click is not limited to one word.
    QCOMPARE(box->selectedText(), box->text());
}

void TestSearchPage::enterInACriterionSearches_data() {
    // The controls are looked up by object name with findChild, so each row reaches a different
    // kind of control.
    QTest::addColumn<QString>("control");
    QTest::newRow("quick-search box") << "edtHizliArama";
    QTest::newRow("brand list") << "cmbMarka";
    QTest::newRow("campaign check box") << "chkKmp";
}

void TestSearchPage::enterInACriterionSearches() {
    QFETCH(QString, control);
    // The text is set so that a criterion exists whichever control receives Enter.
    m_page->edtHizliArama->setText("FREN");
    auto *widget = m_page->findChild<QWidget *>(control);
    QVERIFY(widget);
    widget->setFocus();
    const int logged = logCount();
    // One Return produces exactly one log row.
    QTest::keyClick(widget, Qt::Key_Return);
    QCOMPARE(logCount(), logged + 1);
    QVERIFY(m_page->grdArama->rowCount() > 0);
}

void TestSearchPage::quickSearchCommandBringsThePage() {
    // Another page is current, so the command must bring the search page forward once and make it
    // current.
    m_shell.current = QStringLiteral("tabSepet");
    m_page->edtHizliArama->setText("FREN");
    m_page->cmbMarka->setFocus();
    const int logged = logCount();
    // The focus starts on the brand list, so that the move to the quick-search box can be seen.
    m_page->ackHizliAramaExecute();
    QCOMPARE(m_shell.shownPages.size(), 1);
    QCOMPARE(m_shell.current, QStringLiteral("tabArama"));
    QVERIFY(m_page->edtHizliArama->hasFocus());
    // The old text is selected, so that typing replaces it.
    QCOMPARE(m_page->edtHizliArama->selectedText(), QStringLiteral("FREN"));
    // keyClicks types over the selection, so "BALATA" replaces "FREN" instead of extending it.
    QTest::keyClicks(m_page->edtHizliArama, "BALATA");
    QCOMPARE(m_page->edtHizliArama->text(), QStringLiteral("BALATA"));
    // It only brings the box forward: nothing is searched.
    QCOMPARE(logCount(), logged);
}

void TestSearchPage::historyStepsBackThroughFourSearches() {
    // Five searches, each with a different mix of criteria; the vehicle searches need a make
    // before their model can be chosen.
    const QList<Choices> searches = {
        {{"quick", "BALATA"}},
        {{"quick", "FİLTRE"}, {"brand", "POLAT FREN"}},
        {{"make", "FIAT"}, {"model", "DOBLO"}, {"state", 1}},
        {{"quick", "DİSK"}, {"kmp", true}},
        {{"quick", "AMORTİSÖR"}, {"make", "RENAULT"}, {"model", "CLIO"}, {"yeni", true}},
    };
    QList<TArama> kept;
    for (const Choices &search : searches) {
        // Cleared before each choice, so no criterion carries over from the previous search.
        m_page->actTemizleExecute();
        choose(search);
        // The criteria are taken before the search, as the panel holds them, to compare with what
        // stepping back restores.
        kept.append(m_page->currentCriteria());
        m_page->actBulExecute();
        // After every search, the stepping position is back at the newest entry.
        QCOMPARE(m_page->history().AramaIndex(), 0);
    }
    // The panel is emptied, so whatever stepping back shows comes from the history alone.
    m_page->actTemizleExecute();
    m_dialogs.clear();
    const int logged = logCount();

    // Searches 5, 4, 3, 2 and 5 again; the first search is gone.
    for (const int expected : {4, 3, 2, 1, 4}) {
        // Trace: five presses bring kept[4], kept[3], kept[2], kept[1] and then kept[4] again.
        // kept[0] is never reached, so four searches are held.
        m_page->btnOncekiClick();
        QCOMPARE(m_page->currentCriteria(), kept.at(expected));
    }
    // After the five presses, the position reads 3.
    QCOMPARE(m_page->history().AramaIndex(), 3);
    // The model came back after its make brought the make's models.
    QCOMPARE(m_page->cmbModel->currentText(), QStringLiteral("CLIO"));
    // More than one model in the list shows that the list was reloaded for the restored make,
    // rather than holding only the restored text.
    QVERIFY(m_page->cmbModel->count() > 1);
    // Stepping back only fills the panel.
    QCOMPARE(logCount(), logged);
    QVERIFY(m_dialogs.messages().isEmpty());

    // A search starts the stepping again at the newest search.
    m_page->btnOncekiClick();
    // The step back just before restored the fifth search's criteria, which this call searches
    // again.
    m_page->actBulExecute();
    QCOMPARE(m_page->history().AramaIndex(), 0);
    m_page->btnOncekiClick();
    // From the newest position, one step back brings the fourth search's criteria.
    QCOMPARE(m_page->currentCriteria(), kept.at(3));
}

void TestSearchPage::clearEmptiesCriteriaAndResult() {
    choose({{"quick", "DİSK"},
            {"brand", "POLAT FREN"},
            {"make", "FIAT"},
            {"model", "DOBLO"},
            {"state", 1},
            {"group", "10"},
            {"sub", "10.02"},
            {"kmp", true},
            {"yeni", true}});
    // The typed group codes and the hidden boxes are filled too, so the clearing is checked on
    // every criterion control.
    m_page->edtGrupKodu->setText("10.02");
    m_page->edtOrjinalKodu->setText("10");
    m_page->chkLDYedek->setChecked(true);
    m_page->edtTamamlayici->setText("('A')");
    m_page->actBulExecute();
    // One step back moves the history position away from 0, so clearing can be seen to reset it.
    m_page->btnOncekiClick();
    const int brands = m_page->cmbMarka->count();
    const int groups = m_page->cmbAna->count();
    // The grid takes the focus, so that clearing can be seen to move it back to the quick-search
    // box.
    m_page->grdArama->view()->setFocus();
    // Emptied so that the single page show caused by clearing is counted alone.
    m_shell.shownPages.clear();

    m_page->actTemizleExecute();

    QVERIFY(!m_page->vrtkontrol());
    for (QLineEdit *box : {m_page->edtHizliArama, m_page->edtMuadil, m_page->edtTamamlayici,
                           m_page->edtGrupKodu, m_page->edtOrjinalKodu})
        QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
    for (QComboBox *list : {m_page->cmbMarka, m_page->cmbAracMarka, m_page->cmbModel,
                            m_page->cmbAna, m_page->cmbAlt1, m_page->cmbAlt2, m_page->cmbDurum})
        QCOMPARE(list->currentIndex(), -1);
    // The lists loaded at the start stay; the ones that depend on a choice go.
    QCOMPARE(m_page->cmbMarka->count(), brands);
    QCOMPARE(m_page->cmbAna->count(), groups);
    QCOMPARE(m_page->cmbAlt1->count(), 0);
    QCOMPARE(m_page->cmbModel->count(), 0);
    QVERIFY(!m_page->isResultOpen());
    QCOMPARE(m_page->grdArama->rowCount(), 0);
    QCOMPARE(m_page->history().AramaIndex(), 0);
    QCOMPARE(m_shell.shownPages.size(), 1);
    QVERIFY(m_page->edtHizliArama->hasFocus());
    // Enter in the emptied grid does nothing.
    m_workbench.calls.clear();
    // The grid's Enter handler, called directly.
    m_page->grdAramaViewKeyDown();
    QVERIFY(m_workbench.calls.isEmpty());
}

void TestSearchPage::catalogueViewShowsPictures() {
    // Shown first, as a profile would show it through setControlVisible, so that it can be
    // clicked.
    m_page->btnGorunum->show();
    m_page->edtHizliArama->setText("FREN DİSKİ");
    m_page->actBulExecute();
    QCOMPARE(m_page->btnGorunum->text(), QStringLiteral("Katalog Görünüm"));

    // The switch changes the procedure, the caption and the IMG column, and runs the search again.
    QTest::mouseClick(m_page->btnGorunum, Qt::LeftButton);
    QCOMPARE(m_page->view(), SearchPage::View::Catalogue);
    QCOMPARE(m_page->ListeProsedur(), QStringLiteral("ap_ListeNew"));
    QVERIFY(m_page->statementText().startsWith("EXEC ap_ListeNew :METIN,"));
    QCOMPARE(m_page->btnGorunum->text(), QStringLiteral("Liste Görünüm"));
    // The button's tag property reads 1 in the catalogue view.
    QCOMPARE(m_page->btnGorunum->property("tag").toInt(), 1);
    // In the catalogue view, the IMG column reads STOK_IMG as a 200-wide picture and lets rows
    // grow to fit it.
    const GridColumn *picture = m_page->grdArama->column("IMG");
    QCOMPARE(picture->field, QStringLiteral("STOK_IMG"));
    QCOMPARE(picture->kind, GridColumn::Kind::Picture);
    QCOMPARE(picture->width, 200);
    QVERIFY(picture->autoRowHeight);
    // The search ran again, with the pictures.
    QCOMPARE(gridCodes(), procedureCodes(m_page->searchParameters(), "ap_ListeNew"));
    int pictured = -1;
    const GridModel *model = m_page->grdArama->model();
    // Stops at the first row whose picture cell holds data; the demo data must contain at least
    // one.
    for (int row = 0; row < m_page->grdArama->rowCount() && pictured < 0; ++row)
        if (!model->pictureAt(model->indexOfRow(row, model->modelColumnOf("IMG"))).isEmpty())
            pictured = row;
    QVERIFY(pictured >= 0);
    // Rows grow to their pictures.
    const QModelIndex cell = m_page->grdArama->model()->indexOfRow(pictured, 1);
    // A height above 60 pixels shows that autoRowHeight took effect for that row.
    QVERIFY(m_page->grdArama->view()->visualRect(cell).height() > 60);

    // Switching back restores the list procedure and the 42-wide icon column on field IMG.
    m_page->btnGorunumClick();
    QCOMPARE(m_page->view(), SearchPage::View::List);
    QCOMPARE(m_page->ListeProsedur(), QStringLiteral("ap_Liste"));
    QCOMPARE(m_page->btnGorunum->text(), QStringLiteral("Katalog Görünüm"));
    picture = m_page->grdArama->column("IMG");
    QCOMPARE(picture->field, QStringLiteral("IMG"));
    QCOMPARE(picture->kind, GridColumn::Kind::Icon);
    QCOMPARE(picture->width, 42);
    QVERIFY(!picture->autoRowHeight);
    QVERIFY(m_dialogs.messages().isEmpty());
}

void TestSearchPage::viewSwitchWithoutCriterionKeepsTheView() {
    const int logged = logCount();
    // Without a criterion, the switch is refused with the same message a search gives; the view,
    // the caption, the column and the log stay as they were.
    m_page->btnGorunumClick();
    QCOMPARE(m_dialogs.texts(), QStringList{"En az bir kriter seçmelisiniz..."});
    QCOMPARE(m_page->view(), SearchPage::View::List);
    QCOMPARE(m_page->btnGorunum->text(), QStringLiteral("Katalog Görünüm"));
    QCOMPARE(m_page->grdArama->column("IMG")->field, QStringLiteral("IMG"));
    QCOMPARE(logCount(), logged);
}

void TestSearchPage::typedGroupCodesReplaceTheGroupLists() {
    // loaded must be true for the profile part to apply; settingsCaptionTheColumns shows that an
    // unloaded settings object changes only the colours.
    PageSettings settings;
    settings.loaded = true;
    settings.profile.typedGroupCodes = true;
    // The boxes are shown by hand here. What applySettings is checked for is hiding the group list
    // with its label and showing the group-code label.
    m_page->edtOrjinalKodu->show();
    m_page->edtGrupKodu->show();
    m_page->applySettings(settings);
    QVERIFY(m_page->cmbAna->isHidden());
    QVERIFY(m_page->lblAna->isHidden());
    QVERIFY(!m_page->lblGrupKodu->isHidden());

    // The boxes' texts pass as they are, whatever the group lists hold.
    selectValue(m_page->cmbAna, "10");
    // The lists are set to other codes, to prove that the box texts win.
    selectValue(m_page->cmbAlt1, "10.02");
    m_page->edtOrjinalKodu->setText("40%");
    m_page->edtGrupKodu->setText("40.03");
    const QVariantMap parameters = m_page->searchParameters();
    // The main-group text passes as typed, "40%", without the extra % that a chosen group gets.
    QCOMPARE(parameters.value("ANAGRUP").toString(), QStringLiteral("40%"));
    QCOMPARE(parameters.value("ALTGRUP1").toString(), QStringLiteral("40.03"));
    // The lists are cleared, so the log text comes from the boxes alone.
    m_page->cmbAna->setCurrentIndex(-1);
    m_page->cmbAlt1->setCurrentIndex(-1);
    m_page->actBulExecute();
    QVERIFY(m_page->grdArama->rowCount() > 0);
    QCOMPARE(lastLogRow().value("KISIT1").toString(),
             QStringLiteral("[Orjinal Kodu]->{40%} [Grup Kodu]->{40.03} "));
}

void TestSearchPage::doubleClickActsByColumn_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("rowField");
    QTest::addColumn<QString>("rowValue");
    QTest::addColumn<bool>("ownWindow"); // equivalents in their own window
    QTest::addColumn<bool>("catalogue");
    QTest::addColumn<QString>("request"); // empty: none; "search": an equivalence search
    // rowField and rowValue choose which row to double-click: the first result row whose field,
    // once trimmed, equals the value.
    QTest::newRow("picture of a product with pictures") << "IMG"
                                                        << "IMG"
                                                        << "1" << false << false << "pictures";
    // A picture cell holding 0 requests nothing.
    QTest::newRow("picture cell without pictures") << "IMG"
                                                   << "IMG"
                                                   << "0" << false << false << "";
    // The catalogue view keeps the same double-click action on IMG.
    QTest::newRow("picture in the catalogue view") << "IMG"
                                                   << "IMG"
                                                   << "1" << false << true << "pictures";
    // Until the program has the equivalents window, the setting for it falls back to the
    // search of the group's members.
    QTest::newRow("equivalents window not there: a search") << "muadil"
                                                            << "muadil"
                                                            << "1" << true << false << "search";
    // Value 2 with the setting off also searches the group's members here. The menu entry in
    // equivalenceSearchLeavesTheHistory does not search for value 2.
    QTest::newRow("equivalents as a search") << "muadil"
                                             << "muadil"
                                             << "2" << false << false << "search";
    // Value 0 does nothing, even with the setting on.
    QTest::newRow("no equivalents") << "muadil"
                                    << "muadil"
                                    << "0" << true << false << "";
    // Brake discs belong to the brake job's complementary groups (searched for below). Until
    // the program has the complements window, the cell opens the order line like the others.
    QTest::newRow("complementary products") << "tamamlayici"
                                            << "tamamlayici"
                                            << "1" << false << false << "order";
    // stok_adi and LISTE_FIAT cells open the order line; the row is picked by IMG only to get some
    // row.
    QTest::newRow("name opens the order line") << "stok_adi"
                                               << "IMG"
                                               << "0" << false << false << "order";
    QTest::newRow("price opens the order line") << "LISTE_FIAT"
                                                << "IMG"
                                                << "1" << false << false << "order";
}

void TestSearchPage::doubleClickActsByColumn() {
    QFETCH(QString, column);
    QFETCH(QString, rowField);
    QFETCH(QString, rowValue);
    QFETCH(bool, ownWindow);
    QFETCH(bool, catalogue);
    QFETCH(QString, request);
    // MuadilUygulama carries the row's ownWindow setting.
    m_session->properties().MuadilUygulama = ownWindow;
    // The tamamlayici row is looked for in the "FREN DİSKİ" result, and every other row in the
    // "FREN" result.
    m_page->edtHizliArama->setText(column == "tamamlayici" ? "FREN DİSKİ" : "FREN");
    m_page->actBulExecute();
    if (catalogue)
        m_page->btnGorunumClick();
    const int row = rowWhere(rowField, rowValue);
    QVERIFY2(row >= 0, "no such row in the result");
    // The code and the group are read before the double click, because a search replaces the grid
    // rows.
    const QString code = field(row, "stok_kodu");
    const QString group = field(row, "muadil_kod");
    const int logged = logCount();
    // The newest history entry before the click, kept to prove that an equivalence search does not
    // replace it.
    const TArama newest = m_page->history().slot(3);

    doubleClickCell(row, column);

    if (request == "search") {
        // The group's members, found by a search the history does not keep.
        QVERIFY(m_workbench.calls.isEmpty());
        QCOMPARE(logCount(), logged + 1);
        QVERIFY(m_page->grdArama->rowCount() > 1);
        // Every member row shares the clicked row's group code.
        for (int member = 0; member < m_page->grdArama->rowCount(); ++member)
            QCOMPARE(field(member, "muadil_kod"), group);
        QCOMPARE(m_page->history().slot(3), newest);
        // The equivalence search leaves edtMuadil empty.
        QVERIFY(m_page->edtMuadil->text().isEmpty());
        return;
    }
    // Exactly one request, or none when the row expects nothing.
    QCOMPARE(m_workbench.requests(), request.isEmpty() ? QStringList{} : QStringList{request});
    if (request.isEmpty())
        return;
    const RecordingWorkbench::Call &call = m_workbench.calls.first();
    if (request == "pictures") {
        QCOMPARE(call.code, code);
        QCOMPARE(call.detail, field(row, "stok_adi"));
        // The picture window is handed the page's own result cursor.
        QCOMPARE(call.list, &m_page->resultCursor());
    } else if (request == "order") {
        QCOMPARE(call.code, code);
        // Requests from the result grid carry "liste" as their origin.
        QCOMPARE(call.detail, QStringLiteral("liste"));
    } else {
        QCOMPARE(call.code, code);
    }
}

void TestSearchPage::enterOpensTheOrderLineOfTheFocusedRow() {
    m_page->edtHizliArama->setText("BALATA");
    m_page->actBulExecute();
    focusGrid();
    // Row 3 rather than row 0, so the request can be seen to follow the current row.
    m_page->grdArama->setCurrentRow(3);
    QTest::keyClick(m_page->grdArama->view(), Qt::Key_Return);
    QCOMPARE(m_workbench.requests(), QStringList{"order"});
    QCOMPARE(m_workbench.calls.first().code, field(3, "stok_kodu"));
    QCOMPARE(m_workbench.calls.first().detail, QStringLiteral("liste"));
    // No search ran from the key.
    QCOMPARE(lastLogRow().value("KISIT1").toString(), QStringLiteral("[Hızlı Arama]->{BALATA} "));

    // While the grid has the focus "Bul" is no default button.
    QVERIFY(!m_page->btnBul->isDefault());
    m_page->edtHizliArama->setFocus();
    // With the focus back in a criterion control, btnBul is the default button again.
    QVERIFY(m_page->btnBul->isDefault());
}

void TestSearchPage::pictureWindowBrowsesTheResult() {
    m_page->edtHizliArama->setText("FREN");
    m_page->actBulExecute();
    // The first row with pictures; its index becomes the cursor's current row.
    const int row = rowWhere("IMG", "1");
    QVERIFY(row >= 0);
    // Created before the double click, and cleared below so that only moves made through the
    // cursor are counted.
    QSignalSpy moves(m_page.get(), &SearchPage::currentProductChanged);
    ProductCursor *list = nullptr;
    m_workbench.calls.clear();
    doubleClickCell(row, "IMG");
    QCOMPARE(m_workbench.requests(), QStringList{"pictures"});
    list = m_workbench.calls.first().list;
    QVERIFY(list);
    // The cursor spans every result row, not just the clicked one.
    QCOMPARE(list->count(), m_page->grdArama->rowCount());
    QCOMPARE(list->current(), row);
    QCOMPARE(list->stockCode(row), field(row, "stok_kodu"));
    QCOMPARE(list->stockName(row), field(row, "stok_adi"));

    // Moving through the list moves the grid, and the product panel hears of it.
    moves.clear();
    // setCurrent on the cursor moves the grid's current row and emits currentProductChanged once,
    // with that row.
    list->setCurrent(row + 1);
    QCOMPARE(m_page->grdArama->currentRow(), row + 1);
    QCOMPARE(moves.size(), 1);
    QCOMPARE(moves.first().first().value<DataGridRow>().index(), row + 1);
    // An index equal to count lies past the end: the current row stays at row + 1, and stockCode
    // gives an empty string.
    list->setCurrent(list->count());
    QCOMPARE(list->current(), row + 1);
    QCOMPARE(list->stockCode(list->count()), QString());
}

void TestSearchPage::pictureCommandNeedsThePageAndAPicture() {
    m_page->edtHizliArama->setText("FREN");
    m_page->actBulExecute();
    const int pictured = rowWhere("IMG", "1");
    const int plain = rowWhere("IMG", "0");
    QVERIFY(pictured >= 0 && plain >= 0);

    // The current row has no picture, so the command does nothing.
    m_page->grdArama->setCurrentRow(plain);
    m_page->actResimGosterExecute();
    QVERIFY(m_workbench.calls.isEmpty());

    m_page->grdArama->setCurrentRow(pictured);
    // A row with pictures, but another page is current, so the command still does nothing.
    m_shell.current = QStringLiteral("tabSepet");
    m_page->actResimGosterExecute();
    QVERIFY(m_workbench.calls.isEmpty());

    m_shell.current = QStringLiteral("tabArama");
    // On the search page with a picture row, the request goes out with that row's code and the
    // result cursor.
    m_page->actResimGosterExecute();
    QCOMPARE(m_workbench.requests(), QStringList{"pictures"});
    QCOMPARE(m_workbench.calls.first().code, field(pictured, "stok_kodu"));
    QCOMPARE(m_workbench.calls.first().list, &m_page->resultCursor());

    // After clearing there is no result, so the command does nothing.
    m_page->actTemizleExecute();
    m_workbench.calls.clear();
    m_page->actResimGosterExecute();
    QVERIFY(m_workbench.calls.isEmpty());
}

void TestSearchPage::equivalenceSearchLeavesTheHistory() {
    m_page->edtHizliArama->setText("FREN DİSKİ");
    m_page->actBulExecute();
    // The newest history slot holds the quick text of the search just run.
    const TArama newest = m_page->history().slot(3);
    QCOMPARE(newest.Hizli, QStringLiteral("FREN DİSKİ"));
    const int row = rowWhere("muadil", "1");
    QVERIFY(row >= 0);
    const QString group = field(row, "muadil_kod");
    // The menu entry acts on the current row.
    m_page->grdArama->setCurrentRow(row);

    m_page->MuadilleriniGster1Click();

    QVERIFY(m_page->grdArama->rowCount() > 1);
    for (int member = 0; member < m_page->grdArama->rowCount(); ++member)
        QCOMPARE(field(member, "muadil_kod"), group);
    QVERIFY(m_page->edtMuadil->text().isEmpty());
    // Both the equivalence box and the quick-search box are empty after the equivalence search.
    QVERIFY(m_page->edtHizliArama->text().isEmpty());
    QCOMPARE(m_page->history().slot(3), newest);
    // The log names the criterion "Muadil", with the group code as its value.
    QCOMPARE(lastLogRow().value("KISIT1").toString(), "[Muadil]->{" + group + "} ");

    // Only products whose equivalents are in stock offer the search.
    const int logged = logCount();
    const int outOfStock = rowWhere("muadil", "2");
    // The demo data may hold no such row; in that case this check is skipped.
    if (outOfStock >= 0) {
        m_page->grdArama->setCurrentRow(outOfStock);
        m_page->MuadilleriniGster1Click();
        QCOMPARE(logCount(), logged);
    }
}

void TestSearchPage::resultMenuEntries() {
    // The watch list and the stock movements are not in the program yet: their entries stay
    // out of sight.
    QStringList entries;
    // Each entry is written as text, shortcut and visibility, so order, key and visibility are
    // checked in one comparison. An entry without a shortcut shows two spaces between its bars.
    for (const QAction *action : m_page->grdArama->contextMenu()->actions())
        entries.append(action->text() + " | " + action->shortcut().toString() + " | " +
                       (action->isVisible() ? "shown" : "hidden"));
    // Eleven entries, in this fixed order.
    QCOMPARE(entries, (QStringList{
                          "Takip Listesine Ekle |  | hidden",
                          "Alan Ayarları |  | shown",
                          "Resim Göster | Ctrl+R | shown",
                          "Muadillerini Göster | Ctrl+D | shown",
                          "Tamamlayıcı Ürünleri Göster |  | hidden",
                          "Excel'e Aktar |  | hidden",
                          "Cari Bazda Stok Hareket | Ctrl+W | hidden",
                          "Stok Hareket | Ctrl+Q | hidden",
                          "Stok Kodu Kopyala | Ctrl+C | shown",
                          "Stok Bazında Sipariş Bakiyelerini Göster |  | hidden",
                          "Cari Bazında Sipariş Bakiyelerini Göster |  | hidden",
                      }));
}

void TestSearchPage::shortcutsActInTheResultGridsOnly_data() {
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<bool>("gridFocused");
    QTest::addColumn<QString>("shownEntry"); // a hidden entry the profile shows
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("searches");
    // Ctrl+W and Ctrl+Q come with the stock movements; until then the program switches them
    // off (checked on the assembled program).
    QTest::newRow("Ctrl+D in the grid") << QByteArray("equivalentsShortcut") << true << ""
                                        << "" << 1;
    // Same slot as the row above, but with the focus in the quick-search box: no search runs,
    // where the grid focus ran one.
    QTest::newRow("Ctrl+D in the quick-search box")
        << QByteArray("equivalentsShortcut") << false << ""
        << "" << 0;
}

void TestSearchPage::shortcutsActInTheResultGridsOnly() {
    QFETCH(QByteArray, slot);
    QFETCH(bool, gridFocused);
    QFETCH(QString, shownEntry);
    QFETCH(QString, request);
    QFETCH(int, searches);
    m_page->edtHizliArama->setText("FREN DİSKİ");
    m_page->actBulExecute();
    // A row with equivalents in stock, so that Ctrl+D has something to search.
    const int row = rowWhere("muadil", "1");
    QVERIFY(row >= 0);
    m_page->grdArama->setCurrentRow(row);
    const QString code = field(row, "stok_kodu");
    // A row can first make a hidden entry visible by its object name; findChild looks for it among
    // the page's children.
    if (!shownEntry.isEmpty())
        m_page->findChild<QAction *>(shownEntry)->setVisible(true);
    if (gridFocused)
        focusGrid();
    else
        m_page->edtHizliArama->setFocus();
    const int logged = logCount();

    // invokeMethod by name returns false, failing this QVERIFY, unless slot names an invokable
    // member of SearchPage.
    QVERIFY(QMetaObject::invokeMethod(m_page.get(), slot.constData()));

    QStringList made;
    // The request and its detail are joined, so an expected entry would read, for example, "order
    // liste".
    for (const RecordingWorkbench::Call &call : m_workbench.calls)
        made.append(call.request + " " + call.detail);
    QCOMPARE(made, request.isEmpty() ? QStringList{} : QStringList{request});
    if (!request.isEmpty())
        QCOMPARE(m_workbench.calls.first().code, code);
    QCOMPARE(logCount(), logged + searches);
}

void TestSearchPage::menuEntriesActOnTheFocusedRow() {
    m_page->edtHizliArama->setText("FREN DİSKİ");
    m_page->actBulExecute();
    // A row with complementary products in the "FREN DİSKİ" result.
    const int row = rowWhere("tamamlayici", "1");
    QVERIFY(row >= 0);
    m_page->grdArama->setCurrentRow(row);
    // Entries whose work the program does not do yet stay out of sight, whatever the roles
    // say; the column settings are the main window's.
    PageSettings settings;
    settings.loaded = true;
    // These roles would show the balance entries; the entries are expected to stay hidden anyway.
    settings.roles.stockBalanceMenus = true;
    m_page->applySettings(settings);
    for (QAction *entry : {m_page->mnTakipListesineEkle, m_page->amamlaycrnleriGster1,
                           m_page->mnCariBazdaStokHareket, m_page->mnStokHareket,
                           m_page->mnStokSiparisBakiye, m_page->mnCariSiparisBakiye})
        QVERIFY2(!entry->isVisible(), qPrintable(entry->objectName()));
    m_page->mnAlanAyarlari->trigger();
    // The column settings go to the shell; the workbench gets nothing.
    QCOMPARE(m_shell.columnSettingsShown, 1);
    QVERIFY(m_workbench.calls.isEmpty());

    // "Stok Kodu Kopyala" copies the focused cell, from the grid with the focus.
    focusGrid();
    // The current cell is set in the stok_adi column, so the copy can be seen to take the focused
    // cell's text rather than always the stock code.
    m_page->grdArama->view()->setCurrentIndex(m_page->grdArama->model()->indexOfRow(
        row, m_page->grdArama->model()->modelColumnOf("stok_adi")));
    m_page->copyShortcut();
    QCOMPARE(QGuiApplication::clipboard()->text(), field(row, "stok_adi"));
    // "Excel'e Aktar" asks where to save the grid; a cancelled question writes nothing.
    m_page->mnExcelAktar->trigger();
    // The export asks exactly one question, a save-file dialog, which ScriptedDialogs records.
    QCOMPARE(m_dialogs.messages().size(), 1);
    QCOMPARE(m_dialogs.messages().first().shown, ScriptedDialogs::Shown::SaveFile);
}

void TestSearchPage::brandLabelOpensTheBrandList() {
    // Until the brand list is there, the label does nothing.
    const int logged = logCount();
    // A click on the label runs no search and shows no message.
    QTest::mouseClick(m_page->lblTedarikci, Qt::LeftButton);
    QCOMPARE(logCount(), logged);
    QVERIFY(m_dialogs.messages().isEmpty());
}

void TestSearchPage::customerChange_data() {
    QTest::addColumn<bool>("basketActive");
    QTest::addColumn<bool>("criterion");
    QTest::addColumn<QString>("outcome");
    // The basket page reads itself for the new customer; the search is left as it is.
    QTest::newRow("basket page active") << true << true << "kept";
    QTest::newRow("criteria set") << false << true << "search";
    // Without a criterion, the result is closed instead of searched again, and no message appears,
    // unlike a refused search.
    QTest::newRow("no criterion") << false << false << "cleared";
}

void TestSearchPage::customerChange() {
    QFETCH(bool, basketActive);
    QFETCH(bool, criterion);
    QFETCH(QString, outcome);
    m_page->edtHizliArama->setText("FİLTRE");
    m_page->actBulExecute();
    // The text is removed after the search, so the result is open while no criterion remains.
    if (!criterion)
        m_page->edtHizliArama->clear();
    m_shell.current = basketActive ? QStringLiteral("tabSepet") : QStringLiteral("tabArama");
    const int logged = logCount();
    // A new customer code, which a repeated search must send as CARIKOD.
    m_session->user().CariKodu = "120.05.012";

    m_page->customerChanged();

    // One new log row, only when the page searches again.
    QCOMPARE(logCount(), logged + (outcome == "search" ? 1 : 0));
    if (outcome == "search") {
        // The same products, priced for the new customer.
        QCOMPARE(m_page->searchParameters().value("CARIKOD").toString(), "120.05.012");
        QCOMPARE(gridCodes(), procedureCodes(m_page->searchParameters()));
    }
    // The result stays open when kept or searched again, and closes only when cleared.
    QCOMPARE(m_page->isResultOpen(), outcome != "cleared");
    QVERIFY(m_dialogs.messages().isEmpty());
}

void TestSearchPage::productRowFollowsTheResult() {
    // The spy is set up before the first search, so the signal sent when the result opens is
    // caught.
    QSignalSpy rows(m_page.get(), &SearchPage::currentProductChanged);
    m_page->edtHizliArama->setText("BALATA");
    m_page->actBulExecute();
    // Once when the result opens, on its first row.
    QCOMPARE(rows.size(), 1);
    // Each signal carries a DataGridRow, whose value reads fields by name.
    DataGridRow row = rows.takeFirst().first().value<DataGridRow>();
    QVERIFY(row.isValid());
    QCOMPARE(row.index(), 0);
    QCOMPARE(row.value("stok_kodu").toString(), field(0, "stok_kodu"));

    focusGrid();
    // Moving down with the keyboard emits once more, for row 1.
    QTest::keyClick(m_page->grdArama->view(), Qt::Key_Down);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.takeFirst().first().value<DataGridRow>().index(), 1);

    // A result without rows tells of no row.
    m_page->edtHizliArama->setText("XQZW");
    // A word that finds nothing in the demo data.
    m_page->actBulExecute();
    QCOMPARE(rows.size(), 1);
    // An empty result still emits once, with an invalid row.
    QVERIFY(!rows.takeFirst().first().value<DataGridRow>().isValid());
    QVERIFY(!m_page->currentProduct().isValid());
    // Clearing closes the result without telling of a row; it tells of the closing.
    QSignalSpy closed(m_page.get(), &SearchPage::resultClosed);
    m_page->actTemizleExecute();
    QCOMPARE(rows.size(), 0);
    QCOMPARE(closed.size(), 1);
}

void TestSearchPage::settingsCaptionTheColumns() {
    PageSettings settings;
    // The colours apply even though loaded is false. The caption "Stok " keeps its trailing space.
    settings.grid.firstRow = QColor(1, 2, 3);
    settings.grid.selection = QColor(4, 5, 6);
    m_page->applySettings(settings);
    QCOMPARE(m_page->grdArama->gridStyle().firstRow, QColor(1, 2, 3));
    QCOMPARE(m_page->grdArama->gridStyle().selection, QColor(4, 5, 6));
    // Before login only the colours apply.
    QCOMPARE(m_page->grdArama->column("stok_durum")->caption, QStringLiteral("Stok "));

    settings.loaded = true;
    // Stock captions go by position: stok_durum and stok_bakiye take the first, stok_bakiye1 the
    // second, and stok_durum2 the third.
    settings.stockStatusCaptions = {"İSTANBUL", "ANKARA", "İZMİR"};
    // Rate columns take discount captions by their number, whatever the letter case: oran1 takes
    // the first, ORAN5 the fifth and ORAN7 the seventh.
    settings.discountCaptions = {"G1", "G2", "G3", "S1", "KMP", "S3", "ÖZEL"};
    m_page->applySettings(settings);
    const DataGrid *grid = m_page->grdArama;
    QCOMPARE(grid->column("stok_durum")->caption, QStringLiteral("İSTANBUL"));
    QCOMPARE(grid->column("stok_durum2")->caption, QStringLiteral("İZMİR"));
    QCOMPARE(grid->column("stok_bakiye")->caption, QStringLiteral("İSTANBUL"));
    QCOMPARE(grid->column("stok_bakiye1")->caption, QStringLiteral("ANKARA"));
    QCOMPARE(grid->column("oran1")->caption, QStringLiteral("G1"));
    QCOMPARE(grid->column("ORAN5")->caption, QStringLiteral("KMP"));
    QCOMPARE(grid->column("ORAN7")->caption, QStringLiteral("ÖZEL"));
    // Settings without the typed-group-codes profile leave the group list in place.
    QVERIFY(!m_page->typedGroupCodes());
    QVERIFY(!m_page->cmbAna->isHidden());
}

void TestSearchPage::layoutTargetsFindTheGridAndControls() {
    LayoutTargets targets;
    // The page registers its grid and controls under their object names.
    m_page->registerLayoutTargets(targets);
    QCOMPARE(targets.grid("grdArama"), m_page->grdArama);
    QStringList names;
    for (const GridColumn &column : m_page->grdArama->columns())
        names.append(column.name);
    // Forty columns in this order; layout profiles address them by these names.
    QCOMPARE(
        names,
        (QStringList{
            "IMG",           "stok_kodu",      "stok_adi",     "Marka",         "arac_marka",
            "olcu_br1",      "br1_payda",      "br2_payda",    "stok_durum",    "stok_durum1",
            "stok_durum2",   "TSTOKDURUM",     "stok_bakiye",  "stok_bakiye1",  "stok_bakiye2",
            "LISTE_FIAT",    "KAMPANYA_FIAT",  "oran1",        "oran2",         "oran3",
            "oran4",         "ORAN5",          "ORAN6",        "ORAN7",         "netmaliyet",
            "KDVNETMALIYET", "sizin_fiat",     "muadil",       "tamamlayici",   "uretici_kodu",
            "raf_kodu",      "KAMPANYA",       "KMP_ACIKLAMA", "STOKICON",      "STOKNOT",
            "DOV_FIAT",      "DOVIZ_ACIKLAMA", "STOKPUAN",     "STOKPUANDEGER", "ACIKLAMA",
        }));
    // ACIKLAMA exists but starts hidden.
    QVERIFY(!m_page->grdArama->column("ACIKLAMA")->visible);
    // A search without a campaign-price field keeps the column, empty.
    m_page->edtHizliArama->setText("BALATA");
    m_page->actBulExecute();
    QVERIFY(m_page->grdArama->column("KAMPANYA_FIAT"));

    // What the company profiles adjust: the catalogue-view button appears and the
    // quick-search box makes room for it; the typed codes appear with their labels.
    QCOMPARE(m_page->edtHizliArama->width(), 494);
    // The box starts 494 wide. setControlVisible returns true for names it knows, and fixing the
    // box at 400 makes the room a profile gives the view button.
    QVERIFY(targets.setControlVisible("btnGorunum", true));
    targets.control("edtHizliArama")->setFixedWidth(400);
    // Showing edtOrjinalKodu shows its label too, while lblGrupKodu stays hidden because its own
    // box was not shown.
    QVERIFY(targets.setControlVisible("edtOrjinalKodu", true));
    QVERIFY(targets.setControlVisible("chkLDYedek", true));
    QVERIFY(!m_page->btnGorunum->isHidden());
    QCOMPARE(m_page->edtHizliArama->width(), 400);
    QVERIFY(!m_page->lblOrjinalKodu->isHidden());
    QVERIFY(m_page->lblGrupKodu->isHidden());
    // Hiding the brand list hides its label lblTedarikci as well.
    QVERIFY(targets.setControlVisible("cmbMarka", false));
    QVERIFY(m_page->lblTedarikci->isHidden());
    // These names must be registered, whether or not they are shown.
    for (const char *name : {"edtGrupKodu", "lblTedarikci", "cmbAlt2", "pnlBanner",
                             "pnlYuruyenYazi", "btnBul", "cmbDurum"})
        QVERIFY2(targets.control(name), name);
    QVERIFY(targets.setColumnVisible("grdArama", "stok_durum1", true));
}

void TestSearchPage::placesForOtherParts() {
    // Once set, both widgets become Qt children of the page and are deleted with it.
    auto *legend = new QLabel("lejant");
    auto *panel = new QFrame;
    panel->setMinimumHeight(60);
    m_page->setLegend(legend);
    m_page->setProductPanel(panel);
    QCOMPARE(legend->parentWidget(), m_page.get());
    QCOMPARE(panel->parentWidget(), m_page.get());
    // QTRY waits until the layout has placed and shown both widgets.
    QTRY_VERIFY(legend->isVisible() && panel->isVisible());
    // The legend above the results, the product panel under them.
    QTRY_VERIFY(legend->geometry().bottom() <= m_page->grdArama->geometry().top());
    QTRY_VERIFY(panel->geometry().top() >= m_page->grdArama->geometry().bottom());
    // pnlBanner, pnlYuruyenYazi and the two equivalence and complement boxes stay hidden once the
    // legend and panel are in place.
    QVERIFY(m_page->pnlBanner->isHidden());
    QVERIFY(m_page->pnlYuruyenYazi->isHidden());
    QVERIFY(m_page->edtMuadil->isHidden());
    QVERIFY(m_page->edtTamamlayici->isHidden());
}

void TestSearchPage::oemGridSharesMenuAndEnter() {
    DataGrid oem;
    // One wide text column, holding a single row of OEM numbers.
    oem.setColumns({GridColumn::text("BILGI", "Oem Numaraları", "BILGI", 800)});
    oem.setRows(db::RowSet({"BILGI"}, {{"77 01 208 174"}}));
    // The OEM grid gets the same action objects as the result grid, so the two action lists
    // compare equal.
    m_page->attachOemGrid(&oem);
    QCOMPARE(oem.contextMenu()->actions(), m_page->grdArama->contextMenu()->actions());

    m_page->edtHizliArama->setText("BALATA");
    m_page->actBulExecute();
    // Row 2 is current in the result grid.
    m_page->grdArama->setCurrentRow(2);
    oem.show();
    // The OEM grid is a separate top-level window and must be active before its view can take the
    // focus.
    oem.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&oem));
    oem.view()->setFocus();
    // Enter in the OEM grid opens the order line for the result grid's current row, not for the
    // OEM grid's own row.
    QTest::keyClick(oem.view(), Qt::Key_Return);
    QCOMPARE(m_workbench.requests(), QStringList{"order"});
    QCOMPARE(m_workbench.calls.first().code, field(2, "stok_kodu"));
}

QTEST_MAIN(TestSearchPage)
#include "tst_searchpage.moc"
