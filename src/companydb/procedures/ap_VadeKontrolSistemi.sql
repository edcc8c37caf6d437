-- The overdue debt of a customer, for the warning shown at login, on choosing a customer and
-- before an order. A debit counts as overdue once its due date (its date when it has none) is
-- more than @VADE days behind today. Payments settle the debits in the order they fall due,
-- so every credit of the account first pays off the overdue debits: what they leave unpaid is
-- the overdue amount S1 (never below 0). BAKIYE is the whole balance, for information.
-- Always one row.
--
-- @CARIKOD VARCHAR
-- @VADE INT

WITH hareket AS (
    SELECT
        TOTAL(CASE WHEN substr(IFNULL(h.VADE_TARIHI, h.TARIH), 1, 10)
                        < date(getdate(), (-IFNULL(@VADE, 0)) || ' days')
                   THEN h.BORC ELSE 0 END) AS vadesi_gecen_borc,
        TOTAL(h.BORC)   AS borc,
        TOTAL(h.ALACAK) AS alacak
    FROM TBLCAHAR h
    WHERE h.CARI_KOD = @CARIKOD
)
SELECT
    ROUND(MAX(0.0, vadesi_gecen_borc - alacak), 2) AS S1,
    ROUND(borc - alacak, 2)                        AS BAKIYE
FROM hareket;
