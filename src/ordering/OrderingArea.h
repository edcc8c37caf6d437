#pragma once

#include "OrderSubmission.h"

class BasketPage;
class Session;
class Shell;
class Workbench;

// Installs the basket page with its order-line entry and the order submission; serves the
// order-line entry and the basket's questions to the other areas.
class OrderingArea : private OrderSubmission::Host {
public:
    OrderingArea(Session &session, Shell &shell, Workbench &workbench);
    OrderingArea(const OrderingArea &) = delete;
    OrderingArea &operator=(const OrderingArea &) = delete;

    // "Sipariş Gönder" of the basket page.
    OrderSubmission::Outcome sendOrder();

    // The page belongs to the main window; this is for looking at it.
    BasketPage &basketPage() const { return *m_basketPage; }

private:
    // What the order submission asks of the basket page and the program.
    void reloadCustomer() override;
    OrderSubmission::Basket basket() override;
    void postPendingEdit() override;
    std::optional<OrderSubmission::OrderInfo> askOrderInfo() override;
    void showPaymentPage(const QString &address) override;
    void afterOrder() override;

    Session &m_session;
    Shell &m_shell;
    Workbench &m_workbench;
    BasketPage *m_basketPage = nullptr;
};
