/*
 * Each test works on a fresh copy of the demo company database in a temporary directory, opened
 * through a connection that uses the embedded database's procedure provider. A test first rewrites
 * or empties tb_ayarlar with plain SQL. It then calls ProgramSettings::load with that connection,
 * a TProperties built over an IniAccess, and a new TAyar. Finally it checks which fields were
 * filled and which flags the returned WindowEffects carries.
 */
#include "DemoDatabaseCopy.h"
#include "ScriptedDialogs.h"
#include "companydb/EmbeddedCompanyDatabase.h"
#include "core/IniAccess.h"
#include "core/OwnBase64.h"
#include "core/TAyar.h"
#include "core/TProperties.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "session/ProgramSettings.h"

#include <QtTest>

// The server's settings row reaches the settings objects and the main window's switches.
class TestProgramSettings : public QObject {
    Q_OBJECT

private slots:
    void init();
    void demoRowIsRead();
    void switchesFollowTheRow_data();
    void switchesFollowTheRow();
    void emptySettingsKeepTheDefaults();

private:
    void execute(const QString &sql, const QMap<QString, QVariant> &bindings = {});

    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<IniAccess> m_ini;
    std::unique_ptr<TProperties> m_properties;
    std::unique_ptr<db::Connection> m_connection;
};

// QtTest runs init before every test function and every data row, so each starts from an untouched
// database copy; replacing m_dir destroys the previous QTemporaryDir, which removes its directory.
void TestProgramSettings::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    const QString database = DemoDatabaseCopy::into(m_dir->path());
    m_ini = std::make_unique<IniAccess>(m_dir->path(), m_dialogs);
    m_properties = std::make_unique<TProperties>(*m_ini);
    m_connection = std::make_unique<db::Connection>("dbSirket");
    m_connection->setProcedureProvider(EmbeddedCompanyDatabase::provider());
    m_connection->setConnectionString("Data Source=sqlite:" + database);
    m_connection->open();
}

// Each key of the map is bound by name before the statement runs; with the default empty map
// nothing is bound, as in the delete of emptySettingsKeepTheDefaults.
void TestProgramSettings::execute(const QString &sql, const QMap<QString, QVariant> &bindings) {
    db::Query query(*m_connection, sql);
    for (auto it = bindings.cbegin(); it != bindings.cend(); ++it)
        query.bind(it.key(), it.value());
    query.exec();
}

void TestProgramSettings::demoRowIsRead() {
    // The update has no where clause, so every row of tb_ayarlar changes; the title and the
    // encoded password are bound, the numbers and the column label are written inline.
    execute("update tb_ayarlar set PRG_BASLIK = :T, VTSUNUCU_PASSWORD = :P, BANNER_SURE = 5,"
            " SIPARIS_LIMITTUTAR = 1250.5, ISK1NAME = 'Genel %'",
            {{"T", "Velmora Bayi Sipariş"}, {"P", OwnBase64::encode("erp*Gizli")}});
    TAyar ayar;
    const ProgramSettings::WindowEffects effects =
        ProgramSettings::load(*m_connection, *m_properties, ayar);
    QVERIFY(effects.found);
    QCOMPARE(m_properties->Company, QStringLiteral("Velmora Bayi Sipariş"));
    // The ERP password is stored in the program's own encoding.
    QCOMPARE(m_properties->vtPassword, QStringLiteral("erp*Gizli"));
    QCOMPARE(ayar.BannerSure, 5);
    QCOMPARE(m_properties->SiparisLimitTutar, 1250.5);
    QCOMPARE(m_properties->IskKolon1, QStringLiteral("Genel %"));
}

// Only the exact upper-case "E" turns a switch on; "H", lower-case "e" and an empty string all
// load as off.
void TestProgramSettings::switchesFollowTheRow_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("on");
    QTest::newRow("E") << "E" << true;
    QTest::newRow("H") << "H" << false;
    QTest::newRow("lower-case e is not E") << "e" << false;
    QTest::newRow("empty") << "" << false;
}

void TestProgramSettings::switchesFollowTheRow() {
    QFETCH(QString, value);
    QFETCH(bool, on);
    // One QVariant is bound to :V, which appears seven times in the statement, so all seven
    // columns receive the same value.
    const QVariant bound(value);
    execute("update tb_ayarlar set MUSTERIISIM = :V, YURUYENYAZI = :V, ALTBANNER = :V,"
            " USTBANNER = :V, FIYATSEKMESI = :V, MUADILGELSIN = :V, SIPARIS_UYARISI = :V",
            {{"V", bound}});
    // Some switches come back in the returned effects and others land in TAyar or TProperties;
    // ALTBANNER is checked twice, as effects.altBanner and as ayar.FooterIsActive.
    TAyar ayar;
    const auto effects = ProgramSettings::load(*m_connection, *m_properties, ayar);
    QCOMPARE(effects.musteriIsim, on);
    QCOMPARE(effects.yuruyenYazi, on);
    QCOMPARE(effects.altBanner, on);
    QCOMPARE(ayar.FooterIsActive, on);
    QCOMPARE(effects.ustBanner, on);
    QCOMPARE(effects.fiyatSekmesi, on);
    QCOMPARE(m_properties->MuadilGelsin, on);
    QCOMPARE(ayar.SiparisUyarisi, on);
}

void TestProgramSettings::emptySettingsKeepTheDefaults() {
    // With no settings row, load reports found as false and leaves the company name, IsSepetSorgu
    // and BannerSure at their default values.
    execute("delete from tb_ayarlar");
    TAyar ayar;
    const auto effects = ProgramSettings::load(*m_connection, *m_properties, ayar);
    QVERIFY(!effects.found);
    QVERIFY(m_properties->Company.isEmpty());
    QCOMPARE(m_properties->IsSepetSorgu, false);
    QCOMPARE(ayar.BannerSure, 0);
}

QTEST_GUILESS_MAIN(TestProgramSettings)
#include "tst_programsettings.moc"
