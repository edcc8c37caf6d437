#pragma once

#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <functional>

// Waits for a condition in a local event loop that wakes on the given signals, never longer
// than the time-out: how the test servers let a test wait without sleeping.
class EventWait {
public:
    template <typename Sender, typename... Signals>
    static bool until(const std::function<bool()> &done, int timeoutMs, const Sender *sender,
                      Signals... wakeSignals) {
        if (done())
            return true;
        QEventLoop loop;
        const auto check = [&done, &loop] {
            if (done())
                loop.quit();
        };
        // Signals from another thread are queued to this loop.
        (QObject::connect(sender, wakeSignals, &loop, check), ...);
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        // What happened before the connections were made raised no signal for this loop.
        if (done())
            return true;
        loop.exec();
        return done();
    }
};
