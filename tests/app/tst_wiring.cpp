#include "ProgramUnderTest.h"
#include "StatementCounter.h"
#include "catalogue/SearchPage.h"
#include "core/AppError.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "finance/TfrmMusteriBilgi.h"
#include "ordering/BasketPage.h"
#include "session/TDataListeModul.h"
#include "ui/DataGrid.h"
#include "ui/DataGridView.h"
#include "ui/GridModel.h"
#include "ui/TfrmHata.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

const QString kLost = QStringLiteral("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz");

int countRows(const QString &database, const QString &statement) {
    db::Connection connection(QStringLiteral("okuma"));
    connection.setConnectionString(QStringLiteral("Data Source=sqlite:") + database);
    connection.open();
    db::Query query(connection, statement);
    return query.open().value(0).toInt();
}

} // namespace

// The faults that hid between parts that worked on their own: everything here runs on the
// program as main.cpp puts it together, with real logins on a copy of the demo database.
class TestWiring : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lostDatabaseIsToldAndEndsTheRun();
    void closeStopsTheKeepAliveAndTheDatabase();
    void errorWindowExitWhileTheLoginIsOpen_data();
    void errorWindowExitWhileTheLoginIsOpen();
    void errorReportNamesTheCustomer();
    void rolesReachThePages_data();
    void rolesReachThePages();
    void customerInformationForRepresentatives();
    void representativeCustomerChangeClearsTheSearch();
    void paymentPageIgnoresMinimiseAndRestore();
    void copyInTheBasketCopiesTheBasketRow();
    void basketShowsTheNumberOfEquivalents();
    void noDeadControls_data();
    void noDeadControls();

private:
    struct User {
        ProgramUnderTest::Login login;
        QString customer;
    };
    void start(const User &user);
    // Runs a search on the search page as a user does: the text and "Bul".
    void search(const QString &text);
    // The first result row whose field reads as one of the values; -1 when none does.
    int rowWhere(const DataGrid &grid, const QString &field, const QString &value) const;
    void doubleClick(DataGrid &grid, int row, const QString &column);

    std::unique_ptr<ProgramUnderTest> m_program;
};

void TestWiring::init() {
    m_program = std::make_unique<ProgramUnderTest>();
}

void TestWiring::cleanup() {
    QVERIFY(!m_program->dialogs.hadUnexpectedQuestion());
    m_program.reset();
}

void TestWiring::start(const User &user) {
    m_program->customer = user.customer;
    m_program->start(user.login);
    QVERIFY(m_program->session->loggedIn);
}

void TestWiring::search(const QString &text) {
    SearchPage &page = *m_program->program->searchPage();
    m_program->window().showPage(QStringLiteral("tabStokListesi"));
    page.actTemizleExecute();
    page.edtHizliArama->setText(text);
    page.btnBul->click();
}

int TestWiring::rowWhere(const DataGrid &grid, const QString &field, const QString &value) const {
    const db::RowSet &rows = grid.rows();
    const int position = rows.fieldIndex(field);
    for (int row = 0; row < rows.rowCount() && position >= 0; ++row) {
        if (rows.rows().at(row).value(position).toString().trimmed() == value)
            return row;
    }
    return -1;
}

void TestWiring::doubleClick(DataGrid &grid, int row, const QString &column) {
    GridModel *model = grid.model();
    const QModelIndex index = model->indexOfRow(row, model->modelColumnOf(column));
    QVERIFY2(index.isValid(), qPrintable(column));
    grid.view()->scrollTo(index);
    const QPoint centre = grid.view()->visualRect(index).center();
    QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(grid.view()->viewport(), Qt::LeftButton, {}, centre);
}

void TestWiring::lostDatabaseIsToldAndEndsTheRun() {
    start({{"120.01.001", "1234", 1}, {}});
    TfrmListeMain &window = m_program->window();
    m_program->dialogs.clear();
    // The database file goes away under the running program.
    QVERIFY(QFile::rename(m_program->database, m_program->database + ".tasindi"));
    search(QStringLiteral("BALATA"));

    QCOMPARE(m_program->dialogs.texts(), QStringList{kLost});
    QCOMPARE(m_program->dialogs.messages().first().kind, int(Dialogs::Dikkat));
    QTRY_VERIFY(!window.isVisible());
    QVERIFY(!m_program->session->loggedIn);
    // A lost connection is no error to log.
    QVERIFY(!QFile::exists(window.logFilePath()));
}

