/*
 * Exercises the shell of TfrmListeMain while the Workbench holds no work areas. It covers the page
 * tree and inner tabs, page lookup and page content in WorkArea, the tool bars and their order,
 * status panels, shortcuts, and the representative role. It also covers the customer name bar, the
 * tool-bar handle, colours taken from settings, and TfrmPopupAlert's timing, click and corner
 * placement. Each test builds a window over a fresh Session, and interceptedWindow swaps
 * ModalRunner's interceptor to learn which dialog a click would open without running it. cleanup
 * removes any interceptor and fails a test that left a ScriptedDialogs message behind.
 */
#include "ScriptedDialogs.h"
#include "core/TProperties.h"
#include "mainwindow/CustomerNameBar.h"
#include "mainwindow/ShellAppearance.h"
#include "mainwindow/TfrmHakkinda.h"
#include "mainwindow/TfrmHesapMakinasi.h"
#include "mainwindow/TfrmListeMain.h"
#include "mainwindow/TfrmPopupAlert.h"
#include "mainwindow/TfrmTusBilgi.h"
#include "mainwindow/ToolBarHandle.h"
#include "mainwindow/WorkArea.h"
#include "ui/ModalRunner.h"
#include "ui/Session.h"
#include "ui/WiringError.h"
#include "ui/Workbench.h"

#include <QAction>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>
#include <QtTest>

// The main window's shell: pages, tool bars, status bar, name bar, shortcuts, appearance, the
// small windows it opens and its desktop alert.
class TestShell : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pages_data();
    void pages();
    void unknownPages();
    void showPageBringsInnerPagesForward();
    void pageContentReplacesTheNote();
    void mainToolBarOrderCaptionsAndVisibility();
    void toolButtonSelectsItsPage_data();
    void toolButtonSelectsItsPage();
    void buttonsOfWorkNotBuiltStayHidden();
    void catalogueButtonFollowsSettings();
    void smallToolBars();
    void smallWindowsOpenThroughTheModalRunner();
    void statusBarPanels();
    void shortcuts_data();
    void shortcuts();
    void shortcutKeysAreUnique();
    void ctrlSSelectsTheBasketAndCtrlHOpensTheCalculator();
    void customerInformationOnlyForRepresentatives();
    void customerNameBar();
    void handleHidesAndShowsTheToolBars();
    void settingsColours_data();
    void settingsColours();
    void appearanceFollowsSettings();
    void frameFontAndState();
    void narrowWindowKeepsPageCaptionsWhole();
    void popupAlertHeaderAndPlace();
    void popupAlertFadesInStaysFadesOutAndFreesItself();
    void popupAlertClickBringsOrderApprovalForward();
    void popupAlertCorner_data();
    void popupAlertCorner();

private:
    std::unique_ptr<TfrmListeMain> makeWindow();
    QString interceptedWindow(const std::function<void()> &open);

    // A new directory for each test, so settings written by one test never reach the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedDialogs m_dialogs;
    ModalRunner m_modalRunner;
    // Declared after the dialogs and runner it refers to, so it is destroyed before them.
    std::unique_ptr<Session> m_session;
    Workbench m_workbench; // no work areas: the window alone
};

// The directory is created before the Session, which is built over its path.
void TestShell::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_dialogs.clear();
    m_session = std::make_unique<Session>(m_dir->path(), m_dialogs, m_modalRunner);
}

// A test that fails between setting and clearing an interceptor would leave it in place, so it is
// cleared here. Shell tests never expect a message, so any message fails the test.
void TestShell::cleanup() {
    m_modalRunner.setInterceptor({});
    QVERIFY(m_dialogs.messages().isEmpty());
}

// Every window is built over the empty shared workbench, so every page starts as a placeholder.
std::unique_ptr<TfrmListeMain> TestShell::makeWindow() {
    return std::make_unique<TfrmListeMain>(*m_session, m_workbench);
}

// Runs open() and tells which window it showed through the modal runner ("" for none).
QString TestShell::interceptedWindow(const std::function<void()> &open) {
    QString shown;
    // Records the dialog's object name and answers Accepted without showing it. For the key-help
    // window it adds :bayi or :plasiyer according to whether lstPlasiyer is hidden. If open()
    // shows several windows, the last name wins.
    m_modalRunner.setInterceptor([&shown](QDialog &dialog) {
        shown = dialog.objectName();
        if (auto *keys = qobject_cast<TfrmTusBilgi *>(&dialog))
            shown += keys->lstPlasiyer->isHidden() ? QStringLiteral(":bayi")
                                                   : QStringLiteral(":plasiyer");
        return int(QDialog::Accepted);
    });
    open();
    // Cleared at once, so only windows opened inside open() are caught.
    m_modalRunner.setInterceptor({});
    return shown;
}

