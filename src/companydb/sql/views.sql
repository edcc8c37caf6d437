-- Views of the reference company database. Every column has an explicit name, so that the
-- client can read it by name whatever the joins inside.

------------------------------------------------------------------------------------------------
-- Catalogue
------------------------------------------------------------------------------------------------

-- One row per product with its three depots' balances and stock states. A state:
--   the depot's override (DURUM_KODU) when set; else
--   '1VAR' above the minimum stock, '2KRT' at or below it but above 0; else
--   '3YOL' while an open supplier-order line waits for that depot; else '5YOK'.
-- Depot 1 is the head office (the first stock column), 2 and 3 the others.
-- Columns that bare-named statements take from the order tables (INCKEYNO, MIKTAR, ACIKLAMA,
-- DURUM, ISLEM, TARIH, PLASIYER_KODU, SUBE_KODU, DEPO_KODU, STHAR_*) stay out of it.
CREATE VIEW vw_liste AS
SELECT
    s.STOK_KODU                                     AS STOK_KODU,
    s.STOK_ADI                                      AS STOK_ADI,
    s.URETICI_KODU                                  AS URETICI_KODU,
    s.MARKA                                         AS MARKA,
    s.GRUP_KODU                                     AS GRUP_KODU,
    s.KOD_1                                         AS KOD_1,
    s.KOD_2                                         AS KOD_2,
    s.KOD_3                                         AS KOD_3,
    s.KOD_4                                         AS KOD_4,
    s.KOD_5                                         AS KOD_5,
    s.MUADILID                                      AS MUADIL_GRUP,
    s.OLCU_BR1                                      AS OLCU_BR1,
    s.BR1_PAYDA                                     AS BR1_PAYDA,
    s.BR2_PAYDA                                     AS BR2_PAYDA,
    s.KDV_ORANI                                     AS KDV_ORANI,
    s.SATIS_FIAT1                                   AS LISTE_FIAT,
    s.DOVIZ_FIAT                                    AS DOV_FIAT,
    IFNULL(dv.DOVIZ_ACIKLAMA, '')                   AS DOVIZ_ACIKLAMA,
    IFNULL(s.ARAC_MARKA, '')                        AS ARAC_MARKA,
    IFNULL(s.KULL1S, '')                            AS RAF_KODU,
    s.ONCEKI_KOD                                    AS ONCEKI_KOD,
    s.YENI                                          AS YENI,
    s.STOK_PUAN                                     AS STOKPUAN,
    s.PUAN_DEGER                                    AS STOKPUANDEGER,
    IFNULL(d1.GIRIS_MIK, 0)                         AS GIRISMIK,
    IFNULL(d1.CIKIS_MIK, 0)                         AS CIKISMIK,
    IFNULL(d1.GIRIS_MIK, 0) - IFNULL(d1.CIKIS_MIK, 0) AS STOK_BAKIYE,
    IFNULL(d2.GIRIS_MIK, 0) - IFNULL(d2.CIKIS_MIK, 0) AS STOK_BAKIYE1,
    IFNULL(d3.GIRIS_MIK, 0) - IFNULL(d3.CIKIS_MIK, 0) AS STOK_BAKIYE2,
    CASE
        WHEN IFNULL(d1.DURUM_KODU, '') <> '' THEN d1.DURUM_KODU
        WHEN IFNULL(d1.GIRIS_MIK, 0) - IFNULL(d1.CIKIS_MIK, 0) > s.ASGARI_STOK THEN '1VAR'
        WHEN IFNULL(d1.GIRIS_MIK, 0) - IFNULL(d1.CIKIS_MIK, 0) > 0 THEN '2KRT'
        WHEN EXISTS (SELECT 1 FROM TBLSIPATRA y
                     WHERE y.STOK_KODU = s.STOK_KODU AND y.STHAR_GCKOD = 'G'
                       AND y.STHAR_HTUR = 'H' AND y.DEPO_KODU = 1
                       AND y.STHAR_GCMIK > y.FIRMA_DOVTUT) THEN '3YOL'
        ELSE '5YOK'
    END                                             AS STOK_DURUM,
    CASE
        WHEN IFNULL(d2.DURUM_KODU, '') <> '' THEN d2.DURUM_KODU
        WHEN IFNULL(d2.GIRIS_MIK, 0) - IFNULL(d2.CIKIS_MIK, 0) > s.ASGARI_STOK THEN '1VAR'
        WHEN IFNULL(d2.GIRIS_MIK, 0) - IFNULL(d2.CIKIS_MIK, 0) > 0 THEN '2KRT'
        WHEN EXISTS (SELECT 1 FROM TBLSIPATRA y
                     WHERE y.STOK_KODU = s.STOK_KODU AND y.STHAR_GCKOD = 'G'
                       AND y.STHAR_HTUR = 'H' AND y.DEPO_KODU = 2
                       AND y.STHAR_GCMIK > y.FIRMA_DOVTUT) THEN '3YOL'
        ELSE '5YOK'
    END                                             AS STOK_DURUM1,
    CASE
        WHEN IFNULL(d3.DURUM_KODU, '') <> '' THEN d3.DURUM_KODU
        WHEN IFNULL(d3.GIRIS_MIK, 0) - IFNULL(d3.CIKIS_MIK, 0) > s.ASGARI_STOK THEN '1VAR'
        WHEN IFNULL(d3.GIRIS_MIK, 0) - IFNULL(d3.CIKIS_MIK, 0) > 0 THEN '2KRT'
        WHEN EXISTS (SELECT 1 FROM TBLSIPATRA y
                     WHERE y.STOK_KODU = s.STOK_KODU AND y.STHAR_GCKOD = 'G'
                       AND y.STHAR_HTUR = 'H' AND y.DEPO_KODU = 3
                       AND y.STHAR_GCMIK > y.FIRMA_DOVTUT) THEN '3YOL'
        ELSE '5YOK'
    END                                             AS STOK_DURUM2,
    CASE WHEN IFNULL(t.MIKTAR, 0) > 0 THEN 1 ELSE 0 END AS TSTOKDURUM,
    CASE WHEN EXISTS (SELECT 1 FROM TBLEVRAK e WHERE e.KOD = s.STOK_KODU)
         THEN 1 ELSE 0 END                          AS IMG
