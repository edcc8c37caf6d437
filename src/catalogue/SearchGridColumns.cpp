/*
 * Builds the column list of the search result grid from small helpers that set kind, caption,
 * field and width, each column reading the field of its own name. The picture column starts in
 * icon form. showIcon and showPicture switch it between the two views by rewriting its kind,
 * field, width and row-height flag in place. The name lists give SearchPage the column names for
 * depot captions, discount captions and the flags sent to the equivalents window.
 */
#include "SearchGridColumns.h"

namespace {

// Display formats shared by the number columns: money, quantity and rate.
const QString kMoney = QStringLiteral(",0.00;-,0.00");
const QString kQuantity = QStringLiteral(",0.##;-,0.##");
const QString kRate = QStringLiteral("0.##");

// Takes the column by value and returns the changed copy, so calls nest inside the list below.
GridColumn hidden(GridColumn column) {
    column.visible = false;
    return column;
}

GridColumn withHeaderHint(GridColumn column, const QString &hint) {
    column.headerHint = hint;
    return column;
}

// A code column is an icon column with an empty code table, 40 wide unless given a width.
GridColumn code(const char *name, const QString &caption, int width = 40) {
    return GridColumn::icon(QLatin1String(name), caption, QLatin1String(name), {}, width);
}

GridColumn text(const char *name, const QString &caption, int width) {
    return GridColumn::text(QLatin1String(name), caption, QLatin1String(name), width);
}

GridColumn number(const char *name, const QString &caption, const QString &format, int width) {
    return GridColumn::number(QLatin1String(name), caption, QLatin1String(name), format, width);
}

} // namespace

QList<GridColumn> SearchGridColumns::columns() {
    // The picture column is built as a code column named IMG; showIcon then sets its field to IMG
    // and its width to kIconWidth.
    GridColumn picture = code(kPicture, QStringLiteral("Resim"), kIconWidth);
    showIcon(picture);
    // The list order is the view order, hidden columns included.
    return {
        withHeaderHint(picture, QStringLiteral("Resim")),
        text("stok_kodu", QStringLiteral("STOK KODU"), 110),
        text("stok_adi", QStringLiteral("ÜRÜN ADI"), 280),
        text("Marka", QStringLiteral("TEDARİKÇİ"), 110),
        text("arac_marka", QStringLiteral("ARAÇ"), 90),
        text("olcu_br1", QStringLiteral("BİRİM"), 50),
        number("br1_payda", QStringLiteral("MİN. SİP. ADET"), kQuantity, 60),
        number("br2_payda", QStringLiteral("KOLİ ADET"), kQuantity, 60),
        code("stok_durum", QStringLiteral("Stok ")),
        // One status and one balance column per depot: how many a distributor has decides
        // how many show.
        hidden(code("stok_durum1", QStringLiteral("2"))),
        hidden(code("stok_durum2", QStringLiteral("3"))),
        code("TSTOKDURUM", QStringLiteral("Fabrika Stok"), 50),
        number("stok_bakiye", QStringLiteral("BAKIYE"), kQuantity, 70),
        hidden(number("stok_bakiye1", QStringLiteral("BAKIYE 1"), kQuantity, 70)),
        hidden(number("stok_bakiye2", QStringLiteral("BAKIYE 2"), kQuantity, 70)),
        number("LISTE_FIAT", QStringLiteral("LİSTE FİYATI"), kMoney, 90),
        // Not every distributor's search returns a campaign price: the column stays, empty.
        number("KAMPANYA_FIAT", QStringLiteral("KAMPANYA FIYATI"), kMoney, 90),
        number("oran1", QStringLiteral("İsk1"), kRate, 45),
        number("oran2", QStringLiteral("İsk2"), kRate, 45),
        number("oran3", QStringLiteral("İsk3"), kRate, 45),
        number("oran4", QStringLiteral("İsk4"), kRate, 45),
        number("ORAN5", QStringLiteral("İsk5"), kRate, 45),
        number("ORAN6", QStringLiteral("İsk6"), kRate, 45),
        number("ORAN7", QStringLiteral("İsk7"), kRate, 45),
        number("netmaliyet", QStringLiteral("NET MALİYET"), kMoney, 90),
        number("KDVNETMALIYET", QStringLiteral("KDV DAHİL NET MALİYET"), kMoney, 90),
        number("sizin_fiat", QStringLiteral("SATIŞ FİYATINIZ"), kMoney, 90),
        withHeaderHint(code("muadil", QStringLiteral("MUADİL"), 50),
                       QStringLiteral("Muadillerin gelmesi için çif tıklayınız..")),
        withHeaderHint(code("tamamlayici", QStringLiteral("T"), 30),
                       QStringLiteral("Tamamlayıcı Ürün")),
        text("uretici_kodu", QStringLiteral("ORJİNAL KODU"), 110),
        text("raf_kodu", QStringLiteral("Raf Kodu"), 70),
        withHeaderHint(code("KAMPANYA", QStringLiteral("KMP")), QStringLiteral("Kampanya")),
        withHeaderHint(code("KMP_ACIKLAMA", QStringLiteral("KMP AÇK")),
                       QStringLiteral("Kampanya Açıklaması")),
        withHeaderHint(code("STOKICON", QStringLiteral("Alım / Sepet"), 60),
                       QStringLiteral("Alım / Sepet")),
        withHeaderHint(code("STOKNOT", QStringLiteral("Not")), QStringLiteral("Stok Notu")),
        number("DOV_FIAT", QStringLiteral("DÖVİZ FİYATI"), kMoney, 90),
        text("DOVIZ_ACIKLAMA", QStringLiteral("DÖVİZ TİPİ"), 60),
        // The points columns show where the distributor runs a points scheme.
        hidden(number("STOKPUAN", QStringLiteral("Puan"), kRate, 50)),
        hidden(number("STOKPUANDEGER", QStringLiteral("Stok puan Değeri"), kMoney, 80)),
        hidden(text("ACIKLAMA", QStringLiteral("AÇIKLAMA"), 200)),
    };
}

