/*
 * Builds and runs the program's main window: a strip of page buttons and small tool bars over a
 * customer row, the work area of pages, a banner footer and a six-panel status bar. The
 * constructor creates the settings, timers, actions and shell, then registers the steps that the
 * first showing runs in sequence: customer choice, program settings, grid layout, warnings,
 * version check and keep-alive. Pages plug in through addPage() and pagesInstalled(), which wire
 * window actions and signals and switch off shortcuts that nothing answers. Closing goes through
 * closeEvent() or forceClose() into ProgramClose(), which stops the timers and the data link and
 * frees the session objects.
 */
#include "TfrmListeMain.h"

#include "ColumnSwitches.h"
#include "CompactToolButton.h"
#include "CompanyProfiles.h"
#include "CustomerNameBar.h"
#include "MainWindowResources.h"
#include "PageSettingsBuilder.h"
#include "RepresentativeCard.h"
#include "ShellAppearance.h"
#include "TfrmHakkinda.h"
#include "TfrmHesapMakinasi.h"
#include "TfrmKolonAyar.h"
#include "TfrmTusBilgi.h"
#include "ToolBarHandle.h"
#include "WorkArea.h"
#include "core/Clock.h"
#include "core/Dialogs.h"
#include "core/IniAccess.h"
#include "core/TProperties.h"
#include "core/Utilities.h"
#include "session/OverdueWarning.h"
#include "session/RepresentativeContact.h"
#include "session/RoleSwitches.h"
#include "session/ServiceLink.h"
#include "ui/ErrorBoundary.h"
#include "ui/ErrorReport.h"
#include "ui/ErrorReportMail.h"
#include "ui/ModalRunner.h"
#include "ui/PageNames.h"
#include "ui/PropertiesStore.h"
#include "ui/Session.h"
#include "ui/TRehber.h"
#include "ui/TfrmHata.h"
#include "ui/TfrmPreloader.h"
#include "ui/WebView.h"
#include "ui/WiringError.h"
#include "ui/WorkPage.h"
#include "ui/Workbench.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int toolBarPanelHeight = 65;
constexpr int mainButtonHeight = 57;
constexpr int mainButtonMinimumWidth = 66;
constexpr int mainIconSide = 30;
// Two small buttons of 26 px plus the 3-px spacing take 55 px, which fits the 65-px panel together
// with its 4-px top and bottom margins.
constexpr int smallButtonHeight = 26;
constexpr int smallIconSide = 16;
constexpr int footerHeight = 100;
// Customer code, title, terminal, price condition, telephone; the program text takes the rest.
constexpr int statusPanelWidths[] = {140, 380, 100, 80, 120};
// Index of the customer-title panel, the one panel below the last that setStatusPanel() never
// widens.
constexpr int kTitlePanel = 1;
// Five designed widths for kStatusPanelCount panels makes six panels; the last, the program text,
// has no width because it stretches.
static_assert(std::size(statusPanelWidths) == TfrmListeMain::kStatusPanelCount - 1);
} // namespace

TfrmListeMain::TfrmListeMain(Session &session, Workbench &workbench, ErrorWindow errorWindow,
                             QWidget *parent)
    : QMainWindow(parent), m_session(session), m_workbench(workbench), m_errorWindow(errorWindow),
      m_errorHandler(logFilePath(),
                     ErrorHandler::Hooks{
                         [this] { hideWaitWindow(); },
                         [] {
                             QWidget *active = QApplication::activeWindow();
                             return active ? active->objectName() : QString();
                         },
                         [this] {
                             // The connection check runs only when both the data module and the
                             // settings exist, since an error can arrive before they are made or
                             // after they are freed.
                             if (m_session.hasDataModule() && m_session.hasSettings())
                                 m_session.dataModule().BaglantiKontrol();
                         },
                         [this](const ErrorInfo &error) {
                             // With LogOnly nothing is shown. Otherwise, if the user chooses to
                             // leave in the error window, the program closes through forceClose().
                             if (m_errorWindow == ErrorWindow::LogOnly)
                                 return; // the log line stays
                             if (showErrorWindow(error))
                                 forceClose();
                         },
                     }) {
    setObjectName(QStringLiteral("frmListeMain"));
    // The settings come first: everything after them reads them.
    m_session.createSettings();
    m_session.createUserObjects();

    // Timers only get their intervals here: 60 s, 65 s, 30 s, 18 s, 18 s, 6 min, 6 min 45 s and 1
    // h. None starts until settings or pages call for it, and the two banner timers get a new
    // interval in startBannerTimer().
    tmrSiparisOnay = createTimer("tmrSiparisOnay", 60000);
    TimerPos = createTimer("TimerPos", 65000);
    tmrYuruyenYazi = createTimer("tmrYuruyenYazi", 30000);
    tmrBanner = createTimer("tmrBanner", 18000);
    tmrFooter = createTimer("tmrFooter", 18000);
    tmrReklam2 = createTimer("tmrReklam2", 360000);
    tmrReklam = createTimer("tmrReklam", 405000);
    tmrTakipListesi = createTimer("tmrTakipListesi", 3600000);

    // The main window's caption is the program's title, which the secondary windows without a
    // caption of their own carry too.
    connect(this, &QWidget::windowTitleChanged, this,
            [this](const QString &title) { m_session.modalRunner().setProgramTitle(title); });
    // The title is set after the windowTitleChanged connection, so the modal runner already has
    // the company title for windows opened during start-up.
    setWindowTitle(m_session.properties().CompanyBr());
    connect(tmrBanner, &QTimer::timeout, this, &TfrmListeMain::bannerStep);
    connect(tmrFooter, &QTimer::timeout, this, &TfrmListeMain::footerStep);
    connect(tmrYuruyenYazi, &QTimer::timeout, this, &TfrmListeMain::tickerStep);

    // Actions come before the shell because createToolBars() gives btnSepet and
    // btnMusteriBilgileri their default actions. Appearance follows the shell it styles.
    createActions();
    createShell();
    applyAppearance();
    m_pageSettings.grid = PageSettingsBuilder::gridColours(m_session.properties());
    // Maximised from the start; the normal size is what un-maximising returns to.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        resize(screen->availableSize().boundedTo(QSize(1280, 800)));
    // What the user arranged last time, kept per company profile.
    m_propertiesStore =
        std::make_unique<PropertiesStore>(m_session.ini(), m_session.properties().CompanyBr());
    // A stored geometry, if there is one, replaces the size bounded to 1280×800. The maximised
    // state is added after restore(), so the window opens maximised either way.
    m_propertiesStore->addGeometry(this);
    m_propertiesStore->add(splButonlar, "targetHidden");
    m_propertiesStore->restore();
    setWindowState(windowState() | Qt::WindowMaximized);

    // These steps run later, from FormShow(). Each one first checks that the session objects it
    // uses exist, since a failed login or an early close leaves them missing.
    m_firstShow.set(FirstShowSequence::Step::Caption,
                    [this] { setWindowTitle(m_session.properties().Company); });
    m_firstShow.set(FirstShowSequence::Step::RepresentativeCustomer, [this] {
        if (m_session.hasUserObjects() && m_session.user().isRepresentative())
            chooseRepresentativeCustomer();
    });
    m_firstShow.set(FirstShowSequence::Step::LoadProgramSettings, [this] {
        if (m_session.hasDataModule() && m_session.hasUserObjects())
            loadProgramSettings();
    });
    m_firstShow.set(FirstShowSequence::Step::ApplyProgramSettings, [this] {
        if (m_session.hasDataModule() && m_session.hasUserObjects())
            applyProgramSettings();
    });
    m_firstShow.set(FirstShowSequence::Step::ResultGridLayout, [this] {
        if (m_session.hasDataModule() && m_session.hasUserObjects())
            GetGridValues();
    });
    m_firstShow.set(FirstShowSequence::Step::CompanyProfile, [this] {
        if (m_session.hasUserObjects())
            applyCompanyProfile();
    });
    m_firstShow.set(FirstShowSequence::Step::OverdueWarningAndSecondPos, [this] {
        if (m_session.hasDataModule() && m_session.hasUserObjects())
            db::OverdueWarning::check(m_session.dataModule().dbSirket, m_session.properties(),
                                      m_session.user(), m_session.dialogs());
    });
    m_firstShow.set(FirstShowSequence::Step::PaymentSound, [this] {
        if (m_session.hasUserObjects() && m_session.user().KullaniciTipi == 2)
            m_paymentSound.load();
    });
    m_firstShow.set(FirstShowSequence::Step::BrowserCacheCleaner,
                    [] { WebView::clearCacheOnFirstUse(); });
    m_firstShow.set(FirstShowSequence::Step::AccountStateWarning, [this] {
        if (m_session.hasUserObjects())
            showAccountStateWarning();
    });
    m_firstShow.set(FirstShowSequence::Step::VersionCheck, [this] { checkVersion(); });
    m_firstShow.set(FirstShowSequence::Step::OpenServiceLink, [this] {
        if (m_session.hasDataModule())
            m_session.dataModule().AppUserKontrol();
    });
    m_firstShow.set(FirstShowSequence::Step::KeepAliveTimer, [this] {
        // The keep-alive check timer starts only when the ZEVHost setting is off.
        if (m_session.hasDataModule() && !m_session.properties().ZEVHost)
            m_session.dataModule().tmrKontrol->start();
    });

    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                m_session.setApplicationActive(state == Qt::ApplicationActive);
            });
}

