/*
 * Splits the display-format language into pieces. numberSections cuts a number format at ';' while
 * tracking whether a quote is open. dateTokens scans once, turning quoted text into literals and
 * '/' into the date separator. Other non-letters become one-character literals, and each run of
 * one letter, in any case, becomes a field.
 */
#include "DisplayFormatTokens.h"

namespace {

// Only ASCII letters form fields; a letter such as 'ş' is copied as a literal.
bool isAsciiLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

char16_t asciiUpper(char16_t c) {
    return (c >= u'a' && c <= u'z') ? char16_t(c - (u'a' - u'A')) : c;
}

} // namespace

QList<QStringView> DisplayFormatTokens::numberSections(QStringView format) {
    QList<QStringView> sections;
    qsizetype start = 0;
    QChar quote;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        // Inside quotes only the same quote character closes, so ';' and the other quote are plain
        // text there.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (isQuote(c)) {
            quote = c;
        } else if (c == u';') {
            sections.append(format.sliced(start, i - start));
            start = i + 1;
            if (sections.size() == 3)
                return sections;
        }
    }
    sections.append(format.sliced(start));
    return sections;
}

QList<DisplayFormatTokens::DateToken> DisplayFormatTokens::dateTokens(QStringView format) {
    using Kind = DateToken::Kind;
    QList<DateToken> tokens;
    char16_t lastLetter = 0;
    const qsizetype n = format.size();
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = format[i].unicode();
        if (isQuote(QChar(c))) {
            const qsizetype close = format.indexOf(QChar(c), i + 1);
            const qsizetype end = close < 0 ? n : close;
            tokens.append({Kind::Literal, format.sliced(i + 1, end - i - 1)});
            i = end + 1;
            continue;
        }
        if (c == u'/' || !isAsciiLetter(c)) {
            tokens.append({c == u'/' ? Kind::DateSeparator : Kind::Literal, format.sliced(i, 1)});
            ++i;
            continue;
        }
        char16_t letter = asciiUpper(c);
        qsizetype count = 1;
        while (i + count < n && asciiUpper(format[i + count].unicode()) == letter)
            ++count;
        if (letter == u'C')
            count = 1; // each 'c' is a moment of its own
        // lastLetter is kept across literals, so in "hh:mm" the ':' does not break the link and mm
        // becomes minutes.
        if (letter == u'M' && lastLetter == u'H')
            letter = u'N';
        lastLetter = letter;
        tokens.append({Kind::Field, format.sliced(i, count), letter, count});
        i += count;
    }
    return tokens;
}
