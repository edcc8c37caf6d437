#pragma once

#include <QList>
#include <QString>
#include <functional>

class ProductCursor;

// Carries the requests one work area makes of another. Each area's installer registers the
// requests it serves; a page asks `serves()` before it offers a control for a request, and a
// request that no area serves is a wiring fault: it is logged and raised as an error, never
// silently dropped.
class Workbench {
public:
    enum class Request {
        OrderEntry,
        ProductPictures,
        Equivalents,
        Complements,
        WatchList,
        StockMovements,
        OrderBalances,
        BrandList,
        Search,
        ClearSearch,
        ReloadBasket,
        BasketHasRows,
        CopyBasketStockCode,
        PaymentPage,
    };

    Workbench() = default;
    virtual ~Workbench() = default;
    Workbench(const Workbench &) = delete;
    Workbench &operator=(const Workbench &) = delete;

    bool serves(Request request) const;
    static QString name(Request request);

    // --- What the areas serve; each can be registered once.
    void serveOrderEntry(std::function<void(const QString &, const QString &)> handler);
    void serveProductPictures(
        std::function<void(const QString &, const QString &, ProductCursor *)> handler);
    void serveEquivalents(std::function<void(const QString &, const QList<bool> &)> handler);
    void serveComplements(std::function<void(const QString &)> handler);
    void serveWatchList(std::function<void(const QString &)> handler);
    void serveStockMovements(std::function<void(const QString &, bool)> handler);
    void serveOrderBalances(std::function<void(const QString &, bool)> handler);
    void serveBrandList(std::function<void()> handler);
    void serveSearch(std::function<void(const QString &, const QString &)> handler);
    void serveClearSearch(std::function<void()> handler);
    void serveReloadBasket(std::function<void()> handler);
    void serveBasketHasRows(std::function<bool()> handler);
    void serveCopyBasketStockCode(std::function<bool()> handler);
    void servePaymentPage(std::function<void(const QString &)> handler);

    // --- The requests.
    // The order-line entry for a product; origin "liste", "sepet", ... tells where it came
    // from.
    virtual void SiparisEkleAc(const QString &stokKodu, const QString &origin);
    // The picture window of a product, browsing `list` when it came from one (may be null).
    virtual void showProductPictures(const QString &stokKodu, const QString &stokAdi,
                                     ProductCursor *list);
    // The equivalents window of an equivalence group; `stockColumnsVisible` tells, in this
    // order, whether the opener shows the three stock-status columns, the factory-stock
    // column and the three balance columns.
    virtual void showEquivalents(const QString &groupId, const QList<bool> &stockColumnsVisible);
    // The complementary groups of a product.
    virtual void showComplements(const QString &stokKodu);
    // Puts a product on the user's watch list.
    virtual void addToWatchList(const QString &stokKodu);
    // The movements of a product, for the current customer only or for everyone.
    virtual void showStockMovements(const QString &stokKodu, bool currentCustomerOnly);
    // The open order balances of a product, for the current customer only or for everyone.
    virtual void showOrderBalances(const QString &stokKodu, bool currentCustomerOnly);
    // The brand list window; it may run a search for the brand chosen.
    virtual void showBrandList();
    // A catalogue search for a text and a brand (banners, other lists).
    virtual void runSearch(const QString &text, const QString &brand);
    // Empties the catalogue search: criteria, result and product panel.
    virtual void clearSearch();
    // Reads the basket of the current customer again.
    virtual void reloadBasket();
    // Whether the customer's basket holds rows (the exit question).
    virtual bool basketHasRows();
    // Copies the stock code of the focused basket row; false when the basket is not the page
    // on show.
    virtual bool copyBasketStockCode();
    // Brings the payment page forward for an order that must be paid first, at `address`.
    virtual void openPaymentPage(const QString &address);

private:
    template <typename Handler>
    void registerHandler(Request request, Handler &slot, Handler handler);
    template <typename Handler>
    const Handler &handlerFor(Request request, const Handler &slot) const;

    std::function<void(const QString &, const QString &)> m_orderEntry;
    std::function<void(const QString &, const QString &, ProductCursor *)> m_productPictures;
    std::function<void(const QString &, const QList<bool> &)> m_equivalents;
    std::function<void(const QString &)> m_complements;
    std::function<void(const QString &)> m_watchList;
    std::function<void(const QString &, bool)> m_stockMovements;
    std::function<void(const QString &, bool)> m_orderBalances;
    std::function<void()> m_brandList;
    std::function<void(const QString &, const QString &)> m_search;
    std::function<void()> m_clearSearch;
    std::function<void()> m_reloadBasket;
    std::function<bool()> m_basketHasRows;
    std::function<bool()> m_copyBasketStockCode;
    std::function<void(const QString &)> m_paymentPage;
    QList<Request> m_served;
};
