/*
 * Turns the current customer's basket into either an order or a payment request, stopping at the
 * first check that fails. actHemenSiparis first reloads the customer through the Host and takes
 * one Basket snapshot. It then runs the permission, minimum-order, shipping-limit, branch,
 * account-lock and empty-basket checks, speaking through the session's dialogs. Next it asks
 * ap_OdemeyeYonlendir whether the customer must pay first. If so, requestPayment records a request
 * and the Host shows the payment page; otherwise the Host asks for the order information and
 * sendOrder runs ap_SiparisKaydetDepo, with the Host refreshing the page only after success.
 */
#include "OrderSubmission.h"

#include "TfrmSiparisBilgi.h"
#include "core/Dialogs.h"
#include "core/TProperties.h"
#include "db/Query.h"
#include "db/StoredProcedure.h"
#include "session/OverdueWarning.h"
#include "session/TDataListeModul.h"
#include "ui/ModalRunner.h"
#include "ui/Session.h"

#include <exception>

OrderSubmission::OrderSubmission(Session &session, Host &host)
    : m_session(session), m_host(host) {}

// Takes the first character of the location's value, so a value "A12" gives "A" and an empty value
// gives an empty code.
QString OrderSubmission::branchCode(const PageSettings::ShippingLocation &location) {
    return location.value.left(1);
}

// The window is built on the stack and its public fields are set before exec, because the window
// reads them when it is first shown.
std::optional<OrderSubmission::OrderInfo> OrderSubmission::SiparisBilgiAl(Session &session,
                                                                          QWidget *parent) {
    TfrmSiparisBilgi window(session.dataModule().dbSirket, session.dialogs(), parent);
    window.cariKod = session.user().CariKodu;
    window.representative = session.user().isRepresentative();
    window.bakiyeTakibi = session.properties().BakiyeTakibi;
    if (session.modalRunner().exec(window) != QDialog::Accepted)
        return std::nullopt;
    // Both values are read while the window still exists, after it closed with Accepted.
    return OrderInfo{window.sevkFirma(), window.bakiyeTakibiValue()};
}

// The URL is concatenated with no separator added, so SanalPosUrl must end in its own separator.
// With odemeNo 42 the address ends in "Home/IndexNewLite?SiparisOnNo=42".
QString OrderSubmission::paymentAddress(const QString &sanalPosUrl, int odemeNo) {
    // Built from the settings and the server's number only: nothing typed goes into it.
    return sanalPosUrl + QStringLiteral("Home/IndexNewLite?SiparisOnNo=") +
           QString::number(odemeNo);
}

// Only the first row counts: its first column decides payFirst and its second gives the amount. An
// empty result keeps the default decision, which is not to pay first with amount 0.
OrderSubmission::PaymentDecision OrderSubmission::OdemeyeYonlendirKontrol(const QString &cariKod,
                                                                          double tutar,
                                                                          bool nakliye) const {
    db::Query query(m_session.dataModule().dbSirket,
                    QStringLiteral("EXEC ap_OdemeyeYonlendir :CARIKOD,:TUTAR,:NAKLIYE"));
    query.bind(QStringLiteral("CARIKOD"), cariKod);
    query.bind(QStringLiteral("TUTAR"), tutar);
    query.bind(QStringLiteral("NAKLIYE"), nakliye);
    db::RowSet &row = query.open();
    PaymentDecision decision;
    if (row.isEmpty())
        return decision;
    const QVariant first = row.value(0);
    // A text column counts as yes only for "E" or "1" after trimming, so " E " is yes and "H" is
    // no. Any other type goes through toBool, so an integer 1 is yes.
    decision.payFirst = first.typeId() == QMetaType::QString
                            ? first.toString().trimmed() == QStringLiteral("E") ||
                                  first.toString().trimmed() == QStringLiteral("1")
                            : first.toBool();
    // The second column is read only when paying first; otherwise the amount stays 0.
    decision.amount = decision.payFirst ? row.value(1).toDouble() : 0.0;
    return decision;
}

