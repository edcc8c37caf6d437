#pragma once

#include <QDateTime>
#include <QString>

// Date and time display for every screen: the Turkish short date "dd.MM.yyyy", 24-hour time,
// the FormatDateTime-style format language of screens and reports, and running-time text.
class DateFormat {
public:
    // "05.03.2026"; an invalid date gives "".
    static QString shortDate(const QDate &date);
    // "14:30:05"; an invalid time gives "".
    static QString longTime(const QTime &time);
    // Short date and long time, or the date alone when the time is exactly midnight.
    static QString shortDateTime(const QDateTime &moment);

    // Formats with letters d dd ddd dddd ddddd dddddd, m mm mmm mmmm, yy yyyy, h hh, n nn,
    // s ss, z zzz, t tt and c in any case; "m" right after an hour means minutes. '/' writes
    // the date separator '.', text in single or double quotes and other characters are
    // copied. An invalid moment gives "".
    static QString formatDateTime(const QString &format, const QDateTime &moment);

    // A running time as "hh:nn:ss"; hours go past 24, a negative time shows as zero.
    static QString elapsed(qint64 seconds);
};
