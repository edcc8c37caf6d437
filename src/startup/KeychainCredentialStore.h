#pragma once

#include "CredentialStore.h"

#include <chrono>
#include <functional>

namespace QKeychain {
class Job;
}

// The platform's own credential store (Secret Service or KWallet on Linux, the credential
// manager on Windows, the keychain on macOS). Without one, as on a machine without a desktop
// session, every write fails and nothing is ever kept in a weaker place instead.
class KeychainCredentialStore : public CredentialStore {
public:
    explicit KeychainCredentialStore(QString service,
                                     std::chrono::milliseconds timeout = std::chrono::seconds(30));

    std::optional<QString> read(const QString &key) override;
    bool write(const QString &key, const QString &secret) override;
    void remove(const QString &key) override;

    // False when it is plain that no store can be reached: on Linux and the BSDs, no D-Bus
    // session to talk to. True does not promise that a store answers.
    static bool sessionPresent();

private:
    // Runs the job to its end, or until the time-out (then it counts as failed and deletes
    // itself when it finishes). True when it finished without an error; then, and only while
    // it is waited for, succeeded sees the finished job.
    bool run(QKeychain::Job *job, const std::function<void(QKeychain::Job &)> &succeeded = {});

    QString m_service;
    std::chrono::milliseconds m_timeout;
};
