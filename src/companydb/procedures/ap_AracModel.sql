-- The models of a vehicle make (first field ARAC_MODEL) that have at least one product, in
-- the distributor's order, then alphabetically; with their production years.
--
-- @MARKA VARCHAR
--
-- The make compares in its comparison form, so "TOFAŞ", "tofaş" and "TOFAÞ" are one make. An
-- empty make has no models.

SELECT m.ARAC_MODEL AS ARAC_MODEL, m.ARAC_MARKA AS ARAC_MARKA, m.YIL_BAS AS YIL_BAS,
       m.YIL_BIT AS YIL_BIT
FROM TB_ARACMODEL m
WHERE trim(IFNULL(CAST(@MARKA AS TEXT), '')) <> ''
  AND af_EngChange(m.ARAC_MARKA, '') = af_EngChange(trim(CAST(@MARKA AS TEXT)), '')
  AND EXISTS (SELECT 1 FROM TB_STOKARAC s
              WHERE s.ARAC_MARKA = m.ARAC_MARKA AND s.ARAC_MODEL = m.ARAC_MODEL)
ORDER BY m.SIRA, af_EngChange(m.ARAC_MODEL, ''), m.ARAC_MODEL;
