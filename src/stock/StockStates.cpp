/*
 * Maps the short codes found in product-row cells (stock states, purchase combinations, one- or
 * two-value flags) to pictures, fixed hint texts and legend captions, and builds the code-to-icon
 * tables that grid icon columns take. Two static tables, kStatuses and kPurchases, hold the code
 * rows, and lookups scan them with exact, case-sensitive matches. Icons come from compiled-in SVG
 * resources: the first icon() call registers them, and each picture is rendered once into a
 * process-wide cache. The code "3ARA" is answered from the caller's callCaption before any table
 * lookup. equivalentsCodesFollowing wraps icons in an engine that asks a callback again at each
 * draw.
 */
#include "StockStates.h"

#include "core/NumberFormat.h"
#include "ui/UiResources.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <array>
#include <cmath>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerStockStateResources() {
    // Registers the "stockstates" resource bundle so that the ":/stockstates/..." paths from
    // resourcePath resolve; icon() calls this once, before its first render.
    Q_INIT_RESOURCE(stockstates);
}

namespace {

using Picture = StockStates::Picture;

// One row of the stock-state table: the code as it appears in the cell, its picture, and its
// caption and hint as UTF-16 literals that textOf turns into QStrings.
struct StatusEntry {
    QLatin1StringView code;
    Picture picture;
    const char16_t *caption; // legend caption; null: not in the legend
    // Null means the code has no fixed hint. Only "3ARA" has one, and statusHint answers that code
    // before it reaches the table.
    const char16_t *hint;
};

// "3ARA" takes its caption and hint from the legend label, so it has neither here.
const std::array<StatusEntry, 7> kStatuses{{
    {QLatin1StringView("1VAR"), Picture::InStock, u"Stok Var", u"Stok Var"},
    {QLatin1StringView("2KRT"), Picture::Critical, u"Kritik Miktar", u"Stok Kritik Miktarda"},
    {QLatin1StringView("3YOL"), Picture::OnTheWay, u"Tedarik Sürecinde",
     u"Stok Tedarik Sürecinde"},
    {QLatin1StringView("4SU"), Picture::OnOrder, u"Sipariş İle", u"Sipariş Üzerine Getirtilir."},
    {QLatin1StringView("5YOK"), Picture::OutOfStock, u"Stok Yok", u"Stok Yok"},
    {QLatin1StringView("3ARA"), Picture::PleaseCall, nullptr, nullptr},
    {QLatin1StringView("3MAL"), Picture::Receiving, nullptr, u"Mal Kabul Aşamasında."},
}};

// The one status code whose caption and hint are the caller's callCaption. statusHint and
// statusCaption test it first, so they never read that row's null texts.
const QLatin1StringView kCallCode("3ARA");

// One purchase combination. Every row has a non-null hint, which purchaseHint and purchaseCodes
// pass straight to QString::fromUtf16.
struct PurchaseEntry {
    QLatin1StringView code;
    Picture picture;
    const char16_t *hint;
};

// The seven rows are every non-empty combination of the three flags, each with its digits in
// ascending order. A code with the same digits in another order, such as "21", matches no row.
const std::array<PurchaseEntry, 7> kPurchases{{
    {QLatin1StringView("1"), Picture::Purchase1, u"Bu sene almış"},
    {QLatin1StringView("2"), Picture::Purchase2, u"Geçen sene almış"},
    {QLatin1StringView("3"), Picture::Purchase3, u"Sepette var"},
    {QLatin1StringView("12"), Picture::Purchase12, u"Bu Sene ve geçen sene almış"},
    {QLatin1StringView("13"), Picture::Purchase13, u"Bu Sene almış ve sepette var"},
    {QLatin1StringView("23"), Picture::Purchase23, u"Geçen Sene almış ve sepette var"},
    {QLatin1StringView("123"), Picture::Purchase123, u"Bu Sene, geçen sene almış ve sepette var"},
}};

// Returns a pointer into the static table, which stays valid for the whole run, or null. There is
// no trimming, so " 1VAR" is not found; callers get trimmed codes from codeOf.
const StatusEntry *statusEntry(const QString &code) {
    for (const StatusEntry &entry : kStatuses) {
        if (code == entry.code)
            return &entry;
    }
    return nullptr;
}

// Gives an empty QString for a null table text, so that callers see the missing text as no text.
QString textOf(const char16_t *text) {
    return text ? QString::fromUtf16(text) : QString();
}

// Pairs a picture's cached icon with a hint. The default leaves the hint empty, for columns whose
// codes have no fixed text.
GridColumn::CodeIcon codeIcon(Picture picture, const QString &hint = {}) {
    return {StockStates::icon(picture), hint};
}

// An icon that picks one of two icons whenever it is drawn.
class ChoosingIconEngine : public QIconEngine {
public:
    // The callback is copied into the engine. Whatever it captures must outlive every icon built
    // on it, and every clone of those icons.
    ChoosingIconEngine(std::function<bool()> chooseFirst, QIcon first, QIcon second)
        : m_chooseFirst(std::move(chooseFirst)), m_first(std::move(first)),
          m_second(std::move(second)) {}

