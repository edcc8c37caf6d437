-- The free-text note of a product (field BILGI); no row when it has none.
--
-- @STOKKODU VARCHAR
--
-- The code is found as stored or by its comparison form, so a code that went through the
-- client's Turkish-letter conversion finds its product as well.

WITH urun(kod) AS (
    SELECT STOK_KODU FROM TB_STOKSABIT
    WHERE STOK_KODU = trim(CAST(@STOKKODU AS TEXT))
    UNION ALL
    SELECT STOK_KODU FROM TB_STOKSABIT
    WHERE ARAMA_KODU = af_EngChange(trim(CAST(@STOKKODU AS TEXT)), ' -./')
      AND af_EngChange(STOK_KODU, '') = af_EngChange(trim(CAST(@STOKKODU AS TEXT)), '')
    LIMIT 1
)
SELECT b.BILGI AS BILGI
FROM urun u
JOIN TBLSTOKBIL b ON b.STOK_KODU = u.kod
WHERE trim(b.BILGI) <> '';
