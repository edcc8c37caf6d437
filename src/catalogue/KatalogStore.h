#pragma once

#include "db/RowSet.h"

namespace db {
class Connection;
}

// Reads the list of the distributor's outside catalogues.
class KatalogStore {
public:
    static constexpr const char *kCatalogueStatement = "EXEC ap_KatalogListesi";

    explicit KatalogStore(db::Connection &connection);

    // One row per catalogue: its name (katalogisim) and address (katalogadres).
    db::RowSet catalogues() const;

private:
    db::Connection &m_connection;
};