// Each row holds the page name, its inner tab captions and object names in tab order, and the
// inner pages whose tabs are hidden. Empty captions mean the page has no inner tabs.
void TestShell::pages_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("hidden");

    QTest::newRow("tabArama") << "tabArama" << QStringList{"Stok Listesi", "OEM Numaraları"}
                              << QStringList{"tabStokListesi", "tabOemNumaralari"}
                              << QStringList{};
    QTest::newRow("tabSepet") << "tabSepet" << QStringList{} << QStringList{} << QStringList{};
    QTest::newRow("tabSiparis") << "tabSiparis"
                                << QStringList{"Onaylanmamış Siparişler", "Onaylanmış Siparişler",
                                               "Takip Edilecek Stok Listesi", "Sipariş Bakiyeleri"}
                                << QStringList{"tabOnaylanmamisSiparis", "tabOnaylanmisSiparis",
                                               "tabTakipListesi", "tabSiparisBakiyeleri"}
                                << QStringList{};
    // Its "Marka Satış Analizi" caption recurs under tabPlasiyer with a different object name;
    // unknownPages checks the two stay apart.
    QTest::newRow("tabStok") << "tabStok"
                             << QStringList{"Bugün Giren Ürünler", "En Çok Satan Ürünler",
                                            "Marka Satış Analizi"}
                             << QStringList{"tabBugunGiren", "tabEnCokSatan", "tabMarkaSatis"}
                             << QStringList{};
    QTest::newRow("tabKampanya") << "tabKampanya" << QStringList{"Dosyalar"}
                                 << QStringList{"tabDosyalar"} << QStringList{};
    QTest::newRow("tabFinans") << "tabFinans"
                               << QStringList{"Cari Hareket", "Beklemedeki Evrak Listesi",
                                              "BA / BS", "Banka Hesapları", "Kazanılan Puanlar"}
                               << QStringList{"tabCariHareket", "tabEvrakListesi", "tabBaBs",
                                              "tabBankaHesaplari", "tabKazanilanPuanlar"}
                               << QStringList{"tabKazanilanPuanlar"};
    QTest::newRow("tabTeccat") << "tabTeccat" << QStringList{} << QStringList{} << QStringList{};
    QTest::newRow("tabKatalog") << "tabKatalog" << QStringList{} << QStringList{} << QStringList{};
    QTest::newRow("tabPlasiyer")
        << "tabPlasiyer" << QStringList{"Plasiyer Sipariş Analiz", "Plasiyer Bildirim Ekranı",
                                        "Tahsilat Listesi",        "Hareketsiz Stok",
                                        "Fiyatı Değişen Ürünler",  "Müşteri Sipariş Bakiyeleri",
                                        "Takip Listesi Kontrol",   "Sanal POS Raporu",
                                        "Plasiyer Prim Hesabı",    "Bölge Yaşlandırma Listesi",
                                        "Marka Satış Analizi",     "Tahsilat ve İade Analizi",
                                        "Arama Sorgulama",         "Online Müşteri",
                                        "Bekleyen İrsaliyeler"}
        << QStringList{"tabPlsSiparisAnaliz",    "tabPlsBildirim",      "tabPlsTahsilat",
                       "tabPlsHareketsizStok",   "tabPlsFiyatDegisen",  "tabPlsMusteriBakiye",
                       "tabPlsTakipKontrol",     "tabPlsSanalPos",      "tabPlsPrim",
                       "tabPlsBolgeYaslandirma", "tabPlsMarkaSatis",    "tabPlsTahsilatIade",
                       "tabPlsAramaSorgulama",   "tabPlsOnlineMusteri", "tabPlsBekleyenIrsaliye"}
        << QStringList{};
    QTest::newRow("tabSatisDestek") << "tabSatisDestek"
                                    << QStringList{"Sipariş Onay",
                                                   "Sipariş Bakiye İşlemleri",
                                                   "Sevke Hazır",
                                                   "Sevk Edilemeyen",
                                                   "Tüm Plasiyer Prim Hesabı",
                                                   "Kritik Stok Raporu",
                                                   "Marka Satiş Analizi",
                                                   "BA - BS",
                                                   "İşlemler"}
                                    << QStringList{"tabSdSiparisOnay", "tabSdBakiyeIslemleri",
                                                   "tabSdSevkeHazir",  "tabSdSevkEdilemeyen",
                                                   "tabSdTumPrim",     "tabSdKritikStok",
                                                   "tabSdMarkaSatis",  "tabSdBaBs",
                                                   "tabSdIslemler"}
                                    << QStringList{};
    QTest::newRow("tabOemFiyat") << "tabOemFiyat" << QStringList{} << QStringList{}
                                 << QStringList{};
    QTest::newRow("tabOemWeb") << "tabOemWeb" << QStringList{} << QStringList{} << QStringList{};
    // tabPos2 is hidden; showPageBringsInnerPagesForward relies on that.
    QTest::newRow("tabSanalPOS") << "tabSanalPOS"
                                 << QStringList{"Sanal Pos Duyuru", "Sanal Pos İşlem",
                                                "Sanal Pos 2", "Pos Makbuzları"}
                                 << QStringList{"tabPosDuyuru", "tabPos", "tabPos2",
                                                "tabPosMakbuz"}
                                 << QStringList{"tabPos2"};
}

// Checks that the page is found by name, lives in pgcWorkArea, and becomes current and visible
// through showPage.
void TestShell::pages() {
    QFETCH(QString, page);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, names);
    QFETCH(QStringList, hidden);

    auto window = makeWindow();
    window->show();
    QWidget *shown = window->page(page);
    QVERIFY(shown);
    QCOMPARE(shown->objectName(), page);
    QVERIFY(window->pgcWorkArea->indexOf(shown) >= 0);
    QVERIFY(window->pgcWorkArea->showPage(page));
    QCOMPARE(window->currentPageName(), page);
    QVERIFY(shown->isVisible());

    // Pages without inner tabs return no tab widget.
    QTabWidget *tabs = window->innerPages(page);
    if (captions.isEmpty()) {
        QVERIFY(!tabs);
        // The outside catalogue page holds its browser; the others wait for their work areas.
        QCOMPARE(window->pgcWorkArea->isPlaceholder(page), page != "tabTeccat");
        return;
    }
    QVERIFY(tabs);
    QStringList shownCaptions;
    QStringList shownNames;
    for (int index = 0; index < tabs->count(); ++index) {
        shownCaptions << tabs->tabText(index);
        shownNames << tabs->widget(index)->objectName();
        const QString name = tabs->widget(index)->objectName();
        // A hidden inner page keeps its widget and its place in the tab order; only its tab is
        // hidden.
        QCOMPARE(tabs->isTabVisible(index), !hidden.contains(name));
        // page() also resolves inner page names, and inner pages start as placeholders because no
        // work area has filled them.
        QCOMPARE(window->page(name), tabs->widget(index));
        QVERIFY(window->pgcWorkArea->isPlaceholder(name));
    }
    QCOMPARE(shownCaptions, captions);
    QCOMPARE(shownNames, names);
}

