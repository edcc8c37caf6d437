-- Demo data (4 of 5): two years of business. Orders sent from the baskets and their way
-- through the ERP (customer orders, deliveries as invoices and waybills, returns), purchases,
-- account movements with collections, cheques and notes, card payments, electronic documents,
-- points and the open balance operations.
--
-- The history starts on 1 January of the previous year and ends on the build day.

------------------------------------------------------------------------------------------------
-- Orders from the baskets
------------------------------------------------------------------------------------------------

-- 4000 orders spread evenly over the period. Orders of the last two days still wait for
-- approval (a few locked, a few failed at the transfer); older ones went to the ERP, apart
-- from one in a hundred that was deleted.
CREATE TEMP TABLE demo_siparis (
    i INTEGER PRIMARY KEY, a INTEGER NOT NULL, b INTEGER NOT NULL, gun INTEGER NOT NULL,
    yas INTEGER NOT NULL, tarih TEXT NOT NULL, cari TEXT NOT NULL, cari_n INTEGER NOT NULL,
    plasiyermi TEXT NOT NULL, plasiyer TEXT NOT NULL, terminal INTEGER NOT NULL,
    satir INTEGER NOT NULL, durum TEXT NOT NULL, sube INTEGER NOT NULL, depo INTEGER NOT NULL,
    erp_no TEXT, belge_turu TEXT, belge_no TEXT, belge_tarihi TEXT);

WITH o AS (
    SELECT s.n - 170000 AS i, s.a, s.b,
           CAST(gun.aralik * (s.n - 170000) / 4000 AS INTEGER) AS gun, gun.aralik, gun.bas_gecen
    FROM sayi s CROSS JOIN gun
    WHERE s.n > 170000 AND s.n <= 174000)
INSERT INTO demo_siparis (i, a, b, gun, yas, tarih, cari, cari_n, plasiyermi, plasiyer, terminal,
                          satir, durum, sube, depo)
SELECT o.i, o.a, o.b, o.gun, o.aralik - o.gun,
       strftime('%Y-%m-%d %H:%M:%f', o.bas_gecen, '+' || o.gun || ' days',
                '+' || (480 + o.a % 600) || ' minutes'),
       c.kod, c.n,
       CASE WHEN o.b % 10 < 3 THEN 'E' ELSE 'H' END,
       c.plasiyer,
       CASE WHEN o.b % 10 < 3 THEN 1 ELSE 1 + o.a % c.terminal END,
       1 + (o.b >> 4) % 10,
       CASE WHEN o.aralik - o.gun <= 2 THEN CASE WHEN (o.b >> 8) % 8 = 0 THEN 'X' ELSE 'H' END
            WHEN (o.b >> 8) % 100 = 0 THEN 'S'
            ELSE 'E' END,
       CASE WHEN c.bolge = 3 THEN 1 ELSE 0 END,
       CASE c.bolge WHEN 3 THEN 2 WHEN 4 THEN 3 ELSE 1 END
FROM o JOIN demo_cari c ON c.n = 1 + (o.a >> 8) % 300;

-- The ERP order number of every transferred order, and the document that delivered it: two
-- days after the order, a waybill when that is within the last week, else an invoice.
UPDATE demo_siparis SET
    erp_no = CASE WHEN durum = 'E' THEN 'S' || printf('%014d', i) END,
    belge_turu = CASE WHEN durum <> 'E' OR yas <= 3 THEN NULL
                      WHEN yas - 2 <= 7 THEN '3' ELSE '1' END,
    belge_tarihi = strftime('%Y-%m-%d 10:00:00.000', tarih, '+2 days');
UPDATE demo_siparis SET belge_no = CASE belge_turu WHEN '3' THEN 'I' || printf('%014d', i)
                                                   WHEN '1' THEN 'F' || printf('%014d', i) END;

INSERT INTO tb_siparis (
    siparis_no, cari_kodu, kayit_carikodu, tarih, plasiyermi, plasiyer_kodu, terminal_no,
    gonderen_id, kosul_kodu, siparis_not, vade, SEVKTIPI, SEVKFIRMA, SUBE_KODU, DEPO_KODU,
    ISNAKLIYE, NAKLIYE_TUTAR, muhasebe_onay, onaylanmis, onaylayan, onay_tarih, aktaran,
    entegre, entegre_no, siparis_yanit, HATAACK, kilitli, kilit_sifre, kilit_aciklama,
    kilit_kullanici)
