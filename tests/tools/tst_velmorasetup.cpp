/*
 * Tests the setup tool by running it as a child process against a fresh temporary home directory,
 * then reading back what it left with the program's own readers: IniAccess, TProperties and
 * TerminalIdentity. runTool passes the arguments and standard input and returns the exit code and
 * error text. iniText gives Ayarlar.ini as raw bytes, so a test can check that certain values do
 * not appear there as typed. ScriptedDialogs collects any messages those readers would show, and
 * the first test expects none.
 */
#include "ScriptedDialogs.h"
#include "core/IniAccess.h"
#include "core/TProperties.h"
#include "core/TerminalIdentity.h"

#include <QtTest>

// The installation tool prepares a terminal; the program must read back exactly what it wrote.
class TestVelmoraSetup : public QObject {
    Q_OBJECT

private slots:
    void init();
    void writtenValuesReadBack();
    void secretsComeFromStandardInput();
    void invalidValuesAreRefused_data();
    void invalidValuesAreRefused();

private:
    int runTool(const QStringList &arguments, const QByteArray &input = {},
                QString *errorText = nullptr);
    QByteArray iniText() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedDialogs m_dialogs;
};

// Replacing the pointer deletes the previous directory, so each test starts with no INI files left
// by an earlier one.
void TestVelmoraSetup::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_dialogs.clear();
}

// Returns -1 when the tool does not start within 10 s, does not finish within 30 s, or does not
// exit normally; otherwise it returns the tool's exit code.
int TestVelmoraSetup::runTool(const QStringList &arguments, const QByteArray &input,
                              QString *errorText) {
    QProcess tool;
    tool.start(QStringLiteral(VELMORA_SETUP_PATH),
               QStringList{"--home", m_dir->path()} + arguments);
    if (!tool.waitForStarted(10000))
        return -1;
    tool.write(input);
    // Closing the channel ends the tool's input, so a tool reading standard input is not left
    // waiting until the timeout.
    tool.closeWriteChannel();
    if (!tool.waitForFinished(30000))
        return -1;
    if (errorText)
        *errorText = QString::fromUtf8(tool.readAllStandardError());
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

// Gives an empty array when the file cannot be opened. The "[Connect]" check below keeps a missing
// file from passing the negative checks.
QByteArray TestVelmoraSetup::iniText() const {
    QFile file(m_dir->filePath("Ayarlar.ini"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestVelmoraSetup::writtenValuesReadBack() {
    QCOMPARE(runTool({"--host", "DBSRV\\VELMORA", "--host-local", "192.168.1.20\\SQL", "--port",
                      "2600", "--musteri", "120.01.001", "--terminal", "4", "--mode", "1"}),
             0);
    const QByteArray text = iniText();
    QVERIFY(text.contains("[Connect]"));
    QVERIFY(!text.contains("DBSRV"));
    QVERIFY(!text.contains("2600"));

    const IniAccess ini(m_dir->path(), m_dialogs);
    TProperties properties(ini);
    QCOMPARE(properties.HostName(), QStringLiteral("DBSRV\\VELMORA"));
    // The service host is the host name up to the backslash: "DBSRV\VELMORA" gives "DBSRV".
    QCOMPARE(properties.ServisHost(), QStringLiteral("DBSRV"));
    QCOMPARE(properties.Port(), 2600);
    // With a local connection, the same properties answer from the --host-local value.
    properties.setLocalConnection(true);
    QCOMPARE(properties.HostName(), QStringLiteral("192.168.1.20\\SQL"));
    QCOMPARE(properties.ServisHost(), QStringLiteral("192.168.1.20"));

    const TerminalIdentity identity(ini);
    QCOMPARE(identity.value("Musteri"), QStringLiteral("120.01.001"));
    QCOMPARE(identity.value("TerminalNo"), QStringLiteral("4"));
    QCOMPARE(identity.value("MP"), QStringLiteral("1"));
    QVERIFY(m_dialogs.messages().isEmpty());

    // A second run changes one value and keeps the others.
    QCOMPARE(runTool({"--port", "1433"}), 0);
    // A new reader is used so the values come from the file as the second run left it.
    TProperties again(ini);
    QCOMPARE(again.Port(), 1433);
    QCOMPARE(again.HostName(), QStringLiteral("DBSRV\\VELMORA"));
}

void TestVelmoraSetup::secretsComeFromStandardInput() {
    // Both secrets come from standard input, one per line, in the order of the two stdin flags.
    QCOMPARE(runTool({"--db-user", "okur", "--database", "DENEME", "--db-password-stdin",
                      "--mail-password-stdin"},
                     "Gizli*Parola1\nPosta#2\n"),
             0);
    QVERIFY(!iniText().contains("Gizli"));
    QVERIFY(!iniText().contains("Posta"));
    const IniAccess ini(m_dir->path(), m_dialogs);
    const TProperties properties(ini);
    QCOMPARE(properties.decipheredUserName(), QStringLiteral("okur"));
    QCOMPARE(properties.decipheredDataBase(), QStringLiteral("DENEME"));
    QCOMPARE(properties.decipheredPassword(), QStringLiteral("Gizli*Parola1"));
    QCOMPARE(properties.decipheredEmailPass(), QStringLiteral("Posta#2"));
}

void TestVelmoraSetup::invalidValuesAreRefused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no home") << QStringList{"--home", ""};
    QTest::newRow("port not a number") << QStringList{"--port", "12a"};
    QTest::newRow("port out of range") << QStringList{"--port", "70000"};
    QTest::newRow("mode other than 0 or 1") << QStringList{"--mode", "2"};
    QTest::newRow("terminal zero") << QStringList{"--terminal", "0"};
}

void TestVelmoraSetup::invalidValuesAreRefused() {
    QFETCH(QStringList, arguments);
    QString errorText;
    QCOMPARE(runTool(arguments, {}, &errorText), 1);
    QVERIFY(!errorText.isEmpty());
    // A refused run must not write Terminal.ini.
    QVERIFY(!QFile::exists(m_dir->filePath("Terminal.ini")));
}

QTEST_GUILESS_MAIN(TestVelmoraSetup)
#include "tst_velmorasetup.moc"
