/*
 * Checks, on a private copy of the demo database, what the server's settings row and the logged-in
 * user's role do to the main window: timers, panels, page settings, warnings, the contact card,
 * the version check and the saved tool bar state. init gives each test a fresh temporary folder,
 * database copy, session and window, with a fixed clock and a session already marked as logged in;
 * cleanup tears them down in reverse order. A test may first reshape tables through exec, then
 * sets up the user, either through loginAsDealer or directly. It then calls loadProgramSettings
 * and, where page settings matter, applyProgramSettings before it checks widgets, spies or the
 * messages that ScriptedDialogs recorded instead of showing them.
 */
#include "DemoDatabaseCopy.h"
#include "ScriptedDialogs.h"
#include "companydb/EmbeddedCompanyDatabase.h"
#include "core/Clock.h"
#include "core/IniAccess.h"
#include "core/TProperties.h"
#include "core/Utilities.h"
#include "db/Query.h"
#include "mainwindow/PageSettingsBuilder.h"
#include "mainwindow/RepresentativeCard.h"
#include "mainwindow/TfrmListeMain.h"
#include "mainwindow/ToolBarHandle.h"
#include "mainwindow/WorkArea.h"
#include "session/TDataListeModul.h"
#include "ui/CurrencyPanel.h"
#include "ui/ModalRunner.h"
#include "ui/Session.h"
#include "ui/WebView.h"
#include "ui/Workbench.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

// What the server's settings row and the user's role do to the main window after login: the
// immediate switches, the settings handed to the pages, the account lock warning, the
// representative's contact card and the version check, on the demo database.
class TestShellSettings : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void switchesOfTheDemoSettingsRow();
    void bannerTimersFollowTheSettingsRow_data();
    void bannerTimersFollowTheSettingsRow();
    void emptySettingsTableKeepsDefaults();
    void pageSettingsAfterLogin();
    void singleBranchAndMissingRate();
    void innerPagesComeForward();
    void accountStateWarning_data();
    void accountStateWarning();
    void contactCardAndMessageLink();
    void noContactCardWithoutARow();
    void messageAddress_data();
    void messageAddress();
    void versionCheck_data();
    void versionCheck();
    void toolBarStateKeptBetweenRuns();
    void outsideCatalogueLoadsOnItsFirstShowing();

private:
    // Runs one SQL statement on the test's own database copy, so a test can change settings rows
    // before the window reads them.
    void exec(const QString &statement);
    // Sets the session user up as a dealer with the given customer code and loads that customer
    // into the window.
    void loginAsDealer(const QString &code);

    // A new folder for each test, so table edits from one test never reach the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Records every message and browser request the window makes, so tests count and read them
    // instead of a user clicking them away.
    ScriptedDialogs m_dialogs;
    ModalRunner m_modalRunner;
    std::unique_ptr<Session> m_session;
    Workbench m_workbench; // no work areas: the window alone
    // Built on a reference to the session, so it must be destroyed before the session.
    std::unique_ptr<TfrmListeMain> m_window;
};

void TestShellSettings::init() {
    // The clock is fixed before anything is built, so the date ranges in the page settings can be
    // compared with exact dates.
    Clock::setFixed(QDateTime(QDate(2026, 12, 13), QTime(10, 30)));
    m_dir = std::make_unique<QTemporaryDir>();
    const QString database = DemoDatabaseCopy::into(m_dir->path());
    m_dialogs.clear();
    m_session = std::make_unique<Session>(m_dir->path(), m_dialogs, m_modalRunner);
    m_window = std::make_unique<TfrmListeMain>(*m_session, m_workbench);
    m_session->createDataModule(EmbeddedCompanyDatabase::provider());
    TDataListeModul &data = m_session->dataModule();
    // Points the company connection at the copied file, not the shared demo database.
    data.dbSirket.setConnectionString("Data Source=sqlite:" + database);
    data.dbSirket.open();
    // Marked as logged in so that a failed version check can be seen to clear the flag.
    m_session->loggedIn = true;
}

void TestShellSettings::cleanup() {
    // The window goes first because it refers to the session.
    m_window.reset();
    m_session.reset();
    // An empty date time lifts the fixed clock again for later tests.
    Clock::setFixed({});
}

void TestShellSettings::exec(const QString &statement) {
    db::Query query(m_session->dataModule().dbSirket, statement);
    query.exec();
}

