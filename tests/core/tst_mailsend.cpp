// Tests of the error-report mail against a real SMTP server on 127.0.0.1.
#include "SmtpSink.h"
#include "TestPorts.h"
#include "core/Clock.h"
#include "core/TMailSend.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

// Shared by every test: kAccount is at once the login user, the envelope sender and the From
// address, as turkishReportArrivesOverStartTls checks. kPassword holds non-ASCII letters, a space
// and punctuation, so the credential encoding and the password-leak checks in failuresReturnFalse
// see a nontrivial value.
const QString kHost = QStringLiteral("127.0.0.1");
const QString kAccount = QStringLiteral("hata@velmora.com.tr");
const QString kPassword = QStringLiteral("Gizli-Şifre 7!");
const QString kSupport = QStringLiteral("destek@velmora.com.tr");

// The sink accepts exactly the account and password the client is built with. Every other field
// keeps the SmtpSink::Options default, and tests override offerStartTls, authMechanisms and the
// rest on top of this.
SmtpSink::Options sinkOptions() {
    SmtpSink::Options options;
    options.user = kAccount;
    options.password = kPassword;
    return options;
}

// STARTTLS off on both sides: for tests about content, not transport.
SmtpSink::Options clearSinkOptions() {
    SmtpSink::Options options = sinkOptions();
    options.offerStartTls = false;
    return options;
}

// Each sink listens on its own port, so the client is pointed there. caFile is the sink's own
// certificate, so TLS verification can succeed against it. Tests that clear caFile use this to
// make the certificate untrusted.
TMailSend::Options clientOptions(const SmtpSink &sink) {
    TMailSend::Options options;
    options.port = sink.port();
    options.caFile = sink.certificatePath();
    options.timeoutMs = 10000;
    return options;
}

// Pairs with clearSinkOptions. With requireTls off, a missing STARTTLS offer does not stop the
// send, as the clear-text row of transportSecurity shows.
TMailSend::Options clearClientOptions(const SmtpSink &sink) {
    TMailSend::Options options = clientOptions(sink);
    options.requireTls = false;
    return options;
}

// Splits on LF and drops one trailing CR, so CRLF text gives bare lines and the 76-character
// checks measure content only. For example "ab\r\ncd\r\n" gives {"ab", "cd", ""}.
QList<QByteArray> lines(const QByteArray &text) {
    QList<QByteArray> result = text.split('\n');
    for (QByteArray &line : result) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return result;
}

// The credentials as AUTH PLAIN carries them.
QByteArray plainCredentials(const QString &user, const QString &password) {
    // Builds an empty authorization identity, NUL, the user, NUL and the password, all in UTF-8
    // and then base64. The same bytes drive the sink in sinkDialogue and are searched for in the
    // error text in failuresReturnFalse.
    return ('\0' + user.toUtf8() + '\0' + password.toUtf8()).toBase64();
}

// Reads one reply, continuation lines included, and gives its code; -1 when none came.
int readReply(QTcpSocket &socket) {
    // A reply line whose fourth byte is '-' is a continuation, so lines are read until one is not.
    // For example "250-x" then "250 ok" gives 250. Each wait for more data is capped at 5 s.
    for (;;) {
        while (!socket.canReadLine()) {
            if (!socket.waitForReadyRead(5000))
                return -1;
        }
        const QByteArray line = socket.readLine();
        // A line shorter than code plus separator cannot be judged, so it counts as no reply.
        if (line.size() < 4)
            return -1;
        if (line.at(3) != '-')
            return line.left(3).toInt();
    }
}

// One way for a send to fail: how the server and the client are set up.
struct Failure {
    // The default matches the sink, so only rows that set another password fail at login.
    QString password = kPassword;
    QStringList recipients = {kSupport};
    bool offerStartTls = true;
    bool refuseAuth = false;
    // The AUTH mechanisms the sink advertises. An empty list offers no login, and the row using it
    // expects a 530 in the error text.
    QList<QByteArray> mechanisms = {"PLAIN", "LOGIN"};
    // Handed to the sink only when non-empty. The row spells it in a different case from the
    // address sent, so the test expects the refusal to match regardless of case.
    QString refusedRecipient{};
    // The sink takes the connection but never replies, so only the client's timeout ends the
    // attempt.
    bool silent = false;
    // False clears caFile, leaving the client without the sink's certificate.
    bool trustCertificate = true;
    // Aims the client at TestPorts::refused() instead of the sink's port.
    bool closedPort = false;
    int timeoutMs = 10000;
    // False when the address list is refused before any connection is made.
    bool reachesServer = true;
    // The server's refusal, which the error text names.
    QString replyCode{};
};

} // namespace

// Lets Failure serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Failure)

