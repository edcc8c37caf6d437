/*
 * Appends little-endian values to one growing byte array and frames them as records. beginRecord
 * writes the type and a zero length, and endRecord later overwrites that length in place, so each
 * endRecord needs an open record before it.
 */
#include "Biff8Buffer.h"

#include <QtEndian>
#include <cstring>
#include <stdexcept>

void Biff8Buffer::beginRecord(quint16 type) {
    // Kept so endRecord can find the placeholder length at start + 2.
    m_recordStart = m_bytes.size();
    u16(type);
    u16(0);
}

void Biff8Buffer::endRecord() {
    const qsizetype length = recordDataSize();
    // A negative start means no record is open, for example endRecord called twice.
    if (m_recordStart < 0 || length > kMaxRecordData) {
        throw std::logic_error("BIFF8 record too long");
    }
    qToLittleEndian(quint16(length), m_bytes.data() + m_recordStart + 2);
    m_recordStart = -1;
}

void Biff8Buffer::emptyRecord(quint16 type) {
    beginRecord(type);
    endRecord();
}

void Biff8Buffer::u16(quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    m_bytes.append(bytes, 2);
}

void Biff8Buffer::u32(quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    m_bytes.append(bytes, 4);
}

void Biff8Buffer::f64(double value) {
    quint64 bits = 0;
    static_assert(sizeof(bits) == sizeof(value));
    // Copies the double's bit pattern so it can be byte-swapped as an integer.
    std::memcpy(&bits, &value, sizeof(bits));
    char bytes[8];
    qToLittleEndian(bits, bytes);
    m_bytes.append(bytes, 8);
}

void Biff8Buffer::patchU32(qsizetype offset, quint32 value) {
    qToLittleEndian(value, m_bytes.data() + offset);
}

bool Biff8Buffer::fitsOneByte(QStringView text) {
    for (const QChar c : text) {
        if (c.unicode() > 0xFF) {
            return false;
        }
    }
    return true;
}

void Biff8Buffer::characters(QStringView text, bool compressed) {
    if (compressed) {
        for (const QChar c : text) {
            u8(quint8(c.unicode()));
        }
    } else {
        for (const QChar c : text) {
            u16(c.unicode());
        }
    }
}

void Biff8Buffer::shortText(QStringView text) {
    // Longer texts are cut: 300 characters give a length byte of 255 and 255 characters.
    const QStringView shown = text.left(0xFF);
    const bool compressed = fitsOneByte(shown);
    u8(quint8(shown.size()));
    // Flag 0 means one byte per character, 1 means two.
    u8(compressed ? 0 : 1);
    characters(shown, compressed);
}

void Biff8Buffer::text(QStringView text) {
    const QStringView shown = text.left(0xFFFF);
    const bool compressed = fitsOneByte(shown);
    u16(quint16(shown.size()));
    u8(compressed ? 0 : 1);
    characters(shown, compressed);
}
