/*
 * Collects every diagnostic record of an ODBC handle as a SQLSTATE and a message, then sorts a
 * failure into a lost connection, a time-out or anything else. The connection checks run first, by
 * SQLSTATE class and by a list of driver texts. So a message naming a broken link counts as lost
 * even when it arrives with the time-out SQLSTATE.
 */
#include "OdbcDiagnostics.h"

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif
#include <sql.h>
#include <sqlext.h>

namespace db {

namespace {

// Driver texts that mean the link is gone whatever SQLSTATE the driver chose for them.
constexpr QLatin1StringView kLostConnectionTexts[] = {
    QLatin1StringView("communication link failure"),
    QLatin1StringView("server is gone"),
    QLatin1StringView("server has gone away"),
    QLatin1StringView("dbprocess is dead"),
    QLatin1StringView("write to the server failed"),
    QLatin1StringView("read from the server failed"),
    QLatin1StringView("unable to connect"),
    QLatin1StringView("connection reset"),
    QLatin1StringView("broken pipe"),
};

} // namespace

QList<OdbcDiagnostics::Record> OdbcDiagnostics::read(int handleType, void *handle) {
    // The UTF-16 reads below depend on this width. Where SQLWCHAR is wider, the build stops here.
    static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "ODBC wide characters are UTF-16");
    QList<Record> records;
    if (!handle)
        return records;
    // Records are numbered from 1. The loop ends at the first call that does not succeed, which is
    // the normal end after the last record.
    for (SQLSMALLINT number = 1;; ++number) {
        SQLWCHAR state[SQL_SQLSTATE_SIZE + 1] = {};
        SQLINTEGER nativeError = 0;
        SQLWCHAR message[1024] = {};
        SQLSMALLINT length = 0;
        const SQLRETURN r =
            SQLGetDiagRecW(SQLSMALLINT(handleType), handle, number, state, &nativeError, message,
                           SQLSMALLINT(std::size(message)), &length);
        if (!SQL_SUCCEEDED(r))
            break;
        // length is the full message length even when the text was cut to fit the buffer. It is
        // capped at 1023 characters, because the last slot holds the terminator.
        const qsizetype size = qMin<qsizetype>(length, qsizetype(std::size(message)) - 1);
        records.append(Record{
            QString::fromUtf16(reinterpret_cast<const char16_t *>(state), SQL_SQLSTATE_SIZE),
            QString::fromUtf16(reinterpret_cast<const char16_t *>(message), size)});
    }
    return records;
}

OdbcDiagnostics::Kind OdbcDiagnostics::classify(const QString &sqlState, const QString &message) {
    // Class 08 is the connection class; HYT01 is the connection (not the query) time-out.
    if (sqlState.startsWith(QLatin1String("08")) || sqlState == QLatin1String("HYT01"))
        return Kind::ConnectionLost;
    // These texts are checked whatever the SQLSTATE, and before the time-out check.
    for (const QLatin1StringView &text : kLostConnectionTexts) {
        if (message.contains(text, Qt::CaseInsensitive))
            return Kind::ConnectionLost;
    }
    // HYT00 counts as a time-out only after the texts found no lost link. A broken-pipe message
    // under HYT00 therefore still means a lost connection.
    if (sqlState == QLatin1String("HYT00"))
        return Kind::Timeout;
    return Kind::Other;
}

OdbcDiagnostics::Kind OdbcDiagnostics::classify(const QList<Record> &records) {
    Kind kind = Kind::Other;
    for (const Record &record : records) {
        // One lost connection returns at once. Otherwise any time-out wins over Other, and an
        // empty list gives Other.
        const Kind one = classify(record.state, record.message);
        if (one == Kind::ConnectionLost)
            return one;
        if (one == Kind::Timeout)
            kind = one;
    }
    return kind;
}

} // namespace db
