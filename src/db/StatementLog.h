#pragma once

#include <QElapsedTimer>
#include <QString>

namespace db {

// Times one statement and, when the "velmora.db" debug category is on, logs its first line,
// its id and its duration: never its parameter values.
class StatementLog {
public:
    StatementLog(const QString &connectionName, quint64 id, const QString &text);
    ~StatementLog();
    StatementLog(const StatementLog &) = delete;
    StatementLog &operator=(const StatementLog &) = delete;

private:
    bool m_enabled;
    QString m_connectionName;
    quint64 m_id;
    QString m_firstLine;
    QElapsedTimer m_timer;
};

} // namespace db
