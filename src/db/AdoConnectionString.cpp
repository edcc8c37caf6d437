/*
 * Reads a "Key=Value;..." connection text in one pass from left to right into a map with
 * lower-cased keys, and splits the Data Source value into host and port.
 */
#include "AdoConnectionString.h"

namespace db {

AdoConnectionString::AdoConnectionString(const QString &text) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        // Text after the last '=' has no key of its own. A trailing fragment such as "foo" with no
        // '=' ends the loop and is dropped.
        const qsizetype equals = text.indexOf(u'=', i);
        if (equals < 0)
            break;
        // Keys are trimmed and lower-cased. value() and contains() lower-case their argument too,
        // so lookups match whatever case the text used.
        const QString key = text.mid(i, equals - i).trimmed().toLower();
        i = equals + 1;
        while (i < n && text.at(i) == u' ')
            ++i;
        QString value;
        if (i < n && (text.at(i) == u'"' || text.at(i) == u'\'')) {
            // A quoted value; the quote doubled stands for itself.
            const QChar quote = text.at(i++);
            while (i < n) {
                if (text.at(i) == quote) {
                    if (i + 1 < n && text.at(i + 1) == quote) {
                        value += quote;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += text.at(i++);
            }
            // Anything between the closing quote and the next ';' is skipped. For example,
            // "Password='a;b' x;User=u" gives the password a;b and then reads User.
            const qsizetype semicolon = text.indexOf(u';', i);
            i = semicolon < 0 ? n : semicolon + 1;
        } else {
            const qsizetype semicolon = text.indexOf(u';', i);
            const qsizetype end = semicolon < 0 ? n : semicolon;
            value = text.mid(i, end - i).trimmed();
            // When no ';' follows, i ends one past n, and the loop test stops there.
            i = end + 1;
        }
        // An empty key, as in "=x;", stores nothing. A repeated key keeps its last value because
        // insert replaces.
        if (!key.isEmpty())
            m_values.insert(key, value);
    }
}

QString AdoConnectionString::host() const {
    const QString source = value(QStringLiteral("data source"));
    // The last comma splits the value, so "srv\inst,1433" gives host "srv\inst" and port "1433".
    // With no comma the whole value is the host and the port is empty.
    const qsizetype comma = source.lastIndexOf(u',');
    return (comma < 0 ? source : source.left(comma)).trimmed();
}

QString AdoConnectionString::port() const {
    const QString source = value(QStringLiteral("data source"));
    const qsizetype comma = source.lastIndexOf(u',');
    return comma < 0 ? QString() : source.mid(comma + 1).trimmed();
}

} // namespace db
