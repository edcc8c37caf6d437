#include "TMailSend.h"

#include "Clock.h"
#include "Windows1254.h"

#include <QFile>
#include <QLocale>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <curl/curl.h>
#include <memory>

namespace {

// Header lines are kept to this length where the content allows it; body lines always.
constexpr qsizetype kLineLimit = 76;

const QByteArray kCrlf = QByteArrayLiteral("\r\n");
const QByteArray kWordStart = QByteArrayLiteral("=?iso-8859-9?Q?");
const QByteArray kWordEnd = QByteArrayLiteral("?=");

// libcurl's global set-up is done once for the process and never undone: the program may
// send several reports, from whatever thread asks first.
bool curlReady() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

struct EasyDeleter {
    void operator()(CURL *handle) const { curl_easy_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist *list) const { curl_slist_free_all(list); }
};

struct Upload {
    const QByteArray *data = nullptr;
    qsizetype position = 0;
};

size_t readUpload(char *buffer, size_t size, size_t count, void *userData) {
    auto *upload = static_cast<Upload *>(userData);
    const qsizetype room = qsizetype(size * count);
    const qsizetype length = std::min(room, upload->data->size() - upload->position);
    std::memcpy(buffer, upload->data->constData() + upload->position, size_t(length));
    upload->position += length;
    return size_t(length);
}

char hexDigit(int value) {
    return "0123456789ABCDEF"[value & 0xF];
}

QByteArray escaped(unsigned char byte) {
    const char text[] = {'=', hexDigit(byte >> 4), hexDigit(byte)};
    return QByteArray(text, sizeof text);
}

// ISO-8859-9 (Latin-5) bytes. It is Windows-1254 without the 0x80-0x9F row, so whatever
// would land there, and whatever the code page lacks, becomes '?', one per character.
QByteArray toLatin5(const QString &text) {
    QString single;
    single.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            single.append(QLatin1Char('?'));
            ++i;
        } else {
            single.append(ch.isSurrogate() ? QChar(u'?') : ch);
        }
    }
    QByteArray bytes = Windows1254::fromUnicode(single);
    for (char &byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        if (value >= 0x80 && value <= 0x9F)
            byte = '?';
    }
    return bytes;
}

// Printable ASCII that a reader could not mistake for an encoded word goes into a header
// as it is; anything else (control characters included) is encoded.
bool isPlainHeaderText(const QString &text) {
    for (QChar ch : text) {
        if (ch.unicode() < 0x20 || ch.unicode() > 0x7E)
            return false;
    }
    return !text.contains(QLatin1String("=?"));
}

bool isWordLiteral(unsigned char value) {
    return (value >= '0' && value <= '9') || (value >= 'A' && value <= 'Z') ||
           (value >= 'a' && value <= 'z') || value == '!' || value == '*' || value == '+' ||
           value == '-' || value == '/';
}

// RFC 2047 "Q" words in ISO-8859-9, split into several words on folded lines so that no
// line grows past the limit; `used` is what the first line already holds. Only the
// characters allowed inside a display name stay literal, so the result fits both places.
QByteArray encodedWords(const QByteArray &bytes, qsizetype used) {
    QByteArray result;
    QByteArray word;
    qsizetype lineUsed = used;
    const qsizetype frame = kWordStart.size() + kWordEnd.size();
    for (char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        QByteArray token;
        if (value == ' ')
            token = "_";
        else if (isWordLiteral(value))
            token = QByteArray(1, byte);
        else
            token = escaped(value);
        if (!word.isEmpty() && lineUsed + frame + word.size() + token.size() > kLineLimit) {
            result += kWordStart + word + kWordEnd + kCrlf + ' ';
            lineUsed = 1;
            word.clear();
        }
        word += token;
    }
    result += kWordStart + word + kWordEnd;
    return result;
}

// The length of the last line of a header text that may already be folded.
qsizetype lastLineLength(const QByteArray &text) {
    const qsizetype lineStart = text.lastIndexOf(kCrlf);
    return lineStart < 0 ? text.size() : text.size() - lineStart - kCrlf.size();
}

QByteArray displayName(const QString &name, qsizetype used) {
    if (!isPlainHeaderText(name))
        return encodedWords(toLatin5(name), used);
    static const QString specials = QStringLiteral("()<>[]:;@\\,.\"");
    const bool needsQuotes =
        std::any_of(name.begin(), name.end(), [](QChar ch) { return specials.contains(ch); });
    if (!needsQuotes)
        return name.toLatin1();
    QByteArray quoted = name.toLatin1();
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + quoted + '"';
}

