#pragma once

#include "ErrorInfo.h"

#include <QString>
#include <functional>

// The program-wide handler for errors that no operation caught: a lost connection leads to a
// connection check, anything else is written to the log file and shown in the error window.
class ErrorHandler {
public:
    struct Hooks {
        std::function<void()> closeWaitWindow;   // the wait window goes first of all
        std::function<QString()> activeFormName; // name of the active window
        std::function<void()> connectionCheck;   // answers a lost connection
        std::function<void(const ErrorInfo &)> showErrorWindow;
    };

    ErrorHandler(QString logFilePath, Hooks hooks);

    void handle(const ErrorInfo &error);

    // True when the message tells of a lost or broken database connection.
    static bool HataKontrol(const QString &message);
    // One log line: time, active form, an empty field, class and message.
    static QString logLine(const QString &timeText, const QString &activeForm,
                           const ErrorInfo &error);
    // Hides passwords and connection strings, which must never reach a log or a report.
    static QString withoutSecrets(const QString &text);

    const QString &logFilePath() const { return m_logFilePath; }
    // False when the log file could not be written; the handler goes on regardless.
    bool lastLogWritten() const { return m_lastLogWritten; }

private:
    bool appendLog(const QString &line) const;

    QString m_logFilePath;
    Hooks m_hooks;
    bool m_lastLogWritten = true;
};
