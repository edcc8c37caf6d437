/*
 * Tests the basket page against a fresh copy of the demo company database for each test, driving
 * real widgets. Each test checks both what the grid and the total fields show and what lands in
 * tb_sepet. init builds a Terminal logged in as a dealer on terminal 1 for kCustomer, whose demo
 * basket holds four rows. It also builds a page whose shell and workbench hooks append to
 * m_hookCalls. Dialog answers are queued in advance through the terminal's ScriptedDialogs, and
 * modal windows are caught by the ModalRunner interceptor, which fills them and returns their
 * result. Helpers read the grid's rows and the table directly, so expectations can be stated in
 * row keys and stock codes.
 */
#include "OrderingFixture.h"
#include "core/NumberFormat.h"
#include "core/TProperties.h"
#include "db/DbError.h"
#include "ordering/BasketPage.h"
#include "ordering/BasketStore.h"
#include "ordering/BoundLookup.h"
#include "ordering/TfrmSiparisEkle.h"
#include "ui/DataGridView.h"
#include "ui/RowSetModel.h"
#include "ui/TBaseRehberForm.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <functional>

// The basket page on the demo database with real widgets: what it shows and totals, the ticks,
// the deletes, the user's and the whole basket seen from two terminals of one customer, the
// openers of other windows, and the customer and open-basket choices.
class TestBasketPage : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before every test function and cleanup after it, so no test sees another's
    // database changes or hook calls.
    void init();
    void cleanup();
    void columnsCarryTheFieldNames();
    void totalsAreTheServersForTheTickedRows();
    void emptyBasketShowsZerosAndAsksNothing();
    void untickingEveryRowMakesTheGeneralTotalZero();
    void tickInARowIsPostedAndTotalled();
    void twoTerminalsOfOneCustomer_data();
    void twoTerminalsOfOneCustomer();
    void deleteRow_data();
    void deleteRow();
    void deleteBasket_data();
    void deleteBasket();
    void failedDeleteStillReadsTheBasket();
    void focusReturnsToItsRow();
    void doubleClickOpensWhatTheColumnSays();
    void quantityChangeOpensTheOrderLineWindow();
    void copyTakesTheFocusedCellBeforeTheWindowShortcut();
    void exportEntryVisibility_data();
    void exportEntryVisibility();
    void settingsGiveCaptionsColumnsAndShippingLocations();
    void campaignRowsAndBalanceColours();
    void statusHints_data();
    void statusHints();
    void readsAgainOnShowAndCustomerChange();
    void sepetDoluMu_data();
    void sepetDoluMu();
    void failedReadLeavesTheBasketClosed();
    void openBasketLookups_data();
    void openBasketLookups();
    void representativeCodeIsBoundInTheLookup();
    void representativeCustomerChoice_data();
    void representativeCustomerChoice();
    void dealerChoosesAmongItsAccounts_data();
    void dealerChoosesAmongItsAccounts();
    void orderButtonHandsOver();

private:
    // Installs the recording hooks on the terminal's shell and workbench, then builds a page on
    // that terminal's session.
    std::unique_ptr<BasketPage> makePage(Terminal &terminal);
    // The keys the grid shows, in its order.
    static QList<qlonglong> shownKeys(const BasketPage &page);
    // Sums a numeric result field over every grid row, or only over the ticked rows, to compare
    // with the server's totals.
    static double columnSum(const BasketPage &page, const QString &field, bool tickedOnly);
    static int rowOf(const BasketPage &page, const QString &stokKodu);
    // Keys of kCustomer's basket rows for one terminal number, read from the table, not from the
    // grid.
    QList<qlonglong> keysOf(Terminal &terminal, int terminalNo);
    // Adds a basket row through BasketStore as the terminal's user and returns its key.
    qlonglong insertRow(Terminal &terminal, const QString &stokKodu, double miktar);

    // A new directory per test holds the database copy and the session folder; replacing the
    // pointer removes the previous directory.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_database;
    std::unique_ptr<Terminal> m_terminal;
    std::unique_ptr<BasketPage> m_page;
    // Calls made through the hooks that makePage installs, in the order they happened.
    QStringList m_hookCalls;
};

namespace {
// The dealer account whose demo basket holds the rows with keys 173 to 176.
const QString kCustomer = QStringLiteral("120.01.001");
// An account with no basket rows.
const QString kEmptyCustomer = QStringLiteral("120.01.002");
// The money pattern given to NumberFormat::formatFloat, so the expected panel texts come from the
// same formatter rather than from literal strings.
const QString kMoney = QStringLiteral(",0.00;-,0.00");
} // namespace

void TestBasketPage::init() {
    // A new copy for each test, so deletes, updates and triggers made by one test never reach the
    // next.
    m_dir = std::make_unique<QTemporaryDir>();
    m_database = DemoDatabaseCopy::into(m_dir->path());
    m_terminal = std::make_unique<Terminal>(m_database, m_dir->path());
    m_terminal->loginDealer(kCustomer, 1);
    m_hookCalls.clear();
    // m_hookCalls is cleared before the page is built, so it holds only the calls that later
    // actions cause.
    m_page = makePage(*m_terminal);
}

void TestBasketPage::cleanup() {
    // The page goes first: it was built on the terminal's session, shell and workbench.
    m_page.reset();
    m_terminal.reset();
}

std::unique_ptr<BasketPage> TestBasketPage::makePage(Terminal &terminal) {
    // What the main window and the catalogue do for the basket, recorded.
    terminal.shell.onLoadCustomer = [this, &terminal](const QString &code) {
        m_hookCalls.append("loadCustomer " + code);
        TProgramUser &user = terminal.user();
        user.MusteriYukle(terminal.db(), code, user.TerninalNo);
    };
    // A clear-search handler is registered only when the workbench has none yet.
    if (!terminal.workbench.serves(Workbench::Request::ClearSearch))
        terminal.workbench.serveClearSearch([this] { m_hookCalls.append("clearSearch"); });
    return std::make_unique<BasketPage>(*terminal.session, terminal.shell, terminal.workbench);
}

QList<qlonglong> TestBasketPage::shownKeys(const BasketPage &page) {
    QList<qlonglong> keys;
    const db::RowSet &rows = page.grdSepet->rows();
    for (int row = 0; row < rows.rowCount(); ++row)
        keys.append(DataGridRow(&rows, row).value("INCKEYNO").toLongLong());
    return keys;
}

double TestBasketPage::columnSum(const BasketPage &page, const QString &field, bool tickedOnly) {
    double sum = 0;
    const db::RowSet &rows = page.grdSepet->rows();
    for (int row = 0; row < rows.rowCount(); ++row) {
        const DataGridRow line(&rows, row);
        // With tickedOnly set, only rows whose sp_onay value GridColumn::isTrue accepts are
        // summed.
        if (!tickedOnly || GridColumn::isTrue(line.value("sp_onay")))
            sum += line.value(field).toDouble();
    }
    return sum;
}

