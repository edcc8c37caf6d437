/*
 * Builds the demo company database once in a temporary folder, opens it with the server functions
 * registered, and then checks it in several ways. Every table, view and column the client reads
 * must exist. The client's statements must prepare and find the demo data they promise. Row counts
 * and stock states must fall within set ranges. Prices, searches, triggers, dates and logins must
 * follow their rules. The build must be repeatable and must leave nothing behind when it fails.
 * Every query goes through rows or value, which first pass the text through embedded, so
 * statements written in server syntax run on SQLite. The two tests that write do so inside a
 * transaction and roll it back.
 */
#include "companydb/DemoDatabase.h"
#include "companydb/ServerFunctions.h"
#include "core/AppError.h"
#include "core/Clock.h"
#include "core/OwnBase64.h"
#include "core/Utilities.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QtTest>
#include <sqlite3.h>

namespace {

// What the client reads from the company database: every table and view it names, with the
// columns its statements and result fields use. This is the contract the reference database
// keeps; names compare case-insensitively, as on the server.
struct ContractEntry {
    // The table or view name as the client spells it. SQLite resolves names without regard to
    // case, so the spelling's case does not matter.
    const char *object;
    // Column names separated by spaces. contract_data splits them, skipping empty parts, into one
    // list for each row.
    const char *columns;
};

// Each entry becomes one data row of contract. A missing object fails its row, and so does any
// missing column, with the missing names listed in the message.
const ContractEntry kContract[] = {
    {"tb_ayarlar",
     "teccat_adres VTSUNUCU_ADRES VTSUNUCU_USER vtsunucu_dbase VTSUNUCU_PASSWORD WEBADRESI SERINO "
     "VERSIYON ISK1NAME ISK2NAME ISK3NAME ISK4NAME ISK5NAME ISK6NAME ISK7NAME KMPISKONTOSU "
     "CEPISKNAME FATURA_MESAJ TUM_MESAJ PRG_BASLIK SIPARIS_LIMITMESAJ KARGO_LIMITMESAJ VADE_MESAJ "
     "PROJE_KODU AKTARIM_TIPI DEK_SERINO SANALPOS_WEB_ADRESYENI DOVIZ_ISVISIBLE HDOKUM_ISPASSWORD "
     "ISIRSALIYE FATURA_KILIT ISSEPETSORGU ISPRINTCHECK TUM_KILIT ISMINSIPARIS ISPLSCHANGE "
     "IS_SIPARISLIMIT IS_KARGOLIMIT YASLANDIRMA IRSALIYE_OZELDIZAYN ISSIPARISBAKIYE WEBOEM "
     "VADE_UYARI ISBAKIYETAKIBI ISKALEMNOT COKLUCARI IS_PROJE IS_AKTARIM MUADILVARYOK "
     "EKRAN_KARARTMA MUADIL_AYRIEKRAN IS_COKLUSUBE PUAN_AKTIF PUAN_URUN MUADILCOKLUEKLEME "
     "SIPARIS_DEGISIM SIPARIS_ISKONTODEGISTIREMESIN SANALPOS_EXTERNAL SANALPOS_ISACTIVE YAZIHIZI "
     "SIPARIS_LIMITTUTAR KARGO_LIMITTUTAR VADE_ALTLIMIT BANNER_SURE BANNER_TEKRAR YAZI_TEKRAR "
     "VADE_GECMISGUN SERIOTOGELSIN MUHASEBEONAY YASLANDIRMACIKSIN MUADILGELSIN SIPARIS_UYARISI "
     "ISKATALOG KATALOG_NAME PRG_BILGI MUSTERIISIM YURUYENYAZI POS_IMAGE ALTBANNER FIYATSEKMESI "
     "USTBANNER SUBE_KODU DEPO_KODU SUBE_ADI"},
    {"TB_SUBELER", "SUBE_KODU DEPO_KODU SUBE_ADI"},
    {"TB_DOVIZ", "DOVIZ_ID DOVIZ_DEGER"},
    {"TB_PLSKAYIT", "KOD ACIKLAMA CEPTEL EMAIL"},
    {"TB_CARIYETKI",
     "CARIKOD TERMINALNO SIPARIS_GECME HAREKET_GORME YASLANDIRMA_GORME POS_KULLANIM "
     "BEKLEMEVRAK_GORME ENCOKSATAN_GORME REPXPERT_GORME"},
    {"tb_carisabit",
     "cari_kod cari_isim adres1 il ilce KOSUL_KODU PLASIYER_KODU CARICARPAN sifre1 sifre2 sifre3 "
     "sifre4 sifre5 sifre6 sifre7 sifre8 kl_baslik kl_carpan kl_resim kl_stok_kodu kl_stok_adi "
     "kl_marka kl_arac kl_TedarikciDurum kl_birim kl_min_siparisadet kl_stok_durumu kl_bakiye "
     "kl_liste_fiyati kl_ureticikodu kl_stoknot kl_isk1 kl_isk2 kl_isk3 kl_isk4 kl_isk5 kl_isk6 "
     "kl_isk7 kl_net_maliyet kl_kdv_dahil_net_maliyet kl_sizin_fiyatiniz kl_muadil kl_tamamlayici "
     "kl_kampanya_fiyati kl_rafkodu kl_kampanya kl_dovizfiat kl_doviztipi KL_KOLIADEDI"},
    {"tb_plasiyer",
     "plasiyer_giris_kodu sifre kl_baslik kl_carpan kl_resim kl_stok_kodu kl_stok_adi kl_marka "
     "kl_arac kl_TedarikciDurum kl_birim kl_min_siparisadet kl_stok_durumu kl_bakiye "
     "kl_liste_fiyati kl_ureticikodu kl_stoknot kl_isk1 kl_isk2 kl_isk3 kl_isk4 kl_isk5 kl_isk6 "
     "kl_isk7 kl_net_maliyet kl_kdv_dahil_net_maliyet kl_sizin_fiyatiniz kl_muadil kl_tamamlayici "
     "kl_kampanya_fiyati kl_rafkodu kl_kampanya kl_dovizfiat kl_doviztipi KL_KOLIADEDI"},
    {"VW_CARI",
     "cari_kod cari_isim adres1 il ilce tel1 cari_durumu AYNICARI IS_KARGOLIMIT KOSUL_KODU"},
    {"VW_CARIBAKIYE", "cari_kod cari_isim tel1 il ilce BAKIYE_R PLASIYER_KODU Kosul_Kodu"},
    {"vw_liste",
     "stok_kodu stok_adi grup_kodu kod_1 kod_2 MUADIL_GRUP MARKA URETICI_KODU stok_durum "
     "STOK_BAKIYE"},
    {"vw_pls_aciksepet", "cari_kodu cari_isim ilce il PLASIYER_KODU KALEMADET TUTAR"},
    {"vw_musteri_aciksepet",
     "cari_kodu cari_isim ilce il PLASIYER_KODU KAYITTARIH KALEMADET TUTAR"},
    {"VW_SIPARIS_TESLIM", "sipno cari_kod cari_isim Tarih"},
    {"VW_MUSTERI_SIPARIS", "FATIRS_NO CARI_KOD CARI_ISIM TARIH"},
    {"VW_MARKA", "MARKA"},
    {"TB_TAMAMLAYICI_URUN", "TAMAMLAYICI_ID ACIKLAMA"},
    {"tb_tamamlayici_urundetay", "tamamlayici_id stok_kodu"},
    {"vw_tamamlayici_grupstok", "stok_kodu aciklama tamamlayici_id"},
    {"TB_ARAMA", "ID KULLID TERMINALNO KISIT1 SONUC AKTIFSURE ZAMANI"},
    {"TBLEVRAK", "KOD DOSYAADI BILGI"},
    {"TBLSTOKBIL", "STOK_KODU BILGI"},
    {"TB_STOKSABIT", "STOK_KODU Stok_adi MUADILID ONCEKI_KOD alis_fiat1"},
    {"TB_STOKTABLO", "SIRKET YIL"},
    {"tb_robot", "inckeyno d_kelime y_kelime"},
    {"tb_sepet",
     "inckeyno cari_kodu stok_kodu miktar plasiyermi plasiyer_kodu terminal_no cep_isk kayit_id "
     "sp_not OZELFIYAT sp_onay kayit_zamani"},
    {"VW_SATIS",
     "STOK_KODU CARI_KOD LISTE_FIAT STOK_DURUM STOK_DURUM1 STOK_DURUM2 TSTOKDURUM STOK_ADI "
     "BR1_PAYDA OLCU_BR1 BR2_PAYDA IMG ORAN1 ORAN2 ORAN3 ORAN4 ORAN5 ORAN6 ORAN7 KDV_ORANI"},
    {"tb_siparis",
     "siparis_no cari_kodu kayit_carikodu tarih plasiyermi plasiyer_kodu kosul_kodu siparis_not "
     "brut_toplam iskonto kdv genel_toplam vade genel_isk1o genel_isk2o genel_isk3o genel_isk1t "
     "genel_isk2t genel_isk3t SEVKTIPI SEVKFIRMA SUBE_KODU DEPO_KODU ISNAKLIYE NAKLIYE_TUTAR "
     "muhasebe_onay onaylanmis onaylayan onay_tarih aktaran entegre entegre_no siparis_yanit "
     "HATAACK kilitli kilit_sifre kilit_aciklama kilit_kullanici"},
    {"tb_siparisdetay",
     "inckeyno siparis_no kayit_tarih stok_kodu miktar netfiyat brutfiyat kdv_orani isk1 isk2 "
     "isk3 isk4 isk5 isk6 liste_fiat doviz_tipi cari_kodu kosul_kodu genel_isk1 genel_isk2 "
     "genel_isk3 kayit_id gonderen_id terminal_no sp_not"},
    {"tb_siparis_temp", "siparis_no stok_kodu"},
    {"tb_siparisbakiyeislem",
     "inc_key_no cari_kod islem_tarih stok_kodu siparis_no kalan_miktar islem durum ACIKLAMA "
     "KAYITID TERMINALNO kapatan_kullanici kapatma_tarihi"},
    {"tb_stoktakiplistesi", "INCKEYNO CARI_KODU STOK_KODU MIKTAR onay"},
    {"TB_ZIYARET", "cari_kod tarih giristarih cikistarih notlar"},
    {"TB_TAHSILATLISTESI",
     "TL_INCKEYNO TL_CARIKOD TL_TARIH TL_TAHSILATSEKLI TL_VADE TL_MIKTAR TL_NOT TL_KAYDEDEN"},
    {"TB_REKLAMDETAY", "REKLAM_ID TERMINAL_NO MUSTERI_ID GOSTERIM_ZAMANI"},
    {"TB_ISTEKSIKAYET", "CARI_KOD KAYITID MESSAGE"},
    {"tb_snlps_DigerOdemeSistemleri", "ISAKTIF SISTEM_ADI URL"},
    {"TBLCAHAR", "cari_kod borc alacak"},
    {"TBLCASABIT", "CARI_KOD CARI_IL CARI_ILCE"},
    {"TBLSFATUPRM", "SUBE_KODU C_YEDEK16"},
    {"TBLSIPAMAS", "FATIRS_NO FTIRSIP CARI_KODU TARIH TIPI KOD2 ACIKLAMA UPDATE_KODU"},
    {"TBLSIPATRA",
     "INCKEYNO FISNO STOK_KODU STHAR_TARIH STHAR_TESTAR STHAR_GCMIK STHAR_GCMIK2 STHAR_GCKOD "
     "STHAR_HTUR STHAR_FTIRSIP STHAR_ACIKLAMA STHAR_CARIKOD STHAR_MALFISK FIRMA_DOVTUT "
     "FIRMA_DOVMAL KKMALF L_YEDEK9 C_YEDEK6 SUBE_KODU DEPO_KODU STRA_SIPKONT STHAR_BF STHAR_NF "
     "STHAR_SATISK STHAR_SATISK2 STRA_SATISK3 STRA_SATISK4 STRA_SATISK5 STRA_SATISK6 KOSULKODU "
     "EKALAN1 VADE_TARIHI STHAR_ODEGUN"},
    {"TBLFATUIRS",
     "FATIRS_NO CARI_KODU TARIH FTIRSIP SUBE_KODU TIPI KDV_DAHILMI KOD1 KOD2 ACIKLAMA KAYITTARIHI "
     "KOSULKODU FATKALEM_ADEDI BRUTTUTAR SAT_ISKT GEN_ISK1T GEN_ISK2T GEN_ISK3T GEN_ISK1O "
     "GEN_ISK2O GEN_ISK3O FAT_ALTM1 FAT_ALTM2 ODEMEGUNU ODEMETARIHI KDV GENELTOPLAM"},
    {"TBLFATUEK",
     "SUBE_KODU FKOD FATIRSNO CKOD ACIK1 ACIK2 ACIK3 ACIK4 ACIK5 ACIK6 ACIK7 ACIK8 ACIK9 ACIK10 "
     "ACIK11 ACIK12 ACIK13 ACIK14"},
    {"TBLSTHAR",
     "INCKEYNO STOK_KODU FISNO SIRA STHAR_GCMIK STHAR_GCKOD STHAR_TARIH IRSALIYE_NO "
     "IRSALIYE_TARIH "
     "SUBE_KODU STHAR_NF STHAR_BF STHAR_ACIKLAMA STHAR_SATISK STHAR_MALFISK STHAR_KDV "
     "STRA_SATISK5 "
     "STHAR_FTIRSIP STHAR_DOVFIAT STHAR_DOVTIP STHAR_SATISK2 LISTE_FIAT STHAR_HTUR STHAR_ODEGUN "
     "STRA_SATISK3 STRA_SATISK4 STHAR_BGTIP STHAR_SIPNUM STHAR_CARIKOD STHAR_SIP_TURU "
     "STRA_SATISK6 "
     "PLASIYER_KODU EKALAN"},
    {"ZEV_VW_STOKSABIT", "STOK_KODU STOK_ADI STOK_BAKIYE"},
    {"ZEV_VW_STOKBAKIYE", "STOK_KODU STOK_ADI URETICI_KODU GRUP_KODU KULL1S DEPO1"},
    {"SIPATRA", "FISNO STOK_KODU STRA_SIPKONT STHAR_ACIKLAMA STHAR_GCKOD STHAR_HTUR"},
    {"STHAR", "STHAR_SIPNUM STOK_KODU STRA_SIPKONT STHAR_GCKOD STHAR_SIP_TURU"},
};

// The few rewrites the embedded engine's statement adapter makes to these statements: schema
// prefixes and locking hints go, T-SQL functions SQLite lacks become their equivalents.
QString embedded(QString sql) {
    // The word boundary before dbo means only a standalone prefix matches, not the end of a longer
    // name ending in dbo.
    static const QRegularExpression schema(QStringLiteral("\\bdbo\\."),
                                           QRegularExpression::CaseInsensitiveOption);
    // Matches WITH(NOLOCK) and WITH (NOLOCK) with any spacing inside. SQLite has no table hints,
    // so the whole hint is removed.
    static const QRegularExpression hint(QStringLiteral("WITH\\s*\\(\\s*NOLOCK\\s*\\)"),
                                         QRegularExpression::CaseInsensitiveOption);
    // Only the function name and its opening parenthesis are replaced. The arguments and the
    // closing parenthesis stay as they were, which works because ifnull takes the same two
    // arguments.
    static const QRegularExpression isNull(QStringLiteral("\\bISNULL\\s*\\("),
                                           QRegularExpression::CaseInsensitiveOption);
    // Handles only RIGHT(expr,n) where the first argument contains no comma or parenthesis and the
    // count is a plain number. For example, RIGHT(DOSYAADI,3) becomes substr(DOSYAADI,-3), the
    // last three characters. A nested call is left unchanged.
    static const QRegularExpression right(QStringLiteral("\\bRIGHT\\(([^,()]+),(\\d+)\\)"),
                                          QRegularExpression::CaseInsensitiveOption);
    // After this rewrite, a statement using GETDATE prepares only if af_GetDate exists on the
    // connection.
    static const QRegularExpression now(QStringLiteral("\\bGETDATE\\(\\)"),
                                        QRegularExpression::CaseInsensitiveOption);
    sql.replace(schema, QString());
    sql.replace(hint, QString());
    sql.replace(isNull, QStringLiteral("ifnull("));
    // The first backreference keeps the expression. The second becomes a negative start, so substr
    // counts from the end of the value.
    sql.replace(right, QStringLiteral("substr(\\1,-\\2)"));
    sql.replace(now, QStringLiteral("af_GetDate()"));
    return sql;
}

// The open lines of one ERP order, as the order-closing window lists them; the brand list is
// the same statement with three changes.
const char *const kClosingByOrder = R"(
        SELECT CASE WHEN TBLSIPATRA.STHAR_HTUR = 'K' THEN 'Kapalı' WHEN TBLSIPATRA.STHAR_HTUR =
        'H' THEN 'Açık' END AS SIPDURUM,TBLSIPATRA.*,(STHAR_SATISK*100000) AS STHAR_SATISK1,
        TBLSIPAMAS.TIPI,TBLSIPAMAS.KOD2,TBLSIPAMAS.ACIKLAMA,VW_LISTE.STOK_ADI,FIRMA_DOVTUT AS
        TESLIMMIK, CASE WHEN (STHAR_GCMIK-FIRMA_DOVTUT)> STOK_BAKIYE THEN STOK_BAKIYE ELSE
        (STHAR_GCMIK-FIRMA_DOVTUT) END AS KESILECEKMIK,(STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK,
        STOK_BAKIYE AS BAKIYE FROM TBLSIPAMAS,VW_LISTE,TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU
        =:SUBE_KODU) AND (STHAR_HTUR = 'H') AND (ISNULL(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y')
        AND ((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> 3)) AND (TBLSIPATRA.STOK_KODU =
        VW_LISTE.STOK_KODU) AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR
        (STHAR_MALFISK <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <>
        FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1))) AND
        (TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO) AND (TBLSIPATRA.STHAR_FTIRSIP =
        TBLSIPAMAS.FTIRSIP) AND (TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU) AND (
        ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND (TBLSIPATRA.FISNO=:FISNO) ORDER BY
        TBLSIPATRA.FISNO,TBLSIPATRA.STRA_SIPKONT)";

// Derives the brand statement from the order statement with three regex replacements. The STOK_ADI
// column loses its view prefix, the order-number condition becomes a brand condition bound to
// :MKOD, and the branch parameter is renamed to :SUBEKODU. If any pattern no longer matches, an
// empty string comes back rather than a partly changed statement.
QString closingByBrand() {
    QString sql = QString::fromUtf8(kClosingByOrder);
    const struct {
        const char *pattern;
        const char *replacement;
    } changes[] = {
        {"VW_LISTE\\.STOK_ADI,\\s*FIRMA_DOVTUT", "STOK_ADI,FIRMA_DOVTUT"},
        {"\\(TBLSIPATRA\\.FISNO=:FISNO\\)", "(MARKA =:MKOD)"},
        {"\\(TBLSIPATRA\\.SUBE_KODU\\s*=:SUBE_KODU\\)", "(TBLSIPATRA.SUBE_KODU =:SUBEKODU)"},
    };
    for (const auto &change : changes) {
        // The branch pattern uses \s*, so it still matches across the line break that the raw
        // string has between SUBE_KODU and =:SUBE_KODU.
        const QRegularExpression pattern(QString::fromLatin1(change.pattern));
        // The match is checked before replacing. A change to kClosingByOrder that breaks one
        // pattern then gives an empty result instead of a silently unchanged condition.
        if (!sql.contains(pattern))
            return {};
        sql.replace(pattern, QString::fromLatin1(change.replacement));
    }
    return sql;
}

// Finalizes a prepared statement when its owner goes out of scope, so an early return or a failed
// QVERIFY does not leave it open. sqlite3_finalize accepts a null pointer.
struct StatementDeleter {
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

using Row = QVariantMap;

} // namespace

// The reference company database as the demo build leaves it: the client's contract of
// tables, views and columns, the client's own statements, the amount and the kinds of demo
// data, the documented logins, the server functions on real data, the triggers, and the build
// itself (deterministic, atomic).
class TestDemoDatabase : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void contract_data();
    void contract();
    void clientStatementsCompile_data();
    void clientStatementsCompile();
    void clientStatementsFindTheDemoData();
    void rowCounts_data();
    void rowCounts();
    void everyStockState_data();
    void everyStockState();
    void pricesCompoundPerCondition();
    void turkishSearchesFindProducts_data();
    void turkishSearchesFindProducts();
    void codeSearchesIgnorePunctuation();
    void demoLogins_data();
    void demoLogins();
    void documentedAccounts();
    void serverLookups();
    // Slots run in the order they are declared. The two tests that write roll back before
    // buildIsDeterministicAndReplacesTheFile hashes the built file.
    void triggersKeepDerivedValues();
    void erpStatementsReachTheTables();
    void historyCoversTwoYears();
    void datesInStoredForm_data();
    void datesInStoredForm();
    void buildIsDeterministicAndReplacesTheFile();
    void failedBuildLeavesNoFile_data();
    void failedBuildLeavesNoFile();

private:
    // Runs one statement after the embedded rewrite, binds named parameters, and returns each row
    // as a map from the upper-cased column name to its value. On a prepare or step error it prints
    // a warning and returns the rows read so far.
    QList<Row> rows(const QString &sql, const QVariantMap &parameters = {});
    // Returns the first value of the first row. When there is no row, it returns a marker text
    // that no expected value equals.
    QVariant value(const QString &sql, const QVariantMap &parameters = {});
    // Runs parameterless statements, such as transaction control and test writes. On failure it
    // prints SQLite's message.
    bool exec(const char *sql);
    // A hash of the stored contents of a database file, used to compare two builds.
    static QByteArray checksum(const QString &path);