SELECT
    o.i, o.cari, o.cari, o.tarih, o.plasiyermi,
    CASE WHEN o.plasiyermi = 'E' THEN o.plasiyer ELSE '' END,
    o.terminal,
    CASE WHEN o.plasiyermi = 'E' THEN o.plasiyer ELSE o.cari END,
    c.KOSUL_KODU,
    CASE (o.b >> 22) % 6 WHEN 0 THEN 'Acil gönderilmesi rica olunur.'
                         WHEN 1 THEN 'Fatura adresine teslim edilecek.'
                         WHEN 2 THEN 'Eksik ürünler ayrıca gönderilsin.' ELSE '' END,
    c.VADE_GUNU,
    CASE WHEN (o.b >> 16) % 3 = 0 THEN 'BYOK' ELSE 'BVAR' END,
    CASE (o.b >> 18) % 6 WHEN 0 THEN 'AMBAR' WHEN 1 THEN 'SERVIS' WHEN 2 THEN 'ELDEN'
                         ELSE 'KARGO' END,
    o.sube, o.depo,
    CASE WHEN (o.b >> 20) % 10 = 0 THEN 1 ELSE 0 END,
    CASE WHEN (o.b >> 20) % 10 = 0 THEN 150 ELSE 0 END,
    CASE WHEN o.durum IN ('E', 'X') THEN 'E' WHEN o.durum = 'H' AND (o.b >> 11) % 3 = 0 THEN 'E'
         ELSE 'H' END,
    o.durum,
    CASE WHEN o.durum IN ('E', 'S', 'X') THEN 'DESTEK' END,
    CASE WHEN o.durum IN ('E', 'S') THEN strftime('%Y-%m-%d %H:%M:%f', o.tarih, '+3 hours') END,
    CASE WHEN o.durum = 'E' THEN 'DESTEK' END,
    CASE WHEN o.durum = 'E' THEN 'E' ELSE 'H' END,
    o.erp_no,
    CASE WHEN o.durum = 'E' THEN CASE o.b % 4 WHEN 0 THEN 'Siparişiniz işleme alındı.'
                                             WHEN 1 THEN 'Depodan sevk edilecektir.'
                                             ELSE '' END
         ELSE '' END,
    CASE WHEN o.durum = 'X' THEN 'Aktarım hatası: cari hesabın risk limiti aşıldı.' END,
    CASE WHEN o.durum = 'H' AND (o.b >> 13) % 6 = 0 THEN 'E' ELSE 'H' END,
    CASE WHEN o.durum = 'H' AND (o.b >> 13) % 6 = 0 THEN '1234' ELSE '' END,
    CASE WHEN o.durum = 'H' AND (o.b >> 13) % 6 = 0 THEN 'Cari bakiye kontrolü bekleniyor.'
         ELSE '' END,
    CASE WHEN o.durum = 'H' AND (o.b >> 13) % 6 = 0 THEN 'DESTEK' END
FROM demo_siparis o JOIN tb_carisabit c ON c.cari_kod = o.cari;

-- Lines: products drawn per line, quantities in multiples of the minimum order, prices and
-- discounts as the customer had them; the sixth line discount carries the campaign's further
-- rate and the customer's own discount together.
WITH l(l) AS (VALUES (1), (2), (3), (4), (5), (6), (7), (8), (9), (10)),
x AS (
    SELECT o.i, o.cari, o.plasiyermi, o.plasiyer, o.terminal, o.tarih, o.depo, l.l, s.a, s.b
    FROM demo_siparis o JOIN l ON l.l <= o.satir JOIN sayi s ON s.n = o.i * 10 + l.l),
y AS (
    SELECT x.*, u.kod FROM x JOIN demo_urun u ON u.n = 1 + x.a % 50000)
INSERT INTO tb_siparisdetay (
    siparis_no, kayit_tarih, stok_kodu, miktar, liste_fiat, brutfiyat, netfiyat, kdv_orani,
    isk1, isk2, isk3, isk4, isk5, isk6, doviz_tipi, cari_kodu, kosul_kodu, kayit_id,
    gonderen_id, terminal_no, sp_not, DEPO_KODU, SIRA)
SELECT y.i, y.tarih, y.kod, v.BR1_PAYDA * (1 + y.b % 4), v.LISTE_FIAT, v.LISTE_FIAT,
       ROUND(v.NET_FIYAT, 4), v.KDV_ORANI,
       v.ORAN1, v.ORAN2, v.ORAN3, v.ORAN4, v.ORAN5,
       ROUND(100 * (1 - (1 - v.ORAN6 / 100.0) * (1 - v.ORAN7 / 100.0)), 4),
       0, y.cari, v.KOSUL_KODU,
       CASE WHEN y.plasiyermi = 'E' THEN y.plasiyer ELSE y.cari END,
       CASE WHEN y.plasiyermi = 'E' THEN y.plasiyer ELSE y.cari END,
       y.terminal,
       CASE WHEN (y.b >> 12) % 15 = 0 THEN 'Acil' ELSE '' END,
       y.depo, y.l
FROM y JOIN VW_SATIS v ON v.STOK_KODU = y.kod AND v.CARI_KOD = y.cari;

CREATE TEMP TABLE demo_siptoplam (siparis_no INTEGER PRIMARY KEY, brut REAL, net REAL, kdv REAL,
                                  adet INTEGER);
INSERT INTO demo_siptoplam
SELECT siparis_no, SUM(brutfiyat * miktar), SUM(netfiyat * miktar),
       SUM(netfiyat * miktar * kdv_orani / 100.0), COUNT(*)
FROM tb_siparisdetay GROUP BY siparis_no;

UPDATE tb_siparis SET brut_toplam = ROUND(t.brut, 2), iskonto = ROUND(t.brut - t.net, 2),
    kdv = ROUND(t.kdv, 2), genel_toplam = ROUND(t.net + t.kdv, 2)
FROM demo_siptoplam t WHERE t.siparis_no = tb_siparis.siparis_no;

------------------------------------------------------------------------------------------------
-- The ERP side of transferred orders
------------------------------------------------------------------------------------------------

INSERT INTO TBLSIPAMAS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, KOD1, ACIKLAMA,
                        PLA_KODU, KOSULKODU, ODEMEGUNU, ODEMETARIHI, SIPARIS_TEST, FIYATTARIHI,
                        KAYITTARIHI, KAYITYAPANKUL, KDV_DAHILMI, BRUTTUTAR, SAT_ISKT, KDV,
                        GENELTOPLAM, FATKALEM_ADEDI, FAT_ALTM1)
SELECT o.sube, '6', o.erp_no, o.cari, strftime('%Y-%m-%d 00:00:00.000', o.tarih), 2,
       c.KOD1, CAST(o.i AS TEXT), c.PLASIYER_KODU, c.KOSUL_KODU, c.VADE_GUNU,
       strftime('%Y-%m-%d 00:00:00.000', o.tarih, '+' || c.VADE_GUNU || ' days'),
       strftime('%Y-%m-%d 00:00:00.000', o.tarih, '+3 days'),
       strftime('%Y-%m-%d 00:00:00.000', o.tarih),
       strftime('%Y-%m-%d %H:%M:%f', o.tarih, '+3 hours'), 'DESTEK', 'H',
       s.brut_toplam, s.iskonto, s.kdv, s.genel_toplam, t.adet, s.NAKLIYE_TUTAR
