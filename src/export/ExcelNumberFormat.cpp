#include "ExcelNumberFormat.h"

#include "core/DisplayFormatTokens.h"

#include <QList>
#include <QStringView>

namespace {

const QString kShortDate = QStringLiteral("dd.mm.yyyy");
const QString kLongTime = QStringLiteral("hh:mm:ss");
// Excel shows day and month names in the language of this locale id: Turkish.
const QString kTurkishNames = QStringLiteral("[$-41F]");

// Collects an Excel code: codes go in as they are; literal text is held back and written so
// that Excel shows it as text, quoted unless Excel shows the character as itself anyway.
class ExcelCode {
public:
    // `plain` lists the characters that Excel shows as themselves in this kind of code.
    explicit ExcelCode(QStringView plain) : m_plain(plain) {}

    void literal(QStringView text) { m_pending += text; }
    void code(QStringView text) {
        flush();
        m_out += text;
    }
    bool endsWith(QStringView text) {
        flush();
        return m_out.endsWith(text);
    }
    QString take() {
        flush();
        return m_out;
    }

private:
    void flush() {
        bool quoted = false;
        for (const QChar c : std::as_const(m_pending)) {
            const bool plain = m_plain.contains(c);
            if (quoted && (plain || c == u'"')) {
                m_out += u'"';
                quoted = false;
            }
            if (plain) {
                m_out += c;
            } else if (c == u'"') {
                m_out += QStringLiteral("\\\"");
            } else {
                if (!quoted) {
                    m_out += u'"';
                    quoted = true;
                }
                m_out += c;
            }
        }
        if (quoted) {
            m_out += u'"';
        }
        m_pending.clear();
    }

    QStringView m_plain;
    QString m_out;
    QString m_pending;
};

// '/' is left out: between digits Excel would read a fraction.
constexpr QStringView kNumberPlain = u"$-+():!^&~{}<>= ";
// In a date code '.' and ',' are text too ("dd.mm.yyyy"); '/' would be the machine's separator.
constexpr QStringView kDatePlain = u"$-+():!^&~{}<>= .,";

// The sections of a number format split at ';' outside quotes; the lists read three at most.
// What a number section holds, read in one pass before it is written in a second.
struct SectionShape {
    int intPlaceholders = 0;
    int firstIntZero = -1; // from this placeholder on every one shows a digit
    int fracPlaceholders = 0;
    int minFracDigits = 0; // up to the last '0' every one shows a digit
    bool grouping = false;
};

// Walks a section the way the lists read it and hands each piece to `visit`: literal text,
// '0'/'#' of the whole or the fraction part, the decimal point, or an exponent with its sign
// and digit count.
template <typename Visit> void walkSection(QStringView text, Visit &&visit) {
    bool inFraction = false;
    bool afterExponent = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (DisplayFormatTokens::isQuote(c)) {
            const qsizetype close = text.indexOf(c, i + 1);
            const qsizetype end = close < 0 ? n : close;
            visit.literal(text.sliced(i + 1, end - i - 1));
            i = end;
        } else if (afterExponent) {
            visit.literal(text.sliced(i, 1));
        } else if (c == u'0' || c == u'#') {
            if (inFraction) {
                visit.fracDigit(c == u'0');
            } else {
                visit.intDigit(c == u'0');
            }
        } else if (c == u'.') {
            if (!inFraction) {
                inFraction = true;
                visit.point();
            }
        } else if (c == u',') {
            visit.grouping();
        } else if ((c == u'E' || c == u'e') && i + 1 < n &&
                   (text[i + 1] == u'+' || text[i + 1] == u'-')) {
            qsizetype j = i + 2;
            while (j < n && text[j] == u'0') {
                ++j;
            }
            visit.exponent(text[i + 1], int(j - i - 2));
            afterExponent = true;
            i = j - 1;
        } else {
            visit.literal(text.sliced(i, 1));
        }
    }
}

struct ShapeReader {
    SectionShape shape;

    void literal(QStringView) {}
    void intDigit(bool zero) {
        if (zero && shape.firstIntZero < 0) {
            shape.firstIntZero = shape.intPlaceholders;
        }
        ++shape.intPlaceholders;
    }
    void fracDigit(bool zero) {
        ++shape.fracPlaceholders;
        if (zero) {
            shape.minFracDigits = shape.fracPlaceholders;
        }
    }
    void point() {}
    void grouping() { shape.grouping = true; }
    void exponent(QChar, int) {}
};

struct SectionWriter {
    const SectionShape &shape;
    ExcelCode out{kNumberPlain};
    int intIndex = 0;
    int fracIndex = 0;