    // Holds the built demo file for the whole run and deletes it at the end.
    QTemporaryDir m_folder;
    QString m_path;
    // Opened in initTestCase and closed in cleanupTestCase. Every query helper uses this
    // connection.
    sqlite3 *m_db = nullptr;
    // A fixed build day passed to DemoDatabase::build, so the generated data is the same on every
    // run. historyCoversTwoYears also reads its year.
    const QDate m_today = QDate(2025, 6, 18);
};

void TestDemoDatabase::initTestCase() {
    QVERIFY(m_folder.isValid());
    m_path = m_folder.filePath(QStringLiteral("demo.sqlite"));
    // Builds with an explicit day. buildIsDeterministicAndReplacesTheFile builds a second time
    // through the clock and compares the two files.
    DemoDatabase::build(m_path, m_today);
    // Opens read-write because the trigger tests write. Without the create flag, a missing file
    // fails here instead of opening a new, empty database.
    QCOMPARE(sqlite3_open_v2(m_path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr),
             SQLITE_OK);
    // Statements that call the af_ functions, including GETDATE after the rewrite, would not
    // prepare without this registration.
    ServerFunctions::registerAll(m_db);
}

void TestDemoDatabase::cleanupTestCase() {
    // All statements are finalized by then, through Statement or explicitly in checksum, so the
    // connection can close.
    sqlite3_close(m_db);
}

