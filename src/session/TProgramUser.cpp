/*
 * Fills the customer part of TProgramUser from the VW_CARI row of one customer code, and empties
 * those fields when the view has no such row.
 */
#include "TProgramUser.h"

#include "db/Connection.h"
#include "db/Query.h"

void TProgramUser::MusteriYukle(db::Connection &connection, const QString &cariKod,
                                int terminalNo) {
    Q_UNUSED(terminalNo); // the terminal shown is always the user's own
    db::Query query(connection, QStringLiteral("select * from VW_CARI"));
    query.addLine(QStringLiteral(" where cari_kod=:cari_kod"));
    query.bind(QStringLiteral("cari_kod"), cariKod);
    const db::RowSet &row = query.open();
    // CariKodu takes the requested code even when the view does not know it.
    CariKodu = cariKod;
    const bool found = !row.isEmpty();
    const auto text = [&](const char *field) {
        return found ? row.text(QLatin1String(field)) : QString();
    };
    Cariisim = text("cari_isim");
    CariAdres = text("adres1");
    CariIl = text("il");
    CariIlce = text("ilce");
    CariTel = text("tel1");
    Durumu = text("cari_durumu");
    AyniCari = text("AYNICARI");
    // An unknown customer gives false, not the previous customer's value.
    KargoLimitAktif = found && row.boolean(QStringLiteral("IS_KARGOLIMIT"));
    KosulKodu = text("KOSUL_KODU");
}