class TestMailSend : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void turkishReportArrivesOverStartTls();
    // Each *_data slot fills rows for the slot of the same name without the suffix, and Qt Test
    // runs that slot once per row.
    void dateFollowsClock_data();
    void dateFollowsClock();
    void bodyArrivesByteForByte_data();
    void bodyArrivesByteForByte();
    void headersCarryNameAndSubject_data();
    void headersCarryNameAndSubject();
    void transportSecurity_data();
    void transportSecurity();
    void loginWithOfferedMechanism_data();
    void loginWithOfferedMechanism();
    void withoutPasswordNoLogin();
    void failuresReturnFalse_data();
    void failuresReturnFalse();
    void sinkDialogue_data();
    void sinkDialogue();
};

// Qt Test calls this after each test function, so a clock fixed by one test is reset with a null
// QDateTime before the next test runs.
void TestMailSend::cleanup() {
    Clock::setFixed(QDateTime());
}

void TestMailSend::turkishReportArrivesOverStartTls() {
    // The +3 h offset must reappear as "+0300" in the Date header compared below, so the header
    // takes its time and zone from this value.
    Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(14, 3, 22), Qt::OffsetFromUTC, 3 * 3600));
    SmtpSink sink(sinkOptions());
    QVERIFY(sink.start());

    // The line is 23 + 8 × 14 + 3 = 138 characters, and most of its letters become 3-character
    // escapes. Its encoded form far exceeds 76 characters and has to be soft-broken, which is
    // checked further down.
    const QString longLine = QStringLiteral("Sipariş gönderilemedi: ") +
                             QStringLiteral("ğüşıöç İĞÜŞÖÇ ").repeated(8) + QStringLiteral("son");
    // Holds a line starting with a dot and a line that is a lone dot. Without dot-stuffing, the
    // lone dot would end the DATA phase early.
    const QStringList body = {QStringLiteral("<html><body>"),
                              QStringLiteral("Kullanıcı: Ömer Çağlar"),
                              longLine,
                              QStringLiteral(".gizli satır noktayla başlar"),
                              QStringLiteral("."),
                              QStringLiteral("</body></html>")};
    // Two recipients in one send: both must appear in the envelope and in the To header, while
    // only one message is recorded.
    const QStringList recipients = {kSupport, QStringLiteral("yedek@velmora.com.tr")};

    // Constructor arguments in order: host, display name, password, account, options. The
    // non-ASCII display name forces an encoded word in From.
    TMailSend mail(kHost, QStringLiteral("Velmora Hata Bildirimi İş"), kPassword, kAccount,
                   clientOptions(sink));
    // On failure, the client's own error text is printed.
    QVERIFY2(mail.SendMesaj(recipients, QStringLiteral("Hata Kaydı"), body),
             qPrintable(mail.lastError()));
    QVERIFY(mail.lastError().isEmpty());
    QVERIFY(sink.waitForMessages(1));
    QCOMPARE(sink.messages().size(), 1);

    const SmtpSink::Message message = sink.messages().first();
    // With unchanged sink and client options, the session is expected to upgrade through STARTTLS.
    QVERIFY(message.overTls);
    QCOMPARE(message.authenticatedUser, kAccount);
    QCOMPARE(message.sender, kAccount);
    QCOMPARE(message.recipients, recipients);

    // Day name, two-digit day, English month, 24-hour time and a ±hhmm offset.
    QCOMPARE(message.header("Date"), QByteArray("Tue, 05 Mar 2024 14:03:22 +0300"));
    QCOMPARE(message.header("From"),
             QByteArray("=?iso-8859-9?Q?Velmora_Hata_Bildirimi_=DD=FE?= <hata@velmora.com.tr>"));
    QCOMPARE(message.header("To"), QByteArray("destek@velmora.com.tr, yedek@velmora.com.tr"));
    QCOMPARE(message.header("Subject"), QByteArray("=?iso-8859-9?Q?Hata_Kayd=FD?="));
    QCOMPARE(message.decodedHeader("Subject"), QStringLiteral("Hata Kaydı"));
    QCOMPARE(message.header("MIME-Version"), QByteArray("1.0"));
    QCOMPARE(message.header("Content-Type"), QByteArray("text/html; charset=iso-8859-9"));
    QCOMPARE(message.header("Content-Transfer-Encoding"), QByteArray("quoted-printable"));

    // The expected decoded bytes are in the charset named by Content-Type. Lines are joined with
    // CRLF, and nothing follows the last line.
    const QByteArray longLineBytes =
        QByteArray("Sipari\xFE g\xF6nderilemedi: ") +
        QByteArray("\xF0\xFC\xFE\xFD\xF6\xE7 \xDD\xD0\xDC\xDE\xD6\xC7 ").repeated(8) + "son";
    const QByteArray expected = QByteArray("<html><body>\r\n"
                                           "Kullan\xFD"
                                           "c\xFD: \xD6mer \xC7"
                                           "a\xF0lar\r\n") +
                                longLineBytes +
                                "\r\n.gizli sat\xFDr noktayla ba\xFElar\r\n.\r\n</body></html>";
    QCOMPARE(message.decodedBody(), expected);

    // The raw body is the quoted-printable text as it travelled. "=\r\n" is a soft break that
    // decoding removes.
    const QByteArray raw = message.body();
    QVERIFY2(raw.contains("=\r\n"), "the long line is not broken with soft breaks");
    // The lines starting with a dot came through the transparency rule in both directions.
    QVERIFY(raw.contains("\r\n.gizli"));
    QVERIFY(raw.contains("\r\n.\r\n"));
    // Every encoded line, soft breaks included, stays within the 76-character limit.
    for (const QByteArray &line : lines(raw))
        QVERIFY2(line.size() <= 76, line.constData());
}

