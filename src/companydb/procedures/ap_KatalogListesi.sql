-- The external catalogues of the catalogue page: name (katalogisim) and address
-- (katalogadres) of the active ones, in the distributor's order.

SELECT k.katalogisim AS katalogisim, k.katalogadres AS katalogadres
FROM TB_KATALOG k
WHERE k.AKTIF = 1
ORDER BY k.SIRA, k.katalogisim;
