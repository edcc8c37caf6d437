-- Login check of a terminal: is the code typed allowed in and is its password right.
--
-- @GIRISKODU VARCHAR
-- @PASS VARCHAR
-- @TERMINALNO INT
-- @ISPLASIYER BIT
-- @ISKONTROL BIT
-- @HDDID VARCHAR
-- @CPUID VARCHAR
-- @PRODUCTID VARCHAR
--
-- PASS is the MD5 digest of the password as the terminal computes it (32 upper-case hex
-- digits); it is compared with the stored digest as it stands. A dealer (ISPLASIYER false) has
-- one password per terminal, in sifre1..sifre8 of tb_carisabit by terminal number; a
-- representative or sales-support user one password in tb_plasiyer.
--
-- One row, SONUC being
--   0  the user may log in;
--   2  the account's definitions do not allow it: the code is unknown, or the dealer has no
--      such terminal (number outside 1..8 or above TERMINAL_ADEDI, or no password stored for
--      it);
--   6  the code may not log in here: a representative who is no longer active (after the
--      password was right), or a code of the other kind of user (a dealer code on a
--      representative terminal or the other way round);
--   7  the password is wrong.
-- The other fields describe the user only when SONUC is 0; otherwise they are empty, so that a
-- failed attempt learns nothing about the account.
--
-- A successful login (ISKONTROL false) records the workstation in TB_TERMINAL; a re-check
-- (ISKONTROL true) only answers.

-- Working values. MOD: 'B' a dealer, 'P' a representative. TERMINAL: the terminal number, 0
-- when it is no number. KOD: the account of the mode as stored, found by its code as typed or
-- else by the comparison form of the code.
INSERT INTO temp.proc_var (name, value)
SELECT 'MOD', CASE WHEN upper(CAST(IFNULL(@ISPLASIYER, 0) AS TEXT)) IN ('1', '-1', 'TRUE', 'E')
                   THEN 'P' ELSE 'B' END;

INSERT INTO temp.proc_var (name, value)
SELECT 'TERMINAL', CASE WHEN trim(CAST(@TERMINALNO AS TEXT)) GLOB '[0-9]*'
                             AND NOT trim(CAST(@TERMINALNO AS TEXT)) GLOB '*[^0-9]*'
                             AND length(trim(CAST(@TERMINALNO AS TEXT))) <= 9
                        THEN CAST(trim(CAST(@TERMINALNO AS TEXT)) AS INTEGER)
                        ELSE 0 END;

INSERT INTO temp.proc_var (name, value)
SELECT 'KOD', kod
FROM (SELECT cari_kod AS kod, 0 AS sira FROM tb_carisabit
      WHERE cari_kod = trim(CAST(@GIRISKODU AS TEXT))
      UNION ALL
      SELECT cari_kod, 1 FROM tb_carisabit
      WHERE af_EngChange(cari_kod, '') = af_EngChange(trim(CAST(@GIRISKODU AS TEXT)), '')
      ORDER BY sira, kod
      LIMIT 1)
WHERE (SELECT value FROM temp.proc_var WHERE name = 'MOD') = 'B';

INSERT INTO temp.proc_var (name, value)
SELECT 'KOD', kod
FROM (SELECT plasiyer_giris_kodu AS kod, 0 AS sira FROM tb_plasiyer
      WHERE plasiyer_giris_kodu = trim(CAST(@GIRISKODU AS TEXT))
      UNION ALL
      SELECT plasiyer_giris_kodu, 1 FROM tb_plasiyer
      WHERE af_EngChange(plasiyer_giris_kodu, '')
            = af_EngChange(trim(CAST(@GIRISKODU AS TEXT)), '')
      ORDER BY sira, kod
      LIMIT 1)
WHERE (SELECT value FROM temp.proc_var WHERE name = 'MOD') = 'P';

-- The verdict.
INSERT INTO temp.proc_var (name, value)
SELECT 'SONUC',
    CASE
    WHEN m.mod = 'B' THEN
        CASE
        WHEN k.kod IS NULL THEN
            CASE WHEN EXISTS (SELECT 1 FROM tb_plasiyer
                              WHERE af_EngChange(plasiyer_giris_kodu, '')
                                    = af_EngChange(trim(CAST(@GIRISKODU AS TEXT)), ''))
                 THEN 6 ELSE 2 END
        WHEN t.no NOT BETWEEN 1 AND 8 OR t.no > c.TERMINAL_ADEDI THEN 2
        WHEN IFNULL(CASE t.no WHEN 1 THEN c.sifre1 WHEN 2 THEN c.sifre2 WHEN 3 THEN c.sifre3
                              WHEN 4 THEN c.sifre4 WHEN 5 THEN c.sifre5 WHEN 6 THEN c.sifre6
                              WHEN 7 THEN c.sifre7 WHEN 8 THEN c.sifre8 END, '') = '' THEN 2
        WHEN CASE t.no WHEN 1 THEN c.sifre1 WHEN 2 THEN c.sifre2 WHEN 3 THEN c.sifre3
                       WHEN 4 THEN c.sifre4 WHEN 5 THEN c.sifre5 WHEN 6 THEN c.sifre6
                       WHEN 7 THEN c.sifre7 WHEN 8 THEN c.sifre8 END
             IS NOT CAST(@PASS AS TEXT) THEN 7
        ELSE 0 END
    ELSE
        CASE
        WHEN k.kod IS NULL THEN
            CASE WHEN EXISTS (SELECT 1 FROM tb_carisabit
                              WHERE af_EngChange(cari_kod, '')
                                    = af_EngChange(trim(CAST(@GIRISKODU AS TEXT)), ''))
                 THEN 6 ELSE 2 END
        WHEN IFNULL(p.sifre, '') = '' THEN 2
        WHEN p.sifre IS NOT CAST(@PASS AS TEXT) THEN 7
        WHEN p.AKTIF = 0 THEN 6
        ELSE 0 END
    END
