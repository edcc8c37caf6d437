#include "Query.h"

#include "Connection.h"
#include "Engine.h"

namespace db {

Query::Query(Connection &connection, const QString &text)
    : m_connection(connection), m_text(text) {}

void Query::setText(const QString &text) {
    // A new statement has parameters of its own: values bound for the old one would be
    // reported as unused.
    m_text = text;
    m_bindings.clear();
}

void Query::addLine(const QString &line) {
    if (m_text.isEmpty())
        m_text = line;
    else
        m_text += u'\n' + line;
}

void Query::bind(const QString &name, const QVariant &value) {
    m_bindings.insert(name.startsWith(u':') ? name.mid(1) : name, value);
}

RowSet &Query::open() {
    m_rows = RowSet();
    m_rows = m_connection.engine().execute(m_text, m_bindings, m_timeoutSeconds).rows;
    return m_rows;
}

int Query::exec() {
    m_rows = RowSet();
    return m_connection.engine().execute(m_text, m_bindings, m_timeoutSeconds).changedRows;
}

} // namespace db
