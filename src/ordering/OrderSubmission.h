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
    struct Hooks {
        // Loads the current customer again, which also reads the basket again.
        std::function<void()> reloadCustomer;
        std::function<Basket()> basket;
        // Posts an edit of the tick column that is still pending.
        std::function<void()> postPendingEdit;
        // Shows the order-information window; nothing when it was not closed with "Tamam".
        std::function<std::optional<OrderInfo>()> askOrderInfo;
        // Brings the payment page forward, marked as opened by an order, and loads `address`
        // there (the system browser is used when the settings say so).
        std::function<void(const QString &address)> showPaymentPage;
        // After an order was created: the note is emptied and the basket read again.
        std::function<void()> afterOrder;
    };
    enum class Outcome { Stopped, PaymentRequested, Sent, Failed };

    OrderSubmission(Session &session, Hooks hooks);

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
    Hooks m_hooks;
};
