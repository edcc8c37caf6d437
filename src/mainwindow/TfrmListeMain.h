#pragma once

#include "FirstShowSequence.h"
#include "TfrmPopupAlert.h"
#include "session/ProgramSettings.h"
#include "session/TDataListeModul.h"
#include "ui/AlertSound.h"
#include "ui/ErrorHandler.h"
#include "ui/LayoutTargets.h"
#include "ui/PageSettings.h"
#include "ui/Shell.h"

#include <QHash>
#include <QKeySequence>
#include <QMainWindow>
#include <QSet>
#include <functional>
#include <memory>

class CustomerNameBar;
class QAction;
class QFrame;
class QLabel;
class QStatusBar;
class QTabWidget;
class QTimer;
class QToolButton;
class PropertiesStore;
class RepresentativeCard;
class Session;
class TfrmPreloader;
class ToolBarHandle;
class WorkPage;
class Workbench;
class WorkArea;

// The main window: tool bars, pages, status bar, shortcuts, timers, first show and close.
class TfrmListeMain : public QMainWindow, public Shell {
    Q_OBJECT

public:
    // Where the error window of an uncaught error goes: shown to the user, or (runs where
    // nobody is there) only the log line is written.
    enum class ErrorWindow { Shown, LogOnly };

    TfrmListeMain(Session &session, Workbench &workbench,
                  ErrorWindow errorWindow = ErrorWindow::Shown, QWidget *parent = nullptr);
    ~TfrmListeMain() override;

    FirstShowSequence &firstShow() { return m_firstShow; }
    // The wait window, closed first of all when an error reaches the program-wide handler.
    void setWaitWindow(TfrmPreloader *waitWindow) { m_waitWindow = waitWindow; }

    // --- Shell: what the work areas ask of the window.
    void addPage(WorkPage *page) override;
    void setPlaceContent(const QString &placeName, QWidget *content) override;
    void showPage(const QString &pageName) override;
    QString currentPageName() const override;
    void setInnerPageVisible(const QString &pageName, bool visible) override;
    QWidget *dialogParent() override { return this; }
    void hideWaitWindow() override;
    void showColumnSettings() override;
    void loadCustomer(const QString &cariKod) override { MusteriYukle(cariKod); }
    LayoutTargets &layoutTargets() override { return m_layoutTargets; }
    const PageSettings &pageSettings() const override { return m_pageSettings; }
    QAction *windowAction(const QString &objectName) const override;
    QToolButton *toolButton(const QString &objectName) const override;
    QTimer *timer(const QString &objectName) const override;
    void announcePayment(const QString &text, const QString &remark) override;
    // The pages the work areas put in, in the order they came.
    const QList<WorkPage *> &pages() const { return m_pages; }
    // After every area has put its pages in: the pages register their layout targets, get
    // their window actions and events, and what nothing was built for goes out of sight.
    void pagesInstalled();

    // The close request: true when the window may close.
    bool FormCloseQuery();
    // Stops timers and links and frees the long-lived objects, in order.
    void ProgramClose();
    // Closes without asking: the logged-in flag is cleared first.
    void forceClose() override;
    // The program-wide handler for errors that no operation caught.
    void ApplicationException(const ErrorInfo &error);

