/*
 * Exercises IniAccess on a file named Ayarlar.ini inside a new temporary folder for each test.
 * writeFile puts raw bytes there, and each test builds an IniAccess on the folder with
 * ScriptedDialogs to record messages. read takes a section, key and default and returns the value
 * text; the write calls return whether they succeeded. fileText reads the whole file back as
 * UTF-8, so a test can compare the exact lines written, CRLF endings included. A failed read shows
 * a message, while a failed write only returns false.
 */
#include "ScriptedDialogs.h"
#include "core/IniAccess.h"
#include "core/IniFile.h"

#include <QtTest>

// The settings files are shared with installers and with older terminals, so what is written
// must read back exactly and what is read must follow the profile-function rules.
class TestIniFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void readRules_data();
    void readRules();
    void writeKeepsOtherLines();
    void writeCreatesFileAndSection();
    void booleansReadBack_data();
    void booleansReadBack();
    void unreadableFileShowsMessage();
    void writeFailureReportsFalse();
    void ansiFileIsRead();

private:
    void writeFile(const QByteArray &content);
    QString fileText() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedDialogs m_dialogs;
};

void TestIniFile::init() {
    // A fresh folder for each test, so an Ayarlar.ini left by one test is never seen by the next.
    m_dir = std::make_unique<QTemporaryDir>();
    m_dialogs.clear();
}

void TestIniFile::writeFile(const QByteArray &content) {
    QFile file(m_dir->filePath("Ayarlar.ini"));
    // QVERIFY returns only from this helper, so the calling test goes on even if the file could
    // not be opened.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QString TestIniFile::fileText() const {
    QFile file(m_dir->filePath("Ayarlar.ini"));
    // A missing or unreadable file gives an empty string.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void TestIniFile::readRules_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Connect"
                           << "Host"
                           << "abc+/==";
    QTest::newRow("section and key ignore case") << "connect"
                                                 << "HOST"
                                                 << "abc+/==";
    // The line " bayi_kodu =  120.01  " has blanks around both key and value, and both are
    // trimmed.
    QTest::newRow("blanks around the value are dropped") << "Giris"
                                                         << "bayi_kodu"
                                                         << "120.01";
    QTest::newRow("matching quotes are dropped") << "Giris"
                                                 << "Quoted"
                                                 << "a;b, c";
    // Only the first = splits the key from the value, so "Port = x=y==" gives "x=y==" after
    // trimming.
    QTest::newRow("value with equals signs") << "Connect"
                                             << "Port"
                                             << "x=y==";
    // A key with nothing after its = returns empty text, not the default.
    QTest::newRow("empty value is not the default") << "Giris"
                                                    << "Pass"
                                                    << "";
    QTest::newRow("missing key gives default") << "Giris"
                                               << "Terminal"
                                               << "DEF";
    QTest::newRow("key of another section is not seen") << "Giris"
                                                        << "Host"
                                                        << "DEF";
    QTest::newRow("missing section gives default") << "Yok"
                                                   << "Host"
                                                   << "DEF";
    // The line ;Host_Local=zzz begins with a semicolon and is read as a comment.
    QTest::newRow("commented key is not seen") << "Connect"
                                               << "Host_Local"
                                               << "DEF";
}

void TestIniFile::readRules() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    writeFile("; installer output\r\n[Connect]\r\nHost=abc+/==\r\nPort = x=y==\r\n"
              ";Host_Local=zzz\r\n\r\n[Giris]\r\n bayi_kodu =  120.01  \r\nQuoted=\"a;b, c\"\r\n"
              "Pass=\r\n");
    const IniAccess ini(m_dir->path(), m_dialogs);
    QCOMPARE(ini.read("Ayarlar.ini", section, key, "DEF"), expected);
    // A successful read shows no message.
    QVERIFY(m_dialogs.messages().isEmpty());
}

void TestIniFile::writeKeepsOtherLines() {
    writeFile("; keep me\r\n[Connect]\r\nHost=abc\r\n\r\n[Giris]\r\nbayi_kodu=1\r\n");
    const IniAccess ini(m_dir->path(), m_dialogs);
    // The section is found case-insensitively, and the existing line is rewritten with the key
    // spelt as in this call, BAYI_KODU.
    QVERIFY(ini.write("Ayarlar.ini", "giris", "BAYI_KODU", "120.01"));
    // A new key goes at the end of its section, after Host and before the blank line that ends
    // [Connect]; the comment line and the CRLF endings are kept.
    QVERIFY(ini.write("Ayarlar.ini", "Connect", "Port", "Zm9v=="));
    QCOMPARE(fileText(), QStringLiteral("; keep me\r\n[Connect]\r\nHost=abc\r\nPort=Zm9v==\r\n\r\n"
                                        "[Giris]\r\nBAYI_KODU=120.01\r\n"));
}

