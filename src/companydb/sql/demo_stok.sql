-- Demo data (2 of 5): 50 000 products with their codes, names, prices, vehicles, OEM numbers,
-- equivalence and complementary groups, depot balances of every stock state, the supplier
-- orders behind "on the way", supplier stock, notes, pictures, campaigns and price changes.

-- Product n takes its sub group, brand, vehicle model and variant from sayi row n. Products
-- named alike (same sub group, variant and vehicle) but of different brands are equivalents.
-- Oils, antifreeze, brake fluid and bulbs fit every vehicle and carry none in their name.
CREATE TEMP TABLE demo_urun (
    n INTEGER PRIMARY KEY, kod TEXT NOT NULL, ag INTEGER NOT NULL, mr INTEGER NOT NULL,
    md INTEGER NOT NULL, vr INTEGER NOT NULL, genel INTEGER NOT NULL, a INTEGER NOT NULL,
    b INTEGER NOT NULL, fiyat REAL NOT NULL, asgari INTEGER NOT NULL, adi TEXT NOT NULL,
    kampanya_kopyasi INTEGER NOT NULL DEFAULT 0);

WITH p AS (
    SELECT n, a, b, (a & 1023) % 54 AS ag, ((a >> 10) & 1023) % 40 AS mr,
           ((a >> 20) & 1023) % 80 AS md
    FROM sayi WHERE n <= 50000)
INSERT INTO demo_urun (n, kod, ag, mr, md, vr, genel, a, b, fiyat, asgari, adi)
SELECT p.n,
       m.onek || '-' || printf('%05d', p.n),
       p.ag, p.mr, p.md,
       (p.b & 255) % f.adet,
       g.aile IN ('YAG', 'ANTIFRIZ', 'HIDROLIK', 'AMPUL'),
       p.a, p.b,
       ROUND(g.fiyat * m.fiyat_carpani * (0.7 + ((p.b >> 8) & 1023) / 1705.0), 2),
       CASE WHEN g.koli >= 20 THEN 20 ELSE 3 + p.b % 5 END,
       ''
FROM p
JOIN demo_altgrup g ON g.sira = p.ag
JOIN demo_aile f ON f.aile = g.aile
JOIN demo_marka m ON m.sira = p.mr;

UPDATE demo_urun SET adi = (
    SELECT g.isim
           || CASE WHEN v.metin <> '' THEN ' ' || v.metin ELSE '' END
           || CASE WHEN demo_urun.genel THEN '' ELSE ' ' || md.marka || ' ' || md.model END
    FROM demo_altgrup g
    JOIN demo_varyant v ON v.aile = g.aile AND v.sira = demo_urun.vr
    JOIN demo_model md ON md.sira = demo_urun.md
    WHERE g.sira = demo_urun.ag);

-- Every 500th product also sells under a campaign code ending in "_K1": the ERP knows only the
-- part before "_K", so such a line goes to the ERP under the base product.
INSERT INTO demo_urun (n, kod, ag, mr, md, vr, genel, a, b, fiyat, asgari, adi, kampanya_kopyasi)
SELECT 50000 + demo_urun.n / 500 + 1, kod || '_K1', ag, mr, md, vr, genel, s.a, s.b, fiyat,
       asgari, adi || ' (KAMPANYA)', 1
FROM demo_urun JOIN sayi s ON s.n = 50000 + demo_urun.n / 500 + 1
WHERE demo_urun.n % 500 = 250;

INSERT INTO TB_STOKSABIT (
    STOK_KODU, STOK_ADI, URETICI_KODU, MARKA, GRUP_KODU, KOD_1, KOD_2, KOD_3, OLCU_BR1,
    OLCU_BR2, BR1_PAYDA, BR2_PAYDA, KDV_ORANI, SATIS_FIAT1, SATIS_FIAT2, ALIS_FIAT1, ALIS_FIAT2,
    DOVIZ_FIAT, DOVIZ_TIPI, SATIR_ISKONTO, ISKONTO_KISIT, MUADILID, ONCEKI_KOD, ARAC_MARKA,
    ACIKLAMA, ACIKLAMA1, ACIKLAMA2, KULL1S, KULL2S, ASGARI_STOK, AZAMI_STOK, STOK_PUAN,
    PUAN_DEGER, YENI, WEBDE_GOSTER, KAYIT_TARIHI, ARAMA_KODU, ARAMA_ADI, ARAMA_URETICI)
