#pragma once

#include "LoginServices.h"

#include <QString>

class QWidget;
class Session;

// The start-up's windows as the main window runs them: the login, the password change a first
// login with the initial password forces, and the free password change of the tool bar.
class LoginSteps {
public:
    // Shows the login window modally through the session's modal runner. True when the user
    // logged in (Session::loggedIn); false after "Vazgeç", a refused login, or a terminal
    // identity that cannot be read (the user has been told), and the program should end.
    // A dealer's customer is loaded into Session::user() already; the data module's
    // terminalPermissions hold the terminal's permissions.
    static bool Login(Session &session, LoginServices services = {});

    // When the login used the initial password (Session::forcedPasswordChange), shows the
    // password change in mandatory mode; it closes only after a change, and the flag is
    // cleared then. True when no change was due or the password was changed.
    static bool ForcedPasswordChange(Session &session, QWidget *parent = nullptr);

    // The tool button "Şifre değiştir": the password change in its free mode. True when the
    // password was changed.
    static bool ChangePassword(Session &session, QWidget *parent = nullptr);

    static QString identityMissingMessage();
};
