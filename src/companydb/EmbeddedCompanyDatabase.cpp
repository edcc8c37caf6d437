/*
 * Supplies the embedded database's script-based procedure provider and recognizes embedded
 * connection strings by a case-insensitive "Data Source=sqlite:" substring.
 */
#include "EmbeddedCompanyDatabase.h"

#include "ScriptProcedureProvider.h"

std::shared_ptr<db::ProcedureProvider> EmbeddedCompanyDatabase::provider() {
    return std::make_shared<ScriptProcedureProvider>();
}

bool EmbeddedCompanyDatabase::isEmbedded(const QString &connectionString) {
    return connectionString.contains(QStringLiteral("Data Source=sqlite:"), Qt::CaseInsensitive);
}
