#include "StockLookups.h"

#include "core/DateFormat.h"
#include "core/NumberFormat.h"
#include "db/DateText.h"
#include "db/Query.h"

#include <QStringList>

namespace {

// Open order lines of the head office (branch 0) not yet delivered in full, lines marked 'P'
// left out: "G" lines are purchase orders, "C" lines customer orders. Sent line by line as
// written here, so that the statement log shows them so.
const QStringList kOpenPurchaseOrders{
    QStringLiteral("SELECT MAX(STHAR_TARIH),SUM(STHAR_GCMIK-FIRMA_DOVTUT) FROM TBLSIPATRA WHERE "
                   "(TBLSIPATRA.SUBE_KODU = 0)"),
    QStringLiteral("AND (STHAR_HTUR = 'H') AND (STHAR_GCKOD='G') AND ((((STHAR_GCMIK > "
                   "FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))"),
    QStringLiteral("AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF "
                   "<> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1)))"),
    QStringLiteral("AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND STOK_KODU=:STOKKODU"),
    QStringLiteral("GROUP BY STOK_KODU"),
};

const QStringList kOpenCustomerOrders{
    QStringLiteral("SELECT SUM(STHAR_GCMIK-FIRMA_DOVTUT) FROM TBLSIPATRA WHERE "
                   "(TBLSIPATRA.SUBE_KODU = 0)"),
    QStringLiteral("AND (STHAR_HTUR = 'H') AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > "
                   "FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))"),
    QStringLiteral("AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF "
                   "<> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1)))"),
    QStringLiteral("AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND STOK_KODU=:STOKKODU"),
    QStringLiteral("GROUP BY STOK_KODU"),
};

// Runs one of the open-order statements for a product; its rows stay in `query`.
const db::RowSet &openOrders(db::Query &query, const QStringList &lines,
                             const QString &stockCode) {
    for (const QString &line : lines)
        query.addLine(line);
    query.bind(QStringLiteral("STOKKODU"), stockCode);
    return query.open();
}

// A moment as the engines return it: SQL Server gives a date-time, the embedded file its text.
QDateTime momentOf(const QVariant &value) {
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value.toDateTime();
    case QMetaType::QDate:
        return QDateTime(value.toDate(), QTime(0, 0));
    default:
        return db::DateText::parse(value.toString());
    }
}

QString quantityText(const QVariant &value) {
    return NumberFormat::shortest(value.toDouble());
}

// The first field of the first row as text; empty when there is no row.
QString firstText(db::Query &query) {
    const db::RowSet &rows = query.open();
    return rows.isEmpty() ? QString() : rows.value(0).toString();
}

} // namespace

QString StockLookups::supplierStockText(const QString &stockCode, bool representative) const {
    db::Query query(m_connection,
                    QStringLiteral("EXEC ap_TedarikciStokAciklama :STOKKODU,:PLASIYERMI"));
    query.bind(QStringLiteral("STOKKODU"), stockCode);
    query.bind(QStringLiteral("PLASIYERMI"), representative);
    return firstText(query);
}

QString StockLookups::stockNote(const QString &stockCode) const {
    db::Query query(m_connection, QStringLiteral("EXEC ap_GetStokBilgi :STOKKODU"));
    query.bind(QStringLiteral("STOKKODU"), stockCode);
    return firstText(query);
}

QString StockLookups::openPurchaseOrders(const QString &stockCode) const {
    db::Query query(m_connection);
    const db::RowSet &rows = openOrders(query, kOpenPurchaseOrders, stockCode);
    if (rows.isEmpty())
        return {};
    return QStringLiteral("Siparis Tarihi:") + DateFormat::shortDateTime(momentOf(rows.value(0))) +
           u' ' + quantityText(rows.value(1)) + QStringLiteral(" Adet");
}

QString StockLookups::openCustomerOrders(const QString &stockCode, bool representative) const {
    if (!representative)
        return {};
    db::Query query(m_connection);
    const db::RowSet &rows = openOrders(query, kOpenCustomerOrders, stockCode);
    if (rows.isEmpty())
        return {};
    return QStringLiteral("Müşteri Siparişi :") + quantityText(rows.value(0)) +
           QStringLiteral(" Adet");
}
