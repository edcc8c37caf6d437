#include "NumberFormat.h"

#include "DisplayFormatTokens.h"

#include <QStringView>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>

namespace {

constexpr QChar kDecimalSeparator = u',';
constexpr QChar kThousandsSeparator = u'.';
// A width or precision above this in a specifier is a typing error, not a wish.
constexpr int kMaxSpecNumber = 999;
// Significant digits of the shortest form.
constexpr int kShortestDigits = 15;

// A finite value as decimal text: 0.d1d2d3... x 10^point. Working on the text of the value's
// shortest round-trip form is what makes 0.125 and 2.675 round the way a person expects.
// A shortest form has at most 17 digits, so the text lives in the object, not on the heap.
struct Decimal {
    std::array<char, 24> digits{}; // no leading or trailing zeros
    int count = 0;                 // digits in use; none for zero
    int point = 0; // digits before the decimal point; negative or past the end allowed
    bool negative = false;

    bool isZero() const { return count == 0; }
    char at(int index) const { return digits[static_cast<size_t>(index)]; }
    // The digit at `index` counted from the first significant one; zeros outside the text.
    QChar digitAt(int index) const {
        return QLatin1Char(index >= 0 && index < count ? at(index) : '0');
    }
    void dropTrailingZeros() {
        while (count > 0 && at(count - 1) == '0') {
            --count;
        }
        if (count == 0) {
            point = 0;
        }
    }
};

Decimal toDecimal(double value) {
    Decimal d;
    if (value == 0) {
        return d; // also negative zero: it prints as zero
    }
    d.negative = value < 0;
    char text[64];
    const auto result = std::to_chars(std::begin(text), std::end(text), std::fabs(value),
                                      std::chars_format::scientific);
    // The text is "d.ddde+XX" or "de-XX".
    const char *p = text;
    for (; p != result.ptr && *p != 'e'; ++p) {
        if (*p != '.' && d.count < static_cast<int>(d.digits.size())) {
            d.digits[static_cast<size_t>(d.count++)] = *p;
        }
    }
    int exponent = 0;
    if (p != result.ptr) {
        ++p;
        if (p != result.ptr && *p == '+') {
            ++p;
        }
        std::from_chars(p, result.ptr, exponent);
    }
    d.point = exponent + 1;
    d.dropTrailingZeros();
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero on the digit after them.
void roundAt(Decimal &d, int keep) {
    if (keep >= d.count) {
        return;
    }
    if (keep < 0) {
        d.count = 0; // the first digit lies below the rounding digit: less than half
        d.point = 0;
        return;
    }
    const bool up = d.at(keep) >= '5';
    d.count = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.at(i) == '9') {
            --i; // the nines become trailing zeros and are dropped below
        }
        if (i < 0) {
            d.digits[0] = '1';
            d.count = 1;
            ++d.point;
            return;
        }
        ++d.digits[static_cast<size_t>(i)];
        d.count = i + 1;
    }
    d.dropTrailingZeros();
}

void roundToDecimals(Decimal &d, int decimals) {
    if (!d.isZero()) {
        roundAt(d, d.point + decimals);
    }
}

// The integer part of a magnitude, zero padded on the left to at least `minDigits`.
struct WholeDigits {
    const Decimal &d;
    int size;
    int padding;

    WholeDigits(const Decimal &decimal, int minDigits)
        : d(decimal), size(std::max(std::max(decimal.point, 0), minDigits)),
          padding(size - std::max(decimal.point, 0)) {}
    QChar operator[](int i) const { return i < padding ? QChar(u'0') : d.digitAt(i - padding); }
    // Writes digits [from, to), with a thousands separator after each group when grouping.
    void write(QString &out, int from, int to, bool grouping) const {
        for (int i = from; i < to; ++i) {
            out += (*this)[i];
            const int right = size - 1 - i;
            if (grouping && right > 0 && right % 3 == 0) {
                out += kThousandsSeparator;
            }
        }
    }
};

// Fixed notation of an already rounded magnitude with exactly `decimals` decimals.
QString fixedText(const Decimal &d, int decimals, bool grouping) {
    const WholeDigits whole(d, 1);
    QString out;
    out.reserve(whole.size + whole.size / 3 + decimals + 2);
    whole.write(out, 0, whole.size, grouping);
    if (decimals > 0) {
        out += kDecimalSeparator;
        for (int j = 0; j < decimals; ++j) {
            out += d.digitAt(d.point + j);
        }
    }
    return out;
}