FROM TB_STOKSABIT s
LEFT JOIN TB_DEPOBAKIYE d1 ON d1.STOK_KODU = s.STOK_KODU AND d1.DEPO_KODU = 1
LEFT JOIN TB_DEPOBAKIYE d2 ON d2.STOK_KODU = s.STOK_KODU AND d2.DEPO_KODU = 2
LEFT JOIN TB_DEPOBAKIYE d3 ON d3.STOK_KODU = s.STOK_KODU AND d3.DEPO_KODU = 3
LEFT JOIN TB_TEDARIKCISTOK t ON t.STOK_KODU = s.STOK_KODU
LEFT JOIN TB_DOVIZ dv ON dv.DOVIZ_ID = s.DOVIZ_TIPI;


-- Sales data per product and customer: one row for every pair, meant to be read by product
-- and customer code. The seven discounts compound:
--   ORAN1-3 the general discounts of the customer's price condition for the brand (the
--           condition's '' row when the brand has none),
--   ORAN4   the product's own line discount,
--   ORAN5   the campaign discount; for a net-price campaign the one rate that turns the list
--           price into the campaign price, all other rates then being 0,
--   ORAN6   the further campaign discount,
--   ORAN7   the customer's own discount.
-- NET_FIYAT is the list price after all seven. Rates are always REAL, so that a statement
-- dividing them by 100 never falls into integer division.
CREATE VIEW VW_SATIS AS
SELECT
    o.*,
    o.LISTE_FIAT * (1 - o.ORAN1 / 100.0) * (1 - o.ORAN2 / 100.0) * (1 - o.ORAN3 / 100.0)
        * (1 - o.ORAN4 / 100.0) * (1 - o.ORAN5 / 100.0) * (1 - o.ORAN6 / 100.0)
        * (1 - o.ORAN7 / 100.0)                             AS NET_FIYAT
