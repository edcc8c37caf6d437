/*
 * Opens one query per request on the given connection and returns its rows or its text.
 */
#include "ProductDetailStore.h"

#include "core/Utilities.h"
#include "db/Query.h"

ProductDetailStore::ProductDetailStore(db::Connection &connection) : m_connection(connection) {}

db::RowSet ProductDetailStore::oemNumbers(const QString &stokKodu) const {
    db::Query qryOem(m_connection, QLatin1String(kOemStatement));
    // Codes meet the database in the same form as search texts do.
    qryOem.bind(QStringLiteral("STOKKODU"), Utilities::replaceTurkishLetters(stokKodu));
    return qryOem.open();
}

db::RowSet ProductDetailStore::pictures(const QString &stokKodu) const {
    db::Query qryResim(m_connection, QLatin1String(kPictureStatement));
    // Unlike the OEM lookup, this binds the code as given, without replacing Turkish letters.
    qryResim.bind(QStringLiteral("KOD"), stokKodu);
    return qryResim.open();
}

QString ProductDetailStore::note(const QString &stokKodu) const {
    db::Query qryBilgi(m_connection, QLatin1String(kNoteStatement));
    qryBilgi.bind(QStringLiteral("STOKKODU"), stokKodu);
    const db::RowSet &rows = qryBilgi.open();
    // An empty result gives an empty text; otherwise BILGI is read from the row the opened set
    // stands on.
    return rows.isEmpty() ? QString() : rows.text(QStringLiteral("BILGI"));
}
