-- Demo data (1 of 5): number table, settings, branches, currencies, brands, product groups,
-- vehicles, price conditions and the other small definition tables.
--
-- Every demo script draws its variety from temp.sayi: row n carries two well-mixed 32-bit
-- numbers a and b computed from n alone, so the data is the same on every build. Their bit
-- fields ((a >> 10) & 1023 and the like) serve as independent small numbers. Dates are laid
-- out around temp.demo_ref.bugun, the day the database is built for.

CREATE TEMP TABLE sayi (n INTEGER PRIMARY KEY, a INTEGER NOT NULL, b INTEGER NOT NULL);

-- A 32-bit multiply-and-fold mix (XOR written as (p | q) - (p & q)); the multipliers keep
-- every product inside 64 bits.
WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 200000),
x AS (SELECT n,
             (n * 2654435761 + 1013904223) & 4294967295 AS a0,
             (n * 2246822519 + 3266489917) & 4294967295 AS b0
      FROM r),
y AS (SELECT n,
             (((a0 | (a0 >> 16)) - (a0 & (a0 >> 16))) * 73244475) & 4294967295 AS a1,
             (((b0 | (b0 >> 15)) - (b0 & (b0 >> 15))) * 739982445) & 4294967295 AS b1
      FROM x)
INSERT INTO sayi (n, a, b)
SELECT n, (a1 | (a1 >> 16)) - (a1 & (a1 >> 16)), (b1 | (b1 >> 13)) - (b1 & (b1 >> 13))
FROM y;

-- The day as stored midnight text, and a helper view for "N days before the build day".
CREATE TEMP VIEW gun AS
SELECT bugun, yil,
       bugun || ' 00:00:00.000' AS bugun_tam,
       printf('%04d-01-01', yil - 1) AS bas_gecen,
       CAST(julianday(bugun) - julianday(printf('%04d-01-01', yil - 1)) AS INTEGER) AS aralik
FROM demo_ref;

------------------------------------------------------------------------------------------------
-- Settings
------------------------------------------------------------------------------------------------

INSERT INTO tb_ayarlar (
    AYAR_ID, teccat_adres, ISKATALOG, KATALOG_NAME, VTSUNUCU_ADRES, VTSUNUCU_USER,
    VTSUNUCU_PASSWORD, vtsunucu_dbase, WEBADRESI, SERINO, DEK_SERINO, VERSIYON,
    ISK1NAME, ISK2NAME, ISK3NAME, ISK4NAME, ISK5NAME, ISK6NAME, ISK7NAME, KMPISKONTOSU,
    CEPISKNAME, FATURA_MESAJ, TUM_MESAJ, PRG_BASLIK, PRG_BILGI, FIRMA_UNVAN, MESAJ_BASLIK,
    SIPARIS_LIMITMESAJ, KARGO_LIMITMESAJ, VADE_MESAJ, PROJE_KODU, AKTARIM_TIPI,
    SANALPOS_WEB_ADRESYENI,
    DOVIZ_ISVISIBLE, HDOKUM_ISPASSWORD, ISIRSALIYE, FATURA_KILIT, ISSEPETSORGU, ISPRINTCHECK,
    TUM_KILIT, ISMINSIPARIS, ISPLSCHANGE, IS_SIPARISLIMIT, IS_KARGOLIMIT, YASLANDIRMA,
    IRSALIYE_OZELDIZAYN, ISSIPARISBAKIYE, WEBOEM, VADE_UYARI, ISBAKIYETAKIBI, ISKALEMNOT,
    COKLUCARI, IS_PROJE, IS_AKTARIM, MUADILVARYOK, EKRAN_KARARTMA, MUADIL_AYRIEKRAN,
    IS_COKLUSUBE, PUAN_AKTIF, PUAN_URUN, MUADILCOKLUEKLEME, SIPARIS_DEGISIM,
    SIPARIS_ISKONTODEGISTIREMESIN, SANALPOS_EXTERNAL, SANALPOS_ISACTIVE,
    YAZIHIZI, SIPARIS_LIMITTUTAR, KARGO_LIMITTUTAR, VADE_ALTLIMIT, VADE_GECMISGUN,
    BANNER_SURE, BANNER_TEKRAR, YAZI_TEKRAR,
    SERIOTOGELSIN, MUHASEBEONAY, YASLANDIRMACIKSIN, MUADILGELSIN, SIPARIS_UYARISI,
    MUSTERIISIM, YURUYENYAZI, ALTBANNER, USTBANNER, FIYATSEKMESI, POS_IMAGE,
    SUBE_KODU, DEPO_KODU, SUBE_ADI)
