/*
 * Holds a fixed table of per-distributor adjustments and applies the one whose key matches to the
 * main window. apply finds the profile, keeps each adjustment whose When condition fits the
 * logged-in user, and passes those in table order to applyOne. applyOne dispatches on Kind either
 * to the LayoutTargets registry by name or straight to a registered DataGrid or control. Switch
 * adjustments touch no widget; they fill a PageSettings::Profile that apply returns for other
 * parts to read. Because adjustments run in order, a later one on the same target acts on the
 * result of an earlier one.
 */
#include "CompanyProfiles.h"

#include "ColumnSwitches.h"
#include "session/TProgramUser.h"
#include "ui/DataGrid.h"
#include "ui/LayoutTargets.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

namespace {

using Adjustment = CompanyProfiles::Adjustment;
using Kind = Adjustment::Kind;
using When = Adjustment::When;

// Built from the ColumnSwitches names, so profile entries and the column switches address the same
// registered grids.
const QString searchGrid = QLatin1String(ColumnSwitches::kSearchGrid);
const QString basketGrid = QLatin1String(ColumnSwitches::kBasketGrid);

// SalesSupport means KullaniciTipi equals 2, and SpareSwitch follows bYedek; the final false is
// reached only for a value outside the enum.
bool applies(When when, const TProgramUser &user) {
    switch (when) {
    case When::Always:
        return true;
    case When::Representative:
        return user.isRepresentative();
    case When::Dealer:
        return !user.isRepresentative();
    case When::SalesSupport:
        return user.KullaniciTipi == 2;
    case When::SpareSwitch:
        return user.bYedek;
    }
    return false;
}

// Only the first matching widget kind is set; any other control type keeps its text unchanged.
void setControlText(QWidget *control, const QString &text) {
    if (auto *label = qobject_cast<QLabel *>(control))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(text);
    else if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->setText(text);
}

// Matched by exact field name; an unknown name changes nothing. The three flags are read as bool
// and ageingCaptions as a string list.
void setSwitch(PageSettings::Profile &profile, const QString &name, const QVariant &value) {
    if (name == QStringLiteral("typedGroupCodes"))
        profile.typedGroupCodes = value.toBool();
    else if (name == QStringLiteral("representativeOpenOrderHint"))
        profile.representativeOpenOrderHint = value.toBool();
    else if (name == QStringLiteral("basketExport"))
        profile.basketExport = value.toBool();
    else if (name == QStringLiteral("ageingCaptions"))
        profile.ageingCaptions = value.toStringList();
}

void applyOne(const Adjustment &adjustment, const LayoutTargets &targets,
              PageSettings::Profile &profile) {
    // Both lookups use the same target name. The grid and control kinds below each test their own
    // pointer and do nothing when the target is not registered as that type, while caption and
    // visibility kinds are passed to LayoutTargets by name.
    DataGrid *grid = targets.grid(adjustment.target);
    QWidget *control = targets.control(adjustment.target);
    const QVariant &value = adjustment.value;
    switch (adjustment.kind) {
    case Kind::ColumnCaption:
        targets.setColumnCaption(adjustment.target, adjustment.column, value.toString());
        break;
    case Kind::ColumnVisible:
        targets.setColumnVisible(adjustment.target, adjustment.column, value.toBool());
        break;
    case Kind::ColumnPosition:
        // The value is the new column index, e.g. 1 moves uretici_kodu to the second place in the
        // search grid.
        if (grid)
            grid->moveColumn(adjustment.column, value.toInt());
        break;
    case Kind::ColumnWidth:
        if (grid)
            grid->changeColumn(adjustment.column,
                               [&value](GridColumn &column) { column.width = value.toInt(); });
        break;
    case Kind::ColumnAlignment:
        if (grid)
            grid->changeColumn(adjustment.column, [&value](GridColumn &column) {
                // The table stores the alignment as an int, e.g. int(Qt::AlignHCenter), and it is
                // rebuilt into flags here.
                column.alignment = Qt::Alignment(value.toInt());
            });
        break;
    case Kind::ColumnFormat:
        if (grid)
            grid->changeColumn(adjustment.column, [&value](GridColumn &column) {
                column.displayFormat = value.toString();
            });
        break;
    case Kind::ColumnField:
        if (grid)
            grid->changeColumn(adjustment.column,
                               [&value](GridColumn &column) { column.field = value.toString(); });
        break;
    case Kind::ControlVisible:
        targets.setControlVisible(adjustment.target, value.toBool());
        break;
    case Kind::ControlText:
        if (control)
            setControlText(control, value.toString());
        break;
    case Kind::ControlEnabled:
        if (control)
            control->setEnabled(value.toBool());
        break;
    case Kind::ControlWidth:
        if (control)
            control->setFixedWidth(value.toInt());
        break;
    case Kind::GridFontSize:
        if (grid) {
            QFont font = grid->font();
            // The size is set in pixels, so 13 gives a 13-pixel font however the grid's font was
            // sized before.
            font.setPixelSize(value.toInt());
            grid->setFont(font);
        }
        break;
    case Kind::Switch:
        // For this kind the target holds the switch name, not a widget name.
        setSwitch(profile, adjustment.target, value);
        break;
    }
}

} // namespace