TfrmListeMain::~TfrmListeMain() {
    // ProgramClose() returns at once once the settings are gone, so this call after a closeEvent()
    // does nothing further.
    ProgramClose();
}

QTimer *TfrmListeMain::createTimer(const char *name, int intervalMs) {
    // The timer is parented to the window, so it is deleted with it. Its object name is what
    // timer() looks up.
    auto *timer = new QTimer(this);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(intervalMs);
    return timer;
}

QList<QTimer *> TfrmListeMain::timers() const {
    // The single list of all eight timers, used by ProgramClose() to stop them and by timer() to
    // find them; a new timer must be added here too.
    return {tmrTakipListesi, tmrReklam, tmrReklam2, tmrSiparisOnay,
            tmrYuruyenYazi,  tmrBanner, tmrFooter,  TimerPos};
}

QString TfrmListeMain::logFilePath() const {
    // For example, an executable named Liste.exe gives Liste.log in the program folder.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return QDir(m_session.programFolder()).filePath(program + QStringLiteral(".log"));
}

void TfrmListeMain::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    // m_shown makes the first-show work run once; every later show event returns here.
    if (m_shown)
        return;
    m_shown = true;
    // After the show has finished, so that the login window opens over a visible frame.
    QTimer::singleShot(0, this, &TfrmListeMain::FormShow);
}

// The stop condition is true once the window is closed, or once any step has run while nobody is
// logged in. A cancelled login therefore ends the sequence.
void TfrmListeMain::FormShow() {
    // Nothing after the login runs without one (a run where nobody can log in stays there).
    m_firstShow.run(
        [this] { return m_closed || (!m_firstShow.ranSteps().isEmpty() && !m_session.loggedIn); });
}

bool TfrmListeMain::FormCloseQuery() {
    // Before a login there is nothing to lose, so the window closes without asking.
    if (!m_session.loggedIn)
        return true;
    Dialogs &dialogs = m_session.dialogs();
    if (m_session.hasSettings() && m_session.properties().IsSepetSorgu &&
        m_workbench.basketHasRows()) {
        // Yes leaves with the basket unsent; no brings the basket page forward and cancels the
        // close.
        if (dialogs.sorgu(QStringLiteral(
                "Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz.")))
            return true;
        showPage(PageNames::Sepet);
        return false;
    }
    return dialogs.sorgu(QStringLiteral("Programdan çıkılacak eminmisiniz?."));
}

void TfrmListeMain::closeEvent(QCloseEvent *event) {
    // forceClose() sets m_closed, so a forced close skips these questions.
    if (!m_closed && !FormCloseQuery()) {
        event->ignore();
        return;
    }
    m_closed = true;
    ProgramClose();
    event->accept();
}

void TfrmListeMain::forceClose() {
    // Setting loggedIn to false also stops the first-show sequence, whose stop condition reads it.
    m_session.loggedIn = false;
    m_closed = true;
    ModalRunner &runner = m_session.modalRunner();
    if (runner.depth() > 0) {
        // Windows still open over this one (the login window, say) use the long-lived
        // objects: they are closed first, and the main window follows once they are gone.
        runner.rejectAll();
        runner.afterLastWindow(this, [this] { close(); });
        return;
    }
    close();
}

void TfrmListeMain::ProgramClose() {
    if (!m_session.hasSettings())
        return; // closed already
    if (m_session.hasDataModule()) {
        TDataListeModul &dataModule = m_session.dataModule();
        // The keep-alive timer and the link stop before the database closes, and the properties
        // store saves the window arrangement before freeSettings() runs.
        dataModule.tmrKontrol->stop();
        dataModule.TCPClient->disconnectLink();
    }
    for (QTimer *timer : timers())
        timer->stop();
    if (m_session.hasDataModule())
        m_session.dataModule().dbSirket.close();
    m_session.freeUserObjects();
    m_propertiesStore->store();
    m_session.freeSettings();
}

void TfrmListeMain::hideWaitWindow() {
    // Does nothing when there is no wait window.
    if (m_waitWindow)
        m_waitWindow->hideNow();
}

void TfrmListeMain::ApplicationException(const ErrorInfo &error) {
    // Every application error goes to the handler built in the constructor, which was given the
    // log path and the four hooks above.
    m_errorHandler.handle(error);
}