void TestWiring::closeStopsTheKeepAliveAndTheDatabase() {
    start({{"120.01.001", "1234", 1}, {}});
    TfrmListeMain &window = m_program->window();
    TDataListeModul &data = m_program->session->dataModule();
    // A build that uses the service link keeps it alive; the demo's build does not, so the
    // keep-alive is started here as such a build's first show would.
    m_program->session->properties().ZEVHost = false;
    data.tmrKontrol->start();
    QVERIFY(data.dbSirket.isOpen());
    // The demo dealer's basket holds rows: the basket question, answered "Evet".
    m_program->dialogs.answer(true);
    QVERIFY(window.close());
    QVERIFY(!data.tmrKontrol->isActive());
    QVERIFY(!data.dbSirket.isOpen());
    QVERIFY(!m_program->session->hasSettings());
    for (QTimer *timer : window.timers())
        QVERIFY2(!timer->isActive(), qPrintable(timer->objectName()));
    // A tick that was due meanwhile finds nothing to run.
    QTest::qWait(0);
}

void TestWiring::errorWindowExitWhileTheLoginIsOpen_data() {
    QTest::addColumn<QString>("next");
    QTest::newRow("then Giriş") << "btnEvet";
    QTest::newRow("then Vazgeç") << "btnHayir";
}

void TestWiring::errorWindowExitWhileTheLoginIsOpen() {
    QFETCH(QString, next);
    QStringList shownOver;
    m_program->onWindow = [&shownOver](QDialog &dialog) {
        shownOver.append(QString::fromLatin1(dialog.metaObject()->className()));
        if (auto *error = qobject_cast<TfrmHata *>(&dialog)) {
            error->show();
            error->btnCikis->click();
            return error->result();
        }
        return int(QDialog::Rejected);
    };
    m_program->onLogin = [this, next](TfrmGirisEkrani &login) {
        login.show();
        login.edtKullaniciKodu->setText("120.01.001");
        login.edtKullaniciSifre->setText("1234");
        // An error no operation caught, while the login window is open: "Çıkış".
        m_program->session->handleError(std::make_exception_ptr(AppError("Deneme hatası")),
                                        QStringLiteral("TfrmGirisEkrani"));
        // The login window was closed by it; a click that still reaches it must do no harm.
        login.findChild<QPushButton *>(next)->click();
        return login.result();
    };
    m_program->start({"120.01.001", "1234", 1});
    TfrmListeMain &window = m_program->window();
    QCOMPARE(shownOver, QStringList{"TfrmHata"});
    QTRY_VERIFY(!window.isVisible());
    QVERIFY(!m_program->session->loggedIn);
    QVERIFY(!m_program->session->hasSettings());
    // Nothing after the login ran.
    QCOMPARE(window.firstShow().ranSteps().size(), 1);
    QFile log(window.logFilePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(log.readAll()).contains("Deneme hatası"));
}

void TestWiring::errorReportNamesTheCustomer() {
    start({{"120.01.001", "1234", 1}, {}});
    QStringList report;
    m_program->onWindow = [&report](QDialog &dialog) {
        if (auto *error = qobject_cast<TfrmHata *>(&dialog)) {
            error->show();
            report = error->reportLines();
            error->btnDevam->click();
            return error->result();
        }
        return int(QDialog::Rejected);
    };
    m_program->session->handleError(std::make_exception_ptr(AppError("Deneme hatası")),
                                    QStringLiteral("SearchPage"));
    QVERIFY(report.join('\n').contains(
        QStringLiteral("120.01.001 - YILDIRIM OTO YEDEK PARÇA LTD. ŞTİ.")));
    // "Devam": the program goes on.
    QVERIFY(m_program->window().isVisible());
    QVERIFY(m_program->session->loggedIn);
}