QList<Row> TestDemoDatabase::rows(const QString &sql, const QVariantMap &parameters) {
    sqlite3_stmt *raw = nullptr;
    // The rewrite runs on every statement, so tests can use server syntax such as dbo. prefixes,
    // ISNULL or WITH (NOLOCK) directly.
    const QByteArray text = embedded(sql).toUtf8();
    // Only the first statement in the text is prepared. The tail pointer is not used, so anything
    // after a first semicolon is ignored.
    if (sqlite3_prepare_v2(m_db, text.constData(), -1, &raw, nullptr) != SQLITE_OK) {
        qWarning() << sqlite3_errmsg(m_db) << sql;
        return {};
    }
    // Owned from here on, so each return below finalizes the statement.
    const Statement statement(raw);
    for (auto it = parameters.begin(); it != parameters.end(); ++it) {
        // Callers give parameter names without the colon, and the colon is added here. A name the
        // statement does not use gets index 0 and is skipped, so callers may pass extra
        // parameters.
        const int index =
            sqlite3_bind_parameter_index(raw, (u':' + it.key()).toUtf8().constData());
        if (index == 0)
            continue;
        // A null QVariant binds SQL NULL, an int binds as a 64-bit integer, and a double binds as
        // a real. Any other type, for example a QString date read from an earlier row, binds as
        // UTF-8 text.
        if (it.value().isNull()) {
            sqlite3_bind_null(raw, index);
        } else if (it.value().typeId() == QMetaType::Int) {
            sqlite3_bind_int64(raw, index, it.value().toLongLong());
        } else if (it.value().typeId() == QMetaType::Double) {
            sqlite3_bind_double(raw, index, it.value().toDouble());
        } else {
            const QByteArray bytes = it.value().toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes. That copy is needed because bytes is
            // destroyed at the end of this block, before the statement steps.
            sqlite3_bind_text(raw, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        }
    }
    QList<Row> result;
    int step;
    // The last step code is kept, so that the normal end can be told apart from an error after the
    // loop.
    while ((step = sqlite3_step(raw)) == SQLITE_ROW) {
        Row row;
        for (int c = 0; c < sqlite3_column_count(raw); ++c) {
            // Names are upper-cased, so callers can read CARI_KOD or NAME whatever case the
            // statement or the view uses.
            const QString name = QString::fromUtf8(sqlite3_column_name(raw, c)).toUpper();
            if (row.contains(name))
                continue; // the first of equal names, as the client reads by name
            // Converts by the value's storage type rather than by the declared column type.
            // Integers become qlonglong, reals become double, NULL becomes an invalid QVariant,
            // and text and blobs become a UTF-8 string.
            switch (sqlite3_column_type(raw, c)) {
            case SQLITE_NULL:
                row.insert(name, QVariant());
                break;
            case SQLITE_INTEGER:
                row.insert(name, qlonglong(sqlite3_column_int64(raw, c)));
                break;
            case SQLITE_FLOAT:
                row.insert(name, sqlite3_column_double(raw, c));
                break;
            default:
                // The byte count is read after the text pointer, so the length matches the UTF-8
                // form of the value.
                row.insert(name, QString::fromUtf8(
                                     reinterpret_cast<const char *>(sqlite3_column_text(raw, c)),
                                     sqlite3_column_bytes(raw, c)));
            }
        }
        result << row;
    }
    // SQLITE_DONE is the only normal end. Any other code prints a warning with the statement, and
    // the rows read so far are still returned.
    if (step != SQLITE_DONE)
        qWarning() << sqlite3_errmsg(m_db) << sql;
    return result;
}

QVariant TestDemoDatabase::value(const QString &sql, const QVariantMap &parameters) {
    const QList<Row> result = rows(sql, parameters);
    // Both no row and a row with no columns give the marker. A comparison against an expected
    // value then fails with a readable difference instead of matching an empty value.
    if (result.isEmpty() || result.first().isEmpty())
        return QStringLiteral("<satır yok>");
    // Only for statements of one column: the map does not keep the statement's order.
    return result.first().first();
}

bool TestDemoDatabase::exec(const char *sql) {
    char *error = nullptr;
    // sqlite3_exec runs every statement in the text and allocates the error message. sqlite3_free
    // accepts a null pointer, so it is called on both paths.
    const bool ok = sqlite3_exec(m_db, sql, nullptr, nullptr, &error) == SQLITE_OK;
    if (!ok)
        qWarning() << error;
    sqlite3_free(error);
    return ok;
}

void TestDemoDatabase::contract_data() {
    QTest::addColumn<QString>("object");
    QTest::addColumn<QStringList>("columns");
    for (const ContractEntry &entry : kContract) {
        // The object name is also the row name, so a failure names the table or view.
        QTest::newRow(entry.object)
            << QString::fromLatin1(entry.object)
            << QString::fromLatin1(entry.columns).split(u' ', Qt::SkipEmptyParts);
    }
}

void TestDemoDatabase::contract() {
    QFETCH(QString, object);
    QFETCH(QStringList, columns);
    QStringList present;
    for (const Row &row : rows(QStringLiteral("SELECT name FROM pragma_table_info(:OBJECT)"),
                               {{QStringLiteral("OBJECT"), object}}))
        present << row.value(QStringLiteral("NAME")).toString().toUpper();
    QVERIFY2(!present.isEmpty(), qPrintable(object + QStringLiteral(" yok")));
    QStringList missing;
    // Collects every missing column before failing, so one run reports them all.
    for (const QString &column : columns) {
        if (!present.contains(column.toUpper()))
            missing << column;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(object + QStringLiteral(": ") + missing.join(u' ')));
}

// Statements of the client as it sends them. Preparing one checks every table, view and column
// it names and that no bare column name is ambiguous in its joins.
void TestDemoDatabase::clientStatementsCompile_data() {
    QTest::addColumn<QString>("sql");
    // Each row holds one statement as the client sends it. trimmed removes the leading and
    // trailing line breaks of the raw strings, and the row name is the label shown in the test
    // output.
    auto row = [](const char *name, const char *sql) {
        QTest::newRow(name) << QString::fromUtf8(sql).trimmed();
    };
    row("terminal permissions", R"(
        SELECT SIPARIS_GECME,HAREKET_GORME,YASLANDIRMA_GORME,POS_KULLANIM,BEKLEMEVRAK_GORME,
        ENCOKSATAN_GORME,REPXPERT_GORME FROM dbo.TB_CARIYETKI WHERE CARIKOD = :CARIKOD AND
        TERMINALNO = :TERMINALNO)");
    row("customer load", "select * from VW_CARI where cari_kod=:cari_kod");
    row("dealer passwords", "select sifre1,sifre2,sifre3,sifre4,sifre5,sifre6,sifre7,sifre8 "
                            "from tb_carisabit where cari_kod='120.01.001'");
    row("dealer password change",
        "update tb_carisabit set sifre3=:sifre where cari_kod=:cari_kod");
    row("account password", "SELECT sifre1,sifre2,sifre3,sifre4,sifre5,sifre6,sifre7,sifre8 from"
                            " tb_carisabit WHERE tb_carisabit.cari_kod=:cari_kod");
    row("representative password",
        "select sifre from tb_plasiyer where plasiyer_giris_kodu='P01'");
    row("representative password change",
        "update tb_plasiyer set sifre=:sifre where plasiyer_giris_kodu=:kodu");
    row("settings", "select * from tb_ayarlar");
    row("representative card", "SELECT * FROM TB_PLSKAYIT WHERE KOD=:KOD");
    row("currency rate", "SELECT DOVIZ_DEGER FROM TB_DOVIZ WHERE DOVIZ_ID = :DOVIZ_ID");
    row("branches", "SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_SUBELER");
    row("single branch", "SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_AYARLAR");
    row("dealer column switches", R"(
        SELECT kl_baslik,kl_carpan,kl_resim,kl_stok_kodu,kl_stok_adi,kl_marka,kl_arac,
        kl_TedarikciDurum,kl_birim,kl_min_siparisadet,kl_stok_durumu,kl_bakiye,kl_liste_fiyati,
        kl_ureticikodu,kl_stoknot,kl_isk1,kl_isk2,kl_isk3,kl_isk4,kl_isk5,kl_isk6,kl_isk7,
        kl_net_maliyet,kl_kdv_dahil_net_maliyet,kl_sizin_fiyatiniz,kl_muadil,kl_tamamlayici,
        kl_kampanya_fiyati,kl_rafkodu,kl_kampanya,kl_dovizfiat,kl_doviztipi,KL_KOLIADEDI
        from tb_carisabit where cari_kod='120.01.001')");
    row("representative column switches", R"(
        SELECT kl_baslik,kl_carpan,kl_resim,kl_stok_kodu,kl_stok_adi,kl_marka,kl_arac,
        kl_TedarikciDurum,kl_birim,kl_min_siparisadet,kl_stok_durumu,kl_bakiye,kl_liste_fiyati,
        kl_ureticikodu,kl_stoknot,kl_isk1,kl_isk2,kl_isk3,kl_isk4,kl_isk5,kl_isk6,kl_isk7,
        kl_net_maliyet,kl_kdv_dahil_net_maliyet,kl_sizin_fiyatiniz,kl_muadil,kl_tamamlayici,
        kl_kampanya_fiyati,kl_rafkodu,kl_kampanya,kl_dovizfiat,kl_doviztipi,KL_KOLIADEDI
        from tb_plasiyer where plasiyer_giris_kodu='P01')");
    row("column switches saved", R"(
        UPDATE tb_carisabit
          SET
               kl_baslik = :kl_baslik
              ,kl_carpan = :kl_carpan
              ,kl_resim = :kl_resim
              ,KL_KOLIADEDI = :KL_KOLIADEDI
         WHERE cari_kod=:kod)");
    // The patterns stay exactly as the client's text holds them. af_EngChange wraps both the
    // column and the pattern, so they are compared in the same converted form.
    row("customer lookup", R"(
        select cari_kod,cari_isim,tel1,il,ilce,BAKIYE_R,PLASIYER_KODU,Kosul_Kodu from VW_CARIBAKIYE
        where 1=1
         and dbo.af_EngChange(cari_isim,'') LIKE dbo.af_EngChange('%ÞAHÝN%','')
        AND PLASIYER_KODU='P01'
         ORDER BY cari_kod)");
    row("stock lookup", R"(
        select stok_kodu,stok_adi,grup_kodu,kod_1,kod_2 from vw_liste where 1=1
         and dbo.af_EngChange(stok_adi,'') LIKE dbo.af_EngChange('%þaft%','')
         ORDER BY stok_kodu)");
    row("representative basket lookup", R"(
        select cari_kodu,cari_isim,ilce,il,PLASIYER_KODU,KALEMADET,TUTAR from vw_pls_aciksepet
        where 1=1
        and plasiyer_kodu='P01'
         ORDER BY cari_kodu)");
    row("customer basket lookup", R"(
        select cari_kodu,cari_isim,ilce,il,PLASIYER_KODU,KAYITTARIH,KALEMADET,TUTAR
        from vw_musteri_aciksepet where 1=1
         and dbo.af_EngChange(il,'') LIKE dbo.af_EngChange('%ÝSTANBUL%','')
        AND PLASIYER_KODU='P01'
         ORDER BY cari_kodu)");
    row("waiting order lookup", R"(
        select sipno,cari_kod,cari_isim,Tarih from VW_SIPARIS_TESLIM where 1=1
         and dbo.af_EngChange(cari_kod,'') LIKE dbo.af_EngChange('%120.01%','')
         ORDER BY TARIH DESC)");
    row("customer order lookup", R"(
        select FATIRS_NO,CARI_KOD,CARI_ISIM,TARIH from VW_MUSTERI_SIPARIS where 1=1
         ORDER BY TARIH DESC)");
    row("equivalence lookup", R"(
        select stok_kodu,stok_adi,grup_kodu,kod_1,kod_2,MUADIL_GRUP from vw_liste where 1=1
         and dbo.af_EngChange(MUADIL_GRUP,'') LIKE dbo.af_EngChange('%12%','')
         ORDER BY MUADIL_GRUP)");
    row("complementary lookup", R"(
        select TAMAMLAYICI_ID,ACIKLAMA from TB_TAMAMLAYICI_URUN WHERE 1=1
         and dbo.af_EngChange(ACIKLAMA,'') LIKE dbo.af_EngChange('%fren%','')
         ORDER BY TAMAMLAYICI_ID)");
    row("same-group customer lookup", R"(
        select cari_kod,cari_isim,KOSUL_KODU from VW_CARI where 1=1
        AND AYNICARI <> '' AND AYNICARI ='ZİNCİR-01'
         ORDER BY cari_kod)");
    row("brand lookup", R"(
        select MARKA from VW_MARKA where 1=1
         and dbo.af_EngChange(MARKA,'') LIKE dbo.af_EngChange('%ýz%',''))");
    row("search log", "INSERT INTO TB_ARAMA(KULLID,TERMINALNO,KISIT1,SONUC,AKTIFSURE)\n"
                      "VALUES(:KULLID,:TERMINALNO,:KISIT1,:SONUC,:AKTIFSURE)");
    row("open purchase orders", R"(
SELECT MAX(STHAR_TARIH),SUM(STHAR_GCMIK-FIRMA_DOVTUT) FROM TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU =
0)
AND (STHAR_HTUR = 'H') AND (STHAR_GCKOD='G') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR
(STHAR_MALFISK <> FIRMA_DOVMAL))
AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <>
FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1)))
AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND STOK_KODU=:STOKKODU
GROUP BY STOK_KODU)");
    row("open customer orders", R"(
SELECT SUM(STHAR_GCMIK-FIRMA_DOVTUT) FROM TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU = 0)
AND (STHAR_HTUR = 'H') AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR
(STHAR_MALFISK <> FIRMA_DOVMAL))
AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <>
FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1)))
AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND STOK_KODU=:STOKKODU
GROUP BY STOK_KODU)");
    row("stock note", "select BILGI from TBLSTOKBIL WHERE STOK_KODU=:STOKKODU");
    // The RIGHT rewrite in embedded turns this call into substr(DOSYAADI,-3), so the statement
    // prepares on SQLite.
    row("pictures",
        "SELECT UPPER(RIGHT(DOSYAADI,3)) AS UZANTI,BILGI FROM TBLEVRAK  WHERE KOD=:KOD");
    row("new equivalence group", "SELECT MAX(MUADILID) + 1 FROM TB_STOKSABIT");
    row("join equivalence group", "UPDATE TB_STOKSABIT SET MUADILID=:MUID WHERE STOK_KODU =:KOD");
    row("leave equivalence group", "UPDATE TB_STOKSABIT SET MUADILID=0 WHERE STOK_KODU =:KOD");
    row("groups of a product", "select * from vw_tamamlayici_grupstok where stok_kodu=:stok_kodu");
    row("complementary groups", "SELECT * FROM tb_tamamlayici_urun ORDER BY aciklama");
    row("complementary members",
        "SELECT *  FROM tb_tamamlayici_urundetay where tamamlayici_id=:tamamlayici_id");
    row("complementary member names", R"(
        SELECT  tamamlayici_id,tb_tamamlayici_urundetay.stok_kodu,Stok_adi  FROM
        tb_tamamlayici_urundetay,tb_stoksabit where
        tb_tamamlayici_urundetay.stok_kodu=tb_stoksabit.stok_kodu and
        tamamlayici_id=:tamamlayici_id)");
    row("member code check", "select stok_kodu from tb_stoksabit where stok_kodu=:stok_kodu");
    row("group search", "select stok_kodu from tb_tamamlayici_urundetay where tamamlayici_id=:id");
    row("movement years", "SELECT SIRKET,YIL FROM TB_STOKTABLO ORDER BY YIL DESC");
    row("previous code", "SELECT ONCEKI_KOD FROM TB_STOKSABIT WHERE STOK_KODU = :STKODU");
    // The same movement statement is prepared against each of the three names the client can use.
    // Each row therefore checks that its name resolves and carries every column listed.
    for (const char *table : {"TBLSTHAR", "ZEV_VW_STHAR_BUYIL", "ZEV_VW_STHAR_GECENYIL"}) {
        const QString sql = QStringLiteral(
            "SELECT INCKEYNO,STOK_KODU,FISNO ,STHAR_GCMIK ,STHAR_GCKOD ,STHAR_TARIH,IRSALIYE_NO,"
            "IRSALIYE_TARIH,SUBE_KODU,STHAR_NF ,STHAR_BF ,STHAR_ACIKLAMA ,STHAR_SATISK ,"
            "STHAR_MALFISK,STHAR_KDV,STRA_SATISK5,STHAR_FTIRSIP,STHAR_DOVFIAT,STHAR_DOVTIP,"
            "STHAR_SATISK2,LISTE_FIAT ,STHAR_HTUR ,STHAR_ODEGUN,STRA_SATISK3,STRA_SATISK4,"
            "STHAR_BGTIP,STHAR_SIPNUM,STHAR_CARIKOD ,STHAR_SIP_TURU,STRA_SATISK6,PLASIYER_KODU,"
            "(STHAR_NF * (1+STHAR_KDV/100)) AS KDVLI,CASE WHEN STHAR_GCKOD = 'G' THEN STHAR_GCMIK "
            "ELSE 0 END CLC_GIRIS_MIK,CASE WHEN STHAR_GCKOD = 'C' THEN STHAR_GCMIK ELSE 0 END "
            "CLC_CIKIS_MIK FROM %1 WHERE (((STOK_KODU LIKE :STOKKOD) AND (STHAR_HTUR <> 'N'))) "
            "AND STHAR_CARIKOD LIKE :CARIKOD ORDER BY  STOK_KODU ASC , STHAR_TARIH ASC , "
            "INCKEYNO ASC");
        QTest::newRow(qPrintable(QStringLiteral("customer movements in ") + table))
            << sql.arg(QString::fromLatin1(table));
    }
    row("keywords", "select * from tb_robot order by d_kelime");
    row("keyword by word", "select * from tb_robot where d_kelime=:d_kelime");
    row("keyword by key", "select * from tb_robot where inckeyno=:inckeyno");
    row("brand list",
        "SELECT MARKA FROM VW_LISTE where ISNULL(MARKA,'''')<>'''' GROUP BY MARKA order by MARKA");
    row("basket insert", R"(
        insert into tb_sepet
        (cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,cep_isk,kayit_id,sp_not,
        OZELFIYAT)
        values
        (:cari_kodu,:stok_kodu,:miktar,:plasiyermi,:plasiyer_kodu,:terminal_no,:cep_isk,:kayit_id,
        :sp_not,:OZELFIYAT))");
    row("basket update", R"(
        update tb_sepet set
             miktar=:miktar,
             cep_isk=:cep_isk,
             plasiyermi=:plasiyermi,
             plasiyer_kodu=:plasiyer_kodu,
             terminal_no=:terminal_no,
             kayit_id=:kayit_id,
             sp_not =:sp_not,
             OZELFIYAT =:OZELFIYAT
        where
            inckeyno =:inckeyno)");
    row("tick the user's basket", R"(
        update tb_sepet set sp_onay=:onay where cari_kodu=:cari_kodu
        and plasiyermi=:plasiyermi and plasiyer_kodu=:plasiyer_kodu
        and terminal_no=:terminal_no)");
    row("basket check", R"(
        SELECT inckeyno,miktar,cep_isk,kayit_id,sp_not,OZELFIYAT from tb_sepet where
        stok_kodu=:stok_kodu
        and cari_kodu=:cari_kodu)");
    // The seven ORAN factors multiply together. For example, 10 and 5 percent give (1 - 0.10) * (1
    // - 0.05) = 0.855 times LISTE_FIAT. pricesCompoundPerCondition checks that the rates are
    // stored as reals.
    row("sales data", R"(
SELECT LISTE_FIAT,STOK_DURUM,STOK_DURUM1,STOK_DURUM2,TSTOKDURUM,STOK_ADI,BR1_PAYDA,OLCU_BR1,
BR2_PAYDA,IMG,dbo.af_IskontoKisiti(STOK_KODU) as KISIT,
((1 - ORAN1 / 100) * (1 - ORAN2 / 100) * (1 - ORAN3 / 100) * (1 - ORAN4 / 100) * (1 - ORAN5 / 100)
* (1 - ORAN6 / 100)* (1 - ORAN7 / 100)) * LISTE_FIAT AS NETMALIYET,
((1 - ORAN1 / 100) * (1 - ORAN2 / 100) * (1 - ORAN3 / 100) * (1 - ORAN4 / 100) * (1 - ORAN5 / 100)
* (1 - ORAN6 / 100)* (1 - ORAN7 / 100)) * LISTE_FIAT * (1  +KDV_ORANI/100) AS KDVNETMALIYET
FROM VW_SATIS WHERE STOK_KODU=:STOK_KODU AND CARI_KOD=:CARIKOD)");
    row("balance operation", R"(
INSERT INTO tb_siparisbakiyeislem
           (cari_kod
           ,islem_tarih
           ,stok_kodu
           ,siparis_no
           ,kalan_miktar
           ,islem
           ,durum
           ,ACIKLAMA
           ,KAYITID
          ,TERMINALNO
)
     VALUES
           (:cari_kod
           ,:islem_tarih
           ,:stok_kodu
           ,:siparis_no
           ,:kalan_miktar
           ,:islem
           ,:durum
           ,:ACIKLAMA
           ,:KAYITID
          ,:TERMINALNO
))");
    row("retry transfer", "UPDATE TB_SIPARIS  SET ONAYLANMIS = 'H' WHERE SIPARIS_NO=:SIPARIS_NO");
    // SQLite accepts the unknown type name BIT in CAST and gives the result numeric affinity, so
    // the statement prepares without change.
    row("order header", R"(
select CAST((CASE WHEN ISNULL(TB_CARISABIT.KOSUL_KODU,'') = '' THEN 0 ELSE 1 END) AS BIT) AS
ISKOSUL,siparis_no,cari_kodu,cari_isim,tarih,plasiyermi,tb_siparis.plasiyer_kodu,muhasebe_onay,
tb_siparis.kosul_kodu,ISNAKLIYE,
  tb_carisabit.plasiyer_kodu as kart_plasiyer_kodu,siparis_not,brut_toplam,tb_siparis.iskonto,
  CARICARPAN,SUBE_KODU,DEPO_KODU,NAKLIYE_TUTAR,
  (tb_siparis.iskonto-genel_isk1t-genel_isk2t-genel_isk3t) as satir_isk,
  (brut_toplam-tb_siparis.iskonto) as aratoplam,
  kdv,genel_toplam,vade,genel_isk1t,genel_isk2t,genel_isk3t,genel_isk1o,genel_isk2o
  ,genel_isk3o,kayit_carikodu,SEVKTIPI,SEVKFIRMA from tb_siparis,tb_carisabit where
  siparis_no=:siparis_no
  and tb_siparis.cari_kodu=tb_carisabit.cari_kod)");
    row("account balance", R"(
SELECT case when sum(borc)>0 then sum(borc) else 0 end TBORC
,case when sum(alacak)>0 then sum(alacak) else 0 end TALACAK
 from tblcahar where cari_kod=:cari_kod)");
    row("order grade", R"(
select sum(netfiyat*miktar) nettoplam,sum(alis_fiat1*miktar) as alistoplam from tb_siparisdetay,
tb_stoksabit where siparis_no=:siparis_no
   and tb_siparisdetay.stok_kodu=tb_stoksabit.stok_kodu)");
    // iskonto is brutfiyat times miktar times one minus the product of the six discount factors.
    // For a line of 2 at 100 with isk1 10 and the other discounts 0, that is 2 * 100 * (1 - 0.9) =
    // 20.
    row("order totals", R"(
SELECT sum(brutfiyat*miktar) as Bruttutar,
sum(miktar * brutfiyat *
(1-(1)*(1-isk1/100)*(1-isk2/100)*(1-isk3/100)*(1-isk4/100)*(1-isk5/100)*(1-isk6/100))) as iskonto,
sum(miktar * brutfiyat *
(1)*(1-isk1/100)*(1-isk2/100)*(1-isk3/100)*(1-isk4/100)*(1-isk5/100)*(1-isk6/100)*(kdv_orani/100))
as kdv,
sum(miktar * brutfiyat *
(1-(1-isk1/100)*(1-isk2/100)*(1-isk3/100)*(1-isk4/100)*(1-isk5/100)*(1-isk6/100))) as satiriskonto
 from tb_siparisdetay
WHERE cari_kodu=:cari_kodu and siparis_no=:siparis_no)");
    row("order line change", R"(
update  tb_siparisdetay set
miktar=:miktar,
ISK1 =:ISK1,
ISK2 =:ISK2,
ISK3 =:ISK3,
ISK4 =:ISK4,
ISK5 =:ISK5,
ISK6 =:ISK6
where
inckeyno =:inckeyno)");
    row("order line delete", "DELETE FROM tb_siparisdetay where inckeyno=:inckeyno");
    row("accounting approval", "update tb_siparis set muhasebe_onay='E',onaylayan=:onaylayan "
                               "where siparis_no=:siparis_no");
    // After the rewrite, GETDATE() becomes af_GetDate(), so this row prepares only when that
    // function exists on the connection.
    row("order delete", "update tb_siparis set onaylanmis='S',ONAYLAYAN =:ONAYLAYAN,ONAY_TARIH "
                        "=GETDATE() where siparis_no=:siparis_no");
    row("order lock", "update tb_siparis set kilitli='E',kilit_sifre=:sifre,kilit_aciklama="
                      ":aciklama,kilit_kullanici=:kullanici where siparis_no=:siparis_no");
    row("order unlock",
        "update tb_siparis set kilitli='H',kilit_sifre='' where siparis_no=:siparis_no");
    row("order number check",
        "SELECT CARI_KODU FROM TBLSIPAMAS WHERE FATIRS_NO LIKE :BELGENO AND FTIRSIP='6'");
    row("customer check",
        "SELECT CARI_KOD,PLASIYER_KODU FROM TB_CARISABIT WHERE CARI_KOD =:CARI_KOD");
    row("brand check", "SELECT MARKA FROM VW_MARKA WHERE MARKA =:MARKA ");
    row("branch codes", "SELECT SUBE_KODU FROM TB_SUBELER GROUP BY SUBE_KODU");
    row("single branch code", "SELECT SUBE_KODU FROM TB_AYARLAR");
    // The same text is used by closingByBrand and by clientStatementsFindTheDemoData, so all three
    // work on one statement.
    row("closing list by order", kClosingByOrder);
    row("closing list by customer and cancel request", R"(
        SELECT CASE WHEN TBLSIPATRA.STHAR_HTUR = 'K' THEN 'Kapalı' WHEN TBLSIPATRA.STHAR_HTUR =
        'H' THEN 'Açık' END  AS SIPDURUM,TB_SIPARISBAKIYEISLEM.INC_KEY_NO,TBLSIPATRA.*,
        (STHAR_SATISK*100000) AS STHAR_SATISK1, TBLSIPAMAS.TIPI,TBLSIPAMAS.KOD2,
        TBLSIPAMAS.ACIKLAMA,VW_LISTE.STOK_ADI,FIRMA_DOVTUT AS TESLIMMIK, CASE WHEN
        (STHAR_GCMIK-FIRMA_DOVTUT)> STOK_BAKIYE THEN STOK_BAKIYE ELSE (STHAR_GCMIK-FIRMA_DOVTUT)
        END AS KESILECEKMIK,(STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK,STOK_BAKIYE AS BAKIYE FROM
        TBLSIPAMAS,VW_LISTE,TBLSIPATRA,TB_SIPARISBAKIYEISLEM  WHERE (TBLSIPATRA.SUBE_KODU
        =:SUBE_KODU) AND (STHAR_HTUR = 'H') AND (ISNULL(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y')
        AND (TBLSIPAMAS.CARI_KODU = :CKOD1) AND ((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <>
        3)) AND (TBLSIPATRA.STOK_KODU = VW_LISTE.STOK_KODU) AND (TBLSIPAMAS.CARI_KODU =
        TB_SIPARISBAKIYEISLEM.CARI_KOD) AND (TBLSIPATRA.STOK_KODU =
        TB_SIPARISBAKIYEISLEM.STOK_KODU) AND (TBLSIPATRA.FISNO =
        TB_SIPARISBAKIYEISLEM.SIPARIS_NO) AND (DURUM = 'A') AND (ISLEM = 'IPTAL') AND
        (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <>
        FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR
        (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1))) AND (TBLSIPATRA.FISNO =
        TBLSIPAMAS.FATIRS_NO) AND (TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP) AND
        (TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU) AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  ''
        ) <> 'P') AND (STHAR_CARIKOD= :CKOD2) ORDER BY TBLSIPATRA.FISNO,TBLSIPATRA.STRA_SIPKONT)");
    row("merge lines by order", R"(
        SELECT TBLSIPATRA.*,(STHAR_SATISK*100000) AS STHAR_SATISK1,TBLSIPAMAS.TIPI,
        TBLSIPAMAS.KOD2,TBLSIPAMAS.ACIKLAMA,STOK_ADI,FIRMA_DOVTUT AS TESLIMMIK, CASE WHEN
        (STHAR_GCMIK-FIRMA_DOVTUT)> STOK_BAKIYE THEN STOK_BAKIYE ELSE (STHAR_GCMIK-FIRMA_DOVTUT)
        END AS KESILECEKMIK,TBLSIPAMAS.FATIRS_NO,TBLSIPAMAS.CARI_KODU,(STHAR_GCMIK-FIRMA_DOVTUT)
        AS KALANMIK,((STHAR_GCMIK-FIRMA_DOVTUT) * STHAR_NF) AS NETTUTAR,STOK_BAKIYE AS BAKIYE
        FROM TBLSIPAMAS,ZEV_VW_STOKSABIT,TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU =:SUBE_KODU) AND
        (STHAR_HTUR = 'H') AND (ISNULL(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y') AND
        ((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> 3)) AND (TBLSIPATRA.STOK_KODU =
        ZEV_VW_STOKSABIT.STOK_KODU) AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR
        (STHAR_MALFISK <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <>
        FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1))) AND
        (TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO) AND (TBLSIPATRA.STHAR_FTIRSIP =
        TBLSIPAMAS.FTIRSIP) AND (TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU) AND (
        ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND (TBLSIPATRA.FISNO=:FISNO) ORDER BY
        TBLSIPATRA.STHAR_TARIH DESC,TBLSIPATRA.INCKEYNO DESC)");
    row("merge lines by customer", R"(
        SELECT TBLSIPATRA.*,(STHAR_SATISK*100000) AS STHAR_SATISK1,TBLSIPAMAS.TIPI,
        TBLSIPAMAS.KOD2,TBLSIPAMAS.ACIKLAMA,STOK_ADI,FIRMA_DOVTUT AS TESLIMMIK, CASE WHEN
        (STHAR_GCMIK-FIRMA_DOVTUT)> STOK_BAKIYE THEN STOK_BAKIYE ELSE (STHAR_GCMIK-FIRMA_DOVTUT)
        END AS KESILECEKMIK,TBLSIPAMAS.FATIRS_NO,TBLSIPAMAS.CARI_KODU,(STHAR_GCMIK-FIRMA_DOVTUT)
        AS KALANMIK,((STHAR_GCMIK-FIRMA_DOVTUT) * STHAR_NF) AS NETTUTAR,STOK_BAKIYE AS BAKIYE
        FROM TBLSIPAMAS,ZEV_VW_STOKSABIT,TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU = :SUBE_KODU)
        AND (STHAR_HTUR = 'H') AND (ISNULL(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y') AND
        (TBLSIPAMAS.CARI_KODU = :CKOD1) AND ((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> 3))
        AND (TBLSIPATRA.STOK_KODU = ZEV_VW_STOKSABIT.STOK_KODU) AND (STHAR_GCKOD='C') AND
        ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <>
        FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR
        (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1))) AND (TBLSIPATRA.FISNO =
        TBLSIPAMAS.FATIRS_NO) AND (TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP) AND
        (TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU) AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  ''
        ) <> 'P') AND (STHAR_CARIKOD= :CKOD2) ORDER BY TBLSIPATRA.STHAR_TARIH DESC,
        TBLSIPATRA.INCKEYNO DESC)");
    row("merge lines by delivery request", R"(
        SELECT TB_SIPARISBAKIYEISLEM.INC_KEY_NO,TBLSIPATRA.*,(STHAR_SATISK*100000) AS
        STHAR_SATISK1,TBLSIPAMAS.TIPI,TBLSIPAMAS.KOD2,TBLSIPAMAS.ACIKLAMA,VW_LISTE.STOK_ADI,
        FIRMA_DOVTUT AS TESLIMMIK, CASE WHEN (STHAR_GCMIK-FIRMA_DOVTUT)> STOK_BAKIYE THEN
        STOK_BAKIYE ELSE (STHAR_GCMIK-FIRMA_DOVTUT) END AS KESILECEKMIK,TBLSIPAMAS.FATIRS_NO,
        TBLSIPAMAS.CARI_KODU,(STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK,((STHAR_GCMIK-FIRMA_DOVTUT)
        * STHAR_NF) AS NETTUTAR,STOK_BAKIYE AS BAKIYE FROM TBLSIPAMAS,VW_LISTE,TBLSIPATRA,
        TB_SIPARISBAKIYEISLEM  WHERE (TBLSIPATRA.SUBE_KODU = :SUBE_KODU) AND (STHAR_HTUR = 'H')
        AND (ISNULL(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y') AND (TBLSIPAMAS.CARI_KODU = :CKOD1)
        AND ((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> 3)) AND (TBLSIPATRA.STOK_KODU =
        VW_LISTE.STOK_KODU) AND (TBLSIPAMAS.CARI_KODU = TB_SIPARISBAKIYEISLEM.CARI_KOD) AND
        (TBLSIPATRA.STOK_KODU =  TB_SIPARISBAKIYEISLEM.STOK_KODU) AND (TBLSIPATRA.FISNO =
        TB_SIPARISBAKIYEISLEM.SIPARIS_NO) AND (DURUM = 'A') AND (ISLEM = 'SEVK') AND
        (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <>
        FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR
        (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1))) AND (TBLSIPATRA.FISNO =
        TBLSIPAMAS.FATIRS_NO) AND (TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP) AND
        (TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU) AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  ''
        ) <> 'P') AND (STHAR_CARIKOD= :CKOD2) ORDER BY TBLSIPATRA.STHAR_TARIH DESC,
        TBLSIPATRA.INCKEYNO DESC)");
    row("closing list by customer", R"(
        SELECT CASE WHEN TBLSIPATRA.STHAR_HTUR = 'K' THEN 'Kapalı' WHEN TBLSIPATRA.STHAR_HTUR =
        'H' THEN 'Açık' END AS SIPDURUM,TBLSIPATRA.*,(STHAR_SATISK*100000) AS STHAR_SATISK1,
        TBLSIPAMAS.TIPI,TBLSIPAMAS.KOD2,TBLSIPAMAS.ACIKLAMA,VW_LISTE.STOK_ADI,FIRMA_DOVTUT AS
        TESLIMMIK, CASE WHEN (STHAR_GCMIK-FIRMA_DOVTUT)> STOK_BAKIYE THEN STOK_BAKIYE ELSE
        (STHAR_GCMIK-FIRMA_DOVTUT) END AS KESILECEKMIK,(STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK,
        STOK_BAKIYE AS BAKIYE FROM TBLSIPAMAS,VW_LISTE,TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU
        =:SUBE_KODU) AND (STHAR_HTUR = 'H') AND (ISNULL(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y')
        AND (TBLSIPAMAS.CARI_KODU = :CKOD1) AND ((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <>
        3)) AND (TBLSIPATRA.STOK_KODU = VW_LISTE.STOK_KODU) AND (STHAR_GCKOD='C') AND
        ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <>
        FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR
        (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1))) AND (TBLSIPATRA.FISNO =
        TBLSIPAMAS.FATIRS_NO) AND (TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP) AND
        (TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU) AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  ''
        ) <> 'P') AND (STHAR_CARIKOD= :CKOD2) ORDER BY TBLSIPATRA.FISNO,TBLSIPATRA.STRA_SIPKONT)");
    row("closing list by brand", qPrintable(closingByBrand()));
    // SIPATRA and STHAR are the names the ERP's statements use. erpStatementsReachTheTables checks
    // that updates through them change TBLSIPATRA and TBLSTHAR.
    row("close order line", "UPDATE SIPATRA SET STHAR_HTUR = 'K' WHERE FISNO = 'S00000000000001' "
                            "AND STOK_KODU = 'X' AND STRA_SIPKONT = '1'AND STHAR_ACIKLAMA = "
                            "'120.01.001' AND STHAR_GCKOD = 'C'");
    row("close order movement", "UPDATE STHAR SET STHAR_SIP_TURU = 'K' WHERE STHAR_SIPNUM = "
                                "'S00000000000001' AND STOK_KODU = 'X' AND STRA_SIPKONT = '1'AND "
                                "STHAR_GCKOD = 'C'");
    row("close balance operation", R"(
UPDATE tb_siparisbakiyeislem
   SET durum ='K'
      ,kapatan_kullanici = :kapatan_kullanici
      ,kapatma_tarihi    = GETDATE()
 WHERE inc_key_no=:inc_key_no)");
    row("order free texts", "SELECT ACIK1,ACIK2,ACIK3,ACIK4,ACIK5,ACIK6,ACIK7,ACIK8,ACIK9,ACIK10,"
                            "ACIK11,ACIK12,ACIK13,ACIK14 FROM TBLFATUEK WHERE FATIRSNO=:FATIRSNO "
                            "AND CKOD=:CKOD AND FKOD = '6'");
    row("waybill customer check", R"(
        SELECT CAST((CASE WHEN ISNULL(TB_CARISABIT.KOSUL_KODU,'') = '' THEN 0 ELSE 1 END) AS BIT)
        AS ISKOSUL,CARI_KOD,PLASIYER_KODU FROM TB_CARISABIT WHERE CARI_KOD =:CARI_KOD)");
    row("pending line removal",
        "delete from tb_siparis_temp where siparis_no=:siparis_no and stok_kodu=:stok_kodu");
    row("condition codes",
        "SELECT ISNULL(C_YEDEK16,'H') as C_YEDEK16 FROM TBLSFATUPRM WHERE SUBE_KODU =0");
    // The hint rewrite removes WITH(NOLOCK) written without a space, as well as the spaced form
    // used in the invoice lines.
    row("waybill's orders", "SELECT STHAR_SIPNUM FROM TBLSTHAR WITH(NOLOCK) WHERE "
                            "STHAR_FTIRSIP='3'  AND  FISNO=:FISNO AND "
                            "STHAR_CARIKOD=:STHAR_CARIKOD GROUP BY STHAR_SIPNUM ORDER BY "
                            "STHAR_SIPNUM ");
    row("order date", "SELECT TARIH FROM TBLSIPAMAS WHERE FATIRS_NO LIKE :ENTEGRENO");
    row("order still waiting", "select siparis_no from tb_siparis where onaylanmis='H' and "
                               "siparis_no=:siparis_no");
    row("order transferred", R"(
UPDATE
  tb_siparis
SET
  siparis_yanit = :siparis_yanit,
  onaylanmis = :onaylanmis,
  onay_tarih = GETDATE(),
  aktaran = :aktaran,
  entegre = :entegre,
  entegre_no = :entegre_no
WHERE
  siparis_no = :siparis_no)");
    // The rewrite removes the dbo. prefix from the three-part names, leaving
    // TBLFATUIRS.GENELTOPLAM and TBLFATUIRS.KDV.
    row("invoice header", R"(
SELECT TB_CARISABIT.CARI_KOD,TB_CARISABIT.CARI_ISIM,TB_CARISABIT.ADRES1,TB_CARISABIT.IL,
dbo.af_EBelge(FATIRS_NO,TB_CARISABIT.CARI_KOD) as EBELGEMI,
TB_CARISABIT.ILCE,dbo.TBLFATUIRS.GENELTOPLAM - dbo.TBLFATUIRS.KDV AS ARATOPLAM,TBLFATUIRS.* FROM
TBLFATUIRS,TB_CARISABIT
WHERE TB_CARISABIT.CARI_KOD =  TBLFATUIRS.CARI_KODU
AND FATIRS_NO=:NO AND CARI_KODU=:KOD
AND TARIH =:TARIH)");
    row("invoice free texts", R"(
SELECT  ACIK1,ACIK2,ACIK3,ACIK4  FROM TBLFATUEK
WHERE
  SUBE_KODU=:SUBE_KODU AND
  FKOD=:FKOD AND
  FATIRSNO=:FATIRSNO AND
  CKOD=:CKOD)");
    row("invoice lines", R"(
SELECT  TBLSTHAR.STOK_KODU,STOK_ADI,URETICI_KODU,STHAR_GCMIK,STHAR_BF,STHAR_NF,STHAR_SATISK,
STHAR_SATISK2,
    STRA_SATISK3,STRA_SATISK4,STRA_SATISK5,STRA_SATISK6,
STHAR_GCMIK*STHAR_BF AS BRUT_TUTAR,
STHAR_GCMIK*STHAR_NF AS NETTUTAR
        FROM VW_LISTE,TBLSTHAR WITH (NOLOCK)
WHERE TBLSTHAR.STHAR_FTIRSIP =:FTIRSIP
AND TBLSTHAR.STHAR_GCKOD = :GCKOD
AND TBLSTHAR.STHAR_BGTIP = :BGTIP
AND TBLSTHAR.FISNO = :FATIRS_NO
AND TBLSTHAR.SUBE_KODU = :SUBEKODU
AND TBLSTHAR.STHAR_ACIKLAMA=:CARIKOD
AND VW_LISTE.STOK_KODU = TBLSTHAR.STOK_KODU
ORDER BY TBLSTHAR.SIRA )");
    row("visit", "SELECT * FROM TB_ZIYARET where cari_kod=:cari_kod and tarih=:tarih");
    row("collection lines",
        "SELECT * FROM TB_TAHSILATLISTESI WHERE TL_CARIKOD=:CARIKOD AND TL_TARIH=:TARIH");
    row("collection insert", R"(
INSERT INTO TB_TAHSILATLISTESI(TL_CARIKOD,TL_TARIH,TL_TAHSILATSEKLI,TL_VADE,TL_MIKTAR,TL_NOT,
TL_KAYDEDEN)
VALUES(:CARIKOD,:TARIH,:TAHSILATSEKLI,:VADE,:MIKTAR,:NOT,:KAYDEDEN))");
    row("collection delete", "delete from tb_tahsilatlistesi where tl_inckeyno=:inckeyno");
    row("second payment system", "select * from tb_snlps_DigerOdemeSistemleri where ISAKTIF = 1 "
                                 "AND SISTEM_ADI = 'SANALPOS2'");
    row("representative picker", R"(
        SELECT PLASIYER_KODU,PLASIYER_KODU AS PLS1 FROM TB_CARISABIT WHERE
        ISNULL(PLASIYER_KODU,'') <> '' GROUP BY (PLASIYER_KODU) ORDER BY (PLASIYER_KODU))");
    row("message shown", "insert into tb_reklamdetay(reklam_id,terminal_no,musteri_id)\n"
                         "values(:reklam_id,:terminal_no,:musteri_id)");
    row("message shown again", "UPDATE TB_REKLAMDETAY SET GOSTERIM_ZAMANI = GETDATE() WHERE "
                               "REKLAM_ID=:REKLAM_ID AND TERMINAL_NO=:TERMINAL_NO AND "
                               "MUSTERI_ID=:MUSTERI_ID");
    row("watch duplicate", "SELECT STOK_KODU FROM TB_STOKTAKIPLISTESI WHERE CARI_KODU=:CARIKODU "
                           "AND STOK_KODU=:STOKKODU");
    row("watch add", "INSERT INTO tb_stoktakiplistesi\n(CARI_KODU,STOK_KODU,MIKTAR)\nVALUES\n"
                     "(:CARI_KODU,:STOK_KODU,:MIKTAR)");
    row("watch arrivals", R"(
        select inckeyno,vw_liste.stok_kodu,stok_adi,miktar,stok_durum,onay,MARKA,URETICI_KODU
        from tb_stoktakiplistesi,vw_liste where tb_stoktakiplistesi.stok_kodu=vw_liste.stok_kodu
          and cari_kodu=:cari_kodu and stok_durum  IN ('1VAR','2KRT'))");
    row("watch remove", "DELETE FROM tb_stoktakiplistesi where INCKEYNO=:KEY");
    row("request", "INSERT INTO TB_ISTEKSIKAYET(CARI_KOD,KAYITID,MESSAGE) VALUES(:CARIKOD,"
                   ":KAYITID,:MESSAGE)");
}

