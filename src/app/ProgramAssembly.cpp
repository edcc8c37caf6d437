#include "ProgramAssembly.h"

#include "ProgramWorkbench.h"
#include "catalogue/KatalogPage.h"
#include "catalogue/OemNumbersPage.h"
#include "catalogue/ProductInfoPanel.h"
#include "catalogue/SearchPage.h"
#include "companydb/EmbeddedCompanyDatabase.h"
#include "core/Dialogs.h"
#include "core/TProperties.h"
#include "db/OverdueWarning.h"
#include "db/TDataListeModul.h"
#include "finance/PosMessageCheck.h"
#include "finance/PosPaymentPage.h"
#include "finance/PosReceiptsPage.h"
#include "finance/PosReportPage.h"
#include "finance/PosRequests.h"
#include "finance/PosSecondSystemPage.h"
#include "mainwindow/TfrmListeMain.h"
#include "mainwindow/WorkArea.h"
#include "ordering/BasketPage.h"
#include "startup/LoginSteps.h"
#include "ui/DataGrid.h"
#include "ui/LegendStrip.h"
#include "ui/ModalRunner.h"
#include "ui/Session.h"
#include "ui/StockGridDressing.h"
#include "ui/TFormArkaplan.h"
#include "ui/TfrmPreloader.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

ProgramAssembly::ProgramAssembly(Session &session, Options options)
    : m_session(session), m_options(std::move(options)) {
    TfrmListeMain::Hooks hooks;
    hooks.closeWaitWindow = [this] {
        if (m_preloader)
            m_preloader->hideNow();
    };
    // The basket answers the exit question; it is built right after the window.
    hooks.sepetDoluMu = [this] {
        return m_basketPage && m_basketPage->SepetDoluMu();
    };
    hooks.openBasket = [this] {
        m_mainWindow->showPage(QStringLiteral("tabSepet"));
    };
    if (m_options.unattended)
        hooks.showErrorWindow = [](const ErrorInfo &) {
            return false; // the log line stays
        };
    m_mainWindow = std::make_unique<TfrmListeMain>(session, hooks);
    session.createDataModule(EmbeddedCompanyDatabase::provider());
    session.dataModule().connectionLost = [this] {
        m_mainWindow->forceClose();
    };
    m_preloader = std::make_unique<TfrmPreloader>();
    m_background = std::make_unique<TFormArkaplan>();
    if (!m_options.login.waitWindow)
        m_options.login.waitWindow = m_preloader.get();
    m_workbench = std::make_unique<ProgramWorkbench>(session, *m_mainWindow);
    createPages();
    wireFirstShow();
}

ProgramAssembly::~ProgramAssembly() {
    // The main window's close sequence still reaches the data module and the wait window.
    m_mainWindow.reset();
}

void ProgramAssembly::createPages() {
    TfrmListeMain &window = *m_mainWindow;
    m_katalogPage = new KatalogPage(m_session);
    window.setPageContent(QStringLiteral("tabKatalog"), m_katalogPage);
    // Each showing of the catalogue page reads the list again.
    QObject::connect(window.workArea(), &WorkArea::pageShown, m_katalogPage,
                     [this](const QString &name) {
                         if (name == QStringLiteral("tabKatalog") && m_session.loggedIn)
                             m_katalogPage->actKatalogExecute();
                     });
    QObject::connect(m_katalogPage, &KatalogPage::showRequested, &window,
                     [&window] { window.showPage(QStringLiteral("tabKatalog")); });

    m_oemPage = new OemNumbersPage(m_session);
    window.setPageContent(QStringLiteral("tabOemNumaralari"), m_oemPage);

    createBasketPage();
    createSearchPage();
    createPosPages();
}

