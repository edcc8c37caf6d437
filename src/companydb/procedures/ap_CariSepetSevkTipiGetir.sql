-- The shipping types a customer's basket may be sent with: those of the customer's own list
-- when it has one, otherwise every type; a representative (@TIP set) sees the types meant for
-- representatives, a dealer those meant for dealers. The order window preselects the first
-- row, so the type of the customer's latest order comes first when it is still offered, then
-- the others in their set order.
--
-- @CARIKOD VARCHAR
-- @TIP BIT

SELECT
    t.SEVK_TIPI     AS SEVK_TIPI,
    t.SEVK_ACIKLAMA AS SEVK_ACIKLAMA,
    t.SEVK_DETAY    AS SEVK_DETAY
FROM TB_SEVKTIPI t
WHERE CASE WHEN IFNULL(@TIP, 0) <> 0 THEN t.PLASIYER_GORUR ELSE t.BAYI_GORUR END <> 0
  AND (NOT EXISTS (SELECT 1 FROM TB_CARISEVKTIPI c WHERE c.CARI_KOD = @CARIKOD)
       OR EXISTS (SELECT 1 FROM TB_CARISEVKTIPI c
                  WHERE c.CARI_KOD = @CARIKOD AND c.SEVK_TIPI = t.SEVK_TIPI))
ORDER BY
    CASE WHEN t.SEVK_TIPI = (SELECT s.SEVKFIRMA
                             FROM tb_siparis s
                             WHERE s.cari_kodu = @CARIKOD AND s.onaylanmis <> 'S'
                             ORDER BY s.siparis_no DESC
                             LIMIT 1)
         THEN 0 ELSE 1 END,
    t.SIRA,
    t.SEVK_TIPI;