// The shortest form with at most `precision` significant digits, magnitude only.
QString generalText(Decimal d, int precision) {
    roundAt(d, precision);
    if (d.isZero()) {
        return QStringLiteral("0");
    }
    const int exponent = d.point - 1;
    if (exponent > precision || exponent < -5) {
        QString out = d.digitAt(0);
        if (d.count > 1) {
            out += kDecimalSeparator;
            out += QLatin1String(d.digits.data() + 1, d.count - 1);
        }
        return out + u'E' + QString::number(exponent);
    }
    return fixedText(d, std::max(0, d.count - d.point), false);
}

// Scientific notation with `precision` significant digits: "1,50E+003", magnitude only.
QString exponentText(Decimal d, int precision) {
    roundAt(d, precision);
    const int exponent = d.isZero() ? 0 : d.point - 1;
    QString out = d.digitAt(0);
    if (precision > 1) {
        out += kDecimalSeparator;
        for (int i = 1; i < precision; ++i) {
            out += d.digitAt(i);
        }
    }
    out += u'E';
    out += exponent < 0 ? u'-' : u'+';
    out += QString::number(std::abs(exponent)).rightJustified(3, u'0');
    return out;
}

QString nonFiniteText(double value) {
    if (std::isnan(value)) {
        return QStringLiteral("NAN");
    }
    return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
}

// One section of a display format, read into the pieces the output is built from. The
// pieces point into the format text, which outlives the section.
struct Section {
    enum class Kind { Literal, IntDigit, Point, FracDigit, Exponent };
    struct Token {
        Kind kind;
        QStringView text; // literal text, or the exponent letter
    };

    QVarLengthArray<Token, 24> tokens;
    qsizetype literalSize = 0;
    int intPlaceholders = 0;
    int minIntDigits = 0; // every placeholder from the first '0' on shows a digit
    int fracPlaceholders = 0;
    int minFracDigits = 0; // every placeholder up to the last '0' shows a digit
    bool grouping = false;
    bool scientific = false;
    bool exponentPlus = false; // E+ writes the sign of a positive exponent, E- does not
    int exponentDigits = 0;

    void add(Kind kind, QStringView text = {}) {
        tokens.append({kind, text});
        literalSize += text.size();
    }
};

Section parseSection(QStringView text) {
    Section s;
    bool inFraction = false;
    int firstIntZero = -1;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (DisplayFormatTokens::isQuote(c)) {
            const qsizetype close = text.indexOf(c, i + 1);
            const qsizetype end = close < 0 ? n : close;
            s.add(Section::Kind::Literal, text.sliced(i + 1, end - i - 1));
            i = end;
        } else if (s.scientific) {
            s.add(Section::Kind::Literal, text.sliced(i, 1)); // all after the exponent is text
        } else if (c == u'0' || c == u'#') {
            if (inFraction) {
                ++s.fracPlaceholders;
                if (c == u'0') {
                    s.minFracDigits = s.fracPlaceholders;
                }
                s.add(Section::Kind::FracDigit);
            } else {
                if (c == u'0' && firstIntZero < 0) {
                    firstIntZero = s.intPlaceholders;
                }
                ++s.intPlaceholders;
                s.add(Section::Kind::IntDigit);
            }
        } else if (c == u'.') {
            if (!inFraction) { // a second point is ignored
                inFraction = true;
                s.add(Section::Kind::Point);
            }
        } else if (c == u',') {
            s.grouping = true;
        } else if ((c == u'E' || c == u'e') && i + 1 < n &&
                   (text[i + 1] == u'+' || text[i + 1] == u'-')) {
            s.scientific = true;
            s.exponentPlus = text[i + 1] == u'+';
            qsizetype j = i + 2;
            while (j < n && text[j] == u'0') {
                ++j;
            }
            s.exponentDigits = static_cast<int>(j - i - 2);
            s.add(Section::Kind::Exponent, text.sliced(i, 1));
            i = j - 1;
        } else {
            s.add(Section::Kind::Literal, text.sliced(i, 1));
        }
    }
    s.minIntDigits = firstIntZero < 0 ? 0 : s.intPlaceholders - firstIntZero;
    return s;
}

// The sections of a format; only the first three count.
struct SectionTexts {
    QList<QStringView> texts;
    int count = 0;