// pgcWorkArea quietly answers null or false for an unknown name. The window's showPage treats the
// same name as a wiring error, throws, and leaves the current page unchanged.
void TestShell::unknownPages() {
    auto window = makeWindow();
    window->showPage("tabFinans");
    QVERIFY(!window->page("tabYok"));
    QVERIFY(!window->pgcWorkArea->showPage("tabYok"));
    // Through the shell an unknown page is a wiring fault, raised loudly.
    QVERIFY_THROWS_EXCEPTION(WiringError, window->showPage("tabYok"));
    QCOMPARE(window->currentPageName(), QStringLiteral("tabFinans"));
    // Inner pages of the same caption on different pages are told apart by name.
    QVERIFY(window->page("tabMarkaSatis") != window->page("tabPlsMarkaSatis"));
    QVERIFY(window->page("tabPlsMarkaSatis") != window->page("tabSdMarkaSatis"));
}

// A new window starts on tabArama.
void TestShell::showPageBringsInnerPagesForward() {
    auto window = makeWindow();
    QSignalSpy shown(window->pgcWorkArea, &WorkArea::pageShown);
    QCOMPARE(window->currentPageName(), QStringLiteral("tabArama"));

    // Naming an inner page shows its outer page and selects the inner tab. pageShown is emitted
    // once, with the outer page's name.
    QVERIFY(window->pgcWorkArea->showPage("tabPosMakbuz"));
    QCOMPARE(window->currentPageName(), QStringLiteral("tabSanalPOS"));
    QCOMPARE(window->innerPages("tabSanalPOS")->currentWidget()->objectName(),
             QStringLiteral("tabPosMakbuz"));
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.takeFirst().at(0).toString(), QStringLiteral("tabSanalPOS"));

    // A hidden inner page is not brought forward: its page shows what it showed before.
    QVERIFY(window->pgcWorkArea->showPage("tabPos2"));
    QCOMPARE(window->innerPages("tabSanalPOS")->currentWidget()->objectName(),
             QStringLiteral("tabPosMakbuz"));

    QVERIFY(window->pgcWorkArea->showPage("tabEvrakListesi"));
    QCOMPARE(window->currentPageName(), QStringLiteral("tabFinans"));
    QCOMPARE(window->innerPages("tabFinans")->currentWidget()->objectName(),
             QStringLiteral("tabEvrakListesi"));
    // Showing the page alone keeps the inner page the user was on.
    window->showPage("tabArama");
    window->showPage("tabFinans");
    QCOMPARE(window->innerPages("tabFinans")->currentWidget()->objectName(),
             QStringLiteral("tabEvrakListesi"));
}

// setPageContent reparents the widget into the named page and clears that page's placeholder
// state. Other pages, even inner pages of the same outer page, keep theirs.
void TestShell::pageContentReplacesTheNote() {
    auto window = makeWindow();
    auto *basket = new QLabel("sepet");
    QVERIFY(window->pgcWorkArea->setPageContent("tabSepet", basket));
    QCOMPARE(basket->parentWidget(), window->page("tabSepet"));
    QVERIFY(!window->pgcWorkArea->isPlaceholder("tabSepet"));

    auto *statement = new QLabel("cari");
    QVERIFY(window->pgcWorkArea->setPageContent("tabCariHareket", statement));
    QCOMPARE(statement->parentWidget(), window->page("tabCariHareket"));
    QVERIFY(window->pgcWorkArea->isPlaceholder("tabEvrakListesi"));

    // Pages made of inner pages, the browser page and unknown names leave the widget with the
    // caller.
    QLabel stray("x");
    QVERIFY(!window->pgcWorkArea->setPageContent("tabTeccat", &stray));
    QVERIFY(!window->pgcWorkArea->setPageContent("tabFinans", &stray));
    QVERIFY(!window->pgcWorkArea->setPageContent("tabYok", &stray));
    QVERIFY(!stray.parentWidget());
}

// Before pagesInstalled runs, only the six buttons listed below are hidden.
// buttonsOfWorkNotBuiltStayHidden shows what pagesInstalled hides on top of them.
void TestShell::mainToolBarOrderCaptionsAndVisibility() {
    auto window = makeWindow();
    window->show();
    QStringList names;
    QStringList captions;
    QStringList hidden;
    for (QToolButton *button : window->mainToolButtons()) {
        QCOMPARE(button->parentWidget(), window->tbrMain);
        names << button->objectName();
        captions << button->text();
        if (button->isHidden())
            hidden << button->objectName();
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QVERIFY2(!button->icon().isNull(), qPrintable(button->objectName()));
    }
    QCOMPARE(names,
             (QStringList{"btnSepet", "btnKampanya", "btnTaccat", "btnFinans", "btnStok",
                          "btnSiparis", "btnArama", "btnKataloglar", "btnPlasiyer",
                          "btnSatisDestek", "btnOemFiyat", "btnSanalPos", "btnIstekOneri"}));
    // Index 2 is btnTaccat.
    captions.removeAt(2); // the catalogue button's caption comes from the settings
    QCOMPARE(captions, (QStringList{"Sepet", "Kampanya", "Finans", "Stok", "Sipariş", "Arama",
                                    "Kataloglar", "Plasiyer", "Satış Destek", "Oem Fiyatlar",
                                    "Sanal Pos", "İstek Öneri"}));
    QCOMPARE(hidden, (QStringList{"btnKampanya", "btnTaccat", "btnPlasiyer", "btnSatisDestek",
                                  "btnOemFiyat", "btnSanalPos"}));
    // Sharing actSepet as the default action gives the button the action's enabled state, and a
    // click triggers the same action as Ctrl+S.
    QCOMPARE(window->btnSepet->defaultAction(), window->actSepet);

    // Laid out left to right in that order.
    int left = -1;
    // The x positions of the visible buttons must rise strictly, one button after another.
    for (QToolButton *button : window->mainToolButtons()) {
        if (button->isHidden())
            continue;
        QVERIFY(button->x() > left);
        left = button->x();
    }
    QCOMPARE(window->pnlButonlar->height(), 65);
}

