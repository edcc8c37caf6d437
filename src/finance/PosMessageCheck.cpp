/*
 * Asks the ap_PosMessage procedure for the next card payment and turns its first row into an
 * alert: customer fields joined by a space, and the amount formatted with " TL Ödeme". An empty
 * result or any std::exception gives no alert.
 */
#include "PosMessageCheck.h"

#include "core/NumberFormat.h"
#include "db/Query.h"

#include <exception>

std::optional<PosMessageCheck::Alert> PosMessageCheck::next(db::Connection &connection) {
    try {
        db::Query query(connection, QStringLiteral("EXEC ap_PosMessage"));
        db::RowSet &row = query.open();
        if (row.isEmpty())
            return std::nullopt;
        return Alert{
            row.value(0).toString() + u' ' + row.value(1).toString(),
            NumberFormat::formatFloat(QStringLiteral("###,##0.00"), row.value(2).toDouble()) +
                QStringLiteral(" TL Ödeme")};
    } catch (const std::exception &) {
        return std::nullopt;
    }
}
