/*
 * Loads the data of the product named by StokKodu into the same TStokBilgi. BilgiGetir reads
 * prices and stock states from VW_SATIS, SepetKotrol reads the customer's basket row and sets
 * Yeni, and SiparisKontrol asks ap_BekleyenSiparisMiktar for the quantity still open. Each needs
 * StokKodu set first, and SepetKotrol also GonderimYeri.
 */
#include "TStokBilgi.h"

#include "core/Dialogs.h"
#include "core/NumberFormat.h"
#include "db/Query.h"

void TStokBilgi::BilgiGetir(db::Connection &connection, const QString &cariKodu) {
    db::Query query(connection);
    query.addLine(QStringLiteral(
        "SELECT LISTE_FIAT,STOK_DURUM,STOK_DURUM1,STOK_DURUM2,TSTOKDURUM,STOK_ADI,BR1_PAYDA,"
        "OLCU_BR1,BR2_PAYDA,IMG,dbo.af_IskontoKisiti(STOK_KODU) as KISIT,"));
    // The seven discount rates compound: list price 100 with ORAN1 10 and ORAN2 5, the rest 0,
    // gives 100 × 0.90 × 0.95 = 85.5.
    query.addLine(QStringLiteral(
        "((1 - ORAN1 / 100) * (1 - ORAN2 / 100) * (1 - ORAN3 / 100) * (1 - ORAN4 / 100) * "
        "(1 - ORAN5 / 100) * (1 - ORAN6 / 100)* (1 - ORAN7 / 100)) * LISTE_FIAT AS NETMALIYET,"));
    // The same net price with VAT on top: 85.5 at a KDV_ORANI of 20 gives 102.6.
    query.addLine(QStringLiteral(
        "((1 - ORAN1 / 100) * (1 - ORAN2 / 100) * (1 - ORAN3 / 100) * (1 - ORAN4 / 100) * "
        "(1 - ORAN5 / 100) * (1 - ORAN6 / 100)* (1 - ORAN7 / 100)) * LISTE_FIAT * "
        "(1  +KDV_ORANI/100) AS KDVNETMALIYET"));
    query.addLine(
        QStringLiteral("FROM VW_SATIS WHERE STOK_KODU=:STOK_KODU AND CARI_KOD=:CARIKOD"));
    query.bind(QStringLiteral("STOK_KODU"), StokKodu);
    query.bind(QStringLiteral("CARIKOD"), cariKodu);
    db::RowSet &row = query.open();
    // Without a row every field keeps the previous product's value.
    if (row.isEmpty())
        return;
    ListeFiat = row.number(QStringLiteral("LISTE_FIAT"));
    NetFiat = row.number(QStringLiteral("NETMALIYET"));
    KdvliNetFiyat = row.number(QStringLiteral("KDVNETMALIYET"));
    StokDurum = row.text(QStringLiteral("STOK_DURUM"));
    StokDurum1 = row.text(QStringLiteral("STOK_DURUM1"));
    StokDurum2 = row.text(QStringLiteral("STOK_DURUM2"));
    FabrikaDurum = row.integer(QStringLiteral("TSTOKDURUM"));
    MinSiparis = row.integer(QStringLiteral("BR1_PAYDA"));
    // KISIT comes from dbo.af_IskontoKisiti for this stock code.
    IskontoKisit = row.integer(QStringLiteral("KISIT"));
    KoliAdedi = row.integer(QStringLiteral("BR2_PAYDA"));
    Image = row.integer(QStringLiteral("IMG"));
    StokAdi = row.text(QStringLiteral("STOK_ADI"));
    Birim = row.text(QStringLiteral("OLCU_BR1"));
}

namespace {

// A quantity as the user reads it: "5", "2,5".
QString quantityText(const QVariant &value) {
    // A value that does not convert to a number is shown as its own text.
    bool number = false;
    const double quantity = value.toDouble(&number);
    return number ? NumberFormat::shortest(quantity) : value.toString();
}

} // namespace

void TStokBilgi::SepetKotrol(db::Connection &connection, const QString &cariKodu,
                             Dialogs &dialogs) {
    db::Query query(connection);
    query.addLine(QStringLiteral("SELECT inckeyno,miktar,cep_isk,kayit_id,sp_not,OZELFIYAT from "
                                 "tb_sepet where stok_kodu=:stok_kodu"));
    query.addLine(QStringLiteral("and cari_kodu=:cari_kodu"));
    query.bind(QStringLiteral("cari_kodu"), cariKodu);
    query.bind(QStringLiteral("stok_kodu"), StokKodu);
    db::RowSet &row = query.open();
    // No basket row marks the product new and clears the quantity, special price, discount and
    // note.
    if (row.isEmpty()) {
        Yeni = true;
        SiparisMiktar = 0;
        OzelFiyat = 0;
        CepIsk = 0;
        SatirNot.clear();
        return;
    }
    Yeni = false;
    // Only a call from a product list ("liste") warns; the message names the row's kayit_id and
    // its quantity.
    if (GonderimYeri == QStringLiteral("liste"))
        dialogs.uyari(QStringLiteral("Bu ürün ") + row.text(QStringLiteral("kayit_id")) +
                          QStringLiteral(" kullanıcı tarafından ") +
                          quantityText(row.value(QStringLiteral("miktar"))) +
                          QStringLiteral(" adet eklenmiş değiştirmek üzeresiniz.."),
                      Dialogs::Dikkat);
    // Only the first matching row is read.
    SiparisMiktar = row.number(QStringLiteral("miktar"));
    CepIsk = row.number(QStringLiteral("cep_isk"));
    KayitNumarasi = row.integer(QStringLiteral("inckeyno"));
    SatirNot = row.text(QStringLiteral("sp_not"));
    OzelFiyat = row.number(QStringLiteral("OZELFIYAT"));
}

double TStokBilgi::SiparisKontrol(db::Connection &connection, const QString &sCariKod) const {
    db::Query query(connection,
                    QStringLiteral("EXEC ap_BekleyenSiparisMiktar :STOKKODU,:CARIKODU"));
    query.bind(QStringLiteral("STOKKODU"), StokKodu);
    query.bind(QStringLiteral("CARIKODU"), sCariKod);
    db::RowSet &row = query.open();
    // The first column of the first row; no row counts as 0.
    return row.isEmpty() ? 0.0 : row.value(0).toDouble();
}
