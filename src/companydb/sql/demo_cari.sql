-- Demo data (3 of 5): regions, 12 representatives and a sales-support user, 300 dealers with
-- their terminals, passwords, column switches and terminal permissions.
--
-- Every dealer terminal's password is "1234" and so is every representative's, except the
-- accounts docs/demo-data.md lists. Digests come from temp.demo_sifre.

INSERT INTO TB_BOLGE (BOLGE_KODU, KOD_ACIKLAMA) VALUES
    ('01', 'İSTANBUL AVRUPA'), ('02', 'İSTANBUL ANADOLU'), ('03', 'İÇ ANADOLU'),
    ('04', 'EGE'), ('05', 'MARMARA'), ('06', 'AKDENİZ');

CREATE TEMP TABLE demo_ilce (bolge INTEGER NOT NULL, sira INTEGER NOT NULL, il TEXT NOT NULL,
                             ilce TEXT NOT NULL, alan INTEGER NOT NULL,
                             PRIMARY KEY (bolge, sira));
INSERT INTO demo_ilce (bolge, sira, il, ilce, alan) VALUES
    (1, 0, 'İSTANBUL', 'BAĞCILAR', 212), (1, 1, 'İSTANBUL', 'BAHÇELİEVLER', 212),
    (1, 2, 'İSTANBUL', 'ESENYURT', 212), (1, 3, 'İSTANBUL', 'BEYLİKDÜZÜ', 212),
    (1, 4, 'İSTANBUL', 'BAŞAKŞEHİR', 212), (1, 5, 'İSTANBUL', 'BAYRAMPAŞA', 212),
    (1, 6, 'İSTANBUL', 'GÜNGÖREN', 212), (1, 7, 'İSTANBUL', 'KÜÇÜKÇEKMECE', 212),
    (2, 0, 'İSTANBUL', 'ÜMRANİYE', 216), (2, 1, 'İSTANBUL', 'KARTAL', 216),
    (2, 2, 'İSTANBUL', 'PENDİK', 216), (2, 3, 'İSTANBUL', 'MALTEPE', 216),
    (2, 4, 'İSTANBUL', 'ATAŞEHİR', 216), (2, 5, 'İSTANBUL', 'TUZLA', 216),
    (2, 6, 'İSTANBUL', 'KADIKÖY', 216), (2, 7, 'İSTANBUL', 'SANCAKTEPE', 216),
    (3, 0, 'ANKARA', 'YENİMAHALLE', 312), (3, 1, 'ANKARA', 'ETİMESGUT', 312),
    (3, 2, 'ANKARA', 'ÇANKAYA', 312), (3, 3, 'ANKARA', 'SİNCAN', 312),
    (3, 4, 'KONYA', 'SELÇUKLU', 332), (3, 5, 'KONYA', 'KARATAY', 332),
    (3, 6, 'KAYSERİ', 'MELİKGAZİ', 352), (3, 7, 'ESKİŞEHİR', 'TEPEBAŞI', 222),
    (4, 0, 'İZMİR', 'BORNOVA', 232), (4, 1, 'İZMİR', 'KARŞIYAKA', 232),
    (4, 2, 'İZMİR', 'BAYRAKLI', 232), (4, 3, 'İZMİR', 'ÇİĞLİ', 232),
    (4, 4, 'MANİSA', 'YUNUSEMRE', 236), (4, 5, 'AYDIN', 'EFELER', 256),
    (4, 6, 'DENİZLİ', 'PAMUKKALE', 258), (4, 7, 'MUĞLA', 'MENTEŞE', 252),
    (5, 0, 'BURSA', 'NİLÜFER', 224), (5, 1, 'BURSA', 'OSMANGAZİ', 224),
    (5, 2, 'BURSA', 'YILDIRIM', 224), (5, 3, 'KOCAELİ', 'İZMİT', 262),
    (5, 4, 'KOCAELİ', 'GEBZE', 262), (5, 5, 'SAKARYA', 'ADAPAZARI', 264),
    (5, 6, 'BALIKESİR', 'ALTIEYLÜL', 266), (5, 7, 'TEKİRDAĞ', 'ÇORLU', 282),
    (6, 0, 'ANTALYA', 'MURATPAŞA', 242), (6, 1, 'ANTALYA', 'KEPEZ', 242),
    (6, 2, 'ANTALYA', 'KONYAALTI', 242), (6, 3, 'MERSİN', 'YENİŞEHİR', 324),
    (6, 4, 'ADANA', 'SEYHAN', 322), (6, 5, 'ADANA', 'ÇUKUROVA', 322),
    (6, 6, 'HATAY', 'ANTAKYA', 326), (6, 7, 'ISPARTA', 'MERKEZ', 246);

