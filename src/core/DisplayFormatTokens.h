#pragma once

#include <QList>
#include <QStringView>

// The display-format language read piece by piece, once for every place that turns a format
// into text or into another program's format code.
class DisplayFormatTokens {
public:
    // A quote character of the language: text between two of them is copied as it stands.
    static bool isQuote(QChar c) { return c == u'"' || c == u'\''; }

    // The sections of a number format ("positive;negative;zero"), split at ';' outside quotes.
    // A fourth and later section is ignored.
    static QList<QStringView> numberSections(QStringView format);

    struct DateToken {
        enum class Kind {
            Literal,       // `text` is copied as it stands (quotes already removed)
            DateSeparator, // '/': the date separator of the lists
            Field,         // a run of one letter: `letter` (upper case) `count` times
        };
        Kind kind = Kind::Literal;
        QStringView text; // the characters as written (for a field: the whole run)
        // 'N' for minutes: an "m" run right after an hour run; every 'C' stands alone.
        char16_t letter = 0;
        qsizetype count = 0;
    };
    // The pieces of a date/time format in order. Non-letters are literals of one character;
    // an unclosed quote runs to the end.
    static QList<DateToken> dateTokens(QStringView format);
};
