/*
 * Drives ProductInfoPanel below a result DataGrid on the demo database. init builds a page holding
 * the grid and the panel, and connects currentRowChanged to qryListeAfterScroll. The tests call
 * qryListeAfterOpen and qryListeAfterClose themselves, in the place of the search page. The value
 * boxes follow the focused row as formatted numbers. The stock note is read from TBLSTOKBIL only
 * while the panel is shown, and StatementCounter counts those reads. cleanup destroys the page
 * before the session, clears the clipboard and requires that no dialog message was recorded.
 */
#include "DemoSession.h"
#include "ScriptedDialogs.h"
#include "StatementCounter.h"
#include "catalogue/ProductInfoPanel.h"
#include "companydb/EmbeddedCompanyDatabase.h"
#include "db/Query.h"
#include "session/TDataListeModul.h"
#include "ui/DataGrid.h"
#include "ui/LayoutTargets.h"
#include "ui/ModalRunner.h"
#include "ui/PageSettings.h"
#include "ui/Session.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {

// The fields behind the ten value boxes: list price, seven discounts, net cost and net cost with
// VAT.
const QStringList kValueFields = {"liste_fiat", "ORAN1", "ORAN2", "ORAN3",      "ORAN4",
                                  "ORAN5",      "ORAN6", "ORAN7", "netmaliyet", "KDVNETMALIYET"};

// The object names registerLayoutTargets must expose, covering the two discount rows' panels,
// captions and boxes.
const QStringList kTargetNames = {"pnlGenel1", "pnlGenel2", "pnlSatir1", "pnlSatir2", "lblGenel1",
                                  "lblGenel2", "lblGenel3", "edtGenel1", "edtGenel2", "edtGenel3",
                                  "lblSatir1", "lblSatir2", "lblSatir3", "lblSatir4", "edtSatir1",
                                  "edtSatir2", "edtSatir3", "edtSatir4"};

} // namespace

// The product-information panel under a search result on the demo database: the focused row's
// prices, the stock note read only while the panel is shown, the copy guard of the note, the
// settings and the column switches' names.
class TestProductPanel : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void valuesOfTheFocusedRow_data();
    void valuesOfTheFocusedRow();
    void realResultRowsFillEveryValue();
    void noteIsReadOnlyWhileThePanelIsShown();
    void emptyResultReadsNoNote();
    void closedResultEmptiesEverything();
    void copyKeysAreSwallowed_data();
    void copyKeysAreSwallowed();
    void keyReleaseEmptiesTheClipboard();
    void noteHasNoContextMenu();
    void settingsShowAndCaption_data();
    void settingsShowAndCaption();
    void columnSwitchesFindTheirControls();

private:
    db::Connection &database() const { return m_session->dataModule().dbSirket; }
    // A real search: the products of one brand, priced for a demo dealer.
    db::RowSet searchResult();
    // Returns the note stored for the code, or an empty string when it has none.
    QString noteOf(const QString &code);

    ScriptedDialogs m_dialogs;
    ModalRunner m_modalRunner;
    std::unique_ptr<DemoSession> m_demo;
    Session *m_session = nullptr;
    // m_page owns the grid and the panel as children; the raw pointers stay valid until m_page is
    // reset.
    std::unique_ptr<QWidget> m_page;
    ProductInfoPanel *m_panel = nullptr;
    DataGrid *m_grid = nullptr;
};

void TestProductPanel::init() {
    m_dialogs.clear();
    m_demo = std::make_unique<DemoSession>(m_dialogs, m_modalRunner);
    m_session = &m_demo->session();

    // The search page: its result grid, with the panel following the focused row.
    m_page = std::make_unique<QWidget>();
    m_page->resize(1200, 500);
    m_grid = new DataGrid(m_page.get());
    m_grid->setColumns({GridColumn::text("stok_kodu", "Stok Kodu", "stok_kodu"),
                        GridColumn::text("stok_adi", "Ürün Adı", "stok_adi")});
    m_panel = new ProductInfoPanel(*m_session, m_page.get());
    m_panel->setResultGrid(m_grid);
    connect(m_grid, &DataGrid::currentRowChanged, m_panel, &ProductInfoPanel::qryListeAfterScroll);
}