FROM demo_siparis o
JOIN tb_carisabit c ON c.cari_kod = o.cari
JOIN tb_siparis s ON s.siparis_no = o.i
JOIN demo_siptoplam t ON t.siparis_no = o.i
WHERE o.durum = 'E';

-- Deliveries: orders older than a month are delivered (a few lines closed short, a few still
-- open); those of the last month partly; those of the last three days not yet.
INSERT INTO TBLSIPATRA (SUBE_KODU, DEPO_KODU, STHAR_FTIRSIP, FISNO, STRA_SIPKONT, STOK_KODU,
                        STHAR_ACIKLAMA, STHAR_CARIKOD, STHAR_TARIH, STHAR_TESTAR, STHAR_GCKOD,
                        STHAR_HTUR, STHAR_GCMIK, STHAR_GCMIK2, FIRMA_DOVTUT, STHAR_NF, STHAR_BF,
                        STHAR_KDV, STHAR_SATISK, STHAR_SATISK2, STRA_SATISK3, STRA_SATISK4,
                        STRA_SATISK5, STRA_SATISK6, STHAR_ODEGUN, VADE_TARIHI, KOSULKODU,
                        EKALAN1, PLASIYER_KODU, L_YEDEK9, C_YEDEK6)
SELECT o.sube, d.DEPO_KODU, '6', o.erp_no, d.SIRA, d.stok_kodu, o.cari, o.cari,
       strftime('%Y-%m-%d 00:00:00.000', o.tarih),
       strftime('%Y-%m-%d 00:00:00.000', o.tarih, '+3 days'),
       'C',
       CASE WHEN t.teslim >= d.miktar OR t.kapali THEN 'K' ELSE 'H' END,
       d.miktar, d.miktar, t.teslim, d.netfiyat, d.brutfiyat, d.kdv_orani,
       d.isk1 / 100000.0, d.isk2, d.isk3, d.isk4, d.isk5, d.isk6,
       c.VADE_GUNU, strftime('%Y-%m-%d 00:00:00.000', o.tarih, '+' || c.VADE_GUNU || ' days'),
       c.KOSUL_KODU, d.sp_not, c.PLASIYER_KODU, 0,
       CASE WHEN t.teslim < d.miktar AND NOT t.kapali AND (s.b >> 17) % 100 = 0 THEN 'P'
            ELSE '' END
FROM demo_siparis o
JOIN tb_siparisdetay d ON d.siparis_no = o.i
JOIN tb_carisabit c ON c.cari_kod = o.cari
JOIN sayi s ON s.n = o.i * 10 + d.SIRA
JOIN (SELECT d2.inckeyno AS id,
             CASE WHEN o2.yas <= 3 THEN 0
                  WHEN o2.yas > 30 THEN
                      CASE WHEN (s2.b >> 10) % 100 < 94 THEN d2.miktar
                           ELSE CAST(d2.miktar / 2 AS INTEGER) END
                  ELSE CASE WHEN (s2.b >> 10) % 100 < 60 THEN d2.miktar
                            WHEN (s2.b >> 10) % 100 < 85 THEN CAST(d2.miktar / 2 AS INTEGER)
                            ELSE 0 END
             END AS teslim,
             o2.yas > 30 AND (s2.b >> 10) % 100 BETWEEN 94 AND 97 AS kapali
      FROM tb_siparisdetay d2
      JOIN demo_siparis o2 ON o2.i = d2.siparis_no
      JOIN sayi s2 ON s2.n = o2.i * 10 + d2.SIRA) t ON t.id = d.inckeyno
WHERE o.durum = 'E'
ORDER BY o.i, d.SIRA;

INSERT INTO TBLFATUEK (SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK3, ACIK4, ACIK8, ACIK9, ACIK10,
                       ACIK11)
SELECT o.sube, '6', o.erp_no, o.cari, s.SEVKTIPI, s.SEVKFIRMA, substr(s.siparis_not, 1, 100),
       substr(s.siparis_not, 101, 100), substr(s.siparis_not, 201, 100),
       CASE WHEN s.plasiyermi = 'E' THEN s.plasiyer_kodu ELSE s.kayit_carikodu END
FROM demo_siparis o JOIN tb_siparis s ON s.siparis_no = o.i
WHERE o.durum = 'E';

-- Lines of transferred orders that still wait for their waybill.
INSERT INTO tb_siparis_temp (siparis_no, stok_kodu, cari_kodu, miktar, kayit_zamani)
SELECT CAST(m.ACIKLAMA AS INTEGER), t.STOK_KODU, t.STHAR_ACIKLAMA, t.STHAR_GCMIK - t.FIRMA_DOVTUT,
       m.KAYITTARIHI
FROM TBLSIPATRA t
JOIN TBLSIPAMAS m ON m.FATIRS_NO = t.FISNO AND m.FTIRSIP = '6'
WHERE t.STHAR_FTIRSIP = '6' AND t.STHAR_HTUR = 'H' AND t.STHAR_GCMIK > t.FIRMA_DOVTUT
  AND m.TARIH >= (SELECT strftime('%Y-%m-%d 00:00:00.000', bugun, '-30 days') FROM gun);

------------------------------------------------------------------------------------------------
-- Sales documents: what was delivered, as invoices and (in the last week) waybills
------------------------------------------------------------------------------------------------

