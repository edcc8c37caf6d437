-- Records a payment request for the virtual POS and gives back its number, which the payment
-- page opens. Every call records a new request with a new, higher number. A request made while
-- sending an order carries everything the order needs (basket choice, note, shipping, branch
-- and depot, amount), so that the order can be created once the payment has been made; a
-- direct payment from the POS page carries "DIREK POS" and no amount.
--
-- @CARIKOD VARCHAR
-- @PLASIYERMI VARCHAR
-- @PLASIYERKODU VARCHAR
-- @TERMINALNO INT
-- @TUMU BIT
-- @SIPARISNOT VARCHAR
-- @SEVKTIPI VARCHAR
-- @SEVKFIRMA VARCHAR
-- @GONDERENID VARCHAR
-- @NAKLIYE FLOAT
-- @SUBEKODU VARCHAR
-- @DEPOKODU VARCHAR
-- @TUTAR FLOAT
-- @ODEMENO INT OUTPUT

INSERT INTO temp.proc_var (name, value)
SELECT 'CARI_YOK', af_Raise('Ödeme isteği kaydedilemedi: ' || IFNULL(@CARIKOD, '')
                            || ' kodlu cari bulunamadı.')
WHERE NOT EXISTS (SELECT 1 FROM tb_carisabit c WHERE c.cari_kod = @CARIKOD);

INSERT INTO tb_snlps_OdemeIstek (
    CARI_KOD, PLASIYERMI, PLASIYER_KODU, TERMINAL_NO, TUMU, SIPARIS_NOT, SEVKTIPI, SEVKFIRMA,
    GONDEREN_ID, NAKLIYE, SUBE_KODU, DEPO_KODU, TUTAR, DURUM, KAYIT_ZAMANI)
VALUES (
    @CARIKOD,
    IFNULL(@PLASIYERMI, 'H'),
    IFNULL(@PLASIYERKODU, ''),
    IFNULL(@TERMINALNO, 1),
    CASE WHEN IFNULL(@TUMU, 0) <> 0 THEN 1 ELSE 0 END,
    IFNULL(@SIPARISNOT, ''),
    IFNULL(@SEVKTIPI, ''),
    IFNULL(@SEVKFIRMA, ''),
    @GONDERENID,
    IFNULL(@NAKLIYE, 0),
    IFNULL(@SUBEKODU, ''),
    IFNULL(@DEPOKODU, ''),
    IFNULL(@TUTAR, 0),
    'B',
    getdate());

INSERT INTO temp.proc_out (name, value) VALUES ('@ODEMENO', last_insert_rowid());
