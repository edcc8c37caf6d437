#pragma once

#include "LruCache.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace db {

// Turns the T-SQL texts the client sends into what the embedded SQLite engine runs: procedure
// calls are recognised and parsed, everything else is rewritten to SQLite's dialect.
class TsqlAdapter {
public:
    struct ProcedureArgument {
        QString parameterName;   // "@NAME" in upper case when passed as "@NAME = value"
        QString bindName;        // NAME of a ":NAME" argument as written; empty for a literal
        QVariant literal;        // the literal value (null for NULL and DEFAULT)
        bool useDefault = false; // DEFAULT: as if the argument were not given
    };
    struct ProcedureCall {
        QString name; // without schema or database
        QList<ProcedureArgument> arguments;
    };
    struct Translation {
        QString sql; // the SQLite text; empty for a procedure call
        std::optional<ProcedureCall> procedureCall;
        // The ":NAME" parameters as first written, each once whatever its case.
        QStringList parameterNames;
    };

    explicit TsqlAdapter(int cacheCapacity = 256);

    // Throws DbError for a procedure call it cannot read.
    Translation translate(const QString &text);

private:
    LruCache<QString, Translation> m_cache;
};

} // namespace db
