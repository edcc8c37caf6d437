#pragma once

#include <QPointer>
#include <QTimer>

// Keeps a timer stopped while the window its handler opened is open, so that no second alert
// stacks up behind the first; the timer runs again afterwards only if it was running before.
class TimerPause {
public:
    explicit TimerPause(QTimer *timer) : m_timer(timer), m_wasActive(timer && timer->isActive()) {
        if (m_wasActive)
            m_timer->stop();
    }
    ~TimerPause() {
        if (m_wasActive && m_timer)
            m_timer->start();
    }
    TimerPause(const TimerPause &) = delete;
    TimerPause &operator=(const TimerPause &) = delete;

private:
    QPointer<QTimer> m_timer;
    bool m_wasActive;
};