FROM (
    SELECT
        l.STOK_KODU                                         AS STOK_KODU,
        c.cari_kod                                          AS CARI_KOD,
        c.KOSUL_KODU                                        AS KOSUL_KODU,
        l.STOK_ADI                                          AS STOK_ADI,
        l.URETICI_KODU                                      AS URETICI_KODU,
        l.MARKA                                             AS MARKA,
        l.OLCU_BR1                                          AS OLCU_BR1,
        l.BR1_PAYDA                                         AS BR1_PAYDA,
        l.BR2_PAYDA                                         AS BR2_PAYDA,
        l.KDV_ORANI                                         AS KDV_ORANI,
        l.LISTE_FIAT                                        AS LISTE_FIAT,
        l.STOK_DURUM                                        AS STOK_DURUM,
        l.STOK_DURUM1                                       AS STOK_DURUM1,
        l.STOK_DURUM2                                       AS STOK_DURUM2,
        l.STOK_BAKIYE                                       AS STOK_BAKIYE,
        l.STOK_BAKIYE1                                      AS STOK_BAKIYE1,
        l.STOK_BAKIYE2                                      AS STOK_BAKIYE2,
        l.TSTOKDURUM                                        AS TSTOKDURUM,
        l.IMG                                               AS IMG,
        IFNULL(m.KAMPANYA_TIPI, 0)                          AS KAMPANYA,
        CASE WHEN m.KAMPANYA_TIPI = 1 THEN 0.0
             ELSE COALESCE(k.ISK1, kg.ISK1, 0.0) END          AS ORAN1,
        CASE WHEN m.KAMPANYA_TIPI = 1 THEN 0.0
             ELSE COALESCE(k.ISK2, kg.ISK2, 0.0) END          AS ORAN2,
        CASE WHEN m.KAMPANYA_TIPI = 1 THEN 0.0
             ELSE COALESCE(k.ISK3, kg.ISK3, 0.0) END          AS ORAN3,
        CASE WHEN m.KAMPANYA_TIPI = 1 THEN 0.0
             ELSE s.SATIR_ISKONTO END                       AS ORAN4,
        CASE WHEN m.KAMPANYA_TIPI = 1 AND l.LISTE_FIAT > 0
                 THEN ROUND(100.0 * (1 - m.NET_FIYAT / l.LISTE_FIAT), 4)
             WHEN m.KAMPANYA_TIPI = 2 THEN m.ISKONTO_ORANI
             ELSE 0.0 END                                   AS ORAN5,
        CASE WHEN m.KAMPANYA_TIPI = 2 THEN m.EK_ISKONTO
             ELSE 0.0 END                                   AS ORAN6,
        CASE WHEN m.KAMPANYA_TIPI = 1 THEN 0.0
             ELSE c.OZEL_ISKONTO END                        AS ORAN7
    FROM vw_liste l
    JOIN TB_STOKSABIT s ON s.STOK_KODU = l.STOK_KODU
    JOIN tb_carisabit c
    LEFT JOIN TB_KOSULISKONTO k ON k.KOSUL_KODU = c.KOSUL_KODU AND k.MARKA = l.MARKA
    LEFT JOIN TB_KOSULISKONTO kg ON kg.KOSUL_KODU = c.KOSUL_KODU AND kg.MARKA = ''
    LEFT JOIN TB_KAMPANYA m ON m.STOK_KODU = l.STOK_KODU AND m.AKTIF = 1
) AS o;

-- Brands that the catalogue offers.
CREATE VIEW VW_MARKA AS
SELECT MARKA AS MARKA
FROM TB_MARKA
WHERE AKTIF = 1
ORDER BY MARKA;

-- The complementary groups a product belongs to.
CREATE VIEW vw_tamamlayici_grupstok AS
SELECT
    d.stok_kodu         AS stok_kodu,
    u.aciklama          AS aciklama,
    u.tamamlayici_id    AS tamamlayici_id
FROM tb_tamamlayici_urundetay d
JOIN tb_tamamlayici_urun u ON u.tamamlayici_id = d.tamamlayici_id;

