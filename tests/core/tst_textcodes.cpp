/*
 * Checks with Qt Test the text and byte routines that passwords and stored values rest on. These
 * are Windows-1254 conversion both ways, MD5 digests taken over code page bytes, an own base64
 * scheme, Turkish letter replacement, character replacement, hex output and file version texts.
 * Each *_data slot fills rows that Qt Test feeds, one at a time, into the slot of the same name
 * through QFETCH. The OwnBase64 tests use Windows1254 both to build inputs and to count bytes, so
 * a change in the code page mapping shows up in several tests at once.
 */
#include "core/OwnBase64.h"
#include "core/Utilities.h"
#include "core/Windows1254.h"

#include <QtTest>

// The byte-level routines that passwords and stored values depend on: a wrong byte here
// locks users out or makes stored values unreadable.
class TestTextCodes : public QObject {
    Q_OBJECT

private slots:
    void windows1254_data();
    void windows1254();
    void md5Text_data();
    void md5Text();
    void ownBase64RoundTrip_data();
    void ownBase64RoundTrip();
    void ownBase64BitRules();
    void ownBase64StopsAtForeignCharacter_data();
    void ownBase64StopsAtForeignCharacter();
    void ownBase64Alphabet();
    void turkishLetterReplacement();
    void characterReplacement();
    void hexText();
    void versionText();
};

void TestTextCodes::windows1254_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << "abc 123" << QByteArray("abc 123");
    QTest::newRow("turkish letters")
        << QStringLiteral("İĞÜŞÖÇığüşöç") << QByteArray::fromHex("ddd0dcded6c7fdf0fcfef6e7");
    // € sits at 0x80, where Windows-1254 and Latin-1 part ways, so a Latin-1 shortcut fails this
    // row.
    QTest::newRow("euro sign in the 0x80 row") << QStringLiteral("€") << QByteArray("\x80");
    // Characters outside the code page become '?', one per character: two letters give two
    // question marks.
    QTest::newRow("icelandic letters are not in the code page")
        << QStringLiteral("Ðð") << QByteArray("??");
    // A character outside the code page gives one '?', not one per UTF-8 byte.
    QTest::newRow("wide character") << QStringLiteral("中") << QByteArray("?");
}

void TestTextCodes::windows1254() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(Windows1254::fromUnicode(text), bytes);
    // A '?' row is one-way because the lost character cannot come back, so the reverse check runs
    // only for text that maps fully.
    if (!bytes.contains('?'))
        QCOMPARE(Windows1254::toUnicode(bytes), text);
}

void TestTextCodes::md5Text_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digest");
    QTest::newRow("empty") << ""
                           << "D41D8CD98F00B204E9800998ECF8427E";
    QTest::newRow("abc") << "abc"
                         << "900150983CD24FB0D6963F7D28E17F72";
    // Digests over UTF-8 would differ: the code page bytes are what the server stores.
    QTest::newRow("turkish password")
        << QStringLiteral("şifre") << "D4DD79D98929717F0907E7057938D6B8";
    QTest::newRow("all turkish letters")
        << QStringLiteral("İĞÜŞÖÇığüşöç") << "ED619A39A2F557F69EBA9EE83B05679F";
}

void TestTextCodes::md5Text() {
    QFETCH(QString, text);
    QFETCH(QString, digest);
    // The expected digests are upper-case hex, 32 digits for the 16 bytes.
    QCOMPARE(Utilities::md5Text(text), digest);
}

void TestTextCodes::ownBase64RoundTrip_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("one byte") << "A";
    QTest::newRow("two bytes") << "AB";
    QTest::newRow("three bytes") << "ABC";
    QTest::newRow("password with symbols") << "Pa$$w0rd!*2026";
    QTest::newRow("turkish") << QStringLiteral("Çağrı Şükür İğdır");
    // Builds the characters for bytes 0xA0 through 0xFF, 96 in all, through the code page itself,
    // so every mapped high byte in that range is covered whatever letter it is.
    QTest::newRow("all byte values above 127") << [] {
        QString text;
        for (int code = 0xA0; code <= 0xFF; ++code)
            text += Windows1254::toUnicode(QByteArray(1, char(code)));
        return text;
    }();
}

void TestTextCodes::ownBase64RoundTrip() {
    QFETCH(QString, text);
    const QString encoded = OwnBase64::encode(text);
    // The symbol count is the bit count divided by six, rounded up, with no padding: 1 byte gives
    // (8+5)/6 = 2, 2 bytes give 3, 3 bytes give (24+5)/6 = 4, and empty gives 0. Bytes are counted
    // in the code page, not in UTF-16 units.
    QCOMPARE(encoded.size(), (Windows1254::fromUnicode(text).size() * 8 + 5) / 6);
    QCOMPARE(OwnBase64::decode(encoded), text);
}

