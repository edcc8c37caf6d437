#include "OrderLineEntry.h"

#include "TfrmSiparisEkle.h"
#include "core/Dialogs.h"
#include "core/NumberFormat.h"
#include "session/TDataListeModul.h"
#include "ui/ModalRunner.h"
#include "ui/Session.h"

OrderLineEntry::OrderLineEntry(Session &session, Workbench &workbench, QWidget *dialogParent)
    : m_session(session), m_workbench(workbench), m_dialogParent(dialogParent) {}

bool OrderLineEntry::SiparisEkleAc(const QString &stokKodu, const QString &gonderimYeri) {
    TStokBilgi &bilgi = m_session.stokBilgi();
    db::Connection &connection = m_session.dataModule().dbSirket;
    const QString &cariKodu = m_session.user().CariKodu;
    Dialogs &dialogs = m_session.dialogs();

    bilgi.StokKodu = stokKodu;
    bilgi.GonderimYeri = gonderimYeri;
    // A product without sales data for this customer leaves the record as the previous
    // product left it; without a price of its own it is refused below instead of being shown
    // with another product's prices.
    bilgi.ListeFiat = 0;
    bilgi.BilgiGetir(connection, cariKodu);

    if (m_session.ayar().SiparisUyarisi) {
        const double pending = bilgi.SiparisKontrol(connection, cariKodu);
        if (pending > 0 &&
            !dialogs.sorgu(QStringLiteral("Bu stok daha önce sipariş geçilmiş ve bakiyede ") +
                           NumberFormat::shortest(pending) +
                           QStringLiteral(" adet bulunmakta. Tekrar sipariş geçmek "
                                          "istiyormusunuz...")))
            return false;
    }
    if (bilgi.ListeFiat == 0) {
        dialogs.uyari(QStringLiteral("Fiyatı Sıfır olan ürün sipariş geçilemez. Bilgi almak için "
                                     "Telefonla arayınız."),
                      Dialogs::Dikkat);
        return false;
    }

    TfrmSiparisEkle window(m_session, m_workbench, m_layout, m_dialogParent);
    window.fillFromRecord();
    window.FormShow();
    return m_session.modalRunner().exec(window) == QDialog::Accepted;
}
