/*
 * Builds the running program around a given Session. It creates the workbench and the main window
 * first, then points the session's error handler at that window and creates the data module with
 * the embedded procedures, so that a lost connection force-closes the window. The preloader and
 * background windows come next, then the startup, catalogue, ordering and finance areas, each
 * handed the main window as its shell. Only after all four exist is pagesInstalled called, and
 * then the first-show steps are filled in. With the unattended option, errors are only logged and
 * the login step does nothing.
 */
#include "ProgramAssembly.h"

#include "catalogue/CatalogueArea.h"
#include "companydb/EmbeddedCompanyDatabase.h"
#include "core/TProperties.h"
#include "finance/FinanceArea.h"
#include "mainwindow/TfrmListeMain.h"
#include "ordering/OrderingArea.h"
#include "session/TDataListeModul.h"
#include "startup/StartupArea.h"
#include "ui/ModalRunner.h"
#include "ui/Session.h"
#include "ui/TFormArkaplan.h"
#include "ui/TfrmPreloader.h"
#include "ui/Workbench.h"

ProgramAssembly::ProgramAssembly(Session &session, Options options)
    : m_session(session), m_options(std::move(options)),
      m_workbench(std::make_unique<Workbench>()) {
    m_mainWindow =
        std::make_unique<TfrmListeMain>(session, *m_workbench,
                                        m_options.unattended ? TfrmListeMain::ErrorWindow::LogOnly
                                                             : TfrmListeMain::ErrorWindow::Shown);
    // The lambda captures this, so the destructor clears the handler again.
    session.setErrorHandler(
        [this](const ErrorInfo &error) { m_mainWindow->ApplicationException(error); });
    session.createDataModule(EmbeddedCompanyDatabase::provider());
    // This can only be set once createDataModule has run, since dataModule() reaches the module it
    // made.
    session.dataModule().connectionLost = [this] {
        m_mainWindow->forceClose();
    };
    m_preloader = std::make_unique<TfrmPreloader>();
    m_mainWindow->setWaitWindow(m_preloader.get());
    m_background = std::make_unique<TFormArkaplan>();
    // The preloader is the default only when the caller's login options name no wait window of
    // their own.
    if (!m_options.login.waitWindow)
        m_options.login.waitWindow = m_preloader.get();

    TfrmListeMain &shell = *m_mainWindow;
    m_startup = std::make_unique<StartupArea>(session, shell, m_options.login);
    m_catalogue = std::make_unique<CatalogueArea>(session, shell, *m_workbench);
    m_ordering = std::make_unique<OrderingArea>(session, shell, *m_workbench);
    m_finance = std::make_unique<FinanceArea>(session, shell, *m_workbench);
    shell.pagesInstalled();
    wireFirstShow();
}

ProgramAssembly::~ProgramAssembly() {
    // The main window's close sequence still reaches the data module and the wait window.
    m_mainWindow.reset();
    m_session.setErrorHandler({});
}

KatalogPage *ProgramAssembly::katalogPage() const {
    return &m_catalogue->katalogPage();
}

OemNumbersPage *ProgramAssembly::oemPage() const {
    return &m_catalogue->oemPage();
}

BasketPage *ProgramAssembly::basketPage() const {
    return &m_ordering->basketPage();
}

SearchPage *ProgramAssembly::searchPage() const {
    return &m_catalogue->searchPage();
}

PosPaymentPage *ProgramAssembly::posPage() const {
    return &m_finance->posPage();
}

OrderSubmission::Outcome ProgramAssembly::sendOrder() {
    return m_ordering->sendOrder();
}

// Each step registered here calls into an area or the session through this object, so the steps
// rely on the assembly outliving the main window's first show.
void ProgramAssembly::wireFirstShow() {
    FirstShowSequence &steps = m_mainWindow->firstShow();
    steps.set(FirstShowSequence::Step::Login, [this] {
        if (!m_options.unattended)
            m_startup->Login();
    });
    steps.set(FirstShowSequence::Step::ForcedPasswordChange,
              [this] { m_startup->ForcedPasswordChange(); });
    steps.set(FirstShowSequence::Step::FilterLists, [this] { m_catalogue->loadFilterLists(); });
    // Dims behind modal dialogs with the background window, as far as the EkrarKarartma property
    // says.
    steps.set(FirstShowSequence::Step::ModalHooks, [this] {
        m_session.modalRunner().setDimming(m_background.get(),
                                           m_session.properties().EkrarKarartma);
    });
}