void TestDemoDatabase::clientStatementsCompile() {
    QFETCH(QString, sql);
    sqlite3_stmt *raw = nullptr;
    const QByteArray text = embedded(sql).toUtf8();
    // Only preparation is tested. SQLite resolves every table, column and function name while
    // preparing, so nothing runs and the write statements change no data.
    const int prepared = sqlite3_prepare_v2(m_db, text.constData(), -1, &raw, nullptr);
    // Taken into ownership before the check, because a failing QVERIFY2 returns at once.
    const Statement statement(raw);
    QVERIFY2(prepared == SQLITE_OK, sqlite3_errmsg(m_db));
}

// Run on the demo data, the client's statements find what the demo promises.
void TestDemoDatabase::clientStatementsFindTheDemoData() {
    const QString permissions = QStringLiteral(
        "SELECT SIPARIS_GECME,HAREKET_GORME,YASLANDIRMA_GORME,POS_KULLANIM,BEKLEMEVRAK_GORME,"
        "ENCOKSATAN_GORME,REPXPERT_GORME FROM dbo.TB_CARIYETKI WHERE CARIKOD = :CARIKOD AND "
        "TERMINALNO = :TERMINALNO");
    // The first dealer with a limits setup: the test expects one row for terminal 1, with ordering
    // switched off.
    QList<Row> found = rows(permissions, {{"CARIKOD", "120.01.005"}, {"TERMINALNO", 1}});
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().value("SIPARIS_GECME").toInt(), 0);
    // The first dealer's second terminal: the test expects movements and card use both switched
    // off.
    found = rows(permissions, {{"CARIKOD", "120.01.001"}, {"TERMINALNO", 2}});
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().value("HAREKET_GORME").toInt(), 0);
    QCOMPARE(found.first().value("POS_KULLANIM").toInt(), 0);
    // This dealer has no row for terminal 1 at all. terminalPermissions in the client test covers
    // what the loader does in that case.
    QVERIFY(rows(permissions, {{"CARIKOD", "120.01.002"}, {"TERMINALNO", 1}}).isEmpty());

    // A product on the way at the head office has an open purchase order to show.
    const QString onTheWay =
        value("SELECT STOK_KODU FROM vw_liste WHERE STOK_DURUM = '3YOL' LIMIT 1").toString();
    // A shortened form of the client's open purchase order statement: branch 0, open (H) incoming
    // (G) lines only, summed per product. If no product is in state 3YOL, the marker text is bound
    // as the code and nothing is found.
    found = rows(
        QStringLiteral("SELECT MAX(STHAR_TARIH) AS T,SUM(STHAR_GCMIK-FIRMA_DOVTUT) AS M FROM "
                       "TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU = 0) AND (STHAR_HTUR = 'H') AND "
                       "(STHAR_GCKOD='G') AND STOK_KODU=:STOKKODU GROUP BY STOK_KODU"),
        {{"STOKKODU", onTheWay}});
    QCOMPARE(found.size(), 1);
    QVERIFY(found.first().value("M").toDouble() > 0);

    // The client's brand list must have exactly one entry for each TB_MARKA row.
    QCOMPARE(rows(QStringLiteral("SELECT MARKA FROM VW_LISTE where ISNULL(MARKA,'''')<>'''' "
                                 "GROUP BY MARKA order by MARKA"))
                 .size(),
             int(value("SELECT COUNT(*) FROM TB_MARKA").toLongLong()));

    // Open order lines of a customer, as the closing window lists them.
    const QString customer = value("SELECT STHAR_ACIKLAMA FROM TBLSIPATRA WHERE STHAR_FTIRSIP = "
                                   "'6' AND STHAR_HTUR = 'H' AND STHAR_GCMIK > FIRMA_DOVTUT AND "
                                   "SUBE_KODU = 0 AND C_YEDEK6 <> 'P' LIMIT 1")
                                 .toString();
    const QString byOrder = QString::fromUtf8(kClosingByOrder);
    const QString byCustomer = QString(byOrder)
                                   .replace(QStringLiteral("(TBLSIPATRA.FISNO=:FISNO)"),
                                            QStringLiteral("(STHAR_CARIKOD= :CKOD2)"))
                                   .simplified();
    const QString orderNumber =
        value("SELECT FISNO FROM TBLSIPATRA WHERE STHAR_ACIKLAMA = :C AND STHAR_FTIRSIP = '6' "
              "AND STHAR_HTUR = 'H' AND STHAR_GCMIK > FIRMA_DOVTUT",
              {{"C", customer}})
            .toString();
    // The branch 0 is a QVariant int, so it binds as an integer. The order number binds as text.
    found = rows(byOrder, {{"SUBE_KODU", 0}, {"FISNO", orderNumber}});
    QVERIFY(!found.isEmpty());
    for (const Row &line : found) {
        QCOMPARE(line.value("SIPDURUM").toString(), QStringLiteral("Açık"));
        QVERIFY(line.value("KALANMIK").toDouble() > 0);
        // By the CASE in the statement, KESILECEKMIK is the smaller of the remaining quantity and
        // the stock balance, so it can never exceed KALANMIK.
        QVERIFY(line.value("KESILECEKMIK").toDouble() <= line.value("KALANMIK").toDouble());
        // On these lines STHAR_ACIKLAMA holds the customer code, which the statement joins to
        // TBLSIPAMAS.CARI_KODU.
        QCOMPARE(line.value("STHAR_ACIKLAMA").toString(), customer);
    }
    // The derived brand statement must return lines for this brand at branch 0. If closingByBrand
    // gave an empty string, nothing would be returned and this check would fail.
    QVERIFY(!rows(closingByBrand(), {{"SUBEKODU", 0}, {"MKOD", "POLAT FREN"}}).isEmpty());

    // The customer window reads one year's movements of one product with one customer.
    const Row sold =
        rows(QStringLiteral("SELECT STOK_KODU, STHAR_TARIH FROM TBLSTHAR WHERE STHAR_CARIKOD = "
                            "'120.01.001' AND STHAR_FTIRSIP = '1' ORDER BY STHAR_TARIH DESC"))
            .value(0);
    // .value(0) on an empty list gives an empty map, so this check fails when the dealer has no
    // sales movement.
    QVERIFY(!sold.isEmpty());
    // Stored dates begin with the four-digit year, so the first four characters of a stored
    // YYYY-MM-DD value are its year.
    const QString year = sold.value("STHAR_TARIH").toString().left(4);
    // TB_STOKTABLO maps a year to the name of the table or view that holds that year's movements.
    const QString table =
        value("SELECT SIRKET FROM TB_STOKTABLO WHERE YIL = :Y", {{"Y", year.toInt()}}).toString();
    // The name is inserted with arg because a table name cannot be bound as a parameter.
    found = rows(QStringLiteral("SELECT STHAR_TARIH FROM %1 WHERE (((STOK_KODU LIKE :STOKKOD) "
                                "AND (STHAR_HTUR <> 'N'))) AND STHAR_CARIKOD LIKE :CARIKOD")
                     .arg(table),
                 {{"STOKKOD", sold.value("STOK_KODU")}, {"CARIKOD", "120.01.001"}});
    QVERIFY(!found.isEmpty());
    // Every movement found must fall in the chosen year, so the year table mixes in no other
    // year's rows for this product and customer.
    for (const Row &movement : found)
        QVERIFY(movement.value("STHAR_TARIH").toString().startsWith(year));

    // The customer lookup with the client's stand-ins, limited to one representative.
    found = rows(QStringLiteral("select cari_kod,PLASIYER_KODU from VW_CARIBAKIYE where 1=1 and "
                                "dbo.af_EngChange(cari_isim,'') LIKE dbo.af_EngChange('%1','') "
                                "AND PLASIYER_KODU='P01' "
                                "ORDER BY cari_kod")
                     .arg(Utilities::replaceTurkishLetters(QStringLiteral("%ŞAHİN%"))));
    QStringList codes;
    for (const Row &row : found) {
        codes << row.value("CARI_KOD").toString();
        QCOMPARE(row.value("PLASIYER_KODU").toString(), QStringLiteral("P01"));
    }
    // Requires one particular P01 customer among the results, rather than just a non-empty result.
    QVERIFY2(codes.contains(QStringLiteral("120.01.003")), qPrintable(codes.join(u',')));

    // An invoice of the statement opens with its lines and its electronic document.
    const Row invoice =
        rows(QStringLiteral("SELECT FATIRS_NO, TARIH, FATKALEM_ADEDI, SUBE_KODU FROM TBLFATUIRS "
                            "WHERE CARI_KODU = '120.01.001' AND FTIRSIP = '1' ORDER BY TARIH "
                            "DESC"))
            .value(0);
    // All three of number, customer and date are bound, and exactly one header must match. The
    // bound date, read back from the same table, must therefore compare equal to the stored one.
    found = rows(QStringLiteral(
                     "SELECT TB_CARISABIT.CARI_KOD,dbo.af_EBelge(FATIRS_NO,TB_CARISABIT.CARI_KOD) "
                     "as EBELGEMI,dbo.TBLFATUIRS.GENELTOPLAM - dbo.TBLFATUIRS.KDV AS ARATOPLAM,"
                     "TBLFATUIRS.* FROM TBLFATUIRS,TB_CARISABIT WHERE TB_CARISABIT.CARI_KOD =  "
                     "TBLFATUIRS.CARI_KODU\nAND FATIRS_NO=:NO AND CARI_KODU=:KOD\nAND TARIH "
                     "=:TARIH"),
                 {{"NO", invoice.value("FATIRS_NO")},
                  {"KOD", "120.01.001"},
                  {"TARIH", invoice.value("TARIH")}});
    QCOMPARE(found.size(), 1);
    // af_EBelge must agree with the TB_EBELGE count for this invoice number. The same line
    // therefore covers both electronic and paper invoices.
    QCOMPARE(found.first().value("EBELGEMI").toLongLong(),
             value("SELECT COUNT(*) FROM TB_EBELGE WHERE BELGE_NO = :N",
                   {{"N", invoice.value("FATIRS_NO")}})
                 .toLongLong());
    found = rows(QStringLiteral("SELECT TBLSTHAR.STOK_KODU,STOK_ADI,URETICI_KODU FROM VW_LISTE,"
                                "TBLSTHAR WITH (NOLOCK) WHERE TBLSTHAR.STHAR_FTIRSIP =:FTIRSIP "
                                "AND TBLSTHAR.STHAR_GCKOD = :GCKOD AND TBLSTHAR.STHAR_BGTIP = "
                                ":BGTIP AND TBLSTHAR.FISNO = :FATIRS_NO AND TBLSTHAR.SUBE_KODU = "
                                ":SUBEKODU AND TBLSTHAR.STHAR_ACIKLAMA=:CARIKOD AND "
                                "VW_LISTE.STOK_KODU = TBLSTHAR.STOK_KODU ORDER BY TBLSTHAR.SIRA"),
                 {{"FTIRSIP", "1"},
                  {"GCKOD", "C"},
                  {"BGTIP", "F"},
                  {"FATIRS_NO", invoice.value("FATIRS_NO")},
                  {"SUBEKODU", invoice.value("SUBE_KODU")},
                  {"CARIKOD", "120.01.001"}});
    // The line statement must return as many lines as FATKALEM_ADEDI in the header says the
    // invoice has.
    QCOMPARE(found.size(), invoice.value("FATKALEM_ADEDI").toInt());

    // The demo dealer's watch list has two arrivals.
    QCOMPARE(rows(QStringLiteral(
                      "select inckeyno,vw_liste.stok_kodu,stok_adi,miktar,stok_durum,onay,MARKA,"
                      "URETICI_KODU from tb_stoktakiplistesi,vw_liste where "
                      "tb_stoktakiplistesi.stok_kodu=vw_liste.stok_kodu and "
                      "cari_kodu=:cari_kodu and stok_durum  IN ('1VAR','2KRT')"),
                  {{"cari_kodu", "120.01.001"}})
                 .size(),
             2);
}