int TestBasketPage::rowOf(const BasketPage &page, const QString &stokKodu) {
    const db::RowSet &rows = page.grdSepet->rows();
    for (int row = 0; row < rows.rowCount(); ++row) {
        if (DataGridRow(&rows, row).value("stok_kodu").toString() == stokKodu)
            return row;
    }
    // -1 when the code is not in the grid; the tests pass only codes the basket holds.
    return -1;
}

QList<qlonglong> TestBasketPage::keysOf(Terminal &terminal, int terminalNo) {
    // Reads the table rather than the page, so it also sees rows that another terminal added or
    // removed without a refresh.
    db::Query query(terminal.db(), "SELECT inckeyno FROM tb_sepet WHERE cari_kodu=:c AND "
                                   "terminal_no=:t ORDER BY inckeyno");
    query.bind("c", kCustomer);
    query.bind("t", terminalNo);
    db::RowSet &rows = query.open();
    QList<qlonglong> keys;
    for (rows.first(); !rows.atEnd(); rows.next())
        keys.append(rows.value(0).toLongLong());
    return keys;
}

qlonglong TestBasketPage::insertRow(Terminal &terminal, const QString &stokKodu, double miktar) {
    BasketStore::Row row;
    row.stokKodu = stokKodu;
    row.miktar = miktar;
    BasketStore(terminal.db(), terminal.user()).insertRow(row);
    // Taking the largest key in the table relies on the new row getting the highest key.
    return terminal.value("SELECT MAX(inckeyno) FROM tb_sepet").toLongLong();
}

void TestBasketPage::columnsCarryTheFieldNames() {
    QStringList names;
    QStringList hidden;
    for (const GridColumn &column : m_page->grdSepet->columns()) {
        names.append(column.name);
        if (!column.visible)
            hidden.append(column.name);
        // Every column shows the result field it is named after.
        QCOMPARE(column.field, column.name);
    }
    // All columns in the page's order, hidden ones included.
    QCOMPARE(names, (QStringList{"sp_onay",        "stok_kodu",    "STOK_ADI",      "IMG",
                                 "sp_not",         "sepet_kayit",  "uretici_kodu",  "kayit_zamani",
                                 "marka",          "muadil",       "miktar",        "stok_durum",
                                 "stok_durum1",    "stok_durum2",  "TSTOKDURUM",    "STOK_BAKIYE",
                                 "STOK_BAKIYE1",   "STOK_BAKIYE2", "olcu_br1",      "Liste_fiat",
                                 "ORAN1",          "ORAN2",        "ORAN3",         "ORAN4",
                                 "ORAN5",          "ORAN6",        "ORAN7",         "cep_isk",
                                 "OZELFIYAT",      "NETMALIYET",   "KDVNETMALIYET", "NETTOPLAM",
                                 "KDVLINETTOPLAM", "KAMPANYA"}));
    // These columns exist but start hidden; settings and layout targets can show some of them, as
    // later tests do.
    QCOMPARE(hidden,
             (QStringList{"stok_durum1", "stok_durum2", "STOK_BAKIYE1", "STOK_BAKIYE2", "ORAN1",
                          "ORAN2", "ORAN3", "ORAN6", "cep_isk", "OZELFIYAT", "KAMPANYA"}));
    // Only the tick can be changed in the grid.
    for (const GridColumn &column : m_page->grdSepet->columns())
        QCOMPARE(column.isEditable(), column.name == QStringLiteral("sp_onay"));

    // ZRL-01417 is the demo row with eight pieces and with equivalents.
    m_page->actSepetOpen();
    DataGrid *grid = m_page->grdSepet;
    const int row = rowOf(*m_page, "ZRL-01417");
    QVERIFY(row >= 0);
    QCOMPARE(grid->displayText(row, "miktar"), QStringLiteral("8"));
    // Prices are formatted with the page's money pattern.
    QCOMPARE(grid->displayText(row, "Liste_fiat"),
             NumberFormat::formatFloat(
                 kMoney, DataGridRow(&grid->rows(), row).value("Liste_fiat").toDouble()));
    // The net cost is shown with three decimals: three characters follow its last comma.
    QCOMPARE(grid->displayText(row, "NETMALIYET").split(u',').last().size(), 3);
    // The demo basket is dated on the day the database was built, at 09:12.
    const QDateTime recorded = QDateTime::fromString(
        DataGridRow(&grid->rows(), row).value("kayit_zamani").toString().left(16),
        "yyyy-MM-dd HH:mm");
    QCOMPARE(recorded.time(), QTime(9, 12));
    // The stored time text starts as yyyy-MM-dd HH:mm and is shown as dd.MM.yyyy HH:mm.
    QCOMPARE(grid->displayText(row, "kayit_zamani"), recorded.toString("dd.MM.yyyy HH:mm"));
    // The number of equivalents, nothing for none.
    QVERIFY(DataGridRow(&grid->rows(), row).value("muadil").toInt() > 0);
    QCOMPARE(grid->displayText(row, "muadil"),
             DataGridRow(&grid->rows(), row).value("muadil").toString());
    // TKN-02020 has no equivalents, so its cell is blank rather than showing 0.
    QCOMPARE(grid->displayText(rowOf(*m_page, "TKN-02020"), "muadil"), QString());
    // Eight, two, one and one pieces in four rows.
    QCOMPARE(grid->footerText("miktar"), QStringLiteral("T.Miktar 12"));
    // The stock code footer counts the rows.
    QCOMPARE(grid->footerText("stok_kodu"), QStringLiteral("4"));
}