void TestShellSettings::loginAsDealer(const QString &code) {
    TProgramUser &user = m_session->user();
    // "H" marks a dealer; the tests use "E" for a representative, who also sees the cep column.
    user.Plasiyermi = "H";
    user.CariKodu = code;
    user.CariPlasiyerKodu = "P01"; // as the login reads it for the demo dealers
    user.TerninalNo = 1;
    // Loading the customer is what later lets the settings load find the customer's
    // representative.
    m_window->MusteriYukle(code);
}

void TestShellSettings::switchesOfTheDemoSettingsRow() {
    loginAsDealer("120.01.001");
    // The spies stand where the banners and the ticker will listen: timers start only for a
    // listener.
    QSignalSpy banners(m_window.get(), &TfrmListeMain::bannerStep);
    QSignalSpy footers(m_window.get(), &TfrmListeMain::footerStep);
    QSignalSpy ticker(m_window.get(), &TfrmListeMain::tickerStep);
    // Loading alone is enough to start the timers; no apply step is needed for them.
    m_window->loadProgramSettings();
    // The demo row switches on the ticker, both banner places and the footer, 8 s a step.
    QVERIFY(m_window->tmrYuruyenYazi->isActive());
    QVERIFY(m_window->tmrBanner->isActive());
    QVERIFY(m_window->tmrFooter->isActive());
    // The row's step of 8 s becomes an 8000 ms interval.
    QCOMPARE(m_window->tmrBanner->interval(), 8000);
    QCOMPARE(m_window->tmrFooter->interval(), 8000);
    // Each banner place steps once at once, without waiting for its first tick.
    QCOMPARE(banners.count(), 1);
    QCOMPARE(footers.count(), 1);
    QVERIFY(m_session->ayar().FooterIsActive);
    QVERIFY(m_window->pnlFooter->isVisibleTo(m_window.get()));
    QVERIFY(m_window->customerNameVisible());
    QCOMPARE(m_window->btnTaccat->text(), QStringLiteral("E-Katalog"));
    // F11 hides and shows the footer while it is switched on.
    m_window->actFooter->trigger();
    QVERIFY(!m_window->pnlFooter->isVisibleTo(m_window.get()));
    m_window->actFooter->trigger();
    QVERIFY(m_window->pnlFooter->isVisibleTo(m_window.get()));
}

void TestShellSettings::bannerTimersFollowTheSettingsRow_data() {
    QTest::addColumn<QString>("footer");
    QTest::addColumn<QString>("top");
    QTest::addColumn<int>("seconds");
    // Only an exact "E" counts as on: the last row shows that a lower-case "h" and an empty flag
    // are both read as off.
    QTest::newRow("both on, 5 s") << "E"
                                  << "E" << 5;
    QTest::newRow("footer only") << "E"
                                 << "H" << 12;
    QTest::newRow("top only") << "H"
                              << "E" << 3;
    QTest::newRow("both off") << "h"
                              << "" << 5;
}

void TestShellSettings::bannerTimersFollowTheSettingsRow() {
    QFETCH(QString, footer);
    QFETCH(QString, top);
    QFETCH(int, seconds);
    // The ticker is switched off in every row, so each row can check that its timer stays idle.
    exec(QStringLiteral("UPDATE tb_ayarlar SET ALTBANNER='%1', USTBANNER='%2', BANNER_SURE=%3, "
                        "YURUYENYAZI='H'")
             .arg(footer, top)
             .arg(seconds));
    loginAsDealer("120.01.001");
    QSignalSpy footers(m_window.get(), &TfrmListeMain::footerStep);
    QSignalSpy banners(m_window.get(), &TfrmListeMain::bannerStep);
    m_window->loadProgramSettings();
    const bool footerOn = footer == "E";
    const bool topOn = top == "E";
    QCOMPARE(m_window->tmrFooter->isActive(), footerOn);
    QCOMPARE(m_window->tmrBanner->isActive(), topOn);
    if (footerOn)
        QCOMPARE(m_window->tmrFooter->interval(), seconds * 1000);
    if (topOn)
        QCOMPARE(m_window->tmrBanner->interval(), seconds * 1000);
    // An off footer gets no immediate step, since its timer never started.
    QCOMPARE(footers.count(), footerOn ? 1 : 0);
    QCOMPARE(m_session->ayar().FooterIsActive, footerOn);
    QCOMPARE(m_window->pnlFooter->isVisibleTo(m_window.get()), footerOn);
    QVERIFY(!m_window->tmrYuruyenYazi->isActive());
    // F11 hides a footer that is on, and does nothing while it is off.
    m_window->actFooter->trigger();
    QVERIFY(!m_window->pnlFooter->isVisibleTo(m_window.get()));
}