// List view: an icon read from IMG at the narrow width, with rows of fixed height.
void SearchGridColumns::showIcon(GridColumn &column) {
    column.kind = GridColumn::Kind::Icon;
    column.field = QStringLiteral("IMG");
    column.width = kIconWidth;
    column.autoRowHeight = false;
}

// Catalogue view: the picture read from STOK_IMG at 200 wide, with rows growing to fit it.
void SearchGridColumns::showPicture(GridColumn &column) {
    column.kind = GridColumn::Kind::Picture;
    column.field = QStringLiteral("STOK_IMG");
    column.width = kPictureWidth;
    column.autoRowHeight = true;
}

// Index i here pairs with index i of balanceColumns and of the depot captions in
// SearchPage::applySettings.
QStringList SearchGridColumns::stockStatusColumns() {
    return {QStringLiteral("stok_durum"), QStringLiteral("stok_durum1"),
            QStringLiteral("stok_durum2")};
}

QStringList SearchGridColumns::balanceColumns() {
    return {QStringLiteral("stok_bakiye"), QStringLiteral("stok_bakiye1"),
            QStringLiteral("stok_bakiye2")};
}

QStringList SearchGridColumns::stockColumns() {
    // Seven names: the three statuses, TSTOKDURUM, then the three balances. SearchPage sends
    // visibility flags in this same order.
    return stockStatusColumns() + QStringList{QStringLiteral("TSTOKDURUM")} + balanceColumns();
}

QStringList SearchGridColumns::discountColumns() {
    // Seven names, in İsk1 to İsk7 order, spelled as the result's fields are.
    return {QStringLiteral("oran1"), QStringLiteral("oran2"), QStringLiteral("oran3"),
            QStringLiteral("oran4"), QStringLiteral("ORAN5"), QStringLiteral("ORAN6"),
            QStringLiteral("ORAN7")};
}