void TestBasketPage::totalsAreTheServersForTheTickedRows() {
    // basketRead is emitted once for each reading of the basket, so its count shows how many reads
    // an action caused.
    QSignalSpy read(m_page.get(), &BasketPage::basketRead);
    m_page->actSepetOpen();
    QCOMPARE(read.size(), 1);
    QVERIFY(m_page->isOpen());
    // With no choice made, the page shows the whole basket in key order.
    QCOMPARE(shownKeys(*m_page), (QList<qlonglong>{173, 174, 175, 176}));
    const BasketStore::Totals &totals = m_page->totals();
    // The server's totals agree with its own row amounts...
    QVERIFY(qAbs(totals.brutTutar - columnSum(*m_page, "BRUTTOPLAM", true)) < 0.005);
    QVERIFY(qAbs(totals.toplamIsk - columnSum(*m_page, "ISKONTO", true)) < 0.005);
    QVERIFY(qAbs(totals.satirIsk - columnSum(*m_page, "SATIRISKONTO", true)) < 0.005);
    QVERIFY(qAbs(totals.kdv - columnSum(*m_page, "KDVTUTARI", true)) < 0.005);
    QVERIFY(qAbs(totals.araToplam() - columnSum(*m_page, "NETTOPLAM", true)) < 0.01);
    QVERIFY(qAbs(totals.genelToplam() - columnSum(*m_page, "KDVLINETTOPLAM", true)) < 0.01);
    QVERIFY(totals.toplamIsk > 0);
    // ...and the panel shows them by its rules.
    const auto money = [](double value) {
        return NumberFormat::formatFloat(kMoney, value);
    };
    QCOMPARE(m_page->numBrutTutar->text(), money(totals.brutTutar));
    QCOMPARE(m_page->numIskonto->text(), money(totals.toplamIsk));
    QCOMPARE(m_page->numSatirIskTutar->text(), money(totals.satirIsk));
    // The panel derives the subtotal as gross minus total discount, and the general total as that
    // subtotal plus kdv, from the server's totals.
    QCOMPARE(m_page->numAraToplam->text(), money(totals.brutTutar - totals.toplamIsk));
    QCOMPARE(m_page->numKDV->text(), money(totals.kdv));
    QCOMPARE(m_page->numGenelToplam->text(),
             money(totals.brutTutar - totals.toplamIsk + totals.kdv));
    // genelToplam() gives the same sum rounded to two decimals, as a number rather than text.
    QCOMPARE(m_page->genelToplam(),
             NumberFormat::round2(totals.brutTutar - totals.toplamIsk + totals.kdv));
    // The line discount field is filled but stays hidden on the page.
    QVERIFY(!m_page->numSatirIskTutar->isVisibleTo(m_page.get()));
    QVERIFY(m_terminal->dialogs.messages().isEmpty());
}

void TestBasketPage::emptyBasketShowsZerosAndAsksNothing() {
    m_page->actSepetOpen(); // some totals first
    QVERIFY(m_page->genelToplam() > 0);
    // Switching the user to the empty account and reading again must reset every field, not keep
    // the previous totals.
    m_terminal->loginDealer(kEmptyCustomer, 1);
    m_page->actSepetOpen();
    QVERIFY(m_page->isOpen());
    QVERIFY(!m_page->hasRows());
    for (QLineEdit *field : {m_page->numBrutTutar, m_page->numIskonto, m_page->numAraToplam,
                             m_page->numKDV, m_page->numGenelToplam})
        QCOMPARE(field->text(), QStringLiteral("0,00"));
    QCOMPARE(m_page->genelToplam(), 0.0);
    // Delete-all, delete-row and tick-all on an empty basket must neither warn nor ask anything.
    m_page->btnTumSepetiSil->click();
    m_page->mnSatirSil->trigger();
    m_page->chkSepetOnay->click();
    QVERIFY(m_terminal->dialogs.messages().isEmpty());
    QVERIFY(!m_terminal->dialogs.hadUnexpectedQuestion());
    // The box did not change: there was nothing to tick.
    QVERIFY(m_page->chkSepetOnay->isChecked());
    QCOMPARE(m_page->chkSepetOnay->text(), QStringLiteral("Tümünü Seç"));
}

void TestBasketPage::untickingEveryRowMakesTheGeneralTotalZero() {
    const QString othersUnticked =
        QStringLiteral("SELECT COUNT(*) FROM tb_sepet WHERE sp_onay=0 AND cari_kodu<>:c");
    // Counts the unticked rows of other accounts beforehand, to show that the tick-all update is
    // limited to kCustomer.
    const int before = m_terminal->value(othersUnticked, {{"c", kCustomer}}).toInt();
    m_page->actSepetOpen();
    QVERIFY(m_page->genelToplam() > 0);
    // The first click unticks all four rows in the table, and the box caption changes to the other
    // action.
    m_page->chkSepetOnay->click();
    QCOMPARE(m_page->chkSepetOnay->text(), QStringLiteral("Tümünü Boşalt"));
    QCOMPARE(
        m_terminal
            ->value("SELECT SUM(sp_onay) FROM tb_sepet WHERE cari_kodu=:c", {{"c", kCustomer}})
            .toInt(),
        0);
    QCOMPARE(m_page->genelToplam(), 0.0);
    QCOMPARE(m_page->numGenelToplam->text(), QStringLiteral("0,00"));
    QCOMPARE(m_page->numBrutTutar->text(), QStringLiteral("0,00"));
    // The second click ticks all four rows again.
    m_page->chkSepetOnay->click();
    QCOMPARE(m_page->chkSepetOnay->text(), QStringLiteral("Tümünü Seç"));
    QCOMPARE(
        m_terminal
            ->value("SELECT SUM(sp_onay) FROM tb_sepet WHERE cari_kodu=:c", {{"c", kCustomer}})
            .toInt(),
        4);
    QVERIFY(m_page->genelToplam() > 0);
    // Other customers' baskets are not touched.
    QCOMPARE(m_terminal->value(othersUnticked, {{"c", kCustomer}}).toInt(), before);
}

