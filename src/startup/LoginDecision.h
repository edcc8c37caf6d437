#pragma once

#include <QString>

// What the login window does after a check: the message it shows, whether it stays open for
// another attempt, closes, or closes with the user logged in, and whether the password must be
// changed before anything else.
class LoginDecision {
public:
    enum class Action { KeepOpen, Close, LoggedIn };

    Action action = Action::Close;
    // For the warning window with the attention icon; empty when nothing is shown.
    QString message;
    // The user logged in with the initial password the server gives new accounts.
    bool forcedPasswordChange = false;

    // result: the login check's code. initialPassword empty: no password forces a change.
    static LoginDecision forResult(int result, const QString &typedPassword,
                                   const QString &initialPassword);
};