void TestMailSend::dateFollowsClock_data() {
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QByteArray>("expected");

    // -(3 × 3600 + 1800) = -12600 s, which must print as "-0330". The last second of the year
    // shows any conversion to UTC or local time, because that would move the date to the next day
    // and year.
    QTest::newRow("half-hour zone west of UTC")
        << QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59), Qt::OffsetFromUTC, -(3 * 3600 + 1800))
        << QByteArray("Sun, 31 Dec 2023 23:59:59 -0330");
    // A UTC moment must print its offset as "+0000".
    QTest::newRow("UTC") << QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC)
                         << QByteArray("Wed, 01 Jan 2025 00:00:00 +0000");
}

void TestMailSend::dateFollowsClock() {
    QFETCH(QDateTime, moment);
    QFETCH(QByteArray, expected);

    Clock::setFixed(moment);
    // STARTTLS is off on both sides, since only the header content matters here.
    SmtpSink sink(clearSinkOptions());
    QVERIFY(sink.start());
    TMailSend mail(kHost, QStringLiteral("Velmora"), kPassword, kAccount,
                   clearClientOptions(sink));
    QVERIFY2(mail.SendMesaj({kSupport}, QStringLiteral("Hata"), {QStringLiteral("x")}),
             qPrintable(mail.lastError()));
    QCOMPARE(sink.messages().size(), 1);
    QCOMPARE(sink.messages().first().header("Date"), expected);
}

void TestMailSend::bodyArrivesByteForByte_data() {
    QTest::addColumn<QStringList>("body");
    QTest::addColumn<QByteArray>("expected");

    // Seventy-four plain letters leave room for exactly one 3-character escape before the
    // 76-character limit in the row that uses run74.
    const QString run74 = QString(74, u'a');
    // Lines are joined with CRLF and nothing comes after the last one. So no lines give an empty
    // body, and three empty lines give two CRLFs.
    QTest::newRow("no lines") << QStringList() << QByteArray();
    QTest::newRow("empty lines") << QStringList{QString(), QString(), QString()}
                                 << QByteArray("\r\n\r\n");
    // A trailing empty line adds only the separator before it, so the body ends "son\r\n".
    QTest::newRow("blank line at the end")
        << QStringList{QStringLiteral("son"), QString()} << QByteArray("son\r\n");
    // Spaces and tabs at line ends must survive decoding, while the check in
    // bodyArrivesByteForByte forbids a raw blank at an encoded line end. The encoder therefore has
    // to escape them, including the line that is a single space.
    QTest::newRow("blanks at line ends")
        << QStringList{QStringLiteral("sonunda boşluk  "), QStringLiteral("sekme\t"),
                       QStringLiteral(" ")}
        << QByteArray("sonunda bo\xFEluk  \r\nsekme\t\r\n ");
    // A literal '=' must be escaped, so "=3D" and a lone CR come back exactly as written. The '_'
    // is left alone in the body.
    QTest::newRow("equals signs") << QStringList{QStringLiteral("a=b _c_ =3D =\r")}
                                  << QByteArray("a=b _c_ =3D =\r");
    // Each character without a latin-5 byte becomes one '?': nine characters give nine '?'. The
    // emoji is a surrogate pair in QString but still yields a single '?'.
    QTest::newRow("characters outside latin-5")
        << QStringList{QStringLiteral("€ ‰ ’ — š Ÿ ✓ 😀 Ð x")} << QByteArray("? ? ? ? ? ? ? ? ? x");
    QTest::newRow("all six turkish letters and their neighbours")
        << QStringList{QStringLiteral("ĞİŞğış ÄÖÜÇäöüç ×÷")}
        << QByteArray("\xD0\xDD\xDE\xF0\xFD\xFE \xC4\xD6\xDC\xC7\xE4\xF6\xFC\xE7 \xD7\xF7");
    // A lone LF or CR inside one list entry comes back unchanged, so the encoder must not treat it
    // as a line break. The 7-bit check also keeps it from travelling raw.
    QTest::newRow("line breaks inside a line")
        << QStringList{QStringLiteral("bir\nsatır\riki")} << QByteArray("bir\nsat\xFDr\riki");
    // A line of exactly 76 characters followed by a hard break sits right on the limit.
    QTest::newRow("76 characters before a hard break")
        << QStringList{QString(76, u'a'), QStringLiteral("b")} << QByteArray(76, 'a') + "\r\nb";
    QTest::newRow("76 characters at the end")
        << QStringList{QString(76, u'a')} << QByteArray(76, 'a');
    // 74 + 3 = 77 would pass the limit. The escape must move whole to the next line, since a split
    // "=XX" would decode wrongly.
    QTest::newRow("escapes across the line limit")
        << QStringList{run74 + QStringLiteral("şşş") + run74}
        << QByteArray(74, 'a') + "\xFE\xFE\xFE" + QByteArray(74, 'a');
    // A soft-broken line holds at most 25 escapes: 25 × 3 + 1 for the '=' = 76. So 100 escapes
    // take at least four encoded lines.
    QTest::newRow("nothing but escapes")
        << QStringList{QString(100, u'ş')} << QByteArray(100, '\xFE');
    // The space lands at position 76. Breaking right after it would leave a blank at a line end,
    // which the checks below reject.
    QTest::newRow("blank just before a soft break")
        << QStringList{QString(75, u'a') + QStringLiteral(" ") + QString(10, u'b')}
        << QByteArray(75, 'a') + ' ' + QByteArray(10, 'b');
    // Lines of dots come back unchanged, so the client's stuffing and the sink's unstuffing must
    // match exactly.
    QTest::newRow("dot lines") << QStringList{QStringLiteral("."), QStringLiteral(".."),
                                              QStringLiteral(".x"), QStringLiteral(". ")}
                               << QByteArray(".\r\n..\r\n.x\r\n. ");
}

