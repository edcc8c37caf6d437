#pragma once

#include <QString>

class TProgramUser;

namespace db {
class Connection;
}

// The payment requests of the virtual POS: a direct payment from the POS page is recorded on
// the server, and its number opens the payment site. Card data never passes through here.
class PosRequests {
public:
    // Records a direct payment request for the user's current customer; its number.
    static int directPaymentRequest(db::Connection &connection, const TProgramUser &user);
    // The payment page of a request, from the settings' base address only.
    static QString paymentAddress(const QString &sanalPosUrl, int odemeNo);
    // The page of the second payment system for the user's current customer.
    static QString secondSystemAddress(const QString &baseUrl, const TProgramUser &user);
    // The base address of the second payment system when it is active; empty otherwise.
    static QString secondSystemUrl(db::Connection &connection);
    static constexpr const char *kSecondSystemName = "SANALPOS2";
};
