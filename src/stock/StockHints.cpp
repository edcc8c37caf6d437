#include "StockHints.h"

#include "StockLookups.h"
#include "StockStates.h"
#include "core/NumberFormat.h"
#include "core/TProperties.h"
#include "session/TProgramUser.h"
#include "ui/PageSettings.h"

namespace {

const QString kMoneyFormat = QStringLiteral("###,##0.00");

// The open-order rules speak of anyone who is not a dealer; the look-ups, of representatives
// proper ("E"). The two differ only for a user whose flag is neither.
bool isDealer(const TProgramUser &user) {
    return user.Plasiyermi == QLatin1StringView("H");
}

} // namespace

StockHints::StockHints(Context context) : m_context(std::move(context)) {}

QString StockHints::callCaption() const {
    return m_context.callCaption ? m_context.callCaption() : StockStates::defaultCallCaption();
}

QString StockHints::reported(const std::function<QString()> &lookup) const {
    try {
        return lookup();
    } catch (...) {
        if (m_context.reportError) {
            // The handler belongs to the program; whatever it does, the hint goes on.
            try {
                m_context.reportError(std::current_exception());
            } catch (...) {
            }
        }
    }
    return {};
}

QString StockHints::fixedStatus(const QVariant &code) const {
    return StockStates::statusHint(StockStates::codeOf(code), callCaption());
}

QString StockHints::searchStatus(const QVariant &code, const QString &stockCode) const {
    if (m_context.pageSettings.profile.representativeOpenOrderHint) {
        if (!isDealer(m_context.user))
            return openOrderText(stockCode);
        return fixedStatus(code);
    }
    if (StockStates::isOnTheWay(StockStates::codeOf(code)))
        return openOrderText(stockCode);
    return fixedStatus(code);
}

QString StockHints::basketStatus(const QVariant &code, const QString &stockCode) const {
    if (!isDealer(m_context.user))
        return openOrderText(stockCode);
    return fixedStatus(code);
}

QString StockHints::openOrderTextOrThrow(const QString &stockCode) const {
    const StockLookups lookups(m_context.connection);
    return lookups.openPurchaseOrders(stockCode) + u'\r' +
           lookups.openCustomerOrders(stockCode, m_context.user.isRepresentative());
}

QString StockHints::openOrderText(const QString &stockCode) const {
    return reported([&] { return openOrderTextOrThrow(stockCode); });
}

QString StockHints::searchEquivalents(const QVariant &value) const {
    const double number = StockStates::numberOf(value);
    if (number != 1 && number != 2)
        return {};
    if (!m_context.properties.MuadilVarYok)
        return StockStates::equivalentsHint();
    return basketEquivalents(value);
}

QString StockHints::stockNote(const QVariant &hasNote, const QString &stockCode) const {
    if (StockStates::numberOf(hasNote) != 1)
        return {};
    // A note is a nicety: when it cannot be read the cell simply has no hint.
    try {
        return StockLookups(m_context.connection).stockNote(stockCode);
    } catch (...) {
        return {};
    }
}

QString StockHints::supplierStock(const QString &stockCode) const {
    return reported([&] {
        return StockLookups(m_context.connection)
            .supplierStockText(stockCode, m_context.user.isRepresentative());
    });
}

QString StockHints::basketEquivalents(const QVariant &value) {
    const double number = StockStates::numberOf(value);
    if (number == 1)
        return StockStates::equivalentsInStockHint();
    if (number == 2)
        return StockStates::equivalentsOutOfStockHint();
    return {};
}

QString StockHints::complement(const QVariant &value) {
    return StockStates::numberOf(value) > 0 ? StockStates::complementHint() : QString();
}

QString StockHints::campaign(const QVariant &value) {
    return StockStates::campaignHint(StockStates::codeOf(value));
}

QString StockHints::purchase(const QVariant &value) {
    return StockStates::purchaseHint(StockStates::codeOf(value));
}

QString StockHints::priceBreakdown(const QList<double> &rates, double netPrice,
                                   double netPriceWithVat) {
    QString text = QStringLiteral("İskonto : %");
    for (int i = 0; i < rates.size(); ++i) {
        const double rate = rates.at(i);
        if (!(rate > 0))
            continue;
        // The first three rates are general discounts, the rest line discounts: a "+" joins
        // each general rate to what follows and each line rate to what went before, so
        // missing rates leave their "+" standing ("10+5++3").
        if (i < 3)
            text += NumberFormat::shortest(rate) + u'+';
        else if (i == 3)
            text += NumberFormat::shortest(rate);
        else
            text += u'+' + NumberFormat::shortest(rate);
    }
    text += QStringLiteral("\r\rNet Fiyat : ") +
            NumberFormat::formatFloat(kMoneyFormat, netPrice) +
            QStringLiteral(" TL\rKDV'li Net Fiyat : ") +
            NumberFormat::formatFloat(kMoneyFormat, netPriceWithVat) + QStringLiteral(" TL");
    return text;
}

QString StockHints::yourPrice(double netPriceWithVat) {
    return NumberFormat::formatFloat(kMoneyFormat, netPriceWithVat);
}
