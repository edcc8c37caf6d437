#include "OrderingArea.h"

#include "BasketPage.h"
#include "OrderLineEntry.h"
#include "db/TProgramUser.h"
#include "ui/DataGrid.h"
#include "ui/ErrorBoundary.h"
#include "ui/Session.h"
#include "ui/Shell.h"
#include "ui/StockGridDressing.h"
#include "ui/StockHints.h"
#include "ui/Workbench.h"

OrderingArea::OrderingArea(Session &session, Shell &shell, Workbench &workbench)
    : m_session(session), m_shell(shell), m_workbench(workbench) {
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
    QObject::connect(m_basketPage, &BasketPage::actHemenSiparisRequested, m_basketPage, [this] {
        ErrorBoundary::run(m_session, QStringLiteral("BasketPage"), [this] { sendOrder(); });
    });

    workbench.serveOrderEntry([this](const QString &code, const QString &origin) {
        m_basketPage->orderLineEntry().SiparisEkleAc(code, origin);
    });
    workbench.serveReloadBasket([this] { m_basketPage->actSepetOpen(); });
    workbench.serveBasketHasRows([this] { return m_basketPage->SepetDoluMu(); });
    workbench.serveCopyBasketStockCode([this] { return m_basketPage->copyFocusedStockCode(); });
}

OrderSubmission::Outcome OrderingArea::sendOrder() {
    OrderSubmission::Hooks hooks;
    hooks.reloadCustomer = [this] {
        m_shell.loadCustomer(m_session.user().CariKodu);
    };
    hooks.basket = [this] {
        OrderSubmission::Basket basket;
        basket.genelToplam = m_basketPage->genelToplam();
        basket.tumu = m_basketPage->tumSepet();
        basket.siparisNot = m_basketPage->siparisNotu();
        if (const PageSettings::ShippingLocation *location = m_basketPage->sevkiyatYeri())
            basket.sevkiyatYeri = *location;
        basket.hasRows = m_basketPage->isOpen() && m_basketPage->hasRows();
        return basket;
    };
    hooks.askOrderInfo = [this] {
        return OrderSubmission::SiparisBilgiAl(m_session, m_shell.dialogParent());
    };
    hooks.showPaymentPage = [this](const QString &address) {
        m_workbench.openPaymentPage(address);
    };
    hooks.afterOrder = [this] {
        m_basketPage->clearSiparisNotu();
        m_basketPage->actSepetOpen();
    };
    return OrderSubmission(m_session, hooks).actHemenSiparis();
}
