/*
 * Converts between Unicode text and Windows-1254 bytes using one 256-entry table built on first
 * use. The table starts as Latin-1 and takes its 0x80–0x9F entries from kHighControls and six
 * entries from kTurkishLetters. toUnicode indexes the table directly, and fromUnicode inverts it.
 */
#include "Windows1254.h"

#include <array>

namespace {

// 0x80..0x9F differ from Latin-1; 0 marks a byte the code page leaves undefined.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0,      0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0,      0x0178};

// The six Turkish letters that take the places of Icelandic ones in Latin-1.
struct TurkishLetter {
    unsigned char byte;
    char16_t unicode;
};
constexpr std::array<TurkishLetter, 6> kTurkishLetters = {{{0xD0, 0x011E},
                                                           {0xDD, 0x0130},
                                                           {0xDE, 0x015E},
                                                           {0xF0, 0x011F},
                                                           {0xFD, 0x0131},
                                                           {0xFE, 0x015F}}};

char16_t unicodeOf(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80] ? kHighControls[byte - 0x80] : char16_t(byte);
    for (const TurkishLetter &letter : kTurkishLetters) {
        if (letter.byte == byte)
            return letter.unicode;
    }
    return char16_t(byte);
}

std::array<char16_t, 256> buildTable() {
    std::array<char16_t, 256> table{};
    for (int byte = 0; byte < 256; ++byte)
        table[std::size_t(byte)] = unicodeOf(static_cast<unsigned char>(byte));
    return table;
}

const std::array<char16_t, 256> &table() {
    // Built once on the first call; C++11 makes this function-local static initialisation
    // thread-safe.
    static const std::array<char16_t, 256> t = buildTable();
    return t;
}

} // namespace

QByteArray Windows1254::fromUnicode(const QString &text) {
    const auto &t = table();
    QByteArray result;
    result.reserve(text.size());
    for (QChar ch : text) {
        const char16_t code = ch.unicode();
        char byte = '?';
        // A code below 0x100 is taken as the byte directly only if the table maps that byte back
        // to it. U+00D0 fails this test because its byte now holds a Turkish letter.
        if (code < 0x100 && t[code] == code) {
            byte = static_cast<char>(code);
        } else {
            // Otherwise the upper half is searched: U+015F finds 0xFE. A code with no match, such
            // as U+00D0, stays '?'.
            for (int candidate = 0x80; candidate < 0x100; ++candidate) {
                if (t[std::size_t(candidate)] == code) {
                    byte = static_cast<char>(candidate);
                    break;
                }
            }
        }
        result.append(byte);
    }
    return result;
}

QString Windows1254::toUnicode(const QByteArray &bytes) {
    const auto &t = table();
    QString result;
    result.reserve(bytes.size());
    for (char byte : bytes)
        result.append(QChar(t[static_cast<unsigned char>(byte)]));
    return result;
}