void ProgramAssembly::createPosPages() {
    TfrmListeMain &window = *m_mainWindow;
    auto *announcement = new QLabel;
    announcement->setObjectName(QStringLiteral("imgPosDuyuru"));
    announcement->setAlignment(Qt::AlignCenter);
    window.setPageContent(QStringLiteral("tabPosDuyuru"), announcement);
    m_posPage = new PosPaymentPage(m_session);
    window.setPageContent(QStringLiteral("tabPos"), m_posPage);
    auto *second = new PosSecondSystemPage(m_session);
    window.setPageContent(QStringLiteral("tabPos2"), second);
    window.setPageContent(QStringLiteral("tabPosMakbuz"), new PosReceiptsPage(m_session));
    window.setPageContent(QStringLiteral("tabPlsSanalPos"), new PosReportPage(m_session));
    // Sales support hears of every card payment that arrives, one a tick.
    QObject::connect(window.TimerPos, &QTimer::timeout, &window, [this, &window] {
        if (const auto alert = PosMessageCheck::next(m_session.dataModule().dbSirket)) {
            window.playPaymentSound();
            window.PopupMessage(alert->message, alert->remark);
        }
    });
    QObject::connect(m_posPage, &PosPaymentPage::showRequested, &window,
                     [&window] { window.showPage(QStringLiteral("tabPos")); });
    QObject::connect(&window, &TfrmListeMain::pageSettingsApplied, m_posPage,
                     [this, &window, announcement](const PageSettings &settings) {
                         if (!settings.loaded)
                             return;
                         announcement->setPixmap(
                             QPixmap::fromImage(QImage::fromData(settings.posImage)));
                         m_posPage->applyExternalSetting();
                         // The second payment system, when the server has it switched on.
                         const QString secondUrl =
                             PosRequests::secondSystemUrl(m_session.dataModule().dbSirket);
                         m_session.properties().SanalPOsUrl2 = secondUrl;
                         window.workArea()->setInnerPageVisible(QStringLiteral("tabPos2"),
                                                                !secondUrl.isEmpty());
                     });
    // Every click on "Sanal Pos" runs the payment page's show step: the page comes forward
    // from the announcement.
    QObject::connect(window.btnSanalPos, &QToolButton::clicked, &window, [&window] {
        window.showPage(QStringLiteral("tabPosDuyuru"));
        window.showPage(QStringLiteral("tabPos"));
    });
}

