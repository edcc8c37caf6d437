#pragma once

#include "db/RowSet.h"

#include <QMap>
#include <QString>
#include <QVariant>

namespace db {
class Connection;
}

// Runs the lookup windows' search statements, every value bound as a parameter.
class LookupStore {
public:
    struct Statement {
        QString text;
        QMap<QString, QVariant> bindings;
    };

    explicit LookupStore(db::Connection &connection);

    // The rows of the statement; every value travels as a bound parameter.
    db::RowSet find(const Statement &statement) const;

private:
    db::Connection &m_connection;
};
