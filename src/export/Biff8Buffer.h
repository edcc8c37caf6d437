#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// The bytes of a BIFF8 stream as they are written: little-endian values inside records of
// "type, length, data", the length filled in when the record ends.
class Biff8Buffer {
public:
    // The most data one record may carry; longer data goes on in CONTINUE records.
    static constexpr qsizetype kMaxRecordData = 8224;

    const QByteArray &bytes() const { return m_bytes; }
    qsizetype size() const { return m_bytes.size(); }
    void reserve(qsizetype size) { m_bytes.reserve(size); }

    void beginRecord(quint16 type);
    void endRecord();
    // Where the open record starts (its type), and how much data it carries so far.
    qsizetype recordStart() const { return m_recordStart; }
    qsizetype recordDataSize() const { return m_bytes.size() - m_recordStart - 4; }
    // A record with no data.
    void emptyRecord(quint16 type);

    void u8(quint8 value) { m_bytes.append(char(value)); }
    void u16(quint16 value);
    void u32(quint32 value);
    void f64(double value);
    void patchU32(qsizetype offset, quint32 value);

    // True when every character fits one byte, so the text can be stored "compressed".
    static bool fitsOneByte(QStringView text);
    // The characters alone, one byte each when `compressed`, two otherwise.
    void characters(QStringView text, bool compressed);
    // A text with an 8-bit length (sheet and font names) or a 16-bit one (number formats).
    void shortText(QStringView text);
    void text(QStringView text);

private:
    QByteArray m_bytes;
    qsizetype m_recordStart = -1;
};
