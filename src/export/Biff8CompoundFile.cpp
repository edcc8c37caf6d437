#include "Biff8CompoundFile.h"

#include <QList>
#include <QtEndian>
#include <array>

namespace {

constexpr qsizetype kSectorSize = 512;
constexpr qsizetype kHeaderSize = 512;
constexpr qsizetype kDirectoryEntrySize = 128;
constexpr quint32 kEntriesPerFatSector = kSectorSize / 4;
// The header lists the first 109 allocation-table sectors; each extension sector lists 127
// more and the number of the next extension sector.
constexpr quint32 kHeaderFatSlots = 109;
constexpr quint32 kFatSlotsPerExtension = kEntriesPerFatSector - 1;

constexpr quint32 kFreeSector = 0xFFFFFFFF;
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFatSector = 0xFFFFFFFD;
constexpr quint32 kExtensionSector = 0xFFFFFFFC;
constexpr quint32 kNoStream = 0xFFFFFFFF;

constexpr std::array<quint8, 8> kSignature = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

quint32 sectorsFor(qsizetype bytes) {
    return quint32((bytes + kSectorSize - 1) / kSectorSize);
}

void put16(QByteArray &file, qsizetype offset, quint16 value) {
    qToLittleEndian(value, file.data() + offset);
}

void put32(QByteArray &file, qsizetype offset, quint32 value) {
    qToLittleEndian(value, file.data() + offset);
}

// The file offset of a sector: sectors are numbered from the end of the header.
qsizetype sectorOffset(quint32 sector) {
    return kHeaderSize + qsizetype(sector) * kSectorSize;
}

void writeDirectoryEntry(QByteArray &file, qsizetype offset, const QString &name, quint8 type,
                         quint32 child, quint32 start, quint32 size) {
    // The name in UTF-16 with its terminating zero, the length counting that zero in bytes.
    const QString shown = name.left(31);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        put16(file, offset + 2 * i, shown.at(i).unicode());
    }
    put16(file, offset + 0x40, quint16((shown.size() + 1) * 2));
    file[offset + 0x42] = char(type);
    file[offset + 0x43] = 1; // black: a tree of one node is balanced
    put32(file, offset + 0x44, kNoStream);
    put32(file, offset + 0x48, kNoStream);
    put32(file, offset + 0x4C, child);
    put32(file, offset + 0x74, start);
    put32(file, offset + 0x78, size);
}

} // namespace

QByteArray Biff8CompoundFile::build(const QByteArray &stream, const QString &streamName) {
    const qsizetype streamSize = std::max(stream.size(), kMiniStreamCutoff);
    const quint32 streamSectors = sectorsFor(streamSize);
    const quint32 directorySectors = 1; // the root and the stream: two of four entries

    // The allocation table describes every sector, its own included; the extension sectors
    // are needed once it has more sectors than the header can list.
    quint32 fatSectors = 0;
    quint32 extensionSectors = 0;
    for (;;) {
        const quint32 total = streamSectors + directorySectors + fatSectors + extensionSectors;
        const quint32 neededFat = (total + kEntriesPerFatSector - 1) / kEntriesPerFatSector;
        const quint32 neededExtensions =
            neededFat > kHeaderFatSlots
                ? (neededFat - kHeaderFatSlots + kFatSlotsPerExtension - 1) / kFatSlotsPerExtension
                : 0;
        if (neededFat == fatSectors && neededExtensions == extensionSectors) {
            break;
        }
        fatSectors = neededFat;
        extensionSectors = neededExtensions;
    }
    const quint32 directoryStart = streamSectors;
    const quint32 fatStart = directoryStart + directorySectors;
    const quint32 extensionStart = fatStart + fatSectors;
    const quint32 totalSectors = extensionStart + extensionSectors;

    QByteArray file(sectorOffset(totalSectors), '\0');

    // Header.
    std::copy(kSignature.begin(), kSignature.end(), file.begin());
    put16(file, 0x18, 0x003E); // minor version
    put16(file, 0x1A, 0x0003); // major version 3: 512-byte sectors
    put16(file, 0x1C, 0xFFFE); // little-endian
    put16(file, 0x1E, 9);      // sector size 2^9
    put16(file, 0x20, 6);      // mini sector size 2^6
    put32(file, 0x2C, fatSectors);
    put32(file, 0x30, directoryStart);
    put32(file, 0x38, quint32(kMiniStreamCutoff));
    put32(file, 0x3C, kEndOfChain); // no mini allocation table
    put32(file, 0x44, extensionSectors > 0 ? extensionStart : kEndOfChain);
    put32(file, 0x48, extensionSectors);
    for (quint32 i = 0; i < kHeaderFatSlots; ++i) {
        put32(file, 0x4C + 4 * i, i < fatSectors ? fatStart + i : kFreeSector);
    }

    // The stream, followed by zeros up to its sector boundary.
    std::copy(stream.begin(), stream.end(), file.begin() + sectorOffset(0));

    // Directory: the root entry and the stream; the other two entries are unused.
    const qsizetype directory = sectorOffset(directoryStart);
    writeDirectoryEntry(file, directory, QStringLiteral("Root Entry"), 5, 1, kEndOfChain, 0);
    writeDirectoryEntry(file, directory + kDirectoryEntrySize, streamName, 2, kNoStream, 0,
                        quint32(streamSize));
    for (int unused = 2; unused < 4; ++unused) {
        const qsizetype entry = directory + unused * kDirectoryEntrySize;
        put32(file, entry + 0x44, kNoStream);
        put32(file, entry + 0x48, kNoStream);
        put32(file, entry + 0x4C, kNoStream);
    }

    // Allocation table: one chain for the stream and one for the directory.
    QList<quint32> fat(qsizetype(fatSectors) * kEntriesPerFatSector, kFreeSector);
    for (quint32 s = 0; s < streamSectors; ++s) {
        fat[s] = s + 1 < streamSectors ? s + 1 : kEndOfChain;
    }
    fat[directoryStart] = kEndOfChain;
    for (quint32 s = fatStart; s < extensionStart; ++s) {
        fat[s] = kFatSector;
    }
    for (quint32 s = extensionStart; s < totalSectors; ++s) {
        fat[s] = kExtensionSector;
    }
    for (qsizetype i = 0; i < fat.size(); ++i) {
        put32(file, sectorOffset(fatStart) + 4 * i, fat.at(i));
    }

    // Extension sectors: the allocation-table sectors after the first 109, then the next one.
    for (quint32 e = 0; e < extensionSectors; ++e) {
        const qsizetype offset = sectorOffset(extensionStart + e);
        for (quint32 slot = 0; slot < kFatSlotsPerExtension; ++slot) {
            const quint32 index = kHeaderFatSlots + e * kFatSlotsPerExtension + slot;
            put32(file, offset + 4 * slot, index < fatSectors ? fatStart + index : kFreeSector);
        }
        put32(file, offset + 4 * kFatSlotsPerExtension,
              e + 1 < extensionSectors ? extensionStart + e + 1 : kEndOfChain);
    }
    return file;
}
