-- Demo data (5 of 5): what is going on right now. Open baskets, watch lists, visits and
-- collections of the last three months, the search log, messages, banners, the ticker,
-- catalogues, keyword corrections, requests, representative notices and online sessions.

------------------------------------------------------------------------------------------------
-- Open baskets
------------------------------------------------------------------------------------------------

-- One customer in eight has a basket of two to seven lines, started by the dealer or by its
-- representative during the last five days; a few lines are not ticked.
WITH k(k) AS (VALUES (1), (2), (3), (4), (5), (6), (7)),
x AS (
    SELECT c.kod AS cari, c.plasiyer, c.terminal, s.a AS h, c.b AS cb, k.k
    FROM demo_cari c
    JOIN k ON k.k <= 2 + (c.b >> 3) % 6
    JOIN sayi s ON s.n = 150400 + c.n * 16 + k.k
    WHERE (c.a >> 16) % 8 = 0 AND c.kod <> '120.01.001'),
y AS (
    SELECT x.*, u.kod AS stok, u.n AS un FROM x JOIN demo_urun u ON u.n = 1 + x.h % 50000)
INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no,
                      cep_isk, kayit_id, sp_not, OZELFIYAT, sp_onay, kayit_zamani)
SELECT y.cari, y.stok, s.BR1_PAYDA * (1 + y.h % 3),
       CASE WHEN (y.cb >> 7) % 5 < 2 THEN 'E' ELSE 'H' END,
       CASE WHEN (y.cb >> 7) % 5 < 2 THEN y.plasiyer ELSE '' END,
       CASE WHEN (y.cb >> 7) % 5 < 2 THEN 1 ELSE 1 + y.h % y.terminal END,
       CASE WHEN (y.cb >> 7) % 5 < 2 AND (y.h >> 9) % 4 = 0 THEN 2 ELSE 0 END,
       CASE WHEN (y.cb >> 7) % 5 < 2 THEN y.plasiyer ELSE y.cari END,
       CASE WHEN (y.h >> 13) % 9 = 0 THEN 'Müşteri acil istiyor' ELSE '' END,
       0,
       CASE WHEN (y.h >> 11) % 7 = 0 THEN 0 ELSE 1 END,
       strftime('%Y-%m-%d %H:%M:%f', gun.bugun, '-' || (y.h % 5) || ' days',
                '+' || (480 + (y.h >> 4) % 600) || ' minutes')
FROM y JOIN TB_STOKSABIT s ON s.STOK_KODU = y.stok CROSS JOIN gun
GROUP BY y.cari, y.stok;

-- The dealer of the demo terminal has three lines from its first terminal and one from its
-- second.
INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no,
                      cep_isk, kayit_id, sp_not, OZELFIYAT, sp_onay, kayit_zamani)
SELECT '120.01.001', s.STOK_KODU, s.BR1_PAYDA * x.carpan, 'H', '', x.terminal, 0, '120.01.001',
       x.notu, 0, 1, gun.bugun || x.saat
FROM (SELECT 12 AS n, 2 AS carpan, 1 AS terminal, '' AS notu, ' 09:05:00.000' AS saat
      UNION ALL SELECT 203, 1, 1, '', ' 09:07:00.000'
      UNION ALL SELECT 1417, 4, 1, 'Kargo ile', ' 09:12:00.000'
      UNION ALL SELECT 2020, 1, 2, '', ' 10:31:00.000') x
JOIN demo_urun u ON u.n = x.n
JOIN TB_STOKSABIT s ON s.STOK_KODU = u.kod
CROSS JOIN gun;

------------------------------------------------------------------------------------------------
-- Watch lists
------------------------------------------------------------------------------------------------

-- One customer in four watches a product; about half of the watched products are in stock
-- again at the head office.
INSERT INTO tb_stoktakiplistesi (CARI_KODU, STOK_KODU, MIKTAR, onay, KAYIT_ZAMANI)
SELECT c.kod, u.kod, 2 + c.b % 8, 0,
       strftime('%Y-%m-%d %H:%M:%f', gun.bugun, '-' || (3 + c.a % 40) || ' days',
                '+11 hours')
FROM demo_cari c
JOIN demo_urun u ON u.n = 1 + (c.a * 7 + c.b) % 50000
CROSS JOIN gun
WHERE (c.a >> 18) % 4 = 0 AND c.kod <> '120.01.001';

-- The demo dealer watches two products that have arrived and two that have not.
INSERT INTO tb_stoktakiplistesi (CARI_KODU, STOK_KODU, MIKTAR, onay, KAYIT_ZAMANI)
SELECT '120.01.001', kod, 5, 0,
       strftime('%Y-%m-%d 14:20:00.000', (SELECT bugun FROM gun), '-9 days')