void TestShellSettings::emptySettingsTableKeepsDefaults() {
    // Removes every settings row, leaving the window with nothing to read.
    exec(QStringLiteral("DELETE FROM tb_ayarlar"));
    TProgramUser &user = m_session->user();
    user.Plasiyermi = "E";
    user.PlasiyerKodu = "DESTEK";
    user.KullaniciTipi = 2;
    m_window->loadProgramSettings();
    // Both the load and the apply steps must cope with the missing row without raising a message.
    m_window->applyProgramSettings();
    QVERIFY(!m_window->btnTaccat->isVisibleTo(m_window.get()));
    QVERIFY(!m_window->tmrBanner->isActive());
    QVERIFY(!m_window->pnlFooter->isVisibleTo(m_window.get()));
    // The role table still applies.
    QVERIFY(m_window->btnSatisDestek->isVisibleTo(m_window.get()));
    // No branch rows: the choice is empty; no version asked for: the program goes on.
    QVERIFY(m_window->pageSettings().shippingLocations.isEmpty());
    // An empty required version makes the check pass without a dialog.
    QVERIFY(m_window->checkVersion());
    QVERIFY(m_dialogs.messages().isEmpty());
}

void TestShellSettings::pageSettingsAfterLogin() {
    loginAsDealer("120.01.001");
    // The spy is attached before the calls so the single emission from applying is caught.
    QSignalSpy applied(m_window.get(), &TfrmListeMain::pageSettingsApplied);
    m_window->loadProgramSettings();
    m_window->applyProgramSettings();
    QCOMPARE(applied.count(), 1);
    const PageSettings &settings = m_window->pageSettings();
    QVERIFY(settings.loaded);
    QCOMPARE(settings.discountCaptions,
             (QStringList{"İsk1", "İsk2", "İsk3", "Satır", "Kmp", "Kmp2", "Özel"}));
    QCOMPARE(settings.stockStatusCaptions.first(), m_session->properties().StokDurumCaption);
    // Order balances run from the first day of the year before the fixed clock's year to the last
    // day of that year.
    QCOMPARE(settings.orderBalances.from, QDate(2025, 1, 1));
    QCOMPARE(settings.orderBalances.to, QDate(2026, 12, 31));
    QCOMPARE(settings.thisYear.from, QDate(2026, 1, 1));
    QCOMPARE(settings.thisYear.to, QDate(2026, 12, 31));
    // Today is the fixed clock's day at both ends.
    QCOMPARE(settings.today.from, QDate(2026, 12, 13));
    QCOMPARE(settings.today.to, QDate(2026, 12, 13));
    QVERIFY(!settings.cepColumn); // dealers never see the representative's discount
    QVERIFY(settings.equivalentsByStock);
    QVERIFY(settings.currencyPanel);
    // Rates come formatted with a comma separator and four decimals, as the panel shows them.
    QCOMPARE(settings.euroRate, QStringLiteral("44,1037"));
    QCOMPARE(settings.dollarRate, QStringLiteral("38,4521"));
    // A standalone panel shows that applySettings needs only the PageSettings value, not the
    // window.
    CurrencyPanel panel;
    panel.applySettings(settings);
    QVERIFY(!panel.isHidden());
    QCOMPARE(panel.lblEuro->text(), QStringLiteral("€ 44,1037"));
    QCOMPARE(panel.lblDolar->text(), QStringLiteral("$ 38,4521"));
    QVERIFY(settings.ticker && settings.topBanners && settings.productInfoPanel);
    QVERIFY(!settings.posImage.isEmpty());
    // The image must also decode as PNG, not only be present.
    QVERIFY(QImage::fromData(settings.posImage, "PNG").width() > 0);
    // Several branches: every branch and depot, the first one chosen, the choice offered.
    QVERIFY(settings.shippingLocationChoice);
    QCOMPARE(settings.shippingLocations.size(), 3);
    QCOMPARE(settings.shippingLocations.first().caption, QStringLiteral("İSTANBUL MERKEZ DEPO"));
    QCOMPARE(settings.shippingLocations.first().value, QStringLiteral("01"));
    // The grid colours came with the appearance, before login.
    QCOMPARE(settings.grid.campaignRow, QColor(198, 255, 198));
    QCOMPARE(m_window->btnSanalPos->isVisibleTo(m_window.get()), m_session->properties().SanalPos);
}

