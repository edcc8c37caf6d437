-- Empties the basket of a customer: the whole basket when @TUMU is set, otherwise only the
-- user's own lines (those whose plasiyermi, plasiyer_kodu and terminal_no are the user's), the
-- same choice that ap_Sepet reads by. Ticked and unticked lines go alike.
--
-- @CARIKOD VARCHAR
-- @PLASIYERMI VARCHAR
-- @PLASIYERKODU VARCHAR
-- @TERMINALNO INT
-- @TUMU BIT

DELETE FROM tb_sepet
WHERE cari_kodu = @CARIKOD
  AND (IFNULL(@TUMU, 0) <> 0
       OR (plasiyermi = @PLASIYERMI
           AND plasiyer_kodu = IFNULL(@PLASIYERKODU, '')
           AND terminal_no = @TERMINALNO));
