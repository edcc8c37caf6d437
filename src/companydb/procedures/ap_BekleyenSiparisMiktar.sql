-- The quantity of a product that a customer's earlier orders still have open: what the
-- customer's ERP orders have not yet delivered, less the open cancellation requests recorded
-- against those orders (the balance taken back into the basket), plus the orders sent from the
-- basket that wait for their transfer to the ERP. Transferred orders count through their ERP
-- lines only; deleted orders do not count. Always one row; 0 when nothing is open.
--
-- @STOKKODU VARCHAR
-- @CARIKODU VARCHAR

WITH erp AS (
    SELECT t.FISNO AS fisno, TOTAL(t.STHAR_GCMIK - t.FIRMA_DOVTUT) AS acik
    FROM TBLSIPATRA t
    WHERE t.STOK_KODU = @STOKKODU
      AND t.STHAR_GCKOD = 'C'
      AND t.STHAR_HTUR = 'H'
      AND t.STHAR_FTIRSIP = '6'
      AND t.STHAR_ACIKLAMA = @CARIKODU
      AND t.STHAR_GCMIK > t.FIRMA_DOVTUT
    GROUP BY t.FISNO
),
-- A cancellation can only take back what its own order still has open.
erp_kalan AS (
    SELECT MAX(0.0, e.acik - (SELECT TOTAL(b.kalan_miktar)
                              FROM tb_siparisbakiyeislem b
                              WHERE b.cari_kod = @CARIKODU
                                AND b.stok_kodu = @STOKKODU
                                AND b.siparis_no = e.fisno
                                AND b.islem = 'IPTAL'
                                AND b.durum = 'A')) AS miktar
    FROM erp e
),
bekleyen AS (
    SELECT TOTAL(d.miktar) AS miktar
    FROM tb_siparisdetay d
    JOIN tb_siparis s ON s.siparis_no = d.siparis_no
    WHERE d.stok_kodu = @STOKKODU
      AND d.cari_kodu = @CARIKODU
      AND s.onaylanmis IN ('H', 'X')
)
SELECT (SELECT TOTAL(miktar) FROM erp_kalan) + (SELECT miktar FROM bekleyen) AS MIKTAR;