// Object names of buttons and pages do not always match: btnKataloglar opens tabKatalog, and
// btnSanalPos opens tabSanalPOS.
void TestShell::toolButtonSelectsItsPage_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("page");
    QTest::newRow("Sepet") << "btnSepet"
                           << "tabSepet";
    QTest::newRow("Kampanya") << "btnKampanya"
                              << "tabKampanya";
    QTest::newRow("Finans") << "btnFinans"
                            << "tabFinans";
    QTest::newRow("Stok") << "btnStok"
                          << "tabStok";
    QTest::newRow("Sipariş") << "btnSiparis"
                             << "tabSiparis";
    QTest::newRow("Arama") << "btnArama"
                           << "tabArama";
    QTest::newRow("Kataloglar") << "btnKataloglar"
                                << "tabKatalog";
    QTest::newRow("Plasiyer") << "btnPlasiyer"
                              << "tabPlasiyer";
    QTest::newRow("Satış Destek") << "btnSatisDestek"
                                  << "tabSatisDestek";
    QTest::newRow("Oem Fiyatlar") << "btnOemFiyat"
                                  << "tabOemFiyat";
    QTest::newRow("Sanal Pos") << "btnSanalPos"
                               << "tabSanalPOS";
}

// The test first moves to another page, so the click has to change the current page. Buttons
// hidden by default are shown first, because a hidden widget takes no mouse click.
void TestShell::toolButtonSelectsItsPage() {
    QFETCH(QString, button);
    QFETCH(QString, page);
    auto window = makeWindow();
    window->show();
    window->showPage(page == "tabSepet" ? "tabArama" : "tabSepet");
    auto *pressed = window->findChild<QToolButton *>(button);
    QVERIFY(pressed);
    pressed->show();
    QTest::mouseClick(pressed, Qt::LeftButton);
    QCOMPARE(window->currentPageName(), page);
    // The button of the page on show looks pressed; only that one.
    for (QToolButton *other : window->mainToolButtons())
        QCOMPARE(other->property("current").toBool(), other == pressed);
}

// pagesInstalled hides each button whose page or window no work area supplied.
void TestShell::buttonsOfWorkNotBuiltStayHidden() {
    // The window alone: no area has put anything in, so every page is still to be built.
    auto window = makeWindow();
    window->show();
    window->pagesInstalled();
    for (const char *name :
         {"btnIstekOneri", "btnUzaktanYardim", "btnTakipListesi", "btnOrtalamaVade", "btnFinans",
          "btnStok", "btnSiparis", "btnArama", "btnKataloglar", "btnSepet"}) {
        auto *button = window->findChild<QAbstractButton *>(name);
        QVERIFY(button);
        QVERIFY2(button->isHidden(), name);
    }
    // Settings and roles cannot bring them back.
    window->setRepresentative(true);
    QVERIFY(window->btnMusteriBilgileri->isHidden());
    // Shortcuts nothing answers are switched off; the window's own keep working.
    QVERIFY(!window->actTemizle->isEnabled());
    QVERIFY(!window->actMuadil->isEnabled());
    QVERIFY(!window->actFooter->isEnabled());
    QVERIFY(window->actHesapMakinasi->isEnabled());
}

// setCatalogueButton takes the caption and the visibility, both drawn from settings. The width is
// awaited because the layout settles after the text changes.
void TestShell::catalogueButtonFollowsSettings() {
    auto window = makeWindow();
    window->show();
    QVERIFY(window->btnTaccat->isHidden());
    window->setCatalogueButton("Elektronik Katalog", true);
    QVERIFY(window->btnTaccat->isVisible());
    QCOMPARE(window->btnTaccat->text(), QStringLiteral("Elektronik Katalog"));
    QTRY_VERIFY(window->btnTaccat->width() >= window->btnTaccat->sizeHint().width());
    window->setCatalogueButton("Elektronik Katalog", false);
    QVERIFY(window->btnTaccat->isHidden());
}

// Before pagesInstalled, only btnMusteriBilgileri is hidden among the small buttons, because the
// representative role is off.
void TestShell::smallToolBars() {
    auto window = makeWindow();
    window->show();
    QCOMPARE(window->btnHakkinda->toolTip(), QStringLiteral("Kavrel"));
    QCOMPARE(window->btnHakkinda->parentWidget(), window->RzToolbar1);
    const QList<QPair<QToolButton *, QString>> captions = {
        {window->btnUzaktanYardim, "Uzaktan Yardım"},
        {window->btnSifreDegistir, "Şifre değiştir"},
        {window->btnTakipListesi, "Takip Listesi Denetle"},
        {window->btnKisayolTuslari, "Kısayol Tuşları"},
        {window->btnOrtalamaVade, "Ortalama Vade Hesabı"},
        {window->btnMusteriBilgileri, "Müşteri Bilgileri"},
    };
    for (const auto &[button, caption] : captions) {
        QCOMPARE(button->text(), caption);
        QVERIFY(button->parentWidget()->objectName().startsWith("RzToolbar"));
        QVERIFY(!button->icon().isNull());
        QCOMPARE(button->isHidden(), button == window->btnMusteriBilgileri);
    }
    // The small tool bars stand right of the main one.
    for (QFrame *bar :
         {window->RzToolbar1, window->RzToolbar2, window->RzToolbar3, window->RzToolbar4})
        QVERIFY(bar->x() >= window->tbrMain->geometry().right());
}

