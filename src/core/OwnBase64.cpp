/*
 * Converts text to and from the program's 64-symbol alphabet. encode takes the text's Windows-1254
 * bytes and emits one symbol for every 6 bits, zero-filling the last partial group. decode packs 6
 * bits per symbol and emits a byte whenever 8 are held.
 */
#include "OwnBase64.h"

#include "Windows1254.h"

#include <cstring>

namespace {

// Only letters, digits, '-' and '_': safe in INI files and URLs without quoting.
constexpr char kAlphabet[] = "tF0iHbkNJ8jqnaXzUQD-vm_MLxEAVpBOuWoIG17yTef9hrSw2ZlcC4Kd6Ysg5RP3";

} // namespace

const char *OwnBase64::alphabet() {
    return kAlphabet;
}

QString OwnBase64::encode(const QString &text) {
    const QByteArray bytes = Windows1254::fromUnicode(text);
    QString result;
    result.reserve(bytes.size() * 4 / 3 + 2);
    unsigned accumulator = 0;
    int waiting = 0;
    for (char byte : bytes) {
        accumulator = (accumulator << 8) | static_cast<unsigned char>(byte);
        waiting += 8;
        // At least 6 bits are held. One byte gives one symbol with 2 bits left over.
        while (waiting > 5) {
            waiting -= 6;
            result.append(QLatin1Char(kAlphabet[(accumulator >> waiting) & 0x3F]));
        }
        // Keeps only the bits not yet emitted, so the accumulator never overflows.
        accumulator &= (1u << waiting) - 1;
    }
    // The leftover bits are shifted up to a full symbol. So one byte gives two symbols.
    if (waiting > 0)
        result.append(QLatin1Char(kAlphabet[(accumulator << (6 - waiting)) & 0x3F]));
    return result;
}

QString OwnBase64::decode(const QString &text) {
    QByteArray bytes;
    bytes.reserve(text.size() * 3 / 4 + 1);
    unsigned accumulator = 0;
    int waiting = 0;
    for (QChar ch : text) {
        // NUL is rejected here because strchr would match the alphabet's terminator.
        if (ch.unicode() > 0x7F || ch.unicode() == 0)
            break;
        const char *found = std::strchr(kAlphabet, static_cast<char>(ch.unicode()));
        if (!found)
            break;
        accumulator = (accumulator << 6) | unsigned(found - kAlphabet);
        waiting += 6;
        if (waiting >= 8) {
            waiting -= 8;
            bytes.append(static_cast<char>((accumulator >> waiting) & 0xFF));
        }
        // Bits short of a byte are dropped at the end. Two symbols give 12 bits, one byte and 4
        // discarded bits.
        accumulator &= (1u << waiting) - 1;
    }
    return Windows1254::toUnicode(bytes);
}
