/*
 * Runs a search statement on a connection held by reference, binding each named value before
 * opening; the connection must outlive the store.
 */
#include "LookupStore.h"

#include "db/Query.h"

LookupStore::LookupStore(db::Connection &connection) : m_connection(connection) {}

db::RowSet LookupStore::find(const Statement &statement) const {
    db::Query query(m_connection, statement.text);
    for (auto it = statement.bindings.cbegin(); it != statement.bindings.cend(); ++it)
        query.bind(it.key(), it.value());
    return query.open();
}
