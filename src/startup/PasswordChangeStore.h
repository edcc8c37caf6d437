#pragma once

#include <QString>

class TProgramUser;

namespace db {
class Connection;
}

// Where a user's login password is kept in the company database and how it is replaced: a
// dealer has one per terminal (tb_carisabit.sifre1 ... sifre8), everybody else one
// (tb_plasiyer.sifre). Passwords are stored as their MD5 digests.
class PasswordChangeStore {
public:
    enum class Outcome { Changed, WrongOldPassword };

    // User types 0, 3 and 4 log in as dealers, with a password per terminal.
    static bool isDealer(int kullaniciTipi);
    // "sifre1" ... "sifre8". A terminal number outside 1..8 throws AppError: no column name is
    // ever made of anything else.
    static QString dealerColumn(int terminalNo);

    // Checks the old password against the stored digest and, when it matches, stores the new
    // one. Codes travel as parameters, never inside the statement text. Database errors throw.
    static Outcome change(db::Connection &connection, const TProgramUser &user,
                          const QString &oldPassword, const QString &newPassword);
};
