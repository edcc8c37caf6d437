/*
 * Keeps a table of column switches. Each entry has a database field, a caption for the settings
 * window (empty when the window does not offer it) and the grid columns or named controls it shows
 * or hides. read selects the caption, the multiplier and every switch field from the user's row,
 * keying the switch values by upper-case field name. apply turns those values into visibility
 * through LayoutTargets. Besides the switches, apply sets the caption of the custom price column
 * and sizes the stock status columns by the depot count. It shows the discount panels only while
 * one of their edit boxes is visible, and it shows the points columns from the properties alone.
 */
#include "ColumnSwitches.h"

#include "core/TProperties.h"
#include "db/Query.h"
#include "session/TProgramUser.h"
#include "ui/LayoutTargets.h"

namespace {

const QString searchGrid = QLatin1String(ColumnSwitches::kSearchGrid);
const QString basketGrid = QLatin1String(ColumnSwitches::kBasketGrid);
const QString balanceGrid = QLatin1String(ColumnSwitches::kOrderBalanceGrid);

ColumnSwitches::Element search(const char *column) {
    return {searchGrid, QLatin1String(column)};
}
ColumnSwitches::Element basket(const char *column) {
    return {basketGrid, QLatin1String(column)};
}
// An empty column marks an element as a named control rather than a grid column, and apply tells
// the two apart by that.
ColumnSwitches::Element control(const char *name) {
    return {QLatin1String(name), QString()};
}

const QString stockStatusField = QStringLiteral("kl_stok_durumu");

} // namespace

const QList<ColumnSwitches::Switch> &ColumnSwitches::table() {
    // The table is built on the first call, with C++ thread-safe static initialisation, and kept
    // for the rest of the program. Its order is the order of the select's columns and of apply's
    // passes.
    static const QList<Switch> switches = {
        {"kl_resim", "Resim", {search("IMG")}},
        {"kl_stok_kodu", "Stok Kodu", {search("stok_kodu")}},
        {"kl_stok_adi", "Ürün Adı", {search("stok_adi")}},
        {"kl_marka", "Marka", {search("Marka")}},
        {"kl_arac", "Araç", {search("arac_marka")}},
        {"kl_birim", "Birim", {search("olcu_br1"), basket("olcu_br1")}},
        {"kl_min_siparisadet", "Min Sip. Adet", {search("br1_payda")}},
        {"KL_KOLIADEDI", "Koli Adet", {search("br2_payda")}},
        // The second and third status columns also depend on the number of depots (apply()).
        {"kl_stok_durumu", "Stok Durumu", {search("stok_durum"), basket("stok_durum")}},
        {"kl_TedarikciDurum", QString(), {search("TSTOKDURUM"), basket("TSTOKDURUM")}},
        {"kl_bakiye",
         "Bakiye",
         {search("stok_bakiye"), basket("STOK_BAKIYE"), {balanceGrid, "STOK_BAKIYE"}}},
        {"kl_liste_fiyati", "Liste Fiyatı", {search("LISTE_FIAT"), basket("Liste_fiat")}},
        {"kl_kampanya_fiyati", "Kampanya Fiyatı", {search("KAMPANYA_FIAT")}},
        {"kl_isk1",
         "İsk1",
         {search("oran1"), basket("ORAN1"), control("lblGenel1"), control("edtGenel1")}},
        {"kl_isk2",
         "İsk2",
         {search("oran2"), basket("ORAN2"), control("lblGenel2"), control("edtGenel2")}},
        {"kl_isk3",
         "İsk3",
         {search("oran3"), basket("ORAN3"), control("lblGenel3"), control("edtGenel3")}},
        {"kl_isk4",
         "İsk1",
         {search("oran4"), basket("ORAN4"), control("lblSatir1"), control("edtSatir1")}},
        {"kl_isk5",
         "Kmp",
         {search("ORAN5"), basket("ORAN5"), control("lblSatir2"), control("edtSatir2")}},
        {"kl_isk6",
         "İsk6",
         {search("ORAN6"), basket("ORAN6"), control("lblSatir3"), control("edtSatir3")}},
        {"kl_isk7",
         "İsk7",
         {search("ORAN7"), basket("ORAN7"), control("lblSatir4"), control("edtSatir4")}},
        {"kl_net_maliyet", "Net Maliyet", {search("netmaliyet"), basket("NETMALIYET")}},
        {"kl_kdv_dahil_net_maliyet",
         "KDV Dahil Net Maliyet",
         {search("KDVNETMALIYET"), basket("KDVNETMALIYET"), basket("KDVLINETTOPLAM")}},
        {"kl_sizin_fiyatiniz", "Sizin Fiyatınız", {search("sizin_fiat")}},
        {"kl_muadil", "Muadil", {search("muadil")}},
        {"kl_tamamlayici", "Tamamlayıcı ", {search("tamamlayici")}},
        {"kl_ureticikodu", "Üretici Kodu", {search("uretici_kodu"), basket("uretici_kodu")}},
        {"kl_rafkodu", "Raf Kodu", {search("raf_kodu")}},
        {"kl_kampanya", "Kampanya", {search("KAMPANYA")}},
        {"kl_stoknot", "Stok Not", {search("STOKNOT")}},
        {"kl_dovizfiat", "Döviz Fiyatı", {search("DOV_FIAT")}},
        {"kl_doviztipi", "Döviz Tipi", {search("DOVIZ_ACIKLAMA")}},
    };
    return switches;
}

