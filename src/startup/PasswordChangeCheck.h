#pragma once

#include <QString>

// The checks a new password passes before anything is sent to the database, in the order the
// user is told about them.
class PasswordChangeCheck {
public:
    enum class Field { None, Old, New, Confirm };

    // The first check that fails: the field to put the focus on and the message to show with
    // the attention icon. Field::None when all pass.
    struct Failure {
        Field field = Field::None;
        QString message;
        bool passed() const { return field == Field::None; }
    };

    static Failure check(const QString &oldPassword, const QString &newPassword,
                         const QString &confirmation);
};