SELECT
    1, 'https://katalog.velmora.com.tr/', 1, 'E-Katalog', 'sqlite:', 'velmora',
    (SELECT kod FROM demo_kod WHERE metin = 'velmora'), 'VELMORA',
    'https://www.velmora.com.tr/', 'S', 'I', r.versiyon,
    'İsk1', 'İsk2', 'İsk3', 'Satır', 'Kmp', 'Kmp2', 'Özel', 'KMP %',
    'CEP %',
    'Hesabınız fatura işlemlerine kilitlidir. Sipariş için muhasebe birimimizle görüşünüz.',
    'Hesabınız tüm işlemlere kilitlidir. Lütfen bölge temsilcinizi arayınız.',
    'Velmora B2B Sipariş',
    'Velmora Otomotiv - Bayi Destek Hattı: 0850 555 08 08',
    'VELMORA OTOMOTİV YEDEK PARÇA SAN. VE TİC. A.Ş.',
    'Velmora Duyuru',
    'Minimum sipariş tutarı 1.000,00 TL''dir. Sepetinize ürün ekleyerek tekrar deneyiniz.',
    'Sipariş tutarınız 2.500,00 TL kargo limitinin altındadır; nakliye ücreti faturanıza '
        || 'yansıtılacaktır. Devam etmek istiyor musunuz?',
    ' Lütfen en kısa sürede ödeme yapınız.',
    '', 'N',
    'https://odeme.velmora.com.tr/',
    1, 0, 1, 1, 1, 0,
    1, 1, 1, 1, 1, 1,
    0, 0, 0, 1, 1, 1,
    1, 0, 1, 1, 1, 1,
    1, 1, 1, 0, 1,
    0, 0, 1,
    20, 1000, 2500, 1000, 30,
    8, 10, 3,
    'E', 'E', 'E', 'E', 'E',
    'E', 'E', 'E', 'E', 'E', (SELECT veri FROM demo_resim WHERE ad = 'pos_duyuru.png'),
    0, 1, 'İSTANBUL MERKEZ DEPO'
FROM demo_ref r;

INSERT INTO TB_SUBELER (SUBE_KODU, DEPO_KODU, SUBE_ADI) VALUES
    (0, 1, 'İSTANBUL MERKEZ DEPO'),
    (0, 3, 'İZMİR BÖLGE DEPO'),
    (1, 2, 'ANKARA ŞUBE DEPO');

INSERT INTO TBLSFATUPRM (SUBE_KODU, C_YEDEK16, SIP_SERI, IRS_SERI, FAT_SERI) VALUES
    (0, 'H', 'S', 'I', 'F'),
    (1, 'E', 'S', 'I', 'F');

INSERT INTO TB_DOVIZ (DOVIZ_ID, DOVIZ_KODU, DOVIZ_ACIKLAMA, DOVIZ_DEGER, GUNCELLEME_TARIHI)
SELECT 1, 'USD', 'ABD DOLARI', 38.4521, bugun_tam FROM gun
UNION ALL SELECT 2, 'EUR', 'EURO', 44.1037, bugun_tam FROM gun
UNION ALL SELECT 3, 'GBP', 'İNGİLİZ STERLİNİ', 51.2286, bugun_tam FROM gun;

INSERT INTO TB_STOKTABLO (SIRKET, YIL)
SELECT 'ZEV_VW_STHAR_BUYIL', yil FROM gun
UNION ALL SELECT 'ZEV_VW_STHAR_GECENYIL', yil - 1 FROM gun;

INSERT INTO TB_PRIM_ORAN (TIPI, ORAN) VALUES ('Satis Prim', 1.5), ('Tahsilat Prim', 0.5);

-- The second payment system the POS area offers on a page of its own.
INSERT INTO tb_snlps_DigerOdemeSistemleri (INCKEYNO, SISTEM_ADI, URL, ISAKTIF)
VALUES (1, 'SANALPOS2', 'https://odeme2.velmora.com.tr/', 1);

INSERT INTO TB_BANKAHESAP (INCKEYNO, banka_adi, subesi, hesap_no, iban_no, aciklama, SIRA)
VALUES
    (1, 'MARMARA BANKASI', 'İKİTELLİ SANAYİ ŞUBESİ', '1042-6610385',
     'TR41 0019 4001 0420 6610 3850 01', 'TL hesabı - havale açıklamasına cari kodunuzu yazınız',
     1),
    (2, 'EGE YATIRIM BANKASI', 'BAĞCILAR TİCARİ ŞUBE', '0388-2210954',
     'TR12 0021 7000 3880 2210 9540 01', 'TL hesabı', 2),
    (3, 'ANADOLU KATILIM BANKASI', 'OSTİM ŞUBESİ', '77-501234',
     'TR65 0020 6000 7700 5012 3400 01', 'Katılım hesabı', 3),
    (4, 'MARMARA BANKASI', 'İKİTELLİ SANAYİ ŞUBESİ', '1042-6610386',
     'TR14 0019 4001 0420 6610 3860 02', 'EURO hesabı', 4);

