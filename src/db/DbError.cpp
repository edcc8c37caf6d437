/*
 * Puts the lost-connection marker the program-wide handler looks for in front of the detail.
 */
#include "DbError.h"

namespace db {

ConnectionLostError ConnectionLostError::withDetail(const QString &detail) {
    return ConnectionLostError(
        QStringLiteral("[DBNETLIB][ConnectionRead (recv()).]Genel ağ hatası. ") + detail);
}

} // namespace db
