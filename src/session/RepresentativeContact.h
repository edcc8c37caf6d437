#pragma once

#include <QString>
#include <optional>

namespace db {

class Connection;

// The contact card of a customer's sales representative.
class RepresentativeContact {
public:
    QString name;   // ACIKLAMA
    QString mobile; // CEPTEL
    QString email;  // EMAIL

    // The card of the representative with this code; none when the table has no row.
    static std::optional<RepresentativeContact> load(Connection &connection,
                                                     const QString &representativeCode);
};

} // namespace db
