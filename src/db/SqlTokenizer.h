#pragma once

#include <QList>
#include <QStringView>

namespace db {

// Splits a T-SQL statement text into tokens: just enough of the language to tell literals,
// names, parameters and punctuation apart, so that rewriting never touches a literal.
class SqlTokenizer {
public:
    enum class Kind {
        Space,
        Comment,     // -- to the end of the line, or /* ... */
        String,      // '...' with '' inside; N'...' when national is set
        QuotedName,  // "..."
        BracketName, // [...]
        Number,
        Word,      // a name or keyword, also @variable, @@IDENTITY and #temp
        Parameter, // :NAME
        Symbol,    // punctuation and operators; "::", "<=", ">=", "<>", "!=", "||" as one
    };

    struct Token {
        Kind kind;
        qsizetype start;
        qsizetype length;
        bool national = false;

        qsizetype end() const { return start + length; }
        QStringView text(QStringView source) const { return source.mid(start, length); }
        bool isSymbol(QStringView source, char16_t symbol) const {
            return kind == Kind::Symbol && length == 1 && source.at(start) == symbol;
        }
        bool isWord(QStringView source, QLatin1StringView word) const {
            return kind == Kind::Word && text(source).compare(word, Qt::CaseInsensitive) == 0;
        }
        bool isBlank() const { return kind == Kind::Space || kind == Kind::Comment; }
    };

    static QList<Token> tokenize(QStringView text);
    // The value of a string token: without quotes and N prefix, '' read as one quote.
    static QString stringValue(QStringView source, const Token &token);
    // The name inside a bracket or quoted name token, escapes undone.
    static QString nameValue(QStringView source, const Token &token);
    // The parameter name without its colon.
    static QStringView parameterName(QStringView source, const Token &token) {
        return source.mid(token.start + 1, token.length - 1);
    }
};

} // namespace db
