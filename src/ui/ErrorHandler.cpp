/*
 * Handles an error no operation caught: hooks close the wait window and name the active form,
 * connection messages go only to the connection check, and every other error is logged as one line
 * and shown, both with secrets hidden.
 */
#include "ErrorHandler.h"

#include "core/Clock.h"
#include "core/DateFormat.h"

#include <QFile>
#include <QRegularExpression>

ErrorHandler::ErrorHandler(QString logFilePath, Hooks hooks)
    : m_logFilePath(std::move(logFilePath)), m_hooks(std::move(hooks)) {}

// A case-sensitive substring match against fixed texts; any one of them found counts as a
// connection error.
bool ErrorHandler::HataKontrol(const QString &message) {
    static const char16_t *const kConnectionTexts[] = {
        u"Parametre nesnesi hatalı tanımlanmış.",
        u"cannot perform this operation on a closed dataset",
        u"[DBNETLIB][Connection",
        u"Bağlantı başarısız oldu",
        u"Socket Error # 10053",
        u"Socket Error # 10054",
    };
    for (const char16_t *text : kConnectionTexts) {
        if (message.contains(QString::fromUtf16(text), Qt::CaseSensitive))
            return true;
    }
    return false;
}

QString ErrorHandler::withoutSecrets(const QString &text) {
    // Two or more key=value pairs in a row are a connection string: the whole run goes.
    static const QRegularExpression connectionString(QStringLiteral(
        "(?:[A-Za-z][A-Za-z ]{0,30}=[^;\\r\\n]*;){2,}[A-Za-z][A-Za-z ]{0,30}=[^;\\s]*"));
    static const QRegularExpression password(QStringLiteral("\\b(Password|PWD)\\s*=\\s*[^;\\s]*"),
                                             QRegularExpression::CaseInsensitiveOption);
    QString result = text;
    // The connection-string run is replaced first, so its password never reaches the second
    // pattern: Server=a;Database=b;Password=c becomes the placeholder as a whole.
    result.replace(connectionString, QStringLiteral("<bağlantı metni gizlendi>"));
    // A lone Password=abc keeps its key as written and becomes Password=********.
    result.replace(password, QStringLiteral("\\1=********"));
    return result;
}

QString ErrorHandler::logLine(const QString &timeText, const QString &activeForm,
                              const ErrorInfo &error) {
    QString message = withoutSecrets(error.message);
    // One line per error, whatever the message holds.
    message.replace(QStringLiteral("\r\n"), QStringLiteral(" "))
        .replace(u'\n', u' ')
        .replace(u'\r', u' ');
    return timeText + QStringLiteral(" : ") + activeForm + QStringLiteral(" : ") +
           QStringLiteral(" : ") + error.className + QStringLiteral(" : ") + message;
}

// Opens the file for each line in append mode; false when it cannot be opened, the write is short
// or the flush fails.
bool ErrorHandler::appendLog(const QString &line) const {
    QFile file(m_logFilePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    const QByteArray bytes = (line + u'\n').toUtf8();
    return file.write(bytes) == bytes.size() && file.flush();
}

void ErrorHandler::handle(const ErrorInfo &error) {
    if (m_hooks.closeWaitWindow)
        m_hooks.closeWaitWindow();
    const QString activeForm = m_hooks.activeFormName ? m_hooks.activeFormName() : QString();
    // Connection errors are neither logged nor shown.
    if (HataKontrol(error.message)) {
        if (m_hooks.connectionCheck)
            m_hooks.connectionCheck();
        return;
    }
    const QDateTime now = Clock::now();
    const QString timeText =
        DateFormat::shortDate(now.date()) + u' ' + DateFormat::longTime(now.time());
    // A failed write is only remembered; the error window is still shown.
    m_lastLogWritten = appendLog(logLine(timeText, activeForm, error));
    ErrorInfo shown = error;
    // The window gets the message with secrets hidden, just as the log does.
    shown.message = withoutSecrets(error.message);
    if (m_hooks.showErrorWindow)
        m_hooks.showErrorWindow(shown);
}
