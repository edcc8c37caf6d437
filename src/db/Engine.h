#pragma once

#include "Connection.h"
#include "ProcedureProvider.h"
#include "RowSet.h"
#include "StoredProcedure.h"

#include <QMap>
#include <QString>
#include <QVariant>

namespace db {

// The database behind one open Connection: the embedded SQLite file or SQL Server over ODBC.
class Engine {
public:
    struct Result {
        RowSet rows;
        int changedRows = 0;
    };

    virtual ~Engine() = default;
    virtual Connection::EngineKind kind() const = 0;

    // Runs a statement text with its ":NAME" bindings (by name, case-insensitively). Every
    // binding must be used and every parameter bound. timeoutSeconds 0 is the connection's.
    virtual Result execute(const QString &text, const QMap<QString, QVariant> &bindings,
                           int timeoutSeconds) = 0;
    // Runs a stored procedure with its parameters in call order; outputs by upper-case
    // at-sign name.
    virtual ProcedureResult callProcedure(const QString &name,
                                          const QList<StoredProcedure::Parameter> &parameters,
                                          int timeoutSeconds) = 0;

    virtual void beginTransaction() = 0;
    virtual void commit() = 0;
    // Does nothing when no transaction is open (one that failed may already be undone).
    virtual void rollback() = 0;
};

} // namespace db