OrderSubmission::Outcome OrderSubmission::actHemenSiparis() {
    Dialogs &dialogs = m_session.dialogs();
    const TProperties &settings = m_session.properties();
    // The user is fetched after this reload, and the basket snapshot is taken just after it, so
    // every later check sees the reloaded customer.
    m_host.reloadCustomer();
    const TProgramUser &user = m_session.user();
    const Basket basket = m_host.basket();
    bool nakliye = false;

    if (!user.SiparisGecebilme) {
        dialogs.uyari(QStringLiteral("Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız "
                                     "bulunmamaktadır.."),
                      Dialogs::Dikkat);
        return Outcome::Stopped;
    }
    // Representatives skip the minimum order. With a limit of 500, a basket total of 420 stops
    // here with SiparisLimitMesaj.
    if (!user.isRepresentative() && settings.SiparisLimitAktif &&
        basket.genelToplam < settings.SiparisLimitTutar) {
        dialogs.uyari(settings.SiparisLimitMesaj, Dialogs::Dikkat);
        return Outcome::Stopped;
    }
    // Below the shipping limit, the order carries shipping (nakliye) into the payment check, the
    // payment request and the order; the user may still go on by answering yes.
    if (user.KargoLimitAktif && basket.genelToplam < settings.KargoLimitTutar) {
        nakliye = true;
        if (!dialogs.sorgu(settings.KargoLimitMesaj))
            return Outcome::Stopped;
    }
    // In multi-branch mode the user must confirm the shipping location by its caption.
    if (settings.IsCokluSube &&
        !dialogs.sorgu(QStringLiteral("Sipariş ") + basket.sevkiyatYeri.caption +
                       QStringLiteral(" geçilecek eminmisiniz?")))
        return Outcome::Stopped;
    m_host.postPendingEdit();
    // The overdue check runs before the account-lock checks below.
    db::OverdueWarning::check(m_session.dataModule().dbSirket, settings, user, dialogs);
    // A status of "B" blocks only when FaturaKilit is set; a status of "C" blocks only when
    // TumKilit is set.
    if (settings.FaturaKilit && user.Durumu == QStringLiteral("B")) {
        dialogs.uyari(settings.FaturaMesaj, Dialogs::Dikkat);
        return Outcome::Stopped;
    }
    if (settings.TumKilit && user.Durumu == QStringLiteral("C")) {
        dialogs.uyari(settings.TumMesaj, Dialogs::Dikkat);
        return Outcome::Stopped;
    }
    // genelToplam counts only ticked rows, so zero here means nothing is ticked.
    if (basket.genelToplam == 0) {
        dialogs.uyari(
            QStringLiteral("Sipariş geçmek için en az bir tane stok işaretlemelisiniz..."),
            Dialogs::Dikkat);
        return Outcome::Stopped;
    }
    // The payment check comes before hasRows and before the order-information window, so a
    // customer who must pay first is never asked for shipping details.
    const PaymentDecision payment =
        OdemeyeYonlendirKontrol(user.CariKodu, basket.genelToplam, nakliye);
    if (payment.payFirst) {
        requestPayment(basket, nakliye, payment.amount);
        return Outcome::PaymentRequested;
    }
    // An empty or closed basket page stops here without any message.
    if (!basket.hasRows)
        return Outcome::Stopped;
    const std::optional<OrderInfo> info = m_host.askOrderInfo();
    if (!info)
        return Outcome::Stopped;
    // Failed means sendOrder caught an exception and already showed a warning.
    return sendOrder(basket, *info, nakliye) ? Outcome::Sent : Outcome::Failed;
}