INSERT INTO TB_SEVKTIPI (SEVK_TIPI, SEVK_ACIKLAMA, SEVK_DETAY, BAYI_GORUR, PLASIYER_GORUR, SIRA)
VALUES
    ('KARGO', 'Anlaşmalı kargo ile gönderim', 'Son sipariş saati 16:30', 1, 1, 1),
    ('AMBAR', 'Şehirlerarası ambar ile gönderim (alıcı ödemeli)', 'Son sipariş saati 14:00',
     1, 1, 2),
    ('SERVIS', 'Şirket servis aracı ile teslim (şehir içi)', 'Son sipariş saati 11:00', 1, 1, 3),
    ('ELDEN', 'Müşteri depodan teslim alacak', 'Depo açık: 08:30 - 18:00', 1, 1, 4),
    ('KURYE', 'Acil motokurye (şehir içi, ücretli)', 'Son sipariş saati 17:30', 0, 1, 5);

------------------------------------------------------------------------------------------------
-- Brands: 40 invented names. prefix makes the product codes, ulke the country of origin.
------------------------------------------------------------------------------------------------

CREATE TEMP TABLE demo_marka (
    sira INTEGER PRIMARY KEY, marka TEXT NOT NULL, onek TEXT NOT NULL, ulke TEXT NOT NULL,
    fiyat_carpani REAL NOT NULL);

INSERT INTO demo_marka (sira, marka, onek, ulke, fiyat_carpani) VALUES
    (0, 'AKSOY OTO', 'AKS', 'TÜRKİYE', 0.85), (1, 'ALTAYMOT', 'ALT', 'TÜRKİYE', 0.90),
    (2, 'ARDENTA', 'ARD', 'İTALYA', 1.15), (3, 'BERGENA', 'BRG', 'ALMANYA', 1.30),
    (4, 'BORVAN', 'BRV', 'ALMANYA', 1.25), (5, 'CELTRA', 'CEL', 'İSPANYA', 1.05),
    (6, 'CORVELL', 'COR', 'İNGİLTERE', 1.20), (7, 'DEMİRTAŞ PARÇA', 'DMT', 'TÜRKİYE', 0.80),
    (8, 'DORANTEK', 'DRN', 'TÜRKİYE', 0.95), (9, 'ERGOTEK', 'ERG', 'ALMANYA', 1.35),
    (10, 'EVRAN', 'EVR', 'TÜRKİYE', 0.75), (11, 'FERROLİN', 'FRL', 'İTALYA', 1.10),
    (12, 'GRANİTA', 'GRN', 'İSPANYA', 1.00), (13, 'HALVERA', 'HLV', 'ÇEKYA', 0.95),
    (14, 'IŞIKLAR', 'ISK', 'TÜRKİYE', 0.85), (15, 'İZMAR', 'IZM', 'TÜRKİYE', 0.90),
    (16, 'KARDELEN OTO', 'KRD', 'TÜRKİYE', 0.80), (17, 'KORVAX', 'KRV', 'POLONYA', 1.00),
    (18, 'LİNDAR', 'LND', 'İSVEÇ', 1.30), (19, 'MARVELLO', 'MRV', 'İTALYA', 1.20),
    (20, 'MERTSAN', 'MRT', 'TÜRKİYE', 0.85), (21, 'NOVALİT', 'NVL', 'FRANSA', 1.15),
    (22, 'OKSAN', 'OKS', 'TÜRKİYE', 0.80), (23, 'ÖZGÜR OTO', 'OZG', 'TÜRKİYE', 0.75),
    (24, 'PARKON', 'PRK', 'KORE', 1.05), (25, 'POLAT FREN', 'PLT', 'TÜRKİYE', 0.90),
    (26, 'RADEMA', 'RDM', 'HOLLANDA', 1.20), (27, 'ROTAKS', 'RTK', 'TÜRKİYE', 0.95),
    (28, 'SARDEN', 'SRD', 'ALMANYA', 1.25), (29, 'SELTEK', 'SLT', 'TÜRKİYE', 0.85),
    (30, 'ŞAHİNLER', 'SHN', 'TÜRKİYE', 0.80), (31, 'TEKNOVA', 'TKN', 'JAPONYA', 1.40),
    (32, 'TORKAN', 'TRK', 'TÜRKİYE', 1.00), (33, 'ÜNALPAR', 'UNP', 'TÜRKİYE', 0.85),
    (34, 'VALDOR', 'VLD', 'FRANSA', 1.15), (35, 'VEGAMOT', 'VGM', 'İTALYA', 1.10),
    (36, 'VELTRİX', 'VLT', 'ALMANYA', 1.30), (37, 'YAZKAN', 'YZK', 'TÜRKİYE', 0.80),
    (38, 'ZEFİRA', 'ZFR', 'İSPANYA', 1.00), (39, 'ZORLUTEK', 'ZRL', 'TÜRKİYE', 0.90);

