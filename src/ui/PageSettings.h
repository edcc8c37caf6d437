#pragma once

#include "session/RoleSwitches.h"

#include <QByteArray>
#include <QColor>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// What the main window hands every work-area page once the settings are known: grid colours
// from the appearance settings, and after login the captions, switches, date ranges, rates and
// choices the server's settings row and the user's role decide. Pages apply it when it comes
// and read it again when they are built later.
struct PageSettings {
    // Switches of the distributor's company profile that pages read.
    struct Profile {
        // The search panel's group-code and original-code boxes replace the group choices.
        bool typedGroupCodes = false;
        // Representatives see the open-order text on every stock-status cell.
        bool representativeOpenOrderHint = false;
        // "Excel'e Aktar" of the basket for every user, not only sales support.
        bool basketExport = false;
        // Captions of the ageing buckets; empty keeps the design captions.
        QStringList ageingCaptions;
    };
    struct GridColours {
        QColor headerText;
        QColor firstRow;
        QColor nextRow;
        QColor costColumn;
        QColor campaignRow;
        QColor selection;
        QColor selectionText;
        QColor focusedEditor;
    };
    struct ShippingLocation {
        QString caption; // branch name
        QString value;   // branch code followed directly by depot code
        int tag = 0;     // depot code
    };
    struct DateRange {
        QDate from;
        QDate to;
    };

    GridColours grid;
    Profile profile;
    // What the logged-in user's roles switch on in the pages.
    RoleSwitches roles;

    // Filled by the settings step after login; until then pages keep their defaults.
    bool loaded = false;

    // Captions of the three stock-status columns and of the balance columns (search grid,
    // basket).
    QStringList stockStatusCaptions;
    // Captions of the seven discount columns (search grid, basket, product information panel).
    QStringList discountCaptions;

    // "Sipariş Bakiyeleri": 1 January of last year to 31 December of this year.
    DateRange orderBalances;
    // Premium, all-premium and search-query lists: this calendar year.
    DateRange thisYear;
    // POS report, collections, today's arrivals, representative analysis: today only.
    DateRange today;

    // Vehicle-make columns of the product lists.
    bool vehicleMakeColumns = true;
    // Basket column "CEP %": representatives only.
    bool cepColumn = false;
    // Equivalents legend and icons tell in-stock from out-of-stock equivalents.
    bool equivalentsByStock = false;

    // Currency panel "Döviz Kurları" above the search results.
    bool currencyPanel = false;
    QString euroRate;   // formatted "##.0000"
    QString dollarRate; // formatted "##.0000"

    // Switches of the settings row that pages act on.
    bool ticker = false;           // news ticker of the search page
    bool topBanners = false;       // the two banners above the search results
    bool productInfoPanel = false; // "Ürün Bilgileri (F12)"
    bool externalPayment = false;  // payment page opens outside: no in-window browser
    QByteArray posImage;           // PNG of the payment announcement page; empty when none

    // "Sevkiyat Yeri": the places an order can ship from, the first one chosen; the choice is
    // offered only where there are several branches.
    QList<ShippingLocation> shippingLocations;
    bool shippingLocationChoice = false;
};
