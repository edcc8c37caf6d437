/*
 * The checks run in a fixed order and the first failure wins. For example, an empty old password
 * is reported even when the confirmation also differs.
 */
#include "PasswordChangeCheck.h"

PasswordChangeCheck::Failure PasswordChangeCheck::check(const QString &oldPassword,
                                                        const QString &newPassword,
                                                        const QString &confirmation) {
    const QString empty = QStringLiteral("Şifre Boş Bırakılamaz");
    if (oldPassword.isEmpty())
        return {Field::Old, empty};
    if (newPassword.isEmpty())
        return {Field::New, empty};
    if (confirmation.isEmpty())
        return {Field::Confirm, empty};
    // The mismatch is tested before equality with the old password, so a mistyped confirmation
    // puts the focus on Confirm rather than New.
    if (confirmation != newPassword)
        return {Field::Confirm, QStringLiteral("Şifreler Uyuşmuyor....")};
    if (newPassword == oldPassword)
        return {Field::New, QStringLiteral("Aynı Şifreyi koyamazsınız. Farklı şifre yazınız...")};
    return {};
}
