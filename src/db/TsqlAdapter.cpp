/*
 * Turns T-SQL command text either into a stored-procedure call or into SQLite SQL, and caches each
 * result by its exact text. translate tokenizes once through Rewriter's constructor; CallParser
 * reads those tokens as a call first, and only when that yields nothing does Rewriter produce SQL.
 * Rewriter splits tokens into units, single tokens or whole parenthesised groups, and rewrites
 * each group recursively as its own scope. Along the way it drops dbo and database qualifiers and
 * lock hints, moves TOP to LIMIT, turns string "+" into "||" and rewrites some functions.
 * Parameter names are collected in first-seen order, deduplicated case-insensitively.
 */
#include "TsqlAdapter.h"

#include "DbError.h"
#include "SqlTokenizer.h"

#include <QSet>
#include <sqlite3.h>

namespace db {

namespace {

using Token = SqlTokenizer::Token;
using Kind = SqlTokenizer::Kind;

// Function calls SQLite cannot take as written. ISNULL, LEFT and RIGHT are even syntax errors
// there, so registering functions under those names would not help.
enum class FunctionAction {
    // Only the function name changes; the space before "(" and the rewritten argument list are
    // kept.
    Rename,
    Left,  // LEFT(x, n)  -> substr(x, 1, n)
    Right, // RIGHT(x, n) -> substr(x, -(n), n); n = 0 gives '' and n past the start all of x
    // The first argument is a keyword of the function (DATEADD(day, ...), CONVERT(varchar(20),
    // ...)): SQLite would read it as a column, so it goes as text to the registered function.
    KeywordArgument,
};

// replacement is read only by Rename; the other actions leave it empty.
struct FunctionRule {
    QLatin1StringView name;
    FunctionAction action;
    QLatin1StringView replacement;
};

// Matched case-insensitively in order; the first rule with the call's name decides, and if it
// declines (wrong argument count, first argument not a keyword) the call is left as written.
constexpr FunctionRule kFunctionRules[] = {
    {QLatin1StringView("ISNULL"), FunctionAction::Rename, QLatin1StringView("ifnull")},
    {QLatin1StringView("LEN"), FunctionAction::Rename, QLatin1StringView("length")},
    {QLatin1StringView("SCOPE_IDENTITY"), FunctionAction::Rename,
     QLatin1StringView("last_insert_rowid")},
    {QLatin1StringView("LEFT"), FunctionAction::Left, {}},
    {QLatin1StringView("RIGHT"), FunctionAction::Right, {}},
    {QLatin1StringView("DATEADD"), FunctionAction::KeywordArgument, {}},
    {QLatin1StringView("DATEDIFF"), FunctionAction::KeywordArgument, {}},
    {QLatin1StringView("DATEPART"), FunctionAction::KeywordArgument, {}},
    {QLatin1StringView("DATENAME"), FunctionAction::KeywordArgument, {}},
    {QLatin1StringView("CONVERT"), FunctionAction::KeywordArgument, {}},
};

// Words replaced wherever they stand outside literals.
struct WordRule {
    QLatin1StringView word;
    QLatin1StringView replacement;
};

// Compared with a whole word token, case-insensitively, so a word that only contains @@IDENTITY is
// untouched.
constexpr WordRule kWordRules[] = {
    {QLatin1StringView("@@IDENTITY"), QLatin1StringView("last_insert_rowid()")},
};

// Table hints that only steer SQL Server's locking; SQLite has no use for them.
constexpr QLatin1StringView kTableHints[] = {
    QLatin1StringView("NOLOCK"),        QLatin1StringView("READUNCOMMITTED"),
    QLatin1StringView("READCOMMITTED"), QLatin1StringView("REPEATABLEREAD"),
    QLatin1StringView("SERIALIZABLE"),  QLatin1StringView("ROWLOCK"),
    QLatin1StringView("PAGLOCK"),       QLatin1StringView("TABLOCK"),
    QLatin1StringView("TABLOCKX"),      QLatin1StringView("UPDLOCK"),
    QLatin1StringView("HOLDLOCK"),      QLatin1StringView("XLOCK"),
    QLatin1StringView("READPAST"),      QLatin1StringView("NOWAIT"),
};

// Statements that start with one of these are never a procedure called by its bare name.
constexpr QLatin1StringView kStatementKeywords[] = {
    QLatin1StringView("SELECT"),    QLatin1StringView("INSERT"),   QLatin1StringView("UPDATE"),
    QLatin1StringView("DELETE"),    QLatin1StringView("WITH"),     QLatin1StringView("CREATE"),
    QLatin1StringView("DROP"),      QLatin1StringView("ALTER"),    QLatin1StringView("BEGIN"),
    QLatin1StringView("COMMIT"),    QLatin1StringView("ROLLBACK"), QLatin1StringView("END"),
    QLatin1StringView("PRAGMA"),    QLatin1StringView("REPLACE"),  QLatin1StringView("VALUES"),
    QLatin1StringView("EXPLAIN"),   QLatin1StringView("ANALYZE"),  QLatin1StringView("ATTACH"),
    QLatin1StringView("DETACH"),    QLatin1StringView("VACUUM"),   QLatin1StringView("REINDEX"),
    QLatin1StringView("SAVEPOINT"), QLatin1StringView("RELEASE"),  QLatin1StringView("SET"),
    QLatin1StringView("DECLARE"),   QLatin1StringView("IF"),       QLatin1StringView("WHILE"),
    QLatin1StringView("TRUNCATE"),  QLatin1StringView("MERGE"),    QLatin1StringView("PRINT"),
    QLatin1StringView("RETURN"),    QLatin1StringView("USE"),      QLatin1StringView("GRANT"),
    QLatin1StringView("REVOKE"),    QLatin1StringView("GO"),       QLatin1StringView("UPSERT"),
};

// An exact case-insensitive match against each entry; prefixes do not match, so NOLOCKX is no
// hint.
template <typename List> bool containsWord(const List &list, QStringView word) {
    for (const QLatin1StringView &entry : list) {
        if (word.compare(entry, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool isName(const Token &token) {
    return token.kind == Kind::Word || token.kind == Kind::BracketName ||
           token.kind == Kind::QuotedName;
}

// A plain identifier SQLite takes unquoted.
bool isPlainIdentifier(const QString &name) {
    // The first character must be a letter or underscore, so a name such as 1st stays quoted.
    if (name.isEmpty() || !(name.at(0).isLetter() || name.at(0) == u'_'))
        return false;
    for (QChar c : name) {
        // Non-ASCII characters are rejected, so such names stay quoted and the toLatin1 conversion
        // below only ever sees ASCII.
        if (c.unicode() > 0x7f || !(c.isLetterOrNumber() || c == u'_'))
            return false;
    }
    const QByteArray latin = name.toLatin1();
    // sqlite3_keyword_check is nonzero for any SQLite keyword, so a bracketed name such as [KEY]
    // stays quoted instead of becoming a bare keyword.
    return sqlite3_keyword_check(latin.constData(), int(latin.size())) == 0;
}

// Embedded double quotes are doubled: a name a"b becomes "a""b".
QString quotedName(const QString &name) {
    QString escaped = name;
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

// Single quotes are doubled: day's becomes 'day''s'.
QString quotedText(QStringView text) {
    QString escaped = text.toString();
    escaped.replace(u'\'', QStringLiteral("''"));
    return u'\'' + escaped + u'\'';
}

// One token, or a parenthesised group from its "(" to its matching ")".
struct Unit {
    // first and last are token indexes, both included; for a group they are the "(" and its
    // matching ")".
    int first;
    int last;
    bool group;
};

// Rewrites one text. Each parenthesised group is a scope of its own (a sub-query ends there,
// so its LIMIT goes there), rewritten recursively; the structural rules work on whole groups.
class Rewriter {
public:
    // Pairs each ")" with the latest unmatched "(" and records the match in both directions;
    // unmatched brackets keep -1 and later act as ordinary symbols. In "f((a)" the inner pair
    // matches and the first "(" stays -1.
    explicit Rewriter(QStringView source)
        : m_source(source), m_tokens(SqlTokenizer::tokenize(source)) {
        m_match.fill(-1, m_tokens.size());
        QList<int> open;
        for (int i = 0; i < m_tokens.size(); ++i) {
            if (m_tokens.at(i).isSymbol(m_source, u'(')) {
                open.append(i);
            } else if (m_tokens.at(i).isSymbol(m_source, u')') && !open.isEmpty()) {
                m_match[i] = open.last();
                m_match[open.takeLast()] = i;
            }
        }
    }

    const QList<Token> &tokens() const { return m_tokens; }
    QString run() { return rewrite(0, int(m_tokens.size())); }

private:
    const Token &token(int index) const { return m_tokens.at(index); }
    QStringView text(int index) const { return token(index).text(m_source); }
    // The source from the first token to the last one, both included.
    QStringView sourceOf(int first, int last) const {
        return m_source.mid(token(first).start, token(last).end() - token(first).start);
    }

    // A "(" becomes a group only when its match lies inside [begin, end); otherwise every token,
    // an unmatched bracket included, is a unit of its own.
    QList<Unit> unitsOf(int begin, int end) const {
        QList<Unit> units;
        for (int i = begin; i < end; ++i) {
            const int close = m_match.at(i);
            if (close > i && close < end && token(i).isSymbol(m_source, u'(')) {
                units.append(Unit{i, close, true});
                i = close;
            } else {
                units.append(Unit{i, i, false});
            }
        }
        return units;
    }

    // The next unit after u that is neither space nor comment; units.size() when none.
    static int nextSignificant(const QList<Unit> &units, const QList<Token> &tokens, int u) {
        // A group always counts as significant, even an empty one.
        for (++u; u < units.size(); ++u) {
            if (units.at(u).group || !tokens.at(units.at(u).first).isBlank())
                return u;
        }
        return int(units.size());
    }
    static int previousSignificant(const QList<Unit> &units, const QList<Token> &tokens, int u) {
        for (--u; u >= 0; --u) {
            if (units.at(u).group || !tokens.at(units.at(u).first).isBlank())
                return u;
        }
        return -1;
    }

    // The arguments of a group as token ranges [first, end), split at its own commas.
    QList<std::pair<int, int>> argumentsOf(const Unit &group) const {
        // Nested groups are skipped whole, so their commas do not split; an empty group gives one
        // empty range. For (a, g(b, c)) the ranges cover a and g(b, c).
        QList<std::pair<int, int>> arguments;
        int start = group.first + 1;
        for (int i = start; i < group.last; ++i) {
            if (token(i).isSymbol(m_source, u'(') && m_match.at(i) > i) {
                i = m_match.at(i);
            } else if (token(i).isSymbol(m_source, u',')) {
                arguments.append({start, i});
                start = i + 1;
            }
        }
        arguments.append({start, group.last});
        return arguments;
    }

    // True only for a group holding at least one hint word and nothing but hint words, blanks and
    // commas: (NOLOCK) and (ROWLOCK, UPDLOCK) qualify, () and (NOLOCK, INDEX) do not.
    bool isHintGroup(const Unit &unit) const {
        if (!unit.group)
            return false;
        bool anyHint = false;
        for (int i = unit.first + 1; i < unit.last; ++i) {
            const Token &t = token(i);
            if (t.isBlank() || t.isSymbol(m_source, u','))
                continue;
            if (t.kind != Kind::Word || !containsWord(kTableHints, t.text(m_source)))
                return false;
            anyHint = true;
        }
        return anyHint;
    }

    // Bracketed and quoted names compare by their inner value, so [dbo] and "DBO" match as well.
    bool isDbo(const Token &t) const {
        if (t.kind == Kind::Word)
            return t.text(m_source).compare(QLatin1StringView("dbo"), Qt::CaseInsensitive) == 0;
        if (t.kind == Kind::BracketName || t.kind == Kind::QuotedName)
            return SqlTokenizer::nameValue(m_source, t)
                       .compare(QLatin1StringView("dbo"), Qt::CaseInsensitive) == 0;
        return false;
    }

    // How many units at u form a qualifier to drop: "dbo.", "database.dbo." or "database..";
    // the embedded engine keeps every table of both databases in one file and one schema.
    int qualifierLength(const QList<Unit> &units, int u) const {
        auto tokenAt = [&](int k) -> const Token * {
            if (k >= units.size() || units.at(k).group)
                return nullptr;
            return &token(units.at(k).first);
        };
        auto isDot = [&](int k) {
            const Token *t = tokenAt(k);
            return t && t->isSymbol(m_source, u'.');
        };
        // Examples: dbo.T gives 2, db.dbo.T gives 4 and db..T gives 3, while a.T gives 0, so an
        // ordinary alias.column reference is kept.
        const Token *first = tokenAt(u);
        if (!first || !isName(*first))
            return 0;
        if (isDbo(*first) && isDot(u + 1))
            return 2;
        if (isDot(u + 1)) {
            const Token *second = tokenAt(u + 2);
            if (second && isDbo(*second) && isDot(u + 3))
                return 4;
            if (isDot(u + 2))
                return 3;
        }
        return 0;
    }

    // The "+" units of this scope that join strings. A chain of operands joined by "+" is a
    // concatenation when any operand in it is a string literal: T-SQL adds strings with "+",
    // SQLite would turn them into numbers.
    QSet<int> concatenations(const QList<Unit> &units) const {
        // pluses holds the "+" tokens of the chain in progress, and finish commits them only when
        // the chain saw a string literal. AfterDot keeps a.b as one operand, and blanks never
        // change the state. Example: 'A' + x + 1 marks both pluses, a + b marks none.
        enum class State { Start, AfterOperand, AfterPlus, AfterDot };
        QSet<int> result;
        QList<int> pluses;
        bool hasString = false;
        bool afterName = false;
        State state = State::Start;
        auto finish = [&] {
            if (hasString) {
                for (int plus : pluses)
                    result.insert(plus);
            }
            pluses.clear();
            hasString = false;
        };
        for (const Unit &unit : units) {
            if (unit.group) {
                // A group right after a name is a call: the operand goes on.
                if (state == State::AfterPlus || (state == State::AfterOperand && afterName)) {
                    state = State::AfterOperand;
                } else {
                    finish();
                    state = State::AfterOperand;
                }
                afterName = false;
                continue;
            }
            const Token &t = token(unit.first);
            if (t.isBlank())
                continue;
            if (t.isSymbol(m_source, u'+')) {
                // A "+" that does not follow an operand is unary or stray and ends the chain, so +
                // 'a' marks nothing.
                if (state == State::AfterOperand) {
                    pluses.append(unit.first);
                    state = State::AfterPlus;
                } else {
                    finish();
                    state = State::Start;
                }
                continue;
            }
            if (t.isSymbol(m_source, u'.') && state == State::AfterOperand) {
                state = State::AfterDot;
                continue;
            }
            // An operand directly after another operand, as in 'a' AS x, closes the previous chain
            // first; keywords such as AS count as names here.
            if (isName(t) || t.kind == Kind::String || t.kind == Kind::Number ||
                t.kind == Kind::Parameter) {
                if (state != State::AfterPlus && state != State::AfterDot)
                    finish();
                state = State::AfterOperand;
                hasString = hasString || t.kind == Kind::String;
                afterName = isName(t);
                continue;
            }
            // Any other token, such as "-", "*" or ",", ends the chain, so 'a' + b - c marks the
            // "+" but b - c stays arithmetic.
            finish();
            state = State::Start;
        }
        finish();
        return result;
    }

    // Used when a hint is dropped, so T (NOLOCK) becomes T without the space before the hint.
    static void chopTrailingSpace(QString &out) {
        qsizetype n = out.size();
        while (n > 0 && out.at(n - 1).isSpace())
            --n;
        out.truncate(n);
    }

    QString trimmedRewrite(int begin, int end) { return rewrite(begin, end).trimmed(); }

    // Handles a function call at the word unit u followed by the group unit g; false when
    // no rule applies.
    bool rewriteCall(const QList<Unit> &units, int u, int g, QString &out) {
        // Only the first rule with this name is tried: a false return sends the caller on to emit
        // the name as a word, and the group is then rewritten as an ordinary group.
        const QStringView name = text(units.at(u).first);
        for (const FunctionRule &rule : kFunctionRules) {
            if (name.compare(rule.name, Qt::CaseInsensitive) != 0)
                continue;
            const Unit &group = units.at(g);
            const auto arguments = argumentsOf(group);
            switch (rule.action) {
            case FunctionAction::Rename:
                out += rule.replacement;
                out += sourceBetween(units.at(u).last, group.first);
                // The whole argument text is rewritten as one scope, so ISNULL(a, 0) becomes
                // ifnull(a, 0) and nested calls inside are handled too.
                out += u'(' + rewrite(group.first + 1, group.last) + u')';
                return true;
            case FunctionAction::Left:
            case FunctionAction::Right: {
                if (arguments.size() != 2)
                    return false;
                // Each argument is rewritten alone and trimmed: LEFT(name, 3) becomes substr(name,
                // 1, 3) and RIGHT(code, 2) becomes substr(code, -(2), 2).
                const QString value = trimmedRewrite(arguments[0].first, arguments[0].second);
                const QString count = trimmedRewrite(arguments[1].first, arguments[1].second);
                if (rule.action == FunctionAction::Left)
                    out += QStringLiteral("substr(%1, 1, %2)").arg(value, count);
                else
                    out += QStringLiteral("substr(%1, -(%2), %2)").arg(value, count);
                return true;
            }
            case FunctionAction::KeywordArgument: {
                // argumentsOf always returns at least one range, so first() is valid; the keyword
                // goes as quoted text, DATEADD(day, 1, d) becoming DATEADD('day', 1, d) and
                // CONVERT(varchar(20), x) becoming CONVERT('varchar(20)', x).
                const auto [first, end] = arguments.first();
                if (!isKeywordArgument(first, end))
                    return false;
                out += name;
                out += sourceBetween(units.at(u).last, group.first);
                out += u'(';
                out += quotedText(sourceOf(first, end - 1).trimmed());
                if (arguments.size() > 1)
                    out += u',' + rewrite(arguments.at(1).first, group.last);
                out += u')';
                return true;
            }
            }
        }
        return false;
    }

    // The source text strictly between two tokens: the space between a name and its "(".
    QString sourceBetween(int before, int after) const {
        // Empty when the two tokens touch, so f(x) keeps no added space.
        return m_source.mid(token(before).end(), token(after).start - token(before).end())
            .toString();
    }

    // A keyword argument is made of words and numbers only ("day", "varchar(20)").
    bool isKeywordArgument(int first, int end) const {
        // The first significant token must be a word, after which only words, numbers, brackets
        // and commas may follow: day and varchar(20) qualify, while 1, 'day' or a + b do not, so
        // such a call stays as written.
        bool sawWord = false;
        for (int i = first; i < end; ++i) {
            const Token &t = token(i);
            if (t.isBlank())
                continue;
            const bool bracket = t.isSymbol(m_source, u'(') || t.isSymbol(m_source, u')') ||
                                 t.isSymbol(m_source, u',');
            if (t.kind == Kind::Word)
                sawWord = true;
            else if (!sawWord || !(t.kind == Kind::Number || bracket))
                return false;
        }
        return sawWord;
    }

    // SELECT [DISTINCT|ALL] TOP n at the word unit u: returns the unit of n's end and sets
    // the limit text; -1 when this SELECT has no TOP that SQLite's LIMIT can stand for.
    int topClause(const QList<Unit> &units, int u, QString &limit) {
        // Examples: SELECT DISTINCT TOP 5 a sets limit 5, SELECT TOP (:N) a sets the rewritten :N,
        // while TOP 10 PERCENT, TOP 5 WITH TIES and TOP x with a bare name return -1 and are left
        // untouched.
        int k = nextSignificant(units, m_tokens, u);
        auto wordAt = [&](int at, QLatin1StringView word) {
            return at < units.size() && !units.at(at).group &&
                   token(units.at(at).first).isWord(m_source, word);
        };
        if (wordAt(k, QLatin1StringView("DISTINCT")) || wordAt(k, QLatin1StringView("ALL")))
            k = nextSignificant(units, m_tokens, k);
        if (!wordAt(k, QLatin1StringView("TOP")))
            return -1;
        const int top = k;
        const int count = nextSignificant(units, m_tokens, top);
        if (count >= units.size())
            return -1;
        const Unit &countUnit = units.at(count);
        const int after = nextSignificant(units, m_tokens, count);
        if (wordAt(after, QLatin1StringView("PERCENT")) ||
            wordAt(after, QLatin1StringView("WITH")))
            return -1;
        if (countUnit.group) {
            limit = trimmedRewrite(countUnit.first + 1, countUnit.last);
        } else {
            const Token &t = token(countUnit.first);
            if (t.kind != Kind::Number && t.kind != Kind::Parameter)
                return -1;
            limit = t.text(m_source).toString();
        }
        return count;
    }

    // significantEnd marks the end of the last non-blank output, so a LIMIT lands before trailing
    // spaces and comments. Only the first TOP of a scope fills pendingLimit; it is flushed at each
    // ";" and at the scope's end, so a sub-query's TOP becomes a LIMIT inside its own parentheses.
    QString rewrite(int begin, int end) {
        const QList<Unit> units = unitsOf(begin, end);
        const QSet<int> concat = concatenations(units);
        QString out;
        qsizetype significantEnd = 0;
        QString pendingLimit;
        auto flushLimit = [&] {
            if (!pendingLimit.isEmpty())
                out.insert(significantEnd, QStringLiteral(" LIMIT ") + pendingLimit);
            pendingLimit.clear();
        };

        for (int u = 0; u < units.size(); ++u) {
            const Unit &unit = units.at(u);
            if (unit.group) {
                const int previous = previousSignificant(units, m_tokens, u);
                // A hint group right after a table name, T (NOLOCK), is dropped together with the
                // space before it.
                if (isHintGroup(unit) && previous >= 0 && !units.at(previous).group &&
                    isName(token(units.at(previous).first))) {
                    chopTrailingSpace(out);
                    significantEnd = out.size();
                    continue;
                }
                out += u'(' + rewrite(unit.first + 1, unit.last) + u')';
                significantEnd = out.size();
                continue;
            }
            const Token &t = token(unit.first);
            switch (t.kind) {
            case Kind::Space:
            case Kind::Comment:
                out += t.text(m_source);
                continue;
            case Kind::String:
                // The national prefix is dropped: N'abc' becomes 'abc'.
                out += t.text(m_source).mid(t.national ? 1 : 0);
                break;
            case Kind::Word:
            case Kind::BracketName:
            case Kind::QuotedName: {
                // Qualifier units are skipped, so dbo.T and db..T both become T.
                if (const int skip = qualifierLength(units, u)) {
                    u += skip - 1;
                    continue;
                }
                const int next = nextSignificant(units, m_tokens, u);
                const bool call = next < units.size() && units.at(next).group;
                if (t.kind == Kind::BracketName) {
                    const QString name = SqlTokenizer::nameValue(m_source, t);
                    // A bracketed name loses its brackets only when "(" follows with no space and
                    // the name is a plain identifier, so [f](x) becomes f(x); every other
                    // bracketed name is double-quoted, [Order Date] becoming "Order Date".
                    const bool attached = next == u + 1;
                    out += call && attached && isPlainIdentifier(name) ? name : quotedName(name);
                    break;
                }
                if (t.kind == Kind::QuotedName) {
                    out += t.text(m_source);
                    break;
                }
                // WITH (NOLOCK) is dropped whole; a WITH followed by anything else, such as a
                // common table expression name, is kept.
                if (t.isWord(m_source, QLatin1StringView("WITH")) && next < units.size() &&
                    isHintGroup(units.at(next))) {
                    chopTrailingSpace(out);
                    significantEnd = out.size();
                    u = next;
                    continue;
                }
                if (t.isWord(m_source, QLatin1StringView("SELECT"))) {
                    QString limit;
                    const int countUnit = topClause(units, u, limit);
                    if (countUnit >= 0) {
                        out += t.text(m_source);
                        // Keeps what stands between SELECT and TOP (space, DISTINCT).
                        const int top = previousSignificant(units, m_tokens, countUnit);
                        for (int k = u + 1; k < top; ++k)
                            out += text(units.at(k).first);
                        if (pendingLimit.isEmpty())
                            pendingLimit = limit;
                        // The count and the spaces after it are consumed, so SELECT TOP 5 a is
                        // written as SELECT a and the LIMIT 5 is added at the end of the
                        // statement.
                        u = countUnit;
                        while (u + 1 < units.size() && !units.at(u + 1).group &&
                               token(units.at(u + 1).first).kind == Kind::Space)
                            ++u;
                        significantEnd = out.size();
                        continue;
                    }
                }
                // On success the call's group is already written, so the loop moves past it.
                if (call && rewriteCall(units, u, next, out)) {
                    u = next;
                    significantEnd = out.size();
                    continue;
                }
                bool replaced = false;
                for (const WordRule &rule : kWordRules) {
                    if (t.text(m_source).compare(rule.word, Qt::CaseInsensitive) == 0) {
                        out += rule.replacement;
                        replaced = true;
                        break;
                    }
                }
                if (!replaced)
                    out += t.text(m_source);
                break;
            }
            case Kind::Symbol:
                // A "+" marked by concatenations becomes SQLite's string operator: 'A' + x becomes
                // 'A' || x.
                if (concat.contains(unit.first)) {
                    out += QStringLiteral("||");
                } else if (t.isSymbol(m_source, u';')) {
                    flushLimit();
                    out += u';';
                } else {
                    out += t.text(m_source);
                }
                break;
            case Kind::Number:
            case Kind::Parameter:
                out += t.text(m_source);
                break;
            }
            significantEnd = out.size();
        }
        flushLimit();
        return out;
    }

    QStringView m_source;
    QList<Token> m_tokens;
    QList<int> m_match;
};

// Reads "[EXEC[UTE]] [db.][dbo.]name [arg {, arg}] [;]" where an argument is
// "[@NAME =] value [OUTPUT]" and a value a ":NAME" parameter, a string, a number, NULL,
// DEFAULT or a bare word (T-SQL takes it as a string).
class CallParser {
public:
    // Blank tokens are dropped up front, so the position steps only over significant tokens.
    CallParser(QStringView source, const QList<Token> &tokens) : m_source(source) {
        for (const Token &t : tokens) {
            if (!t.isBlank())
                m_tokens.append(t);
        }
    }

    // No call when the first token is not a word, or when it is a statement keyword or an
    // @variable. Text starting with EXEC or EXECUTE must parse or a DbError is thrown; a bare
    // first word that does not parse falls back to SQL. EXEC dbo.P :A, 5 and P 'x' are both calls.
    std::optional<TsqlAdapter::ProcedureCall> parse() {
        if (m_tokens.isEmpty() || m_tokens.first().kind != Kind::Word)
            return std::nullopt;
        const QStringView first = m_tokens.first().text(m_source);
        const bool exec = first.compare(QLatin1StringView("EXEC"), Qt::CaseInsensitive) == 0 ||
                          first.compare(QLatin1StringView("EXECUTE"), Qt::CaseInsensitive) == 0;
        if (!exec && (containsWord(kStatementKeywords, first) || first.startsWith(u'@')))
            return std::nullopt;
        m_position = exec ? 1 : 0;
        TsqlAdapter::ProcedureCall call;
        const bool read = readName(call.name) && readArguments(call.arguments);
        if (read)
            return call;
        if (exec) {
            // The message quotes at most the first 80 characters of the text, with whitespace
            // collapsed.
            throw DbError(QStringLiteral("Saklı yordam çağrısı anlaşılamadı: %1")
                              .arg(m_source.left(80).toString().simplified()));
        }
        return std::nullopt;
    }

private:
    const Token *current() const {
        return m_position < m_tokens.size() ? &m_tokens.at(m_position) : nullptr;
    }
    bool atSymbol(char16_t symbol) const {
        return current() && current()->isSymbol(m_source, symbol);
    }
    bool atWord(QLatin1StringView word) const {
        return current() && current()->isWord(m_source, word);
    }

    // Each dotted part replaces the name, so db.dbo.P and db..P both give P; a trailing dot, as in
    // P., is accepted.
    bool readName(QString &name) {
        const Token *t = current();
        if (!t || !isName(*t) || t->text(m_source).startsWith(u'@'))
            return false;
        name = nameOf(*t);
        ++m_position;
        while (atSymbol(u'.')) {
            ++m_position;
            if (current() && isName(*current()) && !atSymbol(u'.')) {
                name = nameOf(*current());
                ++m_position;
            }
        }
        return true;
    }

    // A word is taken as written, a bracketed or quoted name by its inner value.
    QString nameOf(const Token &t) const {
        return t.kind == Kind::Word ? t.text(m_source).toString()
                                    : SqlTokenizer::nameValue(m_source, t);
    }

    // A call with nothing after the name has no arguments; otherwise arguments must be separated
    // by commas, and anything else after an argument fails the parse.
    bool readArguments(QList<TsqlAdapter::ProcedureArgument> &arguments) {
        if (atEnd())
            return true;
        for (;;) {
            TsqlAdapter::ProcedureArgument argument;
            if (!readArgument(argument))
                return false;
            arguments.append(argument);
            if (atEnd())
                return true;
            if (!atSymbol(u','))
                return false;
            ++m_position;
        }
    }

    // The end of the text, after an optional ";".
    bool atEnd() {
        // A ";" counts as the end only when it is the last token; a ";" followed by more text
        // fails the parse.
        if (atSymbol(u';') && m_position + 1 == m_tokens.size())
            ++m_position;
        return m_position >= m_tokens.size();
    }

    bool readArgument(TsqlAdapter::ProcedureArgument &argument) {
        const Token *t = current();
        // @NAME = value gives a named argument with the name upper-cased; without the "=" the
        // argument is positional, and an @ word then fails as a value.
        if (t && t->kind == Kind::Word && t->text(m_source).startsWith(u'@') &&
            m_position + 1 < m_tokens.size() &&
            m_tokens.at(m_position + 1).isSymbol(m_source, u'=')) {
            argument.parameterName = t->text(m_source).toString().toUpper();
            m_position += 2;
        }
        if (!readValue(argument))
            return false;
        // OUTPUT or OUT is consumed but not recorded in the argument.
        if (atWord(QLatin1StringView("OUTPUT")) || atWord(QLatin1StringView("OUT")))
            ++m_position;
        return true;
    }

    bool readValue(TsqlAdapter::ProcedureArgument &argument) {
        QString sign;
        // A sign is accepted only before a number and becomes part of its text, so -5 gives the
        // qlonglong -5.
        if (atSymbol(u'-') || atSymbol(u'+')) {
            sign = current()->text(m_source).toString();
            ++m_position;
            if (!current() || current()->kind != Kind::Number)
                return false;
        }
        const Token *t = current();
        if (!t)
            return false;
        switch (t->kind) {
        case Kind::Parameter:
            argument.bindName = SqlTokenizer::parameterName(m_source, *t).toString();
            break;
        case Kind::String:
            argument.literal = SqlTokenizer::stringValue(m_source, *t);
            break;
        case Kind::Number:
            argument.literal = numberValue(sign + t->text(m_source).toString());
            break;
        case Kind::Word:
            // A variable cannot have a value here: there is no batch around the call.
            if (t->text(m_source).startsWith(u'@'))
                return false;
            // DEFAULT sets useDefault, NULL leaves literal unset, and any other bare word is
            // passed as its own text, so EXEC P abc passes the string abc.
            if (t->isWord(m_source, QLatin1StringView("DEFAULT")))
                argument.useDefault = true;
            else if (!t->isWord(m_source, QLatin1StringView("NULL")))
                argument.literal = t->text(m_source).toString();
            break;
        default:
            return false;
        }
        ++m_position;
        return true;
    }

    // Text without "." or an exponent is tried as qlonglong first; text too big for that, or with
    // "." or "e", becomes a double, and text neither accepts stays a string. "12" gives 12, "1.5"
    // gives 1.5, "1e3" gives 1000.0.
    static QVariant numberValue(const QString &text) {
        bool ok = false;
        if (!text.contains(u'.') && !text.contains(u'e', Qt::CaseInsensitive)) {
            const qlonglong integer = text.toLongLong(&ok);
            if (ok)
                return integer;
        }
        const double real = text.toDouble(&ok);
        return ok ? QVariant(real) : QVariant(text);
    }

    QStringView m_source;
    QList<Token> m_tokens;
    qsizetype m_position = 0;
};

// Keeps the first spelling of each name and drops later ones that differ only in case: :a, :B, :A
// gives a, B.
QStringList parameterNamesOf(QStringView source, const QList<Token> &tokens) {
    QStringList names;
    QSet<QString> seen;
    for (const Token &t : tokens) {
        if (t.kind != Kind::Parameter)
            continue;
        const QString name = SqlTokenizer::parameterName(source, t).toString();
        if (!seen.contains(name.toUpper())) {
            seen.insert(name.toUpper());
            names.append(name);
        }
    }
    return names;
}

} // namespace

TsqlAdapter::TsqlAdapter(int cacheCapacity) : m_cache(cacheCapacity) {}

TsqlAdapter::Translation TsqlAdapter::translate(const QString &text) {
    // The key is the exact text, so texts that differ only in case or spacing are translated and
    // cached separately.
    if (auto cached = m_cache.find(text))
        return *cached;
    Rewriter rewriter(text);
    Translation translation;
    // The parser reads the tokens the rewriter already made, so the text is tokenized only once.
    translation.procedureCall = CallParser(text, rewriter.tokens()).parse();
    if (translation.procedureCall) {
        // For a call, only its bind arguments count as parameters, deduplicated
        // case-insensitively, and sql is left unset.
        for (const ProcedureArgument &argument : translation.procedureCall->arguments) {
            if (!argument.bindName.isEmpty() &&
                !translation.parameterNames.contains(argument.bindName, Qt::CaseInsensitive))
                translation.parameterNames.append(argument.bindName);
        }
    } else {
        translation.sql = rewriter.run();
        // Names come from the original tokens, so their order follows the T-SQL text even when a
        // TOP count moves into a trailing LIMIT.
        translation.parameterNames = parameterNamesOf(text, rewriter.tokens());
    }
    // A DbError from the call parser is thrown before this point, so a failing text is never
    // cached and fails again on each call.
    m_cache.insert(text, translation);
    return translation;
}

} // namespace db
