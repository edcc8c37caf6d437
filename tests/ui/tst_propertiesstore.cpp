/*
 * Checks that PropertiesStore writes named Qt properties of registered objects through IniAccess
 * into PropertiesStore::kFileName and reads them back into fresh objects. init() gives every case
 * a new temporary directory, so the file starts absent. As the hand-written entry in
 * unreadableValueLeavesTheProperty shows, each value is kept under the storage name given to the
 * constructor, keyed as objectName dot property. ScriptedDialogs collects any messages IniAccess
 * raises; roundTrip expects none.
 */
#include "ScriptedDialogs.h"
#include "core/IniAccess.h"
#include "ui/PropertiesStore.h"

#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

// A part of a window with properties of the kinds windows keep between runs.
class Panel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool collapsed MEMBER collapsed)
    Q_PROPERTY(int splitterPosition MEMBER splitterPosition)
    Q_PROPERTY(QString lastView MEMBER lastView)

public:
    bool collapsed = false;
    // The defaults 100 and false are what the cases compare against when nothing valid was stored.
    int splitterPosition = 100;
    QString lastView = QStringLiteral("liste");
};

// Window properties kept between runs under a storage name.
class TestPropertiesStore : public QObject {
    Q_OBJECT

private slots:
    // Runs before each case, so no case sees files written by another.
    void init();
    void roundTrip();
    void storageNamesAreSeparate();
    void nothingStoredLeavesDefaults();
    void unreadableValueLeavesTheProperty();
    void windowGeometry();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedDialogs m_dialogs;
    // Declared after m_dir and m_dialogs, so it is destroyed before the directory and dialogs it
    // was built from.
    std::unique_ptr<IniAccess> m_ini;
};

void TestPropertiesStore::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_ini = std::make_unique<IniAccess>(m_dir->path(), m_dialogs);
}

void TestPropertiesStore::roundTrip() {
    Panel panel;
    panel.setObjectName("pnlSol");
    PropertiesStore store(*m_ini, "Velmora");
    store.add(&panel, "collapsed");
    store.add(&panel, "splitterPosition");
    store.add(&panel, "lastView");
    panel.collapsed = true;
    panel.splitterPosition = 245;
    // Non-ASCII text checks that the value survives the write and read unchanged.
    panel.lastView = "katalog görünümü";
    store.store();

    Panel next;
    next.setObjectName("pnlSol");
    PropertiesStore again(*m_ini, "Velmora");
    again.add(&next, "collapsed");
    again.add(&next, "splitterPosition");
    again.add(&next, "lastView");
    again.restore();
    QCOMPARE(next.collapsed, true);
    QCOMPARE(next.splitterPosition, 245);
    QCOMPARE(next.lastView, QStringLiteral("katalog görünümü"));
    QVERIFY(m_dialogs.messages().isEmpty());
}

void TestPropertiesStore::storageNamesAreSeparate() {
    Panel panel;
    panel.setObjectName("pnlSol");
    PropertiesStore store(*m_ini, "Velmora");
    store.add(&panel, "splitterPosition");
    panel.splitterPosition = 300;
    store.store();

    Panel other;
    other.setObjectName("pnlSol");
    PropertiesStore otherProfile(*m_ini, "Başka Firma");
    otherProfile.add(&other, "splitterPosition");
    otherProfile.restore();
    // The other storage name finds nothing, so the default 100 stays.
    QCOMPARE(other.splitterPosition, 100);
}

void TestPropertiesStore::nothingStoredLeavesDefaults() {
    Panel panel;
    panel.setObjectName("pnlSol");
    PropertiesStore store(*m_ini, "Velmora");
    store.add(&panel, "collapsed");
    // An unknown property name must be tolerated, and restoring with nothing stored must not
    // create the file.
    store.add(&panel, "noSuchProperty");
    store.restore();
    QCOMPARE(panel.collapsed, false);
    QVERIFY(!QFile::exists(m_ini->filePath(PropertiesStore::kFileName)));
}

void TestPropertiesStore::unreadableValueLeavesTheProperty() {
    // Writes a value that cannot be read as an int under the key the store uses.
    QVERIFY(
        m_ini->write(PropertiesStore::kFileName, "Velmora", "pnlSol.splitterPosition", "geniş"));
    Panel panel;
    panel.setObjectName("pnlSol");
    PropertiesStore store(*m_ini, "Velmora");
    store.add(&panel, "splitterPosition");
    store.restore();
    QCOMPARE(panel.splitterPosition, 100);
}

void TestPropertiesStore::windowGeometry() {
    QWidget window;
    window.setObjectName("frmDeneme");
    window.setGeometry(40, 50, 640, 410);
    PropertiesStore store(*m_ini, "Velmora");
    store.addGeometry(&window);
    store.store();

    QWidget next;
    next.setObjectName("frmDeneme");
    next.resize(200, 100);
    PropertiesStore again(*m_ini, "Velmora");
    again.addGeometry(&next);
    again.restore();
    // Only the size is compared; the restored position is not checked here.
    QCOMPARE(next.size(), QSize(640, 410));
}

QTEST_MAIN(TestPropertiesStore)
#include "tst_propertiesstore.moc"
