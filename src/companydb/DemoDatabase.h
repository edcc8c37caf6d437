#pragma once

#include <QDate>
#include <QString>

// Builds the embedded reference company database, with its demo data, into one SQLite file.
class DemoDatabase {
public:
    // Builds a fresh file at `path` from the embedded scripts: tables, views, demo data, then
    // indexes, triggers and statistics. The file appears only when it is complete: the build
    // goes to path + ".tmp", which then replaces `path`. Dates of the demo data are laid out
    // around `today` (the program clock's today by default); the same day gives the same
    // file contents. Throws AppError, leaving neither the new file nor the temporary one.
    static void build(const QString &path);
    static void build(const QString &path, const QDate &today);

    // Identifies the scripts a file was built from; TB_SURUM.SURUM of a built file holds it.
    static QString schemaVersion();
};
