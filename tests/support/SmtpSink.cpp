#include "SmtpSink.h"

#include "EventWait.h"
#include "core/Windows1254.h"

#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTimer>
#include <memory>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <utility>

namespace {

// Separates the head of a message from its body.
const QByteArray kCrlf = QByteArrayLiteral("\r\n");
const QByteArray kHeadEnd = QByteArrayLiteral("\r\n\r\n");
const QByteArray kServerName = QByteArrayLiteral("127.0.0.1");

// Deleters so that unique_ptr frees each OpenSSL object on every return path.
struct KeyDeleter {
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct CertificateDeleter {
    void operator()(X509 *certificate) const { X509_free(certificate); }
};
struct BioDeleter {
    void operator()(BIO *bio) const { BIO_free(bio); }
};

// The certificate is both issuer and subject in the context, as it signs itself. The extension is
// freed after adding because the certificate keeps its own copy.
bool addExtension(X509 *certificate, int nid, const char *value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION *extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension)
        return false;
    const bool added = X509_add_ext(certificate, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return added;
}

// A throw-away self-signed certificate for localhost and 127.0.0.1, valid for a week around
// now, with its key, as PEM files.
bool writeSelfSignedCertificate(const QString &certificatePath, const QString &keyPath) {
    const std::unique_ptr<EVP_PKEY, KeyDeleter> key(
        EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const std::unique_ptr<X509, CertificateDeleter> certificate(X509_new());
    if (!key || !certificate)
        return false;
    X509 *cert = certificate.get();
    // A random positive serial from 1 to 0x7FFFFFFE that fits in a long.
    const auto serial = long(QRandomGenerator::global()->bounded(1, 0x7FFFFFFF));
    X509_NAME *name = X509_get_subject_name(cert);
    const auto *commonName = reinterpret_cast<const unsigned char *>("localhost");
    // Each step must succeed; && stops at the first failure. Version value 2 means X.509 v3, as
    // the field is counted from zero. Validity runs from one day before now to seven days after,
    // and issuer equals subject, which makes the certificate self-signed.
    const bool built =
        X509_set_version(cert, 2) == 1 &&
        ASN1_INTEGER_set(X509_get_serialNumber(cert), serial) == 1 &&
        X509_gmtime_adj(X509_getm_notBefore(cert), -24 * 3600) != nullptr &&
        X509_gmtime_adj(X509_getm_notAfter(cert), 7 * 24 * 3600) != nullptr &&
        X509_set_pubkey(cert, key.get()) == 1 &&
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) == 1 &&
        X509_set_issuer_name(cert, name) == 1 &&
        // Its own authority: the client trusts it by being given this very file.
        addExtension(cert, NID_basic_constraints, "critical,CA:TRUE") &&
        addExtension(cert, NID_subject_key_identifier, "hash") &&
        addExtension(cert, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1") &&
        X509_sign(cert, key.get(), EVP_sha256()) > 0;
    if (!built)
        return false;

    // Either file failing to open or write returns false. The key is written without a cipher, so
    // it can be read back without a passphrase.
    const std::unique_ptr<BIO, BioDeleter> certificateFile(
        BIO_new_file(QFile::encodeName(certificatePath).constData(), "w"));
    const std::unique_ptr<BIO, BioDeleter> keyFile(
        BIO_new_file(QFile::encodeName(keyPath).constData(), "w"));
    return certificateFile && keyFile && PEM_write_bio_X509(certificateFile.get(), cert) == 1 &&
           PEM_write_bio_PrivateKey(keyFile.get(), key.get(), nullptr, nullptr, 0, nullptr,
                                    nullptr) == 1;
}

bool decodeBase64(const QByteArray &text, QByteArray &decoded) {
    // Strict decoding: any character outside the alphabet fails instead of being skipped.
    auto result = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (result.decodingStatus != QByteArray::Base64DecodingStatus::Ok)
        return false;
    decoded = std::move(result.decoded);
    return true;
}

// The address between angle brackets after "FROM:" or "TO:"; parameters after it are
// accepted and ignored.
bool takePath(const QByteArray &arguments, const QByteArray &keyword, QString &address) {
    // Arguments are compared in upper case, so "from:" also matches, but keyword itself must be
    // upper case. "FROM: <a@b> SIZE=10" gives "a@b"; "FROM:a@b" without brackets is refused.
    if (!arguments.toUpper().startsWith(keyword))
        return false;
    const QByteArray rest = arguments.mid(keyword.size()).trimmed();
    const qsizetype close = rest.indexOf('>');
    if (!rest.startsWith('<') || close < 0)
        return false;
    address = QString::fromUtf8(rest.mid(1, close - 1));
    return true;
}

// Accepts hex digits in either case; -1 marks anything else.
int hexValue(char ch) {
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    return -1;
}

// Unlike a body, an encoded word keeps its blanks at the end: "_" is a space like any other.
QByteArray decodeQWord(const QByteArray &text) {
    // "=41" gives "A" and "_" gives a space. An "=" without two hex digits after it is kept as it
    // is.
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char ch = text.at(i);
        const int high = i + 1 < text.size() ? hexValue(text.at(i + 1)) : -1;
        const int low = i + 2 < text.size() ? hexValue(text.at(i + 2)) : -1;
        if (ch == '=' && high >= 0 && low >= 0) {
            bytes += char(high * 16 + low);
            i += 2;
        } else {
            bytes += ch == '_' ? ' ' : ch;
        }
    }
    return bytes;
}

QString latin5ToUnicode(const QByteArray &bytes) {
    // Each byte becomes exactly one character, converted on its own.
    QString text;
    for (char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        // Latin-5 has the C1 controls where Windows-1254 has its extra characters.
        text += value >= 0x80 && value <= 0x9F ? QString(QChar(value))
                                               : Windows1254::toUnicode(QByteArray(1, byte));
    }
    return text;
}

bool charsetText(const QString &charset, const QByteArray &bytes, QString &text) {
    // A language suffix after "*" is dropped, so "UTF-8*tr" is read as "utf-8". An unknown charset
    // returns false, and the caller then keeps the raw encoded word.
    const QString name = charset.section(u'*', 0, 0).toLower();
    if (name == u"iso-8859-9" || name == u"latin5")
        text = latin5ToUnicode(bytes);
    else if (name == u"utf-8")
        text = QString::fromUtf8(bytes);
    else if (name == u"iso-8859-1" || name == u"us-ascii")
        text = QString::fromLatin1(bytes);
    else
        return false;
    return true;
}

} // namespace

// Looks only at the head, or at all of data if there is no blank line. Lines starting with a space
// or tab are joined to the line before, blank kept, and the first header whose name matches
// without regard to case wins. A missing header and an empty one both give an empty result.
QByteArray SmtpSink::Message::header(const QByteArray &name) const {
    const qsizetype end = data.indexOf(kHeadEnd);
    const QByteArray head = end < 0 ? data : data.left(end);
    QList<QByteArray> unfolded;
    for (QByteArray line : head.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if ((line.startsWith(' ') || line.startsWith('\t')) && !unfolded.isEmpty())
            unfolded.last() += line;
        else
            unfolded.append(line);
    }
    for (const QByteArray &line : unfolded) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

bool SmtpSink::Message::hasHeader(const QByteArray &name) const {
    const qsizetype end = data.indexOf(kHeadEnd);
    // CRLF is put in front so the first header matches the same "\r\nname:" pattern as the rest. A
    // space before the colon, or a folded continuation line, does not match.
    const QByteArray head = kCrlf + (end < 0 ? data : data.left(end));
    return head.toLower().contains(kCrlf + name.toLower() + ':');
}

QString SmtpSink::Message::decodedHeader(const QByteArray &name) const {
    return decodeEncodedWords(header(name));
}

QByteArray SmtpSink::Message::body() const {
    const qsizetype end = data.indexOf(kHeadEnd);
    // No blank line means no body.
    return end < 0 ? QByteArray() : data.mid(end + kHeadEnd.size());
}

QByteArray SmtpSink::Message::decodedBody() const {
    return decodeQuotedPrintable(body());
}

SmtpSink::SmtpSink() : SmtpSink(Options{}) {}

SmtpSink::SmtpSink(const Options &options) : m_options(options) {
    m_thread.setObjectName(QStringLiteral("SmtpSink"));
}

// Only a started sink needs this. The blocking call must come from another thread than m_thread,
// or it would wait on itself.
SmtpSink::~SmtpSink() {
    if (!m_thread.isRunning())
        return;
    // The sockets are dropped in the thread that owns them; the server comes back to this
    // thread so that its own destruction happens where it is called.
    QThread *home = QThread::currentThread();
    // moveToThread is called from the sink's own thread, which Qt allows, so the destructor's
    // remaining work runs with the object back in the calling thread.
    QMetaObject::invokeMethod(
        this,
        [this, home] {
            shutDown();
            moveToThread(home);
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

// A second call while running does nothing. The certificate is made before the thread starts, so
// m_tlsConfiguration is ready before any connection arrives.
bool SmtpSink::start() {
    if (m_thread.isRunning())
        return true;
    if (!createCertificate())
        return false;
    moveToThread(&m_thread);
    m_thread.start();
    bool listening = false;
    // listen runs in the sink thread so the listening socket belongs to it. Port 0 lets the system
    // choose, and m_port is written before the blocking call returns, so port() read afterwards
    // sees it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const bool ok = listen(QHostAddress::LocalHost, 0);
            m_port = serverPort();
            return ok;
        },
        Qt::BlockingQueuedConnection, &listening);
    return listening;
}

quint16 SmtpSink::port() const {
    return m_port;
}

QString SmtpSink::certificatePath() const {
    return m_certificatePath;
}

SmtpSink::Options SmtpSink::options() const {
    // The sink thread reads options for each command while a test may change them. A change
    // applies from the next command, and silent only to connections accepted later, since each
    // session copies it.
    const QMutexLocker lock(&m_mutex);
    return m_options;
}

void SmtpSink::setOptions(const Options &options) {
    const QMutexLocker lock(&m_mutex);
    m_options = options;
}

QList<SmtpSink::Message> SmtpSink::messages() const {
    // A copy, so the test can iterate while the sink thread appends.
    const QMutexLocker lock(&m_mutex);
    return m_messages;
}

int SmtpSink::connectionCount() const {
    const QMutexLocker lock(&m_mutex);
    return m_connectionCount;
}

// Sessions in progress are untouched; a message finished after this is still recorded.
void SmtpSink::clearRecords() {
    const QMutexLocker lock(&m_mutex);
    m_messages.clear();
    m_connectionCount = 0;
}

// The condition reads under the mutex, so it can be checked from the test thread; both signals are
// handed to EventWait::until.
bool SmtpSink::waitForMessages(int count, int timeoutMs) {
    return waitUntil([this, count] { return messages().size() >= count; }, timeoutMs);
}

bool SmtpSink::waitForConnections(int count, int timeoutMs) {
    return waitUntil([this, count] { return connectionCount() >= count; }, timeoutMs);
}

bool SmtpSink::waitUntil(const std::function<bool()> &done, int timeoutMs) {
    return EventWait::until(done, timeoutMs, this, &SmtpSink::messageReceived,
                            &SmtpSink::connectionAccepted);
}

// "ab  \r\n" gives "ab\r\n", while "ab=20\r\n" gives "ab \r\n", since an encoded blank ends the
// run. Soft breaks "=\r\n" and "=\n" vanish, and an "=" without two hex digits is kept literally.
QByteArray SmtpSink::decodeQuotedPrintable(const QByteArray &encoded) {
    QByteArray decoded;
    // Blanks written literally at the end of a line were added on the way and are dropped.
    qsizetype blankRun = -1;
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const char ch = encoded.at(i);
        if (ch == '=') {
            if (encoded.mid(i + 1, 2) == kCrlf) {
                i += 2;
                blankRun = -1;
                continue;
            }
            if (i + 1 < encoded.size() && encoded.at(i + 1) == '\n') {
                i += 1;
                blankRun = -1;
                continue;
            }
            const int high = i + 1 < encoded.size() ? hexValue(encoded.at(i + 1)) : -1;
            const int low = i + 2 < encoded.size() ? hexValue(encoded.at(i + 2)) : -1;
            if (high >= 0 && low >= 0) {
                decoded += char(high * 16 + low);
                i += 2;
                blankRun = -1;
                continue;
            }
        }
        // Only CRLF trims the run; blanks before a bare LF are kept.
        if (ch == '\r' && encoded.mid(i, 2) == kCrlf) {
            if (blankRun >= 0)
                decoded.truncate(blankRun);
            decoded += kCrlf;
            ++i;
            blankRun = -1;
            continue;
        }
        if (ch == ' ' || ch == '\t') {
            if (blankRun < 0)
                blankRun = decoded.size();
        } else {
            blankRun = -1;
        }
        decoded += ch;
    }
    // Blanks at the very end of the input are trimmed as at a line end.
    if (blankRun >= 0)
        decoded.truncate(blankRun);
    return decoded;
}

QString SmtpSink::decodeEncodedWords(const QByteArray &value) {
    // Captures charset, encoding letter and encoded text; no "?" or whitespace inside each part.
    static const QRegularExpression word(
        QStringLiteral(R"(=\?([^?\s]+)\?([QqBb])\?([^?\s]*)\?=)"));
    // Read as Latin-1 so each byte is one character and toLatin1 gives the bytes back unchanged.
    const QString text = QString::fromLatin1(value);
    QString result;
    qsizetype position = 0;
    bool afterWord = false;
    auto matches = word.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString between = text.mid(position, match.capturedStart() - position);
        // Blanks between two encoded words only separate them.
        if (!afterWord || !between.trimmed().isEmpty())
            result += between;
        QByteArray bytes;
        const QByteArray content = match.captured(3).toLatin1();
        bool decodedOk = true;
        if (match.captured(2).compare(u"Q", Qt::CaseInsensitive) == 0)
            bytes = decodeQWord(content);
        else
            decodedOk = decodeBase64(content, bytes);
        QString decoded;
        if (decodedOk && charsetText(match.captured(1), bytes, decoded))
            result += decoded;
        else
            result += match.captured(0);
        position = match.capturedEnd();
        afterWord = true;
    }
    result += text.mid(position);
    return result;
}

// Files are written with OpenSSL, then read back through Qt's classes. The key type is given as EC
// to match the generated key. m_certificatePath is set only when every step succeeded.
bool SmtpSink::createCertificate() {
    if (!m_directory.isValid())
        return false;
    const QString certificatePath = m_directory.filePath(QStringLiteral("localhost.pem"));
    const QString keyPath = m_directory.filePath(QStringLiteral("localhost.key"));
    if (!writeSelfSignedCertificate(certificatePath, keyPath))
        return false;
    QFile certificateFile(certificatePath);
    QFile keyFile(keyPath);
    if (!certificateFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
        return false;
    const QSslCertificate certificate(certificateFile.readAll(), QSsl::Pem);
    const QSslKey key(keyFile.readAll(), QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
    if (certificate.isNull() || key.isNull())
        return false;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificate);
    configuration.setPrivateKey(key);
    // The server asks no certificate of its clients.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_tlsConfiguration = configuration;
    m_certificatePath = certificatePath;
    return true;
}

// Runs in the sink thread, from the destructor. Sessions are dropped first, and each socket is
// disconnected from this before abort, so the disconnected handler cannot touch a socket about to
// be deleted.
void SmtpSink::shutDown() {
    close();
    m_sessions.clear();
    const QList<QSslSocket *> sockets = findChildren<QSslSocket *>(Qt::FindDirectChildrenOnly);
    for (QSslSocket *socket : sockets) {
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
}

void SmtpSink::incomingConnection(qintptr descriptor) {
    // Runs in the sink thread, where the server lives. The socket is a child of this, which
    // shutDown relies on to find it.
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    socket->setSslConfiguration(m_tlsConfiguration);
    Session session;
    {
        const QMutexLocker lock(&m_mutex);
        ++m_connectionCount;
        session.silent = m_options.silent;
    }
    m_sessions.insert(socket, session);

    connect(socket, &QSslSocket::readyRead, this, [this, socket] { readFrom(socket); });
    connect(socket, &QSslSocket::encrypted, this, [this, socket] {
        const auto found = m_sessions.find(socket);
        if (found == m_sessions.end())
            return;
        // Nothing said before the handshake counts after it: greeting and login start over.
        Session fresh;
        fresh.silent = found->silent;
        fresh.tls = true;
        *found = fresh;
    });
    connect(socket, &QSslSocket::errorOccurred, this,
            [socket](QAbstractSocket::SocketError error) {
                // A failed handshake ends the connection at once.
                if (error == QAbstractSocket::SslHandshakeFailedError)
                    socket->abort();
            });
    // deleteLater because this runs inside the socket's own signal.
    connect(socket, &QSslSocket::disconnected, this, [this, socket] {
        m_sessions.remove(socket);
        socket->deleteLater();
    });
    emit connectionAccepted();
    if (!session.silent)
        reply(socket, "220 " + kServerName + " ESMTP test sink ready");
}

void SmtpSink::readFrom(QSslSocket *socket) {
    const auto found = m_sessions.find(socket);
    if (found == m_sessions.end())
        return;
    Session &session = *found;
    // Data is read even when silent or after QUIT, so it is discarded instead of piling up.
    const QByteArray incoming = socket->readAll();
    if (session.silent || session.quit)
        return;
    session.buffer += incoming;
    // One read may hold several lines: "EHLO x\r\nNOOP\r\n" runs two commands. The loop stops at
    // STARTTLS so nothing after it is taken as a plain command.
    while (!session.quit && !session.startTls) {
        // Message lines end in CRLF only; commands are also taken with a bare LF.
        const qsizetype end =
            session.inData ? session.buffer.indexOf(kCrlf) : session.buffer.indexOf('\n');
        if (end < 0)
            break;
        QByteArray line = session.buffer.left(end);
        // Drops the line with its end: CRLF in data, LF otherwise, with a CR before that LF
        // chopped below.
        session.buffer.remove(0, end + (session.inData ? kCrlf.size() : 1));
        if (session.inData) {
            handleDataLine(socket, session, line);
            continue;
        }
        if (line.endsWith('\r'))
            line.chop(1);
        if (session.authStep != AuthStep::None)
            handleAuthResponse(socket, session, line);
        else
            handleCommand(socket, session, line);
    }
    if (session.startTls) {
        session.startTls = false;
        // A client may not send anything between STARTTLS and the handshake.
        session.buffer.clear();
        // Sends the "220 Ready" reply in plain before encryption begins.
        socket->flush();
        socket->startServerEncryption();
    }
    // Last: the socket may report its disconnection right away and drop the session.
    if (session.quit)
        socket->disconnectFromHost();
}

void SmtpSink::handleCommand(QSslSocket *socket, Session &session, const QByteArray &line) {
    const qsizetype space = line.indexOf(' ');
    // Verbs are matched without regard to case, and options are read once per command.
    const QByteArray verb = (space < 0 ? line : line.left(space)).toUpper();
    const QByteArray arguments = space < 0 ? QByteArray() : line.mid(space + 1).trimmed();
    const Options current = options();

    if (verb == "EHLO" || verb == "HELO") {
        if (arguments.isEmpty()) {
            reply(socket, "501 5.5.4 Syntax: " + verb + " hostname");
            return;
        }
        // EHLO and HELO drop a transaction in progress, but keep login and TLS.
        resetTransaction(session);
        session.greeted = true;
        if (verb == "HELO") {
            reply(socket, "250 " + kServerName);
            return;
        }
        QList<QByteArray> lines{kServerName + " greets " + arguments};
        if (current.offerStartTls && !session.tls)
            lines.append("STARTTLS");
        if (!current.authMechanisms.isEmpty())
            lines.append("AUTH " + current.authMechanisms.join(' '));
        for (qsizetype i = 0; i < lines.size(); ++i)
            reply(socket, (i + 1 < lines.size() ? "250-" : "250 ") + lines.at(i));
    } else if (verb == "STARTTLS") {
        if (!current.offerStartTls || session.tls) {
            reply(socket, "454 4.7.0 TLS not available");
            return;
        }
        reply(socket, "220 2.0.0 Ready to start TLS");
        // Set after the reply so readFrom stops taking lines and starts the handshake.
        session.startTls = true;
    } else if (verb == "AUTH") {
        if (!session.greeted)
            reply(socket, "503 5.5.1 Send EHLO first");
        else if (!session.authenticatedUser.isEmpty())
            reply(socket, "503 5.5.1 Already authenticated");
        else if (session.hasSender)
            reply(socket, "503 5.5.1 Not during a mail transaction");
        else
            startAuth(socket, session, arguments);
    } else if (verb == "MAIL") {
        QString address;
        if (!session.greeted)
            reply(socket, "503 5.5.1 Send EHLO first");
        else if (session.hasSender)
            reply(socket, "503 5.5.1 Nested MAIL command");
        else if (current.requireAuth && session.authenticatedUser.isEmpty())
            reply(socket, "530 5.7.0 Authentication required");
        else if (!takePath(arguments, "FROM:", address))
            reply(socket, "501 5.5.4 Syntax: MAIL FROM:<address>");
        else {
            session.hasSender = true;
            session.sender = address;
            reply(socket, "250 2.1.0 Sender OK");
        }
    } else if (verb == "RCPT") {
        QString address;
        if (!session.hasSender)
            reply(socket, "503 5.5.1 Need MAIL before RCPT");
        else if (!takePath(arguments, "TO:", address))
            reply(socket, "501 5.5.4 Syntax: RCPT TO:<address>");
        else if (current.refusedRecipients.contains(address, Qt::CaseInsensitive))
            reply(socket, "550 5.1.1 Mailbox unavailable");
        else {
            session.recipients.append(address);
            reply(socket, "250 2.1.5 Recipient OK");
        }
    } else if (verb == "DATA") {
        if (session.recipients.isEmpty()) {
            reply(socket, "503 5.5.1 Need RCPT before DATA");
            return;
        }
        session.inData = true;
        session.data.clear();
        reply(socket, "354 End data with <CR><LF>.<CR><LF>");
    } else if (verb == "RSET") {
        resetTransaction(session);
        reply(socket, "250 2.0.0 OK");
    } else if (verb == "NOOP") {
        reply(socket, "250 2.0.0 OK");
    } else if (verb == "QUIT") {
        reply(socket, "221 2.0.0 Bye");
        session.quit = true;
    } else {
        reply(socket, "500 5.5.2 Command not recognised");
    }
}

void SmtpSink::handleDataLine(QSslSocket *socket, Session &session, const QByteArray &line) {
    if (line != ".") {
        // A leading dot is removed, so "..x" is stored as ".x". Each line is stored with CRLF.
        session.data += (line.startsWith('.') ? line.mid(1) : line) + kCrlf;
        return;
    }
    Message message;
    message.sender = session.sender;
    message.recipients = session.recipients;
    message.data = session.data;
    message.overTls = session.tls;
    message.authenticatedUser = session.authenticatedUser;
    // The transaction ends, but greeting, login and TLS stay, so another MAIL may follow.
    resetTransaction(session);
    {
        const QMutexLocker lock(&m_mutex);
        m_messages.append(message);
    }
    // Recorded before the client hears about it, so a client that has its answer finds the
    // message already there.
    reply(socket, "250 2.0.0 OK: queued");
    emit messageReceived();
}

void SmtpSink::startAuth(QSslSocket *socket, Session &session, const QByteArray &arguments) {
    const qsizetype space = arguments.indexOf(' ');
    // The uppercased name must appear exactly in authMechanisms, so that list must hold upper-case
    // names. Any accepted mechanism other than PLAIN is handled as LOGIN.
    const QByteArray mechanism = (space < 0 ? arguments : arguments.left(space)).toUpper();
    const QByteArray initial = space < 0 ? QByteArray() : arguments.mid(space + 1).trimmed();
    if (!options().authMechanisms.contains(mechanism)) {
        reply(socket, "504 5.5.4 Unrecognized authentication type");
        return;
    }
    session.authStep = mechanism == "PLAIN" ? AuthStep::PlainResponse : AuthStep::LoginUser;
    if (initial.isEmpty()) {
        // PLAIN gets an empty challenge; LOGIN gets its username prompt.
        reply(socket, mechanism == "PLAIN" ? QByteArray("334 ") : "334 VXNlcm5hbWU6");
        return;
    }
    // An initial response of "=" stands for an empty one.
    handleAuthResponse(socket, session, initial == "=" ? QByteArray() : initial);
}

void SmtpSink::handleAuthResponse(QSslSocket *socket, Session &session, const QByteArray &line) {
    // The step is cleared first, so cancelling or bad base64 also ends the exchange. Only the
    // LOGIN user step sets a next one.
    const AuthStep step = std::exchange(session.authStep, AuthStep::None);
    if (line == "*") {
        reply(socket, "501 5.0.0 Authentication cancelled");
        return;
    }
    QByteArray decoded;
    if (!decodeBase64(line, decoded)) {
        reply(socket, "501 5.5.2 Cannot decode response");
        return;
    }
    switch (step) {
    case AuthStep::PlainResponse: {
        // authorisation identity, NUL, user, NUL, password
        const QList<QByteArray> parts = decoded.split('\0');
        if (parts.size() != 3) {
            reply(socket, "501 5.5.2 Malformed PLAIN response");
            return;
        }
        finishLogin(socket, session, QString::fromUtf8(parts.at(1)),
                    QString::fromUtf8(parts.at(2)));
        break;
    }
    case AuthStep::LoginUser:
        // Kept until the password arrives in the next line.
        session.loginUser = QString::fromUtf8(decoded);
        session.authStep = AuthStep::LoginPassword;
        reply(socket, "334 UGFzc3dvcmQ6");
        break;
    case AuthStep::LoginPassword:
        finishLogin(socket, session, session.loginUser, QString::fromUtf8(decoded));
        break;
    case AuthStep::None:
        break;
    }
}

void SmtpSink::finishLogin(QSslSocket *socket, Session &session, const QString &user,
                           const QString &password) {
    const Options current = options();
    // refuseAuth rejects every login, and an empty configured user never matches.
    const bool accepted = !current.refuseAuth && !current.user.isEmpty() && user == current.user &&
                          password == current.password;
    if (accepted)
        session.authenticatedUser = user;
    // Cleared either way. A failed login leaves the session unauthenticated, so AUTH can be tried
    // again.
    session.loginUser.clear();
    if (!accepted) {
        reply(socket, "535 5.7.8 Authentication credentials invalid");
        return;
    }
    reply(socket, "235 2.7.0 Authentication successful");
}

void SmtpSink::reply(QSslSocket *socket, const QByteArray &text) {
    // Every reply is one line ending in CRLF.
    socket->write(text + kCrlf);
}

// Greeting, TLS and login are left as they are.
void SmtpSink::resetTransaction(Session &session) {
    session.hasSender = false;
    session.sender.clear();
    session.recipients.clear();
    session.data.clear();
    session.inData = false;
}