FROM (SELECT value AS mod FROM temp.proc_var WHERE name = 'MOD') m
CROSS JOIN (SELECT value AS no FROM temp.proc_var WHERE name = 'TERMINAL') t
LEFT JOIN (SELECT value AS kod FROM temp.proc_var WHERE name = 'KOD') k
LEFT JOIN tb_carisabit c ON m.mod = 'B' AND c.cari_kod = k.kod
LEFT JOIN tb_plasiyer p ON m.mod = 'P' AND p.plasiyer_giris_kodu = k.kod;

-- The workstation of a successful login: first and last login, number of logins.
INSERT INTO TB_TERMINAL (KOD, TERMINAL_NO, ISPLASIYER, HDDID, CPUID, PRODUCTID, ILK_GIRIS,
                         SON_GIRIS, GIRIS_ADEDI)
SELECT (SELECT value FROM temp.proc_var WHERE name = 'KOD'),
       (SELECT value FROM temp.proc_var WHERE name = 'TERMINAL'),
       (SELECT value FROM temp.proc_var WHERE name = 'MOD') = 'P',
       CAST(@HDDID AS TEXT), CAST(@CPUID AS TEXT), CAST(@PRODUCTID AS TEXT),
       af_GetDate(), af_GetDate(), 1
WHERE (SELECT value FROM temp.proc_var WHERE name = 'SONUC') = 0
  AND upper(CAST(IFNULL(@ISKONTROL, 0) AS TEXT)) NOT IN ('1', '-1', 'TRUE', 'E')
ON CONFLICT (KOD, TERMINAL_NO, ISPLASIYER) DO UPDATE SET
    HDDID = excluded.HDDID,
    CPUID = excluded.CPUID,
    PRODUCTID = excluded.PRODUCTID,
    SON_GIRIS = excluded.SON_GIRIS,
    GIRIS_ADEDI = GIRIS_ADEDI + 1;

-- The answer: the fields of both modes, each mode reading its own.
SELECT
    v.sonuc                                                                     AS SONUC,
    CASE WHEN v.sonuc = 0 AND v.mod = 'B' THEN c.cari_durumu ELSE '' END        AS CARIDURUM,
    CASE WHEN v.sonuc <> 0 THEN ''
         WHEN v.mod = 'B' THEN IFNULL(c.PLASIYER_KODU, '')
         ELSE IFNULL(p.PLASIYER_KODU, '') END                                   AS PLSKODU,
    CASE WHEN v.sonuc = 0 AND v.mod = 'B' THEN c.IS_KARGOLIMIT ELSE 0 END       AS IS_KARGOLIMIT,
    CASE WHEN v.sonuc <> 0 THEN 0
         WHEN v.mod = 'B' THEN c.BYEDEK ELSE p.BYEDEK END                       AS BYEDEK,
    CASE WHEN v.sonuc <> 0 THEN 0.0
         WHEN v.mod = 'B' THEN c.FYEDEK ELSE p.FYEDEK END                       AS FYEDEK,
    CASE WHEN v.sonuc <> 0 THEN ''
         WHEN v.mod = 'B' THEN c.SYEDEK ELSE p.SYEDEK END                       AS SYEDEK,
    CASE WHEN v.sonuc = 0 AND v.mod = 'P' THEN IFNULL(p.NETSISADI, '') ELSE '' END
                                                                                AS NETSISADI,
    CASE WHEN v.sonuc = 0 AND v.mod = 'P' THEN IFNULL(p.NETSISFIFRE, '') ELSE '' END
                                                                                AS NETSISFIFRE,
    CASE WHEN v.sonuc = 0 AND v.mod = 'P' THEN p.KULLANICITIPI ELSE 0 END       AS KULLANICITIPI,
    CASE WHEN v.sonuc = 0 AND v.mod = 'P' THEN p.PLSKISIT ELSE '' END           AS PLSKISIT,
    CASE WHEN v.sonuc = 0 AND v.mod = 'P' THEN p.ISK_ISACTIVE ELSE 0 END        AS ISK_ISACTIVE,
    CASE WHEN v.sonuc = 0 AND v.mod = 'P' THEN p.ISKKISIT_ISACTIVE ELSE 0 END
                                                                            AS ISKKISIT_ISACTIVE,
    CASE WHEN v.sonuc = 0 AND v.mod = 'P' THEN p.SIPARIS_MESSAGE ELSE 0 END     AS SIPARIS_MESSAGE,
    CASE WHEN v.sonuc = 0 AND v.mod = 'P' THEN p.POS_MESSAGE ELSE 0 END         AS POS_MESSAGE,
    CASE WHEN v.sonuc = 0 AND v.mod = 'P' THEN p.ISOZELFIYAT ELSE 0 END         AS ISOZELFIYAT,
    CASE WHEN v.sonuc = 0 THEN IFNULL(c.cari_isim, p.PLASIYER_ACIKLAMA) ELSE '' END
                                                                                AS ADI
FROM (SELECT (SELECT value FROM temp.proc_var WHERE name = 'SONUC') AS sonuc,
             (SELECT value FROM temp.proc_var WHERE name = 'MOD') AS mod,
             (SELECT value FROM temp.proc_var WHERE name = 'KOD') AS kod) v
LEFT JOIN tb_carisabit c ON v.mod = 'B' AND c.cari_kod = v.kod
LEFT JOIN tb_plasiyer p ON v.mod = 'P' AND p.plasiyer_giris_kodu = v.kod;
