-- The card-payment receipts of an account, oldest first, with what the printed receipt shows.
--
-- @KOD VARCHAR

SELECT
    o.CARI_KOD              AS CARI_KOD,
    IFNULL(c.cari_isim, '') AS CARI_ISIM,
    o.ISLEMTARIHI           AS ISLEMTARIHI,
    o.BANKAADI              AS BANKAADI,
    o.TAKSITSAYISI          AS TAKSITSAYISI,
    o.KARTUZERINDEKIISIM    AS KARTUZERINDEKIISIM,
    o.KARTNO                AS KARTNO,
    o.ONAYKODU              AS ONAYKODU,
    o.IPADRES               AS IPADRES,
    o.TUTAR                 AS TUTAR,
    o.ISLEMNO               AS ISLEMNO,
    o.KOMISYONLUTUTAR       AS KOMISYONLUTUTAR
FROM tb_snlps_Odemeler o
LEFT JOIN tb_carisabit c ON c.cari_kod = o.CARI_KOD
WHERE o.CARI_KOD = @KOD
ORDER BY o.ISLEMTARIHI, o.ISLEMNO;