void ProgramAssembly::createSearchPage() {
    TfrmListeMain &window = *m_mainWindow;
    m_searchPage = new SearchPage(m_session, *m_workbench);
    window.setPageContent(QStringLiteral("tabStokListesi"), m_searchPage);
    auto *legend = new LegendStrip;
    m_searchPage->setLegend(legend);
    auto *panel = new ProductInfoPanel(m_session);
    m_searchPage->setProductPanel(panel);
    panel->setResultGrid(m_searchPage->grdArama);
    QObject::connect(m_searchPage, &SearchPage::currentProductChanged, panel,
                     [panel] { panel->qryListeAfterOpen(); });
    QObject::connect(m_searchPage, &SearchPage::resultClosed, panel,
                     &ProductInfoPanel::qryListeAfterClose);
    m_searchPage->attachOemGrid(m_oemPage->grdOem);
    m_oemPage->setResultList(&m_searchPage->resultCursor());
    QObject::connect(m_oemPage, &OemNumbersPage::orderEntryRequested, m_searchPage,
                     [this](const QString &code) { m_workbench->SiparisEkleAc(code, "liste"); });

    StockHints::Context context = hintContext();
    context.callCaption = [legend] {
        return legend->callCaption();
    };
    StockGridDressing::dressSearchGrid(*m_searchPage->grdArama, context);
    m_searchPage->registerLayoutTargets(window.layoutTargets());
    panel->registerLayoutTargets(window.layoutTargets());

    SearchPage::Hooks hooks;
    hooks.showSearchPage = [&window] {
        window.showPage(QStringLiteral("tabStokListesi"));
    };
    hooks.searchPageShown = [&window] {
        return window.currentPageName() == QStringLiteral("tabArama");
    };
    hooks.hideWaitWindow = [this] {
        m_preloader->hideNow();
    };
    hooks.showColumnSettings = [&window] {
        window.showColumnSettings();
    };
    hooks.basketPageActive = [&window] {
        return window.currentPageName() == QStringLiteral("tabSepet");
    };
    hooks.reloadBasket = [this] {
        m_basketPage->actSepetOpen();
    };
    hooks.basketGrid = [this] {
        return m_basketPage->grdSepet;
    };
    m_searchPage->setHooks(hooks);
    m_workbench->search = [this, &window](const QString &text, const QString &brand) {
        window.showPage(QStringLiteral("tabStokListesi"));
        m_searchPage->actTemizleExecute();
        m_searchPage->edtHizliArama->setText(text);
        m_searchPage->cmbMarka->setCurrentText(brand);
        m_searchPage->actBulExecute();
    };

    for (auto [signalOwner, apply] :
         std::initializer_list<std::pair<QObject *, std::function<void(const PageSettings &)>>>{
             {m_searchPage,
              [this](const PageSettings &s) {
                  m_searchPage->applySettings(s);
              }},
             {legend,
              [legend](const PageSettings &s) {
                  legend->applySettings(s);
              }},
             {panel,
              [panel](const PageSettings &s) {
                  panel->applySettings(s);
              }},
         })
        QObject::connect(&window, &TfrmListeMain::pageSettingsApplied, signalOwner, apply);
    QObject::connect(&window, &TfrmListeMain::customerLoaded, m_searchPage,
                     &SearchPage::customerChanged);

    // The window's keys act on the search page.
    const auto onAction = [this](QAction *action, void (SearchPage::*slot)()) {
        QObject::connect(action, &QAction::triggered, m_searchPage, slot);
    };
    onAction(window.actTemizle, &SearchPage::actTemizleExecute);
    onAction(window.actHizliArama, &SearchPage::ackHizliAramaExecute);
    onAction(window.actResimGoster, &SearchPage::actResimGosterExecute);
    onAction(window.actMuadil, &SearchPage::equivalentsShortcut);
    onAction(window.actStokKoduKopyala, &SearchPage::copyShortcut);
    onAction(window.actCariBazdaStokHareket, &SearchPage::customerMovementsShortcut);
    onAction(window.actStokHareket, &SearchPage::movementsShortcut);
    QObject::connect(window.actUrunBilgileri, &QAction::triggered, panel,
                     &ProductInfoPanel::toggleVisible);
    // On showing, the search page hands the keyboard to the quick-search box.
    QObject::connect(window.workArea(), &WorkArea::pageShown, m_searchPage,
                     [this](const QString &name) {
                         if (name == QStringLiteral("tabArama"))
                             m_searchPage->edtHizliArama->setFocus();
                     });
}

StockHints::Context ProgramAssembly::hintContext() const {
    TfrmListeMain &window = *m_mainWindow;
    return StockHints::Context{
        m_session.dataModule().dbSirket,
        m_session.user(),
        m_session.properties(),
        window.pageSettings(),
        m_session.dialogs(),
        [&window](std::exception_ptr error) {
            window.ApplicationException(
                ErrorInfo::fromException(error, QStringLiteral("TfrmListeMain")));
        },
        {},
    };
}