------------------------------------------------------------------------------------------------
-- Customers and baskets
------------------------------------------------------------------------------------------------

CREATE VIEW VW_CARI AS
SELECT
    c.cari_kod          AS cari_kod,
    c.cari_isim         AS cari_isim,
    c.adres1            AS adres1,
    c.adres2            AS adres2,
    c.il                AS il,
    c.ilce              AS ilce,
    c.tel1              AS tel1,
    c.tel2              AS tel2,
    c.email             AS email,
    c.cari_durumu       AS cari_durumu,
    c.AYNICARI          AS AYNICARI,
    c.IS_KARGOLIMIT     AS IS_KARGOLIMIT,
    c.KOSUL_KODU        AS KOSUL_KODU,
    c.PLASIYER_KODU     AS PLASIYER_KODU,
    c.KOD1              AS KOD1,
    c.VADE_GUNU         AS VADE_GUNU,
    c.vergi_dairesi     AS vergi_dairesi,
    c.vergi_no          AS vergi_no
FROM tb_carisabit c;

-- Customers with their account balance (debit minus credit of the ERP account movements).
CREATE VIEW VW_CARIBAKIYE AS
SELECT
    c.cari_kod          AS cari_kod,
    c.cari_isim         AS cari_isim,
    c.tel1              AS tel1,
    c.il                AS il,
    c.ilce              AS ilce,
    (SELECT ROUND(IFNULL(SUM(h.BORC - h.ALACAK), 0), 2)
     FROM TBLCAHAR h WHERE h.CARI_KOD = c.cari_kod) AS BAKIYE_R,
    c.PLASIYER_KODU     AS PLASIYER_KODU,
    c.KOSUL_KODU        AS Kosul_Kodu,
    c.AYNICARI          AS AYNICARI,
    c.cari_durumu       AS cari_durumu
FROM tb_carisabit c;

-- Baskets that representatives started, one row per customer and representative. TUTAR is
-- the net amount: the special price where one is asked, otherwise the customer's net price
-- less the extra discount.
-- Prices come from a correlated look-up into VW_SATIS, not a join: joined into an aggregate,
-- the price view would be worked out for every product and every customer first.
CREATE VIEW vw_pls_aciksepet AS
SELECT
    sp.cari_kodu                    AS cari_kodu,
    c.cari_isim                     AS cari_isim,
    c.ilce                          AS ilce,
    c.il                            AS il,
    sp.plasiyer_kodu                AS PLASIYER_KODU,
    COUNT(*)                        AS KALEMADET,
    ROUND(SUM(sp.miktar * CASE WHEN sp.OZELFIYAT > 0 THEN sp.OZELFIYAT
                               ELSE IFNULL((SELECT v.NET_FIYAT FROM VW_SATIS v
                                       WHERE v.STOK_KODU = sp.stok_kodu
                                         AND v.CARI_KOD = sp.cari_kodu), 0) * (1 - sp.cep_isk / 100.0) END),
          2)                        AS TUTAR,
    MAX(sp.kayit_zamani)            AS KAYITTARIH
FROM tb_sepet sp
JOIN tb_carisabit c ON c.cari_kod = sp.cari_kodu
WHERE sp.plasiyermi = 'E'
GROUP BY sp.cari_kodu, sp.plasiyer_kodu;

-- Every customer's basket, with the customer's own representative and the time of the last
-- addition.
CREATE VIEW vw_musteri_aciksepet AS
SELECT
    sp.cari_kodu                    AS cari_kodu,
    c.cari_isim                     AS cari_isim,
    c.ilce                          AS ilce,
    c.il                            AS il,
    IFNULL(c.PLASIYER_KODU, '')     AS PLASIYER_KODU,
    MAX(sp.kayit_zamani)            AS KAYITTARIH,
    COUNT(*)                        AS KALEMADET,
    ROUND(SUM(sp.miktar * CASE WHEN sp.OZELFIYAT > 0 THEN sp.OZELFIYAT
                               ELSE IFNULL((SELECT v.NET_FIYAT FROM VW_SATIS v
                                       WHERE v.STOK_KODU = sp.stok_kodu
                                         AND v.CARI_KOD = sp.cari_kodu), 0) * (1 - sp.cep_isk / 100.0) END),
          2)                        AS TUTAR
