-- The main product groups of the search panel: value GRUP_KODU, description GRUP_ADI; the
-- groups that have products, in the distributor's order.

SELECT g.GRUP_KODU AS GRUP_KODU, g.GRUP_ADI AS GRUP_ADI
FROM TB_STOKGRUP g
WHERE g.SEVIYE = 1
  AND EXISTS (SELECT 1 FROM TB_STOKSABIT s WHERE s.KOD_1 = g.GRUP_KODU)
ORDER BY g.SIRA, g.GRUP_KODU;