void TestShellSettings::singleBranchAndMissingRate() {
    // One branch and a visible currency panel; deleting the currency row below leaves the euro
    // without a rate.
    exec(QStringLiteral("UPDATE tb_ayarlar SET IS_COKLUSUBE=0, DOVIZ_ISVISIBLE=1"));
    exec(QStringLiteral("DELETE FROM TB_DOVIZ WHERE DOVIZ_ID=2"));
    TProgramUser &user = m_session->user();
    user.Plasiyermi = "E";
    user.PlasiyerKodu = "P01";
    // A representative loads a customer directly, without loginAsDealer.
    m_window->MusteriYukle("120.01.003");
    m_window->loadProgramSettings();
    m_window->applyProgramSettings();
    const PageSettings &settings = m_window->pageSettings();
    // One branch: the choice is hidden but still holds the settings row's place.
    QVERIFY(!settings.shippingLocationChoice);
    QCOMPARE(settings.shippingLocations.size(), 1);
    QCOMPARE(settings.shippingLocations.first().caption, QStringLiteral("İSTANBUL MERKEZ DEPO"));
    QCOMPARE(settings.shippingLocations.first().tag, 1);
    // A currency without a row shows 0 with no digit before the separator.
    QCOMPARE(settings.euroRate, QStringLiteral(",0000"));
    CurrencyPanel panel;
    panel.applySettings(settings);
    QCOMPARE(panel.lblEuro->text(), QStringLiteral("€ ,0000"));
    // With visibility off, a fresh load and apply must hide the panel that was shown before.
    exec(QStringLiteral("UPDATE tb_ayarlar SET DOVIZ_ISVISIBLE=0"));
    m_window->loadProgramSettings();
    m_window->applyProgramSettings();
    panel.applySettings(m_window->pageSettings());
    QVERIFY(panel.isHidden());
    // Representatives, unlike dealers, get the cep column.
    QVERIFY(settings.cepColumn);
}

void TestShellSettings::innerPagesComeForward() {
    loginAsDealer("120.01.001");
    // The inner pages as their areas fill them: a place without content stays hidden.
    for (const char *inner : {"tabCariHareket", "tabPlsSiparisAnaliz", "tabSdSiparisOnay",
                              "tabOnaylanmamisSiparis", "tabBugunGiren"})
        QVERIFY(m_window->pgcWorkArea->setPageContent(inner, new QLabel(inner)));
    // Every outer page's inner tabs are moved to index 1, so the apply step has to bring the inner
    // pages back.
    for (const char *page : {"tabFinans", "tabPlasiyer", "tabSatisDestek", "tabSiparis"})
        m_window->innerPages(page)->setCurrentIndex(1);
    // A different page is shown first, to check that applying settings does not change the page on
    // show.
    m_window->showPage("tabArama");
    m_window->loadProgramSettings();
    m_window->applyProgramSettings();
    for (const char *inner : {"tabCariHareket", "tabPlsSiparisAnaliz", "tabSdSiparisOnay",
                              "tabOnaylanmamisSiparis", "tabBugunGiren"}) {
        QWidget *page = m_window->page(inner);
        // A QTabWidget parents its pages through an internal stacked widget, so the tab widget is
        // the page's grandparent.
        auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget());
        QVERIFY2(tabs && tabs->currentWidget() == page, inner);
    }
    // Only the inner pages move; the page on show stays.
    QCOMPARE(m_window->currentPageName(), QStringLiteral("tabArama"));
}

