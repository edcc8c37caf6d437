/*
 * Runs ap_CariSepetSevkTipiGetir for a customer code and representative flag on the connection it
 * was given, and returns the rows; that connection must outlive the store.
 */
#include "ShippingTypeStore.h"

#include "db/Query.h"

ShippingTypeStore::ShippingTypeStore(db::Connection &connection) : m_connection(connection) {}

db::RowSet ShippingTypeStore::forCustomer(const QString &cariKod, bool representative) const {
    db::Query query(m_connection, QStringLiteral("EXEC ap_CariSepetSevkTipiGetir :CARIKOD,:TIP"));
    query.bind(QStringLiteral("CARIKOD"), cariKod);
    query.bind(QStringLiteral("TIP"), representative);
    return query.open();
}