SELECT
    u.kod,
    u.adi,
    printf('%s %04d-%02d', substr(m.onek, 1, 2), (u.b >> 4) % 10000, u.n % 97),
    m.marka,
    g.kod,
    substr(g.kod, 1, 2),
    CASE WHEN ((u.b >> 18) & 15) = 0 THEN 'ORJ'
         WHEN m.fiyat_carpani >= 1.2 THEN 'OES'
         WHEN m.fiyat_carpani <= 0.8 THEN 'EKO'
         ELSE 'YS' END,
    m.ulke,
    g.birim,
    'KOLİ',
    g.min_siparis,
    g.koli,
    20,
    u.fiyat,
    0,
    ROUND(u.fiyat * 0.62, 2),
    ROUND(u.fiyat * 0.60, 2),
    CASE WHEN m.ulke IN ('JAPONYA', 'KORE') AND (u.b >> 12) % 3 = 0
         THEN ROUND(u.fiyat / 38.4521, 2)
         WHEN m.ulke <> 'TÜRKİYE' AND (u.b >> 12) % 4 = 0 THEN ROUND(u.fiyat / 44.1037, 2)
         ELSE 0 END,
    CASE WHEN m.ulke IN ('JAPONYA', 'KORE') AND (u.b >> 12) % 3 = 0 THEN 1
         WHEN m.ulke <> 'TÜRKİYE' AND (u.b >> 12) % 4 = 0 THEN 2
         ELSE 0 END,
    g.satir_isk,
    CASE (u.b >> 22) % 50 WHEN 0 THEN 15 WHEN 1 THEN 0 ELSE NULL END,
    0,
    CASE WHEN ((u.a >> 28) & 15) = 0 AND u.kampanya_kopyasi = 0
         THEN 'X' || m.onek || printf('%05d', u.n) END,
    CASE WHEN u.genel THEN '' ELSE md.marka END,
    CASE WHEN u.genel THEN 'TÜM ARAÇLAR'
         ELSE md.marka || ' ' || md.model || ' ' || md.yil_bas || '-'
              || IFNULL(CAST(md.yil_bit AS TEXT), '') END,
    'MENŞEİ: ' || m.ulke,
    (SELECT GRUP_ADI FROM TB_STOKGRUP
     WHERE GRUP_KODU = CASE WHEN ((u.b >> 18) & 15) = 0 THEN 'ORJ'
                            WHEN m.fiyat_carpani >= 1.2 THEN 'OES'
                            WHEN m.fiyat_carpani <= 0.8 THEN 'EKO'
                            ELSE 'YS' END),
    printf('%s-%02d-%02d', substr('ABCDEFGH', ((u.b >> 24) & 7) + 1, 1), ((u.b >> 8) % 40) + 1,
           (u.b % 12) + 1),
    '869' || printf('%010d', (u.a % 1000000) * 10000 + u.n % 10000),
    u.asgari,
    u.asgari * 10,
    ROUND(u.fiyat / 100.0, 0),
    0.5,
    CASE WHEN u.a % 50 = 0 THEN 'E' ELSE 'H' END,
    CASE WHEN u.a % 500 = 7 THEN 0 ELSE 1 END,
    CASE WHEN u.a % 50 = 0
         THEN strftime('%Y-%m-%d 00:00:00.000', gun.bugun, '-' || (u.b % 30) || ' days')
         ELSE strftime('%Y-%m-%d 00:00:00.000', gun.bas_gecen, '-' || (u.b % 1500) || ' days')
    END,
    af_EngChange(u.kod, ' -./'),
    af_EngChange(u.adi, ''),
    af_EngChange(printf('%s %04d-%02d', substr(m.onek, 1, 2), (u.b >> 4) % 10000, u.n % 97),
                 ' -./')
