/*
 * Implements the unattended dialogs by appending one pipe-separated line per call to the log file.
 * sorgu always answers false, and saveFileName always returns an empty name, which reads as
 * cancelled.
 */
#include "UnattendedDialogs.h"

#include <QFile>

UnattendedDialogs::UnattendedDialogs(QString logFilePath)
    : m_logFilePath(std::move(logFilePath)) {}

// The file is opened again for each line and closed at the end of the call, so every record is
// written out before the next one. When the file cannot be opened, the line is dropped. Newlines
// become spaces, keeping one record per line.
void UnattendedDialogs::record(const QString &line) const {
    QFile file(m_logFilePath);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write((QString(line).replace(u'\n', u' ') + u'\n').toUtf8());
}

void UnattendedDialogs::uyari(const QString &text, int kind) {
    record(QStringLiteral("uyari|%1|%2").arg(kind).arg(text));
}

bool UnattendedDialogs::sorgu(const QString &text) {
    record(QStringLiteral("sorgu|%1").arg(text));
    return false;
}

void UnattendedDialogs::systemMessage(const QString &caption, const QString &text,
                                      SystemIcon icon) {
    // int(icon) fills %1 first. Then the two-argument arg fills %2 and %3 in a single pass, so a
    // '%' inside caption is not substituted again by text.
    record(QStringLiteral("sistem|%1|%2|%3").arg(int(icon)).arg(caption, text));
}

void UnattendedDialogs::openUrl(const QString &address) {
    record(QStringLiteral("adres|%1").arg(address));
}

QString UnattendedDialogs::saveFileName(const QString &caption, const QString &, const QString &) {
    record(QStringLiteral("kaydet|%1").arg(caption));
    return {};
}