-- The extra-discount ceiling runs from 0 (none allowed) to 10 per cent.
INSERT INTO TB_MARKA (MARKA, ULKE, ISKONTO_KISIT, SIRA, AKTIF)
SELECT marka, ulke, CASE sira % 5 WHEN 0 THEN 0 WHEN 1 THEN 3 WHEN 2 THEN 5 WHEN 3 THEN 7
                                  ELSE 10 END,
       sira + 1, 1
FROM demo_marka;

------------------------------------------------------------------------------------------------
-- Product groups: 11 main groups, their sub groups (each with the noun its products are named
-- by, a base price, unit, minimum order, case size and the family of variant words), and the
-- quality classes of the second sub-group list.
------------------------------------------------------------------------------------------------

CREATE TEMP TABLE demo_anagrup (kod TEXT PRIMARY KEY, ad TEXT NOT NULL);
INSERT INTO demo_anagrup (kod, ad) VALUES
    ('10', 'FREN SİSTEMİ'), ('20', 'MOTOR PARÇALARI'), ('30', 'FİLTRELER'),
    ('40', 'SÜSPANSİYON VE DİREKSİYON'), ('50', 'DEBRİYAJ VE ŞANZIMAN'),
    ('60', 'ELEKTRİK VE ATEŞLEME'), ('70', 'AYDINLATMA'), ('80', 'SOĞUTMA VE KLİMA'),
    ('90', 'RULMAN VE TAKOZ'), ('95', 'KAPORTA VE AKSESUAR'), ('96', 'YAĞ VE KİMYASALLAR');

CREATE TEMP TABLE demo_altgrup (
    sira INTEGER PRIMARY KEY, kod TEXT NOT NULL, ad TEXT NOT NULL, isim TEXT NOT NULL,
    fiyat REAL NOT NULL, birim TEXT NOT NULL, min_siparis INTEGER NOT NULL,
    koli INTEGER NOT NULL, satir_isk REAL NOT NULL, aile TEXT NOT NULL);