void TestProductPanel::cleanup() {
    // The page goes first, because the panel was built on the session.
    m_page.reset();
    m_demo.reset();
    m_session = nullptr;
    QGuiApplication::clipboard()->clear();
    QVERIFY(m_dialogs.messages().isEmpty());
}

db::RowSet TestProductPanel::searchResult() {
    // Runs the search procedure ap_Liste with fourteen parameters: the text filters empty, one
    // brand, one dealer code, a stock state of " " and three flags off.
    db::Query search(database(),
                     QStringLiteral("EXEC ap_Liste :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,"
                                    ":ALTGRUP2,:ARACMARKA,:ARACMODEL,:MUADIL,:TAMAMLAYICI,"
                                    ":STOKDURUM,:KMP,:YENI,:ISPLASIYER"));
    for (const char *text : {"METIN", "ANAGRUP", "ALTGRUP1", "ALTGRUP2", "ARACMARKA", "ARACMODEL",
                             "MUADIL", "TAMAMLAYICI"})
        search.bind(QLatin1String(text), QString());
    search.bind(QStringLiteral("MARKA"), QStringLiteral("TORKAN"));
    search.bind(QStringLiteral("CARIKOD"), QStringLiteral("120.01.001"));
    search.bind(QStringLiteral("STOKDURUM"), QStringLiteral(" "));
    search.bind(QStringLiteral("KMP"), false);
    search.bind(QStringLiteral("YENI"), false);
    search.bind(QStringLiteral("ISPLASIYER"), false);
    return search.open();
}

QString TestProductPanel::noteOf(const QString &code) {
    db::Query note(database(),
                   QStringLiteral("SELECT BILGI FROM TBLSTOKBIL WHERE STOK_KODU = :K"));
    note.bind(QStringLiteral("K"), code);
    const db::RowSet &rows = note.open();
    return rows.isEmpty() ? QString() : rows.text(QStringLiteral("BILGI"));
}

void TestProductPanel::valuesOfTheFocusedRow_data() {
    // shown uses '.' for thousands and ',' for decimals, with two decimals. 7.256 becomes "7,26",
    // an integer 3 becomes "3,00", and a null double becomes empty.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("list price, thousands") << "edtListeFiyati"
                                           << "liste_fiat" << QVariant(1250.5) << "1.250,50";
    QTest::newRow("general discount 1") << "edtGenel1"
                                        << "ORAN1" << QVariant(10) << "10,00";
    QTest::newRow("general discount 2, negative") << "edtGenel2"
                                                  << "ORAN2" << QVariant(-2.5) << "-2,50";
    QTest::newRow("general discount 3, zero") << "edtGenel3"
                                              << "ORAN3" << QVariant(0.0) << "0,00";
    QTest::newRow("line discount 1, empty")
        << "edtSatir1"
        << "ORAN4" << QVariant(QMetaType(QMetaType::Double)) << "";
    QTest::newRow("line discount 2, rounded") << "edtSatir2"
                                              << "ORAN5" << QVariant(7.256) << "7,26";
    QTest::newRow("line discount 3") << "edtSatir3"
                                     << "ORAN6" << QVariant(3) << "3,00";
    QTest::newRow("seventh discount") << "edtSatir4"
                                      << "ORAN7" << QVariant(1.5) << "1,50";
    QTest::newRow("net price, millions")
        << "edtNetMaliyet"
        << "netmaliyet" << QVariant(1234567.891) << "1.234.567,89";
    QTest::newRow("net price with VAT, negative")
        << "edtKdvliNetMaliyet"
        << "KDVNETMALIYET" << QVariant(-1234.5) << "-1.234,50";
}