    QString logFilePath() const;
    // The error window with this error; true when the user chose "Çıkış".
    bool showErrorWindow(const ErrorInfo &error);
    // Loads a customer into the logged-in user and shows it in the name bar and status bar.
    void MusteriYukle(const QString &cariKod);
    // A representative picks the customer to work for; no choice ends the program.
    void chooseRepresentativeCustomer();
    // Loads the server's settings row and applies what acts on the window at once, then the
    // switches of the user's roles.
    void loadProgramSettings();
    // After the settings are loaded: captions, date ranges, rates and switches for the pages,
    // the inner pages that come forward, and the virtual POS button.
    void applyProgramSettings();
    // The account's lock, told once after login (dealer) or after the customer choice.
    void showAccountStateWarning();
    // Closes the program when the server asks for another version than this one; true when
    // the versions agree.
    bool checkVersion();
    // Where the update description of this build's company profile lives.
    QString updateDescriptionAddress() const;
    // The card-payment alert's sound, loaded after login for sales support only.
    void playPaymentSound() { m_paymentSound.play(); }
    bool paymentSoundLoaded() const { return m_paymentSound.isLoaded(); }
    // F11: the footer banner shows or hides, while the footer is switched on.
    void toggleFooter();
    // Lays the grids out from the user's column switches; after login and after the column
    // settings window saved.
    void GetGridValues();
    // Applies the company profile of FCompanyBr once after login, and hands its switches to
    // the pages.
    void applyCompanyProfile();
    // Hides the pages and buttons that a dealer terminal's permissions switch off.
    void applyTerminalPermissions(const TDataListeModul::TerminalPermissions &permissions);
    const ErrorHandler &errorHandler() const { return m_errorHandler; }
    QList<QTimer *> timers() const;

    // --- Work-area pages, by object name: "tabSepet", or an inner page such as
    // "tabCariHareket". nullptr for an unknown name.
    QWidget *page(const QString &objectName) const;
    WorkArea *workArea() const { return pgcWorkArea; }
    // The inner pages of a page, nullptr when it has none.
    QTabWidget *innerPages(const QString &pageName) const;

    // --- Status bar: 0 customer code, 1 customer title, 2 terminal number, 3 price
    // condition, 4 telephone, 5 program information.
    static constexpr int kStatusPanelCount = 6;
    void setStatusPanel(int index, const QString &text);
    QString statusPanelText(int index) const;
    QLabel *statusPanel(int index) const;

    // --- The customer-name bar above the work area.
    void setCustomerName(const QString &name);
    QString customerName() const;
    void setCustomerNameVisible(bool visible);
    bool customerNameVisible() const;

    // A sales representative works here: the customer information becomes available.
    void setRepresentative(bool representative);
    bool representative() const { return m_representative; }
    // The web catalogue button takes its caption and visibility from the program settings.
    void setCatalogueButton(const QString &caption, bool visible);

    // Colours and gradients of the frame, tool bars and name bar from the appearance
    // settings; run when the window is created.
    void applyAppearance();

    // A desktop alert that frees itself after its run; a click brings the order approval
    // page forward. The window owns it meanwhile.
    TfrmPopupAlert *PopupMessage(const QString &text, const QString &count);
    void setPopupTiming(const TfrmPopupAlert::Timing &timing) { m_popupTiming = timing; }

    // The small windows, shown modally.
    void showAboutWindow();
    void showShortcutWindow();
    void showCalculator();

    // The buttons of the main tool bar, in order.
    QList<QToolButton *> mainToolButtons() const;
    // The keyboard shortcuts of the window, in the order of the shortcut list.
    QList<QAction *> shortcutActions() const;

    QFrame *pnlButonlar; // holds the tool bars
    QFrame *tbrMain;
    QToolButton *btnSepet;
    QToolButton *btnKampanya;
    QToolButton *btnTaccat;
    QToolButton *btnFinans;
    QToolButton *btnStok;
    QToolButton *btnSiparis;
    QToolButton *btnArama;
    QToolButton *btnKataloglar;
    QToolButton *btnPlasiyer;
    QToolButton *btnSatisDestek;
    QToolButton *btnOemFiyat;
    QToolButton *btnSanalPos;
    QToolButton *btnIstekOneri;
    QFrame *RzToolbar1;
    QToolButton *btnHakkinda;
    QFrame *RzToolbar2;
    QToolButton *btnUzaktanYardim;
    QToolButton *btnSifreDegistir;
    QFrame *RzToolbar3;
    QToolButton *btnTakipListesi;
    QToolButton *btnKisayolTuslari;
    QFrame *RzToolbar4;
    RepresentativeCard *grpTemsilci;
    QToolButton *btnOrtalamaVade;
    QToolButton *btnMusteriBilgileri;
    ToolBarHandle *splButonlar;
    CustomerNameBar *pnlCariAdi;
    WorkArea *pgcWorkArea;
    QFrame *pnlFooter;
    QStatusBar *StBarMain;

