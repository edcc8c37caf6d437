#pragma once

#include <QString>

namespace db {

class AdoConnectionString;

// Builds the ODBC driver's connection text for SQL Server from the ADO-style one.
class OdbcConnectionString {
public:
    // FreeTDS takes the port as PORT and a named instance as SERVER=host\instance; other
    // drivers (Microsoft's) take "SERVER=host,port".
    static QString fromAdo(const AdoConnectionString &ado, const QString &driver);
    // A value as ODBC needs it: in braces when it holds ";", braces or edge spaces.
    static QString value(const QString &text);
};

} // namespace db
