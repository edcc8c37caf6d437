/*
 * Splits a statement text into tokens in one left-to-right scan: each branch of tokenize
 * recognizes one kind at the current position, and add records it and moves on. Literals, quoted
 * names and comments are consumed whole, so a colon or keyword inside them never becomes a
 * Parameter or Word. stringValue and nameValue read literal contents back through inside and
 * unescape.
 */
#include "SqlTokenizer.h"

namespace db {

namespace {

bool isNameStart(QChar c) {
    // @ and # may start a name, so @var, @@IDENTITY and #temp are single Words; $ is allowed only
    // after the first character.
    return c.isLetter() || c == u'_' || c == u'@' || c == u'#';
}

bool isNamePart(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'@' || c == u'#' || c == u'$';
}

// The end of a literal opened at start by the quote character; a doubled closing character
// stands for itself. An unterminated literal runs to the end of the text.
qsizetype quotedEnd(QStringView text, qsizetype start, QChar close) {
    qsizetype i = start + 1;
    while (i < text.size()) {
        // E.g. in 'it''s' the doubled quote is skipped, and the end lands just after the last
        // quote.
        if (text.at(i) == close) {
            if (i + 1 < text.size() && text.at(i + 1) == close) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return text.size();
}

bool isHexDigit(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

qsizetype numberEnd(QStringView text, qsizetype i) {
    const qsizetype n = text.size();
    // Reads hex such as 0x1F, or digits with an optional fraction and exponent. An e with no
    // digits after it is left out, so "2e" is the Number "2" followed by the Word "e".
    if (text.at(i) == u'0' && i + 1 < n && (text.at(i + 1) == u'x' || text.at(i + 1) == u'X')) {
        i += 2;
        while (i < n && isHexDigit(text.at(i)))
            ++i;
        return i;
    }
    while (i < n && text.at(i).isDigit())
        ++i;
    if (i < n && text.at(i) == u'.') {
        ++i;
        while (i < n && text.at(i).isDigit())
            ++i;
    }
    if (i < n && (text.at(i) == u'e' || text.at(i) == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text.at(j) == u'+' || text.at(j) == u'-'))
            ++j;
        if (j < n && text.at(j).isDigit()) {
            while (j < n && text.at(j).isDigit())
                ++j;
            i = j;
        }
    }
    return i;
}

QString unescape(QStringView inner, QChar quote) {
    QString result;
    result.reserve(inner.size());
    for (qsizetype i = 0; i < inner.size(); ++i) {
        result.append(inner.at(i));
        // The first of a doubled pair is kept and the second skipped: "it''s" gives "it's", and
        // "a]]b" gives "a]b".
        if (inner.at(i) == quote && i + 1 < inner.size() && inner.at(i + 1) == quote)
            ++i;
    }
    return result;
}

// The inside of a literal: without its opening character and, when present, its closing one.
QStringView inside(QStringView source, qsizetype start, qsizetype end, QChar close) {
    // An unterminated literal, which quotedEnd ran to the end of the text, loses only its opening
    // character.
    const bool closed = end - start >= 2 && source.at(end - 1) == close;
    return source.mid(start + 1, end - start - (closed ? 2 : 1));
}

} // namespace

QList<SqlTokenizer::Token> SqlTokenizer::tokenize(QStringView text) {
    QList<Token> tokens;
    const qsizetype n = text.size();
    qsizetype i = 0;
    // Each token starts where the previous one ended, so the tokens cover the text with no gaps,
    // and their texts put back together give the source.
    auto add = [&](Kind kind, qsizetype end, bool national = false) {
        tokens.append(Token{kind, i, end - i, national});
        i = end;
    };
    while (i < n) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < n ? text.at(i + 1) : QChar();
        if (c.isSpace()) {
            qsizetype j = i + 1;
            while (j < n && text.at(j).isSpace())
                ++j;
            add(Kind::Space, j);
        } else if (c == u'-' && next == u'-') {
            // The newline is left out of the comment and becomes a Space token; an unterminated
            // block comment runs to the end.
            const qsizetype lineEnd = text.indexOf(u'\n', i);
            add(Kind::Comment, lineEnd < 0 ? n : lineEnd);
        } else if (c == u'/' && next == u'*') {
            const qsizetype close = text.indexOf(u"*/", i + 2);
            add(Kind::Comment, close < 0 ? n : close + 2);
        } else if (c == u'\'') {
            add(Kind::String, quotedEnd(text, i, u'\''));
        } else if ((c == u'N' || c == u'n') && next == u'\'') {
            add(Kind::String, quotedEnd(text, i + 1, u'\''), true);
        } else if (c == u'"') {
            add(Kind::QuotedName, quotedEnd(text, i, u'"'));
        } else if (c == u'[') {
            add(Kind::BracketName, quotedEnd(text, i, u']'));
        } else if (c.isDigit() || (c == u'.' && next.isDigit())) {
            add(Kind::Number, numberEnd(text, i));
        } else if (isNameStart(c)) {
            qsizetype j = i + 1;
            while (j < n && isNamePart(text.at(j)))
                ++j;
            add(Kind::Word, j);
        } else if (c == u':' && (next.isLetter() || next == u'_') &&
                   (i == 0 || text.at(i - 1) != u':')) {
            qsizetype j = i + 1;
            while (j < n && (text.at(j).isLetterOrNumber() || text.at(j) == u'_'))
                ++j;
            add(Kind::Parameter, j);
        } else {
            static constexpr const char16_t *kPairs[] = {u"::", u"<=", u">=", u"<>",
                                                         u"!=", u"||", u"!<", u"!>"};
            // Any character not matched above becomes a one-character Symbol, so every pass of the
            // loop advances at least one character.
            qsizetype length = 1;
            for (const char16_t *pair : kPairs) {
                if (c == pair[0] && next == pair[1])
                    length = 2;
            }
            add(Kind::Symbol, i + length);
        }
    }
    return tokens;
}

QString SqlTokenizer::stringValue(QStringView source, const Token &token) {
    const qsizetype start = token.start + (token.national ? 1 : 0);
    return unescape(inside(source, start, token.end(), u'\''), u'\'');
}

QString SqlTokenizer::nameValue(QStringView source, const Token &token) {
    const QChar close = token.kind == Kind::BracketName ? u']' : u'"';
    return unescape(inside(source, token.start, token.end(), close), close);
}

} // namespace db