// Each small window opens through ModalRunner, so interceptedWindow sees its name. The key-help
// window shows the representative list only once the role is set.
void TestShell::smallWindowsOpenThroughTheModalRunner() {
    auto window = makeWindow();
    window->show();
    QCOMPARE(interceptedWindow([&] { window->btnHakkinda->click(); }),
             QStringLiteral("frmHakkinda"));
    QCOMPARE(interceptedWindow([&] { window->btnKisayolTuslari->click(); }),
             QStringLiteral("frmTusBilgi:bayi"));
    window->setRepresentative(true);
    QCOMPARE(interceptedWindow([&] { window->btnKisayolTuslari->click(); }),
             QStringLiteral("frmTusBilgi:plasiyer"));
    QCOMPARE(interceptedWindow([&] { window->actHesapMakinasi->trigger(); }),
             QStringLiteral("frmHesapMakinasi"));
}

// The first five panels have fixed widths, and panel 5 takes what is left.
void TestShell::statusBarPanels() {
    auto window = makeWindow();
    // Wider than the test screen, so that the fixed panels all fit.
    window->setWindowState(Qt::WindowNoState);
    window->resize(1280, 720);
    window->show();
    QCOMPARE(window->statusBar(), window->StBarMain);
    QCOMPARE(window->StBarMain->objectName(), QStringLiteral("StBarMain"));
    const QList<int> widths = {140, 380, 100, 80, 120};
    int right = -1;
    for (int index = 0; index < TfrmListeMain::kStatusPanelCount; ++index) {
        QLabel *panel = window->statusPanel(index);
        QVERIFY(panel);
        QVERIFY(panel->isVisible());
        // Each panel must start right of the previous panel's right edge.
        QVERIFY2(panel->x() > right, "panels stand in index order");
        right = panel->geometry().right();
        if (index < widths.size())
            QCOMPARE(panel->width(), widths[index]);
    }
    // The last panel takes the rest of the bar.
    QVERIFY(window->StBarMain->width() - right < 12);
    QVERIFY(window->statusPanel(5)->width() > 100);

    // Long text does not widen panel 0, which stays at 140.
    window->setStatusPanel(0, "120.01.001");
    window->setStatusPanel(1, "DEMİR OTO YEDEK PARÇA LTD. ŞTİ.");
    window->setStatusPanel(5, "Sürüm 9");
    QCOMPARE(window->statusPanelText(0), QStringLiteral("120.01.001"));
    QCOMPARE(window->statusPanelText(1), QStringLiteral("DEMİR OTO YEDEK PARÇA LTD. ŞTİ."));
    QCOMPARE(window->statusPanel(1)->text(), QStringLiteral("DEMİR OTO YEDEK PARÇA LTD. ŞTİ."));
    QCOMPARE(window->statusPanelText(5), QStringLiteral("Sürüm 9"));
    QCOMPARE(window->statusPanel(0)->width(), 140);
    // Indexes outside the bar are ignored.
    window->setStatusPanel(6, "x");
    window->setStatusPanel(-1, "x");
    QCOMPARE(window->statusPanelText(6), QString());
    QVERIFY(!window->statusPanel(-1));
}

// Each row holds the action's object name, its key and its caption; an empty caption is not
// checked.
void TestShell::shortcuts_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("caption"); // empty: not fixed

    const auto ctrl = [](Qt::Key key) {
        return QKeySequence(Qt::CTRL | key);
    };
    QTest::newRow("F3") << "actTemizle" << QKeySequence(Qt::Key_F3) << "Temizle";
    QTest::newRow("F11") << "actFooter" << QKeySequence(Qt::Key_F11) << "Footer Aç";
    QTest::newRow("F12") << "actUrunBilgileri" << QKeySequence(Qt::Key_F12)
                         << "Ürün Bilgileri (F12)";
    QTest::newRow("Ctrl+F") << "actHizliArama" << ctrl(Qt::Key_F) << "";
    QTest::newRow("Ctrl+S") << "actSepet" << ctrl(Qt::Key_S) << "Sepet";
    QTest::newRow("Ctrl+R") << "actResimGoster" << ctrl(Qt::Key_R) << "Resim Göster";
    QTest::newRow("Ctrl+H") << "actHesapMakinasi" << ctrl(Qt::Key_H) << "Hesap Makinası";
    QTest::newRow("Ctrl+D") << "actMuadil" << ctrl(Qt::Key_D) << "Muadillerini Göster";
    QTest::newRow("Ctrl+C") << "actStokKoduKopyala" << ctrl(Qt::Key_C) << "Stok Kodu Kopyala";
    QTest::newRow("Ctrl+W") << "actCariBazdaStokHareket" << ctrl(Qt::Key_W)
                            << "Cari Bazda Stok Hareket";
    QTest::newRow("Ctrl+Q") << "actStokHareket" << ctrl(Qt::Key_Q) << "Stok Hareket";
    QTest::newRow("Ctrl+M") << "actPlasiyerAcikSepet" << ctrl(Qt::Key_M) << "";
    QTest::newRow("Ctrl+N") << "actTumPlasiyerAcikSepet" << ctrl(Qt::Key_N) << "";
    QTest::newRow("Ctrl+B") << "actMusteriAcikSepet" << ctrl(Qt::Key_B) << "";
    QTest::newRow("Ctrl+F1") << "actMusteriDegistir" << ctrl(Qt::Key_F1) << "";
    QTest::newRow("Ctrl+X") << "actMusteriBilgileri" << ctrl(Qt::Key_X) << "Müşteri Bilgileri";
}

// Searches every action of the window for the key, so a key given to two actions fails at once.
// The action must also be listed in shortcutActions.
void TestShell::shortcuts() {
    QFETCH(QString, action);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, caption);
    auto window = makeWindow();
    QAction *found = nullptr;
    for (QAction *candidate : window->actions()) {
        if (candidate->shortcut() == keys) {
            QVERIFY2(!found, "one action per key");
            found = candidate;
        }
    }
    QVERIFY2(found, qPrintable(keys.toString()));
    QCOMPARE(found->objectName(), action);
    QVERIFY(window->shortcutActions().contains(found));
    // WindowShortcut makes the key work wherever focus is inside the window.
    QCOMPARE(found->shortcutContext(), Qt::WindowShortcut);
    if (!caption.isEmpty())
        QCOMPARE(found->text(), caption);
    // Only actMusteriBilgileri starts disabled, until the representative role is set. No
    // pagesInstalled runs here, so the other actions stay enabled.
    QCOMPARE(found->isEnabled(), action != "actMusteriBilgileri");
}

