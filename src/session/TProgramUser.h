#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

// The logged-in user and the customer account being worked on: filled by the login, its
// customer part replaced by every customer switch (MusteriYukle).
class TProgramUser {
public:
    int KullaniciTipi = 0;
    QString KullaniciKodu;
    QString CariKodu;
    QString PlasiyerKodu;
    QString Plasiyermi = QStringLiteral("H");
    QString CariPlasiyerKodu;
    QString Durumu;
    int TerninalNo = 0;
    QString KosulKodu;
    bool CepIsk = false;
    bool CepIskKisit = false;
    bool SiparisGecebilme = true;
    bool KargoLimitAktif = false;
    bool SiparisMessage = false;
    bool PosMessage = false;
    QStringList PlasiyerCariKisit;
    QString TicarisetUser;
    QString TicarisetPassword;
    QString Cariisim;
    QString CariAdres;
    QString CariIl;
    QString CariIlce;
    QString CariTel;
    QString AyniCari;
    bool bYedek = false;
    double FYedek = 0;
    QString SYedek;
    bool IsOzelFiyat = false;

    bool isRepresentative() const { return Plasiyermi == QStringLiteral("E"); }
    // The code that records who did something: the representative's for a representative,
    // the customer's for a dealer.
    QString actorCode() const { return isRepresentative() ? PlasiyerKodu : CariKodu; }

    // Loads the customer `cariKod` from VW_CARI into the customer part. A code the view does
    // not know leaves the customer fields empty. The terminal number stays the user's own.
    void MusteriYukle(db::Connection &connection, const QString &cariKod, int terminalNo);
};
