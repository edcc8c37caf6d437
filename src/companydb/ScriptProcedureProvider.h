#pragma once

#include "db/ProcedureProvider.h"

#include <QHash>
#include <QString>

// The stored procedures of the embedded company database. Each procedure is one SQL script
// (a resource ":/companydb/procedures/<name>.sql") whose header declares its parameters, one
// line each, "-- @NAME TYPE" or "-- @NAME TYPE OUTPUT"; its statements see the inputs as
// @NAME parameters, keep working values in temp.proc_var(name, value), set outputs in
// temp.proc_out(name, value), and the rows of the last statement that returns columns are the
// result. A procedure runs in a savepoint: a failing one leaves nothing behind. A script whose
// text says "-- #variant-of ap_X with FLAG" is ap_X with the lines ap_X marks "--[FLAG]".
class ScriptProcedureProvider : public db::ProcedureProvider {
public:
    // Reads the scripts of `folder` (a resource path or a directory); throws AppError when a
    // script's header cannot be read.
    explicit ScriptProcedureProvider(
        const QString &folder = QStringLiteral(":/companydb/procedures"));

    void prepareConnection(sqlite3 *handle) override;
    bool hasProcedure(const QString &name) const override;
    QList<db::ProcedureParameter> parameters(const QString &name) const override;
    db::ProcedureResult run(sqlite3 *handle, const QString &name,
                            const QMap<QString, QVariant> &inputs) override;

    QStringList procedureNames() const;

    struct Script {
        QString name;
        QList<db::ProcedureParameter> parameters;
        QByteArray body;
    };
    // Reads a script's header; exposed for the tests of the script format.
    static Script parse(const QString &name, const QByteArray &text);

private:
    void resolveVariants();

    QHash<QString, Script> m_scripts; // by upper-case name
};
