/*
 * Reads and writes this workstation's entries in one section of an ini file through IniAccess.
 */
#include "TerminalIdentity.h"

#include "AppError.h"
#include "IniAccess.h"
#include "IniFile.h"

#include <QFileInfo>

TerminalIdentity::TerminalIdentity(const IniAccess &ini) : m_ini(ini) {}

QString TerminalIdentity::value(const QString &key) const {
    // The file is opened anew on each read. An unreadable file and an absent key both throw, so a
    // present but empty entry is the only way to get empty text.
    const IniFile file(m_ini.filePath(QLatin1String(kFile)));
    if (file.status() != IniFile::Status::Ok || !file.contains(QLatin1String(kSection), key))
        throw SettingsError(QStringLiteral("Terminal bilgisi okunamadı: %1").arg(key));
    return file.value(QLatin1String(kSection), key, QString());
}

bool TerminalIdentity::write(const QString &key, const QString &value) const {
    return m_ini.write(QLatin1String(kFile), QLatin1String(kSection), key, value);
}