void TestWiring::rolesReachThePages_data() {
    QTest::addColumn<QString>("account");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("specialPrice");
    QTest::addColumn<bool>("extraDiscount");
    QTest::addColumn<bool>("exported");
    QTest::newRow("dealer") << "120.01.001" << 1 << false << false << false;
    QTest::newRow("representative with special prices") << "P01" << 0 << true << true << false;
    QTest::newRow("sales support with special prices") << "DESTEK" << 0 << true << true << true;
}

void TestWiring::rolesReachThePages() {
    QFETCH(QString, account);
    QFETCH(int, mode);
    QFETCH(bool, specialPrice);
    QFETCH(bool, extraDiscount);
    QFETCH(bool, exported);
    start({{account, "1234", mode}, "120.01.001"});
    BasketPage &basket = *m_program->program->basketPage();
    SearchPage &searchPage = *m_program->program->searchPage();
    QCOMPARE(basket.grdSepet->column("OZELFIYAT")->visible, specialPrice);
    QCOMPARE(basket.grdSepet->column("cep_isk")->visible, extraDiscount);
    // The build's company profile offers the basket's export to everyone; the search grid's
    // is for sales support.
    QVERIFY(basket.grdSepet->exportAction()->isVisible());
    QCOMPARE(searchPage.mnExcelAktar->isVisible(), exported);
    // The order balances come with the order administration: hidden for everyone until then.
    QVERIFY(!searchPage.mnStokSiparisBakiye->isVisible());
    QVERIFY(!searchPage.mnCariSiparisBakiye->isVisible());
}

void TestWiring::customerInformationForRepresentatives() {
    start({{"P01", "1234", 0}, "120.01.001"});
    TfrmListeMain &window = m_program->window();
    QStringList boxes;
    m_program->onWindow = [&boxes](QDialog &dialog) {
        if (auto *information = qobject_cast<TfrmMusteriBilgi *>(&dialog)) {
            information->show();
            boxes = {information->edtTelefon->text(), information->edtUnvan->text(),
                     information->edtIlIlce->text()};
        }
        return int(QDialog::Rejected);
    };
    QVERIFY(window.actMusteriBilgileri->isEnabled());
    QVERIFY(window.btnMusteriBilgileri->isVisibleTo(&window));
    window.btnMusteriBilgileri->click();
    const TProgramUser &user = m_program->session->user();
    QCOMPARE(boxes,
             (QStringList{user.CariTel, QStringLiteral("YILDIRIM OTO YEDEK PARÇA LTD. ŞTİ."),
                          user.CariIl + " / " + user.CariIlce}));
    QVERIFY(!user.CariTel.isEmpty());
}

void TestWiring::representativeCustomerChangeClearsTheSearch() {
    start({{"P01", "1234", 0}, "120.01.001"});
    TfrmListeMain &window = m_program->window();
    SearchPage &page = *m_program->program->searchPage();
    search(QStringLiteral("BALATA"));
    QVERIFY(page.isResultOpen());
    const QString other = QStringLiteral("120.01.015");
    m_program->customer = other;
    window.actMusteriDegistir->trigger();
    QCOMPARE(m_program->session->user().CariKodu, other);
    QCOMPARE(window.statusPanelText(0), "Cari Kodu : " + other);
    // The old customer's search does not run again for the new one: the page is empty.
    QVERIFY(!page.isResultOpen());
    QVERIFY(page.edtHizliArama->text().isEmpty());
}

void TestWiring::paymentPageIgnoresMinimiseAndRestore() {
    start({{"120.01.001", "1234", 1}, {}});
    TfrmListeMain &window = m_program->window();
    const QString requests = QStringLiteral("SELECT COUNT(*) FROM tb_snlps_OdemeIstek");
    const int before = countRows(m_program->database, requests);
    window.btnSanalPos->click();
    QCOMPARE(window.currentPageName(), QStringLiteral("tabSanalPOS"));
    QCOMPARE(countRows(m_program->database, requests), before + 1);
    // A card entry in progress survives the window going to the task bar and back.
    window.showMinimized();
    QCoreApplication::processEvents();
    window.showMaximized();
    QCoreApplication::processEvents();
    QCOMPARE(countRows(m_program->database, requests), before + 1);
    // The user's next click records the next request.
    window.btnSanalPos->click();
    QCOMPARE(countRows(m_program->database, requests), before + 2);
}

