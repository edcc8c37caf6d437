#pragma once

#include <QList>
#include <QString>

namespace db {

// Reads the diagnostic records of an ODBC handle and sorts a failure by its SQLSTATE and
// text: a lost connection, a time-out or anything else.
class OdbcDiagnostics {
public:
    enum class Kind { Other, ConnectionLost, Timeout };
    struct Record {
        QString state;
        QString message;
    };

    // handleType is SQL_HANDLE_STMT, SQL_HANDLE_DBC or SQL_HANDLE_ENV; a null handle has none.
    static QList<Record> read(int handleType, void *handle);
    static Kind classify(const QString &sqlState, const QString &message);
    // A lost connection in any record outweighs a time-out, which outweighs the rest.
    static Kind classify(const QList<Record> &records);
};

} // namespace db
