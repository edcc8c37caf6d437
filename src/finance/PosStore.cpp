/*
 * Runs the two virtual POS read procedures on one borrowed connection. Each argument is bound as a
 * parameter value, and the opened row set is returned.
 */
#include "PosStore.h"

#include "db/Query.h"

#include <QDateTime>

PosStore::PosStore(db::Connection &connection) : m_connection(connection) {}

db::RowSet PosStore::payments(const QString &plasiyerKodu, const QDate &baslama,
                              const QDate &bitis) const {
    db::Query query(m_connection, QLatin1String(kReportStatement));
    query.bind(QStringLiteral("PLASIYERKODU"),
               plasiyerKodu.isEmpty() ? QVariant() : QVariant(plasiyerKodu));
    // Both ends are bound as midnight, so a last day D goes as D 00:00. Whether payments made
    // later on D appear is up to how the procedure compares BITIS.
    query.bind(QStringLiteral("BASLAMA"), QDateTime(baslama, QTime(0, 0)));
    query.bind(QStringLiteral("BITIS"), QDateTime(bitis, QTime(0, 0)));
    return query.open();
}

db::RowSet PosStore::receipts(const QString &cariKod) const {
    db::Query query(m_connection, QLatin1String(kReceiptStatement));
    query.bind(QStringLiteral("KOD"), cariKod);
    return query.open();
}
