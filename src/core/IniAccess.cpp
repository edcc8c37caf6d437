/*
 * Reads and writes single values in named INI files under the program folder. Every call opens a
 * fresh IniFile, so each read sees the file as it is on disk. readBool and writeBool sit on read
 * and write.
 */
#include "IniAccess.h"

#include "Dialogs.h"
#include "IniFile.h"

#include <QDir>

IniAccess::IniAccess(QString programFolder, Dialogs &dialogs)
    : m_folder(std::move(programFolder)), m_dialogs(dialogs) {}

QString IniAccess::filePath(const QString &fileName) const {
    return QDir(m_folder).filePath(fileName);
}

QString IniAccess::read(const QString &fileName, const QString &section, const QString &key,
                        const QString &defaultValue) const {
    const IniFile file(filePath(fileName));
    if (file.status() == IniFile::Status::Unreadable) {
        m_dialogs.systemMessage(QStringLiteral("Hata"), QStringLiteral("Ini dosyadan okunamadı"),
                                Dialogs::SystemIcon::Error);
        return {};
    }
    return file.value(section, key, defaultValue);
}

bool IniAccess::write(const QString &fileName, const QString &section, const QString &key,
                      const QString &value) const {
    IniFile file(filePath(fileName));
    // An unreadable file is not saved over, since its lines were never loaded and save would
    // replace it with this one entry.
    if (file.status() == IniFile::Status::Unreadable)
        return false;
    file.setValue(section, key, value);
    return file.save();
}

bool IniAccess::readBool(const QString &fileName, const QString &section,
                         const QString &key) const {
    const QString text = read(fileName, section, key, QStringLiteral("False")).trimmed();
    bool isNumber = false;
    // Any integer counts, nonzero being true; other text is true only as "True" in any case, so
    // "yes" and the empty text from an unreadable file are false.
    const int number = text.toInt(&isNumber);
    if (isNumber)
        return number != 0;
    return text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
}

bool IniAccess::writeBool(const QString &fileName, const QString &section, const QString &key,
                          bool value) const {
    return write(fileName, section, key, value ? QStringLiteral("-1") : QStringLiteral("0"));
}
