/*
 * Derives the role-limited features from the user. Customer type 2 turns on export, endorsement
 * and support items, and two message timers follow the user's own flags. A representative turns on
 * representative menus and the basket's extra discount, and special price when the user allows it.
 */
#include "RoleSwitches.h"

#include "TProgramUser.h"

RoleSwitches RoleSwitches::forUser(const TProgramUser &user) {
    RoleSwitches switches;
    if (user.KullaniciTipi == 2) {
        switches.searchAndBasketExcelExport = true;
        switches.pendingDocumentsCiroEdilen = true;
        switches.btnSatisDestek = true;
        switches.tmrSiparisOnay = user.SiparisMessage;
        switches.TimerPos = user.PosMessage;
    }
    // The two checks are independent, so a user matching both gets the union; fields neither sets
    // keep their defaults.
    if (user.isRepresentative()) {
        switches.btnPlasiyer = true;
        switches.btnSiparisIslemleri = true;
        switches.stockBalanceMenus = true;
        switches.stockPagesExcelExport = true;
        switches.pendingDocumentsCiroTarihi = true;
        switches.todaysArrivalsBakiye = true;
        switches.actMusteriBilgileri = true;
        switches.basketOzelFiyat = user.IsOzelFiyat;
        switches.basketCepIskonto = true;
    }
    return switches;
}
