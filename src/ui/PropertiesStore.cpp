/*
 * Records object and property pairs and window geometries, then writes them as text into one
 * section of the INI file and reads them back. Each entry's key is the object's name, a dot, and
 * either the property name or "Geometry"; a window's geometry travels as Base64 of saveGeometry.
 * Entries hold QPointer, so an object destroyed since it was added is skipped both ways, and
 * entries are handled in the order they were added.
 */
#include "PropertiesStore.h"

#include "core/IniAccess.h"

#include <QMetaProperty>
#include <QWidget>

namespace {
const QString geometryKey = QStringLiteral("Geometry");
} // namespace

PropertiesStore::PropertiesStore(const IniAccess &ini, QString storageName)
    : m_ini(ini), m_section(std::move(storageName)) {}

void PropertiesStore::add(QObject *object, const char *property) {
    m_entries.append({object, QByteArray(property)});
}

void PropertiesStore::addGeometry(QWidget *window) {
    m_entries.append({window, QByteArray()});
}

// The key rests on objectName alone: an object "grdStok" with property "visible" gives
// "grdStok.visible", a window "frmAna" gives "frmAna.Geometry", and two objects sharing a name and
// property share one key.
QString PropertiesStore::key(const Entry &entry) const {
    const QString name = entry.object->objectName();
    return entry.property.isEmpty() ? name + u'.' + geometryKey
                                    : name + u'.' + QString::fromLatin1(entry.property);
}

void PropertiesStore::restore() const {
    const QString file = QLatin1String(kFileName);
    for (const Entry &entry : m_entries) {
        if (!entry.object)
            continue;
        const QString text = m_ini.read(file, m_section, key(entry), QString());
        // Empty text counts as never stored, so the property keeps its current value; a property
        // stored as empty text is therefore never put back.
        if (text.isEmpty())
            continue;
        if (entry.property.isEmpty()) {
            if (auto *window = qobject_cast<QWidget *>(entry.object.data()))
                window->restoreGeometry(QByteArray::fromBase64(text.toLatin1()));
            continue;
        }
        const QMetaObject *meta = entry.object->metaObject();
        const int index = meta->indexOfProperty(entry.property.constData());
        if (index < 0)
            continue;
        // The stored text is converted to the property's own type; when that fails the property is
        // left as it is.
        QVariant value(text);
        if (value.convert(meta->property(index).metaType()))
            entry.object->setProperty(entry.property.constData(), value);
    }
}

void PropertiesStore::store() const {
    const QString file = QLatin1String(kFileName);
    for (const Entry &entry : m_entries) {
        if (!entry.object)
            continue;
        QString text;
        if (entry.property.isEmpty()) {
            if (auto *window = qobject_cast<QWidget *>(entry.object.data()))
                text = QString::fromLatin1(window->saveGeometry().toBase64());
        } else {
            // The value is stored in its toString form, which restore converts back to the
            // property's type.
            text = entry.object->property(entry.property.constData()).toString();
        }
        m_ini.write(file, m_section, key(entry), text);
    }
}