void TestDemoDatabase::rowCounts_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<qlonglong>("minimum");
    QTest::addColumn<qlonglong>("maximum");
    // Each row is a one-column counting statement and an inclusive range. A range with equal ends
    // pins an exact count.
    auto row = [](const char *name, const char *sql, qlonglong minimum, qlonglong maximum) {
        QTest::newRow(name) << QString::fromLatin1(sql) << minimum << maximum;
    };
    // The product count sets the scale that several later ranges follow, for example the balance
    // rows per depot.
    row("products", "SELECT COUNT(*) FROM TB_STOKSABIT", 50000, 60000);
    row("brands", "SELECT COUNT(*) FROM VW_MARKA", 35, 45);
    row("brands of the catalogue", "SELECT COUNT(DISTINCT MARKA) FROM vw_liste", 35, 45);
    row("main groups", "SELECT COUNT(*) FROM TB_STOKGRUP WHERE SEVIYE = 1", 8, 20);
    row("sub groups", "SELECT COUNT(*) FROM TB_STOKGRUP WHERE SEVIYE = 2", 30, 100);
    row("second sub-group list", "SELECT COUNT(*) FROM TB_STOKGRUP WHERE SEVIYE = 3", 2, 10);
    row("vehicle makes", "SELECT COUNT(*) FROM TB_ARACMARKA", 10, 30);
    row("vehicle models", "SELECT COUNT(*) FROM TB_ARACMODEL", 50, 150);
    row("products fitted to vehicles", "SELECT COUNT(DISTINCT STOK_KODU) FROM TB_STOKARAC", 30000,
        60000);
    row("OEM numbers", "SELECT COUNT(*) FROM TB_STOKOEM", 50000, 200000);
    row("equivalence groups",
        "SELECT COUNT(DISTINCT MUADILID) FROM TB_STOKSABIT WHERE MUADILID > 0", 1000, 50000);
    row("products with equivalents", "SELECT COUNT(*) FROM TB_STOKSABIT WHERE MUADILID > 0", 10000,
        45000);
    row("complementary groups", "SELECT COUNT(*) FROM tb_tamamlayici_urun", 50, 2000);
    // Exactly three depots hold balances, and the next row builds on that.
    row("depots", "SELECT COUNT(DISTINCT DEPO_KODU) FROM TB_DEPOBAKIYE", 3, 3);
    // The balance count minus three times the product count must be zero. For example, 50,000
    // products need exactly 150,000 balance rows.
    row("a balance per product and depot",
        "SELECT (SELECT COUNT(*) FROM TB_DEPOBAKIYE) - 3 * (SELECT COUNT(*) FROM TB_STOKSABIT)", 0,
        0);
    row("campaign products", "SELECT COUNT(*) FROM TB_KAMPANYA", 300, 3000);
    row("campaign kinds", "SELECT COUNT(DISTINCT KAMPANYA_TIPI) FROM TB_KAMPANYA", 2, 2);
    row("products with pictures", "SELECT COUNT(DISTINCT KOD) FROM TBLEVRAK", 1000, 5000);
    row("stock notes", "SELECT COUNT(*) FROM TBLSTOKBIL", 1000, 10000);
    row("dealers", "SELECT COUNT(*) FROM tb_carisabit", 280, 320);
    row("representatives", "SELECT COUNT(*) FROM tb_plasiyer WHERE KULLANICITIPI = 1", 10, 15);
    row("sales support", "SELECT COUNT(*) FROM tb_plasiyer WHERE KULLANICITIPI = 2", 1, 3);
    row("dealers on several terminals",
        "SELECT COUNT(*) FROM tb_carisabit WHERE TERMINAL_ADEDI > 1", 20, 150);
    row("invoice-locked dealers", "SELECT COUNT(*) FROM tb_carisabit WHERE cari_durumu = 'B'", 3,
        30);
    row("fully locked dealers", "SELECT COUNT(*) FROM tb_carisabit WHERE cari_durumu = 'C'", 2,
        20);
    row("dealers with a cargo limit", "SELECT COUNT(*) FROM tb_carisabit WHERE IS_KARGOLIMIT = 1",
        20, 200);
    row("terminal permission rows", "SELECT COUNT(*) FROM TB_CARIYETKI", 20, 300);
    row("branches", "SELECT COUNT(DISTINCT SUBE_KODU) FROM TB_SUBELER", 2, 2);
    row("dollar and euro", "SELECT COUNT(*) FROM TB_DOVIZ WHERE DOVIZ_ID IN (1, 2)", 2, 2);
    row("settings row", "SELECT COUNT(*) FROM tb_ayarlar", 1, 1);
    row("orders", "SELECT COUNT(*) FROM tb_siparis", 3000, 6000);
    row("order lines", "SELECT COUNT(*) FROM tb_siparisdetay", 10000, 40000);
    row("orders waiting for approval", "SELECT COUNT(*) FROM tb_siparis WHERE onaylanmis = 'H'", 3,
        100);
    row("ERP customer orders", "SELECT COUNT(*) FROM TBLSIPAMAS WHERE FTIRSIP = '6'", 2500, 6000);
    row("open ERP order lines",
        "SELECT COUNT(*) FROM TBLSIPATRA WHERE STHAR_FTIRSIP = '6' AND STHAR_HTUR = 'H' AND "
        "STHAR_GCMIK > FIRMA_DOVTUT",
        100, 10000);
    row("sales invoices", "SELECT COUNT(*) FROM TBLFATUIRS WHERE FTIRSIP = '1'", 2000, 8000);
    row("waybills waiting for invoice", "SELECT COUNT(*) FROM TBLFATUIRS WHERE FTIRSIP = '3'", 5,
        500);
    row("purchase invoices", "SELECT COUNT(*) FROM TBLFATUIRS WHERE FTIRSIP = '2' AND TIPI = 2",
        300, 5000);
    row("returns", "SELECT COUNT(*) FROM TBLFATUIRS WHERE TIPI = 4", 50, 1000);
    // Counts purchase arrivals dated on or after DEMO_TARIHI in TB_SURUM, so the demo shows goods
    // arriving on its day.
    row("arrivals of the day",
        "SELECT COUNT(*) FROM TBLSTHAR WHERE STHAR_FTIRSIP = '2' AND STHAR_TARIH >= "
        "(SELECT DEMO_TARIHI FROM TB_SURUM)",
        100, 2000);
    row("stock movements", "SELECT COUNT(*) FROM TBLSTHAR", 20000, 200000);
    row("account movements", "SELECT COUNT(*) FROM TBLCAHAR", 5000, 50000);
    row("kinds of account movement", "SELECT COUNT(DISTINCT HAREKET_TURU) FROM TBLCAHAR", 8, 9);
    row("pending cheques and notes", "SELECT COUNT(*) FROM TB_CEKSENET WHERE DURUM IN ('P', 'C')",
        50, 2000);
    row("card payments", "SELECT COUNT(*) FROM tb_snlps_Odemeler", 50, 2000);
    row("card payments to announce", "SELECT COUNT(*) FROM tb_snlps_Odemeler WHERE BILDIRILDI = 0",
        1, 5);
    row("electronic documents", "SELECT COUNT(*) FROM TB_EBELGE", 1000, 10000);
    row("second payment system",
        "SELECT COUNT(*) FROM tb_snlps_DigerOdemeSistemleri WHERE ISAKTIF = 1", 1, 1);
    row("messages", "SELECT COUNT(*) FROM TB_REKLAM", 3, 20);
    row("banner places", "SELECT COUNT(DISTINCT YER) FROM TB_BANNER", 3, 3);
    row("customers with a basket", "SELECT COUNT(DISTINCT cari_kodu) FROM tb_sepet", 10, 100);
    row("visits", "SELECT COUNT(*) FROM TB_ZIYARET", 300, 2000);
    row("collections", "SELECT COUNT(*) FROM TB_TAHSILATLISTESI", 100, 2000);
    row("searches", "SELECT COUNT(*) FROM TB_ARAMA", 1000, 10000);
    row("watched products", "SELECT COUNT(*) FROM tb_stoktakiplistesi", 30, 500);
    row("open balance operations", "SELECT COUNT(*) FROM tb_siparisbakiyeislem WHERE durum = 'A'",
        5, 500);
}

