#pragma once

#include <QString>

namespace db {
class Connection;
}

// The small reads behind the stock hints: each runs one statement of its own on the company
// connection and gives its answer as the text the hint shows. Failures throw db::DbError.
class StockLookups {
public:
    explicit StockLookups(db::Connection &connection) : m_connection(connection) {}

    // What the manufacturer reports of its stock of the product; empty when nothing.
    QString supplierStockText(const QString &stockCode, bool representative) const;
    // The product's free-text note; empty when it has none.
    QString stockNote(const QString &stockCode) const;
    // "Siparis Tarihi:<last order day> <open quantity> Adet" over the head office's open
    // purchase-order lines; empty when there are none.
    QString openPurchaseOrders(const QString &stockCode) const;
    // "Müşteri Siparişi :<open quantity> Adet" over the head office's open customer-order
    // lines, for a representative; a dealer never learns it, so it is empty for anyone else.
    QString openCustomerOrders(const QString &stockCode, bool representative) const;

private:
    db::Connection &m_connection;
};
