#pragma once

#include "Engine.h"
#include "TsqlAdapter.h"

#include <QHash>
#include <chrono>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// The embedded engine: a SQLite file through SQLite's own API, T-SQL texts passed through
// the adapter, stored procedures run by the ProcedureProvider.
class SqliteEngine : public Engine {
public:
    // Opens the file, which must exist: a database is never created here. Throws
    // ConnectionLostError when it cannot be opened.
    SqliteEngine(QString connectionName, QString path, const Connection::Options &options,
                 std::shared_ptr<ProcedureProvider> provider);
    ~SqliteEngine() override;
    SqliteEngine(const SqliteEngine &) = delete;
    SqliteEngine &operator=(const SqliteEngine &) = delete;

    Connection::EngineKind kind() const override { return Connection::EngineKind::Embedded; }
    Result execute(const QString &text, const QMap<QString, QVariant> &bindings,
                   int timeoutSeconds) override;
    ProcedureResult callProcedure(const QString &name,
                                  const QList<StoredProcedure::Parameter> &parameters,
                                  int timeoutSeconds) override;
    void beginTransaction() override;
    void commit() override;
    void rollback() override;

    // A bound value in the form the embedded database stores: null, qlonglong, double,
    // QString or QByteArray; dates as DateText.
    static QVariant storedValue(const QVariant &value);

private:
    struct HandleCloser {
        void operator()(sqlite3 *handle) const;
    };
    using Bindings = QHash<QString, QVariant>; // by upper-case name

    template <typename Body>
    auto command(const QString &text, int timeoutSeconds, Body &&body) -> decltype(body());
    Result runSql(const QString &sql, const QString &text, const Bindings &bindings);
    Result runCall(const TsqlAdapter::ProcedureCall &call, const Bindings &bindings);
    void bindAll(sqlite3_stmt *statement, const Bindings &bindings);
    ProcedureProvider &provider(const QString &procedure) const;
    [[noreturn]] void fail(int code, const QString &text) const;
    void ensureFileExists() const;
    static int progress(void *context);

    QString m_connectionName;
    QString m_path;
    Connection::Options m_options;
    std::shared_ptr<ProcedureProvider> m_provider;
    std::unique_ptr<sqlite3, HandleCloser> m_db;
    TsqlAdapter m_adapter;
    quint64 m_lastId = 0;
    int m_busySeconds = -1;
    // The running command's deadline; the progress handler interrupts SQLite past it.
    std::chrono::steady_clock::time_point m_deadline;
    bool m_deadlineActive = false;
    bool m_interrupted = false;
};

} // namespace db
