/*
 * Looks up one currency's exchange rate with a parameterised query on TB_DOVIZ, giving 0 when no
 * row matches.
 */
#include "CurrencyRates.h"

#include "db/Query.h"

namespace db {

double CurrencyRates::rate(Connection &connection, int currencyId) {
    Query query(connection,
                QStringLiteral("SELECT DOVIZ_DEGER FROM TB_DOVIZ WHERE DOVIZ_ID = :DOVIZ_ID"));
    query.bind(QStringLiteral("DOVIZ_ID"), currencyId);
    RowSet &rows = query.open();
    return rows.isEmpty() ? 0.0 : rows.number(QStringLiteral("DOVIZ_DEGER"));
}

} // namespace db
