/*
 * Reads and writes the logged-in user's column settings row. A representative's row is in
 * tb_plasiyer, keyed by login code; any other user's row is in tb_carisabit, keyed by customer
 * code. read returns the whole row. save gets its update statement from updateText for the same
 * choice and binds the caption, the multiplier and the switch values as parameters.
 */
#include "ColumnSettingsStore.h"

#include "ColumnSwitches.h"
#include "db/Query.h"
#include "session/TProgramUser.h"

#include <QStringList>

ColumnSettingsStore::ColumnSettingsStore(db::Connection &connection, const TProgramUser &user)
    : m_connection(connection), m_user(user) {}

db::RowSet ColumnSettingsStore::read() const {
    const bool representative = m_user.isRepresentative();
    db::Query query(
        m_connection,
        representative
            ? QStringLiteral("select * from tb_plasiyer where plasiyer_giris_kodu=:kodu")
            : QStringLiteral("select * from tb_carisabit where cari_kod=:kodu"));
    // The key is bound as a value, never spliced into the statement text.
    query.bind(QStringLiteral("kodu"), representative ? m_user.KullaniciKodu : m_user.CariKodu);
    return query.open();
}

QString ColumnSettingsStore::updateText(bool representative) {
    // Each switch line names the field and a parameter of the same name, for example ",kl_resim =
    // :kl_resim". kl_TedarikciDurum has no caption and is left out.
    QStringList lines{representative ? QStringLiteral("UPDATE tb_plasiyer")
                                     : QStringLiteral("UPDATE tb_carisabit"),
                      QStringLiteral("  SET"), QStringLiteral("       kl_baslik = :kl_baslik"),
                      QStringLiteral("      ,kl_carpan = :kl_carpan")};
    // Only the switches the window offers; the others keep what the distributor set.
    for (const ColumnSwitches::Switch &entry : ColumnSwitches::table())
        if (!entry.rowCaption.isEmpty())
            lines.append(QStringLiteral("      ,%1 = :%1").arg(entry.field));
    lines.append(representative ? QStringLiteral(" WHERE plasiyer_giris_kodu=:kod")
                                : QStringLiteral(" WHERE cari_kod=:kod"));
    return lines.join(u'\n');
}

void ColumnSettingsStore::save(const Values &values) const {
    const bool representative = m_user.isRepresentative();
    db::Query query(m_connection, updateText(representative));
    query.bind(QStringLiteral("kl_baslik"), values.baslik);
    query.bind(QStringLiteral("kl_carpan"), values.carpan);
    // The keys must match the parameter names in the update, spelled as in the table:
    // KL_KOLIADEDI, for example, in capitals.
    for (auto it = values.switches.cbegin(); it != values.switches.cend(); ++it)
        query.bind(it.key(), it.value());
    query.bind(QStringLiteral("kod"), representative ? m_user.KullaniciKodu : m_user.CariKodu);
    // Uses exec rather than open, because the update returns no rows.
    query.exec();
}