void TestProductPanel::valuesOfTheFocusedRow() {
    QFETCH(QString, edit);
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    QFETCH(QString, shown);
    // Two rows; only the tested field differs from the neighbour's value 99.
    QStringList fields = kValueFields;
    fields.prepend(QStringLiteral("stok_adi"));
    fields.prepend(QStringLiteral("stok_kodu"));
    QVariantList first{QStringLiteral("A-1"), QStringLiteral("Balata")};
    QVariantList second{QStringLiteral("A-2"), QStringLiteral("Disk")};
    for (const QString &name : kValueFields) {
        first.append(99);
        second.append(name == field ? value : QVariant(99));
    }
    m_grid->setRows(db::RowSet(fields, {first, second}));
    auto *box = m_panel->findChild<QLineEdit *>(edit);
    QVERIFY(box);
    // The first row holds 99 everywhere, so the box reads "99,00" until the grid moves to row 1.
    QCOMPARE(box->text(), QStringLiteral("99,00"));
    m_grid->setCurrentRow(1);
    QCOMPARE(box->text(), shown);
    QVERIFY(box->isReadOnly());
    // The search page tells the panel when the result closes.
    m_grid->clear();
    // Clearing the grid and then calling qryListeAfterOpen must empty the value boxes.
    m_panel->qryListeAfterOpen();
    QCOMPARE(box->text(), QString());
}

void TestProductPanel::realResultRowsFillEveryValue() {
    const db::RowSet result = searchResult();
    QVERIFY(result.rowCount() > 2);
    m_grid->setRows(result);
    const QList<QLineEdit *> boxes = {m_panel->edtListeFiyati, m_panel->edtGenel1,
                                      m_panel->edtGenel2,      m_panel->edtGenel3,
                                      m_panel->edtSatir1,      m_panel->edtSatir2,
                                      m_panel->edtSatir3,      m_panel->edtSatir4,
                                      m_panel->edtNetMaliyet,  m_panel->edtKdvliNetMaliyet};
    QStringList prices;
    for (int row = 0; row < result.rowCount(); ++row) {
        m_grid->setCurrentRow(row);
        for (QLineEdit *box : boxes)
            QVERIFY2(box->text().contains(u','), qPrintable(box->objectName()));
        prices.append(m_panel->edtListeFiyati->text());
    }
    prices.removeDuplicates();
    QVERIFY(prices.size() > 1); // each row shows its own price
}

void TestProductPanel::noteIsReadOnlyWhileThePanelIsShown() {
    const db::RowSet result = searchResult();
    // Away from the first row, where the result opens: moving there is a change of row.
    int noted = -1;
    int bare = -1;
    db::RowSet walk = result;
    for (walk.seek(1); !walk.atEnd(); walk.next()) {
        const bool hasNote = !noteOf(walk.text(QStringLiteral("stok_kodu"))).isEmpty();
        if (hasNote && noted < 0)
            noted = walk.position();
        if (!hasNote && bare < 0)
            bare = walk.position();
        if (noted >= 0 && bare >= 0)
            break;
    }
    QVERIFY(noted >= 0 && bare >= 0);
    walk.seek(noted);
    const QString note = noteOf(walk.text(QStringLiteral("stok_kodu")));

    // Counts the statements touching TBLSTOKBIL from here on. Opening the result reads the first
    // row's note, and each change of row while the panel is shown reads one more.
    StatementCounter statements(QStringLiteral("TBLSTOKBIL"));
    m_panel->setVisible(true);
    m_grid->setRows(result); // the result opens on its first row
    const int opened = statements.count();
    QCOMPARE(opened, 1);
    m_grid->setCurrentRow(noted);
    QCOMPARE(m_panel->mmBilgi->toPlainText(), note);
    m_grid->setCurrentRow(bare);
    QCOMPARE(m_panel->mmBilgi->toPlainText(), QString());
    QCOMPARE(statements.count(), opened + 2);

    // F12 hides the panel: scrolling reads no note, but the values still follow.
    m_panel->toggleVisible();
    QVERIFY(m_panel->isHidden());
    m_grid->setCurrentRow(noted);
    QCOMPARE(statements.count(), opened + 2);
    QCOMPARE(m_panel->mmBilgi->toPlainText(), QString());
    const QString notedPrice = m_panel->edtListeFiyati->text();

    // F12 again: the note read last until the row changes.
    m_panel->toggleVisible();
    QVERIFY(!m_panel->isHidden());
    QCOMPARE(m_panel->mmBilgi->toPlainText(), QString());
    QCOMPARE(m_panel->edtListeFiyati->text(), notedPrice);
    QCOMPARE(statements.count(), opened + 2);
    m_grid->setCurrentRow(bare);
    m_grid->setCurrentRow(noted);
    QCOMPARE(m_panel->mmBilgi->toPlainText(), note);
    QCOMPARE(statements.count(), opened + 4);
}