INSERT INTO TBLSTHAR (SUBE_KODU, DEPO_KODU, STOK_KODU, FISNO, SIRA, STHAR_FTIRSIP, STHAR_BGTIP,
                      STHAR_HTUR, STHAR_GCKOD, STHAR_GCMIK, STHAR_GCMIK2, STHAR_TARIH,
                      STHAR_TESTAR, STHAR_ACIKLAMA, STHAR_CARIKOD, STHAR_NF, STHAR_BF,
                      LISTE_FIAT, STHAR_KDV, STHAR_SATISK, STHAR_SATISK2, STRA_SATISK3,
                      STRA_SATISK4, STRA_SATISK5, STRA_SATISK6, STHAR_ODEGUN, VADE_TARIHI,
                      STHAR_SIPNUM, STRA_SIPKONT, IRSALIYE_NO, IRSALIYE_TARIH, PLASIYER_KODU,
                      EKALAN)
SELECT t.SUBE_KODU, t.DEPO_KODU, t.STOK_KODU, o.belge_no, t.STRA_SIPKONT, o.belge_turu,
       CASE o.belge_turu WHEN '3' THEN 'I' ELSE 'F' END, 'J', 'C',
       t.FIRMA_DOVTUT, t.FIRMA_DOVTUT, o.belge_tarihi, o.belge_tarihi, t.STHAR_ACIKLAMA,
       t.STHAR_CARIKOD, t.STHAR_NF, t.STHAR_BF, t.STHAR_BF, t.STHAR_KDV, t.STHAR_SATISK,
       t.STHAR_SATISK2, t.STRA_SATISK3, t.STRA_SATISK4, t.STRA_SATISK5, t.STRA_SATISK6,
       t.STHAR_ODEGUN,
       strftime('%Y-%m-%d 00:00:00.000', o.belge_tarihi, '+' || t.STHAR_ODEGUN || ' days'),
       t.FISNO, t.STRA_SIPKONT,
       CASE o.belge_turu WHEN '3' THEN o.belge_no ELSE '' END,
       CASE o.belge_turu WHEN '3' THEN o.belge_tarihi END,
       t.PLASIYER_KODU, t.EKALAN1
FROM demo_siparis o
JOIN TBLSIPATRA t ON t.FISNO = o.erp_no AND t.STHAR_FTIRSIP = '6'
WHERE o.belge_no IS NOT NULL AND t.FIRMA_DOVTUT > 0
ORDER BY o.i, t.STRA_SIPKONT;

-- Returns: every 150th invoiced line comes back twelve days later as a return invoice of one
-- piece.
CREATE TEMP TABLE demo_iade (no TEXT PRIMARY KEY, kaynak INTEGER NOT NULL, tarih TEXT NOT NULL);
INSERT INTO demo_iade (no, kaynak, tarih)
SELECT 'R' || printf('%014d', h.INCKEYNO), h.INCKEYNO,
       strftime('%Y-%m-%d 11:00:00.000', h.STHAR_TARIH, '+12 days')
FROM TBLSTHAR h CROSS JOIN gun
WHERE h.STHAR_FTIRSIP = '1' AND h.INCKEYNO % 150 = 7
  AND strftime('%Y-%m-%d', h.STHAR_TARIH, '+12 days') <= gun.bugun;

INSERT INTO TBLSTHAR (SUBE_KODU, DEPO_KODU, STOK_KODU, FISNO, SIRA, STHAR_FTIRSIP, STHAR_BGTIP,
                      STHAR_HTUR, STHAR_GCKOD, STHAR_GCMIK, STHAR_GCMIK2, STHAR_TARIH,
                      STHAR_ACIKLAMA, STHAR_CARIKOD, STHAR_NF, STHAR_BF, LISTE_FIAT, STHAR_KDV,
                      STHAR_SATISK, STHAR_SATISK2, STRA_SATISK3, STRA_SATISK4, STRA_SATISK5,
                      STRA_SATISK6, PLASIYER_KODU, EKALAN)
SELECT h.SUBE_KODU, h.DEPO_KODU, h.STOK_KODU, r.no, 1, '2', 'F', 'J', 'G', 1, 1, r.tarih,
       h.STHAR_ACIKLAMA, h.STHAR_CARIKOD, h.STHAR_NF, h.STHAR_BF, h.LISTE_FIAT, h.STHAR_KDV,
       h.STHAR_SATISK, h.STHAR_SATISK2, h.STRA_SATISK3, h.STRA_SATISK4, h.STRA_SATISK5,
       h.STRA_SATISK6, h.PLASIYER_KODU, 'Hatalı ürün iadesi'
FROM demo_iade r JOIN TBLSTHAR h ON h.INCKEYNO = r.kaynak;

------------------------------------------------------------------------------------------------
-- Purchases
------------------------------------------------------------------------------------------------

-- One product in twelve was bought one to three times, in monthly invoices per brand and depot;
-- one in 97 arrived today; products with a former code were bought under it last year.
WITH k(k) AS (VALUES (1), (2), (3)),
p AS (
    SELECT u.n, u.kod, u.mr, u.fiyat, g.koli, s.b AS h,
           CAST((s.b >> 13) % gun.aralik AS INTEGER) AS gun_no, gun.bas_gecen
    FROM demo_urun u
    JOIN demo_altgrup g ON g.sira = u.ag
    JOIN k ON k.k <= 1 + u.b % 3
    JOIN sayi s ON s.n = u.n * 3 + k.k
    CROSS JOIN gun
    WHERE u.a % 12 = 0 AND u.kampanya_kopyasi = 0)
