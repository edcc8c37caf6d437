-- The basket of a customer as the basket page shows it: one row per basket line with the
-- product's catalogue data, the customer's discount rates and the resulting prices, and the
-- totals of the ticked lines as outputs.
--
-- @TUMU chooses between the whole basket of the customer (every user and terminal) and the
-- user's own basket: the lines whose plasiyermi, plasiyer_kodu and terminal_no are the user's.
--
-- @CARIKOD VARCHAR
-- @PLASIYERMI VARCHAR
-- @PLASIYERKODU VARCHAR
-- @TERMINALNO INT
-- @TUMU BIT
-- @BRUTTUTAR FLOAT OUTPUT
-- @SATIRISK FLOAT OUTPUT
-- @TOPLAMISK FLOAT OUTPUT
-- @KDV FLOAT OUTPUT

-- Pricing of a line (ap_SiparisKaydetDepo prices the order lines the same way; the two must
-- agree, so that an order totals exactly what its basket showed):
--   * the gross unit price is the list price, or the special price (OZELFIYAT) when one was
--     asked: a special price is final, no discount applies to it;
--   * the general discounts are ORAN1-ORAN3, the price condition's rates for the brand;
--   * the line discounts are ORAN4-ORAN7 (product, campaign, further campaign, customer) and
--     the extra discount cep_isk granted on the line;
--   * all rates compound: net = gross x product of (1 - rate / 100);
--   * the line discount amount is taken on the gross price, the general discounts on what the
--     line discounts leave; together they make the whole discount, gross - net.

DROP TABLE IF EXISTS temp.ap_sepet_satir;

