-- The sub groups of a main group: value GRUP_KODU, description GRUP_ADI; the groups that have
-- products, in the distributor's order.
--
-- @KOD VARCHAR
--
-- KOD is the main group's code with "%" appended ("10%"), a LIKE pattern matched against the
-- sub group's code (sub group codes begin with their main group's) and against its main
-- group's code, both in comparison form. An empty KOD has no sub groups.

SELECT g.GRUP_KODU AS GRUP_KODU, g.GRUP_ADI AS GRUP_ADI
FROM TB_STOKGRUP g
WHERE g.SEVIYE = 2
  AND trim(IFNULL(CAST(@KOD AS TEXT), '')) <> ''
  AND (af_EngChange(g.GRUP_KODU, '') LIKE af_EngChange(trim(CAST(@KOD AS TEXT)), '')
       OR af_EngChange(g.UST_GRUP, '') LIKE af_EngChange(trim(CAST(@KOD AS TEXT)), ''))
  AND EXISTS (SELECT 1 FROM TB_STOKSABIT s WHERE s.GRUP_KODU = g.GRUP_KODU)
ORDER BY g.SIRA, g.GRUP_KODU;
