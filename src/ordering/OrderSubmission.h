#pragma once

#include "ui/PageSettings.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;
class Session;

// "Sipariş Gönder": the chain of checks that turns the ticked basket rows of the current
// customer into an order on the server, or into a payment request when the customer must pay
// first. The client never writes the order itself; the server creates it from the basket.
class OrderSubmission {
public:
    // What the basket page holds at the moment of sending.
    struct Basket {
        double genelToplam = 0; // counts only the ticked rows
        bool tumu = true;       // "Tüm Sepet" chosen
        QString siparisNot;
        PageSettings::ShippingLocation sevkiyatYeri;
        bool hasRows = false;
    };
    // The order-information window's answer.
    struct OrderInfo {
        QString sevkFirma;    // the shipping type chosen or typed
        QString bakiyeTakibi; // "BVAR", "BYOK" or empty
    };
    // What the submission needs from the basket page and the program around it.
    class Host {
    public:
        virtual ~Host() = default;
        // Loads the current customer again, which also reads the basket again.
        virtual void reloadCustomer() = 0;
        virtual Basket basket() = 0;
        // Posts an edit of the tick column that is still pending.
        virtual void postPendingEdit() = 0;
        // Shows the order-information window; nothing when it was not closed with "Tamam".
        virtual std::optional<OrderInfo> askOrderInfo() = 0;
        // Brings the payment page forward, marked as opened by an order, and loads `address`
        // there (the system browser is used when the settings say so).
        virtual void showPaymentPage(const QString &address) = 0;
        // After an order was created: the note is emptied and the basket read again.
        virtual void afterOrder() = 0;
    };
    enum class Outcome { Stopped, PaymentRequested, Sent, Failed };

    OrderSubmission(Session &session, Host &host);

    Outcome actHemenSiparis();

    // Whether the order must be paid first, and the amount to pay (0 when not).
    struct PaymentDecision {
        bool payFirst = false;
        double amount = 0;
    };
    PaymentDecision OdemeyeYonlendirKontrol(const QString &cariKod, double tutar,
                                            bool nakliye) const;
    static QString paymentAddress(const QString &sanalPosUrl, int odemeNo);
    // The order-information window for the current customer, through the session's modal
    // runner; nothing when it was closed any other way than with "Tamam".
    static std::optional<OrderInfo> SiparisBilgiAl(Session &session, QWidget *parent = nullptr);
    // The branch code an order carries: the first character of the location's value.
    static QString branchCode(const PageSettings::ShippingLocation &location);

private:
    void requestPayment(const Basket &basket, bool nakliye, double amount);
    bool sendOrder(const Basket &basket, const OrderInfo &info, bool nakliye);

    Session &m_session;
    Host &m_host;
};
