#pragma once

#include "Biff8Buffer.h"

#include <QHash>
#include <QList>
#include <QString>

// The workbook's table of texts: each text is stored once and cells refer to it by number.
class Biff8SharedStrings {
public:
    // The number of `text` in the table, added the first time it is asked for.
    quint32 add(const QString &text);
    int uniqueCount() const { return int(m_strings.size()); }

    // Appends the table (SST, its CONTINUE records) and its index (EXTSST) to `out`, which must
    // hold the stream from its first byte: the index records positions in the stream.
    void write(Biff8Buffer &out) const;

private:
    QList<QString> m_strings;
    QHash<QString, quint32> m_numbers;
    quint32 m_references = 0;
};
