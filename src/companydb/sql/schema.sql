-- Tables of the reference company database: the distributor's own order tables (tb_, TB_) and
-- the ERP tables the client and the procedures read (TBL). SQLite dialect.
--
-- Conventions
--   * Dates and times are text in the one form the access layer binds:
--     'yyyy-MM-dd HH:mm:ss.zzz'. A day alone is stored as midnight of that day, so that an
--     equality with a bound date matches.
--   * Yes/no values the client reads as Booleans are INTEGER 0/1; values the client compares
--     with "E"/"H" are TEXT.
--   * Codes and text keys compare case-insensitively (COLLATE NOCASE), as the server's
--     collation does. Turkish letters compare through af_EngChange, never through NOCASE.
--   * Secondary indexes live in indexes.sql and are created after the demo data is loaded.
--   * Several statements of the client join these tables and name columns without a table
--     prefix; such a column must exist in only one of the joined tables. Where a table leaves
--     out a column one would expect, the comment says which statement needs the gap.

------------------------------------------------------------------------------------------------
-- Program settings
------------------------------------------------------------------------------------------------

-- The one settings row the client loads after login; also the single-branch fallback of the
-- branch lists (SUBE_KODU, DEPO_KODU, SUBE_ADI).
CREATE TABLE tb_ayarlar (
    AYAR_ID                         INTEGER PRIMARY KEY,
    teccat_adres                    TEXT,
    ISKATALOG                       INTEGER NOT NULL DEFAULT 0,
    KATALOG_NAME                    TEXT,
    VTSUNUCU_ADRES                  TEXT,
    VTSUNUCU_USER                   TEXT,
    VTSUNUCU_PASSWORD               TEXT,   -- in the program's own Base64-style encoding
    vtsunucu_dbase                  TEXT,
    WEBADRESI                       TEXT,
    SERINO                          TEXT,   -- one-character document serial of ERP orders
    DEK_SERINO                      TEXT,   -- serial of waybills
    VERSIYON                        TEXT,   -- program version the terminals must run
    ISK1NAME                        TEXT,
    ISK2NAME                        TEXT,
    ISK3NAME                        TEXT,
    ISK4NAME                        TEXT,
    ISK5NAME                        TEXT,
    ISK6NAME                        TEXT,
    ISK7NAME                        TEXT,
    KMPISKONTOSU                    TEXT,
    CEPISKNAME                      TEXT,
    FATURA_MESAJ                    TEXT,
    TUM_MESAJ                       TEXT,
    PRG_BASLIK                      TEXT,
    PRG_BILGI                       TEXT,
    FIRMA_UNVAN                     TEXT,   -- the distributor's title on printed statements
    MESAJ_BASLIK                    TEXT,   -- title line of text messages
    SIPARIS_LIMITMESAJ              TEXT,
    KARGO_LIMITMESAJ                TEXT,
    VADE_MESAJ                      TEXT,
    PROJE_KODU                      TEXT,
    AKTARIM_TIPI                    TEXT,
    SANALPOS_WEB_ADRESYENI          TEXT,
    DOVIZ_ISVISIBLE                 INTEGER NOT NULL DEFAULT 0,
    HDOKUM_ISPASSWORD               INTEGER NOT NULL DEFAULT 0,
    ISIRSALIYE                      INTEGER NOT NULL DEFAULT 0,
    FATURA_KILIT                    INTEGER NOT NULL DEFAULT 0,
    ISSEPETSORGU                    INTEGER NOT NULL DEFAULT 0,
    ISPRINTCHECK                    INTEGER NOT NULL DEFAULT 0,
    TUM_KILIT                       INTEGER NOT NULL DEFAULT 0,
    ISMINSIPARIS                    INTEGER NOT NULL DEFAULT 0,
    ISPLSCHANGE                     INTEGER NOT NULL DEFAULT 0,
    IS_SIPARISLIMIT                 INTEGER NOT NULL DEFAULT 0,
    IS_KARGOLIMIT                   INTEGER NOT NULL DEFAULT 0,
    YASLANDIRMA                     INTEGER NOT NULL DEFAULT 0,
    IRSALIYE_OZELDIZAYN             INTEGER NOT NULL DEFAULT 0,
    ISSIPARISBAKIYE                 INTEGER NOT NULL DEFAULT 0,
    WEBOEM                          INTEGER NOT NULL DEFAULT 0,
    VADE_UYARI                      INTEGER NOT NULL DEFAULT 0,
    ISBAKIYETAKIBI                  INTEGER NOT NULL DEFAULT 0,
    ISKALEMNOT                      INTEGER NOT NULL DEFAULT 0,
    COKLUCARI                       INTEGER NOT NULL DEFAULT 0,
    IS_PROJE                        INTEGER NOT NULL DEFAULT 0,
    IS_AKTARIM                      INTEGER NOT NULL DEFAULT 0,
    MUADILVARYOK                    INTEGER NOT NULL DEFAULT 0,
    EKRAN_KARARTMA                  INTEGER NOT NULL DEFAULT 0,
    MUADIL_AYRIEKRAN                INTEGER NOT NULL DEFAULT 0,
    IS_COKLUSUBE                    INTEGER NOT NULL DEFAULT 0,
    PUAN_AKTIF                      INTEGER NOT NULL DEFAULT 0,
    PUAN_URUN                       INTEGER NOT NULL DEFAULT 0,
    MUADILCOKLUEKLEME               INTEGER NOT NULL DEFAULT 0,
    SIPARIS_DEGISIM                 INTEGER NOT NULL DEFAULT 0,
    SIPARIS_ISKONTODEGISTIREMESIN   INTEGER NOT NULL DEFAULT 0,
    SANALPOS_EXTERNAL               INTEGER NOT NULL DEFAULT 0,
    SANALPOS_ISACTIVE               INTEGER NOT NULL DEFAULT 0,
    YAZIHIZI                        INTEGER NOT NULL DEFAULT 0,
    SIPARIS_LIMITTUTAR              REAL NOT NULL DEFAULT 0,
    KARGO_LIMITTUTAR                REAL NOT NULL DEFAULT 0,
    VADE_ALTLIMIT                   REAL NOT NULL DEFAULT 0,
    VADE_GECMISGUN                  INTEGER NOT NULL DEFAULT 0,
    BANNER_SURE                     INTEGER NOT NULL DEFAULT 0,
    BANNER_TEKRAR                   INTEGER NOT NULL DEFAULT 0,
    YAZI_TEKRAR                     INTEGER NOT NULL DEFAULT 0,
    SERIOTOGELSIN                   TEXT NOT NULL DEFAULT 'H',
    MUHASEBEONAY                    TEXT NOT NULL DEFAULT 'H',
    YASLANDIRMACIKSIN               TEXT NOT NULL DEFAULT 'H',
    MUADILGELSIN                    TEXT NOT NULL DEFAULT 'H',
    SIPARIS_UYARISI                 TEXT NOT NULL DEFAULT 'H',
    MUSTERIISIM                     TEXT NOT NULL DEFAULT 'H',
    YURUYENYAZI                     TEXT NOT NULL DEFAULT 'H',
    ALTBANNER                       TEXT NOT NULL DEFAULT 'H',
    USTBANNER                       TEXT NOT NULL DEFAULT 'H',
    FIYATSEKMESI                    TEXT NOT NULL DEFAULT 'H',
    POS_IMAGE                       BLOB,   -- PNG shown on the payment announcement page
    SUBE_KODU                       INTEGER NOT NULL DEFAULT 0,
    DEPO_KODU                       INTEGER NOT NULL DEFAULT 1,
    SUBE_ADI                        TEXT
);

-- Shipping locations: one row per branch and depot. The client sends the first character of
-- SUBE_KODU followed by DEPO_KODU, so branch codes are single digits.
CREATE TABLE TB_SUBELER (
    SUBE_KODU   INTEGER NOT NULL,
    DEPO_KODU   INTEGER NOT NULL,
    SUBE_ADI    TEXT NOT NULL,
    PRIMARY KEY (SUBE_KODU, DEPO_KODU)
);

CREATE TABLE TB_DOVIZ (
    DOVIZ_ID            INTEGER PRIMARY KEY,    -- 1 dollar, 2 euro, as the settings expect
    DOVIZ_KODU          TEXT NOT NULL COLLATE NOCASE,
    DOVIZ_ACIKLAMA      TEXT NOT NULL,
    DOVIZ_DEGER         REAL NOT NULL DEFAULT 0,
    GUNCELLEME_TARIHI   TEXT
);

