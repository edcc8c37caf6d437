#pragma once

#include "db/RowSet.h"

#include <QDate>
#include <QString>

namespace db {
class Connection;
}

// Reads the virtual POS card payments: a representative's report and an account's receipts.
class PosStore {
public:
    static constexpr const char *kReportStatement =
        "EXEC ap_SanalPOSOdeme :PLASIYERKODU,:BASLAMA,:BITIS";
    static constexpr const char *kReceiptStatement = "EXEC ap_BankaMakbuz :KOD";

    explicit PosStore(db::Connection &connection);

    // The payments between two days, each bound as its midnight. An empty representative code
    // goes as null, which the procedure reads as every customer.
    db::RowSet payments(const QString &plasiyerKodu, const QDate &baslama,
                        const QDate &bitis) const;
    // The receipts of one account.
    db::RowSet receipts(const QString &cariKod) const;

private:
    db::Connection &m_connection;
};