    // The choice is made at each paint, so when the callback's answer changes, the icon switches
    // on the next repaint without the code table being rebuilt.
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        current().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // pixmap and actualSize ask the same callback, so sizes and pixmaps agree with what paint
    // draws at that moment.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return current().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return current().actualSize(size, mode, state);
    }
    // A clone carries a copy of the same callback and both icons, so copies of the QIcon keep
    // following the same setting.
    QIconEngine *clone() const override {
        return new ChoosingIconEngine(m_chooseFirst, m_first, m_second);
    }

private:
    // Runs the callback on every paint, pixmap and size query.
    const QIcon &current() const { return m_chooseFirst() ? m_first : m_second; }

    std::function<bool()> m_chooseFirst;
    QIcon m_first;
    QIcon m_second;
};

} // namespace

// The names are indexed by the enum's integer value, so their order must follow Picture's
// declaration order one for one. Both hold 24 entries, and kPictureCount sizes the array.
QString StockStates::resourcePath(Picture picture) {
    static const std::array<const char *, kPictureCount> names{
        "status-in-stock",
        "status-critical",
        "status-on-the-way",
        "status-on-order",
        "status-out-of-stock",
        "status-call",
        "status-receiving",
        "factory-stock",
        "equivalents",
        "equivalents-in-stock",
        "equivalents-out-of-stock",
        "complement",
        "campaign-net",
        "campaign-percent",
        "campaign-note",
        "stock-note",
        "purchase-1",
        "purchase-2",
        "purchase-3",
        "purchase-12",
        "purchase-13",
        "purchase-23",
        "purchase-123",
        "picture",
    };
    // Example: Picture::Critical has the value 1, which gives ":/stockstates/status-critical.svg".
    // std::array::at throws std::out_of_range for a value outside the array.
    return QStringLiteral(":/stockstates/%1.svg").arg(QLatin1String(names.at(int(picture))));
}

QIcon StockStates::icon(Picture picture) {
    // Grids ask for the same few icons on every repaint: each is drawn once per run.
    static std::array<QIcon, kPictureCount> icons;
    // A reference into the static array, so filling it fills the cache for all later calls.
    QIcon &cached = icons.at(int(picture));
    // A null icon means nothing has been rendered yet. If every size fails to render, the icon
    // stays null and the next call tries again.
    if (cached.isNull()) {
        // A function-local static initialiser, so registration happens once, before the first
        // render needs the resource.
        static const bool registered = [] {
            registerStockStateResources();
            return true;
        }();
        Q_UNUSED(registered);
        const QString path = resourcePath(picture);
        // Renders at four square sizes, 16 and 24 and their doubles, so that QIcon can hand out a
        // rendered pixmap close to the requested size instead of scaling one.
        for (const int side : {16, 24, 32, 48}) {
            const QPixmap pixmap = UiResources::renderSvg(path, QSize(side, side));
            // A size that fails to render is skipped, so no null pixmap enters the icon.
            if (!pixmap.isNull())
                cached.addPixmap(pixmap);
        }
    }
    // QIcon is implicitly shared, so returning it by value does not render again.
    return cached;
}

