-- Catalogue search: the products that match the search panel's criteria, priced for the
-- customer being served, one row per product.
--
-- @METIN VARCHAR
-- @MARKA VARCHAR
-- @CARIKOD VARCHAR
-- @ANAGRUP VARCHAR
-- @ALTGRUP1 VARCHAR
-- @ALTGRUP2 VARCHAR
-- @ARACMARKA VARCHAR
-- @ARACMODEL VARCHAR
-- @MUADIL VARCHAR
-- @TAMAMLAYICI VARCHAR
-- @STOKDURUM VARCHAR
-- @KMP BIT
-- @YENI BIT
-- @ISPLASIYER BIT
--
-- Every criterion given narrows the result; empty ones are ignored.
--   METIN        quick-search text. It is split into words after the keyword corrections of
--                tb_robot. A product matches when every word is found in its name, at the start
--                of its code or its maker's code (anywhere in them when the word has three
--                characters or more and holds a digit) or at the start of one of its OEM
--                numbers (words of three characters or more); or when the whole text, read as a
--                code, begins its code, its maker's code or one of its OEM numbers, or is its
--                former code. Only the first 200 characters count.
--   MARKA        brand; ARACMARKA, ARACMODEL a vehicle the product fits.
--   ANAGRUP      a LIKE pattern ("10%") over the main and sub group codes; ALTGRUP1 a sub
--                group; ALTGRUP2 a quality class (KOD_2).
--   MUADIL       an equivalence group id; TAMAMLAYICI a list of quoted stock codes
--                (" ('A','B')", quotes inside doubled).
--   STOKDURUM    S1..S7, a stock state of the head-office depot; blank for any.
--   KMP, YENI    only products on campaign / new products.
--   ISPLASIYER   representatives also see the products kept off the dealers' catalogue
--                (WEBDE_GOSTER 0).
-- All texts compare in their comparison form (af_EngChange), so Turkish letters, their
-- Windows-1252 stand-ins and upper or lower case find each other.
--
-- The rows come in order of match quality (the whole text equal to a code, then a code that
-- begins with it, then the rest), then by name in comparison form, which puts Turkish letters
-- among their base letters; at most 1000 of them, since no one reads further and every row
-- costs the grid.
--
-- Prices follow VW_SATIS, which the basket and the order entry use: the seven compounding
-- discounts ORAN1..ORAN7, netmaliyet = LISTE_FIAT x (1 - ORAN1/100) x .. x (1 - ORAN7/100),
-- KDVNETMALIYET with the product's VAT on top, sizin_fiat the latter times the customer's own
-- multiplier (kl_carpan). An unknown customer gets the list price less the product's own and
-- campaign discounts.
--
-- How it stays fast: one criterion (the rarest kind given) picks the candidate products through
-- an index, or through one scan of the narrow index on the names' comparison form, and every
-- criterion is then checked on the candidates only; without such a criterion the products are
-- walked in name order until the rows are enough. The expensive columns are computed for the
-- returned rows alone. ap_ListeNew is this search with the product picture: its lines are the
-- ones marked "--[RESIM]" here.

-- Working values. METIN: the search text in comparison form, white space collapsed, with a blank
-- on either side (" W1 W2 ").
INSERT INTO temp.proc_var (name, value)
WITH RECURSIVE
kaynak(metin) AS (
    SELECT replace(replace(replace(
               af_EngChange(substr(IFNULL(CAST(@METIN AS TEXT), ''), 1, 200), ''),
               char(9), ' '), char(10), ' '), char(13), ' ') || ' '
),
bol(kalan, sonuc) AS (
    SELECT metin, ' ' FROM kaynak
    UNION ALL
    SELECT substr(kalan, instr(kalan, ' ') + 1),
           CASE WHEN instr(kalan, ' ') > 1
                THEN sonuc || substr(kalan, 1, instr(kalan, ' ') - 1) || ' '
                ELSE sonuc END
    FROM bol
    WHERE kalan <> ''
)
SELECT 'METIN', sonuc FROM bol WHERE kalan = '';

-- Keyword corrections: each wrong form that tb_robot lists (y_kelime, comma separated; a form
-- may have several words) and that stands in the text as whole words becomes its correct word
-- (d_kelime). The pairs apply one after the other.
WITH RECURSIVE
yanlis(inckeyno, dogru, kalan, bicim) AS (
    SELECT inckeyno, d_kelime, y_kelime || ',', NULL FROM tb_robot
    UNION ALL
    SELECT inckeyno, dogru, substr(kalan, instr(kalan, ',') + 1),
           trim(substr(kalan, 1, instr(kalan, ',') - 1))
    FROM yanlis
    WHERE kalan <> ''
),
cift(sira, yanlis, dogru) AS (
    SELECT ROW_NUMBER() OVER (ORDER BY inckeyno, bicim),
           ' ' || af_EngChange(bicim, '') || ' ',
           ' ' || trim(af_EngChange(dogru, '')) || ' '
    FROM yanlis
    WHERE bicim <> '' AND trim(af_EngChange(dogru, '')) <> ''
),
duzelt(sira, metin) AS (
    SELECT 0, value FROM temp.proc_var WHERE name = 'METIN'
    UNION ALL
    -- twice: replace() resumes after a replaced form, so a form repeated word after word would
    -- otherwise keep every second occurrence
    SELECT c.sira, replace(replace(d.metin, c.yanlis, c.dogru), c.yanlis, c.dogru)
    FROM duzelt d
    JOIN cift c ON c.sira = d.sira + 1
)
UPDATE temp.proc_var
SET value = (SELECT metin FROM duzelt ORDER BY sira DESC LIMIT 1)
WHERE name = 'METIN';

