#pragma once

#include "companydb/DemoDatabase.h"
#include "companydb/EmbeddedCompanyDatabase.h"
#include "companydb/ServerFunctions.h"
#include "db/Connection.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <sqlite3.h>

// A demo database built for one test class around the program clock's day, with the test's
// own rows added, and fresh copies of it for the tests that write.
class FixtureDatabase {
public:
    // Runs SQL on a file through SQLite itself, with the server functions its triggers use.
    static void runSql(const QString &path, const char *sql) {
        sqlite3 *handle = nullptr;
        QCOMPARE(
            sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE, nullptr),
            SQLITE_OK);
        ServerFunctions::registerAll(handle);
        char *error = nullptr;
        const int rc = sqlite3_exec(handle, sql, nullptr, nullptr, &error);
        const QString message = QString::fromUtf8(error ? error : "");
        sqlite3_free(error);
        sqlite3_close(handle);
        QVERIFY2(rc == SQLITE_OK, qPrintable(message));
    }

    // Builds the demo database in the folder and runs `setupSql` on it.
    void build(const char *setupSql) {
        m_path = m_dir.filePath(QStringLiteral("fikstur.db"));
        DemoDatabase::build(m_path);
        runSql(m_path, setupSql);
        m_provider = EmbeddedCompanyDatabase::provider();
    }

    const QString &path() const { return m_path; }

    std::unique_ptr<db::Connection> open(const QString &path) const {
        auto connection = std::make_unique<db::Connection>(QStringLiteral("dbSirket"));
        connection->setConnectionString(QStringLiteral("Data Source=sqlite:") + path);
        connection->setProcedureProvider(m_provider);
        connection->open();
        return connection;
    }

    // A fresh copy, with `setupSql` run on it when given, open.
    std::unique_ptr<db::Connection> openCopy(const QString &setupSql = QString()) {
        const QString copy = m_dir.filePath(QStringLiteral("kopya%1.db").arg(++m_copies));
        if (!QFile::copy(m_path, copy))
            qFatal("the fixture database could not be copied");
        if (!setupSql.isEmpty())
            runSql(copy, setupSql.toUtf8().constData());
        return open(copy);
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    int m_copies = 0;
    std::shared_ptr<db::ProcedureProvider> m_provider;
};
