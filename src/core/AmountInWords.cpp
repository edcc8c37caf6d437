/*
 * Spells an amount of money in capital Turkish words for lira and kuruş. The amount is made finite
 * and non-negative, written as plain decimal text and split at the point. The integer part becomes
 * 18 digits, read as six groups of three and spelled from the digit, tens and scale tables. The
 * first two decimals become the kuruş. For 1234,5 this gives "BİNİKİYÜZOTUZDÖRT.TL / ELLİ.KR ".
 */
#include "AmountInWords.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

// Index 0 is empty so a zero digit adds nothing; a zero amount therefore gives ".TL / .KR ".
const std::array<const char16_t *, 10> kDigits = {u"",    u"BİR",  u"İKİ",  u"ÜÇ",    u"DÖRT",
                                                  u"BEŞ", u"ALTI", u"YEDİ", u"SEKİZ", u"DOKUZ"};
const std::array<const char16_t *, 10> kTens = {
    u"", u"ON", u"YİRMİ", u"OTUZ", u"KIRK", u"ELLİ", u"ALTMIŞ", u"YETMİŞ", u"SEKSEN", u"DOKSAN"};
// Ordered from the highest group down, so kScales[group] matches the group index in text(); the
// units group has no scale word.
const std::array<const char16_t *, 6> kScales = {u"KATRİLYON", u"TRİLYON", u"MİLYAR",
                                                 u"MİLYON",    u"BİN",     u""};

int digitAt(const QString &digits, qsizetype index) {
    return digits.at(index).unicode() - u'0';
}

// The amount as plain decimal text without thousands separators and without an exponent,
// to 15 significant digits: a sum such as 0,7 + 0,1 is 0,79999999999999993 in binary and is
// meant as 0,80. Amounts too large or too small for that text without an exponent are
// written exactly.
QString plainDecimalText(double amount) {
    constexpr int kSignificantDigits = 15;
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::general,
                                kSignificantDigits);
    if (std::find(buffer, result.ptr, 'e') != result.ptr)
        result = std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

} // namespace

QString AmountInWords::text(double amount, int mode) {
    if (!std::isfinite(amount))
        amount = 0;
    const QString number = plainDecimalText(std::fabs(amount));
    const qsizetype point = number.indexOf(u'.');
    QString integerPart = point < 0 ? number : number.left(point);
    // The decimals are cut, not rounded: 12,349 gives "34", and 12,5 gives "5", which is padded
    // below to "50".
    QString kurus = point < 0 ? QStringLiteral("00") : number.mid(point + 1, 2);
    kurus = kurus.leftJustified(2, u'0');
    // right(18) keeps the lowest 18 digits and rightJustified pads with zeros, so digitAt can read
    // all six groups of even a small amount such as 1234.
    integerPart = integerPart.right(18).rightJustified(18, u'0');

    QString lira;
    for (int group = 0; group < 6; ++group) {
        const int hundreds = digitAt(integerPart, group * 3);
        const int tens = digitAt(integerPart, group * 3 + 1);
        const int units = digitAt(integerPart, group * 3 + 2);
        QString words;
        // A hundred is said without "BİR": 100 is "YÜZ", 200 is "İKİYÜZ".
        if (hundreds == 1)
            words += QStringLiteral("YÜZ");
        else if (hundreds > 1)
            words += QString::fromUtf16(kDigits[hundreds]) + QStringLiteral("YÜZ");
        words += QString::fromUtf16(kTens[tens]);
        words += QString::fromUtf16(kDigits[units]);
        if (!words.isEmpty())
            words += QString::fromUtf16(kScales[group]);
        // "one thousand" is said without the "one".
        if (group == 4 && words == QStringLiteral("BİRBİN"))
            words = QStringLiteral("BİN");
        lira += words;
    }
    const QString kurusText = QString::fromUtf16(kTens[digitAt(kurus, 0)]) +
                              QString::fromUtf16(kDigits[digitAt(kurus, 1)]);

    // Any mode other than LiraOnly or KurusOnly writes both parts.
    switch (mode) {
    case LiraOnly:
        return lira + QStringLiteral(".TL ");
    case KurusOnly:
        return kurusText + QStringLiteral(".KR ");
    default:
        return lira + QStringLiteral(".TL / ") + kurusText + QStringLiteral(".KR ");
    }
}
