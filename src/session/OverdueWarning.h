#pragma once

#include <QString>

class Dialogs;
class TProgramUser;
class TProperties;

namespace db {

class Connection;

// Warns the current customer about overdue debt above the configured lower limit. It never
// blocks: the caller goes on once the warning is closed.
class OverdueWarning {
public:
    // The warning's text for an overdue amount.
    static QString text(double amount, const QString &message);
    // Runs the check for the user's current customer; true when the warning was shown.
    static bool check(Connection &connection, const TProperties &properties,
                      const TProgramUser &user, Dialogs &dialogs);
};

} // namespace db
