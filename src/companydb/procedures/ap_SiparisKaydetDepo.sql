-- Sends a customer's basket as an order: the ticked lines of the basket (the whole basket or
-- the user's own lines, chosen by @TUMU as in ap_Sepet) become one order waiting for approval,
-- header in tb_siparis and one line per basket line in tb_siparisdetay, and leave the basket.
-- Unticked lines stay in the basket. The procedure runs as one transaction: when anything
-- fails, no header, no line and no basket change remains.
--
-- The order goes out from the branch @SUBEKODU (one character) and depot @DEPOKODU; without
-- them, from the settings' own branch and depot. The result is one row with the new order's
-- number SIPARIS_NO, its line count and totals; @SIPARISNO gives the number as well.
--
-- @CARIKOD VARCHAR
-- @PLASIYERMI VARCHAR
-- @PLASIYERKODU VARCHAR
-- @TERMINALNO INT
-- @TUMU BIT
-- @SIPARISNOT VARCHAR
-- @SEVKTIPI VARCHAR
-- @SEVKFIRMA VARCHAR
-- @GONDERENID VARCHAR
-- @NAKLIYE BIT
-- @SUBEKODU VARCHAR
-- @DEPOKODU INT
-- @SIPARISNO INT OUTPUT

INSERT INTO temp.proc_var (name, value)
SELECT 'CARI_YOK', af_Raise('Sipariş kaydedilemedi: ' || IFNULL(@CARIKOD, '')
                            || ' kodlu cari bulunamadı.')
WHERE NOT EXISTS (SELECT 1 FROM tb_carisabit c WHERE c.cari_kod = @CARIKOD);

-- The ticked lines of the chosen basket, as they are at this moment.
DROP TABLE IF EXISTS temp.ap_siparis_secim;

CREATE TEMP TABLE ap_siparis_secim AS
SELECT sp.*
FROM tb_sepet sp
WHERE sp.cari_kodu = @CARIKOD
  AND sp.sp_onay <> 0
  AND (IFNULL(@TUMU, 0) <> 0
       OR (sp.plasiyermi = @PLASIYERMI
           AND sp.plasiyer_kodu = IFNULL(@PLASIYERKODU, '')
           AND sp.terminal_no = @TERMINALNO));

INSERT INTO temp.proc_var (name, value)
SELECT 'SECIM_BOS', af_Raise('Sipariş kaydedilemedi: sepette işaretli ürün bulunamadı.')
WHERE NOT EXISTS (SELECT 1 FROM temp.ap_siparis_secim);

-- A product that has left the catalogue cannot be priced nor passed on to the ERP: the order
-- is refused rather than sent without it.
INSERT INTO temp.proc_var (name, value)
SELECT 'URUN_YOK', af_Raise('Sipariş kaydedilemedi: sepetteki ' || sp.stok_kodu
                            || ' kodlu ürün katalogda bulunamadı.')
FROM temp.ap_siparis_secim sp
WHERE NOT EXISTS (SELECT 1 FROM TB_STOKSABIT s WHERE s.STOK_KODU = sp.stok_kodu)
LIMIT 1;

-- The order lines, priced as ap_Sepet prices the basket (the two must agree, so that the
-- order totals exactly what the basket showed). An order line has six compounding rates:
-- isk1-isk5 are the customer's first five rates, isk6 joins the further campaign discount,
-- the customer's own discount and the extra discount of the line. A special price becomes
-- the gross price of its line, with no discount. netfiyat follows from the stored rates, so
-- that recalculating an order from its lines gives back its totals.
DROP TABLE IF EXISTS temp.ap_siparis_satir;

CREATE TEMP TABLE ap_siparis_satir AS
WITH oran AS (
    SELECT
        sp.inckeyno, sp.stok_kodu, sp.miktar, sp.cep_isk, sp.OZELFIYAT, sp.kayit_id,
        sp.terminal_no, sp.sp_not,
        v.LISTE_FIAT, v.KDV_ORANI,
        CASE WHEN sp.OZELFIYAT > 0 THEN sp.OZELFIYAT ELSE v.LISTE_FIAT END AS BRUTFIYAT,
        CASE WHEN sp.OZELFIYAT > 0 THEN 0.0 ELSE v.ORAN1 END AS ISK1,
        CASE WHEN sp.OZELFIYAT > 0 THEN 0.0 ELSE v.ORAN2 END AS ISK2,
        CASE WHEN sp.OZELFIYAT > 0 THEN 0.0 ELSE v.ORAN3 END AS ISK3,
        CASE WHEN sp.OZELFIYAT > 0 THEN 0.0 ELSE v.ORAN4 END AS ISK4,
        CASE WHEN sp.OZELFIYAT > 0 THEN 0.0 ELSE v.ORAN5 END AS ISK5,
        CASE WHEN sp.OZELFIYAT > 0 THEN 0.0
             ELSE 100.0 * (1 - (1 - v.ORAN6 / 100.0) * (1 - v.ORAN7 / 100.0)
                               * (1 - sp.cep_isk / 100.0)) END AS ISK6
    FROM temp.ap_siparis_secim sp
    JOIN VW_SATIS v ON v.STOK_KODU = sp.stok_kodu AND v.CARI_KOD = sp.cari_kodu
)
SELECT
    o.*,
    o.BRUTFIYAT * (1 - o.ISK1 / 100.0) * (1 - o.ISK2 / 100.0) * (1 - o.ISK3 / 100.0)
        * (1 - o.ISK4 / 100.0) * (1 - o.ISK5 / 100.0) * (1 - o.ISK6 / 100.0) AS NETFIYAT,
    ROW_NUMBER() OVER (ORDER BY o.inckeyno) AS SIRA