void TestWiring::copyInTheBasketCopiesTheBasketRow() {
    start({{"120.01.001", "1234", 1}, {}});
    TfrmListeMain &window = m_program->window();
    BasketPage &basket = *m_program->program->basketPage();
    window.btnSepet->click();
    QVERIFY(basket.grdSepet->rowCount() > 0);
    basket.grdSepet->view()->setCurrentIndex(basket.grdSepet->model()->indexOfRow(
        0, basket.grdSepet->model()->modelColumnOf("stok_kodu")));
    QGuiApplication::clipboard()->clear();
    window.actStokKoduKopyala->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), basket.grdSepet->displayText(0, "stok_kodu"));
}

void TestWiring::basketShowsTheNumberOfEquivalents() {
    start({{"120.01.001", "1234", 1}, {}});
    m_program->window().btnSepet->click();
    DataGrid &grid = *m_program->program->basketPage()->grdSepet;
    const int row = rowWhere(grid, "stok_kodu", "ZRL-01417");
    QVERIFY(row >= 0);
    const int count = grid.rows().rows().at(row).value(grid.rows().fieldIndex("muadil")).toInt();
    QVERIFY(count > 0);
    QCOMPARE(grid.displayText(row, "muadil"), QString::number(count));
    QVERIFY(!grid.model()
                 ->data(grid.model()->indexOfRow(row, grid.model()->modelColumnOf("muadil")),
                        Qt::DecorationRole)
                 .isValid());
}

void TestWiring::noDeadControls_data() {
    QTest::addColumn<QString>("account");
    QTest::addColumn<int>("mode");
    QTest::newRow("dealer") << "120.01.001" << 1;
    QTest::newRow("representative") << "P01" << 0;
    QTest::newRow("sales support") << "DESTEK" << 0;
}