void TestDemoDatabase::rowCounts() {
    QFETCH(QString, sql);
    QFETCH(qlonglong, minimum);
    QFETCH(qlonglong, maximum);
    // A statement that fails gives the marker text, which toLongLong reads as 0. The count is
    // printed when the check fails.
    const qlonglong count = value(sql).toLongLong();
    QVERIFY2(count >= minimum && count <= maximum, qPrintable(QString::number(count)));
}

// Each stock state occurs at the head office, and each row's state follows from its balance,
// its override or its open supplier order.
void TestDemoDatabase::everyStockState_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("contradiction");
    // Joins each catalogue row to its product and to its depot 1 balance. %1 takes the state, and
    // the contradiction is appended after AND. The result counts rows in that state whose data
    // argue against the state.
    const QString base = QStringLiteral(
        "SELECT COUNT(*) FROM vw_liste l JOIN TB_STOKSABIT s ON s.STOK_KODU = l.STOK_KODU "
        "JOIN TB_DEPOBAKIYE d ON d.STOK_KODU = l.STOK_KODU AND d.DEPO_KODU = 1 "
        "WHERE l.STOK_DURUM = '%1' AND ");
    // True when the product has an open incoming supplier order line at depot 1 with a quantity
    // still to arrive.
    const QString openOrder =
        QStringLiteral("EXISTS (SELECT 1 FROM TBLSIPATRA y WHERE y.STOK_KODU = l.STOK_KODU AND "
                       "y.STHAR_GCKOD = 'G' AND y.STHAR_HTUR = 'H' AND y.DEPO_KODU = 1 AND "
                       "y.STHAR_GCMIK > y.FIRMA_DOVTUT)");
    auto row = [&base](const char *state, const QString &contradiction) {
        QTest::newRow(state) << QString::fromLatin1(state)
                             << base.arg(QString::fromLatin1(state)) + contradiction;
    };
    // A 1VAR row is counted as contradictory when its balance is at or below ASGARI_STOK, or when
    // the depot row carries an override code.
    row("1VAR", QStringLiteral("(l.STOK_BAKIYE <= s.ASGARI_STOK OR d.DURUM_KODU IS NOT NULL)"));
    // 2KRT needs a balance above zero but not above the minimum. For example, with ASGARI_STOK 5,
    // a balance of 3 fits, while 0 and 6 are counted.
    row("2KRT", QStringLiteral("(l.STOK_BAKIYE <= 0 OR l.STOK_BAKIYE > s.ASGARI_STOK)"));
    // 3YOL needs no balance and an open supplier order. A balance, or the lack of an order, is
    // counted.
    row("3YOL", QStringLiteral("(l.STOK_BAKIYE > 0 OR NOT ") + openOrder + u')');
    // 5YOK needs no balance and no open supplier order.
    row("5YOK", QStringLiteral("(l.STOK_BAKIYE > 0 OR ") + openOrder + u')');
    // These three states come only from the depot's override code, so a row in one of them must
    // carry exactly that code. IFNULL turns a missing code into empty text, which differs from
    // each of the three.
    for (const char *code : {"4SU", "3ARA", "3MAL"})
        row(code, QStringLiteral("IFNULL(d.DURUM_KODU, '') <> '%1'").arg(QLatin1String(code)));
}

void TestDemoDatabase::everyStockState() {
    QFETCH(QString, state);
    QFETCH(QString, contradiction);
    // Each state must appear in at least 100 catalogue rows.
    QVERIFY(value(QStringLiteral("SELECT COUNT(*) FROM vw_liste WHERE STOK_DURUM = :S"),
                  {{"S", state}})
                .toLongLong() >= 100);
    // The contradiction query for this state must find no rows.
    QCOMPARE(value(contradiction).toLongLong(), 0);
}

// Prices per customer: the list price after seven compounding discounts, the first three from
// the customer's price condition, campaigns folded into the fifth and sixth.
void TestDemoDatabase::pricesCompoundPerCondition() {
    // rowid % 97 takes about one product in 97, spread across the table. The typeof results of the
    // seven rates are joined into one text, so a single comparison checks all seven.
    const QList<Row> sample = rows(QStringLiteral(
        "SELECT v.*, typeof(ORAN1) || typeof(ORAN2) || typeof(ORAN3) || typeof(ORAN4) || "
        "typeof(ORAN5) || typeof(ORAN6) || typeof(ORAN7) AS TURLER FROM VW_SATIS v "
        "WHERE CARI_KOD = '120.01.001' AND STOK_KODU IN (SELECT STOK_KODU FROM TB_STOKSABIT "
        "WHERE rowid % 97 = 0)"));
    // With 50,000 to 60,000 products, one in 97 gives about 515 to 620 rows, so more than 400
    // leaves a margin while still requiring a view row for this dealer on most of them.
    QVERIFY(sample.size() > 400);
    for (const Row &row : sample) {
        // Real rates, so that the client's "ORAN1 / 100" never divides integers.
        QCOMPARE(row.value("TURLER").toString(), QString(QStringLiteral("real")).repeated(7));
        // Recomputes the net price the way the client's statement does. For example, a list price
        // of 100 with ORAN1 20 and ORAN2 10 gives 100 * 0.8 * 0.9 = 72.
        double net = row.value("LISTE_FIAT").toDouble();
        for (int i = 1; i <= 7; ++i)
            net *= 1 - row.value(QStringLiteral("ORAN%1").arg(i)).toDouble() / 100;
        // NET_FIYAT is the view's own column, so the view and the client's formula must agree to
        // within 1e-6.
        QVERIFY(qAbs(net - row.value("NET_FIYAT").toDouble()) < 1e-6);
    }

    // The condition's brand rates reach the first three discounts.
    const QList<Row> conditions = rows(QStringLiteral(
        "SELECT v.ORAN1, v.ORAN2, v.ORAN3, COALESCE(k.ISK1, g.ISK1) AS K1, "
        "COALESCE(k.ISK2, g.ISK2) AS K2, COALESCE(k.ISK3, g.ISK3) AS K3 "
        "FROM VW_SATIS v JOIN tb_carisabit c ON c.cari_kod = v.CARI_KOD "
        "LEFT JOIN TB_KOSULISKONTO k ON k.KOSUL_KODU = c.KOSUL_KODU AND k.MARKA = v.MARKA "
        "LEFT JOIN TB_KOSULISKONTO g ON g.KOSUL_KODU = c.KOSUL_KODU AND g.MARKA = '' "
        "WHERE v.KAMPANYA = 0 AND v.STOK_KODU IN (SELECT STOK_KODU FROM TB_STOKSABIT "
        "WHERE rowid % 997 = 0) AND v.CARI_KOD IN ('120.01.001', '120.01.003', '120.02.010')"));
    QVERIFY(conditions.size() > 100);
    // The expected first three rates come from the condition's row for the product's brand, or,
    // failing that, from its row with an empty brand. COALESCE picks each rate separately.
    // Campaign rows are excluded because a net-price campaign sets ORAN1 to 0.
    for (const Row &row : conditions) {
        QCOMPARE(row.value("ORAN1").toDouble(), row.value("K1").toDouble());
        QCOMPARE(row.value("ORAN2").toDouble(), row.value("K2").toDouble());
        QCOMPARE(row.value("ORAN3").toDouble(), row.value("K3").toDouble());
    }
    // The dealers' conditions must give this one product at least three distinct first rates, so
    // the conditions really differ between dealers.
    QVERIFY(value(QStringLiteral("SELECT COUNT(DISTINCT ORAN1) FROM VW_SATIS WHERE STOK_KODU = "
                                 "(SELECT STOK_KODU FROM TB_STOKSABIT WHERE rowid = 5)"))
                .toLongLong() >= 3);

    // A net-price campaign sells at the campaign price, a percentage campaign adds its rates.
    const Row net =
        rows(QStringLiteral("SELECT v.NET_FIYAT, v.KAMPANYA, v.ORAN1, v.ORAN7, "
                            "k.NET_FIYAT AS KAMPANYA_FIYATI FROM VW_SATIS v JOIN TB_KAMPANYA k "
                            "ON k.STOK_KODU = v.STOK_KODU WHERE k.KAMPANYA_TIPI = 1 AND "
                            "v.CARI_KOD = '120.01.001' LIMIT 1"))
            .value(0);
    // KAMPANYA 1 is the net-price campaign. ORAN1 is 0, and the net price must match the
    // campaign's NET_FIYAT to within a hundredth.
    QCOMPARE(net.value("KAMPANYA").toInt(), 1);
    QCOMPARE(net.value("ORAN1").toDouble(), 0.0);
    QVERIFY(qAbs(net.value("NET_FIYAT").toDouble() - net.value("KAMPANYA_FIYATI").toDouble()) <
            0.01);
    const Row percent =
        rows(QStringLiteral("SELECT v.KAMPANYA, v.ORAN5, v.ORAN6, k.ISKONTO_ORANI, "
                            "k.EK_ISKONTO FROM VW_SATIS v JOIN TB_KAMPANYA k ON k.STOK_KODU "
                            "= v.STOK_KODU WHERE k.KAMPANYA_TIPI = 2 AND k.EK_ISKONTO > 0 "
                            "AND v.CARI_KOD = '120.01.001' LIMIT 1"))
            .value(0);
    // KAMPANYA 2 is the percentage campaign. Its rate is in ORAN5 and its extra rate in ORAN6.
    // EK_ISKONTO > 0 picks a campaign whose sixth rate is not zero.
    QCOMPARE(percent.value("KAMPANYA").toInt(), 2);
    QCOMPARE(percent.value("ORAN5").toDouble(), percent.value("ISKONTO_ORANI").toDouble());
    QCOMPARE(percent.value("ORAN6").toDouble(), percent.value("EK_ISKONTO").toDouble());
}