-- Year tables of stock movements: SIRKET names the table or view holding YIL's movements.
CREATE TABLE TB_STOKTABLO (
    SIRKET  TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
    YIL     INTEGER NOT NULL
);

-- Which build of the reference database this file is.
CREATE TABLE TB_SURUM (
    SURUM       TEXT NOT NULL,
    DEMO_TARIHI TEXT
);

------------------------------------------------------------------------------------------------
-- Accounts, representatives and permissions
------------------------------------------------------------------------------------------------

CREATE TABLE TB_BOLGE (
    BOLGE_KODU      TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
    KOD_ACIKLAMA    TEXT NOT NULL
);

-- Price conditions: each customer carries one; discounts hang off it per brand.
CREATE TABLE TB_KOSUL (
    KOSUL_KODU  TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
    ACIKLAMA    TEXT NOT NULL,
    VADE_GUNU   INTEGER NOT NULL DEFAULT 0
);

-- Dealer accounts with their per-terminal passwords and grid column switches (kl_: 0 hidden,
-- 1 shown, 2 hidden and locked). No siparis_no, tarih, vade, SUBE_KODU, DEPO_KODU or
-- total columns here: the order-detail header joins this table with tb_siparis by bare names.
CREATE TABLE tb_carisabit (
    cari_kod                    TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
    cari_isim                   TEXT NOT NULL,
    adres1                      TEXT,
    adres2                      TEXT,
    il                          TEXT,
    ilce                        TEXT,
    tel1                        TEXT,
    tel2                        TEXT,
    fax                         TEXT,
    email                       TEXT,
    vergi_dairesi               TEXT,
    vergi_no                    TEXT,
    cari_durumu                 TEXT NOT NULL DEFAULT 'A',  -- A open, B invoice lock, C full lock
    KOSUL_KODU                  TEXT COLLATE NOCASE,
    PLASIYER_KODU               TEXT COLLATE NOCASE,
    KOD1                        TEXT COLLATE NOCASE,        -- region
    AYNICARI                    TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    IS_KARGOLIMIT               INTEGER NOT NULL DEFAULT 0,
    TERMINAL_ADEDI              INTEGER NOT NULL DEFAULT 1,
    VADE_GUNU                   INTEGER NOT NULL DEFAULT 30,
    RISK_LIMITI                 REAL NOT NULL DEFAULT 0,
    OZEL_ISKONTO                REAL NOT NULL DEFAULT 0,    -- the customer's own seventh discount
    ONCE_ODEME                  INTEGER NOT NULL DEFAULT 0, -- pays its orders first, by card
    CARICARPAN                  REAL NOT NULL DEFAULT 1,
    EFATURA                     INTEGER NOT NULL DEFAULT 0, -- registered for electronic invoices
    BYEDEK                      INTEGER NOT NULL DEFAULT 0,
    FYEDEK                      REAL NOT NULL DEFAULT 0,
    SYEDEK                      TEXT NOT NULL DEFAULT '',
    sifre1                      TEXT,
    sifre2                      TEXT,
    sifre3                      TEXT,
    sifre4                      TEXT,
    sifre5                      TEXT,
    sifre6                      TEXT,
    sifre7                      TEXT,
    sifre8                      TEXT,
    kl_baslik                   TEXT,
    kl_carpan                   REAL NOT NULL DEFAULT 1,
    kl_resim                    INTEGER NOT NULL DEFAULT 1,
    kl_stok_kodu                INTEGER NOT NULL DEFAULT 1,
    kl_stok_adi                 INTEGER NOT NULL DEFAULT 1,
    kl_marka                    INTEGER NOT NULL DEFAULT 1,
    kl_arac                     INTEGER NOT NULL DEFAULT 1,
    kl_TedarikciDurum           INTEGER NOT NULL DEFAULT 1,
    kl_birim                    INTEGER NOT NULL DEFAULT 1,
    kl_min_siparisadet          INTEGER NOT NULL DEFAULT 1,
    KL_KOLIADEDI                INTEGER NOT NULL DEFAULT 1,
    kl_stok_durumu              INTEGER NOT NULL DEFAULT 1,
    kl_bakiye                   INTEGER NOT NULL DEFAULT 0,
    kl_liste_fiyati             INTEGER NOT NULL DEFAULT 1,
    kl_kampanya_fiyati          INTEGER NOT NULL DEFAULT 1,
    kl_isk1                     INTEGER NOT NULL DEFAULT 1,
    kl_isk2                     INTEGER NOT NULL DEFAULT 1,
    kl_isk3                     INTEGER NOT NULL DEFAULT 1,
    kl_isk4                     INTEGER NOT NULL DEFAULT 1,
    kl_isk5                     INTEGER NOT NULL DEFAULT 1,
    kl_isk6                     INTEGER NOT NULL DEFAULT 1,
    kl_isk7                     INTEGER NOT NULL DEFAULT 1,
    kl_net_maliyet              INTEGER NOT NULL DEFAULT 1,
    kl_kdv_dahil_net_maliyet    INTEGER NOT NULL DEFAULT 1,
    kl_sizin_fiyatiniz          INTEGER NOT NULL DEFAULT 0,
    kl_muadil                   INTEGER NOT NULL DEFAULT 1,
    kl_tamamlayici              INTEGER NOT NULL DEFAULT 1,
    kl_ureticikodu              INTEGER NOT NULL DEFAULT 1,
    kl_rafkodu                  INTEGER NOT NULL DEFAULT 0,
    kl_kampanya                 INTEGER NOT NULL DEFAULT 1,
    kl_stoknot                  INTEGER NOT NULL DEFAULT 1,
    kl_dovizfiat                INTEGER NOT NULL DEFAULT 0,
    kl_doviztipi                INTEGER NOT NULL DEFAULT 0,
    KAYIT_TARIHI                TEXT
);

-- Terminal permissions of a dealer; a terminal without a row may do everything.
CREATE TABLE TB_CARIYETKI (
    CARIKOD             TEXT NOT NULL COLLATE NOCASE,
    TERMINALNO          INTEGER NOT NULL,
    SIPARIS_GECME       INTEGER NOT NULL DEFAULT 1,
    HAREKET_GORME       INTEGER NOT NULL DEFAULT 1,
    YASLANDIRMA_GORME   INTEGER NOT NULL DEFAULT 1,
    POS_KULLANIM        INTEGER NOT NULL DEFAULT 1,
    BEKLEMEVRAK_GORME   INTEGER NOT NULL DEFAULT 1,
    ENCOKSATAN_GORME    INTEGER NOT NULL DEFAULT 1,
    REPXPERT_GORME      INTEGER NOT NULL DEFAULT 1,
    PRIMARY KEY (CARIKOD, TERMINALNO)
);