INSERT INTO demo_altgrup (sira, kod, ad, isim, fiyat, birim, min_siparis, koli, satir_isk, aile)
VALUES
    (0, '10.01', 'FREN BALATASI', 'FREN BALATASI', 650, 'TAKIM', 1, 10, 0, 'ONARKA'),
    (1, '10.02', 'FREN DİSKİ', 'FREN DİSKİ', 1450, 'ADET', 2, 2, 0, 'ONARKA'),
    (2, '10.03', 'FREN KAMPANASI', 'FREN KAMPANASI', 1250, 'ADET', 2, 2, 0, 'BOS'),
    (3, '10.04', 'FREN MERKEZİ', 'FREN ANA MERKEZİ', 2100, 'ADET', 1, 4, 0, 'BOS'),
    (4, '10.05', 'FREN HORTUMU', 'FREN HORTUMU', 180, 'ADET', 2, 20, 0, 'KOSE'),
    (5, '10.06', 'EL FRENİ TELİ', 'EL FRENİ TELİ', 320, 'ADET', 1, 10, 0, 'YAN'),
    (6, '20.01', 'TRİGER SETİ', 'TRİGER SETİ', 2850, 'TAKIM', 1, 5, 0, 'SET'),
    (7, '20.02', 'SU POMPASI', 'DEVİRDAİM SU POMPASI', 1650, 'ADET', 1, 6, 0, 'BOS'),
    (8, '20.03', 'CONTA TAKIMI', 'CONTA TAKIMI', 1350, 'TAKIM', 1, 5, 0, 'CONTA'),
    (9, '20.04', 'PİSTON SEGMAN', 'PİSTON SEGMAN', 3900, 'TAKIM', 1, 4, 0, 'OLCU'),
    (10, '20.05', 'SUPAP', 'SUPAP', 210, 'ADET', 4, 16, 0, 'SUPAP'),
    (11, '20.06', 'ENJEKTÖR', 'ENJEKTÖR MEMESİ', 2400, 'ADET', 1, 4, 0, 'BOS'),
    (12, '20.07', 'KRANK KEÇESİ', 'KRANK KEÇESİ', 95, 'ADET', 2, 50, 0, 'ONARKA'),
    (13, '30.01', 'YAĞ FİLTRESİ', 'YAĞ FİLTRESİ', 145, 'ADET', 1, 24, 5, 'BOS'),
    (14, '30.02', 'HAVA FİLTRESİ', 'HAVA FİLTRESİ', 210, 'ADET', 1, 20, 5, 'BOS'),
    (15, '30.03', 'YAKIT FİLTRESİ', 'YAKIT FİLTRESİ', 260, 'ADET', 1, 20, 5, 'BOS'),
    (16, '30.04', 'POLEN FİLTRESİ', 'POLEN FİLTRESİ', 175, 'ADET', 1, 24, 5, 'POLEN'),
    (17, '40.01', 'AMORTİSÖR', 'AMORTİSÖR', 1850, 'ADET', 2, 2, 0, 'KOSE'),
    (18, '40.02', 'SALINCAK', 'SALINCAK', 1250, 'ADET', 1, 4, 0, 'KOSE'),
    (19, '40.03', 'ROTİL', 'ROTİL', 420, 'ADET', 1, 10, 0, 'YAN'),
    (20, '40.04', 'ROT BAŞI', 'ROT BAŞI', 380, 'ADET', 1, 10, 0, 'YAN'),
    (21, '40.05', 'Z ROT', 'Z ROT', 340, 'ADET', 1, 10, 0, 'KOSE'),
    (22, '40.06', 'HELEZON YAY', 'HELEZON YAYI', 980, 'ADET', 2, 2, 0, 'ONARKA'),
    (23, '40.07', 'AMORTİSÖR TAKOZU', 'AMORTİSÖR ÜST TAKOZU', 460, 'ADET', 2, 10, 0, 'ONARKA'),
    (24, '50.01', 'DEBRİYAJ SETİ', 'DEBRİYAJ SETİ', 4200, 'TAKIM', 1, 2, 0, 'SET'),
    (25, '50.02', 'VOLANT', 'VOLANT', 6800, 'ADET', 1, 1, 0, 'BOS'),
    (26, '50.03', 'ŞAFT KAFASI', 'ŞAFT KAFASI', 1150, 'ADET', 1, 6, 0, 'ICDIS'),
    (27, '50.04', 'AKS', 'AKS KOMPLE', 3600, 'ADET', 1, 1, 0, 'YAN'),
    (28, '50.05', 'ŞANZIMAN TAKOZU', 'ŞANZIMAN TAKOZU', 520, 'ADET', 1, 10, 0, 'BOS'),
    (29, '60.01', 'MARŞ MOTORU', 'MARŞ MOTORU', 5200, 'ADET', 1, 1, 0, 'BOS'),
    (30, '60.02', 'ALTERNATÖR', 'ALTERNATÖR', 6900, 'ADET', 1, 1, 0, 'AMPER'),
    (31, '60.03', 'BUJİ', 'BUJİ', 120, 'ADET', 4, 40, 0, 'BUJI'),
    (32, '60.04', 'ATEŞLEME BOBİNİ', 'ATEŞLEME BOBİNİ', 1450, 'ADET', 1, 6, 0, 'BOS'),
    (33, '60.05', 'SENSÖR', 'SENSÖRÜ', 780, 'ADET', 1, 10, 0, 'SENSOR'),
    (34, '70.01', 'FAR', 'FAR', 3400, 'ADET', 1, 1, 0, 'YAN'),
    (35, '70.02', 'STOP LAMBASI', 'STOP LAMBASI', 1750, 'ADET', 1, 2, 0, 'YAN'),
    (36, '70.03', 'SİS FARI', 'SİS FARI', 890, 'ADET', 1, 4, 0, 'YAN'),
    (37, '70.04', 'AMPUL', 'AMPUL', 45, 'ADET', 10, 100, 0, 'AMPUL'),
    (38, '70.05', 'SİNYAL LAMBASI', 'SİNYAL LAMBASI', 310, 'ADET', 1, 10, 0, 'YAN'),
    (39, '70.06', 'IŞIK GRUBU', 'PLAKA IŞIĞI', 240, 'ADET', 1, 20, 0, 'ISIK'),
    (40, '80.01', 'RADYATÖR', 'RADYATÖR', 3100, 'ADET', 1, 1, 0, 'SANZ'),
    (41, '80.02', 'TERMOSTAT', 'TERMOSTAT', 480, 'ADET', 1, 10, 0, 'BOS'),
    (42, '80.03', 'KLİMA KOMPRESÖRÜ', 'KLİMA KOMPRESÖRÜ', 9800, 'ADET', 1, 1, 0, 'BOS'),
    (43, '80.04', 'FAN MOTORU', 'RADYATÖR FAN MOTORU', 2250, 'ADET', 1, 2, 0, 'BOS'),
    (44, '90.01', 'TEKER RULMANI', 'TEKER RULMANI', 890, 'ADET', 1, 10, 0, 'ONARKA'),
    (45, '90.02', 'İĞNE RULMAN', 'İĞNE RULMAN', 160, 'ADET', 2, 50, 0, 'BOS'),
    (46, '90.03', 'MOTOR TAKOZU', 'MOTOR TAKOZU', 640, 'ADET', 1, 6, 0, 'TAKOZ'),
    (47, '90.04', 'GERGİ RULMANI', 'GERGİ RULMANI', 520, 'ADET', 1, 10, 0, 'BOS'),
    (48, '95.01', 'AYNA', 'DIŞ DİKİZ AYNASI', 1350, 'ADET', 1, 2, 0, 'YAN'),
    (49, '95.02', 'SİLECEK', 'SİLECEK SÜPÜRGESİ', 230, 'ADET', 1, 20, 0, 'SILECEK'),
    (50, '95.03', 'KAPI KOLU', 'KAPI KOLU', 290, 'ADET', 1, 10, 0, 'KOSE'),
    (51, '96.01', 'MOTOR YAĞI', 'MOTOR YAĞI', 950, 'ADET', 1, 4, 5, 'YAG'),
    (52, '96.02', 'ANTİFRİZ', 'ANTİFRİZ', 310, 'ADET', 1, 12, 5, 'ANTIFRIZ'),
    (53, '96.03', 'FREN HİDROLİĞİ', 'FREN HİDROLİĞİ', 140, 'ADET', 1, 24, 5, 'HIDROLIK');

