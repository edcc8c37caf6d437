#pragma once

#include "RowSet.h"

#include <QString>
#include <memory>

namespace db {

class Engine;
class ProcedureProvider;

// One connection to a company database (the program's dbSirket and dbNetsis). It is opened
// from the ADO-style connection string the settings build; the Data Source picks the engine:
// "sqlite:<file path>" (any port after a comma is ignored) is the embedded engine on that file,
// anything else is SQL Server over ODBC with the driver of odbcDriver (FreeTDS on Linux).
class Connection {
public:
    enum class EngineKind { None, SqlServer, Embedded };

    struct Options {
        int commandTimeoutSeconds = 5;
        int connectTimeoutSeconds = 5;
        QString odbcDriver = QStringLiteral("FreeTDS");
    };

    explicit Connection(QString name, Options options = defaultOptions());
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
    static Options defaultOptions() { return Options(); }

    const QString &name() const { return m_name; }
    void setConnectionString(const QString &connectionString);
    const QString &connectionString() const { return m_connectionString; }
    // The embedded engine's server side; needed before open() for an embedded database.
    void setProcedureProvider(std::shared_ptr<ProcedureProvider> provider);

    // Throws ConnectionLostError when the database cannot be reached, DbError for a
    // connection string it does not understand.
    void open();
    void close();
    bool isOpen() const;
    EngineKind engineKind() const;
    const Options &options() const { return m_options; }

    void beginTransaction();
    void commit();
    void rollback();

    // For Query and StoredProcedure: the open engine, or ConnectionLostError when closed.
    Engine &engine();

private:
    QString m_name;
    Options m_options;
    QString m_connectionString;
    std::shared_ptr<ProcedureProvider> m_provider;
    std::unique_ptr<Engine> m_engine;
};

} // namespace db