void TestDemoDatabase::turkishSearchesFindProducts_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    // Lower-case Turkish letters in the pattern must find names stored in upper case. expected is
    // a fragment that every name found must contain.
    QTest::newRow("ışık") << QStringLiteral("%ışık%") << QStringLiteral("IŞIK");
    QTest::newRow("iğne") << QStringLiteral("%iğne%") << QStringLiteral("İĞNE");
    QTest::newRow("şaft") << QStringLiteral("%şaft%") << QStringLiteral("ŞAFT");
    // The rows marked as sent first pass the pattern through Utilities::replaceTurkishLetters, so
    // the search must also work on the text in the form the client sends it.
    QTest::newRow("ışık as sent") << Utilities::replaceTurkishLetters(QStringLiteral("%ışık%"))
                                  << QStringLiteral("IŞIK");
    QTest::newRow("İĞNE as sent") << Utilities::replaceTurkishLetters(QStringLiteral("%İĞNE%"))
                                  << QStringLiteral("İĞNE");
    QTest::newRow("Şaft as sent") << Utilities::replaceTurkishLetters(QStringLiteral("%Şaft%"))
                                  << QStringLiteral("ŞAFT");
    // Plain ASCII capitals must still find names written with a dotted capital İ.
    QTest::newRow("dotted capitals typed in ASCII")
        << QStringLiteral("%SIS FARI%") << QStringLiteral("SİS FARI");
}

void TestDemoDatabase::turkishSearchesFindProducts() {
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    // af_EngChange wraps both the stored name and the pattern, so both sides are compared in the
    // same converted form before LIKE.
    const QList<Row> found = rows(QStringLiteral("SELECT STOK_ADI FROM TB_STOKSABIT WHERE "
                                                 "dbo.af_EngChange(STOK_ADI,'') LIKE "
                                                 "dbo.af_EngChange(:P,'')"),
                                  {{"P", pattern}});
    // Requiring more than 50 matches keeps the check from passing on one accidental hit.
    QVERIFY(found.size() > 50);
    for (const Row &row : found)
        QVERIFY2(row.value("STOK_ADI").toString().contains(expected),
                 qPrintable(row.value("STOK_ADI").toString()));
    // The stored comparison form finds exactly the same products.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM TB_STOKSABIT WHERE ARAMA_ADI LIKE "
                                  "af_EngChange(:P, '')"),
                   {{"P", pattern}})
                 .toLongLong(),
             qlonglong(found.size()));
}

// Codes and OEM numbers are found whatever punctuation the user types.
void TestDemoDatabase::codeSearchesIgnorePunctuation() {
    // Picks an OEM number containing at least two spaces. The typed form below drops the spaces
    // and lower-cases the rest.
    const Row oem = rows(QStringLiteral("SELECT STOK_KODU, OEM_NO FROM TB_STOKOEM WHERE OEM_NO "
                                        "LIKE '% % %' LIMIT 1"))
                        .value(0);
    const QString typed = oem.value("OEM_NO").toString().remove(u' ').toLower();
    // The second argument of af_EngChange lists the characters to leave out: space, dash, dot and
    // slash. The stored ARAMA_OEM must equal the typed text after the same conversion.
    QVERIFY(value(QStringLiteral("SELECT COUNT(*) FROM TB_STOKOEM WHERE ARAMA_OEM = "
                                 "af_EngChange(:T, ' -./') AND STOK_KODU = :K"),
                  {{"T", typed}, {"K", oem.value("STOK_KODU")}})
                .toLongLong() == 1);
    // '___-_____' matches three characters, a dash and five characters. The typed form puts a
    // space where the dash was and lower-cases the code.
    const QString code =
        value("SELECT STOK_KODU FROM TB_STOKSABIT WHERE STOK_KODU LIKE '___-_____' LIMIT 1")
            .toString();
    const QString spaced = code.toLower().replace(u'-', u' ');
    // ARAMA_KODU, converted the same way, must lead back to this code. value reads only the first
    // match.
    QCOMPARE(value("SELECT STOK_KODU FROM TB_STOKSABIT WHERE ARAMA_KODU = af_EngChange(:T, "
                   "' -./')",
                   {{"T", spaced}})
                 .toString(),
             code);
}

// The logins docs/demo-data.md gives: the stored digest is the MD5 of the password's
// Windows-1254 bytes, in the dealer's per-terminal column or the representative's column.
void TestDemoDatabase::demoLogins_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("password");
    // %1 selects the dealer's password column for a terminal: sifre1 for terminal 1, sifre2 for
    // terminal 2.
    const QString dealer =
        QStringLiteral("SELECT sifre%1 FROM tb_carisabit WHERE cari_kod = :KOD");
    const QString representative =
        QStringLiteral("SELECT sifre FROM tb_plasiyer WHERE plasiyer_giris_kodu = :KOD");
    QTest::newRow("dealer terminal 1") << dealer.arg(1) << "120.01.001"
                                       << "1234";
    QTest::newRow("dealer terminal 2") << dealer.arg(2) << "120.01.001"
                                       << "5678";
    QTest::newRow("invoice-locked dealer") << dealer.arg(1) << "120.01.002"
                                           << "1234";
    QTest::newRow("fully locked dealer") << dealer.arg(1) << "120.01.003"
                                         << "1234";
    QTest::newRow("initial password") << dealer.arg(1) << "120.01.004"
                                      << "vlm";
    QTest::newRow("dealer with limits") << dealer.arg(1) << "120.01.005"
                                        << "1234";
    QTest::newRow("representative") << representative << "P01"
                                    << "1234";
    // A password with a Turkish letter, where the byte encoding changes the digest.
    QTest::newRow("representative with a Turkish password")
        << representative << "P02" << QStringLiteral("şifre");
    QTest::newRow("sales support") << representative << "DESTEK"
                                   << "1234";
}