void TestBasketPage::tickInARowIsPostedAndTotalled() {
    m_page->actSepetOpen();
    const double before = m_page->genelToplam();
    const int row = rowOf(*m_page, "ZRL-01417");
    const double rowTotal =
        DataGridRow(&m_page->grdSepet->rows(), row).value("KDVLINETTOPLAM").toDouble();
    // Writing the check state through the model is what a click on the tick cell does.
    GridModel *model = m_page->grdSepet->model();
    const QModelIndex tick = model->indexOfRow(row, model->modelColumnOf("sp_onay"));
    QSignalSpy read(m_page.get(), &BasketPage::basketRead);
    // ZRL-01417 is key 175. The model writes the tick to the table at once, before any new
    // reading.
    QVERIFY(model->setData(tick, Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(m_terminal->value("SELECT sp_onay FROM tb_sepet WHERE inckeyno=175").toInt(), 0);
    QCOMPARE(
        m_terminal
            ->value("SELECT SUM(sp_onay) FROM tb_sepet WHERE cari_kodu=:c", {{"c", kCustomer}})
            .toInt(),
        3);
    // The server totals again once the grid has taken the tick.
    QVERIFY(read.wait(5000));
    QCOMPARE(read.size(), 1);
    // The general total falls by exactly that row's KDVLINETTOPLAM amount.
    QVERIFY(qAbs(m_page->genelToplam() - (before - rowTotal)) < 0.01);
    QVERIFY(m_terminal->dialogs.messages().isEmpty());
}

void TestBasketPage::twoTerminalsOfOneCustomer_data() {
    // Runs once with the user's own basket chosen and once with the whole basket.
    QTest::addColumn<bool>("whole");
    QTest::newRow("Kullanıcı Sepeti") << false;
    QTest::newRow("Tüm Sepet") << true;
}

void TestBasketPage::twoTerminalsOfOneCustomer() {
    QFETCH(bool, whole);
    // The dealer's second terminal works on the same database at the same time.
    Terminal second(m_database, m_dir->path());
    second.loginDealer(kCustomer, 2);
    auto secondPage = makePage(second);
    // Each terminal adds one row, so terminal 1 holds four rows and terminal 2 two, as the counts
    // below check.
    insertRow(second, "ARD-00172", 24);
    insertRow(*m_terminal, "SHN-00030", 3);
    const QList<qlonglong> ownKeys = keysOf(*m_terminal, 1);
    const QList<qlonglong> otherKeys = keysOf(*m_terminal, 2);
    QCOMPARE(ownKeys.size(), 4);
    QCOMPARE(otherKeys.size(), 2);

    // Each terminal's own basket, and the whole basket, as both see it.
    secondPage->rdoKullaniciSepeti->click();
    // The user's basket on terminal 2 shows only terminal 2's rows.
    QCOMPARE(shownKeys(*secondPage), otherKeys);
    const double otherTotal = secondPage->genelToplam();
    m_page->rdoKullaniciSepeti->click();
    QCOMPARE(shownKeys(*m_page), ownKeys);
    const double ownTotal = m_page->genelToplam();
    (whole ? m_page->rdoTumSepet : m_page->rdoKullaniciSepeti)->click();
    QCOMPARE(m_page->tumSepet(), whole);
    // The whole basket holds both terminals' rows, merged into one key order.
    QList<qlonglong> expected = whole ? ownKeys + otherKeys : ownKeys;
    std::sort(expected.begin(), expected.end());
    QCOMPARE(shownKeys(*m_page), expected);
    // Each reading rounds its three amounts to the cent: two readings may differ from one by a
    // few cents.
    QVERIFY(qAbs(m_page->genelToplam() - (whole ? ownTotal + otherTotal : ownTotal)) < 0.035);
    QVERIFY(qAbs(m_page->genelToplam() - columnSum(*m_page, "KDVLINETTOPLAM", true)) < 0.01);

    // Unticking all reaches the other terminal's rows only in the whole basket.
    m_page->chkSepetOnay->click();
    // After the page reads again, all of its shown rows are unticked, so its total is 0.
    QCOMPARE(m_page->genelToplam(), 0.0);
    secondPage->actSepetOpen();
    // Terminal 2's rows lose their ticks only in the whole-basket case; otherwise its total is
    // unchanged.
    QCOMPARE(secondPage->genelToplam() == 0.0, whole);
    if (!whole)
        QVERIFY(qAbs(secondPage->genelToplam() - otherTotal) < 0.005);

    // So does deleting the basket.
    m_terminal->dialogs.answer(true);
    // The queued answer confirms the delete-all question.
    m_page->btnTumSepetiSil->click();
    QCOMPARE(m_terminal->dialogs.texts().last(),
             QStringLiteral("Sepet silinecektir,Eminmisiniz?"));
    QVERIFY(keysOf(*m_terminal, 1).isEmpty());
    // In the user's basket case only terminal 1's rows go; terminal 2 keeps its two.
    QCOMPARE(keysOf(*m_terminal, 2), whole ? QList<qlonglong>{} : otherKeys);
    QCOMPARE(shownKeys(*m_page), QList<qlonglong>{});
    QCOMPARE(m_page->numGenelToplam->text(), QStringLiteral("0,00"));
}

void TestBasketPage::deleteRow_data() {
    // The answer queued for the confirmation question: yes deletes the row, no keeps it.
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestBasketPage::deleteRow() {
    QFETCH(bool, yes);
    m_page->actSepetOpen();
    // EVR-00203 is the row with key 174.
    m_page->grdSepet->setCurrentRow(rowOf(*m_page, "EVR-00203"));
    m_terminal->dialogs.answer(yes);
    QSignalSpy read(m_page.get(), &BasketPage::basketRead);
    m_page->mnSatirSil->trigger();
    QCOMPARE(m_terminal->dialogs.texts(), QStringList{"Satır silinecek eminmisiniz..."});
    const QList<qlonglong> expected =
        yes ? QList<qlonglong>{173, 175, 176} : QList<qlonglong>{173, 174, 175, 176};
    QCOMPARE(shownKeys(*m_page), expected);
    QCOMPARE(m_terminal->value("SELECT COUNT(*) FROM tb_sepet WHERE inckeyno=174").toInt(),
             yes ? 0 : 1);
    // The basket is read again only after a row has really been deleted.
    QCOMPARE(read.size(), yes ? 1 : 0);
}

void TestBasketPage::deleteBasket_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestBasketPage::deleteBasket() {
    QFETCH(bool, yes);
    m_page->actSepetOpen();
    m_terminal->dialogs.answer(yes);
    m_page->btnTumSepetiSil->click();
    QCOMPARE(m_terminal->dialogs.texts(), QStringList{"Sepet silinecektir,Eminmisiniz?"});
    QCOMPARE(m_page->hasRows(), !yes);
    // The demo table holds 176 rows in all, four of them kCustomer's, and only those four go.
    QCOMPARE(
        m_terminal->value("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu=:c", {{"c", kCustomer}})
            .toInt(),
        yes ? 0 : 4);
    // Other customers' baskets stay.
    QCOMPARE(m_terminal->value("SELECT COUNT(*) FROM tb_sepet").toInt(), yes ? 172 : 176);
}

void TestBasketPage::failedDeleteStillReadsTheBasket() {
    m_page->actSepetOpen();
    // Another terminal has ordered a row meanwhile; the delete itself then fails.
    m_terminal->exec("DELETE FROM tb_sepet WHERE inckeyno=173");
    // Row 173 goes without the page knowing, then a trigger makes every delete on tb_sepet abort.
    m_terminal->exec("CREATE TRIGGER no_delete BEFORE DELETE ON tb_sepet BEGIN "
                     "SELECT RAISE(ABORT, 'silinemedi'); END");
    m_terminal->dialogs.answer(true);
    QSignalSpy read(m_page.get(), &BasketPage::basketRead);
    // The DbError reaches the caller, yet the page has already read the basket once, and that
    // reading no longer holds 173.
    QVERIFY_THROWS_EXCEPTION(db::DbError, m_page->btnTumSepetiSilClick());
    QCOMPARE(read.size(), 1);
    QCOMPARE(shownKeys(*m_page), (QList<qlonglong>{174, 175, 176}));
}

void TestBasketPage::focusReturnsToItsRow() {
    m_page->actSepetOpen();
    // Row 2 holds key 175.
    m_page->grdSepet->setCurrentRow(2);
    QCOMPARE(shownKeys(*m_page).at(2), 175);
    // A row above it goes on another terminal: the focus follows its row.
    m_terminal->exec("DELETE FROM tb_sepet WHERE inckeyno=173");
    // After 173 is gone, the page puts the focus back on key 175, which now stands at index 1.
    m_page->actSepetOpen();
    QCOMPARE(m_page->grdSepet->currentRow(), 1);
    QCOMPARE(shownKeys(*m_page).at(1), 175);
    // Its own row goes: the focus stays where the new reading stands.
    m_terminal->exec("DELETE FROM tb_sepet WHERE inckeyno=175");
    // With 175 itself gone, the focus falls to row 0.
    m_page->actSepetOpen();
    QCOMPARE(m_page->grdSepet->currentRow(), 0);
}

void TestBasketPage::doubleClickOpensWhatTheColumnSays() {
    insertRow(*m_terminal, "MRV-00740", 6); // a product with a picture
    m_page->actSepetOpen();
    QSignalSpy read(m_page.get(), &BasketPage::basketRead);
    const QList<RecordingWorkbench::Request> &requests = m_terminal->workbench.requests;

    // Until the program has the equivalents window, the "M" cell opens the order line like
    // the other cells; nothing is asked of another area.
    QStringList opened;
    // Every modal window is recorded by class name and rejected, so nothing in the basket changes.
    m_terminal->modalRunner.setInterceptor([&opened](QDialog &dialog) {
        opened.append(QString::fromLatin1(dialog.metaObject()->className()));
        return int(QDialog::Rejected);
    });
    const int withEquivalents = rowOf(*m_page, "ZRL-01417");
    QVERIFY(DataGridRow(&m_page->grdSepet->rows(), withEquivalents).value("muadil").toInt() > 0);
    m_page->grdSepetViewCellDblClick(withEquivalents, "muadil");
    QVERIFY(requests.isEmpty());
    QCOMPARE(opened, QStringList{"TfrmSiparisEkle"});
    const int withoutEquivalents = rowOf(*m_page, "TKN-02020");

    // Pictures of a product with a picture, browsing the basket; nothing without one.
    const int withPicture = rowOf(*m_page, "MRV-00740");
    // A product without a picture sends no request.
    m_page->grdSepetViewCellDblClick(withoutEquivalents, "IMG");
    QCOMPARE(requests.size(), 0);
    m_page->grdSepetViewCellDblClick(withPicture, "IMG");
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.last().what, QStringLiteral("pictures"));
    QCOMPARE(requests.last().code, QStringLiteral("MRV-00740"));
    QCOMPARE(requests.last().name,
             DataGridRow(&m_page->grdSepet->rows(), withPicture).value("STOK_ADI").toString());
    // The pictures request hands over the grid as the list to browse: the four demo rows plus the
    // one inserted above.
    QCOMPARE(requests.last().listCount, 5);
    QCOMPARE(read.size(), 1); // after the order line of the "M" cell
}

void TestBasketPage::quantityChangeOpensTheOrderLineWindow() {
    m_page->actSepetOpen();
    QStringList opened;
    // The interceptor plays the user: it records the code and the add button's caption, sets the
    // quantity to 20 and clicks the button.
    m_terminal->modalRunner.setInterceptor([&](QDialog &dialog) {
        auto *window = qobject_cast<TfrmSiparisEkle *>(&dialog);
        if (!window)
            return int(QDialog::Rejected);
        opened.append(window->edtStokKodu->text() + " " + window->btnSepeteEkle->text());
        window->numMiktar->setValue(20);
        window->btnSepeteEkle->click();
        return window->result();
    });
    QSignalSpy read(m_page.get(), &BasketPage::basketRead);
    // A double click anywhere but the equivalents and picture columns...
    m_page->grdSepetViewCellDblClick(rowOf(*m_page, "ZRL-01417"), "STOK_ADI");
    QCOMPARE(opened, QStringList{"ZRL-01417 Sepeti Güncelle"});
    QCOMPARE(read.size(), 1);
    const int row = rowOf(*m_page, "ZRL-01417");
    // The reading after the window shows the new quantity, and the focus stays on that row.
    QCOMPARE(DataGridRow(&m_page->grdSepet->rows(), row).value("miktar").toDouble(), 20.0);
    QCOMPARE(m_page->grdSepet->currentRow(), row);
    // ...and "Miktar Değiştir" open the window for the focused row, from the basket: no
    // warning about the product being in the basket already.
    m_page->grdSepet->setCurrentRow(rowOf(*m_page, "EVR-00203"));
    // The menu entry opens the same window for the focused row.
    m_page->mnMiktarDegistir->trigger();
    QCOMPARE(opened.last(), QStringLiteral("EVR-00203 Sepeti Güncelle"));
    QCOMPARE(read.size(), 2);
    QVERIFY(m_terminal->dialogs.messages().isEmpty());
}

void TestBasketPage::copyTakesTheFocusedCellBeforeTheWindowShortcut() {
    // The main window has its own Ctrl+C; in the basket grid the grid's copy comes first.
    int windowCopies = 0;
    QAction windowCopy;
    windowCopy.setShortcut(QKeySequence::Copy);
    connect(&windowCopy, &QAction::triggered, this, [&windowCopies] { ++windowCopies; });
    // Added to the page, this action stands for the main window's own Ctrl+C, which competes with
    // the grid's.
    m_page->addAction(&windowCopy);
    m_page->show();
    m_page->setOnShow(true); // as the main window tells a page that comes on show
    m_page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_page.get()));

    const int row = rowOf(*m_page, "ZRL-01417");
    GridModel *model = m_page->grdSepet->model();
    DataGridView *view = m_page->grdSepet->view();
    view->setFocus();
    view->setCurrentIndex(model->indexOfRow(row, model->modelColumnOf("stok_kodu")));
    QGuiApplication::clipboard()->clear();
    // Ctrl+C on the grid view copies the focused stock code cell, and the window's action never
    // fires.
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ZRL-01417"));
    QCOMPARE(windowCopies, 0);

    view->setCurrentIndex(model->indexOfRow(row, model->modelColumnOf("sp_not")));
    // With the note column focused, the menu entry puts that cell's text on the clipboard.
    m_page->mnStokKoduKopyala->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Kargo ile"));
}