FROM (SELECT * FROM (SELECT u.kod FROM demo_urun u
                     JOIN demo_depo d ON d.n = u.n AND d.depo = 1
                     WHERE d.durum = '1VAR' AND u.kampanya_kopyasi = 0
                     ORDER BY u.n LIMIT 2)
      UNION ALL
      SELECT * FROM (SELECT u.kod FROM demo_urun u
                     JOIN demo_depo d ON d.n = u.n AND d.depo = 1
                     WHERE d.durum = '5YOK' AND u.kampanya_kopyasi = 0
                     ORDER BY u.n LIMIT 2));

------------------------------------------------------------------------------------------------
-- Visits and collections of the last three months
------------------------------------------------------------------------------------------------

-- Seven visits a day, each to a different customer; every other visit records a collection,
-- every sixth a second one.
CREATE TEMP TABLE demo_ziyaret (k INTEGER PRIMARY KEY, cari TEXT NOT NULL, plasiyer TEXT NOT NULL,
                                tarih TEXT NOT NULL, giris TEXT NOT NULL, h INTEGER NOT NULL);
INSERT INTO demo_ziyaret (k, cari, plasiyer, tarih, giris, h)
SELECT s.n - 196000, c.kod, c.plasiyer,
       strftime('%Y-%m-%d 00:00:00.000', gun.bugun, '-' || ((s.n - 196000) / 7) || ' days'),
       strftime('%Y-%m-%d %H:%M:%f', gun.bugun, '-' || ((s.n - 196000) / 7) || ' days',
                '+' || (540 + ((s.n - 196000) % 7) * 70) || ' minutes'),
       s.a
FROM sayi s
JOIN demo_cari c ON c.n = 1 + ((s.n - 196000) * 37) % 300
CROSS JOIN gun
WHERE s.n >= 196000 AND s.n < 196630;

INSERT INTO TB_ZIYARET (cari_kod, tarih, giristarih, cikistarih, notlar, kayit_zamani)
SELECT z.cari, z.tarih, z.giris,
       strftime('%Y-%m-%d %H:%M:%f', z.giris, '+' || (30 + z.h % 60) || ' minutes'),
       CASE z.h % 6 WHEN 0 THEN 'Yeni kampanya broşürü bırakıldı.'
                    WHEN 1 THEN 'Amortisör ve balata siparişi konuşuldu.'
                    WHEN 2 THEN 'Vadesi geçen bakiye hatırlatıldı.'
                    WHEN 3 THEN 'Rakip fiyatları hakkında bilgi alındı.'
                    WHEN 4 THEN 'Tahsilat yapıldı, teşekkür edildi.'
                    ELSE '' END,
       z.giris
FROM demo_ziyaret z;

WITH k(k) AS (VALUES (1), (2)),
t AS (
    SELECT z.*, k.k,
           CASE (z.h >> (4 + k.k)) % 7 WHEN 0 THEN 'Nakit' WHEN 1 THEN 'Çek' WHEN 2 THEN 'Senet'
                                       WHEN 3 THEN 'Havale' WHEN 4 THEN 'K.Kartı'
                                       WHEN 5 THEN 'Taksitli K.Kartı' ELSE 'Virman' END AS sekil
    FROM demo_ziyaret z JOIN k ON k.k = 1 OR z.k % 6 = 0
    WHERE z.k % 2 = 0)
INSERT INTO TB_TAHSILATLISTESI (TL_CARIKOD, TL_TARIH, TL_TAHSILATSEKLI, TL_VADE, TL_MIKTAR,
                                TL_NOT, TL_KAYDEDEN, TL_KAYITZAMANI)
SELECT t.cari, t.tarih, t.sekil,
       CASE WHEN t.sekil IN ('Çek', 'Senet')
            THEN strftime('%Y-%m-%d 00:00:00.000', t.tarih,
                          '+' || (30 + (t.h >> 8) % 60) || ' days')
            ELSE t.tarih END,
       ROUND((500 + (t.h >> (10 + t.k)) % 19500) / 50.0) * 50,
       CASE WHEN t.k = 2 THEN 'Kalan kısım' ELSE '' END,
       t.plasiyer,
       strftime('%Y-%m-%d %H:%M:%f', t.giris, '+' || (10 * t.k) || ' minutes')
FROM t;

------------------------------------------------------------------------------------------------
-- Search log of the last 60 days
------------------------------------------------------------------------------------------------

