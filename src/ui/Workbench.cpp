/*
 * Routes requests between parts of the program. Each serveX call registers exactly one handler for
 * its Request, and the matching call (SiparisEkleAc, runSearch, basketHasRows and the rest)
 * forwards its arguments to that handler and returns its result. m_served lists the registered
 * requests in the order they came and answers serves. A second registration, or an empty handler,
 * throws WiringError. A request with no handler is logged as critical and also throws WiringError.
 * Every handler therefore has to be registered before its request is first made.
 */
#include "Workbench.h"

#include "WiringError.h"

#include <QDebug>

bool Workbench::serves(Request request) const {
    return m_served.contains(request);
}

QString Workbench::name(Request request) {
    // These names appear only in messages. A Request value with no case here falls out of the
    // switch and is reported as "?".
    switch (request) {
    case Request::OrderEntry:
        return QStringLiteral("OrderEntry");
    case Request::ProductPictures:
        return QStringLiteral("ProductPictures");
    case Request::Equivalents:
        return QStringLiteral("Equivalents");
    case Request::Complements:
        return QStringLiteral("Complements");
    case Request::WatchList:
        return QStringLiteral("WatchList");
    case Request::StockMovements:
        return QStringLiteral("StockMovements");
    case Request::OrderBalances:
        return QStringLiteral("OrderBalances");
    case Request::BrandList:
        return QStringLiteral("BrandList");
    case Request::Search:
        return QStringLiteral("Search");
    case Request::ClearSearch:
        return QStringLiteral("ClearSearch");
    case Request::ReloadBasket:
        return QStringLiteral("ReloadBasket");
    case Request::BasketHasRows:
        return QStringLiteral("BasketHasRows");
    case Request::CopyBasketStockCode:
        return QStringLiteral("CopyBasketStockCode");
    case Request::PaymentPage:
        return QStringLiteral("PaymentPage");
    }
    return QStringLiteral("?");
}

// Both checks run before anything is assigned, so a failed registration leaves the earlier handler
// and m_served unchanged. An empty std::function converts to false, which is how "!handler"
// rejects it.
template <typename Handler>
void Workbench::registerHandler(Request request, Handler &slot, Handler handler) {
    if (!handler || m_served.contains(request))
        throw WiringError(QStringLiteral("İstek ikinci kez ya da boş bağlandı: ") + name(request));
    slot = std::move(handler);
    m_served.append(request);
}

// Returns a reference to the stored function, so the caller invokes it in place without copying
// it. The message is logged as well as thrown, so it is still seen if a caller above discards the
// exception.
template <typename Handler>
const Handler &Workbench::handlerFor(Request request, const Handler &slot) const {
    if (!slot) {
        const QString text = QStringLiteral("Bu istek programda karşılanmıyor: ") + name(request);
        qCritical().noquote() << text;
        throw WiringError(text);
    }
    return slot;
}

// Each serveX passes its own member slot together with its request, so the slot's type fixes the
// handler's signature through the template.
void Workbench::serveOrderEntry(std::function<void(const QString &, const QString &)> handler) {
    registerHandler(Request::OrderEntry, m_orderEntry, std::move(handler));
}

void Workbench::serveProductPictures(
    std::function<void(const QString &, const QString &, ProductCursor *)> handler) {
    registerHandler(Request::ProductPictures, m_productPictures, std::move(handler));
}

void Workbench::serveEquivalents(
    std::function<void(const QString &, const QList<bool> &)> handler) {
    registerHandler(Request::Equivalents, m_equivalents, std::move(handler));
}

void Workbench::serveComplements(std::function<void(const QString &)> handler) {
    registerHandler(Request::Complements, m_complements, std::move(handler));
}

void Workbench::serveWatchList(std::function<void(const QString &)> handler) {
    registerHandler(Request::WatchList, m_watchList, std::move(handler));
}

