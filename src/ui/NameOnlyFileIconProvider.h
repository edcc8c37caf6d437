#pragma once

#include <QFileIconProvider>
#include <QMimeDatabase>

// Icons and type names for the program's file dialogs, told from the names alone. Qt's own
// provider reads the beginning of a file whose name does not tell its type; in the folder of
// the embedded company database that means opening and closing the database's files, and
// closing any handle of a file drops every POSIX lock the process holds on it, SQLite's among
// them. Nothing here ever opens a file.
class NameOnlyFileIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo &info) const override;
    QString type(const QFileInfo &info) const override;

private:
    QMimeType typeByName(const QFileInfo &info) const;

    QMimeDatabase m_mimeTypes;
};