void TestMailSend::bodyArrivesByteForByte() {
    QFETCH(QStringList, body);
    QFETCH(QByteArray, expected);

    SmtpSink sink(clearSinkOptions());
    QVERIFY(sink.start());
    TMailSend mail(kHost, QStringLiteral("Velmora"), kPassword, kAccount,
                   clearClientOptions(sink));
    QVERIFY2(mail.SendMesaj({kSupport}, QStringLiteral("Hata Kaydı"), body),
             qPrintable(mail.lastError()));
    QCOMPARE(sink.messages().size(), 1);
    const SmtpSink::Message message = sink.messages().first();
    QCOMPARE(message.decodedBody(), expected);

    // What travels is 7-bit text in short lines with no blank at a line end.
    for (const QByteArray &line : lines(message.body())) {
        QVERIFY2(line.size() <= 76, line.constData());
        QVERIFY2(!line.endsWith(' ') && !line.endsWith('\t'), line.constData());
        // Only 0x20 to 0x7E pass, so tabs and 8-bit bytes must travel escaped.
        for (char ch : line)
            QVERIFY2(ch >= 0x20 && ch <= 0x7E, line.constData());
    }
}

void TestMailSend::headersCarryNameAndSubject_data() {
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QByteArray>("rawFrom"); // empty: only the decoded form is checked
    QTest::addColumn<QString>("decodedFrom");
    QTest::addColumn<QByteArray>("rawSubject");
    QTest::addColumn<QString>("decodedSubject");

    const QString account = QStringLiteral(" <hata@velmora.com.tr>");
    // Pure ASCII with no special characters goes into both headers unencoded.
    QTest::newRow("plain ascii stays as it is")
        << "Velmora"
        << "Error report" << QByteArray("Velmora <hata@velmora.com.tr>") << "Velmora" + account
        << QByteArray("Error report") << "Error report";
    // A comma in a display name needs a quoted string.
    QTest::newRow("ascii name with a comma is quoted")
        << "Velmora, Destek"
        << "Hata" << QByteArray("\"Velmora, Destek\" <hata@velmora.com.tr>")
        << "\"Velmora, Destek\"" + account << QByteArray("Hata") << "Hata";
    // Quotes inside the quoted name are escaped with a backslash.
    QTest::newRow("quotes inside a quoted name")
        << "Velmora \"Merkez\"."
        << "Hata" << QByteArray("\"Velmora \\\"Merkez\\\".\" <hata@velmora.com.tr>")
        << "\"Velmora \\\"Merkez\\\".\"" + account << QByteArray("Hata") << "Hata";
    // With no display name, From is just the address in angle brackets.
    QTest::newRow("no display name") << QString() << "Hata" << QByteArray("<hata@velmora.com.tr>")
                                     << "<hata@velmora.com.tr>" << QByteArray("Hata") << "Hata";
    // An empty rawFrom leaves the encoded From unchecked, since only its decoded form is fixed.
    QTest::newRow("turkish name and subject")
        << "Şube Öğrenci"
        << "Sipariş hatası" << QByteArray() << "Şube Öğrenci" + account
        << QByteArray("=?iso-8859-9?Q?Sipari=FE_hatas=FD?=") << "Sipariş hatası";
    // '_', '=', '?' and parentheses have their own meaning inside encoded words, so they must be
    // escaped. Only the decoded forms are compared.
    QTest::newRow("characters that mean something inside encoded words")
        << "Çağrı_=?x?="
        << "Soru? _alt_ =eşit= (1/2)" << QByteArray() << "Çağrı_=?x?=" + account << QByteArray()
        << "Soru? _alt_ =eşit= (1/2)";
    // An ASCII subject shaped like an encoded word is itself encoded, with each '=' and '?'
    // escaped, so a reader shows it literally.
    QTest::newRow("ascii that looks like an encoded word is encoded")
        << "Velmora"
        << "=?utf-8?Q?x?=" << QByteArray("Velmora <hata@velmora.com.tr>") << "Velmora" + account
        << QByteArray("=?iso-8859-9?Q?=3D=3Futf-8=3FQ=3Fx=3F=3D?=") << "=?utf-8?Q?x?=";
    // The name and subject are too long for one 76-character header line. They must be folded into
    // several encoded words, which the line checks in headersCarryNameAndSubject enforce.
    const QString longSubject =
        QStringLiteral("Çok uzun bir hata kaydı başlığı: ") +
        QStringLiteral("İstanbul deposunda aktarım başarısız ").repeated(3);
    QTest::newRow("long subject folded into several words")
        << "Velmora Bölge Müdürlüğü Ankara Şubesi Hata Bildirim Servisi Kullanıcısı" << longSubject
        << QByteArray()
        << "Velmora Bölge Müdürlüğü Ankara Şubesi Hata Bildirim Servisi Kullanıcısı" + account
        << QByteArray() << longSubject;
    // Unmapped characters become '?' in headers just as in the body.
    QTest::newRow("characters outside latin-5")
        << "Velmora ✓"
        << "Hata ✓ €" << QByteArray() << "Velmora ?" + account << QByteArray() << "Hata ? ?";
    // The CRLF must stay inside the encoded text. The decoded values keep it, while no Bcc header
    // may appear.
    QTest::newRow("line breaks cannot add headers")
        << "Ad\r\nBcc: gizli@example.com"
        << "Hata\r\nBcc: gizli@example.com" << QByteArray()
        << "Ad\r\nBcc: gizli@example.com" + account << QByteArray()
        << "Hata\r\nBcc: gizli@example.com";
}

