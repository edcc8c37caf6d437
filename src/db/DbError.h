#pragma once

#include "core/AppError.h"

namespace db {

// A statement, procedure or connection that failed. The text is the server's (or the
// embedded engine's) own message, with the statement's name where known; never a password.
class DbError : public AppError {
public:
    using AppError::AppError;
};

// The connection to the database is gone (server unreachable, network dropped, the embedded
// file removed or locked beyond the time-out). Its text always contains "[DBNETLIB][Connection",
// which the program-wide handler recognises and answers with a connection check.
class ConnectionLostError : public DbError {
public:
    using DbError::DbError;
    // Builds the error with the marker text the handler recognises, then the detail.
    static ConnectionLostError withDetail(const QString &detail);
};

// A command that ran longer than its time-out.
class TimeoutError : public DbError {
public:
    using DbError::DbError;
};

} // namespace db
