/*
 * Derives the work-area page settings from TProperties, the user and the window effects.
 * gridColours turns eight colour settings into a GridColours through ShellAppearance::color.
 * afterLogin copies the previous settings and overwrites only the fields that depend on login,
 * reading the currency rates and the shipping locations through the connection; rateText formats
 * each rate through NumberFormat.
 */
#include "PageSettingsBuilder.h"

#include "ShellAppearance.h"
#include "core/NumberFormat.h"
#include "core/TProperties.h"
#include "session/CurrencyRates.h"
#include "session/ShippingLocations.h"
#include "session/TProgramUser.h"

PageSettings::GridColours PageSettingsBuilder::gridColours(const TProperties &properties) {
    // The values follow the order of GridColours' fields, so reordering either one swaps colours.
    return {
        ShellAppearance::color(properties.P_HeaderTextColor()),
        ShellAppearance::color(properties.P_GridFirstColor()),
        ShellAppearance::color(properties.P_GridNextColor()),
        ShellAppearance::color(properties.P_GridCostCoulmn()),
        ShellAppearance::color(properties.P_GridKmpColor()),
        ShellAppearance::color(properties.P_GridActiveColor()),
        ShellAppearance::color(properties.P_GridActiveTextColor()),
        ShellAppearance::color(properties.P_ComponentsFocusColor()),
    };
}

PageSettings PageSettingsBuilder::afterLogin(const PageSettings &before, const TProperties &p,
                                             const TProgramUser &user,
                                             const ProgramSettings::WindowEffects &effects,
                                             db::Connection &connection, const QDate &today) {
    // Working on a copy keeps every field this method does not set as it was in `before`.
    PageSettings settings = before;
    settings.loaded = true;
    settings.stockStatusCaptions = {p.StokDurumCaption, p.StokDurumCaption1, p.StokDurumCaption2};
    settings.discountCaptions = {p.IskKolon1, p.IskKolon2, p.IskKolon3, p.IskKolon4,
                                 p.IskKolon5, p.IskKolon6, p.IskKolon7};

    const int year = today.year();
    // For a year Y the order balances span two calendar years, from January 1 of Y-1 to December
    // 31 of Y.
    settings.orderBalances = {QDate(year - 1, 1, 1), QDate(year, 12, 31)};
    settings.thisYear = {QDate(year, 1, 1), QDate(year, 12, 31)};
    settings.today = {today, today};

    settings.vehicleMakeColumns = p.AracMarka();
    settings.cepColumn = user.isRepresentative();
    settings.roles = RoleSwitches::forUser(user);
    settings.equivalentsByStock = p.MuadilVarYok;

    settings.currencyPanel = p.DovizVisible;
    // The rates are read only when the panel is on; otherwise euroRate and dollarRate keep their
    // values from `before`.
    if (p.DovizVisible) {
        settings.euroRate = rateText(db::CurrencyRates::rate(connection, p.EuroID));
        settings.dollarRate = rateText(db::CurrencyRates::rate(connection, p.DolarID));
    }

    settings.ticker = effects.yuruyenYazi;
    settings.topBanners = effects.ustBanner;
    settings.productInfoPanel = effects.fiyatSekmesi;
    settings.externalPayment = p.PosExternal;
    settings.posImage = effects.posImage;

    // Cleared first, because the copy of `before` may already hold a list that would otherwise be
    // appended to.
    settings.shippingLocations.clear();
    for (const auto &choice : db::ShippingLocations::load(connection, p.IsCokluSube))
        settings.shippingLocations.append({choice.caption, choice.value, choice.tag});
    // The same flag that chose what load returns also turns on the location choice.
    settings.shippingLocationChoice = p.IsCokluSube;
    return settings;
}

QString PageSettingsBuilder::rateText(double rate) {
    return NumberFormat::formatFloat(QStringLiteral("##.0000"), rate);
}