void TestProductPanel::emptyResultReadsNoNote() {
    // With an empty result, qryListeAfterOpen reads nothing and empties the values, but the note
    // text is left untouched.
    m_panel->setVisible(true);
    m_grid->setRows(searchResult());
    m_panel->mmBilgi->setPlainText(QStringLiteral("son not"));
    StatementCounter statements(QStringLiteral("TBLSTOKBIL"));
    m_grid->clear();
    m_panel->qryListeAfterOpen();
    QCOMPARE(statements.count(), 0);
    QCOMPARE(m_panel->edtListeFiyati->text(), QString());
    QCOMPARE(m_panel->mmBilgi->toPlainText(), QStringLiteral("son not"));
}

void TestProductPanel::closedResultEmptiesEverything() {
    m_panel->setVisible(true);
    m_grid->setRows(searchResult());
    QVERIFY(!m_panel->edtListeFiyati->text().isEmpty());
    m_panel->mmBilgi->setPlainText(QStringLiteral("son not"));
    StatementCounter statements(QStringLiteral("TBLSTOKBIL"));
    m_grid->clear();
    // qryListeAfterClose empties every line edit and the note without a single read.
    m_panel->qryListeAfterClose();
    QCOMPARE(statements.count(), 0);
    for (const QLineEdit *field : m_panel->findChildren<QLineEdit *>())
        QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
    QCOMPARE(m_panel->mmBilgi->toPlainText(), QString());
}

void TestProductPanel::copyKeysAreSwallowed_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier);
    // Whatever else the platform copies with.
    for (const QKeySequence &binding : QKeySequence::keyBindings(QKeySequence::Copy)) {
        if (binding == QKeySequence(Qt::CTRL | Qt::Key_C))
            continue;
        const QKeyCombination combination = binding[0];
        QTest::addRow("platform copy key %s", qPrintable(binding.toString()))
            << int(combination.key()) << int(combination.keyboardModifiers());
    }
}

void TestProductPanel::copyKeysAreSwallowed() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    const auto press = [&](QWidget *target) {
        QTest::keyPress(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    };
    QClipboard *clipboard = QGuiApplication::clipboard();
    // The same keys copy from an unguarded box, so the check below can see a copy.
    QPlainTextEdit plain(QStringLiteral("serbest metin"));
    plain.setReadOnly(true);
    plain.selectAll();
    clipboard->clear();
    press(&plain);
    QCOMPARE(clipboard->text(), QStringLiteral("serbest metin"));

    m_panel->setVisible(true);
    m_panel->mmBilgi->setPlainText(QStringLiteral("Şasi numarası ile uygunluk kontrolü"));
    m_panel->mmBilgi->selectAll();
    clipboard->clear();
    press(m_panel->mmBilgi);
    QCOMPARE(clipboard->text(), QString());
    // The selection survives, so the key had no other effect on the note.
    QVERIFY(m_panel->mmBilgi->textCursor().hasSelection()); // nothing else happened either
}

// In the note box, releasing a key clears the clipboard. Key presses there, and keys in other
// boxes, leave it as it was.
void TestProductPanel::keyReleaseEmptiesTheClipboard() {
    m_panel->setVisible(true);
    m_panel->mmBilgi->setPlainText(QStringLiteral("not"));
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("başka yerden kopyalanan"));
    QTest::keyClick(m_panel->edtListeFiyati, Qt::Key_End);
    QCOMPARE(clipboard->text(), QStringLiteral("başka yerden kopyalanan")); // other boxes keep it
    QTest::keyPress(m_panel->mmBilgi, Qt::Key_Down);
    QCOMPARE(clipboard->text(), QStringLiteral("başka yerden kopyalanan"));
    QTest::keyRelease(m_panel->mmBilgi, Qt::Key_Down);
    QCOMPARE(clipboard->text(), QString());
}