// Every control the user can reach does something a user can see: a page, a window, a
// message or question, a statement to the database, the clipboard or the product panel.
void TestWiring::noDeadControls() {
    QFETCH(QString, account);
    QFETCH(int, mode);
    StatementCounter statements;
    int windows = 0;
    // An error window is no answer: a control whose request nothing serves ends there.
    QStringList errors;
    m_program->onWindow = [&windows, &errors](QDialog &dialog) {
        if (auto *error = qobject_cast<TfrmHata *>(&dialog))
            errors.append(error->fHata.simplified());
        ++windows;
        return int(QDialog::Rejected);
    };
    start({{account, "1234", mode}, "120.01.001"});
    TfrmListeMain &window = m_program->window();
    SearchPage &searchPage = *m_program->program->searchPage();
    BasketPage &basket = *m_program->program->basketPage();
    QWidget *panel = window.findChild<QWidget *>(QStringLiteral("pnlIskonto"));

    struct State {
        QString page;
        int windows;
        int messages;
        int statements;
        QString clipboard;
        bool panelShown;
        bool operator==(const State &) const = default;
    };
    const auto state = [&] {
        return State{window.currentPageName(),
                     windows,
                     int(m_program->dialogs.messages().size()),
                     statements.count(),
                     QGuiApplication::clipboard()->text(),
                     panel && panel->isVisibleTo(&window)};
    };
    QStringList walked;
    const auto served = [&](const QString &what, const std::function<void()> &act) {
        walked.append(what);
        QGuiApplication::clipboard()->setText(QStringLiteral("-"));
        const State before = state();
        act();
        QVERIFY2(!(state() == before), qPrintable(what + " does nothing"));
        // Questions are answered "Hayır"; nothing may be left waiting.
        while (m_program->dialogs.pendingAnswers() > 0)
            m_program->dialogs.answer(false);
    };
    // Each control starts from a search with a focused row that has what the control needs.
    const auto ready = [&](const QString &field = {}, const QString &value = {}) {
        search(QStringLiteral("FREN"));
        DataGrid &grid = *searchPage.grdArama;
        const int row = field.isEmpty() ? 0 : rowWhere(grid, field, value);
        grid.setCurrentRow(qMax(row, 0));
        grid.view()->setFocus();
        return qMax(row, 0);
    };
    // A question that may come is answered "Hayır" (a row delete, the basket delete).
    const auto answerNo = [&] {
        m_program->dialogs.answer(false);
    };

    // Tool buttons: from a page other than their own.
    const QList<QToolButton *> buttons = window.pnlButonlar->findChildren<QToolButton *>();
    for (QToolButton *button : buttons) {
        if (!button->isVisibleTo(&window))
            continue;
        window.showPage(button == window.btnArama ? QStringLiteral("tabSepet")
                                                  : QStringLiteral("tabArama"));
        served(button->objectName(), [&] { button->click(); });
    }

    // The window's shortcuts that are switched on.
    const QHash<QString, QPair<QString, QString>> needs{
        {"actResimGoster", {"IMG", "1"}},
        {"actMuadil", {"muadil", "1"}},
    };
    for (QAction *action : window.shortcutActions()) {
        if (!action->isEnabled())
            continue;
        const auto need = needs.value(action->objectName());
        ready(need.first, need.second);
        if (action == window.actTemizle || action == window.actHizliArama)
            window.showPage(QStringLiteral("tabSepet"));
        served(action->objectName(), [&] { action->trigger(); });
    }

    // The search grid's menu entries that are shown.
    for (QAction *entry : searchPage.grdArama->contextMenu()->actions()) {
        if (!entry->isVisible() || entry->isSeparator())
            continue;
        const auto need = needs.value(entry->objectName() == "mnResimGoster" ? "actResimGoster"
                                      : entry->objectName() == "MuadilleriniGster1" ? "actMuadil"
                                                                                    : QString());
        ready(need.first, need.second);
        m_program->dialogs.answerFileName(QString()); // "Excel'e Aktar" asks where
        served(entry->objectName(), [&] { entry->trigger(); });
    }

    // Double clicks on every column the search grid shows.
    for (const GridColumn &column : searchPage.grdArama->columns()) {
        if (!column.visible)
            continue;
        const int row = column.name == "IMG"      ? ready("IMG", "1")
                        : column.name == "muadil" ? ready("muadil", "1")
                                                  : ready();
        served("grdArama." + column.name,
               [&] { doubleClick(*searchPage.grdArama, row, column.name); });
    }

    // The basket: its menu entries and double clicks.
    window.btnSepet->click();
    QVERIFY(basket.grdSepet->rowCount() > 0);
    for (QAction *entry : basket.grdSepet->contextMenu()->actions()) {
        if (!entry->isVisible() || entry->isSeparator())
            continue;
        window.btnSepet->click();
        basket.grdSepet->setCurrentRow(0);
        m_program->dialogs.answerFileName(QString());
        answerNo();
        served("grdSepet." + entry->objectName(), [&] { entry->trigger(); });
    }
    const int withPicture = rowWhere(*basket.grdSepet, "IMG", "1");
    for (const GridColumn &column : basket.grdSepet->columns()) {
        // The tick is the one editable cell; a picture cell of a product without pictures is
        // empty and stays so.
        if (!column.visible || column.name == "sp_onay" ||
            (column.name == "IMG" && withPicture < 0))
            continue;
        window.btnSepet->click();
        const int row = column.name == "IMG" ? withPicture : 0;
        served("grdSepet." + column.name,
               [&] { doubleClick(*basket.grdSepet, row, column.name); });
    }
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(" | ")));
    // The walk reached every kind of control.
    for (const char *control :
         {"btnSepet", "btnHakkinda", "actSepet", "actTemizle", "mnAlanAyarlari", "grdArama.IMG",
          "grdArama.stok_adi", "grdSepet.mnMiktarDegistir", "grdSepet.miktar"})
        QVERIFY2(walked.contains(QLatin1String(control)), control);
}

QTEST_MAIN(TestWiring)
#include "tst_wiring.moc"
