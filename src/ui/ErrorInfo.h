#pragma once

#include <QString>
#include <exception>

// What the program-wide handler knows about one error that no operation caught.
struct ErrorInfo {
    QString className;       // the error's class, e.g. "SettingsError"
    QString message;         // the error's text
    QString senderClassName; // class of the object that was handling the event

    // Describes the exception held by `error`.
    static ErrorInfo fromException(std::exception_ptr error, const QString &senderClassName);
};