CREATE TEMP TABLE demo_arama (sira INTEGER PRIMARY KEY, metin TEXT NOT NULL);
INSERT INTO demo_arama (sira, metin) VALUES
    (0, '[Hızlı Arama]->{FREN BALATASI} '), (1, '[Hızlı Arama]->{AMORTİSÖR} '),
    (2, '[Hızlı Arama]->{TRİGER} '), (3, '[Hızlı Arama]->{YAĞ FİLTRESİ} '),
    (4, '[Tedarikçi]->{POLAT FREN} '), (5, '[Araç Marka]->{FIAT} [Araç Model]->{DOBLO} '),
    (6, '[Hızlı Arama]->{ŞAFT} '), (7, '[Ana Ürün Grubu]->{FİLTRELER} '),
    (8, '[Hızlı Arama]->{DİSK} [Tedarikçi]->{BERGENA} '), (9, '[Kampanya]->{x} '),
    (10, '[Yeni]->{x} '), (11, '[Hızlı Arama]->{RULMAN} [Araç Marka]->{RENAULT} '),
    (12, '[Hızlı Arama]->{46401234} '), (13, '[Stok Durumu]->{Var} [Hızlı Arama]->{BUJİ} '),
    (14, '[Hızlı Arama]->{RADYATÖR} '), (15, '[Hızlı Arama]->{DEBRİYAJ SETİ} ');

INSERT INTO TB_ARAMA (KULLID, TERMINALNO, KISIT1, SONUC, AKTIFSURE, ZAMANI)
SELECT CASE WHEN s.a % 5 = 0 THEN c.plasiyer ELSE c.kod END,
       CASE WHEN s.a % 5 = 0 THEN 1 ELSE 1 + s.b % c.terminal END,
       m.metin,
       CASE WHEN m.sira IN (9, 10) THEN 200 + s.b % 300 ELSE s.b % 180 END,
       (s.a >> 8) % 240,
       strftime('%Y-%m-%d %H:%M:%f', gun.bugun, '-' || ((s.n - 197000) / 50) || ' days',
                '+' || (480 + (s.a >> 12) % 600) || ' minutes', '+' || (s.b % 60) || ' seconds')
FROM sayi s
JOIN demo_cari c ON c.n = 1 + (s.a >> 4) % 300
JOIN demo_arama m ON m.sira = (s.b >> 6) % 16
CROSS JOIN gun
WHERE s.n >= 197000 AND s.n < 200000
ORDER BY s.n DESC;

------------------------------------------------------------------------------------------------
-- Messages, banners, ticker
------------------------------------------------------------------------------------------------

INSERT INTO TB_REKLAM (INCKEYNO, TIP, ACIKLAMA, RESIM, HEDEF_TIPI, HEDEF_KOD, YERI, KANAL,
                       BASLANGIC_TARIHI, BITIS_TARIHI, AKTIF)
SELECT 1, 'M', 'Değerli bayimiz, yeni dönem fiyat listemiz yürürlüğe girmiştir. '
               || 'Güncel fiyatlarınızı arama ekranından görebilirsiniz.',
       NULL, 'B', '', 'A', 1, strftime('%Y-%m-%d 00:00:00.000', bugun, '-10 days'),
       strftime('%Y-%m-%d 00:00:00.000', bugun, '+30 days'), 1 FROM gun
UNION ALL
SELECT 2, 'R', 'Yağ filtresi kampanyası', (SELECT veri FROM demo_resim WHERE ad = 'reklam_1.png'),
       'T', '', 'P', 1, strftime('%Y-%m-%d 00:00:00.000', bugun, '-5 days'),
       strftime('%Y-%m-%d 00:00:00.000', bugun, '+25 days'), 1 FROM gun
UNION ALL
SELECT 3, 'M', 'Ay sonu tahsilat hedeflerinizi kontrol ediniz. Vadesi geçen bakiyeler için '
               || 'müşterilerinizi ziyaret ediniz.',
       NULL, 'P', '', '', 1, strftime('%Y-%m-%d 00:00:00.000', bugun, '-3 days'),
       strftime('%Y-%m-%d 00:00:00.000', bugun, '+10 days'), 1 FROM gun
UNION ALL
SELECT 4, 'M', 'Sanal POS ile ödemelerinizde peşin fiyatına 3 taksit fırsatı devam ediyor.',
       NULL, 'T', '', 'P', 2, strftime('%Y-%m-%d 00:00:00.000', bugun, '-20 days'),
       strftime('%Y-%m-%d 00:00:00.000', bugun, '+20 days'), 1 FROM gun
