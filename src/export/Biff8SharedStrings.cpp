#include "Biff8SharedStrings.h"

namespace {

constexpr quint16 kSst = 0x00FC;
constexpr quint16 kContinue = 0x003C;
constexpr quint16 kExtSst = 0x00FF;
// Every how many texts the index marks a position: at least 8, and so many that the index
// has no more than 128 entries.
constexpr int kMinTextsPerBucket = 8;
constexpr int kMaxBuckets = 128;
// A text's length (2 bytes) and flags (1 byte).
constexpr qsizetype kTextHeader = 3;

} // namespace

quint32 Biff8SharedStrings::add(const QString &text) {
    ++m_references;
    auto found = m_numbers.constFind(text);
    if (found != m_numbers.constEnd()) {
        return *found;
    }
    const auto number = quint32(m_strings.size());
    m_strings.append(text);
    m_numbers.insert(text, number);
    return number;
}

void Biff8SharedStrings::write(Biff8Buffer &out) const {
    const int perBucket = std::max(kMinTextsPerBucket, int(m_strings.size()) / kMaxBuckets + 1);
    struct Bucket {
        quint32 streamPosition;
        quint16 recordOffset;
    };
    QList<Bucket> buckets;

    out.beginRecord(kSst);
    out.u32(m_references);
    out.u32(quint32(m_strings.size()));
    for (int i = 0; i < m_strings.size(); ++i) {
        const QString &text = m_strings.at(i);
        const bool compressed = Biff8Buffer::fitsOneByte(text);
        const qsizetype charSize = compressed ? 1 : 2;
        // A text never starts without room for its header and its first character.
        if (out.recordDataSize() + kTextHeader + charSize > Biff8Buffer::kMaxRecordData) {
            out.endRecord();
            out.beginRecord(kContinue);
        }
        if (i % perBucket == 0) {
            buckets.append({quint32(out.size()), quint16(out.size() - out.recordStart())});
        }
        out.u16(quint16(text.size()));
        out.u8(compressed ? 0 : 1);
        qsizetype written = 0;
        while (written < text.size()) {
            qsizetype room = (Biff8Buffer::kMaxRecordData - out.recordDataSize()) / charSize;
            if (room == 0) {
                // The rest goes on in a CONTINUE record that repeats the character size; a
                // character is never split.
                out.endRecord();
                out.beginRecord(kContinue);
                out.u8(compressed ? 0 : 1);
                room = (Biff8Buffer::kMaxRecordData - out.recordDataSize()) / charSize;
            }
            const qsizetype count = std::min(room, text.size() - written);
            out.characters(QStringView(text).sliced(written, count), compressed);
            written += count;
        }
    }
    out.endRecord();

    out.beginRecord(kExtSst);
    out.u16(quint16(perBucket));
    for (const Bucket &bucket : std::as_const(buckets)) {
        out.u32(bucket.streamPosition);
        out.u16(bucket.recordOffset);
        out.u16(0);
    }
    out.endRecord();
}
