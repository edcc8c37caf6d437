-- The OEM numbers of a product, one row each: BILGI is the number with the vehicle make it
-- belongs to, as the OEM list shows it; OEM_NO and ARAC_MARKA the two parts.
--
-- @STOKKODU VARCHAR
--
-- The code is found as stored or by its comparison form: the client sends it through its
-- Turkish-letter conversion.

WITH urun(kod) AS (
    SELECT STOK_KODU FROM TB_STOKSABIT
    WHERE STOK_KODU = trim(CAST(@STOKKODU AS TEXT))
    UNION ALL
    SELECT STOK_KODU FROM TB_STOKSABIT
    WHERE ARAMA_KODU = af_EngChange(trim(CAST(@STOKKODU AS TEXT)), ' -./')
      AND af_EngChange(STOK_KODU, '') = af_EngChange(trim(CAST(@STOKKODU AS TEXT)), '')
    LIMIT 1
)
SELECT o.OEM_NO || CASE WHEN IFNULL(o.ARAC_MARKA, '') <> '' THEN ' (' || o.ARAC_MARKA || ')'
                        ELSE '' END                                         AS BILGI,
       o.OEM_NO                                                             AS OEM_NO,
       IFNULL(o.ARAC_MARKA, '')                                             AS ARAC_MARKA
FROM urun u
JOIN TB_STOKOEM o ON o.STOK_KODU = u.kod
ORDER BY o.ARAC_MARKA, o.ARAMA_OEM, o.INCKEYNO;
