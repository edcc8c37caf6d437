/*
 * Looks up a sales representative by code in TB_PLSKAYIT with a bound parameter. It returns the
 * name, mobile and email of the matched row, or no value when the code has no row.
 */
#include "RepresentativeContact.h"

#include "db/Query.h"

namespace db {

std::optional<RepresentativeContact>
RepresentativeContact::load(Connection &connection, const QString &representativeCode) {
    Query query(connection, QStringLiteral("SELECT * FROM TB_PLSKAYIT WHERE KOD=:KOD"));
    query.bind(QStringLiteral("KOD"), representativeCode);
    RowSet &rows = query.open();
    if (rows.isEmpty())
        return std::nullopt;
    return RepresentativeContact{rows.text(QStringLiteral("ACIKLAMA")),
                                 rows.text(QStringLiteral("CEPTEL")),
                                 rows.text(QStringLiteral("EMAIL"))};
}

} // namespace db
