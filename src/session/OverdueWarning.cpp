/*
 * Runs ap_VadeKontrolSistemi with the user's customer code and the configured overdue-day count.
 * When the switch is on and the returned S1 amount exceeds the lower limit, it shows a caution
 * dialog whose text puts the amount in ###,##0.00 format before the configured message.
 */
#include "OverdueWarning.h"

#include "TProgramUser.h"
#include "core/Dialogs.h"
#include "core/NumberFormat.h"
#include "core/TProperties.h"
#include "db/Query.h"

namespace db {

QString OverdueWarning::text(double amount, const QString &message) {
    return QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız ") +
           NumberFormat::formatFloat(QStringLiteral("###,##0.00"), amount) +
           QStringLiteral(" TL Dir.") + message;
}

bool OverdueWarning::check(Connection &connection, const TProperties &properties,
                           const TProgramUser &user, Dialogs &dialogs) {
    if (!properties.Vade_UyariSistemi)
        return false;
    Query query(connection, QStringLiteral("EXEC ap_VadeKontrolSistemi :CARIKOD,:VADE"));
    query.bind(QStringLiteral("CARIKOD"), user.CariKodu);
    query.bind(QStringLiteral("VADE"), properties.Vade_GecmisGun);
    RowSet &row = query.open();
    if (row.isEmpty())
        return false;
    const double amount = row.number(QStringLiteral("S1"));
    // Written as !(amount > limit), so an amount equal to the limit, below it, or NaN shows no
    // warning.
    if (!(amount > properties.Vade_AltLimit))
        return false;
    dialogs.uyari(text(amount, properties.Vade_Mesaj), Dialogs::Dikkat);
    return true;
}

} // namespace db