// A function-local static, built on the first call; pointers that find returns into it stay valid
// for the rest of the program.
const QList<CompanyProfiles::Profile> &CompanyProfiles::table() {
    static const QList<Profile> profiles = {
        // The build's own distributor: the catalogue view for everyone, which leaves less room
        // for the quick-search box, and the basket export for every user.
        {QStringLiteral("Velmora"),
         {
             {Kind::ControlVisible, "btnGorunum", {}, true},
             {Kind::ControlWidth, "edtHizliArama", {}, 400},
             {Kind::Switch, "basketExport", {}, true},
         }},
        // A distributor that sells by OEM number, prices in euro and types group codes.
        {QStringLiteral("Doruk Otomotiv"),
         {
             {Kind::ColumnCaption, searchGrid, "Marka", QStringLiteral("MARKA")},
             {Kind::ColumnCaption, searchGrid, "uretici_kodu", QStringLiteral("OEM NO")},
             {Kind::ColumnPosition, searchGrid, "uretici_kodu", 1},
             {Kind::ColumnWidth, searchGrid, "stok_adi", 320},
             {Kind::ColumnAlignment, searchGrid, "KAMPANYA", int(Qt::AlignHCenter)},
             {Kind::ColumnFormat, searchGrid, "LISTE_FIAT", QStringLiteral(",0.00 €;-,0.00 €")},
             {Kind::ColumnFormat, basketGrid, "Liste_fiat", QStringLiteral(",0.00 €;-,0.00 €")},
             {Kind::ColumnVisible, searchGrid, "raf_kodu", false, When::Dealer},
             {Kind::ColumnField, searchGrid, "stok_adi", QStringLiteral("ACIKLAMA"),
              When::SpareSwitch},
             {Kind::ControlVisible, "edtGrupKodu", {}, true},
             {Kind::ControlVisible, "edtOrjinalKodu", {}, true},
             {Kind::ControlText, "lblTedarikci", {}, QStringLiteral("Marka")},
             {Kind::ControlVisible, "chkSepetOnay", {}, false, When::Dealer},
             {Kind::GridFontSize, searchGrid, {}, 13},
             {Kind::Switch, "typedGroupCodes", {}, true},
             {Kind::Switch, "representativeOpenOrderHint", {}, true},
             {Kind::Switch, "basketExport", {}, true, When::SalesSupport},
             {Kind::Switch,
              "ageingCaptions",
              {},
              QStringList{"0-30 Gün", "31-60 Gün", "61-90 Gün", "91-120 Gün", "120+ Gün"}},
         }},
    };
    return profiles;
}

// Exact, case-sensitive comparison; the first profile with the key wins.
const CompanyProfiles::Profile *CompanyProfiles::find(const QString &key) {
    for (const Profile &profile : table())
        if (profile.key == key)
            return &profile;
    return nullptr;
}

PageSettings::Profile CompanyProfiles::apply(const QString &key, const LayoutTargets &targets,
                                             const TProgramUser &user) {
    // When no profile matches, the default-constructed switches are returned and no widget is
    // touched.
    PageSettings::Profile switches;
    const Profile *profile = find(key);
    if (!profile)
        return switches;
    // E.g. the entry hiding raf_kodu is When::Dealer, so for a representative it is skipped and
    // the column stays as it was.
    for (const Adjustment &adjustment : profile->adjustments)
        if (applies(adjustment.when, user))
            applyOne(adjustment, targets, switches);
    return switches;
}
