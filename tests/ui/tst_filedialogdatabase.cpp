#include "DemoSession.h"
#include "ScriptedDialogs.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "ui/GridExport.h"
#include "ui/ModalRunner.h"
#include "ui/WidgetDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

// The embedded company database is a file that other terminals open too. SQLite's locks on it
// are the process's POSIX locks, which the system drops as soon as the process closes any
// handle of the file: a window that merely looks into the file (to choose its icon, say) lets
// another program delete the write-ahead log under the open connection, and the connection's
// later writes are lost to everybody else. These tests keep the program's own windows from
// doing that.
class TestFileDialogDatabase : public QObject {
    Q_OBJECT

private slots:
    void saveDialogOnTheDatabaseFolderKeepsWritesVisible();

private:
    // Runs a statement in a separate process with its own connection; its printed result.
    static QString otherProcess(const QString &database, const QString &statement);
};

QString TestFileDialogDatabase::otherProcess(const QString &database, const QString &statement) {
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, sqlite3\n"
                                 "c = sqlite3.connect(sys.argv[1])\n"
                                 "print(c.execute(sys.argv[2]).fetchone()[0])\n"
                                 "c.close()\n"),
                  database, statement});
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return QStringLiteral("failed: ") + QString::fromUtf8(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

void TestFileDialogDatabase::saveDialogOnTheDatabaseFolderKeepsWritesVisible() {
    ScriptedDialogs messages;
    ModalRunner runner;
    DemoSession demo(messages, runner);
    db::Connection &connection = demo.connection();
    const QString database = demo.databasePath();
    const QString folder = QFileInfo(database).absolutePath();
    // A read leaves the write-ahead log and its index beside the database, as in a real run.
    db::Query read(connection, QStringLiteral("select count(*) as N from TB_ARAMA"));
    QVERIFY(read.open().rowCount() == 1);
    QVERIFY(QFileInfo::exists(database + QStringLiteral("-wal")));
    QVERIFY(QFileInfo::exists(database + QStringLiteral("-shm")));

    // The export's save dialog shows the database's folder until it has listed it fully.
    WidgetDialogs dialogs(runner);
    bool listed = false;
    runner.setInterceptor([&](QDialog &dialog) {
        auto *files = qobject_cast<QFileDialog *>(&dialog);
        if (!files)
            return int(QDialog::Rejected);
        files->setDirectory(folder);
        auto *model = files->findChild<QFileSystemModel *>();
        if (!model)
            return int(QDialog::Rejected);
        QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
        files->show();
        // Listing the folder gives every entry its icon and type, the database's files too.
        listed = QTest::qWaitFor(
            [&] {
                for (const QList<QVariant> &signal : std::as_const(loaded)) {
                    if (QDir(signal.constFirst().toString()) == QDir(folder))
                        return true;
                }
                return false;
            },
            20000);
        return int(QDialog::Rejected);
    });
    QVERIFY(dialogs
                .saveFileName(QStringLiteral("Excel'e Aktar"), GridExport::fileFilter(),
                              QStringLiteral("xls"))
                .isEmpty());
    QVERIFY(listed);

    // Another terminal reads and goes; then the program writes through its open connection.
    QCOMPARE(otherProcess(database, QStringLiteral("select count(*) from TB_ARAMA")),
             read.open().text(QStringLiteral("N")));
    db::Query insert(
        connection,
        QStringLiteral("INSERT INTO TB_ARAMA(KULLID,TERMINALNO,KISIT1,SONUC,AKTIFSURE) "
                       "VALUES(:KULLID,1,:KISIT1,0,0)"));
    insert.bind(QStringLiteral("KULLID"), QStringLiteral("120.01.001"));
    insert.bind(QStringLiteral("KISIT1"), QStringLiteral("dosya penceresi"));
    QCOMPARE(insert.exec(), 1);

    // A connection of its own, in yet another process, sees the row.
    QCOMPARE(otherProcess(database, QStringLiteral("select count(*) from TB_ARAMA "
                                                   "where KISIT1 = 'dosya penceresi'")),
             QStringLiteral("1"));
    QVERIFY(messages.messages().isEmpty());
}

QTEST_MAIN(TestFileDialogDatabase)
#include "tst_filedialogdatabase.moc"