-- K:n, the n-th word of the corrected text.
INSERT INTO temp.proc_var (name, value)
WITH RECURSIVE kelime(no, kalan, kelime) AS (
    SELECT 0, substr(value, 2), NULL FROM temp.proc_var WHERE name = 'METIN'
    UNION ALL
    SELECT no + 1, substr(kalan, instr(kalan, ' ') + 1), substr(kalan, 1, instr(kalan, ' ') - 1)
    FROM kelime
    WHERE kalan <> ''
)
SELECT 'K:' || no, kelime FROM kelime WHERE no > 0;

-- SURUCU, the word that picks the candidates: the longest, as a rule the rarest.
INSERT INTO temp.proc_var (name, value)
SELECT 'SURUCU', value
FROM temp.proc_var
WHERE name GLOB 'K:*'
ORDER BY length(value) DESC, CAST(substr(name, 3) AS INTEGER)
LIMIT 1;

-- KOD, the whole text read as a code: comparison form without blanks and code punctuation, so
-- that "77 01 563 592" finds the OEM number 7701563592.
INSERT INTO temp.proc_var (name, value)
SELECT 'KOD', kod
FROM (SELECT af_EngChange(substr(trim(IFNULL(CAST(@METIN AS TEXT), '')), 1, 200), ' -./') AS kod)
WHERE kod <> '';