-- Representatives and sales-support users (KULLANICITIPI 2). plasiyer_giris_kodu is the code
-- typed at login; PLASIYER_KODU the code stored with the customers the user looks after
-- (empty for users who see every customer). PLSKISIT is the condition fragment, beginning with
-- a conjunction, that narrows the customer lookups to the user's customers.
CREATE TABLE tb_plasiyer (
    plasiyer_giris_kodu         TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
    PLASIYER_KODU               TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    PLASIYER_ACIKLAMA           TEXT NOT NULL,
    sifre                       TEXT,
    KULLANICITIPI               INTEGER NOT NULL DEFAULT 1,
    AKTIF                       INTEGER NOT NULL DEFAULT 1,
    NETSISADI                   TEXT,
    NETSISFIFRE                 TEXT,   -- ERP password in the program's own Base64-style encoding
    PLSKISIT                    TEXT NOT NULL DEFAULT '',
    ISK_ISACTIVE                INTEGER NOT NULL DEFAULT 0,
    ISKKISIT_ISACTIVE           INTEGER NOT NULL DEFAULT 0,
    SIPARIS_MESSAGE             INTEGER NOT NULL DEFAULT 0,
    POS_MESSAGE                 INTEGER NOT NULL DEFAULT 0,
    ISOZELFIYAT                 INTEGER NOT NULL DEFAULT 0,
    BYEDEK                      INTEGER NOT NULL DEFAULT 0,
    FYEDEK                      REAL NOT NULL DEFAULT 0,
    SYEDEK                      TEXT NOT NULL DEFAULT '',
    CEPTEL                      TEXT,
    EMAIL                       TEXT,
    kl_baslik                   TEXT,
    kl_carpan                   REAL NOT NULL DEFAULT 1,
    kl_resim                    INTEGER NOT NULL DEFAULT 1,
    kl_stok_kodu                INTEGER NOT NULL DEFAULT 1,
    kl_stok_adi                 INTEGER NOT NULL DEFAULT 1,
    kl_marka                    INTEGER NOT NULL DEFAULT 1,
    kl_arac                     INTEGER NOT NULL DEFAULT 1,
    kl_TedarikciDurum           INTEGER NOT NULL DEFAULT 1,
    kl_birim                    INTEGER NOT NULL DEFAULT 1,
    kl_min_siparisadet          INTEGER NOT NULL DEFAULT 1,
    KL_KOLIADEDI                INTEGER NOT NULL DEFAULT 1,
    kl_stok_durumu              INTEGER NOT NULL DEFAULT 1,
    kl_bakiye                   INTEGER NOT NULL DEFAULT 1,
    kl_liste_fiyati             INTEGER NOT NULL DEFAULT 1,
    kl_kampanya_fiyati          INTEGER NOT NULL DEFAULT 1,
    kl_isk1                     INTEGER NOT NULL DEFAULT 1,
    kl_isk2                     INTEGER NOT NULL DEFAULT 1,
    kl_isk3                     INTEGER NOT NULL DEFAULT 1,
    kl_isk4                     INTEGER NOT NULL DEFAULT 1,
    kl_isk5                     INTEGER NOT NULL DEFAULT 1,
    kl_isk6                     INTEGER NOT NULL DEFAULT 1,
    kl_isk7                     INTEGER NOT NULL DEFAULT 1,
    kl_net_maliyet              INTEGER NOT NULL DEFAULT 1,
    kl_kdv_dahil_net_maliyet    INTEGER NOT NULL DEFAULT 1,
    kl_sizin_fiyatiniz          INTEGER NOT NULL DEFAULT 0,
    kl_muadil                   INTEGER NOT NULL DEFAULT 1,
    kl_tamamlayici              INTEGER NOT NULL DEFAULT 1,
    kl_ureticikodu              INTEGER NOT NULL DEFAULT 1,
    kl_rafkodu                  INTEGER NOT NULL DEFAULT 1,
    kl_kampanya                 INTEGER NOT NULL DEFAULT 1,
    kl_stoknot                  INTEGER NOT NULL DEFAULT 1,
    kl_dovizfiat                INTEGER NOT NULL DEFAULT 1,
    kl_doviztipi                INTEGER NOT NULL DEFAULT 1
);

-- Contact card of a representative, by representative code.
CREATE TABLE TB_PLSKAYIT (
    KOD         TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
    ACIKLAMA    TEXT NOT NULL,
    CEPTEL      TEXT,
    EMAIL       TEXT,
    BOLGE_KODU  TEXT COLLATE NOCASE
);

-- Workstations that have logged in, recorded by the login procedure (hardware ids identify a
-- terminal consistently between runs).
CREATE TABLE TB_TERMINAL (
    KOD             TEXT NOT NULL COLLATE NOCASE,
    TERMINAL_NO     INTEGER NOT NULL,
    ISPLASIYER      INTEGER NOT NULL DEFAULT 0,
    HDDID           TEXT,
    CPUID           TEXT,
    PRODUCTID       TEXT,
    ILK_GIRIS       TEXT,
    SON_GIRIS       TEXT,
    GIRIS_ADEDI     INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (KOD, TERMINAL_NO, ISPLASIYER)
);

-- Open sessions as the service host sees them (one row per connected terminal).
CREATE TABLE TB_ONLINE (
    INCKEYNO    INTEGER PRIMARY KEY,
    CARI_KOD    TEXT NOT NULL COLLATE NOCASE,
    UIP         TEXT,
    UTERM       INTEGER,
    UVERSIYON   TEXT,
    UTIME       TEXT,       -- start of the connection
    SON_ZAMAN   TEXT,       -- last keep-alive
    COMPANY     TEXT
);

------------------------------------------------------------------------------------------------
-- Catalogue: brands, groups, vehicles, products
------------------------------------------------------------------------------------------------

CREATE TABLE TB_MARKA (
    MARKA           TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
    ULKE            TEXT,
    ISKONTO_KISIT   INTEGER NOT NULL DEFAULT 0,   -- highest extra discount on the brand, percent
    SIRA            INTEGER NOT NULL DEFAULT 0,
    AKTIF           INTEGER NOT NULL DEFAULT 1
);