CREATE TEMP TABLE ap_sepet_satir AS
WITH secili AS (
    SELECT sp.*
    FROM tb_sepet sp
    WHERE sp.cari_kodu = @CARIKOD
      AND (IFNULL(@TUMU, 0) <> 0
           OR (sp.plasiyermi = @PLASIYERMI
               AND sp.plasiyer_kodu = IFNULL(@PLASIYERKODU, '')
               AND sp.terminal_no = @TERMINALNO))
),
katalog AS (
    SELECT
        sp.inckeyno, sp.cari_kodu, sp.stok_kodu, sp.miktar, sp.plasiyermi, sp.plasiyer_kodu,
        sp.terminal_no, sp.cep_isk, sp.kayit_id, sp.sp_not, sp.OZELFIYAT, sp.sp_onay,
        sp.kayit_zamani,
        v.STOK_ADI, v.URETICI_KODU, v.MARKA, v.OLCU_BR1, v.BR1_PAYDA, v.BR2_PAYDA,
        v.KDV_ORANI, v.LISTE_FIAT, v.STOK_DURUM, v.STOK_DURUM1, v.STOK_DURUM2,
        v.STOK_BAKIYE, v.STOK_BAKIYE1, v.STOK_BAKIYE2, v.TSTOKDURUM, v.IMG, v.KAMPANYA,
        s.MUADILID,
        -- Rates as they apply to the line: none on a special price.
        CASE WHEN sp.OZELFIYAT > 0 THEN 0.0 ELSE v.ORAN1 END AS ORAN1,
        CASE WHEN sp.OZELFIYAT > 0 THEN 0.0 ELSE v.ORAN2 END AS ORAN2,
        CASE WHEN sp.OZELFIYAT > 0 THEN 0.0 ELSE v.ORAN3 END AS ORAN3,
        CASE WHEN sp.OZELFIYAT > 0 THEN 0.0 ELSE v.ORAN4 END AS ORAN4,
        CASE WHEN sp.OZELFIYAT > 0 THEN 0.0 ELSE v.ORAN5 END AS ORAN5,
        CASE WHEN sp.OZELFIYAT > 0 THEN 0.0 ELSE v.ORAN6 END AS ORAN6,
        CASE WHEN sp.OZELFIYAT > 0 THEN 0.0 ELSE v.ORAN7 END AS ORAN7,
        CASE WHEN sp.OZELFIYAT > 0 THEN 0.0 ELSE sp.cep_isk END AS CEP_ORAN
    FROM secili sp
    JOIN VW_SATIS v ON v.STOK_KODU = sp.stok_kodu AND v.CARI_KOD = sp.cari_kodu
    JOIN TB_STOKSABIT s ON s.STOK_KODU = sp.stok_kodu
    UNION ALL
    -- A line whose product (or customer) has left the catalogue stays visible, without a
    -- price, so that it can still be seen and deleted.
    SELECT
        sp.inckeyno, sp.cari_kodu, sp.stok_kodu, sp.miktar, sp.plasiyermi, sp.plasiyer_kodu,
        sp.terminal_no, sp.cep_isk, sp.kayit_id, sp.sp_not, sp.OZELFIYAT, sp.sp_onay,
        sp.kayit_zamani,
        'KATALOGDA BULUNAMADI', '', '', '', 1, 1, 0.0, 0.0, '5YOK', '5YOK', '5YOK',
        0.0, 0.0, 0.0, 0, 0, 0, 0,
        0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0
    FROM secili sp
    WHERE NOT EXISTS (SELECT 1 FROM TB_STOKSABIT s WHERE s.STOK_KODU = sp.stok_kodu)
       OR NOT EXISTS (SELECT 1 FROM tb_carisabit c WHERE c.cari_kod = sp.cari_kodu)
),
carpan AS (
    SELECT
        k.*,
        CASE WHEN k.OZELFIYAT > 0 THEN k.OZELFIYAT ELSE k.LISTE_FIAT END AS BRUTFIYAT,
        (1 - k.ORAN1 / 100.0) * (1 - k.ORAN2 / 100.0) * (1 - k.ORAN3 / 100.0) AS GENEL_CARPAN,
        (1 - k.ORAN4 / 100.0) * (1 - k.ORAN5 / 100.0) * (1 - k.ORAN6 / 100.0)
            * (1 - k.ORAN7 / 100.0) * (1 - k.CEP_ORAN / 100.0) AS SATIR_CARPAN
    FROM katalog k
),
fiyat AS (
    SELECT c.*, c.BRUTFIYAT * c.GENEL_CARPAN * c.SATIR_CARPAN AS NETMALIYET
    FROM carpan c
)
SELECT
    f.sp_onay                                               AS sp_onay,
    f.stok_kodu                                             AS stok_kodu,
    f.STOK_ADI                                              AS STOK_ADI,
    f.IMG                                                   AS IMG,
    f.sp_not                                                AS sp_not,
    CASE WHEN f.plasiyermi = 'E' THEN IFNULL(f.kayit_id, f.plasiyer_kodu)
         ELSE IFNULL(f.kayit_id, f.cari_kodu) || ' - Terminal ' || f.terminal_no
    END                                                     AS sepet_kayit,
    f.URETICI_KODU                                          AS uretici_kodu,
    f.kayit_zamani                                          AS kayit_zamani,
    f.MARKA                                                 AS marka,
    CASE WHEN f.MUADILID <> 0
         THEN (SELECT COUNT(*) FROM TB_STOKSABIT e
               WHERE e.MUADILID = f.MUADILID AND e.STOK_KODU <> f.stok_kodu)
         ELSE 0 END                                         AS muadil,
    f.MUADILID                                              AS muadil_kod,
    f.miktar                                                AS miktar,
    f.STOK_DURUM                                            AS stok_durum,
    f.STOK_DURUM1                                           AS stok_durum1,
    f.STOK_DURUM2                                           AS stok_durum2,
    f.TSTOKDURUM                                            AS TSTOKDURUM,
    f.STOK_BAKIYE                                           AS STOK_BAKIYE,
    f.STOK_BAKIYE1                                          AS STOK_BAKIYE1,
    f.STOK_BAKIYE2                                          AS STOK_BAKIYE2,
    f.OLCU_BR1                                              AS olcu_br1,
    f.BR1_PAYDA                                             AS BR1_PAYDA,
    f.BR2_PAYDA                                             AS BR2_PAYDA,
    f.LISTE_FIAT                                            AS Liste_fiat,
    f.ORAN1 AS ORAN1, f.ORAN2 AS ORAN2, f.ORAN3 AS ORAN3, f.ORAN4 AS ORAN4,
    f.ORAN5 AS ORAN5, f.ORAN6 AS ORAN6, f.ORAN7 AS ORAN7,
    f.cep_isk                                               AS cep_isk,
    f.OZELFIYAT                                             AS OZELFIYAT,
    f.KDV_ORANI                                             AS KDV_ORANI,
    f.BRUTFIYAT                                             AS BRUTFIYAT,
    f.NETMALIYET                                            AS NETMALIYET,
    f.NETMALIYET * (1 + f.KDV_ORANI / 100.0)                AS KDVNETMALIYET,
    f.NETMALIYET * f.miktar                                 AS NETTOPLAM,
    f.NETMALIYET * (1 + f.KDV_ORANI / 100.0) * f.miktar     AS KDVLINETTOPLAM,
    f.BRUTFIYAT * f.miktar                                  AS BRUTTOPLAM,
    f.BRUTFIYAT * (1 - f.SATIR_CARPAN) * f.miktar           AS SATIRISKONTO,
    (f.BRUTFIYAT - f.NETMALIYET) * f.miktar                 AS ISKONTO,
    f.NETMALIYET * f.miktar * f.KDV_ORANI / 100.0           AS KDVTUTARI,
    f.KAMPANYA                                              AS KAMPANYA,
    f.inckeyno                                              AS INCKEYNO,
    f.plasiyermi                                            AS plasiyermi,
    f.plasiyer_kodu                                         AS plasiyer_kodu,
    f.terminal_no                                           AS terminal_no,
    f.kayit_id                                              AS kayit_id
FROM fiyat f;

-- Only ticked lines count in the totals: a general total of 0 tells the client that nothing
-- is ticked.
INSERT INTO temp.proc_out (name, value)
SELECT '@BRUTTUTAR', ROUND(TOTAL(BRUTTOPLAM), 2) FROM temp.ap_sepet_satir WHERE sp_onay <> 0
UNION ALL
SELECT '@SATIRISK', ROUND(TOTAL(SATIRISKONTO), 2) FROM temp.ap_sepet_satir WHERE sp_onay <> 0
UNION ALL
SELECT '@TOPLAMISK', ROUND(TOTAL(ISKONTO), 2) FROM temp.ap_sepet_satir WHERE sp_onay <> 0
UNION ALL
SELECT '@KDV', ROUND(TOTAL(KDVTUTARI), 2) FROM temp.ap_sepet_satir WHERE sp_onay <> 0;

SELECT * FROM temp.ap_sepet_satir ORDER BY INCKEYNO;

DROP TABLE temp.ap_sepet_satir;