// A null variant gives an empty code. A double is formatted by NumberFormat::shortest instead of
// toString, so that a number-typed cell can still match the text keys of the code tables. Any
// other type is converted to text and trimmed, so " 1VAR " becomes "1VAR".
QString StockStates::codeOf(const QVariant &value) {
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::Double)
        return NumberFormat::shortest(value.toDouble());
    return value.toString().trimmed();
}

double StockStates::numberOf(const QVariant &value) {
    if (value.isNull())
        return 0.0;
    bool ok = false;
    const double number = value.typeId() == QMetaType::QString
                              ? value.toString().trimmed().toDouble(&ok)
                              : value.toDouble(&ok);
    // A failed conversion, NaN or infinity becomes 0. For example, " 2.5 " gives 2.5, while "2,5"
    // and "abc" give 0.
    return ok && std::isfinite(number) ? number : 0.0;
}

QString StockStates::defaultCallCaption() {
    return QStringLiteral("Arayınız..");
}

// std::nullopt lets callers tell an unknown code apart from every picture. Only an exact match
// counts.
std::optional<Picture> StockStates::statusPicture(const QString &code) {
    if (const StatusEntry *entry = statusEntry(code))
        return entry->picture;
    return std::nullopt;
}

// "3ARA" returns callCaption unchanged, even when it is empty. Other codes take the table hint,
// and unknown codes give an empty string. For example, "3MAL" has a hint here but no caption.
QString StockStates::statusHint(const QString &code, const QString &callCaption) {
    if (code == kCallCode)
        return callCaption;
    const StatusEntry *entry = statusEntry(code);
    return entry ? textOf(entry->hint) : QString();
}

// Follows the same order as statusHint. "3MAL" gives an empty string because its caption in the
// table is null.
QString StockStates::statusCaption(const QString &code, const QString &callCaption) {
    if (code == kCallCode)
        return callCaption;
    const StatusEntry *entry = statusEntry(code);
    return entry ? textOf(entry->caption) : QString();
}

bool StockStates::isOnTheWay(const QString &code) {
    return code == QLatin1StringView("3YOL");
}

// A linear scan with an exact match, so an unknown code or one with its digits reordered gives an
// empty string.
QString StockStates::purchaseHint(const QString &code) {
    for (const PurchaseEntry &entry : kPurchases) {
        if (code == entry.code)
            return QString::fromUtf16(entry.hint);
    }
    return {};
}

// Only "1" and "2" are known. campaignCodes builds its hints through this function, so the column
// and this lookup share one text.
QString StockStates::campaignHint(const QString &code) {
    if (code == QLatin1StringView("1"))
        return QStringLiteral("Net Fiyat Kampanyası");
    if (code == QLatin1StringView("2"))
        return QStringLiteral("Yüzde Kampanyası");
    return {};
}

QString StockStates::complementHint() {
    return QStringLiteral("Tamamlayıcısı var");
}

QString StockStates::leadTimeHint() {
    return QStringLiteral("Temin süresi minumum 15 gündür");
}

QString StockStates::equivalentsHint() {
    return QStringLiteral("Muadili var");
}

QString StockStates::equivalentsInStockHint() {
    return QStringLiteral("Muadili var, stokta mevcut");
}

QString StockStates::equivalentsOutOfStockHint() {
    return QStringLiteral("Muadili var, stokta mevcut değil");
}

// The legend texts differ from the column hints in punctuation and capitalisation. Changing one
// does not change the other.
QString StockStates::legendEquivalentsInStockHint() {
    return QStringLiteral("Muadili var Stokta mevcut");
}

