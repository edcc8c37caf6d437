#pragma once

#include <QString>

// The second settings object: catalogue and web addresses, the required program version,
// banner timing and switches, filled from the server's settings row after login.
class TAyar {
public:
    QString websiteadresi;
    QString katalogAdresi;
    QString SeriNo;
    QString Versiyon;
    bool SeriOtomatik = false;
    bool MuhasebeOnay = false;
    bool Yaslandirma = false;
    bool SiparisUyarisi = false;
    bool WebOem = false;
    bool FooterIsActive = false;
    bool SiparisBakiyeGorunsun = false;
    int YaziHizi = 0;
    int BannerSure = 0;
    int BannerTekrar = 0;
    int YYaziTekrar = 0;
};