FROM tb_sepet sp
JOIN tb_carisabit c ON c.cari_kod = sp.cari_kodu
GROUP BY sp.cari_kodu;

------------------------------------------------------------------------------------------------
-- ERP orders
------------------------------------------------------------------------------------------------

-- Customer orders of the ERP that still have a line to deliver.
CREATE VIEW VW_SIPARIS_TESLIM AS
SELECT
    m.FATIRS_NO                             AS sipno,
    m.CARI_KODU                             AS cari_kod,
    IFNULL(c.CARI_ISIM, '')                 AS cari_isim,
    m.TARIH                                 AS Tarih,
    m.SUBE_KODU                             AS SUBE_KODU,
    IFNULL(c.PLASIYER_KODU, '')             AS PLASIYER_KODU,
    m.ACIKLAMA                              AS ACIKLAMA
FROM TBLSIPAMAS m
LEFT JOIN TBLCASABIT c ON c.CARI_KOD = m.CARI_KODU
WHERE m.FTIRSIP = '6'
  AND EXISTS (SELECT 1 FROM TBLSIPATRA t
              WHERE t.FISNO = m.FATIRS_NO AND t.STHAR_FTIRSIP = '6'
                AND t.STHAR_ACIKLAMA = m.CARI_KODU AND t.STHAR_HTUR = 'H'
                AND t.STHAR_GCMIK > t.FIRMA_DOVTUT);

-- All customer orders of the ERP.
CREATE VIEW VW_MUSTERI_SIPARIS AS
SELECT
    m.FATIRS_NO                             AS FATIRS_NO,
    m.CARI_KODU                             AS CARI_KOD,
    IFNULL(c.CARI_ISIM, '')                 AS CARI_ISIM,
    m.TARIH                                 AS TARIH,
    m.SUBE_KODU                             AS SUBE_KODU,
    m.ACIKLAMA                              AS ACIKLAMA
FROM TBLSIPAMAS m
LEFT JOIN TBLCASABIT c ON c.CARI_KOD = m.CARI_KODU
WHERE m.FTIRSIP = '6';

------------------------------------------------------------------------------------------------
-- Views on the ERP side
------------------------------------------------------------------------------------------------

-- Stock master as the ERP names it: there the group code is the brand. STOK_BAKIYE is the
-- head-office depot's balance.
CREATE VIEW ZEV_VW_STOKSABIT AS
SELECT
    s.STOK_KODU                                         AS STOK_KODU,
    s.STOK_ADI                                          AS STOK_ADI,
    s.URETICI_KODU                                      AS URETICI_KODU,
    s.MARKA                                             AS GRUP_KODU,
    s.MARKA                                             AS MARKA,
    s.OLCU_BR1                                          AS OLCU_BR1,
    s.KDV_ORANI                                         AS KDV_ORANI,
    s.SATIS_FIAT1                                       AS SATIS_FIAT1,
    s.ALIS_FIAT1                                        AS ALIS_FIAT1,
    s.KULL1S                                            AS KULL1S,
    IFNULL(d1.GIRIS_MIK, 0) - IFNULL(d1.CIKIS_MIK, 0)   AS STOK_BAKIYE
FROM TB_STOKSABIT s
LEFT JOIN TB_DEPOBAKIYE d1 ON d1.STOK_KODU = s.STOK_KODU AND d1.DEPO_KODU = 1;

