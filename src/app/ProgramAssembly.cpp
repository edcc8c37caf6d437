#include "ProgramAssembly.h"

#include "ProgramWorkbench.h"
#include "catalogue/KatalogPage.h"
#include "catalogue/OemNumbersPage.h"
#include "companydb/EmbeddedCompanyDatabase.h"
#include "core/TProperties.h"
#include "db/TDataListeModul.h"
#include "mainwindow/TfrmListeMain.h"
#include "mainwindow/WorkArea.h"
#include "startup/LoginSteps.h"
#include "ui/ModalRunner.h"
#include "ui/Session.h"
#include "ui/TFormArkaplan.h"
#include "ui/TfrmPreloader.h"

ProgramAssembly::ProgramAssembly(Session &session, Options options)
    : m_session(session), m_options(std::move(options)) {
    TfrmListeMain::Hooks hooks;
    hooks.closeWaitWindow = [this] {
        if (m_preloader)
            m_preloader->hideNow();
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
    steps.set(FirstShowSequence::Step::ModalHooks, [this] {
        m_session.modalRunner().setDimming(m_background.get(),
                                           m_session.properties().EkrarKarartma);
    });
}
