/*
 * Reads the tb_ayarlar settings row and copies its columns into TProperties and TAyar, then
 * returns the switches that act on the main window as WindowEffects. With no row it returns
 * default effects with found false and changes neither object. Each column goes through one of
 * three helpers: text for strings, flag for boolean columns, and yes for columns holding the
 * letter "E". Numeric columns use integer or number directly.
 */
#include "ProgramSettings.h"

#include "core/OwnBase64.h"
#include "core/TAyar.h"
#include "core/TProperties.h"
#include "db/Query.h"

ProgramSettings::WindowEffects ProgramSettings::load(db::Connection &connection, TProperties &p,
                                                     TAyar &ayar) {
    db::Query query(connection, QStringLiteral("select * from tb_ayarlar"));
    db::RowSet &row = query.open();
    WindowEffects effects;
    if (row.isEmpty())
        return effects;
    // Reading starts at the first row; any later rows are never read.
    row.first();
    effects.found = true;
    // Each helper captures row by reference and reads the current row at call time, so none of
    // them may be kept beyond this function.
    const auto text = [&row](const char *field) {
        return row.text(QLatin1String(field));
    };
    const auto flag = [&row](const char *field) {
        return row.boolean(QLatin1String(field));
    };
    // Switches kept as the text "E"; anything else is off.
    const auto yes = [&row](const char *field) {
        // trimmed lets padded values such as "E " count as on, while a lower-case "e" or an empty
        // value counts as off.
        return row.text(QLatin1String(field)).trimmed() == QStringLiteral("E");
    };

    ayar.katalogAdresi = text("teccat_adres");
    p.vtHostName = text("VTSUNUCU_ADRES");
    p.vtUserName = text("VTSUNUCU_USER");
    p.AktarimSirketi = text("vtsunucu_dbase");
    ayar.websiteadresi = text("WEBADRESI");
    ayar.SeriNo = text("SERINO");
    ayar.Versiyon = text("VERSIYON");
    p.IskKolon1 = text("ISK1NAME");
    p.IskKolon2 = text("ISK2NAME");
    p.IskKolon3 = text("ISK3NAME");
    p.IskKolon4 = text("ISK4NAME");
    p.IskKolon5 = text("ISK5NAME");
    p.IskKolon6 = text("ISK6NAME");
    p.IskKolon7 = text("ISK7NAME");
    p.KmpIskontosu = text("KMPISKONTOSU");
    p.CepIsk = text("CEPISKNAME");
    p.FaturaMesaj = text("FATURA_MESAJ");
    p.TumMesaj = text("TUM_MESAJ");
    p.Company = text("PRG_BASLIK");
    p.SiparisLimitMesaj = text("SIPARIS_LIMITMESAJ");
    p.KargoLimitMesaj = text("KARGO_LIMITMESAJ");
    p.Vade_Mesaj = text("VADE_MESAJ");
    p.ProjeKodu = text("PROJE_KODU");
    p.AktarimTipi = text("AKTARIM_TIPI");
    p.DekSeriNo = text("DEK_SERINO");
    p.SanalPosUrl = text("SANALPOS_WEB_ADRESYENI");
    // The password column is stored encoded and is passed through OwnBase64::decode before it
    // reaches the properties.
    p.vtPassword = OwnBase64::decode(text("VTSUNUCU_PASSWORD"));

    p.DovizVisible = flag("DOVIZ_ISVISIBLE");
    p.IsHesapPassword = flag("HDOKUM_ISPASSWORD");
    p.IsIrsaliye = flag("ISIRSALIYE");
    p.FaturaKilit = flag("FATURA_KILIT");
    p.IsSepetSorgu = flag("ISSEPETSORGU");
    p.IsPrintCheck = flag("ISPRINTCHECK");
    p.TumKilit = flag("TUM_KILIT");
    p.MinSiparisGelsin = flag("ISMINSIPARIS");
    p.IsPlasiyerChange = flag("ISPLSCHANGE");
    p.SiparisLimitAktif = flag("IS_SIPARISLIMIT");
    p.KargoLimitAktif = flag("IS_KARGOLIMIT");
    p.Yaslandirma = flag("YASLANDIRMA");
    p.IrsaliyeOzelBasim = flag("IRSALIYE_OZELDIZAYN");
    ayar.SiparisBakiyeGorunsun = flag("ISSIPARISBAKIYE");
    ayar.WebOem = flag("WEBOEM");
    // This switch works together with Vade_GecmisGun, Vade_AltLimit and Vade_Mesaj, which
    // OverdueWarning::check reads to decide whether to warn.
    p.Vade_UyariSistemi = flag("VADE_UYARI");
    p.BakiyeTakibi = flag("ISBAKIYETAKIBI");
    p.KalemNot = flag("ISKALEMNOT");
    p.CokluCari = flag("COKLUCARI");
    p.ProjeAktif = flag("IS_PROJE");
    p.AktarimAktif = flag("IS_AKTARIM");
    p.MuadilVarYok = flag("MUADILVARYOK");
    p.EkrarKarartma = flag("EKRAN_KARARTMA");
    p.MuadilUygulama = flag("MUADIL_AYRIEKRAN");
    p.IsCokluSube = flag("IS_COKLUSUBE");
    p.PuanUygulamasi = flag("PUAN_AKTIF");
    p.PuanDeger = flag("PUAN_URUN");
    p.MuadilCokluEkleme = flag("MUADILCOKLUEKLEME");
    p.SiparisDegisim = flag("SIPARIS_DEGISIM");
    p.SiparisIskontoDegistiremesin = flag("SIPARIS_ISKONTODEGISTIREMESIN");
    p.PosExternal = flag("SANALPOS_EXTERNAL");
    p.SanalPos = flag("SANALPOS_ISACTIVE");

    ayar.YaziHizi = row.integer(QStringLiteral("YAZIHIZI"));
    p.SiparisLimitTutar = row.number(QStringLiteral("SIPARIS_LIMITTUTAR"));
    p.KargoLimitTutar = row.number(QStringLiteral("KARGO_LIMITTUTAR"));
    p.Vade_AltLimit = row.number(QStringLiteral("VADE_ALTLIMIT"));
    ayar.BannerSure = row.integer(QStringLiteral("BANNER_SURE"));
    ayar.BannerTekrar = row.integer(QStringLiteral("BANNER_TEKRAR"));
    ayar.YYaziTekrar = row.integer(QStringLiteral("YAZI_TEKRAR"));
    p.Vade_GecmisGun = row.integer(QStringLiteral("VADE_GECMISGUN"));

    ayar.SeriOtomatik = yes("SERIOTOGELSIN");
    ayar.MuhasebeOnay = yes("MUHASEBEONAY");
    ayar.Yaslandirma = yes("YASLANDIRMACIKSIN");
    p.MuadilGelsin = yes("MUADILGELSIN");
    ayar.SiparisUyarisi = yes("SIPARIS_UYARISI");

    // From here on the values go into the returned effects, which the caller applies to the
    // window; altBanner is the only one also stored in ayar.
    effects.katalogVisible = flag("ISKATALOG");
    effects.katalogCaption = text("KATALOG_NAME");
    effects.prgBilgi = text("PRG_BILGI");
    effects.musteriIsim = yes("MUSTERIISIM");
    effects.yuruyenYazi = yes("YURUYENYAZI");
    // A null POS_IMAGE column converts to an empty byte array.
    effects.posImage = row.value(QStringLiteral("POS_IMAGE")).toByteArray();
    effects.altBanner = yes("ALTBANNER");
    // FooterIsActive mirrors altBanner, so code that holds only ayar can read the footer state.
    ayar.FooterIsActive = effects.altBanner;
    effects.fiyatSekmesi = yes("FIYATSEKMESI");
    effects.ustBanner = yes("USTBANNER");
    return effects;
}