void Workbench::serveStockMovements(std::function<void(const QString &, bool)> handler) {
    registerHandler(Request::StockMovements, m_stockMovements, std::move(handler));
}

void Workbench::serveOrderBalances(std::function<void(const QString &, bool)> handler) {
    registerHandler(Request::OrderBalances, m_orderBalances, std::move(handler));
}

void Workbench::serveBrandList(std::function<void()> handler) {
    registerHandler(Request::BrandList, m_brandList, std::move(handler));
}

void Workbench::serveSearch(std::function<void(const QString &, const QString &)> handler) {
    registerHandler(Request::Search, m_search, std::move(handler));
}

void Workbench::serveClearSearch(std::function<void()> handler) {
    registerHandler(Request::ClearSearch, m_clearSearch, std::move(handler));
}

void Workbench::serveReloadBasket(std::function<void()> handler) {
    registerHandler(Request::ReloadBasket, m_reloadBasket, std::move(handler));
}

void Workbench::serveBasketHasRows(std::function<bool()> handler) {
    registerHandler(Request::BasketHasRows, m_basketHasRows, std::move(handler));
}

void Workbench::serveCopyBasketStockCode(std::function<bool()> handler) {
    registerHandler(Request::CopyBasketStockCode, m_copyBasketStockCode, std::move(handler));
}

void Workbench::servePaymentPage(std::function<void(const QString &)> handler) {
    registerHandler(Request::PaymentPage, m_paymentPage, std::move(handler));
}

// The handler is looked up on every call, so a request made before its serveX call throws
// WiringError instead of doing nothing.
void Workbench::SiparisEkleAc(const QString &stokKodu, const QString &origin) {
    handlerFor(Request::OrderEntry, m_orderEntry)(stokKodu, origin);
}

void Workbench::showProductPictures(const QString &stokKodu, const QString &stokAdi,
                                    ProductCursor *list) {
    handlerFor(Request::ProductPictures, m_productPictures)(stokKodu, stokAdi, list);
}

void Workbench::showEquivalents(const QString &groupId, const QList<bool> &stockColumnsVisible) {
    handlerFor(Request::Equivalents, m_equivalents)(groupId, stockColumnsVisible);
}

void Workbench::showComplements(const QString &stokKodu) {
    handlerFor(Request::Complements, m_complements)(stokKodu);
}

void Workbench::addToWatchList(const QString &stokKodu) {
    handlerFor(Request::WatchList, m_watchList)(stokKodu);
}

void Workbench::showStockMovements(const QString &stokKodu, bool currentCustomerOnly) {
    handlerFor(Request::StockMovements, m_stockMovements)(stokKodu, currentCustomerOnly);
}

void Workbench::showOrderBalances(const QString &stokKodu, bool currentCustomerOnly) {
    handlerFor(Request::OrderBalances, m_orderBalances)(stokKodu, currentCustomerOnly);
}

void Workbench::showBrandList() {
    handlerFor(Request::BrandList, m_brandList)();
}

// Both strings are passed through unchanged; handling empty text or an empty brand is up to the
// registered handler.
void Workbench::runSearch(const QString &text, const QString &brand) {
    handlerFor(Request::Search, m_search)(text, brand);
}

void Workbench::clearSearch() {
    handlerFor(Request::ClearSearch, m_clearSearch)();
}

void Workbench::reloadBasket() {
    handlerFor(Request::ReloadBasket, m_reloadBasket)();
}

// The handler's bool passes straight back to the caller. There is no default answer: with no
// handler registered, the call throws.
bool Workbench::basketHasRows() {
    return handlerFor(Request::BasketHasRows, m_basketHasRows)();
}

bool Workbench::copyBasketStockCode() {
    return handlerFor(Request::CopyBasketStockCode, m_copyBasketStockCode)();
}

// The address is forwarded as given; any checking of it is the handler's job.
void Workbench::openPaymentPage(const QString &address) {
    handlerFor(Request::PaymentPage, m_paymentPage)(address);
}