void TestIniFile::writeCreatesFileAndSection() {
    const IniAccess ini(m_dir->path(), m_dialogs);
    // With no file yet, the first write creates both the file and the section; the Ş checks that
    // non-ASCII text reads back unchanged.
    QVERIFY(ini.write("Ayarlar.ini", "Giris", "bayi_kodu", QStringLiteral("ŞUBE-1")));
    QVERIFY(ini.write("Ayarlar.ini", "Giris", "Terminal", "3"));
    QCOMPARE(ini.read("Ayarlar.ini", "Giris", "bayi_kodu", ""), QStringLiteral("ŞUBE-1"));
    QCOMPARE(ini.read("Ayarlar.ini", "Giris", "Terminal", ""), QStringLiteral("3"));
}

void TestIniFile::booleansReadBack_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("expected");
    // -1, 1 and True read as true; 0, false and any other text read as false.
    QTest::newRow("-1 is on") << QByteArray("-1") << true;
    QTest::newRow("0 is off") << QByteArray("0") << false;
    QTest::newRow("1 is on") << QByteArray("1") << true;
    QTest::newRow("True") << QByteArray("True") << true;
    QTest::newRow("false") << QByteArray("false") << false;
    QTest::newRow("rubbish") << QByteArray("evet") << false;
}

void TestIniFile::booleansReadBack() {
    QFETCH(QByteArray, stored);
    QFETCH(bool, expected);
    writeFile("[Giris]\nlocal=" + stored + "\n");
    const IniAccess ini(m_dir->path(), m_dialogs);
    QCOMPARE(ini.readBool("Ayarlar.ini", "Giris", "local"), expected);
    // A missing key reads as false.
    QCOMPARE(ini.readBool("Ayarlar.ini", "Giris", "PassChk"), false);

    // writeBool stores -1 for true and 0 for false, as the plain reads below show.
    QVERIFY(ini.writeBool("Ayarlar.ini", "Giris", "PassChk", true));
    QCOMPARE(ini.read("Ayarlar.ini", "Giris", "PassChk", ""), QStringLiteral("-1"));
    QCOMPARE(ini.readBool("Ayarlar.ini", "Giris", "PassChk"), true);
    QVERIFY(ini.writeBool("Ayarlar.ini", "Giris", "PassChk", false));
    QCOMPARE(ini.read("Ayarlar.ini", "Giris", "PassChk", ""), QStringLiteral("0"));
    QCOMPARE(ini.readBool("Ayarlar.ini", "Giris", "PassChk"), false);
}

void TestIniFile::unreadableFileShowsMessage() {
    // A folder in the file's place cannot be read, even by an administrator.
    QVERIFY(QDir(m_dir->path()).mkdir("Ayarlar.ini"));
    const IniAccess ini(m_dir->path(), m_dialogs);
    // A failed read returns empty text rather than the default DEF, and shows exactly one system
    // error message.
    QCOMPARE(ini.read("Ayarlar.ini", "Connect", "Host", "DEF"), QString());
    QCOMPARE(m_dialogs.messages().size(), 1);
    const auto &message = m_dialogs.messages().first();
    QCOMPARE(message.shown, ScriptedDialogs::Shown::System);
    QCOMPARE(message.caption, QStringLiteral("Hata"));
    QCOMPARE(message.text, QStringLiteral("Ini dosyadan okunamadı"));
    QCOMPARE(message.kind, int(Dialogs::SystemIcon::Error));
}

void TestIniFile::writeFailureReportsFalse() {
    const IniAccess missingFolder(m_dir->filePath("no/such/folder"), m_dialogs);
    // Writing into a folder that does not exist fails.
    QVERIFY(!missingFolder.write("Ayarlar.ini", "Giris", "Terminal", "1"));
    QVERIFY(QDir(m_dir->path()).mkdir("Ayarlar.ini"));
    const IniAccess ini(m_dir->path(), m_dialogs);
    // A folder in the file's place also makes the write fail; neither failure shows a message,
    // unlike a failed read.
    QVERIFY(!ini.write("Ayarlar.ini", "Giris", "Terminal", "1"));
    QVERIFY(m_dialogs.messages().isEmpty());
}

void TestIniFile::ansiFileIsRead() {
    // An older installer writes the Turkish code page, not UTF-8.
    writeFile("[Giris]\r\nbayi_kodu=\xDE\xDD\xD0\r\n");
    const IniAccess ini(m_dir->path(), m_dialogs);
    // The read must turn the code-page bytes written above into these Turkish letters rather than
    // replacement characters.
    QCOMPARE(ini.read("Ayarlar.ini", "Giris", "bayi_kodu", ""), QStringLiteral("ŞİĞ"));
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