UNION ALL
SELECT 5, 'M', 'Sayın bayimiz, vadesi geçmiş bakiyeniz bulunmaktadır.', NULL, 'B', '120.01.002',
       'A', 1, strftime('%Y-%m-%d 00:00:00.000', bugun, '-30 days'),
       strftime('%Y-%m-%d 00:00:00.000', bugun, '+30 days'), 1 FROM gun;

INSERT INTO TB_REKLAMDETAY (REKLAM_ID, TERMINAL_NO, MUSTERI_ID, GOSTERIM_ZAMANI)
SELECT 2, 1, '120.01.001', strftime('%Y-%m-%d 15:42:10.000', bugun, '-1 days') FROM gun
UNION ALL
SELECT 4, 1, '120.01.001', strftime('%Y-%m-%d 11:05:33.000', bugun, '-2 days') FROM gun
UNION ALL
SELECT 2, 1, 'P01', strftime('%Y-%m-%d 10:15:00.000', bugun, '-1 days') FROM gun;

INSERT INTO TB_BANNER (INCKEYNO, YER, RESIM, ARAMATEXT, MARKA, LINK, ISLINK, STOKKODU,
                       URETICIKODU, SIRA, AKTIF)
SELECT 1, 'L', (SELECT veri FROM demo_resim WHERE ad = 'banner_sol_1.png'), 'FREN BALATASI',
       'POLAT FREN', '', 'A', '', '', 1, 1
UNION ALL SELECT 2, 'L', (SELECT veri FROM demo_resim WHERE ad = 'banner_sol_2.png'),
       'ANTİFRİZ', '', '', 'A', '', '', 2, 1
UNION ALL SELECT 3, 'L', (SELECT veri FROM demo_resim WHERE ad = 'banner_sol_3.png'), '', '',
       'https://www.velmora.com.tr/yeni-urunler', 'W', '', '', 3, 1
UNION ALL SELECT 4, 'R', (SELECT veri FROM demo_resim WHERE ad = 'banner_sag_1.png'),
       'AMORTİSÖR', 'TORKAN', '', 'A', '', '', 1, 1
UNION ALL SELECT 5, 'R', (SELECT veri FROM demo_resim WHERE ad = 'banner_sag_2.png'),
       'TRİGER SETİ', 'ERGOTEK', '', 'A', '', '', 2, 1
UNION ALL SELECT 6, 'R', (SELECT veri FROM demo_resim WHERE ad = 'banner_sag_3.png'), '', '',
       'https://katalog.velmora.com.tr/', 'W', '', '', 3, 1
UNION ALL SELECT 7, 'F', (SELECT veri FROM demo_resim WHERE ad = 'footer_1.png'), '', '',
       'https://www.velmora.com.tr/sevkiyat', 'W', '', '', 1, 1
UNION ALL SELECT 8, 'F', (SELECT veri FROM demo_resim WHERE ad = 'footer_2.png'),
       'YAĞ FİLTRESİ', '', '', 'A', '', '', 2, 1
UNION ALL SELECT 9, 'F', (SELECT veri FROM demo_resim WHERE ad = 'footer_3.png'), '', '',
       'https://odeme.velmora.com.tr/', 'W', '', '', 3, 1;

INSERT INTO TB_YURUYENYAZI (INCKEYNO, YAZI, SURE, HEDEF_TIPI, SIRA, AKTIF) VALUES
    (1, 'Siparişleriniz saat 16:30''a kadar aynı gün kargoya verilmektedir.', 20, 'T', 1, 1),
    (2, 'POLAT FREN balatalarında ay sonuna kadar %15 indirim!', 15, 'B', 2, 1),
    (3, 'Yeni e-katalog yayında: katalog.velmora.com.tr', 15, 'T', 3, 1),
    (4, 'Plasiyer toplantısı cuma günü saat 17:00''de merkez ofiste yapılacaktır.', 25, 'P', 4,
     1);

INSERT INTO TB_KATALOG (INCKEYNO, katalogisim, katalogadres, SIRA, AKTIF) VALUES
    (1, 'Velmora E-Katalog', 'https://katalog.velmora.com.tr/', 1, 1),
    (2, 'Fren Sistemleri Kataloğu', 'https://katalog.velmora.com.tr/fren', 2, 1),
    (3, 'Süspansiyon Kataloğu', 'https://katalog.velmora.com.tr/suspansiyon', 3, 1),
    (4, 'Filtre Uygulama Listesi', 'https://katalog.velmora.com.tr/filtre', 4, 1),
    (5, 'Aydınlatma Ürünleri', 'https://katalog.velmora.com.tr/aydinlatma', 5, 1);