void TestBasketPage::exportEntryVisibility_data() {
    // The export entry shows for user type 2, or when the profile allows it, and for nobody else.
    QTest::addColumn<int>("userType");
    QTest::addColumn<bool>("profileShows");
    QTest::addColumn<bool>("visible");
    QTest::newRow("sales support") << 2 << false << true;
    QTest::newRow("profile shows it") << 0 << true << true;
    QTest::newRow("neither") << 0 << false << false;
}

void TestBasketPage::exportEntryVisibility() {
    QFETCH(int, userType);
    QFETCH(bool, profileShows);
    QFETCH(bool, visible);
    // The entry is hidden before any settings are applied.
    QVERIFY(!m_page->grdSepet->exportAction()->isVisible());
    m_terminal->user().KullaniciTipi = userType;
    PageSettings settings;
    settings.profile.basketExport = profileShows;
    m_page->applySettings(settings);
    QCOMPARE(m_page->grdSepet->exportAction()->isVisible(), visible);
    if (!visible)
        return;
    // The export writes the grid as shown.
    m_page->actSepetOpen();
    const QString file = m_dir->filePath("sepet.xls");
    m_terminal->dialogs.answerFileName(file);
    m_page->grdSepet->exportAction()->trigger();
    // The name given ends in .xls, while the file that must exist is the .xlsx of the same name.
    QVERIFY(QFile::exists(m_dir->filePath("sepet.xlsx")));
}