    explicit SectionTexts(QStringView format)
        : texts(DisplayFormatTokens::numberSections(format)), count(int(texts.size())) {}
    QStringView operator[](int index) const { return texts[index]; }
};

// The magnitude rounded the way the section shows it.
Decimal roundedFor(const Section &s, Decimal d) {
    if (s.scientific) {
        roundAt(d, std::max(1, s.intPlaceholders) + s.fracPlaceholders);
    } else {
        roundToDecimals(d, s.fracPlaceholders);
    }
    return d;
}

// Writes a rounded magnitude with a section.
QString render(const Section &s, Decimal d) {
    QString exponent;
    if (s.scientific) {
        const int wholeDigits = std::max(1, s.intPlaceholders);
        int power = 0;
        if (!d.isZero()) {
            power = d.point - wholeDigits;
            d.point = wholeDigits;
        }
        if (power < 0) {
            exponent += u'-';
        } else if (s.exponentPlus) {
            exponent += u'+';
        }
        exponent += QString::number(std::abs(power)).rightJustified(s.exponentDigits, u'0');
    }

    const WholeDigits whole(d, s.minIntDigits);
    int fractionSize = s.fracPlaceholders;
    while (fractionSize > s.minFracDigits && d.digitAt(d.point + fractionSize - 1) == u'0') {
        --fractionSize;
    }

    QString out;
    out.reserve(whole.size + whole.size / 3 + fractionSize + s.literalSize + exponent.size() + 1);
    int intLeft = s.intPlaceholders; // placeholders not yet written, this one included
    bool wroteLeading = false;
    int fracIndex = 0;
    for (const Section::Token &t : s.tokens) {
        switch (t.kind) {
        case Section::Kind::Literal:
            out += t.text;
            break;
        case Section::Kind::IntDigit:
            if (!wroteLeading) { // digits beyond the placeholders go in front of the first
                whole.write(out, 0, whole.size - intLeft, s.grouping);
                wroteLeading = true;
            }
            if (whole.size >= intLeft) {
                whole.write(out, whole.size - intLeft, whole.size - intLeft + 1, s.grouping);
            }
            --intLeft;
            break;
        case Section::Kind::Point:
            if (s.intPlaceholders == 0) {
                whole.write(out, 0, whole.size, s.grouping);
            }
            if (fractionSize > 0) {
                out += kDecimalSeparator;
            }
            break;
        case Section::Kind::FracDigit:
            if (fracIndex < fractionSize) {
                out += d.digitAt(d.point + fracIndex);
            }
            ++fracIndex;
            break;
        case Section::Kind::Exponent:
            out += t.text;
            out += exponent;
            break;
        }
    }
    return out;
}

// Reads a run of digits at `i`; false when the number is too large to be meant.
bool readNumber(const QString &text, qsizetype &i, int &number) {
    number = 0;
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) {
        number = number * 10 + (text[i].unicode() - u'0');
        if (number > kMaxSpecNumber) {
            return false;
        }
        ++i;
    }
    return true;
}

struct Specifier {
    bool leftAlign = false;
    int width = 0;
    int precision = -1; // -1: the type's default
    char16_t type = 0;
};

QString specifierText(const Specifier &spec, double value) {
    if (!std::isfinite(value)) {
        return nonFiniteText(value);
    }
    Decimal d = toDecimal(value);
    const bool negative = d.negative;
    d.negative = false;
    QString body;
    switch (spec.type) {
    case u'n':
    case u'f': {
        const int decimals = spec.precision < 0 ? 2 : spec.precision;
        roundToDecimals(d, decimals);
        body = fixedText(d, decimals, spec.type == u'n');
        break;
    }
    case u'd':
        if (d.point <= 0) {
            d = Decimal{};
        } else if (d.count > d.point) {
            d.count = d.point; // truncated toward zero
        }
        body = fixedText(d, 0, false);
        if (body.size() < spec.precision) {
            body.prepend(QString(spec.precision - body.size(), u'0'));
        }
        break;
    case u'g':
        body = generalText(d, spec.precision < 0 ? kShortestDigits : std::max(1, spec.precision));
        break;
    default: // 'e'
        body = exponentText(d, spec.precision < 0 ? kShortestDigits : std::max(1, spec.precision));
        break;
    }
    // Rounding may have left nothing but zeros; those never carry a minus.
    if (negative && !d.isZero()) {
        body.prepend(u'-');
    }
    return body;
}

} // namespace

