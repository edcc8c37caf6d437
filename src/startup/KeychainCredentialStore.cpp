/*
 * Keeps secrets in the platform store through QtKeychain, waiting on each asynchronous job in a
 * local event loop bounded by a timeout. read, write and remove first check sessionPresent() and
 * then hand one job to run(), which reports success only when the job finished without error in
 * time.
 */
#include "KeychainCredentialStore.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <qt6keychain/keychain.h>

KeychainCredentialStore::KeychainCredentialStore(QString service,
                                                 std::chrono::milliseconds timeout)
    : m_service(std::move(service)), m_timeout(timeout) {}

bool KeychainCredentialStore::sessionPresent() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    // On these systems the store is reached over the D-Bus session bus: its address is either in
    // the environment or the bus socket lies in the runtime directory.
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(QDir(runtime).filePath(QStringLiteral("bus")));
#else
    return true;
#endif
}

bool KeychainCredentialStore::run(QKeychain::Job *job,
                                  const std::function<void(QKeychain::Job &)> &succeeded) {
    // A job that outlives the wait (a store still asking the user to unlock it) must not reach
    // back into this frame: its connections end with the loop, and it deletes itself.
    job->setAutoDelete(true);
    // With no fallback, a computer without a store fails the write instead of keeping the secret
    // anywhere else.
    job->setInsecureFallback(false);
    bool finished = false;
    bool ok = false;
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job *done) {
        finished = true;
        ok = done->error() == QKeychain::NoError;
        if (ok && succeeded)
            succeeded(*done);
        loop.quit();
    });
    // The timer's context is the loop, so it ends with this call; on timeout finished stays false
    // and run() returns false.
    QTimer::singleShot(m_timeout, &loop, &QEventLoop::quit);
    job->start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return finished && ok;
}

std::optional<QString> KeychainCredentialStore::read(const QString &key) {
    if (!sessionPresent())
        return std::nullopt;
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(key);
    QString secret;
    const bool ok = run(job, [&secret](QKeychain::Job &done) {
        if (auto *reader = qobject_cast<QKeychain::ReadPasswordJob *>(&done))
            secret = reader->textData();
    });
    // A failed or timed-out read gives nothing, never an empty secret.
    if (!ok)
        return std::nullopt;
    return secret;
}

bool KeychainCredentialStore::write(const QString &key, const QString &secret) {
    if (!sessionPresent())
        return false;
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setTextData(secret);
    return run(job);
}

void KeychainCredentialStore::remove(const QString &key) {
    if (!sessionPresent())
        return;
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(key);
    (void)run(job);
}
