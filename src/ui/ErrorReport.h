#pragma once

#include <QStringList>

// The HTML error report that the error window mails to support or saves to a file.
class ErrorReport {
public:
    struct Fields {
        QString company;  // program title (TProperties.Company)
        QString cariKodu; // customer of the logged-in user, may be empty
        QString cariIsim;
        QString version;
        QString time;
        QString caption;
        QString className;
        QString sender;
        QString description;
    };

    // The report, line by line; texts are HTML-escaped.
    static QStringList lines(const Fields &fields);
    // The three-line description the error window shows for a message.
    static QString description(const QString &message);
};