FROM demo_urun u
JOIN demo_altgrup g ON g.sira = u.ag
JOIN demo_marka m ON m.sira = u.mr
JOIN demo_model md ON md.sira = u.md
CROSS JOIN gun;

-- Equivalence groups: a name shared by two or more products, for the six products in ten whose
-- cross references the distributor keeps.
CREATE TEMP TABLE demo_muadil (anahtar INTEGER PRIMARY KEY, id INTEGER NOT NULL);
INSERT INTO demo_muadil (anahtar, id)
SELECT anahtar, ROW_NUMBER() OVER (ORDER BY anahtar)
FROM (SELECT ag * 10000 + vr * 100 + CASE WHEN genel THEN 99 ELSE md END AS anahtar
      FROM demo_urun WHERE (b >> 28) % 10 >= 4 OR kampanya_kopyasi = 1
      GROUP BY anahtar HAVING COUNT(*) >= 2);

UPDATE TB_STOKSABIT SET MUADILID = x.id
FROM (SELECT u.kod, mu.id FROM demo_urun u
      JOIN demo_muadil mu
        ON mu.anahtar = u.ag * 10000 + u.vr * 100 + CASE WHEN u.genel THEN 99 ELSE u.md END
      WHERE (u.b >> 28) % 10 >= 4 OR u.kampanya_kopyasi = 1) x
WHERE TB_STOKSABIT.STOK_KODU = x.kod;

-- Vehicles: the named model, and for a quarter of the products the next model of the make.
INSERT OR IGNORE INTO TB_STOKARAC (STOK_KODU, ARAC_MARKA, ARAC_MODEL)
SELECT u.kod, md.marka, md.model
FROM demo_urun u JOIN demo_model md ON md.sira = u.md
WHERE u.genel = 0;

INSERT OR IGNORE INTO TB_STOKARAC (STOK_KODU, ARAC_MARKA, ARAC_MODEL)
SELECT u.kod, md2.marka, md2.model
FROM demo_urun u
JOIN demo_model md ON md.sira = u.md
JOIN demo_model md2 ON md2.marka = md.marka AND md2.sira = md.sira + 1
WHERE u.genel = 0 AND ((u.b >> 26) & 3) = 0;

-- One to three OEM numbers per vehicle part, laid out as the vehicle make writes them.
WITH k(k) AS (VALUES (1), (2), (3)),
o AS (
    SELECT u.kod, md.marka, md.oem_tipi, s.a AS x
    FROM demo_urun u
    JOIN demo_model md ON md.sira = u.md
    JOIN k ON k.k <= 1 + ((u.b >> 20) & 3) % 3
    JOIN sayi s ON s.n = u.n * 3 + k.k
    WHERE u.genel = 0),
f AS (
    SELECT kod, marka,
           CASE oem_tipi
               WHEN 1 THEN printf('%d', 46000000 + x % 4000000)
               WHEN 2 THEN printf('77 01 %03d %03d', x % 1000, (x / 1000) % 1000)
               WHEN 3 THEN printf('%d %03d %03d', 1 + x % 9, (x / 10) % 1000, (x / 10000) % 1000)
               WHEN 4 THEN printf('%d%s%d %03d %03d%s', 1 + x % 9,
                                  substr('KJTZHG', 1 + (x / 9) % 6, 1), x % 10,
                                  (x / 100) % 1000, (x / 100000) % 1000,
                                  CASE WHEN x % 3 = 0 THEN ' A' ELSE '' END)
               WHEN 5 THEN printf('%08d', 13000000 + x % 9000000)
               WHEN 6 THEN printf('%05d-%05d', 10000 + x % 90000, (x / 7) % 100000)
               WHEN 7 THEN printf('%05d-%05d', 58000 + x % 2000, (x / 11) % 100000)
               WHEN 8 THEN printf('%04d.%s%d', 4000 + x % 6000,
                                  substr('ABCDEFGHJKLMNPRSTVWXYZ', 1 + (x / 13) % 22, 1),
                                  x % 10)
               ELSE printf('A %03d %03d %02d %02d', x % 1000, (x / 1000) % 1000,
                           (x / 7) % 100, (x / 13) % 100)
           END AS oem
    FROM o)
