#pragma once

class TProgramUser;

// What the roles of the logged-in user switch on in the main window: a representative sees the
// representative's tools, a user of type 2 the sales-support ones. Dealers see neither.
struct RoleSwitches {
    // Representative ("Plasiyermi" = "E").
    bool btnPlasiyer = false;
    bool btnSiparisIslemleri = false;
    bool stockBalanceMenus = false;     // "Stok/Cari Bazında Sipariş Bakiyelerini Göster"
    bool stockPagesExcelExport = false; // "Bugün Giren", "En Çok Satan", "Marka Satış Analizi"
    bool pendingDocumentsCiroTarihi = false;
    bool todaysArrivalsBakiye = false;
    bool actMusteriBilgileri = false; // Ctrl+X and its tool button
    bool basketOzelFiyat = false;     // with IsOzelFiyat
    bool basketCepIskonto = false;    // "CEP %"
    // User type 2.
    bool searchAndBasketExcelExport = false;
    bool pendingDocumentsCiroEdilen = false;
    bool btnSatisDestek = false;
    bool tmrSiparisOnay = false; // with SiparisMessage
    bool TimerPos = false;       // with PosMessage

    static RoleSwitches forUser(const TProgramUser &user);
};
