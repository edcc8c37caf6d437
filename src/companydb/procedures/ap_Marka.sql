-- The brands of the search panel's brand list (field MARKA): the active brands that have
-- products, in the distributor's order (SIRA), then alphabetically with Turkish letters among
-- their base letters.

SELECT m.MARKA AS MARKA
FROM TB_MARKA m
WHERE m.AKTIF = 1
  AND EXISTS (SELECT 1 FROM TB_STOKSABIT s WHERE s.MARKA = m.MARKA)
ORDER BY m.SIRA, af_EngChange(m.MARKA, ''), m.MARKA;
