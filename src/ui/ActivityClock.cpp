/*
 * Adds up active time across start/stop spans: start() stamps the clock, stop() adds the elapsed
 * milliseconds to a total, and seconds() also counts any running span before dividing.
 */
#include "ActivityClock.h"

#include "core/Clock.h"
#include "core/DateFormat.h"

void ActivityClock::start() {
    if (!m_since.isValid())
        m_since = Clock::now();
}

void ActivityClock::stop() {
    if (!m_since.isValid())
        return;
    m_counted += qMax<qint64>(0, m_since.msecsTo(Clock::now()));
    m_since = QDateTime();
}

qint64 ActivityClock::seconds() const {
    const qint64 running = m_since.isValid() ? qMax<qint64>(0, m_since.msecsTo(Clock::now())) : 0;
    return (m_counted + running) / 1000;
}

QString ActivityClock::text() const {
    return DateFormat::elapsed(seconds());
}
