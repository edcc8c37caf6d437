/*
 * Static checks and conversions on quantities and discounts; nothing is stored between calls.
 */
#include "OrderLineRules.h"

#include "core/NumberFormat.h"

#include <cmath>

OrderLineRules::Refusal OrderLineRules::check(const Entry &entry) {
    // Written as a negation so that a NaN quantity is refused too.
    if (!(entry.quantity > 0))
        return Refusal::ZeroQuantity;
    if (entry.minimum <= 0)
        return Refusal::NoMinimum;
    if (!isMultipleOfMinimum(entry.quantity, entry.minimum))
        return Refusal::NotMultiple;
    if (entry.ceilingApplies && entry.extraDiscount > entry.discountCeiling)
        return Refusal::DiscountCeiling;
    return Refusal::None;
}

bool OrderLineRules::asksCaseQuestion(double quantity, int piecesPerCase) {
    if (piecesPerCase < 2 || quantity == piecesPerCase)
        return false;
    // For example, 18 pieces at 12 per case: 18 is not 12, and 18 % 12 = 6, and 18/12 = 1.5 is at
    // least 0.5, so the question is asked. Five pieces give 0.42 and are not asked about.
    const auto wholePieces = static_cast<long long>(std::ceil(quantity));
    if (wholePieces % piecesPerCase == 0)
        return false;
    return quantity / piecesPerCase >= 0.5;
}

double OrderLineRules::toWholeCases(double quantity, int piecesPerCase) {
    if (piecesPerCase < 2)
        return quantity;
    // For example, 18 pieces at 12 per case become ceil(1.5) × 12 = 24.
    return std::ceil(quantity / piecesPerCase) * piecesPerCase;
}

bool OrderLineRules::isMultipleOfMinimum(double quantity, int minimum) {
    if (minimum <= 0)
        return false;
    const auto wholePieces = static_cast<long long>(std::ceil(quantity));
    return wholePieces % minimum == 0;
}

double OrderLineRules::priceForDiscount(double discount, double netPrice) {
    return NumberFormat::round2((100.0 - discount) * netPrice / 100.0);
}

std::optional<double> OrderLineRules::discountForPrice(double price, double netPrice) {
    if (netPrice == 0)
        return std::nullopt;
    return NumberFormat::round2(100.0 - price * 100.0 / netPrice);
}