WITH RECURSIVE
-- The criteria, normalised: NULL stands for "not given".
girdi AS (
    SELECT
        (SELECT value FROM temp.proc_var WHERE name = 'SURUCU')                     AS surucu,
        (SELECT value FROM temp.proc_var WHERE name = 'KOD')                        AS kod,
        NULLIF(af_EngChange(trim(IFNULL(CAST(@MARKA AS TEXT), '')), ''), '')        AS marka,
        NULLIF(af_EngChange(trim(IFNULL(CAST(@ANAGRUP AS TEXT), '')), ''), '')      AS anagrup,
        NULLIF(af_EngChange(trim(IFNULL(CAST(@ALTGRUP1 AS TEXT), '')), ''), '')     AS altgrup1,
        NULLIF(af_EngChange(trim(IFNULL(CAST(@ALTGRUP2 AS TEXT), '')), ''), '')     AS altgrup2,
        NULLIF(af_EngChange(trim(IFNULL(CAST(@ARACMARKA AS TEXT), '')), ''), '')    AS arac_marka,
        NULLIF(af_EngChange(trim(IFNULL(CAST(@ARACMODEL AS TEXT), '')), ''), '')    AS arac_model,
        -- an id that is no whole number above 0 finds nothing (0 is no group)
        CASE WHEN trim(IFNULL(CAST(@MUADIL AS TEXT), '')) = '' THEN NULL
             WHEN trim(CAST(@MUADIL AS TEXT)) GLOB '[0-9]*'
                  AND NOT trim(CAST(@MUADIL AS TEXT)) GLOB '*[^0-9]*'
                  AND length(trim(CAST(@MUADIL AS TEXT))) <= 18
                  AND CAST(trim(CAST(@MUADIL AS TEXT)) AS INTEGER) > 0
                 THEN CAST(trim(CAST(@MUADIL AS TEXT)) AS INTEGER)
             ELSE -1 END                                                            AS muadil,
        trim(IFNULL(CAST(@TAMAMLAYICI AS TEXT), '')) <> ''                          AS tamamlayici,
        CASE upper(trim(IFNULL(CAST(@STOKDURUM AS TEXT), '')))
            WHEN '' THEN NULL
            WHEN 'S1' THEN '1VAR' WHEN 'S2' THEN '2KRT' WHEN 'S3' THEN '3YOL'
            WHEN 'S4' THEN '4SU' WHEN 'S5' THEN '5YOK' WHEN 'S6' THEN '3ARA'
            WHEN 'S7' THEN '3MAL'
            ELSE '?' END                                                            AS durum,
        upper(CAST(IFNULL(@KMP, 0) AS TEXT)) IN ('1', '-1', 'TRUE', 'E')            AS kmp,
        upper(CAST(IFNULL(@YENI, 0) AS TEXT)) IN ('1', '-1', 'TRUE', 'E')           AS yeni,
        upper(CAST(IFNULL(@ISPLASIYER, 0) AS TEXT)) IN ('1', '-1', 'TRUE', 'E')     AS plasiyer
),
-- The same, with the kind of criterion that picks the candidates.
prm AS MATERIALIZED (
    SELECT g.*,
           af_EngChange(g.surucu, ' -./')                                   AS surucu_kod,
           af_EngChange(g.surucu, ' -./') GLOB '*[0-9]*'
               AND length(af_EngChange(g.surucu, ' -./')) >= 3              AS surucu_rakamli,
           CASE WHEN g.muadil IS NOT NULL THEN 'MUADIL'
                WHEN g.tamamlayici THEN 'TAMAMLAYICI'
                WHEN g.surucu IS NOT NULL THEN 'METIN'
                WHEN g.arac_model IS NOT NULL THEN 'ARAC'
                WHEN g.altgrup1 IS NOT NULL THEN 'ALTGRUP'
                WHEN g.marka IS NOT NULL THEN 'MARKA'
                WHEN g.arac_marka IS NOT NULL THEN 'ARAC'
                WHEN g.anagrup IS NOT NULL THEN 'ANAGRUP'
                WHEN g.kmp THEN 'KAMPANYA'
                WHEN g.yeni THEN 'YENI'
                -- states that quantities cannot tell, goods on the way, and unknown codes
                WHEN g.durum NOT IN ('1VAR', '2KRT', '5YOK') THEN 'DURUM'
                ELSE 'HEPSI' END                                                    AS yol
    FROM girdi g
),
-- The words: w as typed (in comparison form), wc as a code. A word of three characters or more
-- may begin an OEM number, and with a digit in it may stand anywhere in a code: "1" or "A3"
-- inside codes would find everything.
kelime AS MATERIALIZED (
    SELECT w, wc, length(wc) >= 3 AND wc GLOB '*[0-9]*' AS rakamli, length(wc) >= 3 AS uzun
    FROM (SELECT value AS w, af_EngChange(value, ' -./') AS wc
          FROM temp.proc_var
          WHERE name GLOB 'K:*')
),
-- The products with an OEM number that begins with a word, or with the whole text as a code:
-- found once through the index of the numbers, instead of reading every candidate's numbers.
oem AS MATERIALIZED (
    SELECT k.wc AS bas, o.STOK_KODU AS stok_kodu
    FROM kelime k CROSS JOIN TB_STOKOEM o
    WHERE k.uzun AND o.ARAMA_OEM >= k.wc AND o.ARAMA_OEM < k.wc || char(1114111)
    UNION
    SELECT p.kod, o.STOK_KODU
    FROM prm p CROSS JOIN TB_STOKOEM o
    WHERE length(p.kod) >= 3 AND o.ARAMA_OEM >= p.kod AND o.ARAMA_OEM < p.kod || char(1114111)
),
-- The codes of the complement list: each quoted text, doubled quotes standing for one.
tamam_parca(kalan, icerde, birikim, kod) AS (
    SELECT substr(CAST(@TAMAMLAYICI AS TEXT), 1, 20000), 0, '', NULL
    FROM prm
    WHERE prm.tamamlayici
    UNION ALL
    SELECT CASE WHEN icerde = 1 AND substr(kalan, instr(kalan, '''') + 1, 1) = ''''
                THEN substr(kalan, instr(kalan, '''') + 2)
                ELSE substr(kalan, instr(kalan, '''') + 1) END,
           CASE WHEN icerde = 0 THEN 1
                WHEN substr(kalan, instr(kalan, '''') + 1, 1) = '''' THEN 1
                ELSE 0 END,
           CASE WHEN icerde = 1 AND substr(kalan, instr(kalan, '''') + 1, 1) = ''''
                THEN birikim || substr(kalan, 1, instr(kalan, ''''))
                ELSE '' END,
           CASE WHEN icerde = 1 AND substr(kalan, instr(kalan, '''') + 1, 1) <> ''''
                THEN birikim || substr(kalan, 1, instr(kalan, '''') - 1) END
    FROM tamam_parca
    WHERE instr(kalan, '''') > 0
),
tamam AS MATERIALIZED (
    SELECT DISTINCT s.rowid AS rid
    FROM tamam_parca t
    JOIN TB_STOKSABIT s ON s.ARAMA_KODU = af_EngChange(t.kod, ' -./')
    WHERE t.kod <> '' AND af_EngChange(s.STOK_KODU, '') = af_EngChange(t.kod, '')
),
-- Candidates: the products that the picking criterion lets through. Each branch runs only for
-- its kind; CROSS JOIN keeps the one-row prm outside, so a branch that does not apply costs
-- nothing.
aday(rid) AS MATERIALIZED (
    SELECT s.rowid
    FROM prm CROSS JOIN TB_STOKSABIT s
    WHERE prm.yol = 'MUADIL' AND s.MUADILID = prm.muadil
    UNION
    SELECT t.rid
    FROM prm CROSS JOIN tamam t
    WHERE prm.yol = 'TAMAMLAYICI'
    UNION
    -- the driving word in the name: one pass over the narrow index of the names
    SELECT s.rowid
    FROM prm CROSS JOIN TB_STOKSABIT s INDEXED BY IX_STOKSABIT_ARAMA_ADI
    WHERE prm.yol = 'METIN' AND instr(s.ARAMA_ADI, prm.surucu) > 0
    UNION
    -- codes and makers' codes beginning with it: index ranges
    SELECT s.rowid
    FROM prm CROSS JOIN TB_STOKSABIT s
    WHERE prm.yol = 'METIN' AND prm.surucu_kod <> ''
      AND s.ARAMA_KODU >= prm.surucu_kod AND s.ARAMA_KODU < prm.surucu_kod || char(1114111)
    UNION
    SELECT s.rowid
    FROM prm CROSS JOIN TB_STOKSABIT s
    WHERE prm.yol = 'METIN' AND prm.surucu_kod <> ''
      AND s.ARAMA_URETICI >= prm.surucu_kod
      AND s.ARAMA_URETICI < prm.surucu_kod || char(1114111)
    UNION
    -- codes containing a word with digits
    SELECT s.rowid
    FROM prm CROSS JOIN TB_STOKSABIT s INDEXED BY IX_STOKSABIT_ARAMA_KODU
    WHERE prm.yol = 'METIN' AND prm.surucu_rakamli AND prm.surucu_kod <> ''
      AND instr(s.ARAMA_KODU, prm.surucu_kod) > 0
    UNION
    SELECT s.rowid
    FROM prm CROSS JOIN TB_STOKSABIT s INDEXED BY IX_STOKSABIT_ARAMA_URETICI
    WHERE prm.yol = 'METIN' AND prm.surucu_rakamli AND prm.surucu_kod <> ''
      AND instr(s.ARAMA_URETICI, prm.surucu_kod) > 0
    UNION
    -- OEM numbers beginning with it
    SELECT s.rowid
    FROM prm CROSS JOIN TB_STOKOEM o CROSS JOIN TB_STOKSABIT s
    WHERE prm.yol = 'METIN' AND length(prm.surucu_kod) >= 3
      AND o.ARAMA_OEM >= prm.surucu_kod AND o.ARAMA_OEM < prm.surucu_kod || char(1114111)
      AND s.STOK_KODU = o.STOK_KODU
    UNION
    -- the whole text as a code, when it is more than the driving word
    SELECT s.rowid
    FROM prm CROSS JOIN TB_STOKSABIT s
    WHERE prm.yol = 'METIN' AND prm.kod <> prm.surucu_kod
      AND s.ARAMA_KODU >= prm.kod AND s.ARAMA_KODU < prm.kod || char(1114111)
    UNION
    SELECT s.rowid
    FROM prm CROSS JOIN TB_STOKSABIT s
    WHERE prm.yol = 'METIN' AND prm.kod <> prm.surucu_kod
      AND s.ARAMA_URETICI >= prm.kod AND s.ARAMA_URETICI < prm.kod || char(1114111)
    UNION
    SELECT s.rowid
    FROM prm CROSS JOIN TB_STOKOEM o CROSS JOIN TB_STOKSABIT s
    WHERE prm.yol = 'METIN' AND prm.kod <> prm.surucu_kod AND length(prm.kod) >= 3
      AND o.ARAMA_OEM >= prm.kod AND o.ARAMA_OEM < prm.kod || char(1114111)
      AND s.STOK_KODU = o.STOK_KODU
    UNION
    -- a former code: the few products that have one
    SELECT s.rowid
    FROM prm CROSS JOIN TB_STOKSABIT s INDEXED BY IX_STOKSABIT_ONCEKI
    WHERE prm.yol = 'METIN' AND prm.kod IS NOT NULL
      AND s.ONCEKI_KOD > '' AND af_EngChange(s.ONCEKI_KOD, ' -./') = prm.kod
    UNION
    -- the models of a vehicle (or all models of a make)
    SELECT s.rowid
    FROM prm CROSS JOIN TB_ARACMODEL am CROSS JOIN TB_STOKARAC a CROSS JOIN TB_STOKSABIT s
    WHERE prm.yol = 'ARAC'
      AND (prm.arac_marka IS NULL OR af_EngChange(am.ARAC_MARKA, '') = prm.arac_marka)
      AND (prm.arac_model IS NULL OR af_EngChange(am.ARAC_MODEL, '') = prm.arac_model)
      AND a.ARAC_MARKA = am.ARAC_MARKA AND a.ARAC_MODEL = am.ARAC_MODEL
      AND s.STOK_KODU = a.STOK_KODU
    UNION
    SELECT s.rowid
    FROM prm CROSS JOIN TB_STOKGRUP g CROSS JOIN TB_STOKSABIT s
    WHERE prm.yol = 'ALTGRUP' AND af_EngChange(g.GRUP_KODU, '') = prm.altgrup1
      AND s.GRUP_KODU = g.GRUP_KODU
    UNION
    SELECT s.rowid
    FROM prm CROSS JOIN TB_MARKA m CROSS JOIN TB_STOKSABIT s
    WHERE prm.yol = 'MARKA' AND af_EngChange(m.MARKA, '') = prm.marka AND s.MARKA = m.MARKA
    UNION
    -- a main-group pattern matches main groups and, through their prefix, sub groups
    SELECT s.rowid
    FROM prm CROSS JOIN TB_STOKGRUP g CROSS JOIN TB_STOKSABIT s
    WHERE prm.yol = 'ANAGRUP' AND g.SEVIYE = 1 AND af_EngChange(g.GRUP_KODU, '') LIKE prm.anagrup
      AND s.KOD_1 = g.GRUP_KODU
    UNION
    SELECT s.rowid
    FROM prm CROSS JOIN TB_STOKGRUP g CROSS JOIN TB_STOKSABIT s
    WHERE prm.yol = 'ANAGRUP' AND g.SEVIYE = 2 AND af_EngChange(g.GRUP_KODU, '') LIKE prm.anagrup
      AND s.GRUP_KODU = g.GRUP_KODU
    UNION
    SELECT s.rowid
    FROM prm CROSS JOIN TB_KAMPANYA k CROSS JOIN TB_STOKSABIT s
    WHERE prm.yol = 'KAMPANYA' AND k.AKTIF = 1 AND s.STOK_KODU = k.STOK_KODU
    UNION
    -- few products are new: one pass over the table finds them
    SELECT s.rowid
    FROM prm CROSS JOIN TB_STOKSABIT s
    WHERE prm.yol = 'YENI' AND s.YENI = 'E'
    UNION
    SELECT s.rowid
    FROM prm CROSS JOIN TB_DEPOBAKIYE d CROSS JOIN TB_STOKSABIT s
    WHERE prm.yol = 'DURUM' AND d.DEPO_KODU = 1 AND d.DURUM_KODU = prm.durum
      AND s.STOK_KODU = d.STOK_KODU
    UNION
    SELECT s.rowid
    FROM prm CROSS JOIN TBLSIPATRA y CROSS JOIN TB_STOKSABIT s
    WHERE prm.yol = 'DURUM' AND prm.durum = '3YOL'
      AND y.STHAR_GCKOD = 'G' AND y.STHAR_HTUR = 'H' AND y.DEPO_KODU = 1
      AND y.STHAR_GCMIK > y.FIRMA_DOVTUT AND s.STOK_KODU = y.STOK_KODU
),
-- The candidates that meet every criterion, best matches first.
secilen AS MATERIALIZED (
    SELECT * FROM (
        SELECT s.rowid                                                  AS rid,
               CASE WHEN prm.kod IS NULL THEN 2
                    WHEN s.ARAMA_KODU = prm.kod OR s.ARAMA_URETICI = prm.kod
                         OR af_EngChange(s.ONCEKI_KOD, ' -./') = prm.kod
                         OR EXISTS (SELECT 1 FROM TB_STOKOEM o
                                    WHERE o.STOK_KODU = s.STOK_KODU
                                      AND o.ARAMA_OEM = prm.kod) THEN 0
                    WHEN instr(s.ARAMA_KODU, prm.kod) = 1
                         OR instr(s.ARAMA_URETICI, prm.kod) = 1 THEN 1
                    ELSE 2 END                                          AS sira,
               s.ARAMA_ADI                                              AS ad,
               s.STOK_KODU                                              AS kod
        FROM aday a
        CROSS JOIN prm
        CROSS JOIN TB_STOKSABIT s
        WHERE prm.yol <> 'HEPSI' AND s.rowid = a.rid
          AND (prm.plasiyer OR s.WEBDE_GOSTER = 1)
          AND (prm.muadil IS NULL OR s.MUADILID = prm.muadil)
          AND (NOT prm.tamamlayici OR s.rowid IN (SELECT rid FROM tamam))
          AND (prm.marka IS NULL OR af_EngChange(s.MARKA, '') = prm.marka)
          AND (prm.anagrup IS NULL OR af_EngChange(s.KOD_1, '') LIKE prm.anagrup
               OR af_EngChange(s.GRUP_KODU, '') LIKE prm.anagrup)
          AND (prm.altgrup1 IS NULL OR af_EngChange(s.GRUP_KODU, '') = prm.altgrup1)
          AND (prm.altgrup2 IS NULL OR af_EngChange(s.KOD_2, '') = prm.altgrup2)
          AND ((prm.arac_marka IS NULL AND prm.arac_model IS NULL)
               OR EXISTS (SELECT 1 FROM TB_STOKARAC a
                          WHERE a.STOK_KODU = s.STOK_KODU
                            AND (prm.arac_marka IS NULL
                                 OR af_EngChange(a.ARAC_MARKA, '') = prm.arac_marka)
                            AND (prm.arac_model IS NULL
                                 OR af_EngChange(a.ARAC_MODEL, '') = prm.arac_model)))
          AND (NOT prm.kmp OR EXISTS (SELECT 1 FROM TB_KAMPANYA k
                                      WHERE k.STOK_KODU = s.STOK_KODU AND k.AKTIF = 1))
          AND (NOT prm.yeni OR s.YENI = 'E')
          AND (prm.durum IS NULL
               OR (SELECT l.STOK_DURUM FROM vw_liste l WHERE l.STOK_KODU = s.STOK_KODU)
                  = prm.durum)
          AND (prm.surucu IS NULL
               -- the whole text as a code
               OR (prm.kod IS NOT NULL
                   AND (instr(IFNULL(s.ARAMA_KODU, ''), prm.kod) = 1
                        OR instr(IFNULL(s.ARAMA_URETICI, ''), prm.kod) = 1
                        OR IFNULL(af_EngChange(s.ONCEKI_KOD, ' -./'), '') = prm.kod
                        OR EXISTS (SELECT 1 FROM oem o
                                   WHERE o.bas = prm.kod AND o.stok_kodu = s.STOK_KODU)))
               -- or every word somewhere
               OR NOT EXISTS (
                   SELECT 1 FROM kelime k
                   WHERE NOT (instr(IFNULL(s.ARAMA_ADI, ''), k.w) > 0
                              OR (k.wc <> ''
                                  AND (instr(IFNULL(s.ARAMA_KODU, ''), k.wc) = 1
                                       OR instr(IFNULL(s.ARAMA_URETICI, ''), k.wc) = 1
                                       OR (k.rakamli
                                           AND (instr(IFNULL(s.ARAMA_KODU, ''), k.wc) > 0
                                                OR instr(IFNULL(s.ARAMA_URETICI, ''), k.wc) > 0))
                                       OR EXISTS (SELECT 1 FROM oem o
                                                  WHERE o.bas = k.wc
                                                    AND o.stok_kodu = s.STOK_KODU))))))
        ORDER BY sira, ad, kod
        LIMIT 1000
    )
    UNION ALL
    -- Without a criterion that picks candidates, walk the products in name order until the
    -- rows are enough: the common states (in stock, critical, none) are frequent, so the walk
    -- stops early.
    SELECT * FROM (
        SELECT s.rowid AS rid, 2 AS sira, s.ARAMA_ADI AS ad, s.STOK_KODU AS kod
        FROM TB_STOKSABIT s INDEXED BY IX_STOKSABIT_ARAMA_ADI
        WHERE ((SELECT plasiyer FROM prm) OR s.WEBDE_GOSTER = 1)
          AND ((SELECT altgrup2 FROM prm) IS NULL
               OR af_EngChange(s.KOD_2, '') = (SELECT altgrup2 FROM prm))
          AND (NOT (SELECT yeni FROM prm) OR s.YENI = 'E')
          AND ((SELECT durum FROM prm) IS NULL
               OR (SELECT l.STOK_DURUM FROM vw_liste l WHERE l.STOK_KODU = s.STOK_KODU)
                  = (SELECT durum FROM prm))
        ORDER BY s.ARAMA_ADI
        -- a limit of 0 skips the walk before its first step, which a condition would not
        LIMIT (CASE WHEN (SELECT yol FROM prm) = 'HEPSI' THEN 1000 ELSE 0 END)
    )
),
-- The customer: by its code as stored, else by the comparison form of the code.
cari AS MATERIALIZED (
    SELECT cari_kod, KOSUL_KODU, OZEL_ISKONTO, kl_carpan
    FROM tb_carisabit
    WHERE cari_kod = trim(CAST(@CARIKOD AS TEXT))
    UNION ALL
    SELECT cari_kod, KOSUL_KODU, OZEL_ISKONTO, kl_carpan
    FROM tb_carisabit
    WHERE NOT EXISTS (SELECT 1 FROM tb_carisabit WHERE cari_kod = trim(CAST(@CARIKOD AS TEXT)))
      AND af_EngChange(cari_kod, '') = af_EngChange(trim(CAST(@CARIKOD AS TEXT)), '')
    LIMIT 1
),
-- What the customer bought this year and last year (sales lines of invoices and waybills), and
-- what lies in its basket: the purchase marker of the grid.
yil AS (
    SELECT substr(af_GetDate(), 1, 4) || '-01-01'                                  AS bu_yil,
           printf('%04d-01-01', CAST(substr(af_GetDate(), 1, 4) AS INTEGER) - 1)   AS gecen_yil
),
alim AS MATERIALIZED (
    SELECT h.STOK_KODU                                           AS stok_kodu,
           MAX(h.STHAR_TARIH >= yil.bu_yil)                      AS bu_yil,
           MAX(h.STHAR_TARIH < yil.bu_yil)                       AS gecen_yil
    FROM yil
    CROSS JOIN TBLSTHAR h
    -- the customer as a value, not a join: joined, the planner would build a filter over every
    -- movement first
    WHERE h.STHAR_ACIKLAMA = (SELECT cari_kod FROM cari) AND h.STHAR_TARIH >= yil.gecen_yil
      AND h.STHAR_GCKOD = 'C' AND h.STHAR_HTUR = 'J'
    GROUP BY h.STOK_KODU
),
sepet AS MATERIALIZED (
    SELECT DISTINCT sp.stok_kodu AS stok_kodu
    FROM tb_sepet sp
    WHERE sp.cari_kodu = (SELECT cari_kod FROM cari)
),
-- Every field of the returned rows; the rates as REAL, so that a reader dividing them by 100
-- never falls into integer division.
satir AS (
    SELECT
        x.sira                                                  AS sira,
        x.ad                                                    AS ad,
        s.STOK_KODU                                             AS stok_kodu,
        s.STOK_ADI                                              AS stok_adi,
        l.IMG                                                   AS IMG,
--[RESIM]        (SELECT e.BILGI FROM TBLEVRAK e
--[RESIM]         WHERE e.KOD = s.STOK_KODU AND upper(substr(e.DOSYAADI, -4)) IN ('.JPG', 'JPEG')
--[RESIM]         ORDER BY e.SIRA, e.INCKEYNO
--[RESIM]         LIMIT 1)                                               AS STOK_IMG,
        CASE WHEN EXISTS (SELECT 1 FROM TBLSTOKBIL b
                          WHERE b.STOK_KODU = s.STOK_KODU AND trim(b.BILGI) <> '')
             THEN 1 ELSE 0 END                                  AS STOKNOT,
        IFNULL(s.URETICI_KODU, '')                              AS uretici_kodu,
        IFNULL(s.MARKA, '')                                     AS Marka,
        IFNULL(s.ACIKLAMA, '')                                  AS ACIKLAMA,
        IFNULL(s.ACIKLAMA1, '')                                 AS ACIKLAMA1,
        IFNULL(s.ACIKLAMA2, '')                                 AS ACIKLAMA2,
        CASE WHEN al.bu_yil THEN '1' ELSE '' END
            || CASE WHEN al.gecen_yil THEN '2' ELSE '' END
            || CASE WHEN sp.stok_kodu IS NOT NULL THEN '3' ELSE '' END
                                                                AS STOKICON,
        l.ARAC_MARKA                                            AS arac_marka,
        -- 1: an equivalent is in stock at the head office, 2: equivalents, none in stock.
        -- Some groups are large (oils of every brand): EXISTS stops at the first one found.
        CASE WHEN s.MUADILID <= 0 THEN 0
             WHEN EXISTS (SELECT 1 FROM TB_STOKSABIT e
                          JOIN TB_DEPOBAKIYE d ON d.STOK_KODU = e.STOK_KODU AND d.DEPO_KODU = 1
                          WHERE e.MUADILID = s.MUADILID AND e.rowid <> s.rowid
                            AND d.GIRIS_MIK - d.CIKIS_MIK > 0) THEN 1
             WHEN EXISTS (SELECT 1 FROM TB_STOKSABIT e
                          WHERE e.MUADILID = s.MUADILID AND e.rowid <> s.rowid) THEN 2
             ELSE 0 END                                         AS muadil,
        s.MUADILID                                              AS muadil_kod,
        CASE WHEN EXISTS (SELECT 1 FROM tb_tamamlayici_urundetay t
                          WHERE t.stok_kodu = s.STOK_KODU)
             THEN 1 ELSE 0 END                                  AS tamamlayici,
        CASE WHEN trim(IFNULL(m.ACIKLAMA, '')) <> '' THEN 1 ELSE 0 END AS KMP_ACIKLAMA,
        IFNULL(m.KAMPANYA_TIPI, 0)                              AS KAMPANYA,
        s.SATIS_FIAT2                                           AS KAMPANYA_FIAT,
        l.OLCU_BR1                                              AS olcu_br1,
        l.BR1_PAYDA                                             AS br1_payda,
        l.BR2_PAYDA                                             AS br2_payda,
        l.STOK_DURUM                                            AS stok_durum,
        l.STOK_DURUM1                                           AS stok_durum1,
        l.STOK_DURUM2                                           AS stok_durum2,
        l.TSTOKDURUM                                            AS TSTOKDURUM,
        l.GIRISMIK                                              AS GIRISMIK,
        l.CIKISMIK                                              AS CIKISMIK,
        l.STOK_BAKIYE                                           AS stok_bakiye,
        l.STOK_BAKIYE1                                          AS stok_bakiye1,
        l.STOK_BAKIYE2                                          AS stok_bakiye2,
        l.DOV_FIAT                                              AS DOV_FIAT,
        l.DOVIZ_ACIKLAMA                                        AS DOVIZ_ACIKLAMA,
        l.LISTE_FIAT                                            AS LISTE_FIAT,
        l.KDV_ORANI                                             AS KDV_ORANI,
        l.STOKPUAN                                              AS STOKPUAN,
        l.STOKPUANDEGER                                         AS STOKPUANDEGER,
        l.RAF_KODU                                              AS raf_kodu,
        IFNULL(s.GRUP_KODU, '')                                 AS GRUP_KODU,
        IFNULL(s.KOD_1, '')                                     AS KOD_1,
        IFNULL(s.KOD_2, '')                                     AS KOD_2,
        -- a net-price campaign replaces every other discount by the one rate that turns the
        -- list price into the campaign price
        CASE WHEN m.KAMPANYA_TIPI = 1 THEN 0.0
             ELSE CAST(COALESCE(k.ISK1, kg.ISK1, 0.0) AS REAL) END      AS oran1,
        CASE WHEN m.KAMPANYA_TIPI = 1 THEN 0.0
             ELSE CAST(COALESCE(k.ISK2, kg.ISK2, 0.0) AS REAL) END      AS oran2,
        CASE WHEN m.KAMPANYA_TIPI = 1 THEN 0.0
             ELSE CAST(COALESCE(k.ISK3, kg.ISK3, 0.0) AS REAL) END      AS oran3,
        CASE WHEN m.KAMPANYA_TIPI = 1 THEN 0.0
             ELSE CAST(s.SATIR_ISKONTO AS REAL) END                     AS oran4,
        CASE WHEN m.KAMPANYA_TIPI = 1 AND l.LISTE_FIAT > 0
                 THEN ROUND(100.0 * (1 - m.NET_FIYAT / l.LISTE_FIAT), 4)
             WHEN m.KAMPANYA_TIPI = 2 THEN CAST(m.ISKONTO_ORANI AS REAL)
             ELSE 0.0 END                                               AS ORAN5,
        CASE WHEN m.KAMPANYA_TIPI = 2 THEN CAST(m.EK_ISKONTO AS REAL)
             ELSE 0.0 END                                               AS ORAN6,
        CASE WHEN m.KAMPANYA_TIPI = 1 THEN 0.0
             ELSE CAST(IFNULL(c.OZEL_ISKONTO, 0.0) AS REAL) END         AS ORAN7,
        IFNULL(c.kl_carpan, 1.0)                                        AS carpan
    FROM secilen x
    CROSS JOIN TB_STOKSABIT s ON s.rowid = x.rid
    JOIN vw_liste l ON l.STOK_KODU = s.STOK_KODU
    LEFT JOIN cari c
    LEFT JOIN TB_KOSULISKONTO k ON k.KOSUL_KODU = c.KOSUL_KODU AND k.MARKA = s.MARKA
    LEFT JOIN TB_KOSULISKONTO kg ON kg.KOSUL_KODU = c.KOSUL_KODU AND kg.MARKA = ''
    LEFT JOIN TB_KAMPANYA m ON m.STOK_KODU = s.STOK_KODU AND m.AKTIF = 1
    LEFT JOIN alim al ON al.stok_kodu = s.STOK_KODU
    LEFT JOIN sepet sp ON sp.stok_kodu = s.STOK_KODU
),
fiyat AS (
    SELECT r.*,
           r.LISTE_FIAT * (1 - r.oran1 / 100.0) * (1 - r.oran2 / 100.0)
               * (1 - r.oran3 / 100.0) * (1 - r.oran4 / 100.0) * (1 - r.ORAN5 / 100.0)
               * (1 - r.ORAN6 / 100.0) * (1 - r.ORAN7 / 100.0)            AS netmaliyet
    FROM satir r
)
SELECT stok_kodu, stok_adi, IMG,
--[RESIM]       STOK_IMG,
       STOKNOT, uretici_kodu, Marka, ACIKLAMA, ACIKLAMA1, ACIKLAMA2, STOKICON, arac_marka,
       muadil, muadil_kod, tamamlayici, KMP_ACIKLAMA, KAMPANYA, KAMPANYA_FIAT,
       olcu_br1, br1_payda, br2_payda,
       stok_durum, stok_durum1, stok_durum2, TSTOKDURUM,
       GIRISMIK, CIKISMIK, stok_bakiye, stok_bakiye1, stok_bakiye2,
       DOV_FIAT, DOVIZ_ACIKLAMA, LISTE_FIAT, KDV_ORANI, STOKPUAN, STOKPUANDEGER,
       oran1, oran2, oran3, oran4, ORAN5, ORAN6, ORAN7,
       netmaliyet,
       netmaliyet * (1 + KDV_ORANI / 100.0)                                      AS KDVNETMALIYET,
       netmaliyet * (1 + KDV_ORANI / 100.0) * carpan                             AS sizin_fiat,
       raf_kodu, GRUP_KODU, KOD_1, KOD_2
FROM fiyat
ORDER BY sira, ad, stok_kodu;