void TestProductPanel::noteHasNoContextMenu() {
    m_page->setContextMenuPolicy(Qt::CustomContextMenu);
    QSignalSpy pageMenu(m_page.get(), &QWidget::customContextMenuRequested);
    m_panel->setVisible(true);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    m_panel->mmBilgi->setPlainText(QStringLiteral("not"));
    QWidget *viewport = m_panel->mmBilgi->viewport();
    const QPoint inside(10, 10);
    // Both a mouse and a keyboard context menu event are sent. The note box must open no popup and
    // must not pass the event on to the page's custom menu.
    QContextMenuEvent mouse(QContextMenuEvent::Mouse, inside, viewport->mapToGlobal(inside));
    QCoreApplication::sendEvent(viewport, &mouse);
    QContextMenuEvent keyboard(QContextMenuEvent::Keyboard, inside, viewport->mapToGlobal(inside));
    QCoreApplication::sendEvent(m_panel->mmBilgi, &keyboard);
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(pageMenu.count(), 0); // not the page's menu either
}

void TestProductPanel::settingsShowAndCaption_data() {
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("visibleAfter");
    QTest::addColumn<QStringList>("captions");
    // The design captions stay until settings are applied with loaded true. Before that, the panel
    // also stays hidden even when productInfoPanel is true.
    const QStringList design = {"İsk 1", "İsk 2", "İsk 3", "İsk 4", "İsk 5", "İsk 6", "İsk 7"};
    const QStringList server = {"Genel 1",  "Genel 2", "Genel 3",   "Satır 1",
                                "Kampanya", "Satır 3", "Ek İskonto"};
    QTest::newRow("shown after login") << true << true << true << server;
    QTest::newRow("hidden after login") << true << false << false << server;
    QTest::newRow("before login nothing changes") << false << true << false << design;
}

void TestProductPanel::settingsShowAndCaption() {
    QFETCH(bool, loaded);
    QFETCH(bool, shown);
    QFETCH(bool, visibleAfter);
    QFETCH(QStringList, captions);
    // The panel starts hidden under the name pnlIskonto, with F12 named in its title.
    QVERIFY(m_panel->isHidden()); // until the settings say otherwise
    QCOMPARE(m_panel->title(), QStringLiteral("Ürün Bilgileri (F12)"));
    QCOMPARE(m_panel->objectName(), QStringLiteral("pnlIskonto"));
    PageSettings settings;
    settings.loaded = loaded;
    settings.productInfoPanel = shown;
    settings.discountCaptions = {"Genel 1",  "Genel 2", "Genel 3",   "Satır 1",
                                 "Kampanya", "Satır 3", "Ek İskonto"};
    m_panel->applySettings(settings);
    QCOMPARE(!m_panel->isHidden(), visibleAfter);
    const QList<QLabel *> labels = {m_panel->lblGenel1, m_panel->lblGenel2, m_panel->lblGenel3,
                                    m_panel->lblSatir1, m_panel->lblSatir2, m_panel->lblSatir3,
                                    m_panel->lblSatir4};
    for (int i = 0; i < labels.size(); ++i)
        QCOMPARE(labels.at(i)->text(), captions.at(i));
}

void TestProductPanel::columnSwitchesFindTheirControls() {
    LayoutTargets targets;
    m_panel->registerLayoutTargets(targets);
    // Every name must resolve to the panel's child of the same name and start out visible.
    for (const QString &name : kTargetNames) {
        QWidget *control = targets.control(name);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(control, m_panel->findChild<QWidget *>(name));
        QVERIFY(targets.isControlVisible(name));
    }
    // A switched-off discount takes only its own caption and value.
    targets.setControlVisible(QStringLiteral("lblGenel2"), false);
    targets.setControlVisible(QStringLiteral("edtGenel2"), false);
    QVERIFY(m_panel->edtGenel1->isVisibleTo(m_panel));
    QVERIFY(!m_panel->edtGenel2->isVisibleTo(m_panel));
    // The line-discount panels go when discounts 4 to 6 are off; the seventh stays.
    targets.setControlVisible(QStringLiteral("pnlSatir1"), false);
    targets.setControlVisible(QStringLiteral("pnlSatir2"), false);
    QVERIFY(!m_panel->edtSatir1->isVisibleTo(m_panel));
    QVERIFY(m_panel->edtSatir4->isVisibleTo(m_panel));
    QVERIFY(m_panel->lblSatir4->isVisibleTo(m_panel));
}

QTEST_MAIN(TestProductPanel)
#include "tst_productpanel.moc"
