#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <exception>
#include <functional>

class Dialogs;
class TProgramUser;
class TProperties;
struct PageSettings;

namespace db {
class Connection;
}

// The hints of the product grids' stock, equivalents, campaign and price cells. Hints that
// depend on the user, the settings or the database read them when asked, so a hint is always
// that of the moment; a failing look-up gives no hint and never throws.
class StockHints {
public:
    // What the hints read. Everything here must outlive the hints (and the grids they dress).
    struct Context {
        db::Connection &connection;
        const TProgramUser &user;
        const TProperties &properties; // MuadilVarYok
        const PageSettings &pageSettings;
        Dialogs &dialogs;
        // The program's handling of errors nobody caught; look-up failures go there.
        std::function<void(std::exception_ptr)> reportError;
        // The legend's current caption of "3ARA"; none: the design caption.
        std::function<QString()> callCaption;
    };

    explicit StockHints(Context context);

    const Context &context() const { return m_context; }

    // Stock state of the search grid's first depot: the fixed hint of the code, or the
    // open-order text where the user and the company profile call for it.
    QString searchStatus(const QVariant &code, const QString &stockCode) const;
    // Stock state of the basket and the order balances: representatives read the open-order
    // text on every cell, dealers the fixed hints.
    QString basketStatus(const QVariant &code, const QString &stockCode) const;
    // The fixed hint of a stock-state code with the legend's current caption for "3ARA".
    QString fixedStatus(const QVariant &code) const;
    // Open purchase orders, a line break, open customer orders (representatives only).
    QString openOrderText(const QString &stockCode) const;
    // Equivalents in the search grid: in stock or not only when the settings tell them apart.
    QString searchEquivalents(const QVariant &value) const;
    // The product's note where the row says it has one; a failing look-up is not reported.
    QString stockNote(const QVariant &hasNote, const QString &stockCode) const;
    // What the manufacturer reports of its stock, as the user may read it.
    QString supplierStock(const QString &stockCode) const;

    // Rules that need nothing but the row's values.
    static QString basketEquivalents(const QVariant &value);
    static QString complement(const QVariant &value);
    static QString campaign(const QVariant &value);
    static QString purchase(const QVariant &value);
    // "İskonto : %" with the rates above 0 (oran1..oran4, ORAN5..ORAN7 in that order), then
    // the net price and the net price with VAT in lira.
    static QString priceBreakdown(const QList<double> &rates, double netPrice,
                                  double netPriceWithVat);
    // The net price with VAT, without a currency.
    static QString yourPrice(double netPriceWithVat);

private:
    QString callCaption() const;
    QString openOrderTextOrThrow(const QString &stockCode) const;
    // Runs a look-up; a failure is reported and gives no hint.
    QString reported(const std::function<QString()> &lookup) const;

    Context m_context;
};