int ColumnSwitches::Values::value(const QString &field) const {
    // read stores keys in upper case, so lookups are upper-cased too, and "kl_koliadedi" finds
    // KL_KOLIADEDI. A missing field counts as 0.
    return switches.value(field.toUpper(), 0);
}

QString ColumnSwitches::selectText(bool representative) {
    QString text = QStringLiteral("SELECT kl_baslik,kl_carpan");
    // Every switch is selected, including those without a caption, so read gets a value for each
    // one.
    for (const Switch &entry : table())
        text += u',' + entry.field;
    // The user's code is a value, never part of the text.
    return text + (representative
                       ? QStringLiteral(" from tb_plasiyer where plasiyer_giris_kodu=:kod")
                       : QStringLiteral(" from tb_carisabit where cari_kod=:kod"));
}

ColumnSwitches::Values ColumnSwitches::read(db::Connection &connection, const TProgramUser &user) {
    const bool representative = user.isRepresentative();
    db::Query query(connection, selectText(representative));
    query.bind(QStringLiteral("kod"), representative ? user.KullaniciKodu : user.CariKodu);
    db::RowSet &row = query.open();
    Values values;
    // With no row for the user, found stays false and every switch reads 0 through value().
    if (row.isEmpty())
        return values;
    values.found = true;
    values.baslik = row.text(QStringLiteral("kl_baslik"));
    values.carpan = row.number(QStringLiteral("kl_carpan"));
    // Keys are upper-cased here, matching the lookup in Values::value.
    for (const Switch &entry : table())
        values.switches.insert(entry.field.toUpper(), row.integer(entry.field));
    return values;
}

void ColumnSwitches::apply(const Values &values, const LayoutTargets &targets,
                           const TProperties &properties) {
    targets.setColumnCaption(searchGrid, QStringLiteral("sizin_fiat"), values.baslik);
    for (const Switch &entry : table()) {
        const bool visible = shows(values.value(entry.field));
        for (const Element &element : entry.elements) {
            // One switch can drive columns in several grids as well as controls; all of them get
            // the same visibility.
            if (element.column.isEmpty())
                targets.setControlVisible(element.target, visible);
            else
                targets.setColumnVisible(element.target, element.column, visible);
        }
        if (entry.field == stockStatusField) {
            // More depots, more status columns; all of them go when the switch is off.
            for (const QString &grid : {searchGrid, basketGrid}) {
                // StokDurum 2 adds stok_durum1, and StokDurum 3 also adds stok_durum2. With
                // StokDurum 1 or less, only stok_durum shows. Both grids follow the same rule.
                targets.setColumnVisible(grid, QStringLiteral("stok_durum1"),
                                         visible && properties.StokDurum > 1);
                targets.setColumnVisible(grid, QStringLiteral("stok_durum2"),
                                         visible && properties.StokDurum == 3);
            }
        }
    }
    // This reads back the visibility set in the loop above, so it must run after that loop.
    const auto anyShown = [&targets](std::initializer_list<const char *> names) {
        for (const char *name : names)
            if (targets.isControlVisible(QLatin1String(name)))
                return true;
        return false;
    };
    // Only the edit boxes decide the panels; the labels switched with them are not consulted.
    const bool general = anyShown({"edtGenel1", "edtGenel2", "edtGenel3"});
    targets.setControlVisible(QStringLiteral("pnlGenel1"), general);
    targets.setControlVisible(QStringLiteral("pnlGenel2"), general);
    const bool line = anyShown({"edtSatir1", "edtSatir2", "edtSatir3"});
    targets.setControlVisible(QStringLiteral("pnlSatir1"), line);
    targets.setControlVisible(QStringLiteral("pnlSatir2"), line);

    // The points columns ignore the user's switches and follow only the properties.
    targets.setColumnVisible(searchGrid, QStringLiteral("STOKPUAN"), properties.PuanUygulamasi);
    targets.setColumnVisible(searchGrid, QStringLiteral("STOKPUANDEGER"), properties.PuanDeger);
}