-- Product groups: SEVIYE 1 main groups ("10"), 2 sub groups ("10.01", prefixed by their main
-- group so that a main-group search is a prefix match), 3 the second sub-group list (quality
-- classes), which stands apart from the other two.
CREATE TABLE TB_STOKGRUP (
    GRUP_KODU   TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
    GRUP_ADI    TEXT NOT NULL,
    SEVIYE      INTEGER NOT NULL,
    UST_GRUP    TEXT COLLATE NOCASE,
    SIRA        INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE TB_ARACMARKA (
    ARAC_MARKA  TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
    SIRA        INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE TB_ARACMODEL (
    ARAC_MARKA  TEXT NOT NULL COLLATE NOCASE,
    ARAC_MODEL  TEXT NOT NULL COLLATE NOCASE,
    YIL_BAS     INTEGER,
    YIL_BIT     INTEGER,
    SIRA        INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (ARAC_MARKA, ARAC_MODEL)
);

-- Stock master. List price SATIS_FIAT1; SATIS_FIAT2 the campaign price where one runs.
-- BR1_PAYDA is the minimum order quantity (orders are whole multiples of it), BR2_PAYDA the
-- pieces per case. KULL1S holds the shelf code. ARAMA_* are the comparison forms
-- (af_EngChange) of code, name and maker's code, kept by triggers for fast searches; the codes
-- lose their spaces, dashes, dots and slashes. No netfiyat, miktar, siparis_no or
-- tamamlayici_id here: statements join this table with order and group tables by bare names.
CREATE TABLE TB_STOKSABIT (
    STOK_KODU       TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
    STOK_ADI        TEXT NOT NULL,
    URETICI_KODU    TEXT COLLATE NOCASE,
    MARKA           TEXT COLLATE NOCASE,
    GRUP_KODU       TEXT COLLATE NOCASE,    -- sub group
    KOD_1           TEXT COLLATE NOCASE,    -- main group
    KOD_2           TEXT COLLATE NOCASE,    -- quality class (second sub-group list)
    KOD_3           TEXT COLLATE NOCASE,    -- country of origin
    KOD_4           TEXT COLLATE NOCASE,
    KOD_5           TEXT COLLATE NOCASE,
    OLCU_BR1        TEXT NOT NULL DEFAULT 'ADET',
    OLCU_BR2        TEXT,
    BR1_PAYDA       INTEGER NOT NULL DEFAULT 1,
    BR2_PAYDA       INTEGER NOT NULL DEFAULT 1,
    KDV_ORANI       REAL NOT NULL DEFAULT 20,
    SATIS_FIAT1     REAL NOT NULL DEFAULT 0,
    SATIS_FIAT2     REAL NOT NULL DEFAULT 0,
    ALIS_FIAT1      REAL NOT NULL DEFAULT 0,
    ALIS_FIAT2      REAL NOT NULL DEFAULT 0,
    DOVIZ_FIAT      REAL NOT NULL DEFAULT 0,
    DOVIZ_TIPI      INTEGER NOT NULL DEFAULT 0,     -- TB_DOVIZ.DOVIZ_ID, 0 none
    SATIR_ISKONTO   REAL NOT NULL DEFAULT 0,        -- the product's own line discount
    ISKONTO_KISIT   INTEGER,                        -- NULL: the brand's ceiling applies
    MUADILID        INTEGER NOT NULL DEFAULT 0,     -- equivalence group, 0 none
    ONCEKI_KOD      TEXT COLLATE NOCASE,
    ARAC_MARKA      TEXT,                           -- vehicle makes, for display
    ACIKLAMA        TEXT,
    ACIKLAMA1       TEXT,
    ACIKLAMA2       TEXT,
    KULL1S          TEXT,
    KULL2S          TEXT,
    KULL3S          TEXT,
    KULL4S          TEXT,
    KULL5S          TEXT,
    KULL6S          TEXT,
    KULL7S          TEXT,
    KULL8S          TEXT,
    ASGARI_STOK     REAL NOT NULL DEFAULT 0,
    AZAMI_STOK      REAL NOT NULL DEFAULT 0,
    STOK_PUAN       REAL NOT NULL DEFAULT 0,
    PUAN_DEGER      REAL NOT NULL DEFAULT 0,
    YENI            TEXT NOT NULL DEFAULT 'H',
    WEBDE_GOSTER    INTEGER NOT NULL DEFAULT 1,
    KAYIT_TARIHI    TEXT,
    ARAMA_KODU      TEXT COLLATE NOCASE,
    ARAMA_ADI       TEXT COLLATE NOCASE,
    ARAMA_URETICI   TEXT COLLATE NOCASE
);

-- Vehicles a product fits.
CREATE TABLE TB_STOKARAC (
    STOK_KODU   TEXT NOT NULL COLLATE NOCASE,
    ARAC_MARKA  TEXT NOT NULL COLLATE NOCASE,
    ARAC_MODEL  TEXT NOT NULL COLLATE NOCASE,
    PRIMARY KEY (STOK_KODU, ARAC_MARKA, ARAC_MODEL)
) WITHOUT ROWID;

-- OEM numbers of a product; ARAMA_OEM is the number's comparison form without punctuation.
CREATE TABLE TB_STOKOEM (
    INCKEYNO    INTEGER PRIMARY KEY,
    STOK_KODU   TEXT NOT NULL COLLATE NOCASE,
    OEM_NO      TEXT NOT NULL,
    ARAC_MARKA  TEXT COLLATE NOCASE,
    ARAMA_OEM   TEXT COLLATE NOCASE
);

CREATE TABLE tb_tamamlayici_urun (
    tamamlayici_id  INTEGER PRIMARY KEY,
    aciklama        TEXT NOT NULL
);

CREATE TABLE tb_tamamlayici_urundetay (
    inckeyno        INTEGER PRIMARY KEY,
    tamamlayici_id  INTEGER NOT NULL,
    stok_kodu       TEXT NOT NULL COLLATE NOCASE
);

-- Wrong spellings users type, with the word they mean (both stored normalised).
CREATE TABLE tb_robot (
    inckeyno    INTEGER PRIMARY KEY,
    d_kelime    TEXT NOT NULL COLLATE NOCASE,
    y_kelime    TEXT NOT NULL DEFAULT ''
);

-- External catalogue addresses.
CREATE TABLE TB_KATALOG (
    INCKEYNO        INTEGER PRIMARY KEY,
    katalogisim     TEXT NOT NULL,
    katalogadres    TEXT NOT NULL,
    SIRA            INTEGER NOT NULL DEFAULT 0,
    AKTIF           INTEGER NOT NULL DEFAULT 1
);

------------------------------------------------------------------------------------------------
-- Prices, discounts, campaigns
------------------------------------------------------------------------------------------------

-- General discounts 1-3 of a price condition per brand; MARKA '' holds the rates for brands
-- without a row of their own.
CREATE TABLE TB_KOSULISKONTO (
    KOSUL_KODU  TEXT NOT NULL COLLATE NOCASE,
    MARKA       TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    ISK1        REAL NOT NULL DEFAULT 0,
    ISK2        REAL NOT NULL DEFAULT 0,
    ISK3        REAL NOT NULL DEFAULT 0,
    PRIMARY KEY (KOSUL_KODU, MARKA)
);

-- Campaigns per product: KAMPANYA_TIPI 1 net-price campaign (NET_FIYAT), 2 percentage
-- campaign (ISKONTO_ORANI); EK_ISKONTO is a further campaign discount on top.
CREATE TABLE TB_KAMPANYA (
    STOK_KODU           TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
    KAMPANYA_TIPI       INTEGER NOT NULL,
    ISKONTO_ORANI       REAL NOT NULL DEFAULT 0,
    NET_FIYAT           REAL NOT NULL DEFAULT 0,
    EK_ISKONTO          REAL NOT NULL DEFAULT 0,
    ACIKLAMA            TEXT,
    BASLANGIC_TARIHI    TEXT,
    BITIS_TARIHI        TEXT,
    AKTIF               INTEGER NOT NULL DEFAULT 1
);

-- Former list prices, for the price-change list.
CREATE TABLE TB_FIYATDEGISIM (
    INCKEYNO        INTEGER PRIMARY KEY,
    STOK_KODU       TEXT NOT NULL COLLATE NOCASE,
    ESKI_FIYAT      REAL NOT NULL,
    YENI_FIYAT      REAL NOT NULL,
    DEGISIM_TARIHI  TEXT NOT NULL
);

-- Premium rates of representatives per document kind.
CREATE TABLE TB_PRIM_ORAN (
    TIPI    TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,   -- 'Satis Prim', 'Tahsilat Prim'
    ORAN    REAL NOT NULL
);

------------------------------------------------------------------------------------------------
-- Stock balances and notes
------------------------------------------------------------------------------------------------

-- Quantities in and out per product and depot (balance = in - out), kept current by the
-- triggers on TBLSTHAR. DURUM_KODU, when set, overrides the computed stock state ('3ARA',
-- '4SU', '3MAL'): states that quantities cannot tell.
CREATE TABLE TB_DEPOBAKIYE (
    STOK_KODU   TEXT NOT NULL COLLATE NOCASE,
    DEPO_KODU   INTEGER NOT NULL,
    GIRIS_MIK   REAL NOT NULL DEFAULT 0,
    CIKIS_MIK   REAL NOT NULL DEFAULT 0,
    DURUM_KODU  TEXT,
    PRIMARY KEY (STOK_KODU, DEPO_KODU)
) WITHOUT ROWID;

-- The manufacturer's own stock, as the suppliers report it.
CREATE TABLE TB_TEDARIKCISTOK (
    STOK_KODU   TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
    MIKTAR      REAL NOT NULL DEFAULT 0,
    ACIKLAMA    TEXT,
    GUNCELLEME  TEXT
);

------------------------------------------------------------------------------------------------
-- Baskets, orders, watch lists
------------------------------------------------------------------------------------------------

-- A new row is ticked for ordering (sp_onay 1): only ticked rows count in the totals.
CREATE TABLE tb_sepet (
    inckeyno        INTEGER PRIMARY KEY AUTOINCREMENT,
    cari_kodu       TEXT NOT NULL COLLATE NOCASE,
    stok_kodu       TEXT NOT NULL COLLATE NOCASE,
    miktar          REAL NOT NULL DEFAULT 0,
    plasiyermi      TEXT NOT NULL DEFAULT 'H',
    plasiyer_kodu   TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    terminal_no     INTEGER NOT NULL DEFAULT 1,
    cep_isk         REAL NOT NULL DEFAULT 0,
    kayit_id        TEXT COLLATE NOCASE,
    sp_not          TEXT NOT NULL DEFAULT '',
    OZELFIYAT       REAL NOT NULL DEFAULT 0,
    sp_onay         INTEGER NOT NULL DEFAULT 1,
    kayit_zamani    TEXT NOT NULL DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime'))
);

-- Order headers as sent from the baskets. onaylanmis: H waiting, E transferred to the ERP,
-- X transfer failed (HATAACK says why), S deleted. No cari_isim: the detail window reads the
-- name from tb_carisabit in the same statement.
CREATE TABLE tb_siparis (
    siparis_no          INTEGER PRIMARY KEY AUTOINCREMENT,
    cari_kodu           TEXT NOT NULL COLLATE NOCASE,
    kayit_carikodu      TEXT NOT NULL COLLATE NOCASE,
    tarih               TEXT NOT NULL DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')),
    plasiyermi          TEXT NOT NULL DEFAULT 'H',
    plasiyer_kodu       TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    terminal_no         INTEGER NOT NULL DEFAULT 1,
    gonderen_id         TEXT COLLATE NOCASE,
    kosul_kodu          TEXT COLLATE NOCASE,
    siparis_not         TEXT NOT NULL DEFAULT '',
    brut_toplam         REAL NOT NULL DEFAULT 0,
    iskonto             REAL NOT NULL DEFAULT 0,
    kdv                 REAL NOT NULL DEFAULT 0,
    genel_toplam        REAL NOT NULL DEFAULT 0,
    vade                INTEGER NOT NULL DEFAULT 0,
    genel_isk1o         REAL NOT NULL DEFAULT 0,
    genel_isk2o         REAL NOT NULL DEFAULT 0,
    genel_isk3o         REAL NOT NULL DEFAULT 0,
    genel_isk1t         REAL NOT NULL DEFAULT 0,
    genel_isk2t         REAL NOT NULL DEFAULT 0,
    genel_isk3t         REAL NOT NULL DEFAULT 0,
    SEVKTIPI            TEXT NOT NULL DEFAULT '',   -- balance tracking: BVAR / BYOK
    SEVKFIRMA           TEXT NOT NULL DEFAULT '',   -- shipping type (TB_SEVKTIPI)
    SUBE_KODU           INTEGER NOT NULL DEFAULT 0,
    DEPO_KODU           INTEGER NOT NULL DEFAULT 1,
    ISNAKLIYE           INTEGER NOT NULL DEFAULT 0,
    NAKLIYE_TUTAR       REAL NOT NULL DEFAULT 0,
    ODEME_NO            INTEGER,                    -- the payment request that paid it first
    muhasebe_onay       TEXT NOT NULL DEFAULT 'H',
    onaylanmis          TEXT NOT NULL DEFAULT 'H',
    onaylayan           TEXT COLLATE NOCASE,
    onay_tarih          TEXT,
    aktaran             TEXT COLLATE NOCASE,
    entegre             TEXT NOT NULL DEFAULT 'H',
    entegre_no          TEXT COLLATE NOCASE,
    siparis_yanit       TEXT NOT NULL DEFAULT '',
    HATAACK             TEXT,
    kilitli             TEXT NOT NULL DEFAULT 'H',
    kilit_sifre         TEXT NOT NULL DEFAULT '',
    kilit_aciklama      TEXT NOT NULL DEFAULT '',
    kilit_kullanici     TEXT
);

-- Order lines: isk1-isk6 compounding line discounts, genel_isk1-3 the header's general rates.
-- No alis_fiat1: the order grade joins this table with TB_STOKSABIT by bare names.
CREATE TABLE tb_siparisdetay (
    inckeyno        INTEGER PRIMARY KEY AUTOINCREMENT,
    siparis_no      INTEGER NOT NULL,
    kayit_tarih     TEXT NOT NULL DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')),
    stok_kodu       TEXT NOT NULL COLLATE NOCASE,
    miktar          REAL NOT NULL DEFAULT 0,
    liste_fiat      REAL NOT NULL DEFAULT 0,
    brutfiyat       REAL NOT NULL DEFAULT 0,
    netfiyat        REAL NOT NULL DEFAULT 0,
    kdv_orani       REAL NOT NULL DEFAULT 20,
    isk1            REAL NOT NULL DEFAULT 0,
    isk2            REAL NOT NULL DEFAULT 0,
    isk3            REAL NOT NULL DEFAULT 0,
    isk4            REAL NOT NULL DEFAULT 0,
    isk5            REAL NOT NULL DEFAULT 0,
    isk6            REAL NOT NULL DEFAULT 0,
    cep_isk         REAL NOT NULL DEFAULT 0,
    OZELFIYAT       REAL NOT NULL DEFAULT 0,
    doviz_tipi      INTEGER NOT NULL DEFAULT 0,
    cari_kodu       TEXT NOT NULL COLLATE NOCASE,
    kosul_kodu      TEXT COLLATE NOCASE,
    genel_isk1      REAL NOT NULL DEFAULT 0,
    genel_isk2      REAL NOT NULL DEFAULT 0,
    genel_isk3      REAL NOT NULL DEFAULT 0,
    kayit_id        TEXT COLLATE NOCASE,
    gonderen_id     TEXT COLLATE NOCASE,
    terminal_no     INTEGER NOT NULL DEFAULT 1,
    sp_not          TEXT NOT NULL DEFAULT '',
    DEPO_KODU       INTEGER NOT NULL DEFAULT 1,
    SIRA            INTEGER NOT NULL DEFAULT 0
);

-- Lines of transferred orders still waiting for their waybill.
CREATE TABLE tb_siparis_temp (
    inckeyno        INTEGER PRIMARY KEY,
    siparis_no      INTEGER NOT NULL,
    stok_kodu       TEXT NOT NULL COLLATE NOCASE,
    cari_kodu       TEXT COLLATE NOCASE,
    miktar          REAL NOT NULL DEFAULT 0,
    kayit_zamani    TEXT NOT NULL DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime'))
);

-- Requests to deliver (SEVK) or cancel (IPTAL) the open part of an ERP order line; durum A
-- open, K done. No STOK_BAKIYE, MARKA or STOK_ADI here: the closing lists join this table with
-- the catalogue view by bare names.
CREATE TABLE tb_siparisbakiyeislem (
    inc_key_no          INTEGER PRIMARY KEY AUTOINCREMENT,
    cari_kod            TEXT NOT NULL COLLATE NOCASE,
    islem_tarih         TEXT NOT NULL,
    stok_kodu           TEXT NOT NULL COLLATE NOCASE,
    siparis_no          TEXT NOT NULL COLLATE NOCASE,
    kalan_miktar        REAL NOT NULL DEFAULT 0,
    islem               TEXT NOT NULL,
    durum               TEXT NOT NULL DEFAULT 'A',
    ACIKLAMA            TEXT NOT NULL DEFAULT '',
    KAYITID             TEXT COLLATE NOCASE,
    TERMINALNO          INTEGER NOT NULL DEFAULT 1,
    kapatan_kullanici   TEXT COLLATE NOCASE,
    kapatma_tarihi      TEXT
);

-- Watched products; onay 1 marks a row to be moved into the basket. No stok_adi, stok_durum,
-- MARKA or URETICI_KODU: the arrivals statement reads those from the catalogue view.
CREATE TABLE tb_stoktakiplistesi (
    INCKEYNO        INTEGER PRIMARY KEY AUTOINCREMENT,
    CARI_KODU       TEXT NOT NULL COLLATE NOCASE,
    STOK_KODU       TEXT NOT NULL COLLATE NOCASE,
    MIKTAR          REAL NOT NULL DEFAULT 0,
    onay            INTEGER NOT NULL DEFAULT 0,
    KAYIT_ZAMANI    TEXT NOT NULL DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime'))
);

-- Shipping types offered in the order window; SEVK_DETAY is the cut-off note.
CREATE TABLE TB_SEVKTIPI (
    SEVK_TIPI       TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
    SEVK_ACIKLAMA   TEXT NOT NULL,
    SEVK_DETAY      TEXT NOT NULL DEFAULT '',
    BAYI_GORUR      INTEGER NOT NULL DEFAULT 1,
    PLASIYER_GORUR  INTEGER NOT NULL DEFAULT 1,
    SIRA            INTEGER NOT NULL DEFAULT 0
);

-- Shipping types restricted per customer; a customer without rows gets the general list.
CREATE TABLE TB_CARISEVKTIPI (
    CARI_KOD    TEXT NOT NULL COLLATE NOCASE,
    SEVK_TIPI   TEXT NOT NULL COLLATE NOCASE,
    PRIMARY KEY (CARI_KOD, SEVK_TIPI)
);

------------------------------------------------------------------------------------------------
-- Visits, collections, search log, requests
------------------------------------------------------------------------------------------------

CREATE TABLE TB_ZIYARET (
    inckeyno        INTEGER PRIMARY KEY,
    cari_kod        TEXT NOT NULL COLLATE NOCASE,
    tarih           TEXT NOT NULL,
    giristarih      TEXT,
    cikistarih      TEXT,
    notlar          TEXT NOT NULL DEFAULT '',
    kayit_zamani    TEXT NOT NULL DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime'))
);

CREATE TABLE TB_TAHSILATLISTESI (
    TL_INCKEYNO         INTEGER PRIMARY KEY AUTOINCREMENT,
    TL_CARIKOD          TEXT NOT NULL COLLATE NOCASE,
    TL_TARIH            TEXT NOT NULL,
    TL_TAHSILATSEKLI    TEXT NOT NULL,
    TL_VADE             TEXT,
    TL_MIKTAR           REAL NOT NULL DEFAULT 0,
    TL_NOT              TEXT NOT NULL DEFAULT '',
    TL_KAYDEDEN         TEXT COLLATE NOCASE,
    TL_KAYITZAMANI      TEXT NOT NULL DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime'))
);

-- One row per catalogue search; ID and ZAMANI are the database's.
CREATE TABLE TB_ARAMA (
    ID          INTEGER PRIMARY KEY AUTOINCREMENT,
    KULLID      TEXT NOT NULL COLLATE NOCASE,
    TERMINALNO  INTEGER NOT NULL DEFAULT 1,
    KISIT1      TEXT NOT NULL DEFAULT '',
    SONUC       INTEGER NOT NULL DEFAULT 0,
    AKTIFSURE   REAL NOT NULL DEFAULT 0,
    ZAMANI      TEXT NOT NULL DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime'))
);

CREATE TABLE TB_ISTEKSIKAYET (
    INCKEYNO        INTEGER PRIMARY KEY AUTOINCREMENT,
    CARI_KOD        TEXT NOT NULL COLLATE NOCASE,
    KAYITID         TEXT COLLATE NOCASE,
    MESSAGE         TEXT NOT NULL,
    DURUM           TEXT NOT NULL DEFAULT 'A',
    KAYIT_ZAMANI    TEXT NOT NULL DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime'))
);

------------------------------------------------------------------------------------------------
-- Messages, banners, ticker, notifications
------------------------------------------------------------------------------------------------

-- Messages (TIP 'M') and picture advertisements ('R'). HEDEF_TIPI: 'T' everybody, 'B' dealers,
-- 'P' representatives; HEDEF_KOD narrows to one account or representative. YERI: 'A' shown at
-- login, 'P' by the periodic poll, '' by both. KANAL 2 rows belong to the second poll, which
-- repeats messages a terminal has seen before.
CREATE TABLE TB_REKLAM (
    INCKEYNO            INTEGER PRIMARY KEY AUTOINCREMENT,
    TIP                 TEXT NOT NULL DEFAULT 'M',
    ACIKLAMA            TEXT NOT NULL DEFAULT '',
    RESIM               BLOB,
    HEDEF_TIPI          TEXT NOT NULL DEFAULT 'T',
    HEDEF_KOD           TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    YERI                TEXT NOT NULL DEFAULT '',
    KANAL               INTEGER NOT NULL DEFAULT 1,
    BASLANGIC_TARIHI    TEXT,
    BITIS_TARIHI        TEXT,
    AKTIF               INTEGER NOT NULL DEFAULT 1
);

-- Which terminal saw which message, and when.
CREATE TABLE TB_REKLAMDETAY (
    INCKEYNO        INTEGER PRIMARY KEY AUTOINCREMENT,
    REKLAM_ID       INTEGER NOT NULL,
    TERMINAL_NO     INTEGER NOT NULL,
    MUSTERI_ID      TEXT NOT NULL COLLATE NOCASE,
    GOSTERIM_ZAMANI TEXT NOT NULL DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime'))
);

-- Banners: YER 'L' left, 'R' right top banner, 'F' footer. ISLINK 'A' runs a search for
-- ARAMATEXT / MARKA, 'W' opens LINK.
CREATE TABLE TB_BANNER (
    INCKEYNO        INTEGER PRIMARY KEY,
    YER             TEXT NOT NULL,
    RESIM           BLOB,
    ARAMATEXT       TEXT NOT NULL DEFAULT '',
    MARKA           TEXT NOT NULL DEFAULT '',
    LINK            TEXT NOT NULL DEFAULT '',
    ISLINK          TEXT NOT NULL DEFAULT 'A',
    STOKKODU        TEXT NOT NULL DEFAULT '',
    URETICIKODU     TEXT NOT NULL DEFAULT '',
    SIRA            INTEGER NOT NULL DEFAULT 0,
    AKTIF           INTEGER NOT NULL DEFAULT 1
);

-- Ticker texts; SURE seconds on screen. HEDEF_TIPI as for messages.
CREATE TABLE TB_YURUYENYAZI (
    INCKEYNO    INTEGER PRIMARY KEY,
    YAZI        TEXT NOT NULL,
    SURE        INTEGER NOT NULL DEFAULT 20,
    HEDEF_TIPI  TEXT NOT NULL DEFAULT 'T',
    SIRA        INTEGER NOT NULL DEFAULT 0,
    AKTIF       INTEGER NOT NULL DEFAULT 1
);

-- Notices for representatives; PLASIYER_KODU '' addresses all of them.
CREATE TABLE TB_PLSBILDIRIM (
    INCKEYNO        INTEGER PRIMARY KEY,
    BASLIK          TEXT NOT NULL,
    ACIKLAMA        TEXT NOT NULL,
    PLASIYER_KODU   TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    TARIH           TEXT,
    AKTIF           INTEGER NOT NULL DEFAULT 1
);

------------------------------------------------------------------------------------------------
-- Finance: cheques, bank accounts, points, e-documents, payments
------------------------------------------------------------------------------------------------

-- Cheques and notes received. DURUM: 'P' in the portfolio, 'C' endorsed to CIRO_ISIM,
-- 'T' collected.
CREATE TABLE TB_CEKSENET (
    INCKEYNO        INTEGER PRIMARY KEY,
    CARI_KOD        TEXT NOT NULL COLLATE NOCASE,
    EVRAK_TIPI      TEXT NOT NULL,          -- 'ÇEK' or 'SENET'
    EVRAKNO         TEXT NOT NULL,
    SERINO          TEXT,
    GIRIS_TARIHI    TEXT,
    VADETARIH       TEXT NOT NULL,
    ASIL_BORCLU     TEXT,
    TUTAR           REAL NOT NULL,
    EVRAK_BILGI     TEXT,                   -- bank and branch, or place of issue
    DURUM           TEXT NOT NULL DEFAULT 'P',
    CIRO_TARIH      TEXT,
    CIRO_ISIM       TEXT
);

CREATE TABLE TB_BANKAHESAP (
    INCKEYNO    INTEGER PRIMARY KEY,
    banka_adi   TEXT NOT NULL,
    subesi      TEXT,
    hesap_no    TEXT,
    iban_no     TEXT,
    aciklama    TEXT,
    SIRA        INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE TB_PUAN (
    INCKEYNO    INTEGER PRIMARY KEY,
    CARI_KOD    TEXT NOT NULL COLLATE NOCASE,
    TARIH       TEXT NOT NULL,
    BELGE_NO    TEXT,
    ACIKLAMA    TEXT,
    PUAN        REAL NOT NULL DEFAULT 0
);

-- Electronic documents issued for invoices: TIP 'EFATURA' or 'EARSIV'.
CREATE TABLE TB_EBELGE (
    INCKEYNO    INTEGER PRIMARY KEY,
    BELGE_NO    TEXT NOT NULL COLLATE NOCASE,
    CARI_KOD    TEXT NOT NULL COLLATE NOCASE,
    UUID        TEXT NOT NULL,
    TIP         TEXT NOT NULL,
    TARIH       TEXT
);

-- Payment requests handed to the virtual POS; ODEMENO is the number the payment page opens.
-- DURUM: 'B' waiting, 'O' paid, 'I' given up.
CREATE TABLE tb_snlps_OdemeIstek (
    ODEMENO         INTEGER PRIMARY KEY AUTOINCREMENT,
    CARI_KOD        TEXT NOT NULL COLLATE NOCASE,
    PLASIYERMI      TEXT NOT NULL DEFAULT 'H',
    PLASIYER_KODU   TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    TERMINAL_NO     INTEGER NOT NULL DEFAULT 1,
    TUMU            INTEGER NOT NULL DEFAULT 0,
    SIPARIS_NOT     TEXT NOT NULL DEFAULT '',
    SEVKTIPI        TEXT NOT NULL DEFAULT '',
    SEVKFIRMA       TEXT NOT NULL DEFAULT '',
    GONDEREN_ID     TEXT COLLATE NOCASE,
    NAKLIYE         REAL NOT NULL DEFAULT 0,
    SUBE_KODU       TEXT NOT NULL DEFAULT '',
    DEPO_KODU       TEXT NOT NULL DEFAULT '',
    TUTAR           REAL NOT NULL DEFAULT 0,
    DURUM           TEXT NOT NULL DEFAULT 'B',
    SIPARIS_NO      INTEGER,
    KAYIT_ZAMANI    TEXT NOT NULL DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime'))
);

-- Card payments completed on the payment site; BILDIRILDI marks those already announced to
-- sales support.
CREATE TABLE tb_snlps_Odemeler (
    ISLEMNO             TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
    ODEMENO             INTEGER,
    CARI_KOD            TEXT NOT NULL COLLATE NOCASE,
    ISLEMTARIHI         TEXT NOT NULL,
    BANKAADI            TEXT NOT NULL,
    TAKSITSAYISI        INTEGER NOT NULL DEFAULT 1,
    KARTUZERINDEKIISIM  TEXT,
    KARTNO              TEXT,               -- masked: first six and last four digits
    ONAYKODU            TEXT,
    IPADRES             TEXT,
    TUTAR               REAL NOT NULL,
    KOMISYONLUTUTAR     REAL NOT NULL,
    IS3D                INTEGER NOT NULL DEFAULT 1,
    BILDIRILDI          INTEGER NOT NULL DEFAULT 1
);

CREATE TABLE tb_snlps_DigerOdemeSistemleri (
    INCKEYNO    INTEGER PRIMARY KEY,
    SISTEM_ADI  TEXT NOT NULL COLLATE NOCASE,
    URL         TEXT NOT NULL,
    ISAKTIF     INTEGER NOT NULL DEFAULT 0
);

------------------------------------------------------------------------------------------------
-- ERP tables
------------------------------------------------------------------------------------------------

-- ERP account master (dealers and suppliers). CARI_TIP 'A' customer, 'S' supplier.
CREATE TABLE TBLCASABIT (
    CARI_KOD        TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
    CARI_ISIM       TEXT NOT NULL,
    CARI_TIP        TEXT NOT NULL DEFAULT 'A',
    CARI_ADRES      TEXT,
    CARI_IL         TEXT,
    CARI_ILCE       TEXT,
    CARI_TEL        TEXT,
    EMAIL           TEXT,
    VERGI_DAIRESI   TEXT,
    VERGI_NUMARASI  TEXT,
    PLASIYER_KODU   TEXT COLLATE NOCASE,
    RAPOR_KODU1     TEXT COLLATE NOCASE,
    VADE_GUNU       INTEGER NOT NULL DEFAULT 0
);

-- ERP order headers. FTIRSIP '6' customer order, '7' supplier order. ACIKLAMA carries the
-- order number of tb_siparis the ERP order came from. TIPI 1 and 3 are not open orders.
-- No STHAR_*, FIRMA_*, STOK_*, MARKA, DURUM or ISLEM columns: the closing and merge lists join
-- this table with the order lines and the catalogue view by bare names.
CREATE TABLE TBLSIPAMAS (
    INCKEYNO        INTEGER PRIMARY KEY,
    SUBE_KODU       INTEGER NOT NULL DEFAULT 0,
    FTIRSIP         TEXT NOT NULL,
    FATIRS_NO       TEXT NOT NULL COLLATE NOCASE,
    CARI_KODU       TEXT NOT NULL COLLATE NOCASE,
    TARIH           TEXT NOT NULL,
    TIPI            INTEGER NOT NULL DEFAULT 2,
    KOD1            TEXT,
    KOD2            TEXT,
    ACIKLAMA        TEXT,
    UPDATE_KODU     TEXT,
    PLA_KODU        TEXT COLLATE NOCASE,
    PROJE_KODU      TEXT,
    KOSULKODU       TEXT COLLATE NOCASE,
    ODEMEGUNU       INTEGER NOT NULL DEFAULT 0,
    ODEMETARIHI     TEXT,
    SIPARIS_TEST    TEXT,
    FIYATTARIHI     TEXT,
    KAYITTARIHI     TEXT,
    DUZELTMETARIHI  TEXT,
    KAYITYAPANKUL   TEXT,
    KDV_DAHILMI     TEXT NOT NULL DEFAULT 'H',
    BRUTTUTAR       REAL NOT NULL DEFAULT 0,
    SAT_ISKT        REAL NOT NULL DEFAULT 0,
    GEN_ISK1T       REAL NOT NULL DEFAULT 0,
    GEN_ISK2T       REAL NOT NULL DEFAULT 0,
    GEN_ISK3T       REAL NOT NULL DEFAULT 0,
    GEN_ISK1O       REAL NOT NULL DEFAULT 0,
    GEN_ISK2O       REAL NOT NULL DEFAULT 0,
    GEN_ISK3O       REAL NOT NULL DEFAULT 0,
    FAT_ALTM1       REAL NOT NULL DEFAULT 0,    -- freight
    FAT_ALTM2       REAL NOT NULL DEFAULT 0,
    KDV             REAL NOT NULL DEFAULT 0,
    GENELTOPLAM     REAL NOT NULL DEFAULT 0,
    FATKALEM_ADEDI  INTEGER NOT NULL DEFAULT 0
);

-- ERP order lines. STHAR_ACIKLAMA and STHAR_CARIKOD carry the customer; FIRMA_DOVTUT is the
-- quantity delivered so far and FIRMA_DOVMAL the free goods delivered. STHAR_HTUR 'H' open,
-- 'K' closed; STHAR_GCKOD 'C' customer order, 'G' supplier order. STHAR_SATISK holds the first
-- discount rate divided by 100 000, the others are plain percentages.
CREATE TABLE TBLSIPATRA (
    INCKEYNO        INTEGER PRIMARY KEY,
    SUBE_KODU       INTEGER NOT NULL DEFAULT 0,
    DEPO_KODU       INTEGER NOT NULL DEFAULT 1,
    STHAR_FTIRSIP   TEXT NOT NULL,
    FISNO           TEXT NOT NULL COLLATE NOCASE,
    STRA_SIPKONT    INTEGER NOT NULL DEFAULT 1,
    STOK_KODU       TEXT NOT NULL COLLATE NOCASE,
    STHAR_ACIKLAMA  TEXT COLLATE NOCASE,
    STHAR_CARIKOD   TEXT COLLATE NOCASE,
    STHAR_TARIH     TEXT NOT NULL,
    STHAR_TESTAR    TEXT,
    STHAR_GCKOD     TEXT NOT NULL,
    STHAR_HTUR      TEXT NOT NULL DEFAULT 'H',
    STHAR_GCMIK     REAL NOT NULL DEFAULT 0,
    STHAR_GCMIK2    REAL NOT NULL DEFAULT 0,
    STHAR_MALFISK   REAL NOT NULL DEFAULT 0,
    FIRMA_DOVTUT    REAL NOT NULL DEFAULT 0,
    FIRMA_DOVMAL    REAL NOT NULL DEFAULT 0,
    KKMALF          REAL NOT NULL DEFAULT 0,
    STHAR_NF        REAL NOT NULL DEFAULT 0,
    STHAR_BF        REAL NOT NULL DEFAULT 0,
    STHAR_KDV       REAL NOT NULL DEFAULT 20,
    STHAR_SATISK    REAL NOT NULL DEFAULT 0,
    STHAR_SATISK2   REAL NOT NULL DEFAULT 0,
    STRA_SATISK3    REAL NOT NULL DEFAULT 0,
    STRA_SATISK4    REAL NOT NULL DEFAULT 0,
    STRA_SATISK5    REAL NOT NULL DEFAULT 0,
    STRA_SATISK6    REAL NOT NULL DEFAULT 0,
    STHAR_DOVTIP    INTEGER NOT NULL DEFAULT 0,
    STHAR_DOVFIAT   REAL NOT NULL DEFAULT 0,
    STHAR_ODEGUN    INTEGER NOT NULL DEFAULT 0,
    VADE_TARIHI     TEXT,
    KOSULKODU       TEXT COLLATE NOCASE,
    EKALAN1         TEXT,
    PLASIYER_KODU   TEXT COLLATE NOCASE,
    PROJE_KODU      TEXT,
    L_YEDEK9        INTEGER NOT NULL DEFAULT 0,
    C_YEDEK6        TEXT
);

-- ERP invoice and waybill headers. FTIRSIP '1' sales invoice, '2' purchase (or return)
-- invoice, '3' sales waybill, '4' purchase waybill. TIPI 1 closed, 2 open, 3 sundry, 4 return,
-- 5 scrap return. No CARI_KOD, CARI_ISIM, ADRES1, IL or ILCE: the invoice window reads those
-- from tb_carisabit next to TBLFATUIRS.*.
CREATE TABLE TBLFATUIRS (
    INCKEYNO        INTEGER PRIMARY KEY,
    SUBE_KODU       INTEGER NOT NULL DEFAULT 0,
    FTIRSIP         TEXT NOT NULL,
    FATIRS_NO       TEXT NOT NULL COLLATE NOCASE,
    CARI_KODU       TEXT NOT NULL COLLATE NOCASE,
    TARIH           TEXT NOT NULL,
    TIPI            INTEGER NOT NULL DEFAULT 2,
    KOD1            TEXT,
    KOD2            TEXT,
    ACIKLAMA        TEXT,
    PLA_KODU        TEXT COLLATE NOCASE,
    PROJE_KODU      TEXT,
    KOSULKODU       TEXT COLLATE NOCASE,
    KDV_DAHILMI     TEXT NOT NULL DEFAULT 'H',
    ODEMEGUNU       INTEGER NOT NULL DEFAULT 0,
    ODEMETARIHI     TEXT,
    SIPARIS_TEST    TEXT,
    FIYATTARIHI     TEXT,
    KAYITTARIHI     TEXT,
    DUZELTMETARIHI  TEXT,
    KAYITYAPANKUL   TEXT,
    IRSALIYE_NO     TEXT,
    IRSALIYE_TARIH  TEXT,
    FATURA_NO       TEXT,       -- for a waybill: the invoice that took it over
    UPDATE_KODU     TEXT,
    BRUTTUTAR       REAL NOT NULL DEFAULT 0,
    SAT_ISKT        REAL NOT NULL DEFAULT 0,
    GEN_ISK1T       REAL NOT NULL DEFAULT 0,
    GEN_ISK2T       REAL NOT NULL DEFAULT 0,
    GEN_ISK3T       REAL NOT NULL DEFAULT 0,
    GEN_ISK1O       REAL NOT NULL DEFAULT 0,
    GEN_ISK2O       REAL NOT NULL DEFAULT 0,
    GEN_ISK3O       REAL NOT NULL DEFAULT 0,
    FAT_ALTM1       REAL NOT NULL DEFAULT 0,
    FAT_ALTM2       REAL NOT NULL DEFAULT 0,
    KDV             REAL NOT NULL DEFAULT 0,
    GENELTOPLAM     REAL NOT NULL DEFAULT 0,
    FATKALEM_ADEDI  INTEGER NOT NULL DEFAULT 0
);

-- Free-text fields of ERP documents (FKOD: the document kind, as FTIRSIP).
CREATE TABLE TBLFATUEK (
    SUBE_KODU   INTEGER NOT NULL DEFAULT 0,
    FKOD        TEXT NOT NULL,
    FATIRSNO    TEXT NOT NULL COLLATE NOCASE,
    CKOD        TEXT NOT NULL COLLATE NOCASE,
    ACIK1       TEXT,
    ACIK2       TEXT,
    ACIK3       TEXT,
    ACIK4       TEXT,
    ACIK5       TEXT,
    ACIK6       TEXT,
    ACIK7       TEXT,
    ACIK8       TEXT,
    ACIK9       TEXT,
    ACIK10      TEXT,
    ACIK11      TEXT,
    ACIK12      TEXT,
    ACIK13      TEXT,
    ACIK14      TEXT,
    ACIK15      TEXT,
    ACIK16      TEXT,
    PRIMARY KEY (SUBE_KODU, FKOD, FATIRSNO, CKOD)
);

-- ERP stock movements of invoices and waybills. STHAR_HTUR 'J' document line, 'A' opening
-- balance, 'N' internal (never listed); STHAR_BGTIP 'F' invoice, 'I' waybill; STHAR_ACIKLAMA
-- is the account; STHAR_SIPNUM and STRA_SIPKONT point at the order line delivered. No STOK_ADI,
-- URETICI_KODU or KULL1S: the invoice lines read them from the catalogue view.
CREATE TABLE TBLSTHAR (
    INCKEYNO        INTEGER PRIMARY KEY,
    SUBE_KODU       INTEGER NOT NULL DEFAULT 0,
    DEPO_KODU       INTEGER NOT NULL DEFAULT 1,
    STOK_KODU       TEXT NOT NULL COLLATE NOCASE,
    FISNO           TEXT NOT NULL COLLATE NOCASE,
    SIRA            INTEGER NOT NULL DEFAULT 1,
    STHAR_FTIRSIP   TEXT NOT NULL,
    STHAR_BGTIP     TEXT NOT NULL DEFAULT 'F',
    STHAR_HTUR      TEXT NOT NULL DEFAULT 'J',
    STHAR_GCKOD     TEXT NOT NULL,
    STHAR_GCMIK     REAL NOT NULL DEFAULT 0,
    STHAR_GCMIK2    REAL NOT NULL DEFAULT 0,
    STHAR_TARIH     TEXT NOT NULL,
    STHAR_TESTAR    TEXT,
    STHAR_ACIKLAMA  TEXT COLLATE NOCASE,
    STHAR_CARIKOD   TEXT COLLATE NOCASE,
    STHAR_NF        REAL NOT NULL DEFAULT 0,
    STHAR_BF        REAL NOT NULL DEFAULT 0,
    LISTE_FIAT      REAL NOT NULL DEFAULT 0,
    STHAR_KDV       REAL NOT NULL DEFAULT 20,
    STHAR_SATISK    REAL NOT NULL DEFAULT 0,
    STHAR_SATISK2   REAL NOT NULL DEFAULT 0,
    STRA_SATISK3    REAL NOT NULL DEFAULT 0,
    STRA_SATISK4    REAL NOT NULL DEFAULT 0,
    STRA_SATISK5    REAL NOT NULL DEFAULT 0,
    STRA_SATISK6    REAL NOT NULL DEFAULT 0,
    STHAR_MALFISK   REAL NOT NULL DEFAULT 0,
    STHAR_DOVTIP    INTEGER NOT NULL DEFAULT 0,
    STHAR_DOVFIAT   REAL NOT NULL DEFAULT 0,
    STHAR_ODEGUN    INTEGER NOT NULL DEFAULT 0,
    VADE_TARIHI     TEXT,
    STHAR_SIPNUM    TEXT COLLATE NOCASE,
    STRA_SIPKONT    INTEGER,
    STHAR_SIP_TURU  TEXT,
    IRSALIYE_NO     TEXT,
    IRSALIYE_TARIH  TEXT,
    PLASIYER_KODU   TEXT COLLATE NOCASE,
    PROJE_KODU      TEXT,
    EKALAN          TEXT
);

-- ERP account movements. HAREKET_TURU: 'A' opening balance, 'B' sales invoice, 'C' return
-- invoice, 'D' cash, 'E' cheque, 'F' promissory note, 'G' bank transfer, 'K' credit card,
-- 'V' offset.
CREATE TABLE TBLCAHAR (
    INC_KEY_NUMBER  INTEGER PRIMARY KEY,
    SUBE_KODU       INTEGER NOT NULL DEFAULT 0,
    CARI_KOD        TEXT NOT NULL COLLATE NOCASE,
    TARIH           TEXT NOT NULL,
    VADE_TARIHI     TEXT,
    BELGE_NO        TEXT COLLATE NOCASE,
    ACIKLAMA        TEXT,
    HAREKET_TURU    TEXT NOT NULL,
    BORC            REAL NOT NULL DEFAULT 0,
    ALACAK          REAL NOT NULL DEFAULT 0,
    PLASIYER_KODU   TEXT COLLATE NOCASE,
    KAYIT_TARIHI    TEXT
);

-- ERP documents attached to a code; pictures of a product carry the stock code in KOD and
-- the file content in BILGI.
CREATE TABLE TBLEVRAK (
    INCKEYNO        INTEGER PRIMARY KEY,
    KOD             TEXT NOT NULL COLLATE NOCASE,
    DOSYAADI        TEXT NOT NULL,
    BILGI           BLOB,
    SIRA            INTEGER NOT NULL DEFAULT 1,
    KAYIT_TARIHI    TEXT
);

-- Free-text stock notes, one per product.
CREATE TABLE TBLSTOKBIL (
    STOK_KODU   TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
    BILGI       TEXT NOT NULL DEFAULT ''
);

-- ERP document parameters per branch; C_YEDEK16 'E' applies the customers' condition codes.
CREATE TABLE TBLSFATUPRM (
    SUBE_KODU   INTEGER NOT NULL PRIMARY KEY,
    C_YEDEK16   TEXT NOT NULL DEFAULT 'H',
    SIP_SERI    TEXT,
    IRS_SERI    TEXT,
    FAT_SERI    TEXT
);
