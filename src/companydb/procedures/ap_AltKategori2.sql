-- The second sub-group list of the search panel, the quality classes (KOD_2 of the products):
-- value GRUP_KODU, description GRUP_ADI, in the distributor's order. It depends on no other
-- list.

SELECT g.GRUP_KODU AS GRUP_KODU, g.GRUP_ADI AS GRUP_ADI
FROM TB_STOKGRUP g
WHERE g.SEVIYE = 3
ORDER BY g.SIRA, g.GRUP_KODU;