-- Variant words of each family; a product takes one of its sub group's family.
CREATE TEMP TABLE demo_varyant (aile TEXT NOT NULL, sira INTEGER NOT NULL, metin TEXT NOT NULL,
                                PRIMARY KEY (aile, sira));
INSERT INTO demo_varyant (aile, sira, metin) VALUES
    ('BOS', 0, ''), ('BOS', 1, ''), ('BOS', 2, 'KOMPLE'),
    ('ONARKA', 0, 'ÖN'), ('ONARKA', 1, 'ARKA'),
    ('KOSE', 0, 'ÖN SAĞ'), ('KOSE', 1, 'ÖN SOL'), ('KOSE', 2, 'ARKA SAĞ'), ('KOSE', 3, 'ARKA SOL'),
    ('YAN', 0, 'SAĞ'), ('YAN', 1, 'SOL'),
    ('SET', 0, ''), ('SET', 1, 'SU POMPALI'), ('SET', 2, 'KOMPLE'),
    ('CONTA', 0, 'ÜST'), ('CONTA', 1, 'ALT'), ('CONTA', 2, 'KOMPLE'),
    ('OLCU', 0, 'STD'), ('OLCU', 1, '0.25'), ('OLCU', 2, '0.50'),
    ('SUPAP', 0, 'EMME'), ('SUPAP', 1, 'EGZOZ'),
    ('POLEN', 0, ''), ('POLEN', 1, 'KARBONLU'),
    ('ICDIS', 0, 'İÇ'), ('ICDIS', 1, 'DIŞ'),
    ('AMPER', 0, '90A'), ('AMPER', 1, '120A'), ('AMPER', 2, '140A'),
    ('BUJI', 0, 'NİKEL'), ('BUJI', 1, 'İRİDYUM'), ('BUJI', 2, 'PLATİN'),
    ('SENSOR', 0, 'ABS'), ('SENSOR', 1, 'KRANK'), ('SENSOR', 2, 'EKSANTRİK'),
    ('SENSOR', 3, 'OKSİJEN'), ('SENSOR', 4, 'HARARET'),
    ('AMPUL', 0, 'H1 12V 55W'), ('AMPUL', 1, 'H4 12V 60/55W'), ('AMPUL', 2, 'H7 12V 55W'),
    ('AMPUL', 3, 'P21W 12V'), ('AMPUL', 4, 'W5W 12V LED'),
    ('ISIK', 0, 'LED'), ('ISIK', 1, 'IŞIKLI KAPAK'), ('ISIK', 2, ''),
    ('SANZ', 0, 'MANUEL'), ('SANZ', 1, 'OTOMATİK'),
    ('TAKOZ', 0, 'SAĞ'), ('TAKOZ', 1, 'SOL'), ('TAKOZ', 2, 'ARKA'),
    ('SILECEK', 0, '400 MM'), ('SILECEK', 1, '530 MM'), ('SILECEK', 2, '600 MM'),
    ('SILECEK', 3, 'ARKA 350 MM'),
    ('YAG', 0, '5W-30 4 LT'), ('YAG', 1, '10W-40 4 LT'), ('YAG', 2, '5W-40 5 LT'),
    ('YAG', 3, '0W-20 1 LT'),
    ('ANTIFRIZ', 0, 'KIRMIZI 3 LT'), ('ANTIFRIZ', 1, 'MAVİ 3 LT'), ('ANTIFRIZ', 2, 'YEŞİL 1.5 LT'),
    ('HIDROLIK', 0, 'DOT 4 500 ML'), ('HIDROLIK', 1, 'DOT 4 1 LT');

CREATE TEMP TABLE demo_aile (aile TEXT PRIMARY KEY, adet INTEGER NOT NULL);
INSERT INTO demo_aile SELECT aile, COUNT(*) FROM demo_varyant GROUP BY aile;

