-- The messages and picture advertisements due for a user: the first row is the one to show.
--
-- @PLAKODU VARCHAR
-- @CARIKOD VARCHAR
-- @TERMINALNO INT
-- @YERI VARCHAR
--
-- A representative passes its code in PLAKODU (CARIKOD empty), a dealer its account in CARIKOD
-- (PLAKODU empty). YERI says who asks: 'A' the login, 'P' the periodic poll.
--
-- Due are the active messages of the first channel (KANAL 1; the second channel has its own
-- procedure) whose period has begun and whose last day has not passed, addressed to everybody
-- ('T') or to the user's kind ('B' dealers, 'P' representatives), either to all of that kind or
-- to this very user (HEDEF_KOD), and meant for the place asking (YERI of the message empty or
-- equal). The poll shows a message once per terminal and user: one that TB_REKLAMDETAY has
-- logged for them is no longer due. The login message is never logged, so it greets every
-- login of its period. Messages addressed to the user come first, then the older before the
-- newer.

SELECT r.INCKEYNO AS INCKEYNO, r.TIP AS TIP, r.ACIKLAMA AS ACIKLAMA, r.RESIM AS RESIM
FROM (SELECT CASE WHEN trim(IFNULL(CAST(@PLAKODU AS TEXT), '')) <> '' THEN 'P' ELSE 'B' END
                 AS tur,
             CASE WHEN trim(IFNULL(CAST(@PLAKODU AS TEXT), '')) <> ''
                  THEN trim(CAST(@PLAKODU AS TEXT))
                  ELSE trim(IFNULL(CAST(@CARIKOD AS TEXT), '')) END                AS kullanici,
             upper(trim(IFNULL(CAST(@YERI AS TEXT), '')))                          AS yeri,
             af_GetDate()                                                          AS simdi,
             substr(af_GetDate(), 1, 10) || ' 00:00:00.000'                        AS bugun) k
CROSS JOIN TB_REKLAM r
WHERE r.AKTIF = 1
  AND r.KANAL = 1
  AND k.kullanici <> ''
  AND (r.BASLANGIC_TARIHI IS NULL OR r.BASLANGIC_TARIHI <= k.simdi)
  -- the end is a day, stored as its midnight: the message runs through that day
  AND (r.BITIS_TARIHI IS NULL OR r.BITIS_TARIHI >= k.bugun)
  AND (r.HEDEF_TIPI = 'T' OR r.HEDEF_TIPI = k.tur)
  AND (r.HEDEF_KOD = ''
       OR af_EngChange(r.HEDEF_KOD, '') = af_EngChange(k.kullanici, ''))
  AND (r.YERI = '' OR r.YERI = k.yeri)
  AND (k.yeri <> 'P'
       OR NOT EXISTS (SELECT 1 FROM TB_REKLAMDETAY d
                      WHERE d.REKLAM_ID = r.INCKEYNO
                        AND d.TERMINAL_NO = CAST(@TERMINALNO AS INTEGER)
                        AND af_EngChange(d.MUSTERI_ID, '') = af_EngChange(k.kullanici, '')))
ORDER BY r.HEDEF_KOD = '', r.INCKEYNO;
