#pragma once

#include "RowSet.h"

#include <QMap>
#include <QString>
#include <QVariant>

namespace db {

class Connection;

// A statement with named parameters (":NAME"), bound by name. On SQL Server the text goes to
// the server as written; on the embedded engine it passes the T-SQL adapter first. The rows of
// an opened statement stay here until the next open or close.
class Query {
public:
    explicit Query(Connection &connection, const QString &text = {});

    void setText(const QString &text);
    const QString &text() const { return m_text; }
    // Adds one line to the text, as statements are assembled line by line.
    void addLine(const QString &line);
    // name without the colon; a parameter the text does not use is an error at open/exec.
    void bind(const QString &name, const QVariant &value);
    void clearBindings() { m_bindings.clear(); }
    // Seconds; 0 means the connection's default.
    void setTimeout(int seconds) { m_timeoutSeconds = seconds; }

    // Runs a statement that returns rows (a SELECT or an EXEC of a procedure with a result).
    RowSet &open();
    // Runs a statement without rows; returns the number of rows it changed.
    int exec();
    void close() { m_rows = RowSet(); }

    RowSet &rows() { return m_rows; }
    const RowSet &rows() const { return m_rows; }

private:
    Connection &m_connection;
    QString m_text;
    QMap<QString, QVariant> m_bindings;
    int m_timeoutSeconds = 0;
    RowSet m_rows;
};

} // namespace db