bool TfrmListeMain::showErrorWindow(const ErrorInfo &error) {
    TfrmHata::Context context;
    // The context holds only what exists at this moment: customer details with the user objects,
    // and the company and report sending with the settings.
    if (m_session.hasUserObjects()) {
        context.cariKodu = m_session.user().CariKodu;
        context.cariIsim = m_session.user().Cariisim;
    }
    if (m_session.hasSettings()) {
        context.company = m_session.properties().Company;
        context.sendReport = [this](const QStringList &lines) {
            // The settings are checked again when the report is sent; without them, the send
            // returns false.
            return m_session.hasSettings() && ErrorReportMail::send(m_session.properties(), lines);
        };
    }
    TfrmHata window(m_session.dialogs(), context, this);
    window.fSenderClassName = error.senderClassName;
    window.fClassName = error.className;
    window.fCaption = windowTitle();
    window.fVersion = Utilities::programVersionText();
    window.fHata = ErrorReport::description(error.message);
    QApplication::beep();
    m_session.modalRunner().exec(window);
    // True only when the user picks the exit outcome; the error hook then closes the program.
    return window.outcome() == TfrmHata::Outcome::Cikis;
}

// --- The shell ---------------------------------------------------------------------------

void TfrmListeMain::createShell() {
    // Loads the icon resources before any button asks for an icon.
    MainWindowResources::ensureLoaded();
    setFont(ShellAppearance::frameFont());

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("pnlMain"));
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    pnlButonlar = new QFrame(central);
    pnlButonlar->setObjectName(QStringLiteral("pnlButonlar"));
    pnlButonlar->setFixedHeight(toolBarPanelHeight);
    layout->addWidget(pnlButonlar);
    // The bars are made as children of pnlButonlar, so the panel must exist first.
    createToolBars();

    // splButonlar works on pnlButonlar, and its targetHidden property is what the properties store
    // keeps between runs.
    splButonlar = new ToolBarHandle(pnlButonlar, central);
    layout->addWidget(splButonlar);

    // Whose account the program works on, and the contact of the account's representative.
    auto *customerRow = new QWidget(central);
    auto *customerLayout = new QHBoxLayout(customerRow);
    customerLayout->setContentsMargins(0, 0, 0, 0);
    customerLayout->setSpacing(0);
    pnlCariAdi = new CustomerNameBar(customerRow);
    pnlCariAdi->hide();
    customerLayout->addWidget(pnlCariAdi, 1);
    grpTemsilci = new RepresentativeCard(customerRow);
    connect(grpTemsilci, &RepresentativeCard::messageRequested, this,
            [this](const QString &mobile) {
                // The message service address comes from the Temsilci section of the ini file,
                // with a built-in default.
                const QString service = m_session.ini().read(
                    QLatin1String(TProperties::kIniFile), QStringLiteral("Temsilci"),
                    QStringLiteral("MesajAdresi"), QStringLiteral("https://api.whatsapp.com"));
                m_session.dialogs().openUrl(RepresentativeCard::messageAddress(service, mobile));
            });

    // The card takes the name bar's height, so the row does not grow when the card appears.
    grpTemsilci->setFixedHeight(pnlCariAdi->sizeHint().height());
    customerLayout->addWidget(grpTemsilci, 0, Qt::AlignRight);
    layout->addWidget(customerRow);

    pgcWorkArea = new WorkArea(central);
    pgcWorkArea->setContentsMargins(6, 6, 6, 6);
    // With stretch 1, the work area takes all the height the fixed bars leave.
    layout->addWidget(pgcWorkArea, 1);
    connect(pgcWorkArea, &WorkArea::pageShown, this, &TfrmListeMain::markCurrentButton);
    connect(pgcWorkArea, &WorkArea::pageShown, this, [this](const QString &name) {
        // The outside catalogue loads on its first showing only; "Sayfayı Yenile" reloads.
        if (name == PageNames::Teccat && !m_teccatLoaded && m_session.hasUserObjects()) {
            // The flag is set before navigating, so the catalogue is loaded only on its first
            // showing.
            m_teccatLoaded = true;
            pgcWorkArea->wbTeccat->navigate(m_session.ayar().katalogAdresi);
        }
    });

    // The banners' place; it opens when there are banners to show.
    pnlFooter = new QFrame(central);
    pnlFooter->setObjectName(QStringLiteral("pnlFooter"));
    pnlFooter->setFixedHeight(footerHeight);
    pnlFooter->hide();
    layout->addWidget(pnlFooter);

    setCentralWidget(central);
    createStatusBar();
    // Marks the button of the page the work area starts on, since pageShown has not fired for that
    // page.
    markCurrentButton(pgcWorkArea->currentPageName());
}

