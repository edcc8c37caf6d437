#pragma once

#include "LoginServices.h"

class Session;
class Shell;

// Installs the start-up's windows in the program: the login and the password change a login
// with the initial password forces, both run as first-show steps, and the tool bar's free
// password change.
class StartupArea {
public:
    StartupArea(Session &session, Shell &shell, LoginServices services);
    StartupArea(const StartupArea &) = delete;
    StartupArea &operator=(const StartupArea &) = delete;

    // The login window; without a login the program ends. A dealer works for its own
    // account from the start.
    void Login();
    void ForcedPasswordChange();

private:
    Session &m_session;
    Shell &m_shell;
    LoginServices m_services;
};
