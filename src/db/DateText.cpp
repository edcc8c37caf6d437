/*
 * Writes dates and date-times in one fixed text form, and reads back that form plus the shorter
 * forms SQLite writes.
 */
#include "DateText.h"

namespace db {

QString DateText::fromDateTime(const QDateTime &moment) {
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

QString DateText::fromDate(const QDate &date) {
    // A plain date gets a midnight time, so it compares as text against full moments of the same
    // day.
    return date.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00.000");
}

QDateTime DateText::parse(const QString &text) {
    const QString trimmed = text.trimmed();
    // This is a cheap shape check: the dashes must sit at index 4 and 7. A month or day without
    // its leading zero fails here.
    if (trimmed.size() < 10 || trimmed.at(4) != u'-' || trimmed.at(7) != u'-')
        return {};
    const QDate date = QDate::fromString(trimmed.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return {};
    if (trimmed.size() == 10)
        return QDateTime(date, QTime(0, 0));
    const QChar separator = trimmed.at(10);
    if (separator != u' ' && separator != u'T')
        return {};
    const QString timeText = trimmed.mid(11);
    // Seconds may carry one to three fraction digits; SQLite's %f writes three.
    static constexpr const char *kTimeFormats[] = {"HH:mm:ss.zzz", "HH:mm:ss.z", "HH:mm:ss",
                                                   "HH:mm"};
    // Each format must match the whole time text, and the first valid one wins. If none is valid,
    // the result is an invalid QDateTime.
    for (const char *format : kTimeFormats) {
        const QTime time = QTime::fromString(timeText, QLatin1String(format));
        if (time.isValid())
            return QDateTime(date, time);
    }
    return {};
}

} // namespace db
