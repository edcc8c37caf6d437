#pragma once

#include <QString>

class Dialogs;

// The program's INI routines: named files in the program folder, read with a default and
// written in one step.
class IniAccess {
public:
    IniAccess(QString programFolder, Dialogs &dialogs);

    // A file that exists but cannot be read shows "Ini dosyadan okunamadı" and yields an
    // empty text; a missing file or key yields the default.
    QString read(const QString &fileName, const QString &section, const QString &key,
                 const QString &defaultValue) const;
    // False on any failure; nothing is shown.
    bool write(const QString &fileName, const QString &section, const QString &key,
               const QString &value) const;

    // Booleans as the INI files hold them: "-1" for true, "0" for false; reading also accepts
    // "True"/"False" and "1", and an absent key reads as false.
    bool readBool(const QString &fileName, const QString &section, const QString &key) const;
    bool writeBool(const QString &fileName, const QString &section, const QString &key,
                   bool value) const;

    const QString &programFolder() const { return m_folder; }
    QString filePath(const QString &fileName) const;

private:
    QString m_folder;
    Dialogs &m_dialogs;
};
