#pragma once

#include "DemoDatabaseCopy.h"
#include "companydb/EmbeddedCompanyDatabase.h"
#include "session/TDataListeModul.h"
#include "ui/Session.h"

#include <QTemporaryDir>
#include <memory>

class Dialogs;
class ModalRunner;

// A session of the program in its own temporary folder, on its own copy of the demo company
// database: settings, user objects and data module created, the company connection open.
// Nobody is logged in yet; a test sets the user it needs.
class DemoSession {
public:
    DemoSession(Dialogs &dialogs, ModalRunner &modalRunner)
        : m_dir(std::make_unique<QTemporaryDir>()),
          m_database(DemoDatabaseCopy::into(m_dir->path())),
          m_session(std::make_unique<Session>(m_dir->path(), dialogs, modalRunner)) {
        m_session->createSettings();
        m_session->createUserObjects();
        m_session->createDataModule(EmbeddedCompanyDatabase::provider());
        connection().setConnectionString(QStringLiteral("Data Source=sqlite:") + m_database);
        connection().open();
    }

    Session &session() const { return *m_session; }
    db::Connection &connection() const { return m_session->dataModule().dbSirket; }
    QString folder() const { return m_dir->path(); }
    const QString &databasePath() const { return m_database; }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_database;
    std::unique_ptr<Session> m_session;
};
