#pragma once

#include <QDateTime>
#include <QString>

namespace db {

// The one text form dates take in the embedded database ("yyyy-MM-dd HH:mm:ss.zzz"), which
// sorts and compares as text the way the moments do.
class DateText {
public:
    static QString fromDateTime(const QDateTime &moment);
    static QString fromDate(const QDate &date);
    // Reads the stored form and the shorter forms SQLite's own date functions write
    // ("yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd", with "T" or a space); invalid for anything else.
    static QDateTime parse(const QString &text);
};

} // namespace db
