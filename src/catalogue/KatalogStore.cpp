/*
 * Runs the catalogue list procedure on the given connection and returns its rows.
 */
#include "KatalogStore.h"

#include "db/Query.h"

KatalogStore::KatalogStore(db::Connection &connection) : m_connection(connection) {}

db::RowSet KatalogStore::catalogues() const {
    db::Query qryKatalog(m_connection, QLatin1String(kCatalogueStatement));
    return qryKatalog.open();
}