INSERT INTO TB_STOKOEM (STOK_KODU, OEM_NO, ARAC_MARKA, ARAMA_OEM)
SELECT kod, oem, marka, af_EngChange(oem, ' -./') FROM f;

-- Complementary groups: per vehicle model, the parts of four repair jobs.
CREATE TEMP TABLE demo_set (sira INTEGER NOT NULL, ad TEXT NOT NULL, ag INTEGER NOT NULL);
INSERT INTO demo_set (sira, ad, ag) VALUES
    (1, 'FREN BAKIM SETİ', 0), (1, 'FREN BAKIM SETİ', 1), (1, 'FREN BAKIM SETİ', 4),
    (2, 'TRİGER DEĞİŞİM SETİ', 6), (2, 'TRİGER DEĞİŞİM SETİ', 7),
    (2, 'TRİGER DEĞİŞİM SETİ', 47),
    (3, 'PERİYODİK BAKIM SETİ', 13), (3, 'PERİYODİK BAKIM SETİ', 14),
    (3, 'PERİYODİK BAKIM SETİ', 15), (3, 'PERİYODİK BAKIM SETİ', 16),
    (4, 'ÖN TAKIM SETİ', 18), (4, 'ÖN TAKIM SETİ', 19), (4, 'ÖN TAKIM SETİ', 20),
    (4, 'ÖN TAKIM SETİ', 21);

CREATE TEMP TABLE demo_setuye (md INTEGER, sira INTEGER, kod TEXT);
INSERT INTO demo_setuye (md, sira, kod)
SELECT ilk.md, ilk.sira, x.kod
FROM (SELECT u.md, st.sira, MIN(u.n) AS n
      FROM demo_urun u JOIN demo_set st ON st.ag = u.ag
      WHERE u.genel = 0 AND u.kampanya_kopyasi = 0
      GROUP BY u.md, st.sira, u.ag) ilk
JOIN demo_urun x ON x.n = ilk.n;

CREATE TEMP TABLE demo_setgrup (id INTEGER PRIMARY KEY, md INTEGER, sira INTEGER);
INSERT INTO demo_setgrup (id, md, sira)
SELECT ROW_NUMBER() OVER (ORDER BY md, sira), md, sira
FROM demo_setuye GROUP BY md, sira HAVING COUNT(*) >= 2;

INSERT INTO tb_tamamlayici_urun (tamamlayici_id, aciklama)
SELECT sg.id, (SELECT ad FROM demo_set WHERE sira = sg.sira LIMIT 1) || ' - ' || md.marka || ' '
              || md.model
FROM demo_setgrup sg JOIN demo_model md ON md.sira = sg.md;

INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu)
SELECT sg.id, su.kod
FROM demo_setgrup sg JOIN demo_setuye su ON su.md = sg.md AND su.sira = sg.sira
ORDER BY sg.id, su.kod;

------------------------------------------------------------------------------------------------
-- Depot balances and stock states
------------------------------------------------------------------------------------------------

-- The state each product has in each depot. The head office (depot 1) is better stocked than
-- Ankara (2) and İzmir (3).
CREATE TEMP TABLE demo_depo (n INTEGER NOT NULL, depo INTEGER NOT NULL, durum TEXT NOT NULL,
                             bakiye REAL NOT NULL, cikis REAL NOT NULL, x INTEGER NOT NULL,
                             PRIMARY KEY (n, depo));
WITH d(depo) AS (VALUES (1), (2), (3)),
r AS (
    SELECT u.n, d.depo, u.asgari, s.a % 100 AS r, s.b AS x,
           CASE WHEN d.depo = 1 THEN 0 ELSE 18 END AS kayma
    FROM demo_urun u CROSS JOIN d JOIN sayi s ON s.n = u.n * 3 + d.depo - 2)