-- Keyword corrections, stored as the client stores them (İ Ğ Ş ı Ç Ö Ü replaced).
INSERT INTO tb_robot (inckeyno, d_kelime, y_kelime) VALUES
    (1, 'BALATA', 'BALATE,BLATA,BALADA'),
    (2, 'AMORTISOR', 'AMORTISOR,AMORTSR,AMORTIZOR'),
    (3, 'TRIGER', 'TIRIGER,TRİGER SETI,TRIGR'),
    (4, 'DEBRIYAJ', 'DEBRIAJ,DEBRYAJ,DEBRİYAJ'),
    (5, 'RADYATOR', 'RADIYATOR,RADYTR'),
    (6, 'FILTRE', 'FILITRE,FLTRE,FİLİTRE'),
    (7, 'ROTIL', 'ROTİL,RODIL'),
    (8, 'SALINCAK', 'SALINCAK,SALINCK,SALINCAG'),
    (9, 'RULMAN', 'RULMAN,RULMANI,RLMAN'),
    (10, 'ALTERNATOR', 'ALTARNATOR,ALTERNETOR,SARJ DINAMOSU'),
    (11, 'ENJEKTOR', 'ENJEKTR,ENJKTOR,ENJEKTÖR'),
    (12, 'TERMOSTAT', 'TERMOSTAD,TERMUSTAT');

INSERT INTO TB_ISTEKSIKAYET (CARI_KOD, KAYITID, MESSAGE, DURUM, KAYIT_ZAMANI)
SELECT '120.01.001', '120.01.001', 'Arama ekranına OEM numarası ile arama eklenebilir mi?', 'K',
       strftime('%Y-%m-%d 16:02:00.000', bugun, '-40 days') FROM gun
UNION ALL
SELECT '120.03.007', 'P05', 'Müşterimiz ambar teslimatlarında gecikme yaşadığını bildirdi.', 'A',
       strftime('%Y-%m-%d 11:45:00.000', bugun, '-6 days') FROM gun
UNION ALL
SELECT '120.04.012', '120.04.012', 'Faturalarda koli adedi yazılmasını rica ederiz.', 'A',
       strftime('%Y-%m-%d 09:20:00.000', bugun, '-3 days') FROM gun
UNION ALL
SELECT '120.02.020', '120.02.020', 'TORKAN amortisörlerin stok durumu hakkında bilgi istiyoruz.',
       'A', strftime('%Y-%m-%d 14:10:00.000', bugun, '-1 days') FROM gun;

INSERT INTO TB_PLSBILDIRIM (INCKEYNO, BASLIK, ACIKLAMA, PLASIYER_KODU, TARIH, AKTIF)
SELECT 1, 'Yeni fiyat listesi', 'Bu ay itibarıyla yeni fiyat listesi yürürlüktedir.', '',
       strftime('%Y-%m-%d 00:00:00.000', bugun, '-12 days'), 1 FROM gun
UNION ALL
SELECT 2, 'Prim dönemi', 'Çeyrek dönem prim hesapları sistemde güncellenmiştir.', '',
       strftime('%Y-%m-%d 00:00:00.000', bugun, '-8 days'), 1 FROM gun
UNION ALL
SELECT 3, 'Bölge toplantısı', 'İç Anadolu bölge toplantısı perşembe günü Ankara şubede.', 'P05',
       strftime('%Y-%m-%d 00:00:00.000', bugun, '-4 days'), 1 FROM gun
UNION ALL
SELECT 4, 'Kampanya', 'POLAT FREN ve TORKAN kampanyaları ay sonuna kadar geçerlidir.', '',
       strftime('%Y-%m-%d 00:00:00.000', bugun, '-2 days'), 1 FROM gun
UNION ALL
SELECT 5, 'Stok sayımı', 'Cumartesi günü depo sayımı nedeniyle sevkiyat yapılmayacaktır.', '',
       strftime('%Y-%m-%d 00:00:00.000', bugun, '-1 days'), 1 FROM gun;

-- Terminals connected right now.
INSERT INTO TB_ONLINE (CARI_KOD, UIP, UTERM, UVERSIYON, UTIME, SON_ZAMAN, COMPANY)
SELECT c.kod,
       printf('78.%d.%d.%d', (c.a >> 3) % 255, (c.a >> 11) % 255, (c.a >> 19) % 255),
       1 + c.b % c.terminal,
       (SELECT versiyon FROM demo_ref),
       strftime('%Y-%m-%d %H:%M:%f', gun.bugun, '+' || (480 + c.a % 240) || ' minutes'),
       strftime('%Y-%m-%d %H:%M:%f', gun.bugun, '+' || (720 + c.a % 60) || ' minutes'),
       'Velmora'
FROM demo_cari c CROSS JOIN gun
WHERE (c.a >> 21) % 15 = 0;