void TestShell::shortcutKeysAreUnique() {
    auto window = makeWindow();
    // Two actions on one key would both go dead: Qt reports the key as ambiguous.
    QSet<QString> keys;
    // Every listed action must carry a key, and keys are compared by their text form.
    for (QAction *action : window->shortcutActions()) {
        QVERIFY(!action->shortcut().isEmpty());
        const QString key = action->shortcut().toString();
        QVERIFY2(!keys.contains(key), qPrintable(key));
        keys.insert(key);
    }
}

void TestShell::ctrlSSelectsTheBasketAndCtrlHOpensTheCalculator() {
    auto window = makeWindow();
    window->show();
    // Key events go to the active window and window shortcuts fire only there, so the test waits
    // until it is active.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(window->currentPageName(), QStringLiteral("tabArama"));
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(window->currentPageName(), QStringLiteral("tabSepet"));
    QCOMPARE(
        interceptedWindow([&] { QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier); }),
        QStringLiteral("frmHesapMakinasi"));
    // The other keys only announce themselves until their work areas take them.
    QSignalSpy clear(window->actTemizle, &QAction::triggered);
    // F3 only triggers actTemizle here, and the current page stays tabSepet.
    QTest::keyClick(window.get(), Qt::Key_F3);
    QCOMPARE(clear.size(), 1);
    QCOMPARE(window->currentPageName(), QStringLiteral("tabSepet"));
}

