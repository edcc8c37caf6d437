#pragma once

#include <QByteArray>
#include <QString>

// Packs one stream into a Compound File, the container that .xls files are: a header, the
// stream's sectors, a directory and the allocation tables (with their extension sectors when
// the file is larger than about 7 MB).
class Biff8CompoundFile {
public:
    // Streams shorter than this would belong in the container's mini stream; instead they are
    // padded with zeros to this size. A workbook stream ends at its last EOF record, so readers
    // never look at the padding.
    static constexpr qsizetype kMiniStreamCutoff = 4096;

    // The whole file holding `stream` under `streamName` (at most 31 characters).
    static QByteArray build(const QByteArray &stream,
                            const QString &streamName = QStringLiteral("Workbook"));
};
