/*
 * Times one statement from construction to destruction and logs connection name, id, elapsed
 * milliseconds and first text line, but only when the category's debug level was on at
 * construction.
 */
#include "StatementLog.h"

#include <QLoggingCategory>

namespace db {

namespace {

// Off unless switched on ("velmora.db.debug=true" in QT_LOGGING_RULES): every statement
// passes here.
Q_LOGGING_CATEGORY(lcDb, "velmora.db", QtInfoMsg)

} // namespace

StatementLog::StatementLog(const QString &connectionName, quint64 id, const QString &text)
    : m_enabled(lcDb().isDebugEnabled()), m_id(id) {
    if (!m_enabled)
        return;
    m_connectionName = connectionName;
    const QString trimmed = text.trimmed();
    // indexOf gives -1 when there is no newline, and left(-1) then keeps the whole trimmed text.
    m_firstLine = trimmed.left(trimmed.indexOf(u'\n')).trimmed();
    m_timer.start();
}

StatementLog::~StatementLog() {
    if (m_enabled) {
        qCDebug(lcDb).noquote() << m_connectionName + u'#' + QString::number(m_id)
                                << m_timer.elapsed() << "ms" << m_firstLine;
    }
}

} // namespace db
