-- What the manufacturer reports of its own stock of a product, as one text (field ACIKLAMA);
-- no row when it reports nothing.
--
-- @STOKKODU VARCHAR
-- @PLASIYERMI BIT
--
-- A dealer learns whether the manufacturer has the product; a representative reads the
-- manufacturer's own words with the quantity and the day of the report. The code is found as
-- stored or by its comparison form.

WITH urun(kod) AS (
    SELECT STOK_KODU FROM TB_STOKSABIT
    WHERE STOK_KODU = trim(CAST(@STOKKODU AS TEXT))
    UNION ALL
    SELECT STOK_KODU FROM TB_STOKSABIT
    WHERE ARAMA_KODU = af_EngChange(trim(CAST(@STOKKODU AS TEXT)), ' -./')
      AND af_EngChange(STOK_KODU, '') = af_EngChange(trim(CAST(@STOKKODU AS TEXT)), '')
    LIMIT 1
)
SELECT CASE
       WHEN upper(CAST(IFNULL(@PLASIYERMI, 0) AS TEXT)) IN ('1', '-1', 'TRUE', 'E') THEN
           CASE WHEN trim(IFNULL(t.ACIKLAMA, '')) <> '' THEN trim(t.ACIKLAMA) || ' '
                ELSE '' END
           || 'Üretici stoğu: ' || printf('%g', t.MIKTAR) || ' adet'
           || CASE WHEN t.GUNCELLEME IS NOT NULL
                   THEN ' (' || strftime('%d.%m.%Y %H:%M', t.GUNCELLEME) || ')' ELSE '' END
       WHEN t.MIKTAR > 0 THEN 'Üretici stoğunda mevcuttur.'
       ELSE 'Üretici stoğunda bulunmamaktadır.'
       END AS ACIKLAMA
FROM urun u
JOIN TB_TEDARIKCISTOK t ON t.STOK_KODU = u.kod;
