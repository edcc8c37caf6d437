#pragma once

#include <QStringList>

class TProperties;

// Mails an error report to the support mailbox with the account of the settings.
class ErrorReportMail {
public:
    // False when the mail could not be sent; `error`, when given, says why (never a secret).
    static bool send(const TProperties &properties, const QStringList &reportLines,
                     QString *error = nullptr);
    static QString senderDisplayName(const TProperties &properties);
};