QByteArray fromHeader(const QString &name, const QString &account) {
    QByteArray header = "From: ";
    const QByteArray address = '<' + account.toLatin1() + '>';
    if (name.isEmpty())
        return header + address;
    header += displayName(name, header.size());
    if (lastLineLength(header) + 1 + address.size() > kLineLimit)
        header += kCrlf;
    return header + ' ' + address;
}

QByteArray toHeader(const QStringList &recipients) {
    QByteArray header = "To: ";
    for (qsizetype i = 0; i < recipients.size(); ++i) {
        const QByteArray address = recipients.at(i).toLatin1();
        if (i > 0) {
            header += ',';
            const bool fits = lastLineLength(header) + 1 + address.size() <= kLineLimit;
            header += fits ? QByteArray(" ") : kCrlf + ' ';
        }
        header += address;
    }
    return header;
}

QByteArray subjectHeader(const QString &subject) {
    const QByteArray header = "Subject: ";
    if (isPlainHeaderText(subject))
        return header + subject.toLatin1();
    return header + encodedWords(toLatin5(subject), header.size());
}

QByteArray dateHeader(const QDateTime &moment) {
    const QLocale c = QLocale::c();
    const int offset = moment.offsetFromUtc() / 60;
    const int absolute = std::abs(offset);
    const QString zone = QStringLiteral("%1%2%3")
                             .arg(QChar(offset < 0 ? u'-' : u'+'))
                             .arg(absolute / 60, 2, 10, QLatin1Char('0'))
                             .arg(absolute % 60, 2, 10, QLatin1Char('0'));
    return "Date: " + c.toString(moment, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")).toLatin1() +
           zone.toLatin1();
}

bool isCrlfAt(const QByteArray &text, qsizetype i) {
    return i + 1 < text.size() && text.at(i) == '\r' && text.at(i + 1) == '\n';
}

// Quoted-printable with lines of at most 76 characters. CRLF pairs are the text's own line
// breaks; a lone CR or LF is encoded so that it comes back as it was. The text ends with a
// soft break, so the transport's final line ending adds nothing to what is decoded.
QByteArray quotedPrintable(const QByteArray &text) {
    QByteArray out;
    qsizetype lineLength = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isCrlfAt(text, i)) {
            out += kCrlf;
            lineLength = 0;
            ++i;
            continue;
        }
        const auto value = static_cast<unsigned char>(text.at(i));
        const bool beforeHardBreak = isCrlfAt(text, i + 1);
        const bool lastOnLine = beforeHardBreak || i + 1 == text.size();
        // Blanks at the end of a line are lost on the way, so they travel encoded.
        const bool literal = (value >= 33 && value <= 126 && value != '=') ||
                             ((value == ' ' || value == '\t') && !lastOnLine);
        const QByteArray token = literal ? QByteArray(1, char(value)) : escaped(value);
        // Room for the '=' of a soft break, unless a hard break follows this character.
        const qsizetype limit = beforeHardBreak ? kLineLimit : kLineLimit - 1;
        if (lineLength + token.size() > limit) {
            out += '=' + kCrlf;
            lineLength = 0;
        }
        out += token;
        lineLength += token.size();
    }
    if (!out.isEmpty() && !out.endsWith(kCrlf))
        out += '=' + kCrlf;
    return out;
}

// Addresses go into SMTP commands and headers as they are, so nothing that could end a
// command or a header may be in them.
bool isUsableAddress(const QString &address) {
    if (address.isEmpty())
        return false;
    return std::all_of(address.begin(), address.end(), [](QChar ch) {
        return ch.unicode() > 0x20 && ch.unicode() < 0x7F && ch != u'<' && ch != u'>' &&
               ch != u',';
    });
}

bool isUsableHost(const QString &host) {
    if (host.isEmpty())
        return false;
    return std::all_of(host.begin(), host.end(), [](QChar ch) {
        return ch.unicode() > 0x20 && ch.unicode() < 0x7F && !QStringLiteral("/?#@").contains(ch);
    });
}

QStringList trimmedAddresses(const QStringList &addresses) {
    QStringList result;
    for (const QString &address : addresses) {
        const QString trimmed = address.trimmed();
        if (!trimmed.isEmpty())
            result.append(trimmed);
    }
    return result;
}

} // namespace

TMailSend::TMailSend(const QString &host, const QString &senderDisplayName,
                     const QString &password, const QString &accountName)
    : TMailSend(host, senderDisplayName, password, accountName, Options{}) {}

TMailSend::TMailSend(const QString &host, const QString &senderDisplayName,
                     const QString &password, const QString &accountName, const Options &options)
    : m_host(host.trimmed()), m_senderDisplayName(senderDisplayName), m_password(password),
      m_accountName(accountName.trimmed()), m_options(options) {}