void TestShellSettings::accountStateWarning_data() {
    QTest::addColumn<QString>("plasiyermi");
    QTest::addColumn<QString>("durumu");
    QTest::addColumn<bool>("faturaKilit");
    QTest::addColumn<QString>("expected");
    const QString faturaMesaj = "Hesabınız fatura işlemlerine kilitlidir. Sipariş için muhasebe "
                                "birimimizle görüşünüz.";
    // A dealer is warned only for state "B" with the invoice lock message switched on; the text
    // comes from the settings row.
    QTest::newRow("dealer locked for invoices") << "H"
                                                << "B" << true << faturaMesaj;
    QTest::newRow("dealer locked, lock message off") << "H"
                                                     << "B" << false << "";
    QTest::newRow("dealer locked for everything") << "H"
                                                  << "C" << true << "";
    QTest::newRow("dealer free") << "H"
                                 << "A" << true << "";
    // A customer's warnings do not depend on the lock message switch: "B" warns even with it off.
    QTest::newRow("customer locked for invoices")
        << "E"
        << "B" << false << "Müşteri Fatura işlemlerine kilitli";
    QTest::newRow("customer locked for everything")
        << "E"
        << "C" << true << "Müşteri Tüm işlemlere Kilitli";
    QTest::newRow("customer free") << "E"
                                   << "" << true << "";
}

void TestShellSettings::accountStateWarning() {
    QFETCH(QString, plasiyermi);
    QFETCH(QString, durumu);
    QFETCH(bool, faturaKilit);
    QFETCH(QString, expected);
    // Must come before the properties are set, because loading would otherwise reset FaturaKilit.
    m_window->loadProgramSettings(); // reads FATURA_MESAJ
    m_session->properties().FaturaKilit = faturaKilit;
    m_session->user().Plasiyermi = plasiyermi;
    m_session->user().Durumu = durumu;
    // Cleared so only the warning raised below is counted.
    m_dialogs.clear();
    m_window->showAccountStateWarning();
    if (expected.isEmpty()) {
        QVERIFY(m_dialogs.messages().isEmpty());
        return;
    }
    QCOMPARE(m_dialogs.messages().size(), 1);
    QCOMPARE(m_dialogs.messages().first().text, expected);
    // The warning is shown with the Dikkat kind.
    QCOMPARE(m_dialogs.messages().first().kind, int(Dialogs::Dikkat));
}

void TestShellSettings::contactCardAndMessageLink() {
    loginAsDealer("120.01.001");
    // The card stays hidden until the settings load finds the representative's row.
    QVERIFY(!m_window->grpTemsilci->isVisibleTo(m_window.get()));
    m_window->loadProgramSettings();
    RepresentativeCard *card = m_window->grpTemsilci;
    QVERIFY(card->isVisibleTo(m_window.get()));
    QCOMPARE(card->lblTemsilciAdi->text(), QStringLiteral("AHMET YILDIZ"));
    QCOMPARE(card->lblTemsilciCep->text(), QStringLiteral("0532 423 13 25"));
    QCOMPARE(card->lblTemsilciEmail->text(), QStringLiteral("ahmet.yildiz@velmora.com.tr"));
    // The click does not open a dialog; it hands the built address to the browser, which the
    // scripted dialogs record.
    card->imgMesaj->click();
    QCOMPARE(m_dialogs.messages().size(), 1);
    QCOMPARE(m_dialogs.messages().first().shown, ScriptedDialogs::Shown::Browser);
    QCOMPARE(m_dialogs.messages().first().text,
             QStringLiteral("https://api.whatsapp.com/send?phone=905324231325"));
    // The messaging service is a setting.
    m_session->ini().write("Ayarlar.ini", "Temsilci", "MesajAdresi", "https://mesaj.example/");
    card->imgMesaj->click();
    QCOMPARE(m_dialogs.messages().last().text,
             QStringLiteral("https://mesaj.example/send?phone=905324231325"));
}

void TestShellSettings::noContactCardWithoutARow() {
    // Removes the row of the representative that loginAsDealer assigns, so the card has nothing to
    // show.
    exec(QStringLiteral("DELETE FROM TB_PLSKAYIT WHERE KOD='P01'"));
    loginAsDealer("120.01.001");
    m_window->loadProgramSettings();
    QVERIFY(!m_window->grpTemsilci->isVisibleTo(m_window.get()));
}

void TestShellSettings::messageAddress_data() {
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("mobile");
    QTest::addColumn<QString>("expected");
    // Spaces are stripped and "9" is put before the number: " 0532 111 22 33 " gives
    // phone=905321112233, with a "/" added after the service.
    QTest::newRow("spaces removed") << "https://m.example"
                                    << " 0532 111 22 33 "
                                    << "https://m.example/send?phone=905321112233";
    // A service that already ends in "/" gets no second one, and an empty number leaves just the
    // "9".
    QTest::newRow("no number") << "https://m.example/"
                               << ""
                               << "https://m.example/send?phone=9";
    const QString longNumber(400, QLatin1Char('5'));
    // The whole address is cut to 300 characters, so most of the 400 digits are dropped.
    QTest::newRow("at most 300 characters")
        << "https://m.example" << longNumber
        << ("https://m.example/send?phone=9" + longNumber).left(300);
}

