/*
 * Holds the table of lookup kinds and the single entry point that shows a lookup. kind maps each
 * TRehberListType to a Kind: title, source, return field, columns with captions and widths, sort,
 * focus field and dialog width. Every source ends in "where 1=1", so each search condition in
 * buildStatement can start with " and". RehberCreate builds a TBaseRehberForm, adds the caller's
 * restrictions, applies the kind, runs the form modally through ModalRunner and returns the value
 * the form kept.
 */
#include "TRehber.h"

#include "ModalRunner.h"
#include "TBaseRehberForm.h"

// The braces follow Kind's member order: title, source, returnField, fields, sort, focusField,
// width. Each F is name, caption, column width and, optionally, a display format.
TRehber::Kind TRehber::kind(TRehberListType type) {
    using F = Field;
    const QString cari = QStringLiteral("Cari İsim");
    // Passed as the display format only to the balance and amount columns (BAKIYE_R and TUTAR).
    const QString money = QLatin1String(kMoneyFormat);
    switch (type) {
    // Returns the account code, sorts by it and puts the cursor in the name box when the dialog
    // shows.
    case TRehberListType::rbCari:
        return {QStringLiteral("Cari Rehber"),
                QStringLiteral("VW_CARIBAKIYE where 1=1"),
                QStringLiteral("cari_kod"),
                {F{QStringLiteral("cari_kod"), QStringLiteral("Cari Kodu"), 80},
                 F{QStringLiteral("cari_isim"), cari, 200},
                 F{QStringLiteral("tel1"), QStringLiteral("Telefon"), 80},
                 F{QStringLiteral("il"), QStringLiteral("İl"), 80},
                 F{QStringLiteral("ilce"), QStringLiteral("İlçe"), 80},
                 F{QStringLiteral("BAKIYE_R"), QStringLiteral("Bakiye"), 100, money},
                 F{QStringLiteral("PLASIYER_KODU"), QStringLiteral("Pls Kodu"), 40},
                 F{QStringLiteral("Kosul_Kodu"), QStringLiteral("Koşul Kodu"), 80}},
                QStringLiteral("cari_kod"),
                QStringLiteral("cari_isim"),
                950};
    case TRehberListType::rbStok:
    // Both kinds share these five stock columns. rbMuadil adds a sixth below and returns and sorts
    // by that group instead of stok_kodu.
    case TRehberListType::rbMuadil: {
        QList<Field> fields{F{QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), 80},
                            F{QStringLiteral("stok_adi"), QStringLiteral("Stok Adı"), 200},
                            F{QStringLiteral("grup_kodu"), QStringLiteral("Grup Kodu"), 80},
                            F{QStringLiteral("kod_1"), QStringLiteral("Kod 1"), 80},
                            F{QStringLiteral("kod_2"), QStringLiteral("Kod 2"), 80}};
        // An empty focusField means no box gets focus on show.
        if (type == TRehberListType::rbStok)
            return {QStringLiteral("Stok Rehber"),
                    QStringLiteral("vw_liste where 1=1"),
                    QStringLiteral("stok_kodu"),
                    fields,
                    QStringLiteral("stok_kodu"),
                    QString(),
                    800};
        // Appended last, so the group is grid column 5 (0-based).
        fields.append(F{QStringLiteral("MUADIL_GRUP"), QStringLiteral("Muadil Grup"), 80});
        return {QStringLiteral("Muadil Rehberi"),
                QStringLiteral("vw_liste where 1=1"),
                QStringLiteral("MUADIL_GRUP"),
                fields,
                QStringLiteral("MUADIL_GRUP"),
                QStringLiteral("stok_adi"),
                800};
    }
    case TRehberListType::rbPlsAcikSepet:
    case TRehberListType::rbTumAcikSepet: {
        // The two kinds share the same view and columns. Here they differ only in title, column
        // widths (80/300 against 100/400) and dialog width (950 against 1100).
        const bool all = type == TRehberListType::rbTumAcikSepet;
        return {all ? QStringLiteral("Tüm Plasiyer Açık Sepet Rehberi")
                    : QStringLiteral("Plasiyer Açık Sepet Rehberi"),
                QStringLiteral("vw_pls_aciksepet where 1=1"),
                QStringLiteral("cari_kodu"),
                {F{QStringLiteral("cari_kodu"), QStringLiteral("Cari Kod"), all ? 80 : 100},
                 F{QStringLiteral("cari_isim"), cari, all ? 300 : 400},
                 F{QStringLiteral("ilce"), QStringLiteral("ilçe"), 100},
                 F{QStringLiteral("il"), QStringLiteral("İl"), 100},
                 F{QStringLiteral("PLASIYER_KODU"), QStringLiteral("Pls Kodu"), 40},
                 F{QStringLiteral("KALEMADET"), QStringLiteral("Adedi"), 40},
                 F{QStringLiteral("TUTAR"), QStringLiteral("Tutarı"), 60, money}},
                QStringLiteral("cari_kodu"),
                QString(),
                all ? 950 : 1100};
    }
    // The same layout as the open-basket kinds, plus a KAYITTARIH column, from a different view.
    case TRehberListType::rbMusteriAcikSepet:
        return {QStringLiteral("Tüm Açık Sepet Rehberi"),
                QStringLiteral("vw_musteri_aciksepet where 1=1"),
                QStringLiteral("cari_kodu"),
                {F{QStringLiteral("cari_kodu"), QStringLiteral("Cari Kod"), 80},
                 F{QStringLiteral("cari_isim"), cari, 300},
                 F{QStringLiteral("ilce"), QStringLiteral("ilçe"), 100},
                 F{QStringLiteral("il"), QStringLiteral("İl"), 100},
                 F{QStringLiteral("PLASIYER_KODU"), QStringLiteral("Pls Kodu"), 40},
                 F{QStringLiteral("KAYITTARIH"), QStringLiteral("Son Ekleme"), 80},
                 F{QStringLiteral("KALEMADET"), QStringLiteral("Adedi"), 40},
                 F{QStringLiteral("TUTAR"), QStringLiteral("Tutarı"), 70, money}},
                QStringLiteral("cari_kodu"),
                QString(),
                1100};
    // The sort text is placed after " ORDER BY " as it stands, so "TARIH DESC" lists the newest
    // orders first.
    case TRehberListType::rbBekleyenSip:
        return {QStringLiteral("Bekleyen Sipariş Rehberi"),
                QStringLiteral("VW_SIPARIS_TESLIM where 1=1"),
                QStringLiteral("sipno"),
                {F{QStringLiteral("sipno"), QStringLiteral("Sipariş No"), 120},
                 F{QStringLiteral("cari_kod"), QStringLiteral("Cari Kodu"), 100},
                 F{QStringLiteral("cari_isim"), cari, 220},
                 F{QStringLiteral("Tarih"), QStringLiteral("Tarih"), 100}},
                QStringLiteral("TARIH DESC"),
                QStringLiteral("Tarih"),
                700};
    // Uses upper-case column names, so returnField and focusField are written the same way.
    case TRehberListType::rbMusteriSiparis:
        return {QStringLiteral("Müşteri Sipariş Rehberi"),
                QStringLiteral("VW_MUSTERI_SIPARIS where 1=1"),
                QStringLiteral("FATIRS_NO"),
                {F{QStringLiteral("FATIRS_NO"), QStringLiteral("Sipariş No"), 120},
                 F{QStringLiteral("CARI_KOD"), QStringLiteral("Cari Kodu"), 100},
                 F{QStringLiteral("CARI_ISIM"), cari, 220},
                 F{QStringLiteral("TARIH"), QStringLiteral("Tarih"), 100}},
                QStringLiteral("TARIH DESC"),
                QStringLiteral("TARIH"),
                700};
    // The source here is a table, but it also ends in a "WHERE 1=1" clause so conditions can be
    // appended.
    case TRehberListType::rbTamamlayici:
        return {QStringLiteral("Tamamlayıcı Rehberi"),
                QStringLiteral("TB_TAMAMLAYICI_URUN WHERE 1=1"),
                QStringLiteral("TAMAMLAYICI_ID"),
                {F{QStringLiteral("TAMAMLAYICI_ID"), QStringLiteral("Tamamlayıcı ID"), 100},
                 F{QStringLiteral("ACIKLAMA"), QStringLiteral("Tamamlayıcı Grubu"), 300}},
                QStringLiteral("TAMAMLAYICI_ID"),
                QStringLiteral("ACIKLAMA"),
                500};
    // Shares the title "Cari Rehber" with rbCari but reads VW_CARI, with three columns and a 580
    // px dialog.
    case TRehberListType::rbMusteri:
        return {QStringLiteral("Cari Rehber"),
                QStringLiteral("VW_CARI where 1=1"),
                QStringLiteral("cari_kod"),
                {F{QStringLiteral("cari_kod"), QStringLiteral("Cari Kodu"), 80},
                 F{QStringLiteral("cari_isim"), cari, 200},
                 F{QStringLiteral("KOSUL_KODU"), QStringLiteral("Koşul Kodu"), 80}},
                QStringLiteral("cari_kod"),
                QStringLiteral("cari_isim"),
                580};
    // An empty return field sets no value from the chosen row. An empty sort adds no ORDER BY
    // line.
    case TRehberListType::rbMarka:
        return {QStringLiteral("Marka Rehberi"),
                QStringLiteral("VW_MARKA where 1=1"),
                QStringLiteral("MARKA"),
                {F{QStringLiteral("MARKA"), QStringLiteral("MARKA"), 300}},
                QString(),
                QStringLiteral("MARKA"),
                700};
    }
    // Reached only for a value outside the enumerators. The Kind has no fields, all strings are
    // empty and the width is 0.
    return {};
}

QString TRehber::RehberCreate(db::Connection &connection, ModalRunner &modalRunner,
                              TRehberListType type, bool mandatory,
                              const QStringList &restrictions, QWidget *parent) {
    Q_UNUSED(mandatory);
    TBaseRehberForm form(connection, parent);
    // setKind leaves the restriction text untouched, so restrictions added before it still reach
    // the search.
    for (const QString &line : restrictions)
        form.addRestriction(line);
    form.setKind(kind(type));
    // The exec result is not used. A cancel, or Tamam with no rows, leaves the returned value
    // empty.
    modalRunner.exec(form);
    // The form lives on the stack, so the value is returned as a QString copy before the form is
    // destroyed.
    return form.returnedValue();
}
