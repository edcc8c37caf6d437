#pragma once

#include <QString>
#include <optional>

// A place outside the settings files where a secret, such as a remembered login password, is
// kept protected by the platform. Implementations may be unavailable on a given computer.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    // The secret kept under key; nothing when none is kept or the store cannot be reached.
    virtual std::optional<QString> read(const QString &key) = 0;
    // False when the secret could not be kept, for example because the computer has no store.
    virtual bool write(const QString &key, const QString &secret) = 0;
    // Forgets the secret; a missing one or an unreachable store is no error.
    virtual void remove(const QString &key) = 0;
};
