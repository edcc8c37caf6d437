#pragma once

#include <QString>
#include <QStringList>

// One INI file read and written the way the Windows profile functions treat it: sections and
// keys compare case-insensitively, a value is the text after the first '=' without the blanks
// around it (and without matching quotes around it), and every line the class does not change
// is written back exactly as it stood.
class IniFile {
public:
    enum class Status { Ok, Missing, Unreadable };

    // Loads the file; a missing file is an empty one.
    explicit IniFile(QString path);

    Status status() const { return m_status; }
    const QString &path() const { return m_path; }

    QString value(const QString &section, const QString &key, const QString &defaultValue) const;
    bool contains(const QString &section, const QString &key) const;
    void setValue(const QString &section, const QString &key, const QString &value);
    // Writes the whole file in one step, so a failure never leaves half a file.
    bool save() const;

private:
    int findSection(const QString &section) const;
    int findKey(int sectionLine, const QString &key) const;

    QString m_path;
    Status m_status = Status::Missing;
    QStringList m_lines;
    QString m_lineEnd = QStringLiteral("\r\n");
};
