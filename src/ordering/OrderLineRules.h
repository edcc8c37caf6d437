#pragma once

#include <optional>

// The checks and conversions of the order-line entry, apart from its window: case rounding,
// minimum multiples, the discount ceiling, and the extra discount kept in step with its price.
class OrderLineRules {
public:
    // Why an entry cannot be written as it stands.
    enum class Refusal {
        None,
        ZeroQuantity,    // nothing to order; refused without a message
        NoMinimum,       // the product has no minimum order quantity to check against
        NotMultiple,     // not a whole multiple of the minimum
        DiscountCeiling, // more extra discount than the product allows
    };

    struct Entry {
        double quantity = 0;
        int minimum = 0;
        double extraDiscount = 0;
        int discountCeiling = 0;
        // The user's extra discounts are held to the product's ceiling.
        bool ceilingApplies = false;
    };

    // The checks in the order they refuse: quantity, minimum, discount ceiling.
    static Refusal check(const Entry &entry);

    // Whether to offer rounding the quantity up to whole cases: only for real cases (two pieces
    // or more), when the quantity is neither one case nor whole cases, and from half a case on.
    static bool asksCaseQuestion(double quantity, int piecesPerCase);
    // The quantity rounded up to whole cases; unchanged when there are no real cases.
    static double toWholeCases(double quantity, int piecesPerCase);
    // The quantity (rounded up) is a whole multiple of the minimum (rounded up); false for a
    // minimum that is not above 0.
    static bool isMultipleOfMinimum(double quantity, int minimum);

    // The price an extra discount leaves of the net price, to the cent.
    static double priceForDiscount(double discount, double netPrice);
    // The extra discount a price stands for, to two decimals; none when the net price is 0,
    // since then no price tells a discount.
    static std::optional<double> discountForPrice(double price, double netPrice);
};
