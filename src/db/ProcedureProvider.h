#pragma once

#include "RowSet.h"

#include <QMap>
#include <QString>
#include <QVariant>

struct sqlite3;

namespace db {

// One declared parameter of a stored procedure, with its at-sign name ("@CARIKOD").
struct ProcedureParameter {
    QString name;
    bool output = false;
};

// What a procedure call gives back: its result rows (possibly none) and its output values.
struct ProcedureResult {
    RowSet rows;
    QMap<QString, QVariant> outputs; // by at-sign name, upper-case
};

// The server side of the embedded engine: the stored procedures that a real company database
// would hold, run on the embedded SQLite file. The embedded engine calls it for "EXEC ap_X ..."
// statement texts and for stored-procedure commands.
class ProcedureProvider {
public:
    virtual ~ProcedureProvider() = default;

    // Called once for every new embedded connection: registers the server functions
    // (af_EngChange, ...) on the handle.
    virtual void prepareConnection(sqlite3 *handle) = 0;
    virtual bool hasProcedure(const QString &name) const = 0;
    // The procedure's parameters in declaration order; empty when unknown.
    virtual QList<ProcedureParameter> parameters(const QString &name) const = 0;
    // Runs a procedure with its input values by at-sign name (upper-case); parameters not
    // given are NULL. Throws DbError when the procedure fails; its work is then undone.
    virtual ProcedureResult run(sqlite3 *handle, const QString &name,
                                const QMap<QString, QVariant> &inputs) = 0;
};

} // namespace db