INSERT INTO TBLSTHAR (SUBE_KODU, DEPO_KODU, STOK_KODU, FISNO, SIRA, STHAR_FTIRSIP, STHAR_BGTIP,
                      STHAR_HTUR, STHAR_GCKOD, STHAR_GCMIK, STHAR_GCMIK2, STHAR_TARIH,
                      STHAR_ACIKLAMA, STHAR_CARIKOD, STHAR_NF, STHAR_BF, LISTE_FIAT, STHAR_KDV,
                      STHAR_ODEGUN)
SELECT CASE WHEN p.h % 10 = 8 THEN 1 ELSE 0 END,
       CASE p.h % 10 WHEN 8 THEN 2 WHEN 9 THEN 3 ELSE 1 END,
       p.kod,
       'A' || printf('%04d%010d', p.mr, p.gun_no / 30 * 10 + (p.h % 10 >= 8) * (p.h % 10 - 7)),
       0, '2', 'F', 'J', 'G',
       p.koli * (1 + (p.h >> 8) % 2), p.koli * (1 + (p.h >> 8) % 2),
       strftime('%Y-%m-%d 00:00:00.000', p.bas_gecen, '+' || (p.gun_no / 30 * 30) || ' days'),
       '320.01.' || printf('%03d', p.mr + 1), '320.01.' || printf('%03d', p.mr + 1),
       ROUND(p.fiyat * 0.62, 2), ROUND(p.fiyat * 0.62, 2), p.fiyat, 20, 60
FROM p;

INSERT INTO TBLSTHAR (SUBE_KODU, DEPO_KODU, STOK_KODU, FISNO, SIRA, STHAR_FTIRSIP, STHAR_BGTIP,
                      STHAR_HTUR, STHAR_GCKOD, STHAR_GCMIK, STHAR_GCMIK2, STHAR_TARIH,
                      STHAR_ACIKLAMA, STHAR_CARIKOD, STHAR_NF, STHAR_BF, LISTE_FIAT, STHAR_KDV,
                      STHAR_ODEGUN)
SELECT 0, 1, u.kod, 'A' || printf('%04d%010d', u.mr, 9999999999), 0, '2', 'F', 'J', 'G',
       g.koli * (1 + u.b % 3), g.koli * (1 + u.b % 3), gun.bugun_tam,
       '320.01.' || printf('%03d', u.mr + 1), '320.01.' || printf('%03d', u.mr + 1),
       ROUND(u.fiyat * 0.62, 2), ROUND(u.fiyat * 0.62, 2), u.fiyat, 20, 60
FROM demo_urun u JOIN demo_altgrup g ON g.sira = u.ag CROSS JOIN gun
WHERE u.a % 97 = 0 AND u.kampanya_kopyasi = 0;

INSERT INTO TBLSTHAR (SUBE_KODU, DEPO_KODU, STOK_KODU, FISNO, SIRA, STHAR_FTIRSIP, STHAR_BGTIP,
                      STHAR_HTUR, STHAR_GCKOD, STHAR_GCMIK, STHAR_GCMIK2, STHAR_TARIH,
                      STHAR_ACIKLAMA, STHAR_CARIKOD, STHAR_NF, STHAR_BF, LISTE_FIAT, STHAR_KDV,
                      STHAR_ODEGUN)
SELECT 0, 1, s.ONCEKI_KOD, 'A' || printf('%04d%010d', u.mr, 8888888888), 0, '2', 'F', 'J', 'G',
       10, 10,
       strftime('%Y-%m-%d 00:00:00.000', gun.bas_gecen, '+' || (u.b % 300) || ' days'),
       '320.01.' || printf('%03d', u.mr + 1), '320.01.' || printf('%03d', u.mr + 1),
       ROUND(u.fiyat * 0.58, 2), ROUND(u.fiyat * 0.58, 2), ROUND(u.fiyat * 0.95, 2), 20, 60
FROM TB_STOKSABIT s JOIN demo_urun u ON u.kod = s.STOK_KODU CROSS JOIN gun
WHERE s.ONCEKI_KOD IS NOT NULL;

-- Line numbers within each purchase invoice.
UPDATE TBLSTHAR SET SIRA = x.sira
FROM (SELECT INCKEYNO AS id, ROW_NUMBER() OVER (PARTITION BY FISNO ORDER BY INCKEYNO) AS sira
      FROM TBLSTHAR WHERE STHAR_FTIRSIP = '2' AND SIRA = 0) x
WHERE TBLSTHAR.INCKEYNO = x.id;

------------------------------------------------------------------------------------------------
-- Document headers, free texts, account movements
------------------------------------------------------------------------------------------------

INSERT INTO TBLFATUIRS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, KOD1, ACIKLAMA,
                        PLA_KODU, KOSULKODU, KDV_DAHILMI, ODEMEGUNU, ODEMETARIHI, SIPARIS_TEST,
                        FIYATTARIHI, KAYITTARIHI, KAYITYAPANKUL, IRSALIYE_NO, IRSALIYE_TARIH,
                        BRUTTUTAR, SAT_ISKT, KDV, GENELTOPLAM, FATKALEM_ADEDI)
