#pragma once

#include "FirstShowSequence.h"
#include "TfrmPopupAlert.h"
#include "db/ProgramSettings.h"
#include "db/TDataListeModul.h"
#include "ui/AlertSound.h"
#include "ui/ErrorHandler.h"
#include "ui/LayoutTargets.h"
#include "ui/PageSettings.h"

#include <QHash>
#include <QKeySequence>
#include <QMainWindow>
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
class ToolBarHandle;
class WorkArea;

// The main window: tool bars, pages, status bar, shortcuts, timers, first show and close.
class TfrmListeMain : public QMainWindow {
    Q_OBJECT

public:
    // What other parts of the program contribute to the close sequence and the error handler.
    struct Hooks {
        std::function<bool()> sepetDoluMu; // the basket holds rows
        std::function<void()> openBasket;
        std::function<void()> stopKeepAlive; // tmrKontrol of the data module
        std::function<void()> disconnectServiceLink;
        std::function<void()> closeCompanyConnection;
        std::function<void()> storeWindowProperties;
        std::function<void()> closeWaitWindow;
        std::function<void()> connectionCheck; // after a lost connection
        // Shows the error window for an error and returns true when the user chose to end the
        // program; without it the main window shows its own.
        std::function<bool(const ErrorInfo &)> showErrorWindow;
        // Brings the program to the version the server asks for, given the address of the
        // update description. It returns only when the update did not happen.
        std::function<void(const QString &updateAddress)> updateWizard;
    };

    TfrmListeMain(Session &session, Hooks hooks, QWidget *parent = nullptr);
    ~TfrmListeMain() override;

    FirstShowSequence &firstShow() { return m_firstShow; }

    // The close request: true when the window may close.
    bool FormCloseQuery();
    // Stops timers and links and frees the long-lived objects, in order.
    void ProgramClose();
    // Closes without asking: the logged-in flag is cleared first.
    void forceClose();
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
    const PageSettings &pageSettings() const { return m_pageSettings; }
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
    // The grids and controls that the column switches and the company profile adjust; pages
    // register theirs when they are built.
    LayoutTargets &layoutTargets() { return m_layoutTargets; }
    // Lays the grids out from the user's column switches; after login and after the column
    // settings window saved.
    void GetGridValues();
    // Applies the company profile of FCompanyBr once after login, and hands its switches to
    // the pages.
    void applyCompanyProfile();
    // "Alan Ayarları": the user's column settings window.
    void showColumnSettings();
    // Hides the pages and buttons that a dealer terminal's permissions switch off.
    void applyTerminalPermissions(const TDataListeModul::TerminalPermissions &permissions);
    const ErrorHandler &errorHandler() const { return m_errorHandler; }
    QList<QTimer *> timers() const;

    // --- Work-area pages, by object name: "tabSepet", or an inner page such as
    // "tabCariHareket". nullptr for an unknown name.
    QWidget *page(const QString &objectName) const;
    WorkArea *workArea() const { return pgcWorkArea; }
    // Brings a page forward; an inner page together with the page that holds it. False for an
    // unknown name.
    bool showPage(const QString &objectName);
    QString currentPageName() const;
    // The inner pages of a page, nullptr when it has none.
    QTabWidget *innerPages(const QString &pageName) const;
    // A work area's content in place of a page's "being prepared" note; the page owns it.
    // False, and the caller keeps it, for an unknown name or a page made of inner pages.
    bool setPageContent(const QString &objectName, QWidget *content);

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
    // What the buttons of work not built here ask for.
    void suggestionRequested();
    void remoteHelpRequested();
    void passwordChangeRequested();
    void watchListCheckRequested();
    void averageDueRequested();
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

    Session &m_session;
    Hooks m_hooks;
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
