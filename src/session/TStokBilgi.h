#pragma once

#include <QString>

class Dialogs;

namespace db {
class Connection;
}

// The one product being put into the basket or changed in it: its prices, stock states,
// unit and case size for the current customer, and what the customer's basket already holds
// of it. The caller sets StokKodu and GonderimYeri before each use; every product overwrites
// the same object, and only what an operation writes changes.
class TStokBilgi {
public:
    QString StokKodu;
    QString StokAdi;
    double ListeFiat = 0;
    double NetFiat = 0;
    double KdvliNetFiyat = 0;
    QString StokDurum;
    QString StokDurum1;
    QString StokDurum2;
    int FabrikaDurum = 0;
    int MinSiparis = 0;
    bool Yeni = true;
    int Image = 0;
    int KoliAdedi = 0;
    QString Birim;
    double SiparisMiktar = 0;
    double CepIsk = 0;
    int IskontoKisit = 0;
    int KayitNumarasi = 0;
    QString GonderimYeri;
    QString SatirNot;
    double OzelFiyat = 0;

    // Sales data of the product for the customer `cariKodu`; no row writes nothing.
    void BilgiGetir(db::Connection &connection, const QString &cariKodu);
    // Looks the product up in the customer's whole basket. Started from a product list, an
    // existing row is announced first (the warning window, through `dialogs`).
    void SepetKotrol(db::Connection &connection, const QString &cariKodu, Dialogs &dialogs);
    // The quantity of the product still open in the customer's earlier orders; 0 when none.
    double SiparisKontrol(db::Connection &connection, const QString &sCariKod) const;
};
