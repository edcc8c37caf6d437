#include "NameOnlyFileIconProvider.h"

#include <QFileInfo>
#include <QIcon>

QMimeType NameOnlyFileIconProvider::typeByName(const QFileInfo &info) const {
    // The text overload with MatchExtension looks at the name only, never at the disk.
    return m_mimeTypes.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
}

QIcon NameOnlyFileIconProvider::icon(const QFileInfo &info) const {
    // Drives and folders are told by the file system's entries; only files need a type.
    if (info.isRoot())
        return icon(QAbstractFileIconProvider::Drive);
    if (info.isDir())
        return icon(QAbstractFileIconProvider::Folder);
    const QMimeType type = typeByName(info);
    for (const QString &name : {type.iconName(), type.genericIconName()}) {
        if (const QIcon themed = QIcon::fromTheme(name); !themed.isNull())
            return themed;
    }
    return icon(QAbstractFileIconProvider::File);
}

QString NameOnlyFileIconProvider::type(const QFileInfo &info) const {
    if (!info.isFile())
        return QFileIconProvider::type(info);
    const QMimeType type = typeByName(info);
    return type.comment().isEmpty() ? type.name() : type.comment();
}