INSERT INTO demo_depo (n, depo, durum, bakiye, cikis, x)
SELECT n, depo,
       CASE WHEN r < 58 - kayma THEN '1VAR'
            WHEN r < 68 - kayma THEN '2KRT'
            WHEN r < 75 - kayma THEN '3YOL'
            WHEN r < 78 - kayma THEN '4SU'
            WHEN r < 81 - kayma THEN '3ARA'
            WHEN r < 83 - kayma THEN '3MAL'
            ELSE '5YOK' END,
       CASE WHEN r < 58 - kayma THEN asgari + 1 + x % 150
            WHEN r < 68 - kayma THEN 1 + x % asgari
            ELSE 0 END,
       (x >> 8) % 300,
       x
FROM r;

INSERT INTO TB_DEPOBAKIYE (STOK_KODU, DEPO_KODU, GIRIS_MIK, CIKIS_MIK, DURUM_KODU)
SELECT u.kod, d.depo, d.bakiye + d.cikis, d.cikis,
       CASE WHEN d.durum IN ('4SU', '3ARA', '3MAL') THEN d.durum END
FROM demo_depo d JOIN demo_urun u ON u.n = d.n
ORDER BY u.kod, d.depo;

-- Suppliers: one ERP account per brand.
INSERT INTO TBLCASABIT (CARI_KOD, CARI_ISIM, CARI_TIP, CARI_ADRES, CARI_IL, CARI_ILCE, CARI_TEL,
                        EMAIL, VERGI_DAIRESI, VERGI_NUMARASI, PLASIYER_KODU, RAPOR_KODU1,
                        VADE_GUNU)
SELECT '320.01.' || printf('%03d', sira + 1),
       marka || CASE WHEN ulke = 'TÜRKİYE' THEN ' OTOMOTİV SAN. VE TİC. A.Ş.'
                     ELSE ' TÜRKİYE DİST. LTD. ŞTİ.' END,
       'S', 'ORGANİZE SANAYİ BÖLGESİ ' || (sira + 1) || '. CADDE NO: ' || (sira * 3 + 5),
       CASE sira % 4 WHEN 0 THEN 'İSTANBUL' WHEN 1 THEN 'BURSA' WHEN 2 THEN 'KOCAELİ'
                     ELSE 'İZMİR' END,
       CASE sira % 4 WHEN 0 THEN 'TUZLA' WHEN 1 THEN 'NİLÜFER' WHEN 2 THEN 'GEBZE'
                     ELSE 'ÇİĞLİ' END,
       printf('0%d %03d %02d %02d', CASE sira % 4 WHEN 0 THEN 216 WHEN 1 THEN 224 WHEN 2 THEN 262
                                                  ELSE 232 END,
              400 + sira * 7, sira + 10, sira * 2 + 11),
       lower(onek) || '@tedarikci.example.com', 'ORGANİZE SANAYİ V.D.',
       printf('%010d', 1234500000 + sira * 77), '', '', 60
FROM demo_marka;

-- Open supplier orders behind every "on the way" state: one order per brand and depot.
INSERT INTO TBLSIPAMAS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, ACIKLAMA,
                        KAYITTARIHI, SIPARIS_TEST, KDV_DAHILMI, ODEMEGUNU)
SELECT DISTINCT CASE WHEN d.depo = 2 THEN 1 ELSE 0 END, '7',
       'T' || printf('%014d', u.mr * 10 + d.depo),
       '320.01.' || printf('%03d', u.mr + 1),
       strftime('%Y-%m-%d 00:00:00.000', gun.bugun, '-' || (7 + u.mr % 20) || ' days'),
       2, 'TEDARİK SİPARİŞİ',
       strftime('%Y-%m-%d 10:00:00.000', gun.bugun, '-' || (7 + u.mr % 20) || ' days'),
       strftime('%Y-%m-%d 00:00:00.000', gun.bugun, '+' || (5 + u.mr % 15) || ' days'),
       'H', 60
FROM demo_depo d JOIN demo_urun u ON u.n = d.n CROSS JOIN gun
WHERE d.durum = '3YOL';

INSERT INTO TBLSIPATRA (SUBE_KODU, DEPO_KODU, STHAR_FTIRSIP, FISNO, STRA_SIPKONT, STOK_KODU,
                        STHAR_ACIKLAMA, STHAR_CARIKOD, STHAR_TARIH, STHAR_TESTAR, STHAR_GCKOD,
                        STHAR_HTUR, STHAR_GCMIK, STHAR_GCMIK2, FIRMA_DOVTUT, STHAR_NF, STHAR_BF,
                        STHAR_KDV, STHAR_ODEGUN, C_YEDEK6)
