-- The card payments of a representative's customers between two days (both included), newest
-- first; without a representative code, the card payments of every customer.
--
-- @PLASIYERKODU VARCHAR
-- @BASLAMA DATETIME
-- @BITIS DATETIME

SELECT
    o.CARI_KOD              AS cari_kod,
    IFNULL(c.cari_isim, '') AS cari_isim,
    IFNULL(c.PLASIYER_KODU, '') AS PLASIYER_KODU,
    o.ISLEMTARIHI           AS ISLEMTARIHI,
    o.BANKAADI              AS BANKAADI,
    o.TAKSITSAYISI          AS TAKSITSAYISI,
    o.KARTUZERINDEKIISIM    AS KARTUZERINDEKIISIM,
    o.IS3D                  AS IS3D,
    o.TUTAR                 AS TUTAR
FROM tb_snlps_Odemeler o
LEFT JOIN tb_carisabit c ON c.cari_kod = o.CARI_KOD
WHERE (IFNULL(@PLASIYERKODU, '') = '' OR c.PLASIYER_KODU = @PLASIYERKODU)
  AND substr(o.ISLEMTARIHI, 1, 10) >= substr(CAST(@BASLAMA AS TEXT), 1, 10)
  AND substr(o.ISLEMTARIHI, 1, 10) <= substr(CAST(@BITIS AS TEXT), 1, 10)
ORDER BY o.ISLEMTARIHI DESC, o.ISLEMNO;