INSERT INTO TB_STOKGRUP (GRUP_KODU, GRUP_ADI, SEVIYE, UST_GRUP, SIRA)
SELECT kod, ad, 1, NULL, CAST(kod AS INTEGER) FROM demo_anagrup;
INSERT INTO TB_STOKGRUP (GRUP_KODU, GRUP_ADI, SEVIYE, UST_GRUP, SIRA)
SELECT kod, ad, 2, substr(kod, 1, 2), sira FROM demo_altgrup;
INSERT INTO TB_STOKGRUP (GRUP_KODU, GRUP_ADI, SEVIYE, UST_GRUP, SIRA) VALUES
    ('ORJ', 'ORİJİNAL', 3, NULL, 1),
    ('OES', 'ORİJİNAL EŞDEĞER', 3, NULL, 2),
    ('YS', 'YAN SANAYİ', 3, NULL, 3),
    ('EKO', 'EKONOMİK SERİ', 3, NULL, 4);

------------------------------------------------------------------------------------------------
-- Vehicle makes and models
------------------------------------------------------------------------------------------------

CREATE TEMP TABLE demo_model (
    sira INTEGER PRIMARY KEY, marka TEXT NOT NULL, model TEXT NOT NULL,
    yil_bas INTEGER NOT NULL, yil_bit INTEGER, oem_tipi INTEGER NOT NULL);

-- oem_tipi picks the layout of the make's OEM numbers.
INSERT INTO demo_model (sira, marka, model, yil_bas, yil_bit, oem_tipi) VALUES
    (0, 'FIAT', 'DOBLO', 2010, NULL, 1), (1, 'FIAT', 'LINEA', 2007, 2016, 1),
    (2, 'FIAT', 'EGEA', 2015, NULL, 1), (3, 'FIAT', 'PUNTO', 2005, 2018, 1),
    (4, 'FIAT', 'FIORINO', 2008, NULL, 1), (5, 'FIAT', 'PALIO', 1998, 2012, 1),
    (6, 'RENAULT', 'CLIO', 2012, NULL, 2), (7, 'RENAULT', 'MEGANE', 2008, NULL, 2),
    (8, 'RENAULT', 'FLUENCE', 2010, 2017, 2), (9, 'RENAULT', 'KANGOO', 2008, NULL, 2),
    (10, 'RENAULT', 'SYMBOL', 2008, 2020, 2), (11, 'FORD', 'FOCUS', 2011, NULL, 3),
    (12, 'FORD', 'FIESTA', 2008, NULL, 3), (13, 'FORD', 'TRANSIT', 2006, NULL, 3),
    (14, 'FORD', 'CONNECT', 2013, NULL, 3), (15, 'FORD', 'COURIER', 2014, NULL, 3),
    (16, 'FORD', 'MONDEO', 2007, 2019, 3), (17, 'VOLKSWAGEN', 'GOLF', 2008, NULL, 4),
    (18, 'VOLKSWAGEN', 'PASSAT', 2005, NULL, 4), (19, 'VOLKSWAGEN', 'POLO', 2009, NULL, 4),
    (20, 'VOLKSWAGEN', 'CADDY', 2004, NULL, 4), (21, 'VOLKSWAGEN', 'JETTA', 2005, 2018, 4),
    (22, 'VOLKSWAGEN', 'TRANSPORTER', 2003, NULL, 4), (23, 'OPEL', 'ASTRA', 2009, NULL, 5),
    (24, 'OPEL', 'CORSA', 2006, NULL, 5), (25, 'OPEL', 'VECTRA', 2002, 2008, 5),
    (26, 'OPEL', 'INSIGNIA', 2008, NULL, 5), (27, 'OPEL', 'COMBO', 2011, NULL, 5),
    (28, 'TOYOTA', 'COROLLA', 2007, NULL, 6), (29, 'TOYOTA', 'YARIS', 2011, NULL, 6),
    (30, 'TOYOTA', 'AURIS', 2007, 2018, 6), (31, 'TOYOTA', 'HILUX', 2005, NULL, 6),
    (32, 'TOYOTA', 'C-HR', 2016, NULL, 6), (33, 'HYUNDAI', 'ACCENT', 2006, 2019, 7),
    (34, 'HYUNDAI', 'I20', 2008, NULL, 7), (35, 'HYUNDAI', 'I30', 2007, NULL, 7),
    (36, 'HYUNDAI', 'TUCSON', 2004, NULL, 7), (37, 'HYUNDAI', 'ELANTRA', 2011, NULL, 7),
    (38, 'PEUGEOT', '206', 1998, 2012, 8), (39, 'PEUGEOT', '301', 2012, NULL, 8),
    (40, 'PEUGEOT', '308', 2007, NULL, 8), (41, 'PEUGEOT', 'PARTNER', 2008, NULL, 8),
    (42, 'PEUGEOT', '3008', 2009, NULL, 8), (43, 'CITROEN', 'C3', 2009, NULL, 8),
    (44, 'CITROEN', 'C4', 2010, NULL, 8), (45, 'CITROEN', 'C-ELYSEE', 2012, NULL, 8),
    (46, 'CITROEN', 'BERLINGO', 2008, NULL, 8), (47, 'CITROEN', 'JUMPY', 2007, NULL, 8),
    (48, 'DACIA', 'SANDERO', 2008, NULL, 2), (49, 'DACIA', 'LOGAN', 2004, NULL, 2),
    (50, 'DACIA', 'DUSTER', 2010, NULL, 2), (51, 'HONDA', 'CIVIC', 2006, NULL, 6),
    (52, 'HONDA', 'CITY', 2008, NULL, 6), (53, 'HONDA', 'JAZZ', 2008, 2020, 6),
    (54, 'HONDA', 'CR-V', 2007, NULL, 6), (55, 'MERCEDES-BENZ', 'SPRINTER', 2006, NULL, 9),
    (56, 'MERCEDES-BENZ', 'VITO', 2003, NULL, 9), (57, 'MERCEDES-BENZ', 'C SERİSİ', 2007, NULL, 9),
    (58, 'MERCEDES-BENZ', 'E SERİSİ', 2009, NULL, 9), (59, 'BMW', '3 SERİSİ', 2005, NULL, 9),
    (60, 'BMW', '5 SERİSİ', 2003, NULL, 9), (61, 'BMW', '1 SERİSİ', 2004, 2019, 9),
    (62, 'NISSAN', 'QASHQAI', 2007, NULL, 6), (63, 'NISSAN', 'MICRA', 2003, 2017, 6),
    (64, 'NISSAN', 'NAVARA', 2005, NULL, 6), (65, 'KIA', 'RIO', 2005, NULL, 7),
    (66, 'KIA', 'CEED', 2007, NULL, 7), (67, 'KIA', 'SPORTAGE', 2004, NULL, 7),
    (68, 'SKODA', 'OCTAVIA', 2004, NULL, 4), (69, 'SKODA', 'FABIA', 2007, NULL, 4),
    (70, 'SKODA', 'SUPERB', 2008, NULL, 4), (71, 'TOFAŞ', 'ŞAHİN', 1985, 2002, 1),
    (72, 'TOFAŞ', 'DOĞAN', 1985, 2002, 1), (73, 'TOFAŞ', 'KARTAL', 1985, 2002, 1),
    (74, 'SEAT', 'LEON', 2005, NULL, 4), (75, 'SEAT', 'IBIZA', 2008, NULL, 4),
    (76, 'AUDI', 'A3', 2003, NULL, 4), (77, 'AUDI', 'A4', 2007, NULL, 4),
    (78, 'ISUZU', 'D-MAX', 2012, NULL, 6), (79, 'MITSUBISHI', 'L200', 2006, NULL, 6);