void TestMailSend::headersCarryNameAndSubject() {
    QFETCH(QString, displayName);
    QFETCH(QString, subject);
    QFETCH(QByteArray, rawFrom);
    QFETCH(QString, decodedFrom);
    QFETCH(QByteArray, rawSubject);
    QFETCH(QString, decodedSubject);

    SmtpSink sink(clearSinkOptions());
    QVERIFY(sink.start());
    TMailSend mail(kHost, displayName, kPassword, kAccount, clearClientOptions(sink));
    QVERIFY2(mail.SendMesaj({kSupport}, subject, {QStringLiteral("x")}),
             qPrintable(mail.lastError()));
    QCOMPARE(sink.messages().size(), 1);
    const SmtpSink::Message message = sink.messages().first();

    if (!rawFrom.isEmpty())
        QCOMPARE(message.header("From"), rawFrom);
    QCOMPARE(message.decodedHeader("From"), decodedFrom);
    if (!rawSubject.isEmpty())
        QCOMPARE(message.header("Subject"), rawSubject);
    QCOMPARE(message.decodedHeader("Subject"), decodedSubject);
    // Any header line created by an embedded CRLF would show up here.
    QVERIFY(!message.hasHeader("Bcc"));
    // To holds the one recipient, byte for byte.
    QCOMPARE(message.header("To"), kSupport.toLatin1());

    // The header block ends at the first empty line. Every header line, folded continuations
    // included, must be short and printable ASCII.
    const QByteArray head = message.data.left(message.data.indexOf("\r\n\r\n"));
    for (const QByteArray &line : lines(head)) {
        QVERIFY2(line.size() <= 76, line.constData());
        for (char ch : line)
            QVERIFY2(ch >= 0x20 && ch <= 0x7E, line.constData());
    }
}

