/*
 * Builds the requests and addresses of the virtual POS. directPaymentRequest records a request
 * through a stored procedure and returns the number the server assigns to it. paymentAddress turns
 * that number into a payment page under a given base address. secondSystemUrl reads the second
 * system's base address from the database, and secondSystemAddress builds that system's page for
 * the user's current customer. The functions keep no state of their own: each gets its connection
 * or base address as an argument.
 */
#include "PosRequests.h"

#include "db/Query.h"
#include "db/StoredProcedure.h"
#include "session/TProgramUser.h"

#include <QUrl>

int PosRequests::directPaymentRequest(db::Connection &connection, const TProgramUser &user) {
    using Type = db::StoredProcedure::Type;
    using Direction = db::StoredProcedure::Direction;
    db::StoredProcedure procedure(connection, QStringLiteral("ap_OdemeIstekKaydet"));
    const auto in = [&procedure](const char *name, Type type, const QVariant &value) {
        procedure.addParameter(QLatin1String(name), type, Direction::Input, value);
    };
    // Only the customer, the representative flag, the terminal and the sender come from the user.
    // Every other input is a fixed empty text or zero, and the note "DIREK POS" marks the kind of
    // request.
    in("@CARIKOD", Type::Text, user.CariKodu);
    in("@PLASIYERMI", Type::Text, user.Plasiyermi);
    in("@PLASIYERKODU", Type::Text, QString());
    in("@TERMINALNO", Type::Integer, user.TerninalNo);
    in("@TUMU", Type::Boolean, false);
    in("@SIPARISNOT", Type::Text, QStringLiteral("DIREK POS"));
    in("@SEVKTIPI", Type::Text, QString());
    in("@SEVKFIRMA", Type::Text, QString());
    in("@GONDERENID", Type::Text, user.actorCode());
    in("@NAKLIYE", Type::Float, 0.0);
    in("@SUBEKODU", Type::Text, QString());
    in("@DEPOKODU", Type::Text, QString());
    in("@TUTAR", Type::Float, 0.0);
    procedure.addParameter(QStringLiteral("@ODEMENO"), Type::Integer, Direction::Output, 0);
    procedure.execute();
    // The output parameter holds the server's number only after execute(), so this read must stay
    // after the call.
    return procedure.output(QStringLiteral("@ODEMENO")).toInt();
}

QString PosRequests::paymentAddress(const QString &sanalPosUrl, int odemeNo) {
    // The number goes in unencoded because QString::number gives only digits and a sign; 42 ends
    // the address with "?SiparisOnNo=42".
    return sanalPosUrl + QStringLiteral("Home/IndexNewLite?SiparisOnNo=") +
           QString::number(odemeNo);
}

QString PosRequests::secondSystemAddress(const QString &baseUrl, const TProgramUser &user) {
    // The codes are the server's own, but they still go in as query values, encoded.
    const auto value = [](const QString &text) {
        // toPercentEncoding escapes everything except letters, digits and "-._~", so an "&" or "="
        // in a code cannot start a new query value. Its output is plain ASCII, so fromLatin1 reads
        // it back exactly.
        return QString::fromLatin1(QUrl::toPercentEncoding(text));
    };
    return baseUrl + QStringLiteral("sanalpos3?Tutar=0&SabitTutar=false&KullId=") +
           value(user.actorCode()) + QStringLiteral("&CariKod=") + value(user.CariKodu) +
           QStringLiteral("&SiparisNo=0");
}

QString PosRequests::secondSystemUrl(db::Connection &connection) {
    db::Query query(connection, QStringLiteral("select * from tb_snlps_DigerOdemeSistemleri "
                                               "where ISAKTIF = 1 AND SISTEM_ADI = :SISTEM"));
    // Both the name and the active flag are part of the filter, so an inactive system of the same
    // name is not found.
    query.bind(QStringLiteral("SISTEM"), QLatin1String(kSecondSystemName));
    db::RowSet &rows = query.open();
    // With no matching row the result is an empty string, which is how "no active second system"
    // is reported.
    return rows.isEmpty() ? QString() : rows.text(QStringLiteral("URL"));
}