QString NumberFormat::formatFloat(const QString &format, double value) {
    if (!std::isfinite(value)) {
        return nonFiniteText(value);
    }
    if (format.isEmpty()) {
        return shortest(value);
    }
    const SectionTexts texts(format);
    const int zeroSection = texts.count >= 3 && !texts[2].isEmpty() ? 2 : 0;

    Decimal d = toDecimal(value);
    const bool negative = d.negative;
    d.negative = false;
    int chosen = 0;
    bool minus = false;
    if (d.isZero()) {
        chosen = zeroSection;
    } else if (negative) {
        // The negative section writes its own sign; without one the positive gets a '-'.
        if (texts.count >= 2 && !texts[1].isEmpty()) {
            chosen = 1;
        } else {
            minus = true;
        }
    }
    Section section = parseSection(texts[chosen]);
    const Decimal rounded = roundedFor(section, d);
    if (rounded.isZero() && !d.isZero()) { // what shows as zero is zero: no "-0,00"
        minus = false;
        if (chosen != zeroSection) {
            chosen = zeroSection;
            section = parseSection(texts[chosen]);
        }
    }
    const QString body = render(section, rounded);
    return minus ? u'-' + body : body;
}

QString NumberFormat::format(const QString &spec, double value) {
    QString before;
    QString after;
    QString *text = &before;
    Specifier s;
    bool found = false;
    const qsizetype n = spec.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (spec[i] != u'%') {
            *text += spec[i];
            continue;
        }
        if (i + 1 < n && spec[i + 1] == u'%') {
            *text += u'%';
            ++i;
            continue;
        }
        if (found) {
            return spec; // a second specifier has no value to show
        }
        ++i;
        if (i < n && spec[i] == u'-') {
            s.leftAlign = true;
            ++i;
        }
        if (!readNumber(spec, i, s.width)) {
            return spec;
        }
        if (i < n && spec[i] == u'.') {
            ++i;
            if (!readNumber(spec, i, s.precision)) {
                return spec;
            }
        }
        if (i >= n) {
            return spec;
        }
        s.type = spec[i].toLower().unicode();
        if (!QStringView(u"nfged").contains(QChar(s.type))) {
            return spec;
        }
        found = true;
        text = &after;
    }
    if (!found) {
        return before;
    }
    QString body = specifierText(s, value);
    if (body.size() < s.width) {
        body = s.leftAlign ? body.leftJustified(s.width) : body.rightJustified(s.width);
    }
    return before + body + after;
}

QString NumberFormat::shortest(double value) {
    if (!std::isfinite(value)) {
        return nonFiniteText(value);
    }
    Decimal d = toDecimal(value);
    const bool negative = d.negative;
    d.negative = false;
    const QString body = generalText(d, kShortestDigits);
    return negative ? u'-' + body : body;
}

namespace {

// Nearest whole number, a tie going to the even one; independent of the FPU rounding mode.
template <typename Real> Real halfEven(Real x) {
    const Real below = std::floor(x);
    const Real rest = x - below; // exact for binary floating point
    if (rest < Real(0.5)) {
        return below;
    }
    if (rest > Real(0.5)) {
        return below + 1;
    }
    return std::fmod(below, Real(2)) == 0 ? below : below + 1;
}

} // namespace

double NumberFormat::round2(double value) {
    // From 2^52 on a double has no fraction left to round.
    if (!std::isfinite(value) || std::fabs(value) >= 0x1p52) {
        return value;
    }
    // The product of a double (53 bits) and 100 (7 bits) fits a 64-bit long double mantissa,
    // so it is exact and a value just below a tie cannot be pushed onto it.
    static_assert(std::numeric_limits<long double>::digits >= 60,
                  "round2 needs a long double wider than double");
    const long double hundredths = halfEven(static_cast<long double>(value) * 100.0L);
    // A whole number below 2^53 converts exactly and the division then rounds only once.
    const double result = std::fabs(hundredths) < 0x1p53L
                              ? static_cast<double>(hundredths) / 100.0
                              : static_cast<double>(hundredths / 100.0L);
    return result == 0 ? 0.0 : result;
}

double NumberFormat::roundHalfEven(double value) {
    if (!std::isfinite(value)) {
        return value;
    }
    const double result = halfEven(value);
    return result == 0 ? 0.0 : result;
}
