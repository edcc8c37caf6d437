#pragma once

#include <QDateTime>
#include <QString>

// Counts the time the program has been the active application ("hh:nn:ss"), as the search log
// and the status bar report it. It runs only between start() and stop().
class ActivityClock {
public:
    void start();
    void stop();
    bool isRunning() const { return m_since.isValid(); }
    qint64 seconds() const;
    QString text() const;

private:
    qint64 m_counted = 0; // milliseconds of earlier runs
    QDateTime m_since;
};
