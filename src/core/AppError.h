#pragma once

#include <QString>
#include <exception>

// The program's own error: what an operation leaves to the program-wide handler. Its text is
// shown to the user as it stands, so it is Turkish and never carries a secret.
class AppError : public std::exception {
public:
    explicit AppError(QString message)
        : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A settings value that is missing, cannot be deciphered or does not convert.
class SettingsError : public AppError {
public:
    using AppError::AppError;
};