void TestBasketPage::settingsGiveCaptionsColumnsAndShippingLocations() {
    PageSettings settings;
    settings.loaded = true;
    settings.stockStatusCaptions = {"MERKEZ", "ANKARA", "İZMİR"};
    settings.discountCaptions = {"G1", "G2", "G3", "Satır", "Kampanya", "Ek Kmp", "Müşteri"};
    settings.cepColumn = true;
    // Each location has a caption, a value and a tag; sevkiyatYeri() returns all three for the
    // chosen button.
    settings.shippingLocations = {
        {"Merkez Şube", "101", 1}, {"Ankara Şube", "203", 3}, {"İzmir Şube", "305", 5}};
    settings.shippingLocationChoice = true;
    settings.grid.campaignRow = QColor(198, 255, 198);
    m_page->applySettings(settings);
    const DataGrid *grid = m_page->grdSepet;
    QCOMPARE(grid->column("stok_durum")->caption, QStringLiteral("MERKEZ"));
    QCOMPARE(grid->column("stok_durum2")->caption, QStringLiteral("İZMİR"));
    QCOMPARE(grid->column("STOK_BAKIYE1")->caption, QStringLiteral("ANKARA"));
    QCOMPARE(grid->column("ORAN1")->caption, QStringLiteral("G1"));
    QCOMPARE(grid->column("ORAN7")->caption, QStringLiteral("Müşteri"));
    QVERIFY(grid->column("cep_isk")->visible);
    QVERIFY(m_page->rdoSevkiyatYeri->isVisibleTo(m_page.get()));
    QList<QRadioButton *> choices = m_page->rdoSevkiyatYeri->findChildren<QRadioButton *>();
    QCOMPARE(choices.size(), 3);
    // The first location is chosen by default.
    QVERIFY(choices.first()->isChecked());
    QCOMPARE(m_page->sevkiyatYeri()->value, QStringLiteral("101"));
    choices.at(1)->click();
    QCOMPARE(m_page->sevkiyatYeri()->caption, QStringLiteral("Ankara Şube"));
    QCOMPARE(m_page->sevkiyatYeri()->tag, 3);

    // The locations are filled once a run; the choice shows per settings.
    settings.shippingLocations = {{"Başka", "999", 9}};
    settings.shippingLocationChoice = false;
    settings.cepColumn = false;
    m_page->applySettings(settings);
    // The second apply keeps the three buttons and the chosen tag 3. Only the box's visibility and
    // the cep column follow the new settings.
    QCOMPARE(m_page->rdoSevkiyatYeri->findChildren<QRadioButton *>().size(), 3);
    QCOMPARE(m_page->sevkiyatYeri()->tag, 3);
    QVERIFY(!m_page->rdoSevkiyatYeri->isVisibleTo(m_page.get()));
    QVERIFY(!grid->column("cep_isk")->visible);

    // The layout targets find the grid and the tick-all box by their names.
    LayoutTargets targets;
    // The page registers the grid and the tick-all box under their object names; each setter
    // returns true when it finds its target.
    m_page->registerLayoutTargets(targets);
    QVERIFY(targets.setColumnVisible("grdSepet", "ORAN1", true));
    QVERIFY(grid->column("ORAN1")->visible);
    QVERIFY(targets.setControlVisible("chkSepetOnay", false));
    QVERIFY(!m_page->chkSepetOnay->isVisibleTo(m_page.get()));
}

void TestBasketPage::campaignRowsAndBalanceColours() {
    PageSettings settings;
    settings.grid.campaignRow = QColor(198, 255, 198);
    m_page->applySettings(settings);
    insertRow(*m_terminal, "ZRL-00041", 1); // a product on a percentage campaign
    // Setting outflow equal to inflow makes EVR-00203's balance zero, which gives one non-positive
    // balance cell.
    m_terminal->exec("UPDATE TB_DEPOBAKIYE SET CIKIS_MIK=GIRIS_MIK WHERE STOK_KODU='EVR-00203'");
    m_page->actSepetOpen();
    GridModel *model = m_page->grdSepet->model();
    const auto background = [&](const QString &code) {
        return model->rowStyle(model->indexOfRow(rowOf(*m_page, code))).background;
    };
    // Campaign rows take the configured background, and other rows have none.
    QCOMPARE(background("ZRL-00041"), QColor(198, 255, 198));
    QVERIFY(!background("ZRL-01417").isValid());
    const int balance = model->modelColumnOf("STOK_BAKIYE");
    for (int row = 0; row < m_page->grdSepet->rowCount(); ++row) {
        const double value =
            DataGridRow(&m_page->grdSepet->rows(), row).value("STOK_BAKIYE").toDouble();
        const DataGridCellStyle style = model->cellStyle(model->indexOfRow(row, balance));
        // A positive balance gets a green cell with black text; zero or below gets a red cell with
        // white text.
        QCOMPARE(style.background, value > 0 ? QColor(121, 255, 121) : QColor(255, 91, 91));
        QCOMPARE(style.foreground, value > 0 ? QColor(Qt::black) : QColor(Qt::white));
    }
    QCOMPARE(DataGridRow(&m_page->grdSepet->rows(), rowOf(*m_page, "EVR-00203"))
                 .value("STOK_BAKIYE")
                 .toDouble(),
             0.0);
}

void TestBasketPage::statusHints_data() {
    QTest::addColumn<bool>("representative");
    QTest::addColumn<QString>("hint");
    // The page's own hint is the meaning of the code; the program's grid dressing gives
    // representatives the open orders (tested with the dressing).
    QTest::newRow("dealer") << false << "Stok Var";
    // Both kinds of user get the same hint from the page itself.
    QTest::newRow("representative") << true << "Stok Var";
}

void TestBasketPage::statusHints() {
    QFETCH(bool, representative);
    QFETCH(QString, hint);
    if (representative)
        m_terminal->loginRepresentative("P01", kCustomer);
    BasketPage page(*m_terminal->session, m_terminal->shell, m_terminal->workbench);
    page.actSepetOpen();
    GridModel *model = page.grdSepet->model();
    const int row = rowOf(page, "ZRL-01417");
    // 1VAR is the stored code of the cell, and the hint gives the text shown for it.
    QCOMPARE(DataGridRow(&page.grdSepet->rows(), row).value("stok_durum").toString(),
             QStringLiteral("1VAR"));
    QCOMPARE(model->hintAt(model->indexOfRow(row, model->modelColumnOf("stok_durum"))), hint);
}