    QAction *actTemizle;
    QAction *actFooter;
    QAction *actUrunBilgileri;
    QAction *actHizliArama;
    QAction *actSepet;
    QAction *actResimGoster;
    QAction *actHesapMakinasi;
    QAction *actMuadil;
    QAction *actStokKoduKopyala;
    QAction *actCariBazdaStokHareket;
    QAction *actStokHareket;
    QAction *actPlasiyerAcikSepet;
    QAction *actTumPlasiyerAcikSepet;
    QAction *actMusteriAcikSepet;
    QAction *actMusteriDegistir;
    QAction *actMusteriBilgileri;

    QTimer *tmrSiparisOnay;
    QTimer *TimerPos;
    QTimer *tmrYuruyenYazi;
    QTimer *tmrBanner;
    QTimer *tmrFooter;
    QTimer *tmrReklam2;
    QTimer *tmrReklam;
    QTimer *tmrTakipListesi;

signals:
    void popupAlertClicked();
    // A customer was loaded into the logged-in user (after login, or a representative's
    // change of customer); the pages that show the customer's data refresh.
    void customerLoaded(const QString &cariKod);
    // The settings for the pages are known (grid colours at creation, the rest after login).
    void pageSettingsApplied(const PageSettings &settings);
    // A step of the top banners, the footer banner and the ticker: on each tick of their
    // timers, and once at once when the settings switch them on.
    void bannerStep();
    void footerStep();
    void tickerStep();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QTimer *createTimer(const char *name, int intervalMs);
    void FormShow();
    void createShell();
    void createToolBars();
    QFrame *createToolBar(const char *objectName, Qt::Orientation orientation);
    QToolButton *addToolButton(QFrame *bar, const char *objectName, const QString &caption,
                               const char *icon);
    QToolButton *addSmallButton(QFrame *bar, const char *objectName, const QString &caption,
                                const char *icon);
    void createActions();
    QAction *createAction(const char *objectName, const QString &caption,
                          const QKeySequence &keys);
    void createStatusBar();
    void markCurrentButton(const QString &pageName);
    void fitMainButtons();
    void showRepresentativeContact();
    void startBannerTimer(QTimer *timer, void (TfrmListeMain::*step)());
    // Starts a timer only when some part of the program acts on its ticks.
    void startServedTimer(QTimer *timer);
    // Something fills the footer banner.
    bool footerServed() const;
    // Hides the tool buttons whose pages have no built content, and the places without one.
    void hideUnbuiltPlaces();
    // Tells the pages which of them came on show or went off show.
    void updatePagesOnShow();
    // A tool button that the settings or the roles show, unless its work is not built.
    void setButtonShown(QToolButton *button, bool shown);

    Session &m_session;
    Workbench &m_workbench;
    ErrorWindow m_errorWindow;
    TfrmPreloader *m_waitWindow = nullptr;
    QList<WorkPage *> m_pages;
    mutable QSet<QTimer *> m_servedTimers;
    QSet<QToolButton *> m_unbuiltButtons;
    mutable QSet<QAction *> m_answeredActions; // taken by a page or an area
    QList<std::pair<QAction *, std::function<bool()>>> m_actionAvailability;
    FirstShowSequence m_firstShow;
    ErrorHandler m_errorHandler;
    std::unique_ptr<PropertiesStore> m_propertiesStore;
    bool m_shown = false;
    bool m_closed = false;
    bool m_representative = false;
    bool m_teccatLoaded = false;
    TfrmPopupAlert::Timing m_popupTiming;
    QList<QLabel *> m_statusPanels;
    QHash<QToolButton *, QString> m_buttonPages;
    ProgramSettings::WindowEffects m_settingsEffects;
    PageSettings m_pageSettings;
    LayoutTargets m_layoutTargets;
    AlertSound m_paymentSound;
};
