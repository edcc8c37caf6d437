-- The card payments nobody has been told about yet, one at a time for the sales-support alert:
-- the oldest such payment comes back (customer code, customer name, amount with commission)
-- and counts as told from then on, so each payment is announced once.

INSERT INTO temp.proc_var (name, value)
SELECT 'ISLEMNO', o.ISLEMNO
FROM tb_snlps_Odemeler o
WHERE o.BILDIRILDI = 0
ORDER BY o.ISLEMTARIHI, o.ISLEMNO
LIMIT 1;

UPDATE tb_snlps_Odemeler
SET BILDIRILDI = 1
WHERE ISLEMNO = (SELECT v.value FROM temp.proc_var v WHERE v.name = 'ISLEMNO');

SELECT
    o.CARI_KOD                              AS CARI_KOD,
    IFNULL(c.cari_isim, '')                 AS CARI_ISIM,
    o.KOMISYONLUTUTAR                       AS TUTAR
FROM tb_snlps_Odemeler o
LEFT JOIN tb_carisabit c ON c.cari_kod = o.CARI_KOD
WHERE o.ISLEMNO = (SELECT v.value FROM temp.proc_var v WHERE v.name = 'ISLEMNO');
