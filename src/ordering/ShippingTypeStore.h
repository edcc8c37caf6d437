#pragma once

#include "db/RowSet.h"

#include <QString>

namespace db {
class Connection;
}

// Reads the shipping types an order of a customer can go with.
class ShippingTypeStore {
public:
    explicit ShippingTypeStore(db::Connection &connection);

    // ap_CariSepetSevkTipiGetir: one row per type (SEVK_TIPI, SEVK_DETAY, SEVK_ACIKLAMA); the
    // representative's list when `representative` is set.
    db::RowSet forCustomer(const QString &cariKod, bool representative) const;

private:
    db::Connection &m_connection;
};