bool TMailSend::SendMesaj(const QStringList &recipients, const QString &subject,
                          const QStringList &bodyLines) {
    m_lastError.clear();
    const QStringList to = trimmedAddresses(recipients);
    if (!isUsableHost(m_host))
        return fail(QStringLiteral("no usable mail server name"));
    if (m_options.port < 1 || m_options.port > 65535)
        return fail(QStringLiteral("mail server port out of range"));
    if (!isUsableAddress(m_accountName))
        return fail(QStringLiteral("no usable sender address"));
    if (to.isEmpty())
        return fail(QStringLiteral("no recipients"));
    for (const QString &address : to) {
        if (!isUsableAddress(address))
            return fail(QStringLiteral("unusable recipient address"));
    }
    if (!curlReady())
        return fail(QStringLiteral("libcurl could not be initialised"));

    const std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl)
        return fail(QStringLiteral("libcurl could not be initialised"));
    std::unique_ptr<curl_slist, ListDeleter> rcpt;
    for (const QString &address : to) {
        curl_slist *extended = curl_slist_append(rcpt.get(), address.toLatin1().constData());
        if (!extended)
            return fail(QStringLiteral("out of memory"));
        // Appending keeps the head of the list once it exists.
        if (!rcpt)
            rcpt.reset(extended);
    }

    const QByteArray message = composeMessage(to, subject, bodyLines);
    Upload upload{&message, 0};
    char errorText[CURL_ERROR_SIZE] = {};

    const QString host = m_host.contains(u':') && !m_host.startsWith(u'[')
                             ? QLatin1Char('[') + m_host + QLatin1Char(']')
                             : m_host;
    const QByteArray url = QStringLiteral("smtp://%1:%2").arg(host).arg(m_options.port).toUtf8();
    const QByteArray from = '<' + m_accountName.toLatin1() + '>';
    const QByteArray user = m_accountName.toUtf8();
    const QByteArray password = m_password.toUtf8();
    const QByteArray caFile = QFile::encodeName(m_options.caFile);
    const long timeout = std::max(0, m_options.timeoutMs);
    const long verify = m_options.verifyPeer ? 1L : 0L;

    CURL *handle = curl.get();
    // The conversation would show the credentials, so it is never traced.
    curl_easy_setopt(handle, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "smtp");
    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    curl_easy_setopt(handle, CURLOPT_USE_SSL,
                     long(m_options.requireTls ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, verify);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, verify * 2);
    // Only the bundle file is replaced; the system's certificate folder stays trusted.
    if (!caFile.isEmpty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, caFile.constData());
    // Without a password there is nothing to log in with: a server that relays for its own
    // network takes the mail as it is.
    if (!m_password.isEmpty()) {
        curl_easy_setopt(handle, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(handle, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(handle, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, rcpt.get());
    curl_easy_setopt(handle, CURLOPT_READFUNCTION, readUpload);
    curl_easy_setopt(handle, CURLOPT_READDATA, &upload);
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeout);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, timeout);

    const CURLcode result = curl_easy_perform(handle);
    if (result == CURLE_OK)
        return true;

    QString reason = QString::fromUtf8(curl_easy_strerror(result));
    const QString detail = QString::fromUtf8(errorText).trimmed();
    if (!detail.isEmpty() && detail != reason)
        reason += QStringLiteral(": ") + detail;
    long reply = 0;
    // Only a refusal says something; the last positive reply would mislead.
    if (curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &reply) == CURLE_OK && reply >= 400)
        reason += QStringLiteral(" (server reply %1)").arg(reply);
    return fail(reason);
}

QByteArray TMailSend::composeMessage(const QStringList &recipients, const QString &subject,
                                     const QStringList &bodyLines) const {
    QByteArray message;
    message += dateHeader(Clock::now()) + kCrlf;
    message += fromHeader(m_senderDisplayName, m_accountName) + kCrlf;
    message += toHeader(recipients) + kCrlf;
    message += subjectHeader(subject) + kCrlf;
    message += "MIME-Version: 1.0" + kCrlf;
    message += "Content-Type: text/html; charset=iso-8859-9" + kCrlf;
    message += "Content-Transfer-Encoding: quoted-printable" + kCrlf;
    message += kCrlf;
    message += quotedPrintable(toLatin5(bodyLines.join(QStringLiteral("\r\n"))));
    return message;
}

bool TMailSend::fail(const QString &reason) {
    m_lastError = withoutSecrets(reason);
    return false;
}

QString TMailSend::withoutSecrets(QString text) const {
    if (!m_password.isEmpty())
        text.replace(m_password, QStringLiteral("***"));
    return text;
}