void TestShell::customerInformationOnlyForRepresentatives() {
    auto window = makeWindow();
    // The finance area answers the action in the program.
    window->windowAction(QStringLiteral("actMusteriBilgileri"));
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QSignalSpy triggered(window->actMusteriBilgileri, &QAction::triggered);
    QVERIFY(!window->representative());
    QVERIFY(!window->actMusteriBilgileri->isEnabled());
    QVERIFY(window->btnMusteriBilgileri->isHidden());
    // A disabled action's shortcut does not fire, so Ctrl+X triggers nothing yet.
    QTest::keyClick(window.get(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(triggered.size(), 0);

    window->setRepresentative(true);
    QVERIFY(window->actMusteriBilgileri->isEnabled());
    QVERIFY(window->btnMusteriBilgileri->isVisible());
    QTest::keyClick(window.get(), Qt::Key_X, Qt::ControlModifier);
    // Once the role is on, the key and the button both trigger the same action, each once.
    QCOMPARE(triggered.size(), 1);
    window->btnMusteriBilgileri->click();
    QCOMPARE(triggered.size(), 2);

    window->setRepresentative(false);
    QVERIFY(!window->actMusteriBilgileri->isEnabled());
    QVERIFY(window->btnMusteriBilgileri->isHidden());
}

// The name bar starts hidden. setCustomerName sets the text and the tooltip, and
// setCustomerNameVisible shows or hides the bar.
void TestShell::customerNameBar() {
    auto window = makeWindow();
    window->show();
    QCOMPARE(window->pnlCariAdi->objectName(), QStringLiteral("pnlCariAdi"));
    QVERIFY(!window->customerNameVisible());
    QVERIFY(!window->pnlCariAdi->isVisible());
    window->setCustomerName("DEMİR OTO YEDEK PARÇA LTD. ŞTİ.");
    window->setCustomerNameVisible(true);
    QVERIFY(window->pnlCariAdi->isVisible());
    QCOMPARE(window->customerName(), QStringLiteral("DEMİR OTO YEDEK PARÇA LTD. ŞTİ."));
    QCOMPARE(window->pnlCariAdi->toolTip(), window->customerName());
    // It sits between the tool bars and the work area, across the whole window.
    const QPoint barTop = window->pnlCariAdi->mapTo(window.get(), QPoint(0, 0));
    QVERIFY(barTop.y() > window->pnlButonlar->mapTo(window.get(), QPoint(0, 0)).y());
    QVERIFY(barTop.y() < window->pgcWorkArea->mapTo(window.get(), QPoint(0, 0)).y());
    QCOMPARE(window->pnlCariAdi->width(), window->centralWidget()->width());
    window->setCustomerNameVisible(false);
    QVERIFY(!window->pnlCariAdi->isVisible());
    // Hiding the name bar leaves the footer hidden as it was.
    QVERIFY(window->pnlFooter->isHidden());
}

// The first click hides pnlButonlar and emits toggled(true). The work area then moves up once the
// layout settles, so its position is awaited. The second click restores the bar, the tooltip and
// the work area's original top.
void TestShell::handleHidesAndShowsTheToolBars() {
    auto window = makeWindow();
    window->show();
    ToolBarHandle *handle = window->splButonlar;
    QCOMPARE(handle->toolTip(), QStringLiteral("Butonları Gizle"));
    const int workAreaTop = window->pgcWorkArea->y();
    QSignalSpy toggled(handle, &ToolBarHandle::toggled);

    QTest::mouseClick(handle, Qt::LeftButton);
    QVERIFY(!window->pnlButonlar->isVisible());
    QCOMPARE(toggled.size(), 1);
    QCOMPARE(toggled.at(0).at(0).toBool(), true);
    QTRY_VERIFY(window->pgcWorkArea->y() < workAreaTop);
    QVERIFY(handle->isVisible()); // the way back stays reachable

    QTest::mouseClick(handle, Qt::LeftButton);
    QVERIFY(window->pnlButonlar->isVisible());
    QCOMPARE(handle->toolTip(), QStringLiteral("Butonları Gizle"));
    QTRY_COMPARE(window->pgcWorkArea->y(), workAreaTop);
}

// A settings colour packs red in the low byte, green next and blue in the high byte. For example
// 0x0000FF gives (255, 0, 0), and TProperties::rgb packs in the same order.
void TestShell::settingsColours_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("red is the low byte") << 0x0000FF << QColor(255, 0, 0);
    QTest::newRow("green") << 0x00FF00 << QColor(0, 255, 0);
    QTest::newRow("blue is the high byte") << 0xFF0000 << QColor(0, 0, 255);
    QTest::newRow("rgb() round trip") << TProperties::rgb(0, 65, 145) << QColor(0, 65, 145);
}

void TestShell::settingsColours() {
    QFETCH(int, value);
    QFETCH(QColor, colour);
    QCOMPARE(ShellAppearance::color(value), colour);
}

// The values checked are the appearance defaults, since no appearance settings are written.
void TestShell::appearanceFollowsSettings() {
    auto window = makeWindow();
    window->show();
    // The defaults of the appearance settings.
    QCOMPARE(window->palette().color(QPalette::Window), QColor(244, 241, 234));
    QCOMPARE(window->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    QCOMPARE(window->pgcWorkArea->palette().color(QPalette::Window), QColor(244, 241, 234));

    const QString barTop = QColor(0, 65, 145).name();
    const QString barBottom = QColor(81, 201, 253).name();
    const QString buttonTop = QColor(255, 237, 191).name();
    const QString buttonBottom = QColor(255, 186, 82).name();
    for (QFrame *bar : {window->tbrMain, window->RzToolbar1, window->RzToolbar2,
                        window->RzToolbar3, window->RzToolbar4}) {
        const QString sheet = bar->styleSheet();
        // The #name selector limits the bar gradient to the bar frame itself, so frames inside it
        // do not inherit it.
        QVERIFY2(sheet.contains(QStringLiteral("QFrame#%1 { background: "
                                               "qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                               "stop:0 %2, stop:1 %3)")
                                    .arg(bar->objectName(), barTop, barBottom)),
                 qPrintable(bar->objectName()));
        QVERIFY(sheet.contains(QStringLiteral("QToolButton { background: "
                                              "qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                              "stop:0 %1, stop:1 %2)")
                                   .arg(buttonTop, buttonBottom)));
        QVERIFY(sheet.contains("QToolButton:hover"));
    }
    QVERIFY(window->tbrMain->styleSheet().contains(
        QStringLiteral("color: %1;").arg(QColor(0, 0, 0).name())));
    // The panel behind the bars uses the same top colour as the bars.
    QVERIFY(window->pnlButonlar->styleSheet().contains(barTop));

    QCOMPARE(window->pnlCariAdi->gradientStart(), QColor(255, 255, 255));
    QCOMPARE(window->pnlCariAdi->gradientStop(), QColor(200, 200, 200));
    QCOMPARE(window->pnlCariAdi->palette().color(QPalette::WindowText), QColor(56, 48, 29));
}

// The window is maximised and its 11-pixel font is already set before it is shown. Buttons and
// status panels carry the same size.
void TestShell::frameFontAndState() {
    auto window = makeWindow();
    QVERIFY(window->windowState().testFlag(Qt::WindowMaximized));
    QCOMPARE(window->font().pixelSize(), 11);
    // The family is checked only when one of the two fonts is installed.
    if (QFontDatabase::hasFamily("Tahoma") || QFontDatabase::hasFamily("DejaVu Sans"))
        QVERIFY(QStringList({"Tahoma", "DejaVu Sans"}).contains(window->font().family()));
    QCOMPARE(window->btnSepet->font().pixelSize(), 11);
    QCOMPARE(window->statusPanel(0)->font().pixelSize(), 11);
    window->show();
    QTRY_VERIFY(window->width() > 0);
    // Top to bottom: tool bars, their handle, name bar, work area, footer, status bar.
    const auto top = [&](QWidget *widget) {
        return widget->mapTo(window.get(), QPoint()).y();
    };
    // The name bar and the footer are shown so that every part in the list takes a place.
    window->setCustomerNameVisible(true);
    window->pnlFooter->show();
    QTRY_VERIFY(window->pnlFooter->isVisible());
    const QList<QWidget *> order = {window->pnlButonlar, window->splButonlar, window->pnlCariAdi,
                                    window->pgcWorkArea, window->pnlFooter,   window->StBarMain};
    // Each part's top must lie below the previous part's top; the check retries while the layout
    // settles.
    for (int index = 1; index < order.size(); ++index)
        QTRY_VERIFY2(top(order[index - 1]) < top(order[index]),
                     qPrintable(order[index]->objectName()));
}

// Every main button is shown and the role is set, so all the small buttons compete for the
// 900-pixel width too.
void TestShell::narrowWindowKeepsPageCaptionsWhole() {
    auto window = makeWindow();
    for (QToolButton *button : window->mainToolButtons())
        button->show();
    window->setRepresentative(true);
    window->setWindowState(Qt::WindowNoState);
    window->resize(900, 600);
    window->show();
    QTRY_VERIFY(window->tbrMain->width() > 0);
    // Page buttons never shorten their captions; the small buttons give way instead.
    for (QToolButton *button : window->mainToolButtons())
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->objectName()));
    // The small tool bar still ends inside pnlButonlar.
    QVERIFY(window->RzToolbar1->geometry().right() <= window->pnlButonlar->width());
}

