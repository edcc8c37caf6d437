#pragma once

#include <QDateTime>

// "Today" and "now" for the whole program; tests fix them.
class Clock {
public:
    static QDateTime now();
    static QDate today() { return now().date(); }
    // Fixes the clock at a moment; an invalid moment lets it run with the system again.
    static void setFixed(const QDateTime &moment);

private:
    static QDateTime s_fixed;
};