    void literal(QStringView text) { out.literal(text); }
    void intDigit(bool) {
        // Excel groups when a comma stands between two digit placeholders; where the list's
        // format put its comma does not matter. It goes where a reader expects it, three
        // places from the right, with optional placeholders added in front when needed.
        if (shape.grouping) {
            if (intIndex == 0 && shape.intPlaceholders < 4) {
                out.code(u"#,");
                out.code(QString(3 - shape.intPlaceholders, u'#'));
            } else if (intIndex == shape.intPlaceholders - 3) {
                out.code(u",");
            }
        }
        const bool zero = shape.firstIntZero >= 0 && intIndex >= shape.firstIntZero;
        out.code(zero ? u"0" : u"#");
        ++intIndex;
    }
    void fracDigit(bool) {
        out.code(fracIndex < shape.minFracDigits ? u"0" : u"#");
        ++fracIndex;
    }
    void point() {
        if (shape.grouping && shape.intPlaceholders == 0) {
            out.code(u"#,###");
        }
        // A point with no decimals after it shows nothing in the lists; Excel would show it.
        if (shape.fracPlaceholders > 0) {
            out.code(u".");
        }
    }
    void grouping() {}
    void exponent(QChar sign, int digits) {
        out.code(sign == u'+' ? u"E+" : u"E-");
        out.code(QString(std::max(1, digits), u'0'));
    }
};

QString numberSection(QStringView text) {
    ShapeReader reader;
    walkSection(text, reader);
    SectionWriter writer{reader.shape};
    walkSection(text, writer);
    return writer.out.take();
}

} // namespace

QString ExcelNumberFormat::fromNumberFormat(const QString &displayFormat) {
    if (displayFormat.isEmpty()) {
        return general();
    }
    const QList<QStringView> sections = DisplayFormatTokens::numberSections(displayFormat);
    const QString positive = numberSection(sections[0]);
    const bool hasNegative = sections.size() >= 2 && !sections[1].isEmpty();
    const bool hasZero = sections.size() >= 3 && !sections[2].isEmpty();
    // An empty section would show nothing in Excel, while the lists fall back to the first
    // section (with a minus for negatives), so empty sections are filled in or left out.
    QString code = positive;
    if (hasNegative || hasZero) {
        code += u';';
        code += hasNegative ? numberSection(sections[1]) : u'-' + positive;
    }
    if (hasZero) {
        code += u';' + numberSection(sections[2]);
    }
    return code.isEmpty() ? general() : code;
}

QString ExcelNumberFormat::fromDateFormat(const QString &displayFormat, bool withTime) {
    if (displayFormat.isEmpty()) {
        return withTime ? kShortDate + u' ' + kLongTime : kShortDate;
    }
    ExcelCode out(kDatePlain);
    bool names = false;
    for (const DisplayFormatTokens::DateToken &token :
         DisplayFormatTokens::dateTokens(displayFormat)) {
        if (token.kind == DisplayFormatTokens::DateToken::Kind::Literal) {
            out.literal(token.text);
            continue;
        }
        if (token.kind == DisplayFormatTokens::DateToken::Kind::DateSeparator) {
            out.literal(u".");
            continue;
        }
        const qsizetype count = token.count;
        switch (token.letter) {
        case u'D':
            if (count <= 4) {
                out.code(QString(count, u'd'));
                names = names || count >= 3;
            } else if (count == 5) {
                out.code(kShortDate);
            } else {
                out.code(u"d mmmm yyyy dddd");
                names = true;
            }
            break;
        case u'M':
            out.code(QString(std::min<qsizetype>(count, 4), u'm'));
            names = names || count >= 3;
            break;
        case u'Y':
            out.code(count <= 2 ? u"yy" : u"yyyy");
            break;
        case u'H':
            out.code(count == 1 ? u"h" : u"hh");
            break;
        case u'N':
            out.code(count == 1 ? u"m" : u"mm");
            break;
        case u'S':
            out.code(count == 1 ? u"s" : u"ss");
            break;
        case u'Z':
            // Excel shows milliseconds only as a fraction of the seconds ("ss.000").
            if (out.endsWith(u"s.")) {
                out.code(u"000");
            }
            break;
        case u'T':
            out.code(count == 1 ? QStringView(u"hh:mm") : QStringView(kLongTime));
            break;
        case u'C':
            out.code(kShortDate + u' ' + kLongTime);
            break;
        default:
            out.literal(token.text);
            break;
        }
    }
    const QString code = out.take();
    return names ? kTurkishNames + code : code;
}
