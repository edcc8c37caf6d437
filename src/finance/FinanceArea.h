#pragma once

class PosPaymentPage;
class QLabel;
class Session;
class Shell;
class Workbench;

// Installs the finance pages built so far: the virtual POS announcement and payment pages, the
// second payment system, the receipts and the representatives' POS report, the card-payment
// alert of sales support and the customer information window; serves the payment page.
class FinanceArea {
public:
    FinanceArea(Session &session, Shell &shell, Workbench &workbench);
    FinanceArea(const FinanceArea &) = delete;
    FinanceArea &operator=(const FinanceArea &) = delete;

    // The page belongs to the main window; this is for looking at it.
    PosPaymentPage &posPage() const { return *m_posPage; }

    // "Müşteri Bilgileri" (Ctrl+X) of representatives.
    void showCustomerInformation();
    // Sales support's card-payment alert: one newly arrived payment a tick.
    void TimerPosTimer();

private:
    Session &m_session;
    Shell &m_shell;
    QLabel *m_announcement = nullptr;
    PosPaymentPage *m_posPage = nullptr;
};
