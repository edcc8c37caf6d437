/*
 * Builds the catalogue search as an EXEC of a named list procedure with fourteen named parameters,
 * binds the criteria by name and opens the resulting rows, and separately inserts one search-log
 * row into TB_ARAMA. statementText and parameters are static, so the page can show the statement
 * and its values without a connection. search uses both of them, so the placeholder names in the
 * text and the keys of the map must stay identical.
 */
#include "SearchStore.h"

#include "db/Query.h"

SearchStore::SearchStore(db::Connection &connection) : m_connection(connection) {}

QString SearchStore::statementText(const QString &procedure) {
    // The procedure name is pasted into the statement text rather than bound, so it has to be one
    // of the program's own list procedures; the criteria themselves are all bound parameters.
    return QStringLiteral("EXEC ") + procedure +
           QStringLiteral(" :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,"
                          ":ARACMODEL,:MUADIL,:TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER");
}

QVariantMap SearchStore::parameters(const Criteria &criteria) {
    return {
        {QStringLiteral("METIN"), criteria.metin},
        {QStringLiteral("MARKA"), criteria.marka},
        {QStringLiteral("CARIKOD"), criteria.cariKod},
        {QStringLiteral("ANAGRUP"), criteria.anaGrup},
        {QStringLiteral("ALTGRUP1"), criteria.altGrup1},
        {QStringLiteral("ALTGRUP2"), criteria.altGrup2},
        {QStringLiteral("ARACMARKA"), criteria.aracMarka},
        {QStringLiteral("ARACMODEL"), criteria.aracModel},
        {QStringLiteral("MUADIL"), criteria.muadil},
        {QStringLiteral("TAMAMLAYICI"), criteria.tamamlayici},
        {QStringLiteral("STOKDURUM"), criteria.stokDurum},
        {QStringLiteral("KMP"), criteria.kmp},
        {QStringLiteral("YENI"), criteria.yeni},
        {QStringLiteral("ISPLASIYER"), criteria.isPlasiyer},
    };
}

// The loop binds in the map's key order (QVariantMap sorts its keys), which does no harm because
// each value is bound by its name, not by its position in the statement.
db::RowSet SearchStore::search(const QString &procedure, const Criteria &criteria) const {
    db::Query query(m_connection, statementText(procedure));
    const QVariantMap values = parameters(criteria);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        query.bind(it.key(), it.value());
    return query.open();
}

// The insert is built from two lines and run with exec rather than open, because it returns no
// rows.
void SearchStore::log(const LogEntry &entry) const {
    db::Query insert(m_connection);
    insert.addLine(
        QStringLiteral("INSERT INTO TB_ARAMA(KULLID,TERMINALNO,KISIT1,SONUC,AKTIFSURE)"));
    insert.addLine(QStringLiteral("VALUES(:KULLID,:TERMINALNO,:KISIT1,:SONUC,:AKTIFSURE)"));
    insert.bind(QStringLiteral("KULLID"), entry.kullId);
    insert.bind(QStringLiteral("TERMINALNO"), entry.terminalNo);
    insert.bind(QStringLiteral("KISIT1"), entry.kisit1);
    insert.bind(QStringLiteral("SONUC"), entry.sonuc);
    insert.bind(QStringLiteral("AKTIFSURE"), entry.aktifSure);
    insert.exec();
}
