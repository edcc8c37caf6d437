#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

// Counts the statements that reach the database, from the statement log's debug lines: all of
// them, or those whose logged first line holds `filter`. One counter at a time.
class StatementCounter {
public:
    explicit StatementCounter(QString filter = {}) {
        s_filter = std::move(filter);
        s_count = 0;
        QLoggingCategory::setFilterRules(QStringLiteral("velmora.db.debug=true"));
        s_previous = qInstallMessageHandler(&StatementCounter::handle);
    }
    ~StatementCounter() {
        qInstallMessageHandler(s_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    StatementCounter(const StatementCounter &) = delete;
    StatementCounter &operator=(const StatementCounter &) = delete;

    int count() const { return s_count; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (qstrcmp(context.category, "velmora.db") == 0) {
            if (s_filter.isEmpty() || text.contains(s_filter))
                ++s_count;
            return;
        }
        if (s_previous)
            s_previous(type, context, text);
    }

    static inline int s_count = 0;
    static inline QString s_filter;
    static inline QtMessageHandler s_previous = nullptr;
};
