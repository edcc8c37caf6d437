#pragma once

#include "ActivityClock.h"
#include "core/TAyar.h"
#include "session/TDataListeModul.h"
#include "session/TProgramUser.h"
#include "session/TStokBilgi.h"

#include <QString>
#include <exception>
#include <functional>
#include <memory>

class Dialogs;
struct ErrorInfo;
class IniAccess;
class ModalRunner;
class TProperties;
class TerminalIdentity;

namespace db {
class ProcedureProvider;
}

// The long-lived objects of one run and the flags several parts of the program read. The
// application creates it and hands it to every window that needs it.
class Session {
public:
    Session(QString programFolder, Dialogs &dialogs, ModalRunner &modalRunner);
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    const QString &programFolder() const { return m_programFolder; }
    Dialogs &dialogs() const { return m_dialogs; }
    // Every secondary window is shown modally through it.
    ModalRunner &modalRunner() const { return m_modalRunner; }
    const IniAccess &ini() const { return *m_ini; }
    const TerminalIdentity &terminal() const { return *m_terminal; }

    // The settings object, created first when the main window is built and freed last.
    void createSettings();
    void freeSettings();
    bool hasSettings() const { return m_properties != nullptr; }
    TProperties &properties() const { return *m_properties; }

    // The logged-in user, the product being entered and the program settings: created after
    // the settings, freed before them.
    void createUserObjects();
    void freeUserObjects();
    bool hasUserObjects() const { return m_user != nullptr; }
    TProgramUser &user() const { return *m_user; }
    // The program settings loaded from the server after login.
    TAyar &ayar() const { return *m_ayar; }
    // The product being put into the basket or changed in it.
    TStokBilgi &stokBilgi() const { return *m_stokBilgi; }

    // The data module with the database connections and the service link, created right after
    // the main window; `provider` is the embedded database's server side when the database is
    // the embedded one.
    void createDataModule(std::shared_ptr<db::ProcedureProvider> provider = {});
    bool hasDataModule() const { return m_dataModule != nullptr; }
    TDataListeModul &dataModule() const { return *m_dataModule; }

    // Set only by a successful login, cleared by every forced close: while it is false,
    // closing the main window asks nothing.
    bool loggedIn = false;
    // The password typed at login was the fixed initial one: it must be changed first.
    bool forcedPasswordChange = false;
    // The program is the active application; the activity clock runs only meanwhile.
    bool applicationActive = false;
    ActivityClock tmrAktif;

    void setApplicationActive(bool active);

    // The program-wide handler for errors that an operation did not catch; the main window
    // installs it. Without one an error goes on to the caller, so it is never lost.
    void setErrorHandler(std::function<void(const ErrorInfo &)> handler);
    void handleError(std::exception_ptr error, const QString &senderClassName);

private:
    QString m_programFolder;
    Dialogs &m_dialogs;
    ModalRunner &m_modalRunner;
    std::unique_ptr<IniAccess> m_ini;
    std::unique_ptr<TerminalIdentity> m_terminal;
    std::unique_ptr<TProperties> m_properties;
    std::unique_ptr<TProgramUser> m_user;
    std::unique_ptr<TAyar> m_ayar;
    std::unique_ptr<TStokBilgi> m_stokBilgi;
    std::unique_ptr<TDataListeModul> m_dataModule;
    std::function<void(const ErrorInfo &)> m_errorHandler;
};
