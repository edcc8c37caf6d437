/*
 * Owns the run's long-lived objects and creates them in stages: INI access and terminal identity
 * at construction, then settings, then user objects and the data module. Each create call does
 * nothing for an object that already exists. The data module holds a pointer to the current user,
 * which createUserObjects, freeUserObjects and createDataModule keep current in whichever order
 * they run. Destruction goes in reverse: data module, user objects, settings.
 */
#include "Session.h"

#include "ErrorInfo.h"
#include "core/IniAccess.h"
#include "core/TProperties.h"
#include "core/TerminalIdentity.h"

Session::Session(QString programFolder, Dialogs &dialogs, ModalRunner &modalRunner)
    : m_programFolder(std::move(programFolder)), m_dialogs(dialogs), m_modalRunner(modalRunner),
      m_ini(std::make_unique<IniAccess>(m_programFolder, m_dialogs)),
      m_terminal(std::make_unique<TerminalIdentity>(*m_ini)) {}

Session::~Session() {
    // The data module goes first because it holds the settings, the terminal and a user pointer;
    // freeUserObjects then finds no data module to clear.
    m_dataModule.reset();
    freeUserObjects();
    freeSettings();
}

void Session::createSettings() {
    if (!m_properties)
        m_properties = std::make_unique<TProperties>(*m_ini);
}

void Session::freeSettings() {
    m_properties.reset();
}

void Session::createUserObjects() {
    if (!m_user)
        m_user = std::make_unique<TProgramUser>();
    if (!m_stokBilgi)
        m_stokBilgi = std::make_unique<TStokBilgi>();
    if (!m_ayar)
        m_ayar = std::make_unique<TAyar>();
    // A data module made before the user objects receives the new user here.
    if (m_dataModule)
        m_dataModule->setUser(m_user.get());
}

void Session::freeUserObjects() {
    if (m_dataModule)
        m_dataModule->setUser(nullptr);
    m_user.reset();
    m_stokBilgi.reset();
    m_ayar.reset();
}

void Session::createDataModule(std::shared_ptr<db::ProcedureProvider> provider) {
    // Without settings, or when a data module already exists, nothing is created and the provider
    // is dropped.
    if (m_dataModule || !m_properties)
        return;
    m_dataModule = std::make_unique<TDataListeModul>(*m_properties, *m_terminal, m_dialogs,
                                                     std::move(provider));
    // The user pointer is null when the user objects are not made yet; createUserObjects hands it
    // over later.
    m_dataModule->setUser(m_user.get());
}

void Session::setApplicationActive(bool active) {
    applicationActive = active;
    if (active)
        tmrAktif.start();
    else
        tmrAktif.stop();
}

void Session::setErrorHandler(std::function<void(const ErrorInfo &)> handler) {
    m_errorHandler = std::move(handler);
}

void Session::handleError(std::exception_ptr error, const QString &senderClassName) {
    if (!m_errorHandler)
        std::rethrow_exception(error);
    m_errorHandler(ErrorInfo::fromException(error, senderClassName));
}
