/*
 * Reads the shipping choices from TB_SUBELER, or from TB_AYARLAR when there is one place only, and
 * gives one Choice per row in query order.
 */
#include "ShippingLocations.h"

#include "db/Query.h"

namespace db {

QList<ShippingLocations::Choice> ShippingLocations::load(Connection &connection,
                                                         bool multiBranch) {
    Query query(connection,
                multiBranch
                    ? QStringLiteral("SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_SUBELER")
                    : QStringLiteral("SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_AYARLAR"));
    RowSet &rows = query.open();
    QList<Choice> choices;
    // value joins the two codes with no separator, so branch "01" and depot "5" give "015"; tag
    // holds the depot code as a number.
    for (rows.first(); !rows.atEnd(); rows.next())
        choices.append(
            {rows.text(QStringLiteral("SUBE_ADI")),
             rows.text(QStringLiteral("SUBE_KODU")) + rows.text(QStringLiteral("DEPO_KODU")),
             rows.integer(QStringLiteral("DEPO_KODU"))});
    return choices;
}

} // namespace db