SELECT CASE WHEN d.depo = 2 THEN 1 ELSE 0 END, d.depo, '7',
       'T' || printf('%014d', u.mr * 10 + d.depo),
       ROW_NUMBER() OVER (PARTITION BY u.mr, d.depo ORDER BY u.kod),
       u.kod,
       '320.01.' || printf('%03d', u.mr + 1), '320.01.' || printf('%03d', u.mr + 1),
       strftime('%Y-%m-%d 00:00:00.000', gun.bugun, '-' || (7 + u.mr % 20) || ' days'),
       strftime('%Y-%m-%d 00:00:00.000', gun.bugun, '+' || (5 + u.mr % 15) || ' days'),
       'G', 'H',
       g.koli * (1 + d.x % 3), g.koli * (1 + d.x % 3), 0,
       ROUND(u.fiyat * 0.62, 2), ROUND(u.fiyat * 0.62, 2), 20, 60, ''
FROM demo_depo d JOIN demo_urun u ON u.n = d.n JOIN demo_altgrup g ON g.sira = u.ag
CROSS JOIN gun
WHERE d.durum = '3YOL';

-- What the manufacturers report of their own stock, for four products in ten.
INSERT INTO TB_TEDARIKCISTOK (STOK_KODU, MIKTAR, ACIKLAMA, GUNCELLEME)
SELECT u.kod,
       CASE WHEN (u.b >> 3) % 5 = 0 THEN 0 ELSE 10 + u.b % 500 END,
       CASE WHEN (u.b >> 3) % 5 = 0 THEN 'Üretici stoğunda bulunmamaktadır.'
            ELSE 'Üretici deposunda ' || (10 + u.b % 500) || ' adet mevcut. Temin süresi '
                 || (3 + u.b % 10) || ' iş günü.' END,
       gun.bugun_tam
FROM demo_urun u CROSS JOIN gun
WHERE (u.a >> 4) % 10 < 4;

-- Stock notes for one product in twelve.
CREATE TEMP TABLE demo_not (sira INTEGER PRIMARY KEY, metin TEXT NOT NULL);
INSERT INTO demo_not (sira, metin) VALUES
    (0, 'Montaj sırasında yeni bağlantı cıvatası kullanılması tavsiye edilir.'),
    (1, 'Çift olarak (sağ-sol) değiştirilmesi önerilir.'),
    (2, 'Şasi numarası ile uygunluk kontrolü yapınız.'),
    (3, 'Ürün orijinal kutusunda, montaj kiti ile birlikte gönderilir.'),
    (4, 'Motor koduna göre iki farklı tip mevcuttur; sipariş öncesi teyit ediniz.'),
    (5, 'Garanti için montaj faturası gereklidir.'),
    (6, 'Kampanya kapsamındaki ürünlerde iade kabul edilmemektedir.'),
    (7, 'Sensör soketi ayrı satılmaktadır.');

INSERT INTO TBLSTOKBIL (STOK_KODU, BILGI)
SELECT u.kod, n.metin
FROM demo_urun u JOIN demo_not n ON n.sira = u.b % 8
WHERE (u.a >> 8) % 12 = 0;

-- Pictures for one product in 31: the main group's picture, for one in five of them also a
-- drawing; a few products carry a catalogue sheet (.pdf) or a picture saved as ".jpeg".
INSERT INTO TBLEVRAK (KOD, DOSYAADI, BILGI, SIRA, KAYIT_TARIHI)
SELECT u.kod, u.kod || '_1.jpg', r.veri, 1, gun.bugun_tam
FROM demo_urun u JOIN demo_altgrup g ON g.sira = u.ag
JOIN demo_resim r ON r.ad = 'urun_' || substr(g.kod, 1, 2) || '.jpg'
CROSS JOIN gun
WHERE u.a % 31 = 0;

