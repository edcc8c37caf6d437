#pragma once

#include "ui/GridColumn.h"

#include <QHash>
#include <QIcon>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

// The small codes of product rows (stock states, equivalents, campaigns, purchases...): their
// icons, fixed hints and legend captions.
class StockStates {
public:
    enum class Picture {
        // Stock states of a depot.
        InStock,    // "1VAR"
        Critical,   // "2KRT"
        OnTheWay,   // "3YOL"
        OnOrder,    // "4SU"
        OutOfStock, // "5YOK"
        PleaseCall, // "3ARA"
        Receiving,  // "3MAL"
        FactoryStock,
        // Equivalents: one picture for both values when the settings do not tell them apart.
        Equivalents,
        EquivalentsInStock,
        EquivalentsOutOfStock,
        Complement,
        NetPriceCampaign,
        PercentageCampaign,
        CampaignNote,
        StockNote,
        // Purchases and basket ("Alım / Sepet"): 1 this year, 2 last year, 3 in the basket.
        Purchase1,
        Purchase2,
        Purchase3,
        Purchase12,
        Purchase13,
        Purchase23,
        Purchase123,
        Camera,
    };
    static constexpr int kPictureCount = int(Picture::Camera) + 1;

    // Compiled-in resource path of a picture (SVG).
    static QString resourcePath(Picture picture);
    // The picture as an icon, drawn for 16 and 24 pixels and for twice that on dense screens.
    static QIcon icon(Picture picture);

    // A cell value as a code: trimmed text; whole numbers without decimals.
    static QString codeOf(const QVariant &value);
    // A cell value as a number; empty or unreadable values are 0.
    static double numberOf(const QVariant &value);

    // The legend's caption of "3ARA" until a company profile renames it.
    static QString defaultCallCaption();

    static std::optional<Picture> statusPicture(const QString &code);
    // The fixed hint of a stock-state code: "3YOL" gives "Stok Tedarik Sürecinde", "3ARA" the
    // legend's current caption; empty for any other value.
    static QString statusHint(const QString &code, const QString &callCaption);
    // The legend caption of a stock-state code; empty for "3MAL" and unknown values.
    static QString statusCaption(const QString &code, const QString &callCaption);
    // "3YOL": the open-order text stands in for the fixed hint where the rules allow it.
    static bool isOnTheWay(const QString &code);

    static QString purchaseHint(const QString &code);
    static QString campaignHint(const QString &code);
    static QString complementHint();
    static QString leadTimeHint();

    // Hints of the equivalents column, and of the legend entries that explain them.
    static QString equivalentsHint();
    static QString equivalentsInStockHint();
    static QString equivalentsOutOfStockHint();
    static QString legendEquivalentsInStockHint();
    static QString legendEquivalentsOutOfStockHint();

    // Code tables of icon columns: code to picture, with the code's fixed hint where it has one.
    static QHash<QString, GridColumn::CodeIcon> statusCodes(const QString &callCaption);
    static QHash<QString, GridColumn::CodeIcon> factoryStockCodes();
    // byStock: in-stock and out-of-stock equivalents have pictures of their own.
    static QHash<QString, GridColumn::CodeIcon> equivalentsCodes(bool byStock);
    // The same, with icons that ask `byStock` each time they are drawn, so that a grid dressed
    // before the settings are known shows what the settings say once they are. No hints.
    static QHash<QString, GridColumn::CodeIcon>
    equivalentsCodesFollowing(const std::function<bool()> &byStock);
    static QHash<QString, GridColumn::CodeIcon> complementCodes();
    static QHash<QString, GridColumn::CodeIcon> campaignCodes();
    static QHash<QString, GridColumn::CodeIcon> campaignNoteCodes();
    static QHash<QString, GridColumn::CodeIcon> stockNoteCodes();
    static QHash<QString, GridColumn::CodeIcon> purchaseCodes();
    static QHash<QString, GridColumn::CodeIcon> pictureCodes();
};