QFrame *TfrmListeMain::createToolBar(const char *objectName, Qt::Orientation orientation) {
    auto *bar = new QFrame(pnlButonlar);
    bar->setObjectName(QLatin1String(objectName));
    // Horizontal bars run left to right and vertical ones top to bottom. The layout is installed
    // on the bar at once.
    auto *layout = new QBoxLayout(
        orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    return bar;
}

QToolButton *TfrmListeMain::addToolButton(QFrame *bar, const char *objectName,
                                          const QString &caption, const char *icon) {
    auto *button = new QToolButton(bar);
    button->setObjectName(QLatin1String(objectName));
    button->setText(caption);
    button->setIcon(MainWindowResources::toolBarIcon(QLatin1String(icon), mainIconSide));
    button->setIconSize(QSize(mainIconSide, mainIconSide));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The keyboard stays in the work area when a page is chosen.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedHeight(mainButtonHeight);
    button->setCursor(Qt::PointingHandCursor);
    bar->layout()->addWidget(button);
    return button;
}

QToolButton *TfrmListeMain::addSmallButton(QFrame *bar, const char *objectName,
                                           const QString &caption, const char *icon) {
    auto *button = new CompactToolButton(bar);
    button->setObjectName(QLatin1String(objectName));
    button->setText(caption);
    button->setToolTip(caption);
    button->setIcon(MainWindowResources::toolBarIcon(QLatin1String(icon), smallIconSide));
    button->setIconSize(QSize(smallIconSide, smallIconSide));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedHeight(smallButtonHeight);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // On a narrow screen these give way first, down to their icons.
    button->setMinimumWidth(smallIconSide + 16);
    button->setCursor(Qt::PointingHandCursor);
    bar->layout()->addWidget(button);
    return button;
}

void TfrmListeMain::createToolBars() {
    auto *layout = new QHBoxLayout(pnlButonlar);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(8);

    tbrMain = createToolBar("tbrMain", Qt::Horizontal);
    // No caption is given here; the default action set next supplies the text, icon and tooltip.
    btnSepet = addToolButton(tbrMain, "btnSepet", QString(), "sepet");
    btnSepet->setDefaultAction(actSepet);
    btnKampanya = addToolButton(tbrMain, "btnKampanya", QStringLiteral("Kampanya"), "kampanya");
    btnTaccat = addToolButton(tbrMain, "btnTaccat", QStringLiteral("Web Katalog"), "katalog-web");
    btnFinans = addToolButton(tbrMain, "btnFinans", QStringLiteral("Finans"), "finans");
    btnStok = addToolButton(tbrMain, "btnStok", QStringLiteral("Stok"), "stok");
    btnSiparis = addToolButton(tbrMain, "btnSiparis", QStringLiteral("Sipariş"), "siparis");
    btnArama = addToolButton(tbrMain, "btnArama", QStringLiteral("Arama"), "arama");
    btnKataloglar =
        addToolButton(tbrMain, "btnKataloglar", QStringLiteral("Kataloglar"), "kataloglar");
    btnPlasiyer = addToolButton(tbrMain, "btnPlasiyer", QStringLiteral("Plasiyer"), "plasiyer");
    btnSatisDestek =
        addToolButton(tbrMain, "btnSatisDestek", QStringLiteral("Satış Destek"), "satisdestek");
    btnOemFiyat =
        addToolButton(tbrMain, "btnOemFiyat", QStringLiteral("Oem Fiyatlar"), "oemfiyat");
    btnSanalPos = addToolButton(tbrMain, "btnSanalPos", QStringLiteral("Sanal Pos"), "sanalpos");
    btnIstekOneri =
        addToolButton(tbrMain, "btnIstekOneri", QStringLiteral("İstek Öneri"), "istekoneri");
    // Shown when the program settings or the user's role call for them.
    for (QToolButton *hidden :
         {btnKampanya, btnTaccat, btnPlasiyer, btnSatisDestek, btnOemFiyat, btnSanalPos})
        hidden->hide();

    // Maps each page button to its page; markCurrentButton() and hideUnbuiltPlaces() walk this
    // map. btnTaccat is not in it, so it is never marked as current or hidden as unbuilt.
    m_buttonPages = {
        {btnSepet, PageNames::Sepet},
        {btnKampanya, QStringLiteral("tabKampanya")},
        {btnFinans, QStringLiteral("tabFinans")},
        {btnStok, QStringLiteral("tabStok")},
        {btnSiparis, QStringLiteral("tabSiparis")},
        {btnArama, PageNames::Arama},
        {btnKataloglar, PageNames::Katalog},
        {btnPlasiyer, QStringLiteral("tabPlasiyer")},
        {btnSatisDestek, QStringLiteral("tabSatisDestek")},
        {btnOemFiyat, QStringLiteral("tabOemFiyat")},
        {btnSanalPos, PageNames::SanalPOS},
    };
    for (auto it = m_buttonPages.cbegin(); it != m_buttonPages.cend(); ++it) {
        if (it.key() == btnSepet)
            continue; // through actSepet, like its shortcut
        connect(it.key(), &QToolButton::clicked, this,
                [this, name = it.value()] { showPage(name); });
    }
    // btnTaccat opens the outside catalogue page, which the pageShown handler loads on its first
    // showing.
    connect(btnTaccat, &QToolButton::clicked, this, [this] { showPage(PageNames::Teccat); });

    RzToolbar2 = createToolBar("RzToolbar2", Qt::Vertical);
    btnUzaktanYardim = addSmallButton(RzToolbar2, "btnUzaktanYardim",
                                      QStringLiteral("Uzaktan Yardım"), "uzaktanyardim");
    btnSifreDegistir =
        addSmallButton(RzToolbar2, "btnSifreDegistir", QStringLiteral("Şifre değiştir"), "sifre");
    RzToolbar3 = createToolBar("RzToolbar3", Qt::Vertical);
    btnTakipListesi = addSmallButton(RzToolbar3, "btnTakipListesi",
                                     QStringLiteral("Takip Listesi Denetle"), "takiplistesi");
    btnKisayolTuslari = addSmallButton(RzToolbar3, "btnKisayolTuslari",
                                       QStringLiteral("Kısayol Tuşları"), "kisayol");
    RzToolbar4 = createToolBar("RzToolbar4", Qt::Vertical);
    btnOrtalamaVade = addSmallButton(RzToolbar4, "btnOrtalamaVade",
                                     QStringLiteral("Ortalama Vade Hesabı"), "ortalamavade");
    btnMusteriBilgileri =
        addSmallButton(RzToolbar4, "btnMusteriBilgileri", QString(), "musteribilgileri");
    // Its visibility is set later from the action's enabled state, in setRepresentative().
    btnMusteriBilgileri->setDefaultAction(actMusteriBilgileri);
    btnMusteriBilgileri->hide();
    // Keeps "Ortalama Vade Hesabı" at the top of its column while the second is hidden.
    qobject_cast<QBoxLayout *>(RzToolbar4->layout())->addStretch();

    RzToolbar1 = createToolBar("RzToolbar1", Qt::Horizontal);
    btnHakkinda = addToolButton(RzToolbar1, "btnHakkinda", QString(), "hakkinda");
    btnHakkinda->setToolButtonStyle(Qt::ToolButtonIconOnly);
    btnHakkinda->setToolTip(QStringLiteral("Kavrel"));
    // The button is 47 px wide, ten less than the main buttons' height, to suit an icon-only
    // button.
    btnHakkinda->setFixedWidth(mainButtonHeight - 10);

    connect(btnHakkinda, &QToolButton::clicked, this, &TfrmListeMain::showAboutWindow);
    connect(btnKisayolTuslari, &QToolButton::clicked, this, &TfrmListeMain::showShortcutWindow);

    layout->addWidget(tbrMain);
    // The stretch pushes the four small bars to the right edge.
    layout->addStretch(1);
    layout->addWidget(RzToolbar2);
    layout->addWidget(RzToolbar3);
    layout->addWidget(RzToolbar4);
    layout->addWidget(RzToolbar1);
}

QAction *TfrmListeMain::createAction(const char *objectName, const QString &caption,
                                     const QKeySequence &keys) {
    auto *action = new QAction(caption, this);
    action->setObjectName(QLatin1String(objectName));
    // The shortcut is window-wide and the action is added to the window itself, so it works even
    // though no menu shows the action.
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    return action;
}

void TfrmListeMain::createActions() {
    MainWindowResources::ensureLoaded();
    actTemizle = createAction("actTemizle", QStringLiteral("Temizle"), Qt::Key_F3);
    actFooter = createAction("actFooter", QStringLiteral("Footer Aç"), Qt::Key_F11);
    actUrunBilgileri =
        createAction("actUrunBilgileri", QStringLiteral("Ürün Bilgileri (F12)"), Qt::Key_F12);
    actUrunBilgileri->setCheckable(true);
    actHizliArama = createAction("actHizliArama", QStringLiteral("Hızlı Arama"),
                                 QKeySequence(Qt::CTRL | Qt::Key_F));
    actSepet =
        createAction("actSepet", QStringLiteral("Sepet"), QKeySequence(Qt::CTRL | Qt::Key_S));
    actSepet->setIcon(MainWindowResources::toolBarIcon(QStringLiteral("sepet"), mainIconSide));
    actSepet->setToolTip(QStringLiteral("Sepet (Ctrl+S)"));
    actResimGoster = createAction("actResimGoster", QStringLiteral("Resim Göster"),
                                  QKeySequence(Qt::CTRL | Qt::Key_R));
    actHesapMakinasi = createAction("actHesapMakinasi", QStringLiteral("Hesap Makinası"),
                                    QKeySequence(Qt::CTRL | Qt::Key_H));
    actMuadil = createAction("actMuadil", QStringLiteral("Muadillerini Göster"),
                             QKeySequence(Qt::CTRL | Qt::Key_D));
    actStokKoduKopyala = createAction("actStokKoduKopyala", QStringLiteral("Stok Kodu Kopyala"),
                                      QKeySequence(Qt::CTRL | Qt::Key_C));
    actCariBazdaStokHareket =
        createAction("actCariBazdaStokHareket", QStringLiteral("Cari Bazda Stok Hareket"),
                     QKeySequence(Qt::CTRL | Qt::Key_W));
    actStokHareket = createAction("actStokHareket", QStringLiteral("Stok Hareket"),
                                  QKeySequence(Qt::CTRL | Qt::Key_Q));
    actPlasiyerAcikSepet =
        createAction("actPlasiyerAcikSepet", QStringLiteral("Plasiyer Açık Sepet Rehberi"),
                     QKeySequence(Qt::CTRL | Qt::Key_M));
    actTumPlasiyerAcikSepet =
        createAction("actTumPlasiyerAcikSepet", QStringLiteral("Tüm Plasiyer Açık Sepet Rehberi"),
                     QKeySequence(Qt::CTRL | Qt::Key_N));
    actMusteriAcikSepet =
        createAction("actMusteriAcikSepet", QStringLiteral("Müşteri Açık Sepet Rehberi"),
                     QKeySequence(Qt::CTRL | Qt::Key_B));
    actMusteriDegistir =
        createAction("actMusteriDegistir", QStringLiteral("Müşteri Değiştirme Rehberi"),
                     QKeySequence(Qt::CTRL | Qt::Key_F1));
    actMusteriBilgileri = createAction("actMusteriBilgileri", QStringLiteral("Müşteri Bilgileri"),
                                       QKeySequence(Qt::CTRL | Qt::Key_X));
    actMusteriBilgileri->setIcon(
        MainWindowResources::toolBarIcon(QStringLiteral("musteribilgileri"), smallIconSide));
    // Only a representative chooses among customers.
    actMusteriBilgileri->setEnabled(false);

    // Sepet, the calculator and the footer have handlers in this window; the other actions wait
    // for a page to claim them through windowAction().
    connect(actSepet, &QAction::triggered, this, [this] { showPage(PageNames::Sepet); });
    connect(actHesapMakinasi, &QAction::triggered, this, &TfrmListeMain::showCalculator);
    connect(actFooter, &QAction::triggered, this, &TfrmListeMain::toggleFooter);
}

QList<QAction *> TfrmListeMain::shortcutActions() const {
    // All 16 actions a page can ask for by object name. windowAction() and pagesInstalled() search
    // only this list.
    return {actTemizle,
            actFooter,
            actUrunBilgileri,
            actHizliArama,
            actSepet,
            actResimGoster,
            actHesapMakinasi,
            actMuadil,
            actStokKoduKopyala,
            actCariBazdaStokHareket,
            actStokHareket,
            actPlasiyerAcikSepet,
            actTumPlasiyerAcikSepet,
            actMusteriAcikSepet,
            actMusteriDegistir,
            actMusteriBilgileri};
}

QList<QToolButton *> TfrmListeMain::mainToolButtons() const {
    return {btnSepet,    btnKampanya, btnTaccat,     btnFinans,   btnStok,
            btnSiparis,  btnArama,    btnKataloglar, btnPlasiyer, btnSatisDestek,
            btnOemFiyat, btnSanalPos, btnIstekOneri};
}

void TfrmListeMain::createStatusBar() {
    StBarMain = new QStatusBar(this);
    StBarMain->setObjectName(QStringLiteral("StBarMain"));
    StBarMain->setSizeGripEnabled(false);
    // Six labels are made: the first five get their designed widths, and the last stretches with
    // factor 1 and may shrink to nothing.
    for (int index = 0; index < kStatusPanelCount; ++index) {
        auto *panel = new QLabel(StBarMain);
        panel->setObjectName(QStringLiteral("StBarMainPanel%1").arg(index));
        if (index < kStatusPanelCount - 1) {
            panel->setFixedWidth(statusPanelWidths[index]);
            StBarMain->addPermanentWidget(panel);
        } else {
            panel->setMinimumWidth(0);
            StBarMain->addPermanentWidget(panel, 1);
        }
        m_statusPanels.append(panel);
    }
    setStatusBar(StBarMain);
    // Panel 5 starts with the version; loadProgramSettings() may replace it with the program text.
    setStatusPanel(5, QStringLiteral("Sürüm ") + Utilities::programVersionText());
}

void TfrmListeMain::setStatusPanel(int index, const QString &text) {
    QLabel *panel = statusPanel(index);
    if (!panel)
        return;
    panel->setText(text);
    // The tooltip repeats the text, so a title cut off by its fixed width can still be read.
    panel->setToolTip(text);
    // The designed widths suit the short texts in a narrow font; a code or a telephone number
    // never loses its end, so such a panel widens to its text. The title keeps its width and
    // shows the rest in its hint; the last panel takes whatever is left.
    if (index < kStatusPanelCount - 1 && index != kTitlePanel) {
        // Polishing first makes the size hint use the style's font. For example, panel 0 with a
        // 170-px text becomes 170 px wide, while with a 90-px text it keeps 140 px.
        panel->ensurePolished();
        panel->setFixedWidth(std::max(statusPanelWidths[index], panel->sizeHint().width()));
    }
}

QString TfrmListeMain::statusPanelText(int index) const {
    const QLabel *panel = statusPanel(index);
    return panel ? panel->text() : QString();
}

QLabel *TfrmListeMain::statusPanel(int index) const {
    // An index out of range gives null, which setStatusPanel() and statusPanelText() treat as no
    // panel.
    return index >= 0 && index < m_statusPanels.size() ? m_statusPanels[index] : nullptr;
}

QWidget *TfrmListeMain::page(const QString &objectName) const {
    return pgcWorkArea->page(objectName);
}

void TfrmListeMain::showPage(const QString &pageName) {
    // An unknown page name is a wiring mistake and throws instead of doing nothing.
    if (!pgcWorkArea->showPage(pageName))
        throw WiringError(QStringLiteral("Bilinmeyen sayfa: ") + pageName);
}

QString TfrmListeMain::currentPageName() const {
    return pgcWorkArea->currentPageName();
}

QTabWidget *TfrmListeMain::innerPages(const QString &pageName) const {
    return pgcWorkArea->innerPages(pageName);
}

void TfrmListeMain::addPage(WorkPage *page) {
    // The page is placed first, so a page whose place is missing throws before it joins m_pages.
    setPlaceContent(page->pageName(), page);
    m_pages.append(page);
}

void TfrmListeMain::setPlaceContent(const QString &placeName, QWidget *content) {
    if (!pgcWorkArea->setPageContent(placeName, content))
        throw WiringError(QStringLiteral("Sayfa yerleştirilemedi: ") + placeName);
}

void TfrmListeMain::setInnerPageVisible(const QString &pageName, bool visible) {
    // A place without content stays hidden whatever the settings say.
    pgcWorkArea->setInnerPageVisible(pageName, visible && !pgcWorkArea->isPlaceholder(pageName));
}

QAction *TfrmListeMain::windowAction(const QString &objectName) const {
    for (QAction *action : shortcutActions()) {
        if (action->objectName() == objectName) {
            // Records that some page answered this action; pagesInstalled() switches off the rest.
            m_answeredActions.insert(action);
            return action;
        }
    }
    throw WiringError(QStringLiteral("Bilinmeyen pencere eylemi: ") + objectName);
}

QToolButton *TfrmListeMain::toolButton(const QString &objectName) const {
    // findChild searches all descendants, so any tool button under the window is found by its
    // object name.
    if (auto *button = findChild<QToolButton *>(objectName))
        return button;
    throw WiringError(QStringLiteral("Bilinmeyen araç düğmesi: ") + objectName);
}

QTimer *TfrmListeMain::timer(const QString &objectName) const {
    for (QTimer *candidate : timers()) {
        if (candidate->objectName() == objectName) {
            // Records the timer as served. startServedTimer() starts only recorded timers, so a
            // timer that no page asked for never runs.
            m_servedTimers.insert(candidate);
            return candidate;
        }
    }
    throw WiringError(QStringLiteral("Bilinmeyen zamanlayıcı: ") + objectName);
}

void TfrmListeMain::announcePayment(const QString &text, const QString &remark) {
    playPaymentSound();
    PopupMessage(text, remark);
}

// Must run after every addPage(): it wires what the pages offer and only then decides which
// shortcuts are unanswered.
void TfrmListeMain::pagesInstalled() {
    for (WorkPage *page : std::as_const(m_pages)) {
        page->registerLayoutTargets(m_layoutTargets);
        for (const WorkPage::WindowAction &offered : page->windowActions()) {
            QAction *action = windowAction(offered.actionName);
            // The page is the connection's context, so the connection ends with the page. Each
            // handler runs inside ErrorBoundary under the page's class name.
            connect(action, &QAction::triggered, page, [this, handler = offered.handler, page] {
                ErrorBoundary::run(m_session, QString::fromLatin1(page->metaObject()->className()),
                                   handler);
            });
            // Only actions with an availability test are kept; applyProgramSettings() runs the
            // tests once the user is known.
            if (offered.available)
                m_actionAvailability.append({action, offered.available});
        }
        // From here on, each page receives every pageSettingsApplied and customerLoaded signal.
        connect(this, &TfrmListeMain::pageSettingsApplied, page, &WorkPage::deliverSettings);
        connect(this, &TfrmListeMain::customerLoaded, page, [page] { page->customerChanged(); });
    }
    // Keeps each page's on-show flag in step with the work area from now on; the call below sets
    // the flags once now.
    connect(pgcWorkArea, &WorkArea::placesChanged, this, &TfrmListeMain::updatePagesOnShow);
    hideUnbuiltPlaces();
    updatePagesOnShow();
    // A shortcut that nothing in the program answers is switched off, not left dead.
    QSet<QAction *> own = {actSepet, actHesapMakinasi};
    // The footer key counts as answered only when something listens to footerStep.
    if (footerServed())
        own.insert(actFooter);
    for (QAction *action : shortcutActions()) {
        if (!m_answeredActions.contains(action) && !own.contains(action))
            action->setEnabled(false);
    }
    // Delivers the current settings to the pages connected just now.
    emit pageSettingsApplied(m_pageSettings);
}

void TfrmListeMain::updatePagesOnShow() {
    for (WorkPage *page : std::as_const(m_pages))
        page->setOnShow(pgcWorkArea->isOnShow(page->pageName()));
}

void TfrmListeMain::hideUnbuiltPlaces() {
    for (const QString &name : pgcWorkArea->pageNames()) {
        // First pass: inner pages (those whose top page is another page) that still show a
        // placeholder are hidden.
        if (pgcWorkArea->topPage(name) != pgcWorkArea->page(name) &&
            pgcWorkArea->isPlaceholder(name))
            pgcWorkArea->setInnerPageVisible(name, false);
    }
    for (auto it = m_buttonPages.cbegin(); it != m_buttonPages.cend(); ++it) {
        // Buttons of unbuilt pages are hidden and remembered, so setButtonShown() can never show
        // them again.
        if (pgcWorkArea->isUnbuilt(it.value())) {
            m_unbuiltButtons.insert(it.key());
            it.key()->hide();
        }
    }
    // Work that comes with later parts of the program: their buttons stay out of sight.
    for (QToolButton *button :
         {btnIstekOneri, btnUzaktanYardim, btnTakipListesi, btnOrtalamaVade}) {
        m_unbuiltButtons.insert(button);
        button->hide();
    }
}

void TfrmListeMain::setButtonShown(QToolButton *button, bool shown) {
    // A button in m_unbuiltButtons stays hidden whatever shown says.
    button->setVisible(shown && !m_unbuiltButtons.contains(button));
}

void TfrmListeMain::markCurrentButton(const QString &pageName) {
    for (auto it = m_buttonPages.cbegin(); it != m_buttonPages.cend(); ++it) {
        const bool current = it.value() == pageName;
        // Buttons whose state is unchanged are skipped, so they are not polished again.
        if (it.key()->property("current").toBool() == current)
            continue;
        it.key()->setProperty("current", current);
        // Style sheets read dynamic properties only when the widget is polished again.
        it.key()->style()->unpolish(it.key());
        it.key()->style()->polish(it.key());
    }
}

void TfrmListeMain::setCustomerName(const QString &name) {
    pnlCariAdi->setName(name);
}

QString TfrmListeMain::customerName() const {
    return pnlCariAdi->name();
}

void TfrmListeMain::setCustomerNameVisible(bool visible) {
    pnlCariAdi->setVisible(visible);
}

bool TfrmListeMain::customerNameVisible() const {
    // isHidden() reads the bar's own flag, so the answer holds even while the main window is not
    // visible.
    return !pnlCariAdi->isHidden();
}

void TfrmListeMain::setRepresentative(bool representative) {
    m_representative = representative;
    // The action is enabled only for a representative, and only if some page answered it. The
    // button is shown exactly when the action is enabled.
    actMusteriBilgileri->setEnabled(representative &&
                                    m_answeredActions.contains(actMusteriBilgileri));
    btnMusteriBilgileri->setVisible(actMusteriBilgileri->isEnabled());
}

void TfrmListeMain::setCatalogueButton(const QString &caption, bool visible) {
    btnTaccat->setText(caption);
    btnTaccat->setVisible(visible);
    // A new caption changes the button's size hint, so the widths are fitted again.
    fitMainButtons();
}

void TfrmListeMain::fitMainButtons() {
    // Page buttons never shorten their captions; short captions get a common width so that
    // the bar looks even.
    for (QToolButton *button : mainToolButtons()) {
        // For example, a hint of 50 px gives 66, while a hint of 90 px stays 90.
        button->setMinimumWidth(qMax(mainButtonMinimumWidth, button->sizeHint().width()));
    }
}

void TfrmListeMain::applyAppearance() {
    // Without settings there are no colours to read, and the default look stays.
    if (!m_session.hasSettings())
        return;
    const ShellAppearance::Colours colours = ShellAppearance::colours(m_session.properties());
    QPalette frame = palette();
    frame.setColor(QPalette::Window, colours.form);
    frame.setColor(QPalette::WindowText, colours.formText);
    // Child widgets inherit this palette unless their own style sheets override it.
    setPalette(frame);

    pnlButonlar->setStyleSheet(
        QStringLiteral("QFrame#pnlButonlar { background: %1; border: none; }")
            .arg(ShellAppearance::verticalGradient(colours.topBarStart, colours.topBarStop)));
    // The page bar uses the top-bar text colour; the four small bars use the form text colour.
    tbrMain->setStyleSheet(
        ShellAppearance::toolBarStyleSheet(tbrMain->objectName(), colours, colours.topBarText));
    for (QFrame *bar : {RzToolbar1, RzToolbar2, RzToolbar3, RzToolbar4})
        bar->setStyleSheet(
            ShellAppearance::toolBarStyleSheet(bar->objectName(), colours, colours.formText));
    pnlCariAdi->setColours(colours.nameBarStart, colours.nameBarStop, colours.nameBarText);
    StBarMain->setStyleSheet(ShellAppearance::statusBarStyleSheet(colours));
    // The style sheets change the buttons' size hints, so the widths are fitted afterwards.
    fitMainButtons();
}

// --- Small windows -------------------------------------------------------------------------

void TfrmListeMain::showAboutWindow() {
    // The small windows live on the stack and run through the modal runner, whose depth
    // forceClose() reads.
    TfrmHakkinda window(this);
    m_session.modalRunner().exec(window);
}

void TfrmListeMain::showShortcutWindow() {
    // The shortcut window gets the flag last set by setRepresentative().
    TfrmTusBilgi window(m_representative, this);
    m_session.modalRunner().exec(window);
}

void TfrmListeMain::showCalculator() {
    TfrmHesapMakinasi window(this);
    m_session.modalRunner().exec(window);
}

TfrmPopupAlert *TfrmListeMain::PopupMessage(const QString &text, const QString &count) {
    // The alert is parented to the window and shares m_popupTiming.
    auto *alert = new TfrmPopupAlert(text, count, this, m_popupTiming);
    connect(alert, &TfrmPopupAlert::clicked, this, [this] {
        // The order-approval page is shown only when it has content. Then the window is
        // un-minimised, raised and activated before popupAlertClicked is emitted.
        if (!pgcWorkArea->isPlaceholder(PageNames::SdSiparisOnay))
            showPage(PageNames::SdSiparisOnay);
        setWindowState(windowState() & ~Qt::WindowMinimized);
        raise();
        activateWindow();
        emit popupAlertClicked();
    });
    alert->start();
    return alert;
}

void TfrmListeMain::MusteriYukle(const QString &cariKod) {
    TProgramUser &user = m_session.user();
    // The customer is loaded into the user object first, because the name bar and status panels 0
    // to 4 then read from it. customerLoaded makes every installed page call customerChanged().
    user.MusteriYukle(m_session.dataModule().dbSirket, cariKod, user.TerninalNo);
    setCustomerName(user.Cariisim);
    setStatusPanel(0, QStringLiteral("Cari Kodu : ") + cariKod);
    setStatusPanel(1, QStringLiteral("Müşteri Ünvanı : ") + user.Cariisim);
    setStatusPanel(2, QStringLiteral("Terminal No: ") + QString::number(user.TerninalNo));
    setStatusPanel(3, QStringLiteral("K1 : ") + user.KosulKodu);
    setStatusPanel(4, QStringLiteral("Tel: ") + user.CariTel);
    emit customerLoaded(cariKod);
}

void TfrmListeMain::chooseRepresentativeCustomer() {
    TProgramUser &user = m_session.user();
    const QString code =
        TRehber::RehberCreate(m_session.dataModule().dbSirket, m_session.modalRunner(),
                              TRehberListType::rbCari, false, user.PlasiyerCariKisit, this);
    // An empty code from the guide ends the run through forceClose().
    if (code.isEmpty()) {
        forceClose();
        return;
    }
    MusteriYukle(code);
}

void TfrmListeMain::loadProgramSettings() {
    TProperties &properties = m_session.properties();
    TAyar &ayar = m_session.ayar();
    // The effects are kept in m_settingsEffects for applyProgramSettings(), which runs as a later
    // step.
    m_settingsEffects =
        ProgramSettings::load(m_session.dataModule().dbSirket, properties, m_session.ayar());
    const ProgramSettings::WindowEffects &effects = m_settingsEffects;
    if (effects.found) {
        // These settings apply only when a settings row was found; otherwise the catalogue button,
        // program text, name bar and banners keep their defaults.
        setCatalogueButton(effects.katalogCaption, effects.katalogVisible);
        setStatusPanel(5, effects.prgBilgi);
        setCustomerNameVisible(effects.musteriIsim);
        // The ticker timer starts only when something is connected to tickerStep; the same test
        // guards the top banner.
        if (effects.yuruyenYazi &&
            isSignalConnected(QMetaMethod::fromSignal(&TfrmListeMain::tickerStep)))
            tmrYuruyenYazi->start();
        // The footer and its banners only where something fills them.
        ayar.FooterIsActive = effects.altBanner && footerServed();
        // FooterIsActive needs both the bottom-banner setting and a listener on footerStep, and
        // toggleFooter() checks it again.
        pnlFooter->setVisible(ayar.FooterIsActive);
        if (ayar.FooterIsActive)
            startBannerTimer(tmrFooter, &TfrmListeMain::footerStep);
        if (effects.ustBanner &&
            isSignalConnected(QMetaMethod::fromSignal(&TfrmListeMain::bannerStep)))
            startBannerTimer(tmrBanner, &TfrmListeMain::bannerStep);
    }
    const TProgramUser &user = m_session.user();
    // Terminal permissions apply only to users who are not representatives.
    if (!user.isRepresentative())
        applyTerminalPermissions(m_session.dataModule().terminalPermissions);
    const RoleSwitches roles = RoleSwitches::forUser(user);
    // The Plasiyer and Satış Destek buttons follow the user's role, but a button marked unbuilt
    // never returns.
    setButtonShown(btnPlasiyer, roles.btnPlasiyer);
    setButtonShown(btnSatisDestek, roles.btnSatisDestek);
    setRepresentative(user.isRepresentative());
    // The order-approval and POS timers start only if the role allows them and a page asked for
    // them through timer().
    if (roles.tmrSiparisOnay)
        startServedTimer(tmrSiparisOnay);
    if (roles.TimerPos)
        startServedTimer(TimerPos);
    // The program setting has the last word on the virtual POS button.
    setButtonShown(btnSanalPos, properties.SanalPos);
    showRepresentativeContact();
}

void TfrmListeMain::startServedTimer(QTimer *timer) {
    if (m_servedTimers.contains(timer))
        timer->start();
}

bool TfrmListeMain::footerServed() const {
    return isSignalConnected(QMetaMethod::fromSignal(&TfrmListeMain::footerStep));
}

void TfrmListeMain::startBannerTimer(QTimer *timer, void (TfrmListeMain::*step)()) {
    // BannerSure is in seconds, so 18 gives 18000 ms. The step is called once at the start, so the
    // first banner shows without waiting a full interval.
    timer->setInterval(m_session.ayar().BannerSure * 1000);
    timer->start();
    (this->*step)();
}

void TfrmListeMain::showRepresentativeContact() {
    const auto contact = db::RepresentativeContact::load(m_session.dataModule().dbSirket,
                                                         m_session.user().CariPlasiyerKodu);
    // Without a stored contact, the card is left as it is.
    if (contact)
        grpTemsilci->showContact(contact->name, contact->mobile, contact->email);
}

void TfrmListeMain::applyProgramSettings() {
    const TProperties &properties = m_session.properties();
    setButtonShown(btnSanalPos, properties.SanalPos);
    m_pageSettings = PageSettingsBuilder::afterLogin(
        m_pageSettings, properties, m_session.user(), m_settingsEffects,
        m_session.dataModule().dbSirket, Clock::today());
    for (const char *inner : {"tabCariHareket", "tabPlsSiparisAnaliz", "tabSdSiparisOnay",
                              "tabOnaylanmamisSiparis", "tabBugunGiren"})
        pgcWorkArea->bringInnerPageForward(QLatin1String(inner));
    setButtonShown(btnSanalPos, properties.SanalPos);
    // The user is known now: the shortcuts that are not for this user switch off.
    for (const auto &[action, available] : std::as_const(m_actionAvailability))
        action->setEnabled(available());
    // Pages receive the settings built for this user.
    emit pageSettingsApplied(m_pageSettings);
}

void TfrmListeMain::GetGridValues() {
    const TProperties &properties = m_session.properties();
    const ColumnSwitches::Values values =
        ColumnSwitches::read(m_session.dataModule().dbSirket, m_session.user());
    // Applies the stored column choices to the grids the pages registered in pagesInstalled().
    ColumnSwitches::apply(values, m_layoutTargets, properties);
    // The earned-points page follows PuanUygulamasi, and it stays hidden anyway while it has no
    // content.
    setInnerPageVisible(PageNames::KazanilanPuanlar, properties.PuanUygulamasi);
}

void TfrmListeMain::applyCompanyProfile() {
    // The profile chosen by the company code is stored in m_pageSettings and sent to the pages.
    m_pageSettings.profile = CompanyProfiles::apply(m_session.properties().CompanyBr(),
                                                    m_layoutTargets, m_session.user());
    emit pageSettingsApplied(m_pageSettings);
}

void TfrmListeMain::showColumnSettings() {
    TfrmKolonAyar window(m_session.dataModule().dbSirket, m_session.user(), m_session.properties(),
                         this);
    // A save lays the grids out again at once.
    if (m_session.modalRunner().exec(window) == QDialog::Accepted)
        GetGridValues();
}

void TfrmListeMain::showAccountStateWarning() {
    const TProgramUser &user = m_session.user();
    const TProperties &properties = m_session.properties();
    QString text;
    if (!user.isRepresentative()) {
        // A customer sees only the invoice-lock message, and only when invoice locking is on; a
        // representative sees a message for state B or C.
        if (properties.FaturaKilit && user.Durumu == QStringLiteral("B"))
            text = properties.FaturaMesaj;
    } else if (user.Durumu == QStringLiteral("B")) {
        text = QStringLiteral("Müşteri Fatura işlemlerine kilitli");
    } else if (user.Durumu == QStringLiteral("C")) {
        text = QStringLiteral("Müşteri Tüm işlemlere Kilitli");
    }
    // An empty text means there is nothing to warn about.
    if (!text.isEmpty())
        m_session.dialogs().uyari(text, Dialogs::Dikkat);
}

// For example, an empty required version, or one equal to the running version, returns true. Any
// other value shows a warning, closes the program and returns false.
bool TfrmListeMain::checkVersion() {
    const QString required = m_session.hasUserObjects() ? m_session.ayar().Versiyon : QString();
    // Without a settings row (or a version in it) the server asks for no particular version.
    if (required.isEmpty() || required == Utilities::programVersionText())
        return true;
    // No update wizard is built into this program: the run ends with the message, and the
    // update comes from the distributor's installation at updateDescriptionAddress().
    m_session.dialogs().uyari(QStringLiteral("Güncelleme başarısız.."), Dialogs::Dikkat);
    forceClose();
    return false;
}

QString TfrmListeMain::updateDescriptionAddress() const {
    QString folder = m_session.ini().read(QLatin1String(TProperties::kIniFile),
                                          QStringLiteral("Guncelleme"), QStringLiteral("Adres"),
                                          QStringLiteral("https://guncelleme.kavrel.com.tr/"));
    // Adds a missing slash so the company folder joins cleanly: a/b becomes a/b/, followed by the
    // company code and /MOupdate.inf.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + m_session.properties().CompanyBr() + QStringLiteral("/MOupdate.inf");
}

void TfrmListeMain::toggleFooter() {
    // The footer toggles only when it was activated and still has a listener; otherwise F11 does
    // nothing.
    if (m_session.hasUserObjects() && m_session.ayar().FooterIsActive && footerServed())
        pnlFooter->setVisible(pnlFooter->isHidden());
}

void TfrmListeMain::applyTerminalPermissions(
    const TDataListeModul::TerminalPermissions &permissions) {
    // Each flag goes through setInnerPageVisible(), so a page without content stays hidden even
    // when permitted.
    setInnerPageVisible(PageNames::CariHareket, permissions.HAREKET_GORME);
    setInnerPageVisible(PageNames::EvrakListesi, permissions.BEKLEMEVRAK_GORME);
    setInnerPageVisible(PageNames::EnCokSatan, permissions.ENCOKSATAN_GORME);
    setInnerPageVisible(PageNames::MarkaSatis, permissions.REPXPERT_GORME);
    setInnerPageVisible(PageNames::Pos, permissions.POS_KULLANIM);
    setInnerPageVisible(PageNames::PosMakbuz, permissions.POS_KULLANIM);
    // loadProgramSettings() sets btnSanalPos again afterwards from the program setting, which then
    // has the last word.
    setButtonShown(btnSanalPos, permissions.POS_KULLANIM);
}