SELECT MIN(h.SUBE_KODU), h.STHAR_FTIRSIP, h.FISNO, h.STHAR_ACIKLAMA,
       strftime('%Y-%m-%d 00:00:00.000', MIN(h.STHAR_TARIH)),
       CASE WHEN h.FISNO LIKE 'R%' THEN 4 ELSE 2 END,
       MIN(c.KOD1),
       CASE WHEN h.FISNO LIKE 'R%' THEN 'İADE FATURASI'
            WHEN h.STHAR_FTIRSIP = '2' THEN 'ALIŞ FATURASI'
            ELSE CAST(CAST(substr(MIN(h.STHAR_SIPNUM), 2) AS INTEGER) AS TEXT) END,
       MIN(h.PLASIYER_KODU), MIN(c.KOSUL_KODU), 'H',
       MAX(h.STHAR_ODEGUN),
       strftime('%Y-%m-%d 00:00:00.000', MIN(h.STHAR_TARIH),
                '+' || MAX(h.STHAR_ODEGUN) || ' days'),
       strftime('%Y-%m-%d 00:00:00.000', MIN(h.STHAR_TARIH)),
       strftime('%Y-%m-%d 00:00:00.000', MIN(h.STHAR_TARIH)),
       MIN(h.STHAR_TARIH), CASE WHEN h.STHAR_FTIRSIP = '2' THEN 'MUHASEBE' ELSE 'DEPO' END,
       MAX(h.IRSALIYE_NO), MAX(h.IRSALIYE_TARIH),
       ROUND(SUM(h.STHAR_BF * h.STHAR_GCMIK), 2),
       ROUND(SUM((h.STHAR_BF - h.STHAR_NF) * h.STHAR_GCMIK), 2),
       ROUND(SUM(h.STHAR_NF * h.STHAR_GCMIK * h.STHAR_KDV / 100.0), 2),
       ROUND(SUM(h.STHAR_NF * h.STHAR_GCMIK * (1 + h.STHAR_KDV / 100.0)), 2),
       COUNT(*)
FROM TBLSTHAR h LEFT JOIN tb_carisabit c ON c.cari_kod = h.STHAR_ACIKLAMA
GROUP BY h.FISNO, h.STHAR_FTIRSIP, h.STHAR_ACIKLAMA;

-- Sales documents carry the parcel count, carrier, balance tracking and requested shipping of
-- their order.
INSERT INTO TBLFATUEK (SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK1, ACIK2, ACIK3, ACIK4)
SELECT f.SUBE_KODU, f.FTIRSIP, f.FATIRS_NO, f.CARI_KODU, CAST(1 + f.FATKALEM_ADEDI / 4 AS TEXT),
       t.SEVK_ACIKLAMA, s.SEVKTIPI, s.SEVKFIRMA
FROM TBLFATUIRS f
JOIN tb_siparis s ON s.siparis_no = CAST(f.ACIKLAMA AS INTEGER)
JOIN TB_SEVKTIPI t ON t.SEVK_TIPI = s.SEVKFIRMA
WHERE f.FTIRSIP IN ('1', '3');

INSERT INTO TBLCAHAR (SUBE_KODU, CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA, HAREKET_TURU,
                      BORC, ALACAK, PLASIYER_KODU, KAYIT_TARIHI)
SELECT SUBE_KODU, CARI_KODU, TARIH, ODEMETARIHI, FATIRS_NO,
       CASE WHEN FTIRSIP = '1' THEN 'SATIŞ FATURASI'
            WHEN TIPI = 4 THEN 'İADE FATURASI' ELSE 'ALIŞ FATURASI' END,
       CASE WHEN FTIRSIP = '1' THEN 'B' WHEN TIPI = 4 THEN 'C' ELSE 'B' END,
       CASE WHEN FTIRSIP = '1' THEN GENELTOPLAM ELSE 0 END,
       CASE WHEN FTIRSIP = '1' THEN 0 ELSE GENELTOPLAM END,
       PLA_KODU, KAYITTARIHI
FROM TBLFATUIRS
WHERE FTIRSIP IN ('1', '2');

-- Opening balances of four customers in five, at the start of the period.
INSERT INTO TBLCAHAR (SUBE_KODU, CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA, HAREKET_TURU,
                      BORC, ALACAK, PLASIYER_KODU, KAYIT_TARIHI)
SELECT 0, c.kod, gun.bas_gecen || ' 00:00:00.000', gun.bas_gecen || ' 00:00:00.000',
       'DEVİR', 'DEVİR BAKİYESİ', 'A', 5000 + c.a % 45000, 0, c.plasiyer,
       gun.bas_gecen || ' 00:00:00.000'
FROM demo_cari c CROSS JOIN gun
WHERE (c.a >> 9) % 5 > 0;

-- Collections: each month's invoices are paid in the middle of the next month. Most customers
-- pay in full, some pay 80 % and a few 60 %, so overdue debt builds up with them.
CREATE TEMP TABLE demo_tahsilat (
    sira INTEGER PRIMARY KEY, cari TEXT NOT NULL, tarih TEXT NOT NULL, vade TEXT NOT NULL,
    tutar REAL NOT NULL, tur TEXT NOT NULL, h INTEGER NOT NULL, plasiyer TEXT NOT NULL);

WITH ay AS (
    SELECT h.CARI_KOD AS cari, substr(h.TARIH, 1, 7) AS ay, SUM(h.BORC) - SUM(h.ALACAK) AS tutar
    FROM TBLCAHAR h
    WHERE h.CARI_KOD LIKE '120.%'
    GROUP BY h.CARI_KOD, substr(h.TARIH, 1, 7)),
t AS (
    SELECT ay.cari, c.plasiyer, c.b AS cb,
           date(ay.ay || '-01', '+1 month') AS odeme_ayi, ay.tutar,
           s.a AS h
    FROM ay
    JOIN demo_cari c ON c.kod = ay.cari
    JOIN sayi s ON s.n = 180000 + c.n * 30
                  + (CAST(substr(ay.ay, 1, 4) AS INTEGER) - (SELECT yil FROM gun) + 1) * 12
                  + CAST(substr(ay.ay, 6, 2) AS INTEGER))
