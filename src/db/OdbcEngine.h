#pragma once

#include "Engine.h"

#include <QSqlDatabase>

class QSqlQuery;

namespace db {

// SQL Server (or any ODBC data source) through Qt's ODBC driver. Texts go to the server as
// written; only their ":NAME" parameters become positional markers.
class OdbcEngine : public Engine {
public:
    // Connects at once; throws ConnectionLostError when the data source cannot be reached and
    // DbError when Qt's ODBC driver is missing. secret is kept out of every error text.
    OdbcEngine(const QString &connectionName, const QString &odbcConnectionString, QString secret,
               const Connection::Options &options);
    ~OdbcEngine() override;
    OdbcEngine(const OdbcEngine &) = delete;
    OdbcEngine &operator=(const OdbcEngine &) = delete;

    Connection::EngineKind kind() const override { return Connection::EngineKind::SqlServer; }
    Result execute(const QString &text, const QMap<QString, QVariant> &bindings,
                   int timeoutSeconds) override;
    ProcedureResult callProcedure(const QString &name,
                                  const QList<StoredProcedure::Parameter> &parameters,
                                  int timeoutSeconds) override;
    void beginTransaction() override;
    void commit() override;
    void rollback() override;

    // The text with each ":NAME" outside literals and comments replaced by "?", and the
    // names in the order they stand (a name used twice is there twice).
    struct Positional {
        QString text;
        QStringList names;
    };
    static Positional positional(const QString &text);

private:
    void prepare(QSqlQuery &query, const QString &sql, const QString &text, int timeoutSeconds);
    void run(QSqlQuery &query, const QString &text);
    Result readResult(QSqlQuery &query);
    [[noreturn]] void fail(const QSqlQuery *query, const QString &errorText,
                           const QString &text) const;
    QString withoutSecret(QString text) const;
    void removeConnection();

    QString m_connectionName;
    QString m_qtConnectionName;
    QSqlDatabase m_db;
    QString m_secret;
    Connection::Options m_options;
    quint64 m_lastId = 0;
    bool m_inTransaction = false;
};

} // namespace db