void TestBasketPage::readsAgainOnShowAndCustomerChange() {
    QSignalSpy read(m_page.get(), &BasketPage::basketRead);
    m_page->customerChanged(); // not on show: nothing to refresh
    QCOMPARE(read.size(), 0);
    // Coming on show reads the basket once.
    m_page->setOnShow(true);
    QCOMPARE(read.size(), 1);
    QCOMPARE(shownKeys(*m_page).size(), 4);
    m_terminal->loginDealer(kEmptyCustomer, 1);
    // While the page is on show, a customer change reads the basket again, now empty.
    m_page->customerChanged();
    QCOMPARE(read.size(), 2);
    QVERIFY(!m_page->hasRows());
    // Nobody logged in: showing reads nothing.
    m_page->setOnShow(false);
    // Taken off show and logged out, coming on show again reads nothing.
    m_terminal->session->loggedIn = false;
    m_page->setOnShow(true);
    QCOMPARE(read.size(), 2);
}

void TestBasketPage::sepetDoluMu_data() {
    QTest::addColumn<QString>("customer");
    QTest::addColumn<int>("terminal");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("full");
    QTest::newRow("own rows") << kCustomer << 1 << false << true;
    // The user's own basket is empty, the customer's is not: the question counts the whole.
    QTest::newRow("other terminals' rows") << kCustomer << 3 << false << true;
    QTest::newRow("empty basket") << kEmptyCustomer << 1 << false << false;
    // With the database closed, the question answers false instead of failing.
    QTest::newRow("no database") << kCustomer << 1 << true << false;
}

void TestBasketPage::sepetDoluMu() {
    QFETCH(QString, customer);
    QFETCH(int, terminal);
    QFETCH(bool, closed);
    QFETCH(bool, full);
    m_terminal->loginDealer(customer, terminal);
    // The user's basket is chosen first, so the check below can show that the question switches
    // the choice.
    m_page->rdoKullaniciSepeti->click();
    if (closed)
        m_terminal->db().close();
    QCOMPARE(m_page->SepetDoluMu(), full);
    // The page is left on the whole basket, except when the database was closed.
    QVERIFY(m_page->rdoTumSepet->isChecked() || closed);
}

void TestBasketPage::failedReadLeavesTheBasketClosed() {
    m_page->actSepetOpen();
    QVERIFY(m_page->hasRows());
    m_terminal->db().close();
    // The failed read throws DbError and leaves the page closed, with an empty grid and zero
    // totals.
    QVERIFY_THROWS_EXCEPTION(db::DbError, m_page->actSepetOpen());
    QVERIFY(!m_page->isOpen());
    QCOMPARE(m_page->grdSepet->rowCount(), 0);
    QCOMPARE(m_page->genelToplam(), 0.0);
    QCOMPARE(m_page->numGenelToplam->text(), QStringLiteral("0,00"));
}

void TestBasketPage::openBasketLookups_data() {
    QTest::addColumn<QString>("user"); // dealer, representative, sales support
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("title"); // empty: nothing opens
    QTest::newRow("dealer, Ctrl+M") << "dealer"
                                    << "M" << QString();
    QTest::newRow("dealer, Ctrl+B") << "dealer"
                                    << "B" << QString();
    QTest::newRow("dealer, Ctrl+N") << "dealer"
                                    << "N" << QString();
    QTest::newRow("representative, Ctrl+M") << "representative"
                                            << "M"
                                            << "Plasiyer Açık Sepet Rehberi";
    QTest::newRow("representative, Ctrl+B") << "representative"
                                            << "B"
                                            << "Tüm Açık Sepet Rehberi";
    // Ctrl+N opens only for sales support, which is user type 2.
    QTest::newRow("representative, Ctrl+N") << "representative"
                                            << "N" << QString();
    QTest::newRow("sales support, Ctrl+N") << "sales support"
                                           << "N"
                                           << "Tüm Plasiyer Açık Sepet Rehberi";
}

void TestBasketPage::openBasketLookups() {
    QFETCH(QString, user);
    QFETCH(QString, shortcut);
    QFETCH(QString, title);
    // Representatives and sales support are logged in as P01, on the empty account.
    if (user != "dealer")
        m_terminal->loginRepresentative("P01", kEmptyCustomer);
    if (user == "sales support")
        m_terminal->user().KullaniciTipi = 2;
    QString shownTitle;
    QStringList representatives;
    QStringList customers;
    // The interceptor searches, records each row's representative and account, chooses the first
    // row, and returns the lookup's result.
    m_terminal->modalRunner.setInterceptor([&](QDialog &dialog) {
        auto *lookup = qobject_cast<BoundLookup *>(&dialog);
        if (!lookup)
            return int(QDialog::Rejected);
        shownTitle = lookup->windowTitle();
        lookup->btnBul->click();
        for (int row = 0; row < lookup->model()->rowCount(); ++row) {
            representatives.append(lookup->model()->text(row, "PLASIYER_KODU"));
            customers.append(lookup->model()->text(row, "cari_kodu"));
        }
        lookup->grid()->selectRow(0);
        lookup->choose();
        return lookup->result();
    });
    m_page->show();
    QSignalSpy read(m_page.get(), &BasketPage::basketRead);
    if (shortcut == "M")
        m_page->ackSepetSecimExecute();
    else if (shortcut == "N")
        m_page->ackTumSepetSecimExecute();
    else
        m_page->ackMusteriSepetSecimExecute();
    // A dealer, and a representative pressing Ctrl+N, get no window at all, and no hook is called.
    QCOMPARE(shownTitle, title);
    if (title.isEmpty()) {
        QVERIFY(m_hookCalls.isEmpty());
        return;
    }
    QVERIFY(!customers.isEmpty());
    // Ctrl+N must list more than one representative's baskets; the M and B lookups list only P01's
    // rows.
    if (shortcut == "N")
        QVERIFY(representatives.removeDuplicates() > 0 || representatives.size() > 1);
    else
        QCOMPARE(representatives.count("P01"), representatives.size());
    // The chosen customer is loaded, without the warnings of the customer choice.
    QCOMPARE(m_hookCalls, QStringList{"loadCustomer " + customers.first()});
    // The first listed account is now the user's.
    QCOMPARE(m_terminal->user().CariKodu, customers.first());
    QVERIFY(m_terminal->dialogs.messages().isEmpty());
}