-- Balances of the three depots side by side.
CREATE VIEW ZEV_VW_STOKBAKIYE AS
SELECT
    s.STOK_KODU                                         AS STOK_KODU,
    s.STOK_ADI                                          AS STOK_ADI,
    s.URETICI_KODU                                      AS URETICI_KODU,
    s.MARKA                                             AS GRUP_KODU,
    s.MARKA                                             AS MARKA,
    s.KULL1S                                            AS KULL1S,
    IFNULL(d1.GIRIS_MIK, 0) - IFNULL(d1.CIKIS_MIK, 0)   AS DEPO1,
    IFNULL(d2.GIRIS_MIK, 0) - IFNULL(d2.CIKIS_MIK, 0)   AS DEPO2,
    IFNULL(d3.GIRIS_MIK, 0) - IFNULL(d3.CIKIS_MIK, 0)   AS DEPO3,
    IFNULL(d1.GIRIS_MIK, 0) - IFNULL(d1.CIKIS_MIK, 0)
        + IFNULL(d2.GIRIS_MIK, 0) - IFNULL(d2.CIKIS_MIK, 0)
        + IFNULL(d3.GIRIS_MIK, 0) - IFNULL(d3.CIKIS_MIK, 0) AS TOPLAM_BAKIYE
FROM TB_STOKSABIT s
LEFT JOIN TB_DEPOBAKIYE d1 ON d1.STOK_KODU = s.STOK_KODU AND d1.DEPO_KODU = 1
LEFT JOIN TB_DEPOBAKIYE d2 ON d2.STOK_KODU = s.STOK_KODU AND d2.DEPO_KODU = 2
LEFT JOIN TB_DEPOBAKIYE d3 ON d3.STOK_KODU = s.STOK_KODU AND d3.DEPO_KODU = 3;

-- The year tables of stock movements: TBLSTHAR holds every year, each view one year, the
-- year being the one TB_STOKTABLO lists for the view's name.
CREATE VIEW ZEV_VW_STHAR_BUYIL AS
SELECT h.*
FROM TBLSTHAR h
WHERE h.STHAR_TARIH >= (SELECT printf('%04d-01-01', YIL) FROM TB_STOKTABLO
                        WHERE SIRKET = 'ZEV_VW_STHAR_BUYIL')
  AND h.STHAR_TARIH < (SELECT printf('%04d-01-01', YIL + 1) FROM TB_STOKTABLO
                       WHERE SIRKET = 'ZEV_VW_STHAR_BUYIL');

CREATE VIEW ZEV_VW_STHAR_GECENYIL AS
SELECT h.*
FROM TBLSTHAR h
WHERE h.STHAR_TARIH >= (SELECT printf('%04d-01-01', YIL) FROM TB_STOKTABLO
                        WHERE SIRKET = 'ZEV_VW_STHAR_GECENYIL')
  AND h.STHAR_TARIH < (SELECT printf('%04d-01-01', YIL + 1) FROM TB_STOKTABLO
                       WHERE SIRKET = 'ZEV_VW_STHAR_GECENYIL');

-- The names under which the ERP's own statements update order lines and stock movements.
-- Updates through them reach the tables.
CREATE VIEW SIPATRA AS SELECT * FROM TBLSIPATRA;

CREATE TRIGGER SIPATRA_GUNCELLE INSTEAD OF UPDATE ON SIPATRA
BEGIN
    UPDATE TBLSIPATRA SET
        SUBE_KODU = NEW.SUBE_KODU, DEPO_KODU = NEW.DEPO_KODU,
        STHAR_FTIRSIP = NEW.STHAR_FTIRSIP, FISNO = NEW.FISNO, STRA_SIPKONT = NEW.STRA_SIPKONT,
        STOK_KODU = NEW.STOK_KODU, STHAR_ACIKLAMA = NEW.STHAR_ACIKLAMA,
        STHAR_CARIKOD = NEW.STHAR_CARIKOD, STHAR_TARIH = NEW.STHAR_TARIH,
        STHAR_TESTAR = NEW.STHAR_TESTAR, STHAR_GCKOD = NEW.STHAR_GCKOD,
        STHAR_HTUR = NEW.STHAR_HTUR, STHAR_GCMIK = NEW.STHAR_GCMIK,
        STHAR_GCMIK2 = NEW.STHAR_GCMIK2, STHAR_MALFISK = NEW.STHAR_MALFISK,
        FIRMA_DOVTUT = NEW.FIRMA_DOVTUT, FIRMA_DOVMAL = NEW.FIRMA_DOVMAL, KKMALF = NEW.KKMALF,
        STHAR_NF = NEW.STHAR_NF, STHAR_BF = NEW.STHAR_BF, STHAR_KDV = NEW.STHAR_KDV,
        STHAR_SATISK = NEW.STHAR_SATISK, STHAR_SATISK2 = NEW.STHAR_SATISK2,
        STRA_SATISK3 = NEW.STRA_SATISK3, STRA_SATISK4 = NEW.STRA_SATISK4,
        STRA_SATISK5 = NEW.STRA_SATISK5, STRA_SATISK6 = NEW.STRA_SATISK6,
        STHAR_DOVTIP = NEW.STHAR_DOVTIP, STHAR_DOVFIAT = NEW.STHAR_DOVFIAT,
        STHAR_ODEGUN = NEW.STHAR_ODEGUN, VADE_TARIHI = NEW.VADE_TARIHI,
        KOSULKODU = NEW.KOSULKODU, EKALAN1 = NEW.EKALAN1, PLASIYER_KODU = NEW.PLASIYER_KODU,
        PROJE_KODU = NEW.PROJE_KODU, L_YEDEK9 = NEW.L_YEDEK9, C_YEDEK6 = NEW.C_YEDEK6
    WHERE INCKEYNO = OLD.INCKEYNO;