void TestTextCodes::ownBase64BitRules() {
    // The alphabet is taken from the code, so these checks test bit positions rather than
    // particular symbols.
    const QString alphabet = QString::fromLatin1(OwnBase64::alphabet());
    // 'A' is 01000001: the top six bits 010000 (16), then the last two bits 01 shifted
    // left to six bits, 010000 (16) again.
    QCOMPARE(OwnBase64::encode(QStringLiteral("A")), QString(alphabet[16]) + alphabet[16]);
    // Decoding keeps 8-bit groups and drops the bits left over.
    QCOMPARE(OwnBase64::decode(QString(alphabet[16]) + alphabet[16]), QStringLiteral("A"));
    // One symbol holds six bits, short of a whole byte, so nothing is decoded.
    QCOMPARE(OwnBase64::decode(QString(alphabet[16])), QString());
    // 0xFF 0xFF 0xFF is 24 one-bits: four symbols of index 63, nothing left over.
    QCOMPARE(OwnBase64::encode(Windows1254::toUnicode("\xFF\xFF\xFF")), QString(4, alphabet[63]));
}

void TestTextCodes::ownBase64StopsAtForeignCharacter_data() {
    QTest::addColumn<QString>("suffix");
    QTest::newRow("padding") << "==";
    QTest::newRow("line break") << "\r\nrest";
    QTest::newRow("space") << " tail";
    QTest::newRow("letter outside ascii") << QStringLiteral("ş");
}

void TestTextCodes::ownBase64StopsAtForeignCharacter() {
    QFETCH(QString, suffix);
    // 'gizli123' is eight ASCII bytes, 64 bits, which encode to (64+5)/6 = 11 symbols.
    const QString encoded = OwnBase64::encode(QStringLiteral("gizli123"));
    // Decoding ends at the first character outside the alphabet, and everything after it is
    // ignored.
    QCOMPARE(OwnBase64::decode(encoded + suffix), QStringLiteral("gizli123"));
    // With the foreign character first, decoding stops at once and gives empty text. It does not
    // skip ahead to the valid symbols.
    QCOMPARE(OwnBase64::decode(suffix + encoded), QString());
}

void TestTextCodes::ownBase64Alphabet() {
    const QByteArray alphabet(OwnBase64::alphabet());
    QCOMPARE(alphabet.size(), 64);
    // The set size proves that no symbol repeats. A duplicate would let two indexes decode to one
    // value.
    QCOMPARE(QSet<char>(alphabet.begin(), alphabet.end()).size(), 64);
    // The cast to unsigned char keeps std::isalnum defined for bytes above 127.
    for (char symbol : alphabet)
        QVERIFY2(std::isalnum(static_cast<unsigned char>(symbol)) || symbol == '-' ||
                     symbol == '_',
                 "symbols must be safe in INI files");
}

void TestTextCodes::turkishLetterReplacement() {
    // Only Ş ş İ ı Ğ ğ change. ü Ü ç Ç ö Ö and ASCII come out unchanged.
    QCOMPARE(Utilities::replaceTurkishLetters(QStringLiteral("ŞşİıĞğ üÜçÇöÖ abc")),
             QStringLiteral("ÞþÝýÐð üÜçÇöÖ abc"));
    // Each replacement has, in Windows-1252, the code of the letter in Windows-1254.
    const QString replaced = Utilities::replaceTurkishLetters(QStringLiteral("ŞşİıĞğ"));
    // toLatin1 turns each replacement into a single byte, which must equal the code page byte of
    // the original letter.
    QCOMPARE(replaced.toLatin1(), Windows1254::fromUnicode(QStringLiteral("ŞşİıĞğ")));
}

void TestTextCodes::characterReplacement() {
    QString text = QStringLiteral("1,5,25");
    // Every comma is replaced in place, not just the first.
    Utilities::replaceCharacter(text, u',', u'.');
    QCOMPARE(text, QStringLiteral("1.5.25"));
}

void TestTextCodes::hexText() {
    // The second argument limits how many bytes are written: 3 gives all six digits, 2 stops after
    // 00FF. Digits are upper case, two per byte, with leading zeros kept.
    QCOMPARE(Utilities::hexText(QByteArray::fromHex("00ff1a"), 3), QStringLiteral("00FF1A"));
    QCOMPARE(Utilities::hexText(QByteArray::fromHex("00ff1a"), 2), QStringLiteral("00FF"));
}

void TestTextCodes::versionText() {
    // The test binary itself must carry a four-part dotted version, the same one the program
    // reports for itself.
    const QString own = Utilities::versionText(QCoreApplication::applicationFilePath());
    QVERIFY(QRegularExpression("^\\d+\\.\\d+\\.\\d+\\.\\d+$").match(own).hasMatch());
    QCOMPARE(own, Utilities::programVersionText());
    // Files without version information give an empty text.
    QTemporaryFile other;
    QVERIFY(other.open());
    QCOMPARE(Utilities::versionText(other.fileName()), QString());
    // A path that does not exist also gives empty text rather than an error.
    QCOMPARE(Utilities::versionText("/no/such/file"), QString());
}

// Creates a core application without a GUI, which applicationFilePath in versionText needs.
QTEST_GUILESS_MAIN(TestTextCodes)
#include "tst_textcodes.moc"
