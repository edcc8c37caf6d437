#pragma once

#include <QList>
#include <QString>

namespace db {

class Connection;

// The places an order can be shipped from ("Sevkiyat Yeri"): the branches and depots of a
// distributor with several branches, or the one place of the settings row otherwise.
class ShippingLocations {
public:
    struct Choice {
        QString caption; // SUBE_ADI
        QString value;   // SUBE_KODU followed directly by DEPO_KODU
        int tag = 0;     // DEPO_KODU
    };

    static QList<Choice> load(Connection &connection, bool multiBranch);
};

} // namespace db
