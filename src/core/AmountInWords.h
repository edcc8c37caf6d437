#pragma once

#include <QString>

// Writes an amount of money in capital Turkish words, as invoices print it ("YaziIle").
class AmountInWords {
public:
    enum Mode { LiraAndKurus = 0, LiraOnly = 1, KurusOnly = 2 };

    // amount ≥ 0, taken to 15 significant digits (so that the noise of binary arithmetic does
    // not cost a kuruş); decimals beyond the second are then cut, not rounded. Negative
    // amounts are written as their absolute value; amounts beyond 18 integer digits keep their
    // lowest 18.
    static QString text(double amount, int mode);
};