CREATE TEMP TABLE demo_soyad (sira INTEGER PRIMARY KEY, ad TEXT NOT NULL);
INSERT INTO demo_soyad (sira, ad) VALUES
    (0, 'YILMAZ'), (1, 'KAYA'), (2, 'DEMİR'), (3, 'ŞAHİN'), (4, 'ÇELİK'), (5, 'YILDIZ'),
    (6, 'YILDIRIM'), (7, 'ÖZTÜRK'), (8, 'AYDIN'), (9, 'ÖZDEMİR'), (10, 'ARSLAN'),
    (11, 'DOĞAN'), (12, 'KILIÇ'), (13, 'ASLAN'), (14, 'ÇETİN'), (15, 'KARA'), (16, 'KOÇ'),
    (17, 'KURT'), (18, 'ÖZKAN'), (19, 'ŞİMŞEK'), (20, 'POLAT'), (21, 'ÖZCAN'),
    (22, 'KORKMAZ'), (23, 'ÇAKIR'), (24, 'ERDOĞAN'), (25, 'YAVUZ'), (26, 'CAN'),
    (27, 'ACAR'), (28, 'ŞEN'), (29, 'AKTAŞ'), (30, 'GÜLER'), (31, 'YALÇIN'), (32, 'GÜNEŞ'),
    (33, 'BOZKURT'), (34, 'BULUT'), (35, 'KESKİN'), (36, 'ÜNAL'), (37, 'TURAN'), (38, 'GÜL'),
    (39, 'ÖZER');

CREATE TEMP TABLE demo_unvan (sira INTEGER PRIMARY KEY, ad TEXT NOT NULL);
INSERT INTO demo_unvan (sira, ad) VALUES
    (0, 'OTO YEDEK PARÇA'), (1, 'OTOMOTİV'), (2, 'OTO SANAYİ'), (3, 'YEDEK PARÇA TİC.'),
    (4, 'OTO ELEKTRİK'), (5, 'MOTOR YENİLEME'), (6, 'FREN VE DEBRİYAJ'), (7, 'OTO SERVİS');

------------------------------------------------------------------------------------------------
-- Representatives and the sales-support user. A representative logs in with its own code,
-- which is also the code stored with its customers.
------------------------------------------------------------------------------------------------

CREATE TEMP TABLE demo_plasiyer (kod TEXT PRIMARY KEY, ad TEXT NOT NULL, bolge TEXT NOT NULL,
                                 sira INTEGER NOT NULL);
INSERT INTO demo_plasiyer (kod, ad, bolge, sira) VALUES
    ('P01', 'AHMET YILDIZ', '01', 1), ('P02', 'MEHMET KARACA', '01', 2),
    ('P03', 'AYŞE ÖZDEMİR', '02', 3), ('P04', 'MUSTAFA ŞEN', '02', 4),
    ('P05', 'ALİ ÇAKIR', '03', 5), ('P06', 'HASAN ERDEM', '03', 6),
    ('P07', 'ZEYNEP KOÇAK', '04', 7), ('P08', 'İBRAHİM TUNÇ', '04', 8),
    ('P09', 'EMRE GÜNDOĞDU', '05', 9), ('P10', 'SELİN AKBULUT', '05', 10),
    ('P11', 'BURAK KILIÇARSLAN', '06', 11), ('P12', 'ELİF ÇAĞLAR', '06', 12);

INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU, PLASIYER_ACIKLAMA, sifre,
                         KULLANICITIPI, AKTIF, NETSISADI, NETSISFIFRE, PLSKISIT, ISK_ISACTIVE,
                         ISKKISIT_ISACTIVE, SIPARIS_MESSAGE, POS_MESSAGE, ISOZELFIYAT, CEPTEL,
                         EMAIL, kl_baslik, kl_carpan)