END;

CREATE VIEW STHAR AS SELECT * FROM TBLSTHAR;

CREATE TRIGGER STHAR_GUNCELLE INSTEAD OF UPDATE ON STHAR
BEGIN
    UPDATE TBLSTHAR SET
        SUBE_KODU = NEW.SUBE_KODU, DEPO_KODU = NEW.DEPO_KODU, STOK_KODU = NEW.STOK_KODU,
        FISNO = NEW.FISNO, SIRA = NEW.SIRA, STHAR_FTIRSIP = NEW.STHAR_FTIRSIP,
        STHAR_BGTIP = NEW.STHAR_BGTIP, STHAR_HTUR = NEW.STHAR_HTUR,
        STHAR_GCKOD = NEW.STHAR_GCKOD, STHAR_GCMIK = NEW.STHAR_GCMIK,
        STHAR_GCMIK2 = NEW.STHAR_GCMIK2, STHAR_TARIH = NEW.STHAR_TARIH,
        STHAR_TESTAR = NEW.STHAR_TESTAR, STHAR_ACIKLAMA = NEW.STHAR_ACIKLAMA,
        STHAR_CARIKOD = NEW.STHAR_CARIKOD, STHAR_NF = NEW.STHAR_NF, STHAR_BF = NEW.STHAR_BF,
        LISTE_FIAT = NEW.LISTE_FIAT, STHAR_KDV = NEW.STHAR_KDV,
        STHAR_SATISK = NEW.STHAR_SATISK, STHAR_SATISK2 = NEW.STHAR_SATISK2,
        STRA_SATISK3 = NEW.STRA_SATISK3, STRA_SATISK4 = NEW.STRA_SATISK4,
        STRA_SATISK5 = NEW.STRA_SATISK5, STRA_SATISK6 = NEW.STRA_SATISK6,
        STHAR_MALFISK = NEW.STHAR_MALFISK, STHAR_DOVTIP = NEW.STHAR_DOVTIP,
        STHAR_DOVFIAT = NEW.STHAR_DOVFIAT, STHAR_ODEGUN = NEW.STHAR_ODEGUN,
        VADE_TARIHI = NEW.VADE_TARIHI, STHAR_SIPNUM = NEW.STHAR_SIPNUM,
        STRA_SIPKONT = NEW.STRA_SIPKONT, STHAR_SIP_TURU = NEW.STHAR_SIP_TURU,
        IRSALIYE_NO = NEW.IRSALIYE_NO, IRSALIYE_TARIH = NEW.IRSALIYE_TARIH,
        PLASIYER_KODU = NEW.PLASIYER_KODU, PROJE_KODU = NEW.PROJE_KODU, EKALAN = NEW.EKALAN
    WHERE INCKEYNO = OLD.INCKEYNO;
END;