INSERT INTO TB_ARACMARKA (ARAC_MARKA, SIRA)
SELECT marka, MIN(sira) FROM demo_model GROUP BY marka;

INSERT INTO TB_ARACMODEL (ARAC_MARKA, ARAC_MODEL, YIL_BAS, YIL_BIT, SIRA)
SELECT marka, model, yil_bas, yil_bit, sira FROM demo_model;

------------------------------------------------------------------------------------------------
-- Price conditions and their discounts per brand
------------------------------------------------------------------------------------------------

CREATE TEMP TABLE demo_kosul (sira INTEGER PRIMARY KEY, kod TEXT NOT NULL, ad TEXT NOT NULL,
                              vade INTEGER NOT NULL, isk1 REAL, isk2 REAL, isk3 REAL);
INSERT INTO demo_kosul (sira, kod, ad, vade, isk1, isk2, isk3) VALUES
    (0, 'K1', 'BAYİ STANDART', 30, 10, 5, 0),
    (1, 'K2', 'BAYİ GÜMÜŞ', 45, 15, 5, 0),
    (2, 'K3', 'BAYİ ALTIN', 60, 20, 5, 2),
    (3, 'K4', 'FİLO VE KURUMSAL', 60, 12, 3, 0),
    (4, 'K5', 'YENİ BAYİ', 30, 5, 0, 0);

INSERT INTO TB_KOSUL (KOSUL_KODU, ACIKLAMA, VADE_GUNU) SELECT kod, ad, vade FROM demo_kosul;

-- The condition's rates for brands without a row of their own.
INSERT INTO TB_KOSULISKONTO (KOSUL_KODU, MARKA, ISK1, ISK2, ISK3)
SELECT kod, '', isk1, isk2, isk3 FROM demo_kosul;

-- Per brand the first rate moves by up to 5 points around the condition's; some brands
-- get a further 3 per cent in the second rate.
INSERT INTO TB_KOSULISKONTO (KOSUL_KODU, MARKA, ISK1, ISK2, ISK3)
SELECT k.kod, m.marka,
       MAX(k.isk1 + ((m.sira * 7 + k.sira * 3) % 5 - 2) * 2.5, 0),
       k.isk2 + CASE WHEN m.sira % 4 = 1 THEN 3 ELSE 0 END,
       k.isk3
FROM demo_kosul k, demo_marka m
WHERE (m.sira + k.sira) % 8 <> 0;