QString StockStates::legendEquivalentsOutOfStockHint() {
    return QStringLiteral("Muadili var Stokta mevcut değil");
}

// Gives one entry for each of the seven table rows, "3ARA" included, whose hint is the callCaption
// passed now. A later caption change needs a new call.
QHash<QString, GridColumn::CodeIcon> StockStates::statusCodes(const QString &callCaption) {
    QHash<QString, GridColumn::CodeIcon> codes;
    for (const StatusEntry &entry : kStatuses) {
        const QString code = entry.code;
        codes.insert(code, codeIcon(entry.picture, statusHint(code, callCaption)));
    }
    return codes;
}

// Only the code "1" has an entry, and it carries no hint.
QHash<QString, GridColumn::CodeIcon> StockStates::factoryStockCodes() {
    return {{QStringLiteral("1"), codeIcon(Picture::FactoryStock)}};
}

// Codes "1" and "2". Without byStock, both share one picture and hint; with it, each gets its own.
QHash<QString, GridColumn::CodeIcon> StockStates::equivalentsCodes(bool byStock) {
    if (!byStock)
        return {{QStringLiteral("1"), codeIcon(Picture::Equivalents, equivalentsHint())},
                {QStringLiteral("2"), codeIcon(Picture::Equivalents, equivalentsHint())}};
    return {{QStringLiteral("1"), codeIcon(Picture::EquivalentsInStock, equivalentsInStockHint())},
            {QStringLiteral("2"),
             codeIcon(Picture::EquivalentsOutOfStock, equivalentsOutOfStockHint())}};
}

// Each icon shows its own picture while byStock() returns true and the shared Equivalents picture
// while it returns false. The lambda captures byStock by reference, but the engine keeps a copy,
// so the caller's std::function object need not outlive this call.
QHash<QString, GridColumn::CodeIcon>
StockStates::equivalentsCodesFollowing(const std::function<bool()> &byStock) {
    const auto following = [&byStock](Picture own) {
        return GridColumn::CodeIcon{
            QIcon(new ChoosingIconEngine(byStock, icon(own), icon(Picture::Equivalents))), {}};
    };
    return {{QStringLiteral("1"), following(Picture::EquivalentsInStock)},
            {QStringLiteral("2"), following(Picture::EquivalentsOutOfStock)}};
}

QHash<QString, GridColumn::CodeIcon> StockStates::complementCodes() {
    return {{QStringLiteral("1"), codeIcon(Picture::Complement, complementHint())}};
}

// The hints come from campaignHint, so the table and the lookup cannot drift apart.
QHash<QString, GridColumn::CodeIcon> StockStates::campaignCodes() {
    return {{QStringLiteral("1"),
             codeIcon(Picture::NetPriceCampaign, campaignHint(QStringLiteral("1")))},
            {QStringLiteral("2"),
             codeIcon(Picture::PercentageCampaign, campaignHint(QStringLiteral("2")))}};
}

QHash<QString, GridColumn::CodeIcon> StockStates::campaignNoteCodes() {
    return {{QStringLiteral("1"), codeIcon(Picture::CampaignNote)}};
}

QHash<QString, GridColumn::CodeIcon> StockStates::stockNoteCodes() {
    return {{QStringLiteral("1"), codeIcon(Picture::StockNote)}};
}

// The keys are the same strings that purchaseHint matches, each with its hint.
QHash<QString, GridColumn::CodeIcon> StockStates::purchaseCodes() {
    QHash<QString, GridColumn::CodeIcon> codes;
    for (const PurchaseEntry &entry : kPurchases)
        codes.insert(entry.code, codeIcon(entry.picture, QString::fromUtf16(entry.hint)));
    return codes;
}

// The only entry is the code "1", which shows the camera picture without a hint.
QHash<QString, GridColumn::CodeIcon> StockStates::pictureCodes() {
    return {{QStringLiteral("1"), codeIcon(Picture::Camera)}};
}