void TestMailSend::transportSecurity_data() {
    QTest::addColumn<bool>("offerStartTls");
    QTest::addColumn<bool>("requireTls");
    QTest::addColumn<bool>("trustCertificate");
    QTest::addColumn<bool>("verifyPeer");
    QTest::addColumn<bool>("expectTls");

    QTest::newRow("required and offered") << true << true << true << true << true;
    QTest::newRow("used when offered though not required")
        << true << false << true << true << true;
    // TLS is skipped only when it is neither offered nor required. The untrusted certificate then
    // never matters.
    QTest::newRow("clear text when allowed and not offered")
        << false << false << false << true << false;
    // Without caFile the sink's certificate is unknown, so only turning verifyPeer off lets this
    // row succeed.
    QTest::newRow("unknown certificate accepted with checking off")
        << true << true << false << false << true;
}

void TestMailSend::transportSecurity() {
    QFETCH(bool, offerStartTls);
    QFETCH(bool, requireTls);
    QFETCH(bool, trustCertificate);
    QFETCH(bool, verifyPeer);
    QFETCH(bool, expectTls);

    SmtpSink::Options serverOptions = sinkOptions();
    serverOptions.offerStartTls = offerStartTls;
    SmtpSink sink(serverOptions);
    QVERIFY(sink.start());
    TMailSend::Options options = clientOptions(sink);
    options.requireTls = requireTls;
    options.verifyPeer = verifyPeer;
    if (!trustCertificate)
        options.caFile.clear();

    TMailSend mail(kHost, QStringLiteral("Velmora"), kPassword, kAccount, options);
    QVERIFY2(mail.SendMesaj({kSupport}, QStringLiteral("Hata Kaydı"), {QStringLiteral("x")}),
             qPrintable(mail.lastError()));
    QVERIFY(sink.waitForMessages(1));
    const SmtpSink::Message message = sink.messages().first();
    QCOMPARE(message.overTls, expectTls);
    // Login succeeds in every row, over TLS or in clear.
    QCOMPARE(message.authenticatedUser, kAccount);
}

void TestMailSend::loginWithOfferedMechanism_data() {
    QTest::addColumn<QList<QByteArray>>("mechanisms");

    QTest::newRow("PLAIN only") << QList<QByteArray>{"PLAIN"};
    QTest::newRow("LOGIN only") << QList<QByteArray>{"LOGIN"};
    // LOGIN is listed first, so the client may not rely on a fixed order of the offer.
    QTest::newRow("both") << QList<QByteArray>{"LOGIN", "PLAIN"};
}

void TestMailSend::loginWithOfferedMechanism() {
    QFETCH(QList<QByteArray>, mechanisms);

    SmtpSink::Options serverOptions = sinkOptions();
    serverOptions.authMechanisms = mechanisms;
    SmtpSink sink(serverOptions);
    QVERIFY(sink.start());
    TMailSend mail(kHost, QStringLiteral("Velmora"), kPassword, kAccount, clientOptions(sink));
    QVERIFY2(mail.SendMesaj({kSupport}, QStringLiteral("Hata"), {QStringLiteral("x")}),
             qPrintable(mail.lastError()));
    QCOMPARE(sink.messages().size(), 1);
    QCOMPARE(sink.messages().first().authenticatedUser, kAccount);
}

void TestMailSend::withoutPasswordNoLogin() {
    SmtpSink::Options serverOptions = clearSinkOptions();
    // The sink accepts mail without login. The client, given an empty password, is expected to
    // skip AUTH, so no user is recorded while the sender is still the account.
    serverOptions.requireAuth = false;
    SmtpSink sink(serverOptions);
    QVERIFY(sink.start());
    TMailSend mail(kHost, QStringLiteral("Velmora"), QString(), kAccount,
                   clearClientOptions(sink));
    QVERIFY2(mail.SendMesaj({kSupport}, QStringLiteral("Hata"), {QStringLiteral("x")}),
             qPrintable(mail.lastError()));
    QCOMPARE(sink.messages().size(), 1);
    QVERIFY(sink.messages().first().authenticatedUser.isEmpty());
    QCOMPARE(sink.messages().first().sender, kAccount);
}

