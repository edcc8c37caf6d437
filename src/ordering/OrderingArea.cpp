/*
 * Installs the basket page in the shell and dresses its grid with stock hints, sending hint errors
 * to the session under the "BasketPage" label. The page's send request runs sendOrder, which
 * builds a fresh OrderSubmission with this area as its Host. The Host methods map the submission's
 * needs onto the basket page, the shell and the workbench. The constructor also registers
 * workbench services that let other areas open order entry, reload the basket, ask whether it has
 * rows and copy the focused stock code.
 */
#include "OrderingArea.h"

#include "BasketPage.h"
#include "OrderLineEntry.h"
#include "session/TProgramUser.h"
#include "stock/StockGridDressing.h"
#include "stock/StockHints.h"
#include "ui/DataGrid.h"
#include "ui/ErrorBoundary.h"
#include "ui/Session.h"
#include "ui/Shell.h"
#include "ui/Workbench.h"

OrderingArea::OrderingArea(Session &session, Shell &shell, Workbench &workbench)
    : m_session(session), m_shell(shell), m_workbench(workbench) {
    // The area keeps a raw pointer to the page and uses it in every service and Host method below.
    m_basketPage = new BasketPage(session, shell, workbench);
    shell.addPage(m_basketPage);
    StockHints::Context context{
        session.dataModule().dbSirket,
        session.user(),
        session.properties(),
        shell.pageSettings(),
        session.dialogs(),
        [this](std::exception_ptr error) {
            m_session.handleError(error, QStringLiteral("BasketPage"));
        },
        {},
    };
    StockGridDressing::dressBasketGrid(*m_basketPage->grdSepet, context);
    m_basketPage->orderLineEntry().setLayoutTargets(&shell.layoutTargets());
    // The connection's context is the page itself, and each press runs sendOrder inside
    // ErrorBoundary::run under the same "BasketPage" label; the outcome is discarded.
    QObject::connect(m_basketPage, &BasketPage::actHemenSiparisRequested, m_basketPage, [this] {
        ErrorBoundary::run(m_session, QStringLiteral("BasketPage"), [this] { sendOrder(); });
    });

    // These services capture this, so the area must outlive any use of them by the workbench.
    workbench.serveOrderEntry([this](const QString &code, const QString &origin) {
        m_basketPage->orderLineEntry().SiparisEkleAc(code, origin);
    });
    workbench.serveReloadBasket([this] { m_basketPage->actSepetOpen(); });
    workbench.serveBasketHasRows([this] { return m_basketPage->SepetDoluMu(); });
    workbench.serveCopyBasketStockCode([this] { return m_basketPage->copyFocusedStockCode(); });
}

OrderSubmission::Outcome OrderingArea::sendOrder() {
    // A new submission is made for each press, so no state carries over between presses.
    return OrderSubmission(m_session, *this).actHemenSiparis();
}

void OrderingArea::reloadCustomer() {
    // Reloads the shell with the current user's customer code.
    m_shell.loadCustomer(m_session.user().CariKodu);
}

OrderSubmission::Basket OrderingArea::basket() {
    OrderSubmission::Basket basket;
    basket.genelToplam = m_basketPage->genelToplam();
    basket.tumu = m_basketPage->tumSepet();
    basket.siparisNot = m_basketPage->siparisNotu();
    // When the page has no shipping location, the basket keeps a default-constructed one.
    if (const PageSettings::ShippingLocation *location = m_basketPage->sevkiyatYeri())
        basket.sevkiyatYeri = *location;
    // Rows count only while the page is open and actually has rows.
    basket.hasRows = m_basketPage->isOpen() && m_basketPage->hasRows();
    return basket;
}

void OrderingArea::postPendingEdit() {
    // The basket posts a tick the moment it is clicked: nothing is ever left pending.
}

std::optional<OrderSubmission::OrderInfo> OrderingArea::askOrderInfo() {
    return OrderSubmission::SiparisBilgiAl(m_session, m_shell.dialogParent());
}

void OrderingArea::showPaymentPage(const QString &address) {
    m_workbench.openPaymentPage(address);
}

// The note is cleared before the basket is read again.
void OrderingArea::afterOrder() {
    m_basketPage->clearSiparisNotu();
    m_basketPage->actSepetOpen();
}
