#pragma once

#include "DemoDatabaseCopy.h"
#include "ScriptedDialogs.h"
#include "companydb/EmbeddedCompanyDatabase.h"
#include "core/IniAccess.h"
#include "core/TProperties.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "session/TProgramUser.h"
#include "stock/StockHints.h"
#include "ui/ErrorInfo.h"
#include "ui/PageSettings.h"

#include <QDateTime>
#include <QTemporaryDir>

// What the stock hints read, on a fresh copy of the demo database: a dealer logged in, the
// build's settings, the errors handed to the program recorded.
class StockTestFixture {
public:
    // An order line of the ERP's order table, as the look-ups read it.
    struct OrderLine {
        QString direction = QStringLiteral("G"); // "G" purchase, "C" customer order
        QDateTime date{QDate(2026, 3, 5), QTime(0, 0)};
        double ordered = 0;
        double delivered = 0;
        int branch = 0;
        QString state = QStringLiteral("H"); // "H" open, "K" closed
        double secondQuantity = -1;          // -1: as ordered
        double freeGoods = 0;                // STHAR_MALFISK
        double freeGoodsDelivered = 0;       // FIRMA_DOVMAL
        double freeGoodsSecond = 0;          // KKMALF
        int spare9 = 0;                      // L_YEDEK9
        QString spare6;                      // C_YEDEK6
    };

    StockTestFixture() : ini(dir.path(), dialogs), properties(ini) {
        connection.setConnectionString(QStringLiteral("Data Source=sqlite:") +
                                       DemoDatabaseCopy::into(dir.path()));
        connection.setProcedureProvider(EmbeddedCompanyDatabase::provider());
        reset();
    }

    // Back to a dealer on an open connection with the build's settings. The database keeps
    // what earlier cases wrote: each case works on products of its own.
    void reset() {
        if (!connection.isOpen())
            connection.open();
        user = TProgramUser();
        user.Plasiyermi = QStringLiteral("H");
        user.CariKodu = QStringLiteral("120.01.001");
        properties.MuadilVarYok = false;
        pageSettings = PageSettings();
        callCaption = QStringLiteral("Arayınız..");
        errors.clear();
        dialogs.clear();
    }

    StockHints::Context context() {
        return {connection,
                user,
                properties,
                pageSettings,
                dialogs,
                [this](std::exception_ptr error) {
                    errors.append(ErrorInfo::fromException(error, QString()));
                },
                [this] {
                    return callCaption;
                }};
    }

    void loginAsRepresentative() {
        user.Plasiyermi = QStringLiteral("E");
        user.PlasiyerKodu = QStringLiteral("P01");
    }

    void exec(const QString &statement, const QVariantMap &values = {}) {
        db::Query query(connection, statement);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            query.bind(it.key(), it.value());
        query.exec();
    }

    QString firstValue(const QString &statement) {
        db::Query query(connection, statement);
        const db::RowSet &rows = query.open();
        return rows.isEmpty() ? QString() : rows.value(0).toString();
    }

    void addOrderLine(const QString &stockCode, const OrderLine &line) {
        exec(QStringLiteral(
                 "INSERT INTO TBLSIPATRA (SUBE_KODU, STHAR_FTIRSIP, FISNO, STOK_KODU, "
                 "STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, STHAR_GCMIK2, FIRMA_DOVTUT, "
                 "STHAR_MALFISK, FIRMA_DOVMAL, KKMALF, L_YEDEK9, C_YEDEK6) VALUES (:SUBE, '6', "
                 "'TEST', :KOD, :TARIH, :GCKOD, :HTUR, :MIK, :MIK2, :TESLIM, :MALF, :DOVMAL, "
                 ":KKMALF, :Y9, :Y6)"),
             {{"SUBE", line.branch},
              {"KOD", stockCode},
              {"TARIH", line.date},
              {"GCKOD", line.direction},
              {"HTUR", line.state},
              {"MIK", line.ordered},
              {"MIK2", line.secondQuantity < 0 ? line.ordered : line.secondQuantity},
              {"TESLIM", line.delivered},
              {"MALF", line.freeGoods},
              {"DOVMAL", line.freeGoodsDelivered},
              {"KKMALF", line.freeGoodsSecond},
              {"Y9", line.spare9},
              {"Y6", line.spare6}});
    }

    // A product of the demo catalogue that no order line, note or supplier report names yet.
    QString productWithoutOrders() {
        return firstValue(QStringLiteral(
            "SELECT s.STOK_KODU FROM TB_STOKSABIT s WHERE NOT EXISTS (SELECT 1 FROM TBLSIPATRA t "
            "WHERE t.STOK_KODU = s.STOK_KODU) AND NOT EXISTS (SELECT 1 FROM TBLSTOKBIL b WHERE "
            "b.STOK_KODU = s.STOK_KODU) AND NOT EXISTS (SELECT 1 FROM TB_TEDARIKCISTOK d WHERE "
            "d.STOK_KODU = s.STOK_KODU) ORDER BY s.STOK_KODU LIMIT 1"));
    }

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    IniAccess ini;
    TProperties properties;
    db::Connection connection{QStringLiteral("dbSirket")};
    TProgramUser user;
    PageSettings pageSettings;
    QString callCaption = QStringLiteral("Arayınız..");
    QList<ErrorInfo> errors;
};