void TestMailSend::failuresReturnFalse_data() {
    QTest::addColumn<Failure>("failure");

    // Rows with a replyCode expect the server's refusal code inside the error text.
    QTest::newRow("wrong password")
        << Failure{.password = QStringLiteral("Yanlış-Şifre 8?"), .replyCode = "535"};
    QTest::newRow("every login refused") << Failure{.refuseAuth = true, .replyCode = "535"};
    QTest::newRow("login required but not offered")
        << Failure{.mechanisms = {}, .replyCode = "530"};
    // No reply code here: the refusal comes from the client's TLS rules, so only a non-empty error
    // is required.
    QTest::newRow("no STARTTLS while TLS is required") << Failure{.offerStartTls = false};
    QTest::newRow("certificate not trusted") << Failure{.trustCertificate = false};
    // One refused recipient must fail the whole send, and no message may be stored for the
    // accepted one.
    QTest::newRow("one of two recipients refused")
        << Failure{.recipients = {kSupport, QStringLiteral("yok@velmora.com.tr")},
                   .refusedRecipient = QStringLiteral("YOK@velmora.com.tr"),
                   .replyCode = "550"};
    // Nothing listens on that port, so the sink sees no connection.
    QTest::newRow("connection refused") << Failure{.closedPort = true, .reachesServer = false};
    // The 500 ms timeout keeps the wait for a silent server short.
    QTest::newRow("server never answers") << Failure{.silent = true, .timeoutMs = 500};
    // A recipient of only blanks counts as none, and the send stops before connecting.
    QTest::newRow("no recipients")
        << Failure{.recipients = {QStringLiteral("  ")}, .reachesServer = false};
    // An address holding CRLF is rejected before any connection, so no second command can travel
    // inside it.
    QTest::newRow("recipient carrying a second command")
        << Failure{.recipients = {kSupport + QStringLiteral("\r\nRCPT TO:<x@example.com>")},
                   .reachesServer = false};
}

void TestMailSend::failuresReturnFalse() {
    QFETCH(Failure, failure);

    SmtpSink::Options serverOptions = sinkOptions();
    serverOptions.offerStartTls = failure.offerStartTls;
    serverOptions.refuseAuth = failure.refuseAuth;
    serverOptions.authMechanisms = failure.mechanisms;
    if (!failure.refusedRecipient.isEmpty())
        serverOptions.refusedRecipients = {failure.refusedRecipient};
    serverOptions.silent = failure.silent;
    SmtpSink sink(serverOptions);
    QVERIFY(sink.start());

    TMailSend::Options options = clientOptions(sink);
    if (!failure.trustCertificate)
        options.caFile.clear();
    // A zero port would not test a refused connection, so that outcome fails the test instead.
    if (failure.closedPort) {
        options.port = TestPorts::refused();
        QVERIFY(options.port != 0);
    }
    options.timeoutMs = failure.timeoutMs;

    TMailSend mail(kHost, QStringLiteral("Velmora"), failure.password, kAccount, options);
    QVERIFY(
        !mail.SendMesaj(failure.recipients, QStringLiteral("Hata Kaydı"), {QStringLiteral("x")}));
    // Whatever the failure, the sink must hold no message.
    QVERIFY(sink.messages().isEmpty());
    // Failures past connecting must show a connection at the sink. Those caught up front must
    // leave its count at zero.
    if (failure.reachesServer)
        QVERIFY(sink.waitForConnections(1));
    else
        QCOMPARE(sink.connectionCount(), 0);

    const QString error = mail.lastError();
    QVERIFY(!error.isEmpty());
    if (!failure.replyCode.isEmpty())
        QVERIFY2(error.contains(failure.replyCode), qPrintable(error));
    // The password may appear neither as typed nor in its AUTH PLAIN encoding.
    QVERIFY2(!error.contains(failure.password), "the password is in the error text");
    QVERIFY(!error.toLatin1().contains(plainCredentials(kAccount, failure.password)));
}