void ProgramAssembly::createBasketPage() {
    TfrmListeMain &window = *m_mainWindow;
    BasketPage::Hooks hooks;
    hooks.loadCustomer = [&window](const QString &code) {
        window.MusteriYukle(code);
    };
    hooks.overdueDebtWarning = [this] {
        db::OverdueWarning::check(m_session.dataModule().dbSirket, m_session.properties(),
                                  m_session.user(), m_session.dialogs());
    };
    m_basketPage = new BasketPage(m_session, *m_workbench, hooks);
    window.setPageContent(QStringLiteral("tabSepet"), m_basketPage);
    StockGridDressing::dressBasketGrid(*m_basketPage->grdSepet, hintContext());
    m_basketPage->registerLayoutTargets(window.layoutTargets());
    m_basketPage->orderLineEntry().setLayoutTargets(&window.layoutTargets());
    QObject::connect(&window, &TfrmListeMain::pageSettingsApplied, m_basketPage,
                     &BasketPage::applySettings);
    QObject::connect(&window, &TfrmListeMain::customerLoaded, m_basketPage,
                     &BasketPage::customerChanged);
    QObject::connect(window.actPlasiyerAcikSepet, &QAction::triggered, m_basketPage,
                     &BasketPage::ackSepetSecimExecute);
    QObject::connect(window.actTumPlasiyerAcikSepet, &QAction::triggered, m_basketPage,
                     &BasketPage::ackTumSepetSecimExecute);
    QObject::connect(window.actMusteriAcikSepet, &QAction::triggered, m_basketPage,
                     &BasketPage::ackMusteriSepetSecimExecute);
    QObject::connect(window.actMusteriDegistir, &QAction::triggered, m_basketPage,
                     &BasketPage::ackCariSecimExecute);
    QObject::connect(m_basketPage, &BasketPage::actHemenSiparisRequested, m_basketPage,
                     [this] { sendOrder(); });
    m_workbench->orderEntry = [this](const QString &code, const QString &origin) {
        m_basketPage->orderLineEntry().SiparisEkleAc(code, origin);
    };
}

OrderSubmission::Outcome ProgramAssembly::sendOrder() {
    TfrmListeMain &window = *m_mainWindow;
    OrderSubmission::Hooks hooks;
    hooks.reloadCustomer = [this, &window] {
        window.MusteriYukle(m_session.user().CariKodu);
    };
    hooks.basket = [this] {
        OrderSubmission::Basket basket;
        basket.genelToplam = m_basketPage->genelToplam();
        basket.tumu = m_basketPage->tumSepet();
        basket.siparisNot = m_basketPage->siparisNotu();
        if (const PageSettings::ShippingLocation *location = m_basketPage->sevkiyatYeri())
            basket.sevkiyatYeri = *location;
        basket.hasRows = m_basketPage->isOpen() && m_basketPage->hasRows();
        return basket;
    };
    hooks.askOrderInfo = [this, &window] {
        return OrderSubmission::SiparisBilgiAl(m_session, &window);
    };
    hooks.showPaymentPage = [this](const QString &address) {
        m_posPage->openForOrder(address);
    };
    hooks.afterOrder = [this] {
        m_basketPage->clearSiparisNotu();
        m_basketPage->actSepetOpen();
    };
    return OrderSubmission(m_session, hooks).actHemenSiparis();
}

void ProgramAssembly::wireFirstShow() {
    TfrmListeMain &window = *m_mainWindow;
    FirstShowSequence &steps = window.firstShow();
    steps.set(FirstShowSequence::Step::Login, [this, &window] {
        if (m_options.unattended)
            return;
        if (!LoginSteps::Login(m_session, m_options.login)) {
            window.forceClose();
            return;
        }
        // A dealer works for its own account from the start; show it.
        if (!m_session.user().isRepresentative())
            window.MusteriYukle(m_session.user().CariKodu);
    });
    steps.set(FirstShowSequence::Step::ForcedPasswordChange,
              [this, &window] { LoginSteps::ForcedPasswordChange(m_session, &window); });
    QObject::connect(&window, &TfrmListeMain::passwordChangeRequested, &window,
                     [this, &window] { LoginSteps::ChangePassword(m_session, &window); });
    steps.set(FirstShowSequence::Step::FilterLists, [this] {
        if (m_session.loggedIn)
            m_searchPage->loadFilterLists();
    });
    steps.set(FirstShowSequence::Step::ModalHooks, [this] {
        m_session.modalRunner().setDimming(m_background.get(),
                                           m_session.properties().EkrarKarartma);
    });
}
