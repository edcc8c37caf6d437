-- Whether an order must be paid by card before it is sent, and how much of it. A customer
-- with a risk limit (RISK_LIMITI above 0; 0 means no limit) may owe at most that much: the
-- account balance, the orders sent but not yet transferred to the ERP and this order (@TUTAR)
-- together. When they would exceed the limit and the virtual POS is in service, the order goes
-- to the payment page first, for the part of it that the limit no longer covers (all of it
-- when the limit is already used up).
--
-- One row: ODEMEYE_YONLENDIR (1 pay first, 0 not), ODEME_TUTARI (0 when not), and for
-- information KALAN_LIMIT (the credit left before this order; NULL without a limit). An
-- unknown customer is never sent to payment.
--
-- The freight flag does not change the amount: freight is added by the distributor when the
-- order reaches the ERP.
--
-- @CARIKOD VARCHAR
-- @TUTAR FLOAT
-- @NAKLIYE BIT

WITH cari AS (
    SELECT
        c.RISK_LIMITI AS risk_limiti,
        (SELECT TOTAL(h.BORC - h.ALACAK) FROM TBLCAHAR h WHERE h.CARI_KOD = c.cari_kod)
            AS bakiye,
        (SELECT TOTAL(s.genel_toplam) FROM tb_siparis s
         WHERE s.cari_kodu = c.cari_kod AND s.onaylanmis IN ('H', 'X')) AS bekleyen,
        MAX(IFNULL(@TUTAR, 0), 0) AS tutar,
        IFNULL((SELECT MAX(a.SANALPOS_ISACTIVE) FROM tb_ayarlar a), 0) AS pos_aktif
    FROM tb_carisabit c
    WHERE c.cari_kod = @CARIKOD
),
durum AS (
    SELECT
        cari.*,
        cari.bakiye + cari.bekleyen + cari.tutar - cari.risk_limiti AS asim,
        pos_aktif <> 0 AND risk_limiti > 0 AND tutar > 0
            AND ROUND(bakiye + bekleyen + tutar - risk_limiti, 2) > 0 AS yonlendir
    FROM cari
)
SELECT
    yonlendir                                                       AS ODEMEYE_YONLENDIR,
    CASE WHEN yonlendir THEN ROUND(MIN(tutar, asim), 2) ELSE 0.0 END AS ODEME_TUTARI,
    CASE WHEN risk_limiti > 0 THEN ROUND(risk_limiti - bakiye - bekleyen, 2) END
                                                                    AS KALAN_LIMIT
FROM durum
UNION ALL
SELECT 0, 0.0, NULL
WHERE NOT EXISTS (SELECT 1 FROM tb_carisabit c WHERE c.cari_kod = @CARIKOD);