void TestShellSettings::messageAddress() {
    QFETCH(QString, service);
    QFETCH(QString, mobile);
    QFETCH(QString, expected);
    QCOMPARE(RepresentativeCard::messageAddress(service, mobile), expected);
}

void TestShellSettings::versionCheck_data() {
    QTest::addColumn<QString>("serverVersion");
    QTest::addColumn<bool>("passes");
    // Matching the program's own version text passes.
    QTest::newRow("same version") << Utilities::programVersionText() << true;
    QTest::newRow("newer version on the server") << "9.9.9.9" << false;
    QTest::newRow("no version asked for") << "" << true;
}

void TestShellSettings::versionCheck() {
    QFETCH(QString, serverVersion);
    QFETCH(bool, passes);
    // The window is shown so that a failed check can be seen to close it.
    m_window->show();
    m_session->ayar().Versiyon = serverVersion;
    // Where the distributor's installation finds the update.
    QCOMPARE(m_window->updateDescriptionAddress(),
             QStringLiteral("https://guncelleme.kavrel.com.tr/Velmora/MOupdate.inf"));
    // A failed check returns false, shows one message, clears the logged-in flag and closes the
    // window.
    QCOMPARE(m_window->checkVersion(), passes);
    if (passes) {
        QVERIFY(m_dialogs.messages().isEmpty());
        QVERIFY(m_window->isVisible());
        return;
    }
    QCOMPARE(m_dialogs.texts(), QStringList{"Güncelleme başarısız.."});
    QVERIFY(!m_session->loggedIn);
    // Closed without the exit question, so the scripted dialogs hold only the failure message.
    QVERIFY(!m_window->isVisible()); // closed without the exit question
}

void TestShellSettings::toolBarStateKeptBetweenRuns() {
    // The tool bar starts shown.
    QVERIFY(!m_window->splButonlar->targetHidden());
    m_window->splButonlar->setTargetHidden(true);
    // Closing the program stores the tool bar state and window state for the next start.
    m_window->ProgramClose();
    m_window.reset();
    m_session.reset();

    // A new session and window on the same folder read back what the first run stored.
    m_session = std::make_unique<Session>(m_dir->path(), m_dialogs, m_modalRunner);
    m_window = std::make_unique<TfrmListeMain>(*m_session, m_workbench);
    QVERIFY(m_window->splButonlar->targetHidden());
    QVERIFY(m_window->pnlButonlar->isHidden());
    // The window also comes back maximized.
    QVERIFY(m_window->windowState() & Qt::WindowMaximized);
}

void TestShellSettings::outsideCatalogueLoadsOnItsFirstShowing() {
    exec(QStringLiteral("UPDATE tb_ayarlar SET teccat_adres='http://127.0.0.1:9/katalog'"));
    loginAsDealer("120.01.001");
    m_window->loadProgramSettings();
    m_window->show();
    WebView *browser = m_window->workArea()->wbTeccat;
    // The browser engine starts only when the catalogue page is first shown.
    QVERIFY(!browser->engineStarted()); // nothing loads before the page is asked for
    // Asks for the cache to be cleared on the first engine start of the run.
    WebView::clearCacheOnFirstUse();
    m_window->btnTaccat->click();
    QVERIFY(!WebView::cacheClearPending()); // the first engine of the run cleared it
    QCOMPARE(m_window->currentPageName(), QStringLiteral("tabTeccat"));
    QCOMPARE(browser->requestedAddresses(), QStringList{"http://127.0.0.1:9/katalog"});
    m_window->showPage("tabArama");
    // Showing the page again and pressing refresh must not request the address a second time.
    m_window->btnTaccat->click();
    m_window->workArea()->btnSayfayiYenile->click();
    QCOMPARE(browser->requestedAddresses().size(), 1);
}

// Expands to a main function that runs every private slot of the class as a test.
QTEST_MAIN(TestShellSettings)
#include "tst_shellsettings.moc"