void TestDemoDatabase::demoLogins() {
    QFETCH(QString, sql);
    QFETCH(QString, code);
    QFETCH(QString, password);
    // Compares against the client's own digest function, so the stored value and what the login
    // computes must agree.
    const QString stored = value(sql, {{"KOD", code}}).toString();
    QCOMPARE(stored, Utilities::md5Text(password));
    // The stored form must be exactly 32 upper-case hexadecimal digits.
    QVERIFY(stored.contains(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$"))));
}

void TestDemoDatabase::documentedAccounts() {
    const Row first = rows(QStringLiteral("SELECT * FROM tb_carisabit WHERE cari_kod = "
                                          "'120.01.001'"))
                          .value(0);
    // The first dealer has two terminals, and its third password column is null.
    QCOMPARE(first.value("TERMINAL_ADEDI").toInt(), 2);
    QVERIFY(first.value("SIFRE3").isNull());
    // B and C are the invoice-locked and fully locked states that rowCounts counts.
    QCOMPARE(first.value("CARI_DURUMU").toString(), QStringLiteral("A"));
    QCOMPARE(value("SELECT cari_durumu FROM tb_carisabit WHERE cari_kod = '120.01.002'"),
             QVariant(QStringLiteral("B")));
    QCOMPARE(value("SELECT cari_durumu FROM tb_carisabit WHERE cari_kod = '120.01.003'"),
             QVariant(QStringLiteral("C")));
    QCOMPARE(value("SELECT IS_KARGOLIMIT FROM tb_carisabit WHERE cari_kod = '120.01.005'"),
             QVariant(qlonglong(1)));

    const Row support =
        rows(QStringLiteral("SELECT * FROM tb_plasiyer WHERE plasiyer_giris_kodu = 'DESTEK'"))
            .value(0);
    // KULLANICITIPI 2 is the sales support type counted in rowCounts. This account has an empty
    // representative code.
    QCOMPARE(support.value("KULLANICITIPI").toInt(), 2);
    QCOMPARE(support.value("PLASIYER_KODU").toString(), QString());
    QCOMPARE(support.value("SIPARIS_MESSAGE").toInt(), 1);
    QCOMPARE(support.value("POS_MESSAGE").toInt(), 1);

    // A representative's restriction narrows the customer lookup to its own customers.
    const QString restriction =
        value("SELECT PLSKISIT FROM tb_plasiyer WHERE plasiyer_giris_kodu = 'P01'").toString();
    // PLSKISIT holds SQL text that begins a condition. Appended after 1=1, it must keep only P01's
    // customers, at least 20 of them.
    const QList<Row> customers =
        rows(QStringLiteral("select cari_kod,PLASIYER_KODU from VW_CARIBAKIYE where 1=1 ") +
             restriction);
    QVERIFY(customers.size() >= 20);
    for (const Row &row : customers)
        QCOMPARE(row.value("PLASIYER_KODU").toString(), QStringLiteral("P01"));

    // The settings match this build, and the encoded secrets decode.
    QCOMPARE(value("SELECT VERSIYON FROM tb_ayarlar").toString(), Utilities::programVersionText());
    // The stored password is in the program's own Base64 form, and OwnBase64::decode must turn it
    // back into the demo's plain password.
    QCOMPARE(OwnBase64::decode(value("SELECT VTSUNUCU_PASSWORD FROM tb_ayarlar").toString()),
             QStringLiteral("velmora"));
    QCOMPARE(OwnBase64::decode(
                 value("SELECT NETSISFIFRE FROM tb_plasiyer WHERE plasiyer_giris_kodu = 'P01'")
                     .toString()),
             QStringLiteral("erp1234"));
    // The schema version written to TB_SURUM must match the version the build reports.
    QCOMPARE(value("SELECT SURUM FROM TB_SURUM").toString(), DemoDatabase::schemaVersion());
}

// af_IskontoKisiti and af_EBelge look their answers up in the demo data.
void TestDemoDatabase::serverLookups() {
    // A product with its own limit of 15: af_IskontoKisiti must return that value.
    const Row own = rows(QStringLiteral("SELECT STOK_KODU, ISKONTO_KISIT FROM TB_STOKSABIT WHERE "
                                        "ISKONTO_KISIT = 15 LIMIT 1"))
                        .value(0);
    QCOMPARE(value("SELECT af_IskontoKisiti(:K)", {{"K", own.value("STOK_KODU")}}),
             QVariant(qlonglong(15)));
    // A product with no limit of its own, whose brand has 7: the function falls back to the
    // brand's limit.
    const Row inherited =
        rows(QStringLiteral("SELECT s.STOK_KODU, m.ISKONTO_KISIT FROM TB_STOKSABIT s JOIN "
                            "TB_MARKA m ON m.MARKA = s.MARKA WHERE s.ISKONTO_KISIT IS NULL "
                            "AND m.ISKONTO_KISIT = 7 LIMIT 1"))
            .value(0);
    QCOMPARE(value("SELECT af_IskontoKisiti(:K)", {{"K", inherited.value("STOK_KODU")}}),
             QVariant(qlonglong(7)));
    // An unknown code gives 0, but a NULL argument gives NULL.
    QCOMPARE(value("SELECT af_IskontoKisiti('YOK-99999')"), QVariant(qlonglong(0)));
    QVERIFY(value("SELECT af_IskontoKisiti(NULL)").isNull());

    const Row issued =
        rows(QStringLiteral("SELECT BELGE_NO, CARI_KOD FROM TB_EBELGE LIMIT 1")).value(0);
    // The same document number gives 1 with its own customer code and 0 with any other code.
    QCOMPARE(value("SELECT dbo.af_EBelge(:N, :C)",
                   {{"N", issued.value("BELGE_NO")}, {"C", issued.value("CARI_KOD")}}),
             QVariant(qlonglong(1)));
    QCOMPARE(value("SELECT af_EBelge(:N, 'BASKA')", {{"N", issued.value("BELGE_NO")}}),
             QVariant(qlonglong(0)));
    // A sales invoice with no electronic document must give 0, even together with its own
    // customer.
    const QString paper = value("SELECT FATIRS_NO FROM TBLFATUIRS f WHERE FTIRSIP = '1' AND NOT "
                                "EXISTS (SELECT 1 FROM TB_EBELGE e WHERE e.BELGE_NO = "
                                "f.FATIRS_NO) LIMIT 1")
                              .toString();
    QVERIFY(!paper.isEmpty());
    QCOMPARE(value("SELECT af_EBelge(:N, (SELECT CARI_KODU FROM TBLFATUIRS WHERE FATIRS_NO = :N))",
                   {{"N", paper}}),
             QVariant(qlonglong(0)));
}

// Comparison forms follow the stock master and the OEM numbers; depot balances follow the
// stock movements the ERP writes. Checked inside a transaction that is rolled back.
void TestDemoDatabase::triggersKeepDerivedValues() {
    QVERIFY(exec("BEGIN"));
    // Inserting a product fills its comparison columns through triggers. Punctuation is removed
    // from the code, Turkish letters in the name become ASCII, and the producer code is
    // upper-cased without spaces or dashes; for example, 'ab 12-3' becomes AB123.
    QVERIFY(exec("INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, URETICI_KODU, MARKA) "
                 "VALUES ('TST-0001', 'ŞAFT KAFASI İÇ', 'ab 12-3', 'TORKAN')"));
    Row product = rows(QStringLiteral("SELECT ARAMA_KODU, ARAMA_ADI, ARAMA_URETICI FROM "
                                      "TB_STOKSABIT WHERE STOK_KODU = 'TST-0001'"))
                      .value(0);
    QCOMPARE(product.value("ARAMA_KODU").toString(), QStringLiteral("TST0001"));
    QCOMPARE(product.value("ARAMA_ADI").toString(), QStringLiteral("SAFT KAFASI IC"));
    QCOMPARE(product.value("ARAMA_URETICI").toString(), QStringLiteral("AB123"));
    // Updating the name must refresh ARAMA_ADI too, so the trigger also runs on update.
    QVERIFY(exec("UPDATE TB_STOKSABIT SET STOK_ADI = 'İĞNE RULMAN' WHERE STOK_KODU = 'TST-0001'"));
    QCOMPARE(value("SELECT ARAMA_ADI FROM TB_STOKSABIT WHERE STOK_KODU = 'TST-0001'"),
             QVariant(QStringLiteral("IGNE RULMAN")));
    // OEM numbers get the same conversion in their own table: '1k0 615.301' becomes 1K0615301.
    QVERIFY(exec("INSERT INTO TB_STOKOEM (STOK_KODU, OEM_NO) VALUES ('TST-0001', '1k0 615.301')"));
    QCOMPARE(value("SELECT ARAMA_OEM FROM TB_STOKOEM WHERE STOK_KODU = 'TST-0001'"),
             QVariant(QStringLiteral("1K0615301")));

    // A product with more than 10 in stock, so taking off 2, and then 3, leaves a positive
    // balance.
    const Row stocked =
        rows(QStringLiteral("SELECT STOK_KODU, STOK_BAKIYE FROM vw_liste WHERE STOK_BAKIYE > 10 "
                            "LIMIT 1"))
            .value(0);
    const QString code = stocked.value("STOK_KODU").toString();
    const double balance = stocked.value("STOK_BAKIYE").toDouble();
    const QString balanceSql = QStringLiteral("SELECT STOK_BAKIYE FROM vw_liste WHERE STOK_KODU = "
                                              ":K");
    // An ERP waybill line. %1 is the product, %2 the line state, %3 C or G, %4 the quantity and %5
    // the depot. The checks below show that C lowers the balance and G raises it.
    const QString waybillLine = QStringLiteral(
        "INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_BGTIP, STHAR_HTUR, "
        "STHAR_GCKOD, STHAR_GCMIK, STHAR_TARIH, DEPO_KODU) VALUES ('%1', 'I99999999999999', '3', "
        "'I', '%2', '%3', %4, '2025-06-18 10:00:00.000', %5)");
    // arg(code, "J", "C") fills the three text slots, and arg(2) and arg(1) then fill the quantity
    // and the depot. Taking 2 out of depot 1 lowers the balance by 2.
    QVERIFY(exec(waybillLine.arg(code, "J", "C").arg(2).arg(1).toUtf8().constData()));
    QCOMPARE(value(balanceSql, {{"K", code}}).toDouble(), balance - 2);
    // Changing the quantity to 3 moves the balance by the difference, and deleting the line
    // restores it. The update and delete triggers must therefore undo the old quantity first.
    QVERIFY(exec("UPDATE TBLSTHAR SET STHAR_GCMIK = 3 WHERE FISNO = 'I99999999999999'"));
    QCOMPARE(value(balanceSql, {{"K", code}}).toDouble(), balance - 3);
    QVERIFY(exec("DELETE FROM TBLSTHAR WHERE FISNO = 'I99999999999999'"));
    QCOMPARE(value(balanceSql, {{"K", code}}).toDouble(), balance);
    // A line in state N leaves the balance unchanged, just as the client's movement query skips
    // STHAR_HTUR N.
    QVERIFY(exec(waybillLine.arg(code, "N", "C").arg(5).arg(1).toUtf8().constData()));
    QCOMPARE(value(balanceSql, {{"K", code}}).toDouble(), balance);
    // A first movement of a product in a depot opens its balance there.
    QVERIFY(exec(waybillLine.arg("TST-0001", "J", "G").arg(5).arg(2).toUtf8().constData()));
    QCOMPARE(value("SELECT STOK_BAKIYE1 FROM vw_liste WHERE STOK_KODU = 'TST-0001'").toDouble(),
             5.0);
    // The rollback removes the test product and its movements, so the later tests and the checksum
    // comparison see the data as built.
    QVERIFY(exec("ROLLBACK"));
}

// The ERP's own statements update order lines and movements through the names it uses.
void TestDemoDatabase::erpStatementsReachTheTables() {
    // Any open customer-order line, and any order-linked outgoing movement, can serve as the rows
    // to update.
    const Row line = rows(QStringLiteral("SELECT INCKEYNO, FISNO, STOK_KODU, STRA_SIPKONT, "
                                         "STHAR_ACIKLAMA FROM TBLSIPATRA WHERE STHAR_FTIRSIP = "
                                         "'6' AND STHAR_HTUR = 'H' LIMIT 1"))
                         .value(0);
    const Row movement = rows(QStringLiteral("SELECT INCKEYNO, STHAR_SIPNUM, STOK_KODU, "
                                             "STRA_SIPKONT FROM TBLSTHAR WHERE STHAR_SIPNUM IS "
                                             "NOT NULL AND STHAR_GCKOD = 'C' LIMIT 1"))
                             .value(0);
    // Quotes a value as an SQL literal and doubles any single quote, because these statements are
    // built as text, as the ERP sends them.
    auto quoted = [](const QVariant &value) {
        return u'\'' + value.toString().replace(u'\'', QStringLiteral("''")) + u'\'';
    };
    QVERIFY(exec("BEGIN"));
    // Keeps the client's text shape, where AND directly follows a closing quote. SQLite still
    // reads those as two tokens.
    const QString closeLine =
        QStringLiteral("UPDATE SIPATRA SET STHAR_HTUR = 'K' WHERE FISNO = %1 AND STOK_KODU = %2 "
                       "AND STRA_SIPKONT = %3AND STHAR_ACIKLAMA = %4 AND STHAR_GCKOD = 'C'")
            .arg(quoted(line.value("FISNO")), quoted(line.value("STOK_KODU")),
                 quoted(line.value("STRA_SIPKONT")), quoted(line.value("STHAR_ACIKLAMA")));
    QVERIFY(exec(closeLine.toUtf8().constData()));
    // The update through SIPATRA must show in TBLSIPATRA, where the row is found by its key.
    QCOMPARE(value("SELECT STHAR_HTUR FROM TBLSIPATRA WHERE INCKEYNO = :I",
                   {{"I", line.value("INCKEYNO")}}),
             QVariant(QStringLiteral("K")));
    const QString closeMovement =
        QStringLiteral("UPDATE STHAR SET STHAR_SIP_TURU = 'K' WHERE STHAR_SIPNUM = %1 AND "
                       "STOK_KODU = %2 AND STRA_SIPKONT = %3AND STHAR_GCKOD = 'C'")
            .arg(quoted(movement.value("STHAR_SIPNUM")), quoted(movement.value("STOK_KODU")),
                 quoted(movement.value("STRA_SIPKONT")));
    QVERIFY(exec(closeMovement.toUtf8().constData()));
    QCOMPARE(value("SELECT STHAR_SIP_TURU FROM TBLSTHAR WHERE INCKEYNO = :I",
                   {{"I", movement.value("INCKEYNO")}}),
             QVariant(QStringLiteral("K")));
    // The rollback leaves the order lines and movements as built.
    QVERIFY(exec("ROLLBACK"));
}

void TestDemoDatabase::historyCoversTwoYears() {
    const int year = m_today.year();
    // Account history must start on the first day of the previous year, stored in the date form
    // with milliseconds.
    QCOMPARE(value("SELECT MIN(TARIH) FROM TBLCAHAR").toString(),
             QStringLiteral("%1-01-01 00:00:00.000").arg(year - 1));
    // No order may be dated after the build day. The text comparison works because the stored form
    // starts with the ISO date, and the next day's ISO date sorts after any time on the build day.
    QVERIFY(value("SELECT MAX(tarih) FROM tb_siparis").toString() <
            m_today.addDays(1).toString(Qt::ISODate));
    // Orders must span exactly two calendar years.
    QCOMPARE(value("SELECT COUNT(DISTINCT substr(tarih, 1, 4)) FROM tb_siparis").toLongLong(), 2);
    // Each year table holds its year's movements only, and both hold some.
    const QList<Row> years = rows(QStringLiteral("SELECT SIRKET, YIL FROM TB_STOKTABLO ORDER BY "
                                                 "YIL DESC"));
    // Exactly one year table for each of the two years, newest first.
    QCOMPARE(int(years.size()), 2);
    QCOMPARE(years.at(0).value("YIL").toInt(), year);
    QCOMPARE(years.at(1).value("YIL").toInt(), year - 1);
    for (const Row &table : years) {
        // The comparison gives 1 or 0 per row, so SUM counts the rows from another year. The table
        // name is inserted as text because it cannot be bound.
        const QString sql =
            QStringLiteral("SELECT COUNT(*) AS ADET, SUM(substr(STHAR_TARIH, 1, 4) <> '%1') AS "
                           "BASKA_YIL FROM %2")
                .arg(table.value("YIL").toString(), table.value("SIRKET").toString());
        const Row counts = rows(sql).value(0);
        QVERIFY(counts.value("ADET").toLongLong() > 1000);
        QCOMPARE(counts.value("BASKA_YIL").toLongLong(), 0);
    }
}

// Dates are stored in the one form the access layer binds, so that equalities with bound
// dates hold.
void TestDemoDatabase::datesInStoredForm_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    const char *const columns[][2] = {
        {"tb_siparis", "tarih"},
        {"tb_siparis", "onay_tarih"},
        {"tb_sepet", "kayit_zamani"},
        {"TB_ZIYARET", "tarih"},
        {"TB_ZIYARET", "giristarih"},
        {"TB_TAHSILATLISTESI", "TL_TARIH"},
        {"TB_TAHSILATLISTESI", "TL_VADE"},
        {"TBLFATUIRS", "TARIH"},
        {"TBLSTHAR", "STHAR_TARIH"},
        {"TBLCAHAR", "TARIH"},
        {"TBLCAHAR", "VADE_TARIHI"},
        {"TBLSIPAMAS", "TARIH"},
        {"TB_ARAMA", "ZAMANI"},
        {"TB_CEKSENET", "VADETARIH"},
        {"tb_snlps_Odemeler", "ISLEMTARIHI"},
    };
    for (const auto &column : columns) {
        QTest::newRow(qPrintable(QStringLiteral("%1.%2").arg(column[0], column[1])))
            << QString::fromLatin1(column[0]) << QString::fromLatin1(column[1]);
    }
}

void TestDemoDatabase::datesInStoredForm() {
    QFETCH(QString, table);
    QFETCH(QString, column);
    // GLOB is case-sensitive and matches one character per bracket, so only 'YYYY-MM-DD
    // HH:MM:SS.mmm' passes. A value without the milliseconds is counted as wrong.
    const QString sql =
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 IS NOT NULL AND %2 NOT GLOB "
                       "'[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9] "
                       "[0-2][0-9]:[0-5][0-9]:[0-5][0-9].[0-9][0-9][0-9]'");
    QCOMPARE(value(sql.arg(table, column)).toLongLong(), 0);
    // COUNT of a column counts only non-null values, so an all-null column cannot pass just by
    // having nothing to check.
    QVERIFY(value(QStringLiteral("SELECT COUNT(%2) FROM %1").arg(table, column)).toLongLong() > 0);
}

QByteArray TestDemoDatabase::checksum(const QString &path) {
    sqlite3 *db = nullptr;
    // Opens read-only, so hashing never changes the file. When opening fails, the handle is still
    // closed and an empty result comes back, which the caller checks.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        return {};
    }
    QCryptographicHash hash(QCryptographicHash::Sha1);
    QStringList tables;
    sqlite3_stmt *statement = nullptr;
    // Takes the tables in name order, without SQLite's own tables, so the hash does not depend on
    // the order in which tables were created.
    sqlite3_prepare_v2(db,
                       "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                       "'sqlite_%' ORDER BY name",
                       -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW)
        tables << QString::fromUtf8(
            reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    for (const QString &table : tables) {
        // The table name is hashed too, so moving rows from one table to another changes the
        // result.
        hash.addData(table.toUtf8());
        // There is no ORDER BY, so the rows come in stored order and the hash also depends on the
        // order in which the rows were inserted.
        const QByteArray sql = QStringLiteral("SELECT * FROM \"%1\"").arg(table).toUtf8();
        sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                const int type = sqlite3_column_type(statement, c);
                const auto *bytes = static_cast<const char *>(sqlite3_column_blob(statement, c));
                // Each value is prefixed with its storage type as one digit, so the integer 1 and
                // the text '1' hash differently even though the blob call returns the same bytes
                // for both.
                const char kind = char('0' + type);
                hash.addData(QByteArrayView(&kind, 1));
                // The byte count is read after the blob pointer, so the length matches the bytes
                // returned for that value.
                hash.addData(QByteArrayView(bytes, sqlite3_column_bytes(statement, c)));
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return hash.result();
}

// The same day gives the same contents, whichever way the day is given; a build replaces an
// earlier file and the journals beside it.
void TestDemoDatabase::buildIsDeterministicAndReplacesTheFile() {
    const QString second = m_folder.filePath(QStringLiteral("ikinci.sqlite"));
    // Puts an old file and an old journal in place, which the build must replace and remove.
    for (const QString &name : {second, second + QStringLiteral("-journal")}) {
        QFile stale(name);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("eski dosya");
    }
    // Builds without a day, so the day comes from the fixed clock at 9:30 on the same date. The
    // result must match the first build made with an explicit day. An invalid QDateTime then
    // clears the fixed time.
    Clock::setFixed(QDateTime(m_today, QTime(9, 30)));
    DemoDatabase::build(second);
    Clock::setFixed(QDateTime());

    // After the build, there must be no journal beside the file and no .tmp file.
    QVERIFY(!QFileInfo::exists(second + QStringLiteral("-journal")));
    QVERIFY(!QFileInfo::exists(second + QStringLiteral(".tmp")));
    const QByteArray expected = checksum(m_path);
    QVERIFY(!expected.isEmpty());
    // Equal hashes mean the same tables, row order, types and bytes in both files.
    QCOMPARE(checksum(second), expected);
}

void TestDemoDatabase::failedBuildLeavesNoFile_data() {
    QTest::addColumn<QString>("path");
    // Creates a plain file, so a path beneath it finds a file where a folder should be. QFile
    // closes at the end of this function, but the file stays.
    QFile blocker(m_folder.filePath(QStringLiteral("dosya")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    QTest::newRow("missing folder") << m_folder.filePath(QStringLiteral("yok/demo.sqlite"));
    QTest::newRow("folder is a file") << m_folder.filePath(QStringLiteral("dosya/demo.sqlite"));
#ifdef Q_OS_LINUX
    // /proc does not accept new files, so the build fails when it tries to create its file there.
    QTest::newRow("file system without files") << QStringLiteral("/proc/velmora-demo.sqlite");
#endif
}

void TestDemoDatabase::failedBuildLeavesNoFile() {
    QFETCH(QString, path);
    // The build must throw AppError with a message that starts with its own prefix. If the build
    // returns normally, the row fails.
    try {
        DemoDatabase::build(path, m_today);
        QFAIL("oluşturma başarılı oldu");
    } catch (const AppError &error) {
        QVERIFY2(error.message().startsWith(QStringLiteral("Demo veritabanı")),
                 qPrintable(error.message()));
    }
    // After the failure, neither the target nor a .tmp file beside it may remain.
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!QFileInfo::exists(path + QStringLiteral(".tmp")));
}

QTEST_GUILESS_MAIN(TestDemoDatabase)
#include "tst_demodatabase.moc"