SELECT p.kod, p.kod, p.ad,
       (SELECT ozet FROM demo_sifre WHERE sifre = CASE WHEN p.kod = 'P02' THEN 'şifre'
                                                       ELSE '1234' END),
       1, 1, p.kod, (SELECT kod FROM demo_kod WHERE metin = 'erp1234'),
       'AND PLASIYER_KODU=''' || p.kod || '''',
       1, p.sira % 2, 0, 0, CASE WHEN p.kod IN ('P01', 'P05') THEN 1 ELSE 0 END,
       printf('0532 %03d %02d %02d', 410 + p.sira * 13, 10 + p.sira * 3, 20 + p.sira * 5),
       lower(replace(replace(replace(replace(replace(replace(replace(p.ad, 'Ş', 'S'), 'Ç', 'C'),
                     'Ğ', 'G'), 'Ü', 'U'), 'Ö', 'O'), 'İ', 'I'), ' ', '.'))
           || '@velmora.com.tr',
       'SATIŞ FİYATI', 1.25
FROM demo_plasiyer p;

-- Sales support sees every customer and gets the order and card-payment alerts.
INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU, PLASIYER_ACIKLAMA, sifre,
                         KULLANICITIPI, AKTIF, NETSISADI, NETSISFIFRE, PLSKISIT, ISK_ISACTIVE,
                         ISKKISIT_ISACTIVE, SIPARIS_MESSAGE, POS_MESSAGE, ISOZELFIYAT, CEPTEL,
                         EMAIL, kl_baslik, kl_carpan)
SELECT 'DESTEK', '', 'SATIŞ DESTEK - SEDA UĞUR',
       (SELECT ozet FROM demo_sifre WHERE sifre = '1234'),
       2, 1, 'DESTEK', (SELECT kod FROM demo_kod WHERE metin = 'erp1234'), 'AND 1=1',
       1, 0, 1, 1, 1, '0532 400 00 01', 'satis.destek@velmora.com.tr', 'SATIŞ FİYATI', 1.25;

INSERT INTO TB_PLSKAYIT (KOD, ACIKLAMA, CEPTEL, EMAIL, BOLGE_KODU)
SELECT p.kod, p.ad, t.CEPTEL, t.EMAIL, p.bolge
FROM demo_plasiyer p JOIN tb_plasiyer t ON t.plasiyer_giris_kodu = p.kod;

------------------------------------------------------------------------------------------------
-- Dealers: 120.RR.NNN, 50 per region, two representatives per region.
------------------------------------------------------------------------------------------------

CREATE TEMP TABLE demo_cari (
    n INTEGER PRIMARY KEY, kod TEXT NOT NULL, bolge INTEGER NOT NULL, yerel INTEGER NOT NULL,
    a INTEGER NOT NULL, b INTEGER NOT NULL, plasiyer TEXT NOT NULL, kosul TEXT NOT NULL,
    terminal INTEGER NOT NULL);

WITH c AS (
    SELECT s.n, (s.n - 1) / 50 + 1 AS bolge, (s.n - 1) % 50 + 1 AS yerel, t.a, t.b
    FROM sayi s JOIN sayi t ON t.n = 160000 + s.n
    WHERE s.n <= 300)
INSERT INTO demo_cari (n, kod, bolge, yerel, a, b, plasiyer, kosul, terminal)
SELECT n,
       '120.' || printf('%02d', bolge) || '.' || printf('%03d', yerel),
       bolge, yerel, a, b,
       'P' || printf('%02d', bolge * 2 - (yerel % 2)),
       CASE WHEN a % 100 < 40 THEN 'K1' WHEN a % 100 < 65 THEN 'K2'
            WHEN a % 100 < 80 THEN 'K3' WHEN a % 100 < 90 THEN 'K4' ELSE 'K5' END,
       CASE WHEN (b >> 5) % 100 < 75 THEN 1 WHEN (b >> 5) % 100 < 93 THEN 2 ELSE 3 END
FROM c;

INSERT INTO tb_carisabit (
    cari_kod, cari_isim, adres1, adres2, il, ilce, tel1, tel2, fax, email, vergi_dairesi,
    vergi_no, cari_durumu, KOSUL_KODU, PLASIYER_KODU, KOD1, AYNICARI, IS_KARGOLIMIT,
    TERMINAL_ADEDI, VADE_GUNU, RISK_LIMITI, OZEL_ISKONTO, ONCE_ODEME, CARICARPAN, EFATURA,
    sifre1, sifre2, sifre3, kl_baslik, kl_carpan, kl_kampanya_fiyati, kl_sizin_fiyatiniz,
    KAYIT_TARIHI)
SELECT
    c.kod,
    sa.ad || ' ' || u.ad || CASE c.n % 3 WHEN 0 THEN ' LTD. ŞTİ.' WHEN 1 THEN ' A.Ş.' ELSE '' END,
    CASE c.b % 4
        WHEN 0 THEN 'OTO SANAYİ SİTESİ ' || ((c.b >> 2) % 20 + 1) || '. BLOK NO: '
                    || ((c.b >> 7) % 60 + 1)
        WHEN 1 THEN 'SANAYİ MAH. ' || ((c.b >> 2) % 40 + 1) || '. SOKAK NO: '
                    || ((c.b >> 7) % 90 + 1)
        WHEN 2 THEN 'ATATÜRK CAD. NO: ' || ((c.b >> 2) % 200 + 1)
        ELSE 'İSTASYON MAH. TAMİRCİLER ÇARŞISI NO: ' || ((c.b >> 2) % 80 + 1) END,
    '',
    i.il, i.ilce,
    printf('0%d %03d %02d %02d', i.alan, 200 + c.a % 800, (c.a >> 10) % 100, (c.a >> 17) % 100),
    printf('0%d %03d %02d %02d', i.alan, 200 + c.b % 800, (c.b >> 10) % 100, (c.b >> 17) % 100),
    '',
    'muhasebe.' || replace(c.kod, '.', '') || '@bayi.example.com',
    i.ilce || ' V.D.',
    printf('%010d', 1000000000 + (c.a % 900000000)),
    CASE WHEN c.b % 50 IN (0, 1) THEN 'B' WHEN c.b % 50 = 2 THEN 'C' ELSE 'A' END,
    c.kosul,
    c.plasiyer,
    printf('%02d', c.bolge),
    CASE WHEN c.yerel IN (1, 6, 7) THEN 'ZİNCİR-' || printf('%02d', c.bolge) ELSE '' END,
    CASE WHEN (c.a >> 7) % 10 < 3 THEN 1 ELSE 0 END,
    c.terminal,
    (SELECT VADE_GUNU FROM TB_KOSUL WHERE KOSUL_KODU = c.kosul),
    50000 * (1 + (c.a >> 12) % 10),
    CASE (c.a >> 20) % 20 WHEN 0 THEN 2 WHEN 1 THEN 2 WHEN 2 THEN 3 ELSE 0 END,
    CASE WHEN (c.b >> 14) % 20 = 0 THEN 1 ELSE 0 END,
    1,
    CASE WHEN (c.b >> 12) % 10 < 6 THEN 1 ELSE 0 END,
    (SELECT ozet FROM demo_sifre WHERE sifre = '1234'),
    CASE WHEN c.terminal >= 2 THEN (SELECT ozet FROM demo_sifre WHERE sifre = '1234') END,
    CASE WHEN c.terminal >= 3 THEN (SELECT ozet FROM demo_sifre WHERE sifre = '1234') END,
    CASE WHEN (c.b >> 20) % 5 = 0 THEN 'SATIŞ FİYATINIZ' ELSE '' END,
    CASE WHEN (c.b >> 20) % 5 = 0 THEN 1.30 ELSE 1 END,
    CASE WHEN (c.a >> 24) % 10 = 0 THEN 2 ELSE 1 END,
    CASE WHEN (c.b >> 20) % 5 = 0 THEN 1 ELSE 0 END,
    strftime('%Y-%m-%d 00:00:00.000', gun.bas_gecen, '-' || (c.n * 5) || ' days')
FROM demo_cari c
JOIN demo_soyad sa ON sa.sira = (c.n * 7 + 3) % 40
JOIN demo_unvan u ON u.sira = (c.n * 3) % 8
JOIN demo_ilce i ON i.bolge = c.bolge AND i.sira = (c.a >> 4) % 8
CROSS JOIN gun;

-- The accounts the documentation names.
UPDATE tb_carisabit SET cari_isim = 'YILDIRIM OTO YEDEK PARÇA LTD. ŞTİ.', cari_durumu = 'A',
    KOSUL_KODU = 'K2', IS_KARGOLIMIT = 0, TERMINAL_ADEDI = 2,
    sifre1 = (SELECT ozet FROM demo_sifre WHERE sifre = '1234'),
    sifre2 = (SELECT ozet FROM demo_sifre WHERE sifre = '5678'), sifre3 = NULL, ONCE_ODEME = 0
WHERE cari_kod = '120.01.001';
-- The first dealer names its own selling price; the distributor locked the shelf code away.
UPDATE tb_carisabit SET kl_sizin_fiyatiniz = 1, kl_baslik = 'SATIŞ FİYATINIZ', kl_carpan = 1.35,
    kl_rafkodu = 2, kl_dovizfiat = 0, kl_doviztipi = 0
WHERE cari_kod = '120.01.001';
UPDATE tb_carisabit SET cari_isim = 'KAYA OTOMOTİV', cari_durumu = 'B', TERMINAL_ADEDI = 1,
    sifre2 = NULL, sifre3 = NULL, ONCE_ODEME = 0
WHERE cari_kod = '120.01.002';
UPDATE tb_carisabit SET cari_isim = 'ŞAHİN OTO SANAYİ', cari_durumu = 'C', TERMINAL_ADEDI = 1,
    sifre2 = NULL, sifre3 = NULL, ONCE_ODEME = 0
WHERE cari_kod = '120.01.003';
UPDATE tb_carisabit SET cari_isim = 'ÇELİK YEDEK PARÇA TİC. A.Ş.', cari_durumu = 'A',
    TERMINAL_ADEDI = 1, sifre1 = (SELECT ozet FROM demo_sifre WHERE sifre = 'vlm'),
    sifre2 = NULL, sifre3 = NULL, KAYIT_TARIHI = (SELECT bugun_tam FROM gun), ONCE_ODEME = 0
WHERE cari_kod = '120.01.004';
UPDATE tb_carisabit SET cari_isim = 'DOĞAN OTO ELEKTRİK', cari_durumu = 'A', IS_KARGOLIMIT = 1,
    TERMINAL_ADEDI = 1, sifre2 = NULL, sifre3 = NULL, ONCE_ODEME = 0
WHERE cari_kod = '120.01.005';

-- The same accounts in the ERP.
INSERT INTO TBLCASABIT (CARI_KOD, CARI_ISIM, CARI_TIP, CARI_ADRES, CARI_IL, CARI_ILCE, CARI_TEL,
                        EMAIL, VERGI_DAIRESI, VERGI_NUMARASI, PLASIYER_KODU, RAPOR_KODU1,
                        VADE_GUNU)
SELECT cari_kod, cari_isim, 'A', adres1, il, ilce, tel1, email, vergi_dairesi, vergi_no,
       PLASIYER_KODU, KOD1, VADE_GUNU
FROM tb_carisabit;

-- Terminal permissions: second terminals of many shops sit in the store room and see no
-- finance; a few first terminals do not see the brand analysis.
INSERT INTO TB_CARIYETKI (CARIKOD, TERMINALNO, SIPARIS_GECME, HAREKET_GORME, YASLANDIRMA_GORME,
                          POS_KULLANIM, BEKLEMEVRAK_GORME, ENCOKSATAN_GORME, REPXPERT_GORME)
SELECT kod, 2, 1, 0, 0, 0, 0, 1, 0
FROM demo_cari WHERE terminal >= 2 AND (a >> 3) % 3 = 0;

INSERT OR IGNORE INTO TB_CARIYETKI (CARIKOD, TERMINALNO, SIPARIS_GECME, HAREKET_GORME,
                                    YASLANDIRMA_GORME, POS_KULLANIM, BEKLEMEVRAK_GORME,
                                    ENCOKSATAN_GORME, REPXPERT_GORME)
SELECT kod, 1, 1, 1, 1, 1, 1, 1, 0
FROM demo_cari WHERE (b >> 9) % 15 = 0;

INSERT OR REPLACE INTO TB_CARIYETKI (CARIKOD, TERMINALNO, SIPARIS_GECME, HAREKET_GORME,
                                     YASLANDIRMA_GORME, POS_KULLANIM, BEKLEMEVRAK_GORME,
                                     ENCOKSATAN_GORME, REPXPERT_GORME) VALUES
    ('120.01.001', 1, 1, 1, 1, 1, 1, 1, 1),
    ('120.01.001', 2, 1, 0, 0, 0, 0, 1, 1),
    ('120.01.005', 1, 0, 1, 1, 0, 1, 1, 1);

-- Shipping types limited for a few customers.
INSERT INTO TB_CARISEVKTIPI (CARI_KOD, SEVK_TIPI)
SELECT kod, 'KARGO' FROM demo_cari WHERE (a >> 14) % 25 = 0
UNION ALL
SELECT kod, 'ELDEN' FROM demo_cari WHERE (a >> 14) % 25 = 0;

INSERT OR IGNORE INTO TB_CARISEVKTIPI (CARI_KOD, SEVK_TIPI) VALUES ('120.01.003', 'ELDEN');