INSERT INTO demo_tahsilat (sira, cari, tarih, vade, tutar, tur, h, plasiyer)
SELECT ROW_NUMBER() OVER (ORDER BY t.odeme_ayi, t.cari),
       t.cari,
       strftime('%Y-%m-%d 00:00:00.000', t.odeme_ayi, '+' || (9 + t.h % 10) || ' days'),
       CASE WHEN (t.h >> 8) % 100 BETWEEN 20 AND 54
            THEN strftime('%Y-%m-%d 00:00:00.000', t.odeme_ayi,
                          '+' || (9 + t.h % 10 + 30 + (t.h >> 16) % 91) || ' days')
            ELSE strftime('%Y-%m-%d 00:00:00.000', t.odeme_ayi, '+' || (9 + t.h % 10) || ' days')
       END,
       ROUND(t.tutar * CASE (t.cb >> 24) % 10 WHEN 0 THEN 0.6 WHEN 1 THEN 0.8 ELSE 0.98 END
             / 10) * 10,
       CASE WHEN (t.h >> 8) % 100 < 20 THEN 'D' WHEN (t.h >> 8) % 100 < 45 THEN 'E'
            WHEN (t.h >> 8) % 100 < 55 THEN 'F' WHEN (t.h >> 8) % 100 < 85 THEN 'G' ELSE 'K' END,
       t.h, t.plasiyer
FROM t CROSS JOIN gun
WHERE t.tutar > 0
  AND strftime('%Y-%m-%d', t.odeme_ayi, '+' || (9 + t.h % 10) || ' days') <= gun.bugun;

INSERT INTO TBLCAHAR (SUBE_KODU, CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA, HAREKET_TURU,
                      BORC, ALACAK, PLASIYER_KODU, KAYIT_TARIHI)
SELECT 0, t.cari, t.tarih, t.vade,
       'TH' || printf('%013d', t.sira),
       CASE t.tur WHEN 'D' THEN 'NAKİT TAHSİLAT' WHEN 'E' THEN 'ÇEK GİRİŞİ'
                  WHEN 'F' THEN 'SENET GİRİŞİ' WHEN 'G' THEN 'HAVALE / EFT'
                  ELSE 'KREDİ KARTI TAHSİLATI' END,
       t.tur, 0, t.tutar, t.plasiyer, t.tarih
FROM demo_tahsilat t;

-- Cheques and notes of those collections; those not yet due are in the portfolio or passed on
-- to a supplier.
INSERT INTO TB_CEKSENET (CARI_KOD, EVRAK_TIPI, EVRAKNO, SERINO, GIRIS_TARIHI, VADETARIH,
                         ASIL_BORCLU, TUTAR, EVRAK_BILGI, DURUM, CIRO_TARIH, CIRO_ISIM)
SELECT t.cari, CASE t.tur WHEN 'E' THEN 'ÇEK' ELSE 'SENET' END,
       printf('%07d', 1000000 + t.h % 9000000),
       CASE t.tur WHEN 'E' THEN substr('ABCDEFGHKLMNPRSTUVYZ', 1 + (t.h >> 3) % 20, 1)
                                || printf('%06d', (t.h >> 5) % 1000000) END,
       t.tarih, t.vade,
       CASE WHEN (t.h >> 20) % 3 = 0 THEN c.cari_isim
            ELSE (SELECT ad FROM demo_soyad WHERE sira = (t.h >> 12) % 40) || ' '
                 || (SELECT ad FROM demo_unvan WHERE sira = (t.h >> 18) % 8) END,
       t.tutar,
       CASE t.tur WHEN 'E' THEN CASE (t.h >> 22) % 3 WHEN 0 THEN 'MARMARA BANKASI / '
                                                     WHEN 1 THEN 'EGE YATIRIM BANKASI / '
                                                     ELSE 'ANADOLU KATILIM BANKASI / ' END
                                || c.ilce
                  ELSE c.il END,
       CASE WHEN t.vade < gun.bugun_tam THEN 'T'
            WHEN (t.h >> 24) % 10 < 3 THEN 'C' ELSE 'P' END,
       CASE WHEN t.vade >= gun.bugun_tam AND (t.h >> 24) % 10 < 3
            THEN strftime('%Y-%m-%d 00:00:00.000', t.tarih, '+5 days') END,
       CASE WHEN t.vade >= gun.bugun_tam AND (t.h >> 24) % 10 < 3
            THEN (SELECT CARI_ISIM FROM TBLCASABIT
                  WHERE CARI_KOD = '320.01.' || printf('%03d', 1 + (t.h >> 26) % 40)) END
FROM demo_tahsilat t
JOIN tb_carisabit c ON c.cari_kod = t.cari
CROSS JOIN gun
WHERE t.tur IN ('E', 'F');

-- Card payments of the last year, each with the payment request it settled. The two newest
-- have not yet been announced to sales support.
INSERT INTO tb_snlps_OdemeIstek (ODEMENO, CARI_KOD, PLASIYERMI, PLASIYER_KODU, TERMINAL_NO, TUMU,
                                 SIPARIS_NOT, GONDEREN_ID, TUTAR, DURUM, KAYIT_ZAMANI)
SELECT t.sira, t.cari, 'H', '', 1, 0, 'DIREK POS', t.cari, t.tutar, 'O',
       strftime('%Y-%m-%d %H:%M:%f', t.tarih, '+' || (540 + t.h % 480) || ' minutes')
FROM demo_tahsilat t CROSS JOIN gun
WHERE t.tur = 'K' AND t.tarih >= strftime('%Y-%m-%d 00:00:00.000', gun.bugun, '-365 days');

INSERT INTO tb_snlps_Odemeler (ISLEMNO, ODEMENO, CARI_KOD, ISLEMTARIHI, BANKAADI, TAKSITSAYISI,
                               KARTUZERINDEKIISIM, KARTNO, ONAYKODU, IPADRES, TUTAR,
                               KOMISYONLUTUTAR, IS3D, BILDIRILDI)
