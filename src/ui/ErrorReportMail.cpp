/*
 * Mails report lines using the mail settings of TProperties, under a sender name built from its
 * company title.
 */
#include "ErrorReportMail.h"

#include "core/AppError.h"
#include "core/TMailSend.h"
#include "core/TProperties.h"

QString ErrorReportMail::senderDisplayName(const TProperties &properties) {
    return properties.Company + QStringLiteral(" - Kavrel");
}

bool ErrorReportMail::send(const TProperties &properties, const QStringList &reportLines,
                           QString *error) {
    const TProperties::MailSettings settings = properties.mailSettings();
    QString password;
    // A password that cannot be deciphered stops the send before any mail object is built, and the
    // error text is the cipher's message.
    try {
        password = properties.decipheredEmailPass();
    } catch (const AppError &cipherError) {
        if (error)
            *error = cipherError.message();
        return false;
    }
    TMailSend::Options options;
    options.port = settings.port;
    options.requireTls = settings.requireTls;
    options.caFile = settings.caFile;
    TMailSend mail(settings.host, senderDisplayName(properties), password, settings.account,
                   options);
    const bool sent =
        mail.SendMesaj({settings.recipient}, QStringLiteral("Hata Kaydı"), reportLines);
    // On success `error` is left untouched.
    if (!sent && error)
        *error = mail.lastError();
    return sent;
}
