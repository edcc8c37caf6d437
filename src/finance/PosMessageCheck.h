#pragma once

#include <QString>
#include <optional>

namespace db {
class Connection;
}

// The sales-support alert about card payments that have just arrived: one payment a tick.
class PosMessageCheck {
public:
    struct Alert {
        QString message; // customer code and name
        QString remark;  // the amount, "###,##0.00" + " TL Ödeme"
    };
    // The next payment nobody has been told about; none when there is none or the look-up
    // fails (the next tick tries again).
    static std::optional<Alert> next(db::Connection &connection);
};
