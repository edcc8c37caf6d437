#pragma once

#include "db/RowSet.h"

#include <QMap>
#include <QString>

class TProgramUser;

namespace db {
class Connection;
}

// Reads and saves the logged-in user's own column settings row (dealer or representative).
class ColumnSettingsStore {
public:
    // What the settings window saves; `switches` holds the value of every switch the window
    // offers, by its field name.
    struct Values {
        QString baslik;
        double carpan = 0;
        QMap<QString, int> switches;
    };

    ColumnSettingsStore(db::Connection &connection, const TProgramUser &user);

    // The user's whole row; empty when the user has none.
    db::RowSet read() const;
    void save(const Values &values) const;

    // The dealer's or the representative's update statement.
    static QString updateText(bool representative);

private:
    db::Connection &m_connection;
    const TProgramUser &m_user;
};