void TestBasketPage::representativeCodeIsBoundInTheLookup() {
    // The representative code contains quotes; rows is 0 only if the lookup matches the code as a
    // literal value.
    m_terminal->loginRepresentative("P01' OR '1'='1", kEmptyCustomer);
    int rows = -1;
    m_terminal->modalRunner.setInterceptor([&](QDialog &dialog) {
        auto *lookup = qobject_cast<BoundLookup *>(&dialog);
        if (!lookup)
            return int(QDialog::Rejected);
        lookup->btnBul->click();
        rows = lookup->model()->rowCount();
        lookup->btnIptal->click();
        return lookup->result();
    });
    m_page->ackSepetSecimExecute();
    QCOMPARE(rows, 0); // the code is a value: no representative is called so
    QVERIFY(m_hookCalls.isEmpty());
    // The cancelled lookup leaves the user on the previous account.
    QCOMPARE(m_terminal->user().CariKodu, kEmptyCustomer);
}

void TestBasketPage::representativeCustomerChoice_data() {
    QTest::addColumn<QString>("representative");
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("choice"); // empty: the lookup is cancelled
    QTest::addColumn<QString>("warning");
    // Columns: representative, account loaded beforehand, account chosen in the lookup, and the
    // expected warning.
    QTest::newRow("open account") << "P01" << kEmptyCustomer << "120.01.015" << QString();
    QTest::newRow("locked for everything") << "P01" << kEmptyCustomer << "120.01.003"
                                           << "Müşteri Tüm işlemlere Kilitli";
    QTest::newRow("locked for invoices") << "P02"
                                         << "120.01.006"
                                         << "120.01.002"
                                         << "Müşteri Fatura işlemlerine kilitli";
    // Even when the lookup is cancelled, the lock of the previous account is warned about.
    QTest::newRow("cancelled, previous locked")
        << "P01"
        << "120.01.003" << QString() << "Müşteri Tüm işlemlere Kilitli";
}

void TestBasketPage::representativeCustomerChoice() {
    QFETCH(QString, representative);
    QFETCH(QString, previous);
    QFETCH(QString, choice);
    QFETCH(QString, warning);
    m_terminal->loginRepresentative(representative, previous);
    TProgramUser &user = m_terminal->user();
    // The previous account is loaded first, as it would be after an earlier choice.
    user.MusteriYukle(m_terminal->db(), previous, user.TerninalNo);
    QString kind;
    m_terminal->modalRunner.setInterceptor([&](QDialog &dialog) {
        auto *lookup = qobject_cast<TBaseRehberForm *>(&dialog);
        if (!lookup)
            return int(QDialog::Rejected);
        kind = lookup->windowTitle();
        if (choice.isEmpty()) {
            lookup->btnIptal->click();
            return lookup->result();
        }
        // Searches by account code, then chooses the row found.
        lookup->field("cari_kod")->setText(choice);
        lookup->btnBulClick();
        lookup->choose();
        return lookup->result();
    });
    m_page->ackCariSecimExecute();
    QCOMPARE(kind, QStringLiteral("Cari Rehber"));
    // clearSearch is called even when the lookup is cancelled; loadCustomer is added only when an
    // account was chosen.
    QStringList expectedCalls{"clearSearch"};
    if (!choice.isEmpty())
        expectedCalls.append("loadCustomer " + choice);
    QCOMPARE(m_hookCalls, expectedCalls);
    QCOMPARE(user.CariKodu, choice.isEmpty() ? previous : choice);
    // The overdue-debt warning follows the account's warning; it depends on the demo's
    // payment history, so only its place is checked.
    QStringList texts = m_terminal->dialogs.texts();
    const qsizetype overdue = texts.indexOf(QRegularExpression("^Vadesi Geçmiş "));
    if (overdue >= 0) {
        QCOMPARE(overdue, texts.size() - 1);
        texts.removeLast();
    }
    QCOMPARE(texts, warning.isEmpty() ? QStringList{} : QStringList{warning});
    if (!warning.isEmpty())
        QCOMPARE(m_terminal->dialogs.messages().first().kind, int(Dialogs::Dikkat));
}

void TestBasketPage::dealerChoosesAmongItsAccounts_data() {
    QTest::addColumn<bool>("severalAccounts");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("offered"); // empty with no lookup: nothing opens
    QTest::newRow("several accounts")
        << true << "ZİNCİR-01" << QStringList{"120.01.001", "120.01.006", "120.01.007"};
    QTest::newRow("one account") << false << "ZİNCİR-01" << QStringList{};
    // The group name with quotes matches no account, so the lookup opens empty and is cancelled.
    QTest::newRow("group with a quote") << true << "ZİNCİR' OR ''='" << QStringList{};
}

void TestBasketPage::dealerChoosesAmongItsAccounts() {
    QFETCH(bool, severalAccounts);
    QFETCH(QString, group);
    QFETCH(QStringList, offered);
    // CokluCari decides whether the lookup opens at all.
    m_terminal->session->properties().CokluCari = severalAccounts;
    m_terminal->user().AyniCari = group;
    bool opened = false;
    QStringList shown;
    m_terminal->modalRunner.setInterceptor([&](QDialog &dialog) {
        auto *lookup = qobject_cast<BoundLookup *>(&dialog);
        if (!lookup)
            return int(QDialog::Rejected);
        opened = true;
        lookup->btnBul->click();
        for (int row = 0; row < lookup->model()->rowCount(); ++row)
            shown.append(lookup->model()->text(row, "cari_kod"));
        if (shown.isEmpty()) {
            lookup->btnIptal->click();
            return lookup->result();
        }
        // The second row is chosen: in the several-accounts case that is 120.01.006.
        lookup->grid()->selectRow(1);
        lookup->choose();
        return lookup->result();
    });
    m_page->ackCariSecimExecute();
    QCOMPARE(opened, severalAccounts);
    QCOMPARE(shown, offered);
    QStringList expectedCalls{"clearSearch"};
    if (!offered.isEmpty())
        expectedCalls.append("loadCustomer " + offered.at(1));
    // clearSearch comes first, then the chosen account is loaded through the hook.
    QCOMPARE(m_hookCalls, expectedCalls);
    QVERIFY(m_terminal->dialogs.messages().isEmpty());
}

void TestBasketPage::orderButtonHandsOver() {
    QSignalSpy requested(m_page.get(), &BasketPage::actHemenSiparisRequested);
    m_page->edtNot->setText(QString(300, u'x'));
    // The order note is cut to its first 280 characters.
    QCOMPARE(m_page->siparisNotu().size(), 280);
    m_page->btnSiparisGonder->click();
    // One click emits one request signal.
    QCOMPARE(requested.size(), 1);
    m_page->clearSiparisNotu();
    // Clearing empties the note completely.
    QCOMPARE(m_page->siparisNotu(), QString());
}

// QTEST_MAIN creates the application object the page's widgets need and runs the test object's
// slots.
QTEST_MAIN(TestBasketPage)
#include "tst_basketpage.moc"
