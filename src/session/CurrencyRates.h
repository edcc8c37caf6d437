#pragma once

namespace db {

class Connection;

// Exchange rates of the currency table, by currency id.
class CurrencyRates {
public:
    // The rate of one currency; 0 when the table has no row for it.
    static double rate(Connection &connection, int currencyId);
};

} // namespace db