// Registers the payment request with the same customer, representative and basket fields as an
// order. Shipping type and firm are sent empty because the order-information window is not shown
// on this path.
void OrderSubmission::requestPayment(const Basket &basket, bool nakliye, double amount) {
    const TProgramUser &user = m_session.user();
    using Type = db::StoredProcedure::Type;
    using Direction = db::StoredProcedure::Direction;
    db::StoredProcedure procedure(m_session.dataModule().dbSirket,
                                  QStringLiteral("ap_OdemeIstekKaydet"));
    // A shorthand that adds each named value as an input parameter of the procedure.
    const auto in = [&procedure](const char *name, Type type, const QVariant &value) {
        procedure.addParameter(QLatin1String(name), type, Direction::Input, value);
    };
    in("@CARIKOD", Type::Text, user.CariKodu);
    in("@PLASIYERMI", Type::Text, user.Plasiyermi);
    in("@PLASIYERKODU", Type::Text, user.PlasiyerKodu);
    in("@TERMINALNO", Type::Integer, user.TerninalNo);
    in("@TUMU", Type::Boolean, basket.tumu);
    in("@SIPARISNOT", Type::Text, basket.siparisNot);
    in("@SEVKTIPI", Type::Text, QString());
    in("@SEVKFIRMA", Type::Text, QString());
    in("@GONDERENID", Type::Text, user.actorCode());
    // The shipping flag goes as a Float here (1.0 or 0.0), while sendOrder binds the same flag as
    // a bool.
    in("@NAKLIYE", Type::Float, nakliye ? 1.0 : 0.0);
    in("@SUBEKODU", Type::Text, branchCode(basket.sevkiyatYeri));
    in("@DEPOKODU", Type::Text, QString::number(basket.sevkiyatYeri.tag));
    in("@TUTAR", Type::Float, amount);
    procedure.addParameter(QStringLiteral("@ODEMENO"), Type::Integer, Direction::Output);
    procedure.execute();
    // The server's request number is read from the output parameter after execute; a null output
    // becomes 0 through toInt.
    const int odemeNo = procedure.output(QStringLiteral("@ODEMENO")).toInt();
    m_session.dialogs().uyari(QStringLiteral("Ödeme için Sanal pos'a yönlendiriliyorsunuz."),
                              Dialogs::Olumlu);
    // The address is built from the settings URL and the server's number, then handed to the Host,
    // which opens the payment page.
    m_host.showPaymentPage(paymentAddress(m_session.properties().SanalPosUrl, odemeNo));
}

// Returns true only when the EXEC ran without an exception. Only then are the success message and
// afterOrder reached, so the note is cleared and the basket reloaded only for a saved order.
bool OrderSubmission::sendOrder(const Basket &basket, const OrderInfo &info, bool nakliye) {
    const TProgramUser &user = m_session.user();
    Dialogs &dialogs = m_session.dialogs();
    try {
        db::Query query(m_session.dataModule().dbSirket);
        // The two lines form a single EXEC statement; the first line ends in a comma so the
        // parameter list carries on into the second.
        query.addLine(QStringLiteral(
            "EXEC ap_SiparisKaydetDepo :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,"
            ":SIPARISNOT,"));
        query.addLine(
            QStringLiteral(":SEVKTIPI,:SEVKFIRMA,:GONDERENID,:NAKLIYE,:SUBEKODU,:DEPOKODU"));
        query.bind(QStringLiteral("CARIKOD"), user.CariKodu);
        query.bind(QStringLiteral("PLASIYERMI"), user.Plasiyermi);
        query.bind(QStringLiteral("PLASIYERKODU"), user.PlasiyerKodu);
        query.bind(QStringLiteral("TERMINALNO"), user.TerninalNo);
        query.bind(QStringLiteral("TUMU"), basket.tumu);
        query.bind(QStringLiteral("SIPARISNOT"), basket.siparisNot);
        // The balance-follow value is sent only while the BakiyeTakibi setting is on; otherwise an
        // empty text goes in its place.
        query.bind(QStringLiteral("SEVKTIPI"),
                   m_session.properties().BakiyeTakibi ? info.bakiyeTakibi : QString());
        query.bind(QStringLiteral("SEVKFIRMA"), info.sevkFirma);
        query.bind(QStringLiteral("GONDERENID"), user.actorCode());
        query.bind(QStringLiteral("NAKLIYE"), nakliye);
        query.bind(QStringLiteral("SUBEKODU"), branchCode(basket.sevkiyatYeri));
        // Here the depot code is bound as the location's tag number, while requestPayment sends
        // the same tag as text.
        query.bind(QStringLiteral("DEPOKODU"), basket.sevkiyatYeri.tag);
        query.exec();
    } catch (const std::exception &) {
        // The basket and the note stay as they were, for another try.
        dialogs.uyari(QStringLiteral("Sipariş Kaydedilemedi"), Dialogs::Dikkat);
        return false;
    }
    dialogs.uyari(QStringLiteral("Sipariş Başarıyla Kaydedildi"), Dialogs::Olumlu);
    m_host.afterOrder();
    return true;
}
