#pragma once

#include <QString>
#include <memory>

namespace db {
class ProcedureProvider;
}

// Plugs the embedded company database into the access layer: the server side (procedures and
// functions) that an embedded connection needs.
class EmbeddedCompanyDatabase {
public:
    // The procedures and server functions of the embedded database; one provider serves any
    // number of connections.
    static std::shared_ptr<db::ProcedureProvider> provider();
    // True when a connection string names an embedded database file.
    static bool isEmbedded(const QString &connectionString);
};
