#pragma once

#include "RowSet.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

namespace db {

class Connection;

// A stored-procedure command: the bare procedure name, its parameters created explicitly in
// call order under their at-sign names, each with a type and a direction; outputs are read by
// name after the call.
class StoredProcedure {
public:
    enum class Type { Text, Integer, Boolean, Float, DateTime };
    enum class Direction { Input, Output, InputOutput };

    StoredProcedure(Connection &connection, const QString &name);

    void addParameter(const QString &name, Type type, Direction direction,
                      const QVariant &value = {}, int size = 0);
    void setValue(const QString &name, const QVariant &value);
    void clearParameters() { m_parameters.clear(); }
    void setTimeout(int seconds) { m_timeoutSeconds = seconds; }

    // Runs the procedure; its result rows (if any) are in rows(), its outputs in output().
    void execute();
    QVariant output(const QString &name) const;

    RowSet &rows() { return m_rows; }
    const QString &name() const { return m_name; }

    struct Parameter {
        QString name;
        Type type;
        Direction direction;
        QVariant value;
        int size;
    };
    const QList<Parameter> &parameters() const { return m_parameters; }

private:
    Connection &m_connection;
    QString m_name;
    QList<Parameter> m_parameters;
    int m_timeoutSeconds = 0;
    RowSet m_rows;
    QMap<QString, QVariant> m_outputs; // by upper-case at-sign name, from the last execute
};

} // namespace db