SELECT 'VP' || printf('%010d', i.ODEMENO * 7919 % 10000000000), i.ODEMENO, i.CARI_KOD,
       strftime('%Y-%m-%d %H:%M:%f', i.KAYIT_ZAMANI, '+4 minutes'),
       CASE (t.h >> 4) % 3 WHEN 0 THEN 'MARMARA BANKASI' WHEN 1 THEN 'EGE YATIRIM BANKASI'
                           ELSE 'KARADENİZ BANK' END,
       CASE (t.h >> 6) % 4 WHEN 0 THEN 3 WHEN 1 THEN 6 ELSE 1 END,
       (SELECT ad FROM demo_soyad WHERE sira = (t.h >> 12) % 40) || ' '
           || CASE (t.h >> 9) % 4 WHEN 0 THEN 'AHMET' WHEN 1 THEN 'FATMA' WHEN 2 THEN 'MURAT'
                                  ELSE 'EMİNE' END,
       printf('%04d %02d** **** %04d', 4000 + (t.h >> 2) % 1500, (t.h >> 7) % 100,
              (t.h >> 11) % 10000),
       printf('%06d', t.h % 1000000),
       printf('85.%d.%d.%d', (t.h >> 3) % 255, (t.h >> 9) % 255, (t.h >> 15) % 255),
       i.TUTAR,
       ROUND(i.TUTAR * CASE (t.h >> 6) % 4 WHEN 0 THEN 1.035 WHEN 1 THEN 1.07 ELSE 1 END, 2),
       1,
       CASE WHEN i.ODEMENO >= (SELECT MAX(ODEMENO) - 1 FROM tb_snlps_OdemeIstek) THEN 0
            ELSE 1 END
FROM tb_snlps_OdemeIstek i JOIN demo_tahsilat t ON t.sira = i.ODEMENO;

-- Requests opened today on the payment page and not yet paid.
INSERT INTO tb_snlps_OdemeIstek (CARI_KOD, PLASIYERMI, PLASIYER_KODU, TERMINAL_NO, TUMU,
                                 SIPARIS_NOT, GONDEREN_ID, TUTAR, DURUM, KAYIT_ZAMANI)
SELECT '120.01.001', 'H', '', 1, 0, 'DIREK POS', '120.01.001', 0, 'B',
       gun.bugun || ' 09:12:00.000' FROM gun
UNION ALL
SELECT '120.02.004', 'E', '', 1, 0, 'DIREK POS', 'P03', 0, 'B', gun.bugun || ' 10:40:00.000'
FROM gun;

-- Electronic documents for nine invoices in ten: e-invoices for registered customers,
-- e-archive invoices for the others.
INSERT INTO TB_EBELGE (BELGE_NO, CARI_KOD, UUID, TIP, TARIH)
SELECT f.FATIRS_NO, f.CARI_KODU,
       printf('%08X-%04X-4%03X-A%03X-%06X%06X', s.a, s.b & 65535, (s.a >> 4) & 4095,
              (s.b >> 8) & 4095, s.b & 16777215, s.a & 16777215),
       CASE WHEN c.EFATURA = 1 THEN 'EFATURA' ELSE 'EARSIV' END,
       f.TARIH
FROM TBLFATUIRS f
JOIN tb_carisabit c ON c.cari_kod = f.CARI_KODU
JOIN sayi s ON s.n = f.INCKEYNO
WHERE f.FTIRSIP = '1' AND f.INCKEYNO % 10 <> 3;

-- Loyalty points: one point per hundred lira of the last year's invoices.
INSERT INTO TB_PUAN (CARI_KOD, TARIH, BELGE_NO, ACIKLAMA, PUAN)
SELECT f.CARI_KODU, f.TARIH, f.FATIRS_NO, 'Fatura puanı', ROUND(f.GENELTOPLAM / 100.0, 0)
FROM TBLFATUIRS f CROSS JOIN gun
WHERE f.FTIRSIP = '1' AND f.TARIH >= strftime('%Y-%m-%d 00:00:00.000', gun.bugun, '-365 days');

------------------------------------------------------------------------------------------------
-- Balance operations on open order lines
------------------------------------------------------------------------------------------------

-- Every 25th open customer-order line has a request: deliveries and cancellations, most still
-- open, some already done.
INSERT INTO tb_siparisbakiyeislem (cari_kod, islem_tarih, stok_kodu, siparis_no, kalan_miktar,
                                   islem, durum, ACIKLAMA, KAYITID, TERMINALNO,
                                   kapatan_kullanici, kapatma_tarihi)
SELECT t.STHAR_ACIKLAMA,
       strftime('%Y-%m-%d 00:00:00.000', gun.bugun, '-' || (t.INCKEYNO % 5) || ' days'),
       t.STOK_KODU, t.FISNO, t.STHAR_GCMIK - t.FIRMA_DOVTUT,
       CASE WHEN (t.INCKEYNO / 25) % 2 = 0 THEN 'SEVK' ELSE 'IPTAL' END,
       CASE WHEN (t.INCKEYNO / 25) % 5 = 4 THEN 'K' ELSE 'A' END,
       CASE WHEN (t.INCKEYNO / 25) % 2 = 0 THEN 'Stoğa giren ürün sevk edilsin.'
            ELSE 'Müşteri ürünü başka yerden temin etti.' END,
       t.STHAR_ACIKLAMA, 1,
       CASE WHEN (t.INCKEYNO / 25) % 5 = 4 THEN 'DESTEK' END,
       CASE WHEN (t.INCKEYNO / 25) % 5 = 4 THEN gun.bugun || ' 09:30:00.000' END
FROM TBLSIPATRA t CROSS JOIN gun
WHERE t.STHAR_FTIRSIP = '6' AND t.STHAR_HTUR = 'H' AND t.STHAR_GCMIK > t.FIRMA_DOVTUT
  AND t.INCKEYNO % 25 = 0;
