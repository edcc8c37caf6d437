#pragma once

#include <QString>

// Number display for every screen: Turkish separators ("." thousands, "," decimals) whatever
// the machine locale, with the display-format language and the printf-like specifiers the
// screens, reports and exports are written in.
class NumberFormat {
public:
    // Formats with a display format such as ",0.00;-,0.00" or "#,##0.00 TL": up to three
    // sections (positive;negative;zero), '0' and '#' digit placeholders, '.' decimal point,
    // ',' thousands grouping, E+/E-/e+/e- exponent, quoted text and other characters copied.
    // An empty format gives shortest(). NaN and infinities give "NAN", "INF" and "-INF".
    static QString formatFloat(const QString &format, double value);

    // Formats with one "%[-][width][.precision]type" specifier, type n, f, g, e or d; text
    // around it is copied and "%%" gives "%". A spec it cannot read comes back unchanged.
    static QString format(const QString &spec, double value);

    // The shortest form of a number: 15 significant digits, no trailing zeros, scientific
    // ("1,5E-7") only for very large or very small values.
    static QString shortest(double value);

    // Two decimals, a tie going to the even neighbour (0.125 -> 0.12, 0.375 -> 0.38). Works
    // on the exact binary value, so 1.005 (really 1.00499...) gives 1.0.
    static double round2(double value);

    // Whole number, a tie going to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static double roundHalfEven(double value);
};