// PopupMessage takes the message and a count, and the count appears in the header.
void TestShell::popupAlertHeaderAndPlace() {
    auto window = makeWindow();
    window->show();
    QPointer<TfrmPopupAlert> alert =
        window->PopupMessage(QStringLiteral("Onay bekleyen 3 sipariş var."), "3");
    QVERIFY(alert);
    // The alert has the main window as its parent yet is a window of its own, so it is freed along
    // with the main window.
    QCOMPARE(alert->parent(), window.get());
    QVERIFY(alert->isWindow());
    QCOMPARE(alert->lblBaslik->text(), QStringLiteral("Uyari (3)"));
    QCOMPARE(alert->lblMesaj->text(), QStringLiteral("Onay bekleyen 3 sipariş var."));
    QVERIFY(!alert->imgUyari->pixmap().isNull());
    QVERIFY(alert->isVisible());
    // Not a transient of the main window, so it shows while that window is minimised.
    QVERIFY(alert->windowHandle());
    QVERIFY(!alert->windowHandle()->transientParent());

    const QRect available = window->screen()->availableGeometry();
    const QRect placed = alert->frameGeometry();
    QVERIFY(available.contains(placed));
    // The alert stands at most 16 pixels from the right and bottom edges of the available area.
    QVERIFY(available.right() - placed.right() <= 16);
    QVERIFY(available.bottom() - placed.bottom() <= 16);
    // Fading in: it starts see-through.
    QVERIFY(alert->windowOpacity() < 1.0);
}

// The timing is shortened to 2 ms per fading step and 20 ms for the shown phase, so the whole
// cycle ends well within the 3-second wait.
void TestShell::popupAlertFadesInStaysFadesOutAndFreesItself() {
    auto window = makeWindow();
    window->show();
    TfrmPopupAlert::Timing quick;
    quick.fadeInStepMs = 2;
    quick.shownMs = 20;
    quick.fadeOutStepMs = 2;
    window->setPopupTiming(quick);
    // Each phase with the opacity it starts at, and the opacity of every fading step.
    QList<QPair<TfrmPopupAlert::Phase, double>> phases;
    QList<double> opacities;
    bool finished = false;
    QPointer<TfrmPopupAlert> alert = window->PopupMessage("x", "1");
    // The alert starts fading in at opacity 0.
    QCOMPARE(alert->phase(), TfrmPopupAlert::Phase::FadingIn);
    QCOMPARE(alert->windowOpacity(), 0.0);
    TfrmPopupAlert *watched = alert.data();
    connect(watched, &TfrmPopupAlert::phaseChanged, this, [&](TfrmPopupAlert::Phase phase) {
        phases.append({phase, watched->windowOpacity()});
    });
    // Takes the first QTimer child, which is enough while the alert drives every phase with one
    // timer.
    auto *timer = watched->findChild<QTimer *>();
    QVERIFY(timer);
    connect(timer, &QTimer::timeout, this, [&] { opacities.append(watched->windowOpacity()); });
    connect(watched, &TfrmPopupAlert::finished, this, [&] { finished = true; });

    // The alert deletes itself at the end, which empties the QPointer.
    QTRY_VERIFY_WITH_TIMEOUT(alert.isNull(), 3000);
    QVERIFY(finished);
    // FadingIn is the starting phase and emits no change, so three changes follow. Shown and
    // FadingOut each begin at opacity 1, and Finished at 0.
    QCOMPARE(phases.size(), 3);
    QCOMPARE(phases[0], qMakePair(TfrmPopupAlert::Phase::Shown, 1.0));
    QCOMPARE(phases[1], qMakePair(TfrmPopupAlert::Phase::FadingOut, 1.0));
    QCOMPARE(phases[2].first, TfrmPopupAlert::Phase::Finished);
    QCOMPARE(phases[2].second, 0.0);
    // Ten steps in, the shown time, ten steps out.
    QCOMPARE(opacities.size(), 10 + 1 + 10);
    for (int index = 1; index < 10; ++index)
        QVERIFY(opacities[index] > opacities[index - 1]);
    for (int index = 11; index < opacities.size(); ++index)
        QVERIFY(opacities[index] < opacities[index - 1]);
    QVERIFY(window->isVisible());
}

// The click emits popupAlertClicked, brings tabSatisDestek forward with tabSdSiparisOnay selected,
// and then the alert closes itself.
void TestShell::popupAlertClickBringsOrderApprovalForward() {
    auto window = makeWindow();
    // The order approval page as its area will fill it; without it the click only brings the
    // window forward.
    window->setPlaceContent(QStringLiteral("tabSdSiparisOnay"), new QLabel("onay"));
    window->show();
    window->showPage("tabFinans");
    QSignalSpy clicked(window.get(), &TfrmListeMain::popupAlertClicked);
    QPointer<TfrmPopupAlert> alert = window->PopupMessage("Onay bekleyen sipariş var.", "1");
    // (40, 50) is a point inside the alert.
    QTest::mouseClick(alert, Qt::LeftButton, {}, QPoint(40, 50));
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(window->currentPageName(), QStringLiteral("tabSatisDestek"));
    QCOMPARE(window->innerPages("tabSatisDestek")->currentWidget()->objectName(),
             QStringLiteral("tabSdSiparisOnay"));
    QCOMPARE(window->innerPages("tabSatisDestek")->tabText(0), QStringLiteral("Sipariş Onay"));
    QTRY_VERIFY_WITH_TIMEOUT(alert.isNull(), 2000);
}

// The second row's area does not start at x 0, so the corner must be placed relative to the area's
// own origin.
void TestShell::popupAlertCorner_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("size");
    QTest::newRow("primary screen") << QRect(0, 0, 1366, 728) << QSize(320, 112);
    QTest::newRow("task bar on the left, second screen")
        << QRect(1440, 0, 1880, 1080) << QSize(320, 112);
}

// Worked case for the first row: with right edge 1365 and width 320, x must lie in [1030, 1046];
// with bottom 727 and height 112, y must lie in [600, 616]. In the second row x must lie in [2984,
// 3000].
void TestShell::popupAlertCorner() {
    QFETCH(QRect, available);
    QFETCH(QSize, size);
    const QRect placed(TfrmPopupAlert::cornerPosition(available, size), size);
    QVERIFY(available.contains(placed));
    QVERIFY(available.right() - placed.right() <= 16);
    QVERIFY(available.bottom() - placed.bottom() <= 16);
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
