/*
 * Keeps secrets in a hash so tests can read back what was stored. With reachable false, reads find
 * nothing and writes fail, but each write attempt still counts in writes and remove still works.
 */
#pragma once

#include "startup/CredentialStore.h"

#include <QHash>

// A credential store in memory; unreachable, it behaves as a computer without one.
class MemoryCredentialStore : public CredentialStore {
public:
    bool reachable = true;
    QHash<QString, QString> secrets;
    int writes = 0;

    std::optional<QString> read(const QString &key) override {
        if (!reachable || !secrets.contains(key))
            return std::nullopt;
        return secrets.value(key);
    }
    bool write(const QString &key, const QString &secret) override {
        ++writes;
        if (!reachable)
            return false;
        secrets.insert(key, secret);
        return true;
    }
    void remove(const QString &key) override { secrets.remove(key); }
};
