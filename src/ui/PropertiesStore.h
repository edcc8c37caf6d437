#pragma once

#include <QList>
#include <QPointer>
#include <QString>

class IniAccess;
class QObject;
class QWidget;

// Keeps chosen properties of a window and its parts between runs: one section, the storage
// name, of an INI file in the program folder; restored when the window is built, stored when
// the program closes.
class PropertiesStore {
public:
    static constexpr const char *kFileName = "Pencere.ini";

    PropertiesStore(const IniAccess &ini, QString storageName);

    // A property of an object, kept under "<object name>.<property>".
    void add(QObject *object, const char *property);
    // A top-level window's place, size and maximised state.
    void addGeometry(QWidget *window);

    // Values that were never stored, or that no longer fit the property, leave it as it is.
    void restore() const;
    void store() const;

private:
    struct Entry {
        QPointer<QObject> object;
        QByteArray property; // empty for a window's geometry
    };
    QString key(const Entry &entry) const;

    const IniAccess &m_ini;
    QString m_section;
    QList<Entry> m_entries;
};
