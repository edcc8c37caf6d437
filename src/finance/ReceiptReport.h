#pragma once

#include "print/ReportDocument.h"

namespace db {
class RowSet;
}

// The printed card-payment receipt: the receipt form on A4, the payment's details written
// into both halves (the customer's copy and the distributor's).
class ReceiptReport {
public:
    // The receipt of row `row` of a receipt list (the fields of ap_BankaMakbuz).
    static ReportDocument document(const db::RowSet &receipts, int row);
};
