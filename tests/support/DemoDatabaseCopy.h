#pragma once

#include "companydb/DemoDatabase.h"

#include <QDir>
#include <QFile>
#include <QString>

// Gives a test its own copy of the demo company database. CTest builds the database once per
// run (VELMORA_DEMO_DB names it); a test started by hand builds it once into the temporary
// folder and reuses it afterwards.
class DemoDatabaseCopy {
public:
    static QString sharedPath() {
        const QString fromRun = qEnvironmentVariable("VELMORA_DEMO_DB");
        if (!fromRun.isEmpty() && QFile::exists(fromRun))
            return fromRun;
        const QString cached =
            QDir::temp().filePath(QStringLiteral("velmora-demo-") + DemoDatabase::schemaVersion() +
                                  QStringLiteral(".sqlite"));
        if (!QFile::exists(cached))
            DemoDatabase::build(cached);
        return cached;
    }

    // A fresh copy in `folder`; returns its path.
    static QString into(const QString &folder,
                        const QString &name = QStringLiteral("demo.sqlite")) {
        const QString target = QDir(folder).filePath(name);
        QFile::remove(target);
        QFile::copy(sharedPath(), target);
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return target;
    }
};
