-- The vehicle makes of the search panel (first field ARAC_MARKA): the makes with at least one
-- product fitted to one of their models, in the distributor's order, then alphabetically.

SELECT a.ARAC_MARKA AS ARAC_MARKA
FROM TB_ARACMARKA a
WHERE EXISTS (SELECT 1 FROM TB_STOKARAC s WHERE s.ARAC_MARKA = a.ARAC_MARKA)
ORDER BY a.SIRA, af_EngChange(a.ARAC_MARKA, ''), a.ARAC_MARKA;