INSERT INTO TBLEVRAK (KOD, DOSYAADI, BILGI, SIRA, KAYIT_TARIHI)
SELECT u.kod, u.kod || '_2.png', r.veri, 2, gun.bugun_tam
FROM demo_urun u JOIN demo_resim r ON r.ad = 'cizim_' || (1 + u.b % 2) || '.png'
CROSS JOIN gun
WHERE u.a % 31 = 0 AND u.b % 5 = 0;

INSERT INTO TBLEVRAK (KOD, DOSYAADI, BILGI, SIRA, KAYIT_TARIHI)
SELECT u.kod, u.kod || '_katalog.pdf',
       CAST('%PDF-1.4' || char(10) || '% ' || u.kod || ' ürün föyü' || char(10) AS BLOB), 3,
       gun.bugun_tam
FROM demo_urun u CROSS JOIN gun
WHERE u.a % 31 = 0 AND u.b % 17 = 0;

INSERT INTO TBLEVRAK (KOD, DOSYAADI, BILGI, SIRA, KAYIT_TARIHI)
SELECT u.kod, u.kod || '_3.jpeg', r.veri, 4, gun.bugun_tam
FROM demo_urun u JOIN demo_resim r ON r.ad = 'urun_10.jpg' CROSS JOIN gun
WHERE u.a % 31 = 0 AND u.b % 41 = 0;

-- Campaigns on one product in 67 and on every campaign code: net-price campaigns (type 1)
-- and percentage campaigns (type 2), running from 20 days ago for 60 days.
INSERT INTO TB_KAMPANYA (STOK_KODU, KAMPANYA_TIPI, ISKONTO_ORANI, NET_FIYAT, EK_ISKONTO,
                         ACIKLAMA, BASLANGIC_TARIHI, BITIS_TARIHI, AKTIF)
SELECT u.kod,
       CASE WHEN u.kampanya_kopyasi = 1 OR u.b % 10 < 3 THEN 1 ELSE 2 END,
       CASE WHEN u.kampanya_kopyasi = 1 OR u.b % 10 < 3 THEN 0
            ELSE 5 * (1 + (u.b >> 4) % 3) END,
       CASE WHEN u.kampanya_kopyasi = 1 OR u.b % 10 < 3
            THEN ROUND(u.fiyat * (1 - (10 + 5 * (u.b % 4)) / 100.0), 2) ELSE 0 END,
       CASE WHEN NOT (u.kampanya_kopyasi = 1 OR u.b % 10 < 3) AND (u.b >> 6) % 5 = 0 THEN 5
            ELSE 0 END,
       CASE u.b % 3 WHEN 0 THEN 'Stoklarla sınırlıdır.'
                    WHEN 1 THEN 'Koli alımlarında geçerlidir.' END,
       strftime('%Y-%m-%d 00:00:00.000', gun.bugun, '-20 days'),
       strftime('%Y-%m-%d 00:00:00.000', gun.bugun, '+40 days'),
       1
FROM demo_urun u CROSS JOIN gun
WHERE (u.a >> 12) % 67 = 0 OR u.kampanya_kopyasi = 1;

UPDATE TB_STOKSABIT SET SATIS_FIAT2 =
    CASE WHEN k.KAMPANYA_TIPI = 1 THEN k.NET_FIYAT
         ELSE ROUND(TB_STOKSABIT.SATIS_FIAT1 * (1 - k.ISKONTO_ORANI / 100.0)
                    * (1 - k.EK_ISKONTO / 100.0), 2) END
FROM TB_KAMPANYA k
WHERE k.STOK_KODU = TB_STOKSABIT.STOK_KODU;

-- Price rises of the last 30 days for one product in 80.
INSERT INTO TB_FIYATDEGISIM (STOK_KODU, ESKI_FIYAT, YENI_FIYAT, DEGISIM_TARIHI)
SELECT u.kod, ROUND(u.fiyat / (1.05 + (u.b % 10) / 100.0), 2), u.fiyat,
       strftime('%Y-%m-%d 00:00:00.000', gun.bugun, '-' || (u.b % 30) || ' days')
FROM demo_urun u CROSS JOIN gun
WHERE (u.a >> 16) % 80 = 0;
