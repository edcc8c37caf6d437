#pragma once

#include <QHash>
#include <QString>

namespace db {

// The "Key=Value;..." connection text the settings build (ADO's form), read into its values.
// Keys compare case-insensitively; a value may be quoted with " or ' to hold a ";".
class AdoConnectionString {
public:
    explicit AdoConnectionString(const QString &text);

    // The value of a key, "" when absent.
    QString value(const QString &key) const { return m_values.value(key.toLower()); }
    bool contains(const QString &key) const { return m_values.contains(key.toLower()); }

    // "Data Source" split into the host (with any "\instance") and the port after a comma.
    QString host() const;
    QString port() const;

private:
    QHash<QString, QString> m_values;
};

} // namespace db
