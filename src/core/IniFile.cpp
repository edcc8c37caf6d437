/*
 * Keeps one INI file as its list of lines. The constructor decodes the bytes, notes the line
 * ending and splits them into lines. findSection and findKey are linear scans shared by value,
 * contains and setValue, and setValue changes or inserts single lines. save joins the lines with
 * the noted ending and writes UTF-8 through QSaveFile, so a file read in the code page is saved as
 * UTF-8.
 */
#include "IniFile.h"

#include "Windows1254.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

bool isSectionLine(const QString &line) {
    const QString trimmed = line.trimmed();
    // A line such as "[Name] ; note" counts as a section; one with '[' but no ']' is an ordinary
    // line.
    return trimmed.startsWith(u'[') && trimmed.contains(u']');
}

QString sectionName(const QString &line) {
    const QString trimmed = line.trimmed();
    return trimmed.mid(1, trimmed.indexOf(u']') - 1).trimmed();
}

// Files from older installations are in the Turkish ANSI code page; ours are UTF-8.
QString decodeFileText(const QByteArray &bytes) {
    QByteArray content = bytes;
    if (content.startsWith("\xEF\xBB\xBF"))
        content.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(content);
    // One invalid UTF-8 sequence sends the whole file through Windows1254.
    if (utf8.hasError())
        text = Windows1254::toUnicode(content);
    return text;
}

} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)) {
    const QFileInfo info(m_path);
    // A missing file keeps status Missing and no lines: reads give defaults and save creates the
    // file with CRLF endings.
    if (!info.exists())
        return;
    QFile file(m_path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        m_status = Status::Unreadable;
        return;
    }
    const QString text = decodeFileText(file.readAll());
    if (file.error() != QFileDevice::NoError) {
        m_status = Status::Unreadable;
        return;
    }
    m_status = Status::Ok;
    // LF is used only when the file has no CRLF at all; a file with both is saved with CRLF.
    if (!text.contains(QStringLiteral("\r\n")) && text.contains(u'\n'))
        m_lineEnd = QStringLiteral("\n");
    m_lines = text.split(u'\n');
    for (QString &line : m_lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    // A file ending in a newline splits into a last empty entry; dropping it keeps save's trailing
    // line end from adding a blank line on each save.
    if (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
}

int IniFile::findSection(const QString &section) const {
    for (int i = 0; i < m_lines.size(); ++i) {
        // The first matching section wins; a later section of the same name is never read or
        // changed.
        if (isSectionLine(m_lines[i]) &&
            sectionName(m_lines[i]).compare(section, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int IniFile::findKey(int sectionLine, const QString &key) const {
    for (int i = sectionLine + 1; i < m_lines.size() && !isSectionLine(m_lines[i]); ++i) {
        const QString &line = m_lines[i];
        const qsizetype equals = line.indexOf(u'=');
        // Lines without '=' or starting with it, and ';' comments, hold no key.
        if (equals <= 0 || line.trimmed().startsWith(u';'))
            continue;
        if (line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool IniFile::contains(const QString &section, const QString &key) const {
    const int sectionLine = findSection(section);
    return sectionLine >= 0 && findKey(sectionLine, key) >= 0;
}

QString IniFile::value(const QString &section, const QString &key,
                       const QString &defaultValue) const {
    const int sectionLine = findSection(section);
    const int keyLine = sectionLine < 0 ? -1 : findKey(sectionLine, key);
    if (keyLine < 0)
        return defaultValue;
    const QString &line = m_lines[keyLine];
    QString result = line.mid(line.indexOf(u'=') + 1).trimmed();
    if (result.size() >= 2 && (result.front() == u'"' || result.front() == u'\'') &&
        result.back() == result.front())
        result = result.mid(1, result.size() - 2);
    return result;
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value) {
    const QString entry = key + u'=' + value;
    int sectionLine = findSection(section);
    if (sectionLine < 0) {
        m_lines.append(u'[' + section + u']');
        m_lines.append(entry);
        return;
    }
    const int keyLine = findKey(sectionLine, key);
    if (keyLine >= 0) {
        m_lines[keyLine] = entry;
        return;
    }
    // After the section's last entry, before any blank lines that separate it from the next.
    int insertAt = sectionLine + 1;
    while (insertAt < m_lines.size() && !isSectionLine(m_lines[insertAt]))
        ++insertAt;
    // With lines "[A]", "k=1", "", "[B]", the first loop stops at "[B]" and this one backs up over
    // the blank, so the entry goes right after "k=1".
    while (insertAt > sectionLine + 1 && m_lines[insertAt - 1].trimmed().isEmpty())
        --insertAt;
    m_lines.insert(insertAt, entry);
}

bool IniFile::save() const {
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QString text = m_lines.join(m_lineEnd);
    if (!m_lines.isEmpty())
        text += m_lineEnd;
    file.write(text.toUtf8());
    return file.commit();
}
