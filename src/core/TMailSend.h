#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Sends the program's error reports as HTML mail through an SMTP submission server.
class TMailSend {
public:
    struct Options {
        int port = 587;
        // Without TLS the mail is not sent; when false, TLS is still used if the server offers
        // it.
        bool requireTls = true;
        // A CA bundle trusted for the server certificate in addition to the system's.
        QString caFile;
        bool verifyPeer = true;
        // For the whole exchange, connecting included.
        int timeoutMs = 20000;
    };

    // The account name is both the login name and the sender address.
    TMailSend(const QString &host, const QString &senderDisplayName, const QString &password,
              const QString &accountName);
    TMailSend(const QString &host, const QString &senderDisplayName, const QString &password,
              const QString &accountName, const Options &options);

    // Blocks until the server has taken the message or the exchange failed; any failure
    // yields false, with a short reason in lastError().
    bool SendMesaj(const QStringList &recipients, const QString &subject,
                   const QStringList &bodyLines);

    // Why the last SendMesaj failed, for logs; empty after a success. Never holds the password.
    QString lastError() const { return m_lastError; }

private:
    // The message as it goes after DATA: headers and quoted-printable body.
    QByteArray composeMessage(const QStringList &recipients, const QString &subject,
                              const QStringList &bodyLines) const;
    bool fail(const QString &reason);
    QString withoutSecrets(QString text) const;

    QString m_host;
    QString m_senderDisplayName;
    QString m_password;
    QString m_accountName;
    Options m_options;
    QString m_lastError;
};