FROM oran o;

INSERT INTO tb_siparis (
    cari_kodu, kayit_carikodu, tarih, plasiyermi, plasiyer_kodu, terminal_no, gonderen_id,
    kosul_kodu, siparis_not, brut_toplam, iskonto, kdv, genel_toplam, vade, SEVKTIPI,
    SEVKFIRMA, SUBE_KODU, DEPO_KODU, ISNAKLIYE, NAKLIYE_TUTAR, muhasebe_onay, onaylanmis)
SELECT
    c.cari_kod,
    c.cari_kod,
    getdate(),
    IFNULL(@PLASIYERMI, 'H'),
    IFNULL(@PLASIYERKODU, ''),
    IFNULL(@TERMINALNO, 1),
    @GONDERENID,
    c.KOSUL_KODU,
    IFNULL(@SIPARISNOT, ''),
    t.brut,
    t.iskonto,
    t.kdv,
    ROUND(t.brut - t.iskonto + t.kdv, 2),
    c.VADE_GUNU,
    IFNULL(@SEVKTIPI, ''),
    IFNULL(@SEVKFIRMA, ''),
    COALESCE(CAST(NULLIF(TRIM(@SUBEKODU), '') AS INTEGER),
             (SELECT a.SUBE_KODU FROM tb_ayarlar a ORDER BY a.AYAR_ID LIMIT 1), 0),
    COALESCE(CAST(NULLIF(TRIM(@DEPOKODU), '') AS INTEGER),
             (SELECT a.DEPO_KODU FROM tb_ayarlar a ORDER BY a.AYAR_ID LIMIT 1), 1),
    CASE WHEN IFNULL(@NAKLIYE, 0) <> 0 THEN 1 ELSE 0 END,
    -- The freight amount is written onto the ERP order by the distributor.
    0,
    'H',
    'H'
FROM tb_carisabit c,
     (SELECT ROUND(TOTAL(l.BRUTFIYAT * l.miktar), 2)                          AS brut,
             ROUND(TOTAL((l.BRUTFIYAT - l.NETFIYAT) * l.miktar), 2)           AS iskonto,
             ROUND(TOTAL(l.NETFIYAT * l.miktar * l.KDV_ORANI / 100.0), 2)     AS kdv
      FROM temp.ap_siparis_satir l) t
WHERE c.cari_kod = @CARIKOD;

INSERT INTO temp.proc_var (name, value) VALUES ('SIPARIS_NO', last_insert_rowid());

INSERT INTO tb_siparisdetay (
    siparis_no, kayit_tarih, stok_kodu, miktar, liste_fiat, brutfiyat, netfiyat, kdv_orani,
    isk1, isk2, isk3, isk4, isk5, isk6, cep_isk, OZELFIYAT, doviz_tipi, cari_kodu,
    kosul_kodu, genel_isk1, genel_isk2, genel_isk3, kayit_id, gonderen_id, terminal_no,
    sp_not, DEPO_KODU, SIRA)
SELECT
    o.siparis_no, o.tarih, l.stok_kodu, l.miktar, l.LISTE_FIAT, l.BRUTFIYAT, l.NETFIYAT,
    l.KDV_ORANI, l.ISK1, l.ISK2, l.ISK3, l.ISK4, l.ISK5, l.ISK6, l.cep_isk, l.OZELFIYAT, 0,
    o.cari_kodu, o.kosul_kodu, 0, 0, 0, l.kayit_id, o.gonderen_id, l.terminal_no,
    l.sp_not, o.DEPO_KODU, l.SIRA
FROM temp.ap_siparis_satir l
JOIN tb_siparis o ON o.siparis_no = (SELECT v.value FROM temp.proc_var v
                                     WHERE v.name = 'SIPARIS_NO')
ORDER BY l.SIRA;

DELETE FROM tb_sepet WHERE inckeyno IN (SELECT inckeyno FROM temp.ap_siparis_satir);

INSERT INTO temp.proc_out (name, value)
SELECT '@SIPARISNO', v.value FROM temp.proc_var v WHERE v.name = 'SIPARIS_NO';

SELECT
    s.siparis_no                                                                AS SIPARIS_NO,
    (SELECT COUNT(*) FROM tb_siparisdetay d WHERE d.siparis_no = s.siparis_no)  AS KALEM_ADEDI,
    s.brut_toplam                                                               AS BRUT_TOPLAM,
    s.iskonto                                                                   AS ISKONTO,
    s.kdv                                                                       AS KDV,
    s.genel_toplam                                                              AS GENEL_TOPLAM
FROM tb_siparis s
WHERE s.siparis_no = (SELECT v.value FROM temp.proc_var v WHERE v.name = 'SIPARIS_NO');

DROP TABLE temp.ap_siparis_satir;

DROP TABLE temp.ap_siparis_secim;