// These rows drive the sink with raw commands, checking the test server that the other tests rely
// on. The rows expect AUTH to work without STARTTLS.
void TestMailSend::sinkDialogue_data() {
    QTest::addColumn<QList<QByteArray>>("commands");
    QTest::addColumn<QList<int>>("replies");  // 0: the line is message text and gets no reply
    QTest::addColumn<QByteArray>("recorded"); // data of the one message expected, if any

    // The initial-response form of AUTH PLAIN, and the separate base64 user and password for the
    // LOGIN steps.
    const QByteArray plain = "AUTH PLAIN " + plainCredentials(kAccount, kPassword);
    const QByteArray user = kAccount.toUtf8().toBase64();
    const QByteArray password = kPassword.toUtf8().toBase64();
    // "..nokta" is stored as ".nokta" and "..." as "..", and the lone "." ends DATA with 250. Each
    // stored line keeps its CRLF, including the empty line after the header.
    QTest::newRow("message with dot-stuffed lines")
        << QList<QByteArray>{"EHLO test",
                             plain,
                             "MAIL FROM:<a@b.c>",
                             "RCPT TO:<d@e.f>",
                             "DATA",
                             "Subject: x",
                             "",
                             "..nokta",
                             "...",
                             ".",
                             "QUIT"}
        << QList<int>{250, 235, 250, 250, 354, 0, 0, 0, 0, 250, 221}
        << QByteArray("Subject: x\r\n\r\n.nokta\r\n..\r\n");
    QTest::newRow("HELO is enough") << QList<QByteArray>{"HELO test", plain, "MAIL FROM:<a@b.c>"}
                                    << QList<int>{250, 235, 250} << QByteArray();
    // Before EHLO or HELO, both MAIL and AUTH are out of sequence (503).
    QTest::newRow("nothing before the greeting")
        << QList<QByteArray>{"MAIL FROM:<a@b.c>", "AUTH PLAIN"} << QList<int>{503, 503}
        << QByteArray();
    QTest::newRow("mail needs a login") << QList<QByteArray>{"EHLO test", "MAIL FROM:<a@b.c>"}
                                        << QList<int>{250, 530} << QByteArray();
    // Without an initial response the sink answers 334, and the next line carries the credentials.
    QTest::newRow("PLAIN in two steps")
        << QList<QByteArray>{"EHLO test", "AUTH PLAIN", plainCredentials(kAccount, kPassword)}
        << QList<int>{250, 334, 235} << QByteArray();
    QTest::newRow("LOGIN in steps")
        << QList<QByteArray>{"EHLO test", "AUTH LOGIN", user, password, "MAIL FROM:<a@b.c>"}
        << QList<int>{250, 334, 334, 235, 250} << QByteArray();
    QTest::newRow("LOGIN with the user in the command")
        << QList<QByteArray>{"EHLO test", "AUTH LOGIN " + user, password}
        << QList<int>{250, 334, 235} << QByteArray();
    // "*" cancels the login with 501. The session stays unauthenticated, so MAIL then gets 530.
    QTest::newRow("cancelled login")
        << QList<QByteArray>{"EHLO test", "AUTH LOGIN", "*", "MAIL FROM:<a@b.c>"}
        << QList<int>{250, 334, 501, 530} << QByteArray();
    QTest::newRow("wrong password")
        << QList<QByteArray>{"EHLO test",
                             "AUTH PLAIN " + plainCredentials(kAccount, QStringLiteral("x"))}
        << QList<int>{250, 535} << QByteArray();
    QTest::newRow("unknown mechanism")
        << QList<QByteArray>{"EHLO test", "AUTH CRAM-MD5"} << QList<int>{250, 504} << QByteArray();
    // RSET drops the open MAIL, so RCPT becomes out of sequence.
    QTest::newRow("RSET ends the transaction")
        << QList<QByteArray>{"EHLO test", plain, "MAIL FROM:<a@b.c>", "RSET", "RCPT TO:<d@e.f>"}
        << QList<int>{250, 235, 250, 250, 503} << QByteArray();
    // RCPT before MAIL, a second MAIL while one is open, and DATA with no recipient each get 503.
    QTest::newRow("commands out of order")
        << QList<QByteArray>{"EHLO test",         plain, "RCPT TO:<d@e.f>", "MAIL FROM:<a@b.c>",
                             "MAIL FROM:<a@b.c>", "DATA"}
        << QList<int>{250, 235, 503, 250, 503, 503} << QByteArray();
    // NOOP, unknown commands and QUIT are answered even before any greeting command.
    QTest::newRow("NOOP and unknown commands")
        << QList<QByteArray>{"NOOP", "XYZZY", "QUIT"} << QList<int>{250, 500, 221} << QByteArray();
}

void TestMailSend::sinkDialogue() {
    QFETCH(QList<QByteArray>, commands);
    QFETCH(QList<int>, replies);
    QFETCH(QByteArray, recorded);
    // Every command needs an entry in replies, even if it is 0.
    QCOMPARE(commands.size(), replies.size());

    SmtpSink sink(sinkOptions());
    QVERIFY(sink.start());
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, sink.port());
    QVERIFY(socket.waitForConnected(5000));
    // The 220 greeting has to be read before the first command is sent.
    QCOMPARE(readReply(socket), 220);

    for (qsizetype i = 0; i < commands.size(); ++i) {
        socket.write(commands.at(i) + "\r\n");
        // Message-text lines get no reply, and waiting for one would only time out with -1.
        if (replies.at(i) != 0)
            QVERIFY2(readReply(socket) == replies.at(i), commands.at(i).constData());
    }
    if (recorded.isEmpty()) {
        QVERIFY(sink.messages().isEmpty());
    } else {
        QCOMPARE(sink.messages().size(), 1);
        QCOMPARE(sink.messages().first().data, recorded);
    }
}

QTEST_GUILESS_MAIN(TestMailSend)
#include "tst_mailsend.moc"
