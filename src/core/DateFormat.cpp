/*
 * Builds Turkish date and time text by hand, with '.' between date parts, ':' between time parts
 * and Turkish day and month names, so the system locale plays no part. shortDate, longTime and
 * shortDateTime build on one another. formatDateTime walks the tokens from
 * DisplayFormatTokens::dateTokens and turns each field's letter and run length into padded
 * numbers, names or those ready-made forms. elapsed splits a count of seconds into hours, minutes
 * and seconds.
 */
#include "DateFormat.h"

#include "DisplayFormatTokens.h"

#include <QStringView>

namespace {

constexpr QChar kDateSeparator = u'.';
constexpr QChar kTimeSeparator = u':';

// Indexed by QDate::dayOfWeek() - 1 (Monday first) and QDate::month() - 1.
constexpr QStringView kShortDayNames[] = {u"Pzt", u"Sal", u"Çar", u"Per", u"Cum", u"Cmt", u"Paz"};
constexpr QStringView kLongDayNames[] = {u"Pazartesi", u"Salı",      u"Çarşamba", u"Perşembe",
                                         u"Cuma",      u"Cumartesi", u"Pazar"};
constexpr QStringView kShortMonthNames[] = {u"Oca", u"Şub", u"Mar", u"Nis", u"May", u"Haz",
                                            u"Tem", u"Ağu", u"Eyl", u"Eki", u"Kas", u"Ara"};
constexpr QStringView kLongMonthNames[] = {u"Ocak",  u"Şubat",   u"Mart",   u"Nisan",
                                           u"Mayıs", u"Haziran", u"Temmuz", u"Ağustos",
                                           u"Eylül", u"Ekim",    u"Kasım",  u"Aralık"};

// width is a minimum and longer numbers are not cut; a minus goes before the zeros, so -5 at width
// 4 is "-0005".
QString padded(qint64 number, int width) {
    if (number < 0) {
        return u'-' + QString::number(-number).rightJustified(width, u'0');
    }
    return QString::number(number).rightJustified(width, u'0');
}

QString timeText(const QTime &time, bool withSeconds) {
    QString out = padded(time.hour(), 2) + kTimeSeparator + padded(time.minute(), 2);
    if (withSeconds) {
        out += kTimeSeparator + padded(time.second(), 2);
    }
    return out;
}

} // namespace

QString DateFormat::shortDate(const QDate &date) {
    if (!date.isValid()) {
        return {};
    }
    // Years below 1000 get leading zeros: year 33 is "0033".
    return padded(date.day(), 2) + kDateSeparator + padded(date.month(), 2) + kDateSeparator +
           padded(date.year(), 4);
}

QString DateFormat::longTime(const QTime &time) {
    return time.isValid() ? timeText(time, true) : QString();
}

QString DateFormat::shortDateTime(const QDateTime &moment) {
    if (!moment.isValid()) {
        return {};
    }
    const QString date = shortDate(moment.date());
    // Only exactly 00:00:00.000 drops the time; one millisecond later the time is shown.
    if (moment.time() == QTime(0, 0)) {
        return date;
    }
    return date + u' ' + longTime(moment.time());
}

QString DateFormat::formatDateTime(const QString &format, const QDateTime &moment) {
    if (!moment.isValid()) {
        return {};
    }
    const QDate date = moment.date();
    const QTime time = moment.time();
    QString out;
    for (const DisplayFormatTokens::DateToken &token : DisplayFormatTokens::dateTokens(format)) {
        if (token.kind == DisplayFormatTokens::DateToken::Kind::Literal) {
            out += token.text; // ':' included: the time separator is ':' already
            continue;
        }
        if (token.kind == DisplayFormatTokens::DateToken::Kind::DateSeparator) {
            out += kDateSeparator;
            continue;
        }
        const qsizetype count = token.count;
        switch (token.letter) {
        case u'D':
            // d writes the day unpadded (width 1), dd writes two digits.
            if (count <= 2) {
                out += padded(date.day(), static_cast<int>(count));
            } else if (count == 3) {
                out += kShortDayNames[date.dayOfWeek() - 1];
            } else if (count == 4) {
                out += kLongDayNames[date.dayOfWeek() - 1];
            } else if (count == 5) {
                out += shortDate(date);
            } else {
                out += QString::number(date.day()) + u' ';
                out += kLongMonthNames[date.month() - 1];
                out += u' ' + padded(date.year(), 4) + u' ';
                out += kLongDayNames[date.dayOfWeek() - 1];
            }
            break;
        case u'M':
            if (count <= 2) {
                out += padded(date.month(), static_cast<int>(count));
            } else if (count == 3) {
                out += kShortMonthNames[date.month() - 1];
            } else {
                out += kLongMonthNames[date.month() - 1];
            }
            break;
        case u'Y':
            // y and yy give the last two digits (2026 gives "26"); three or more letters give all
            // four.
            out += count <= 2 ? padded(date.year() % 100, 2) : padded(date.year(), 4);
            break;
        case u'H':
            out += padded(time.hour(), count == 1 ? 1 : 2);
            break;
        case u'N':
            out += padded(time.minute(), count == 1 ? 1 : 2);
            break;
        case u'S':
            out += padded(time.second(), count == 1 ? 1 : 2);
            break;
        case u'Z':
            // z and zz write milliseconds unpadded, zzz and longer write three digits: 7 ms gives
            // "007".
            out += padded(time.msec(), count <= 2 ? 1 : 3);
            break;
        case u'T':
            // t gives hours and minutes, tt and longer add seconds.
            out += timeText(time, count > 1);
            break;
        case u'C':
            out += shortDateTime(moment);
            break;
        // The whole run is copied, so "xx" stays "xx".
        default: // any other letter is text
            out += token.text;
            break;
        }
    }
    return out;
}

QString DateFormat::elapsed(qint64 seconds) {
    if (seconds < 0) {
        seconds = 0;
    }
    // Hours are not taken modulo 24 and grow past two digits: 90061 seconds give "25:01:01",
    // 360000 give "100:00:00".
    return padded(seconds / 3600, 2) + kTimeSeparator + padded(seconds / 60 % 60, 2) +
           kTimeSeparator + padded(seconds % 60, 2);
}
