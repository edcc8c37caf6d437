/*
 * Copies the demo company database into a temporary folder, then tests the client's session and
 * lookup classes against that copy. The connection is set up the way the client's login sets it
 * up, through the settings, the cipher and the connection string. initTestCase must run first: it
 * writes the encrypted host entry, builds the data module and opens dbSirket, and every later test
 * reads through that one connection. The lookup tests use TBaseRehberForm in a fixed order:
 * setKind, then the field text, then btnBulClick, and then they read the result from its model.
 * The other tests call the session loaders directly with codes the demo data holds.
 */
#include "DemoDatabaseCopy.h"
#include "ScriptedDialogs.h"
#include "companydb/EmbeddedCompanyDatabase.h"
#include "core/IniAccess.h"
#include "core/TProperties.h"
#include "core/TerminalIdentity.h"
#include "db/Connection.h"
#include "session/CurrencyRates.h"
#include "session/RepresentativeContact.h"
#include "session/ShippingLocations.h"
#include "session/TDataListeModul.h"
#include "session/TProgramUser.h"
#include "ui/RowSetModel.h"
#include "ui/TBaseRehberForm.h"
#include "ui/TRehber.h"

#include <QLineEdit>
#include <QtTest>

// Runs the statements the client sends, through the code that sends them, on the embedded
// demo database, so that no statement text can break unnoticed.
class TestClientStatements : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order they are declared, starting with initTestCase. Each
    // slot ending in _data feeds one row at a time to the slot of the same name.
    void initTestCase();
    void terminalPermissions_data();
    void terminalPermissions();
    void customerLoading();
    void lookupKinds_data();
    void lookupKinds();
    void lookupComparesTurkishLetters_data();
    void lookupComparesTurkishLetters();
    void lookupWithRepresentativeRestriction();
    void shippingLocations();
    void currencyRates_data();
    void currencyRates();
    void representativeContact();

private:
    // Holds the database copy and the ini files for the whole run, so the open connection keeps
    // its file until the test object is destroyed.
    QTemporaryDir m_dir;
    ScriptedDialogs m_dialogs;
    // initTestCase creates these in declaration order, and each one takes a reference to an
    // earlier one. Members are destroyed in reverse order, so m_data goes first, before the
    // objects it refers to.
    std::unique_ptr<IniAccess> m_ini;
    std::unique_ptr<TProperties> m_properties;
    std::unique_ptr<TerminalIdentity> m_terminal;
    std::unique_ptr<TDataListeModul> m_data;
};

void TestClientStatements::initTestCase() {
    // The tests write to a private copy, so the shared demo file is never changed.
    const QString database = DemoDatabaseCopy::into(m_dir.path());
    m_ini = std::make_unique<IniAccess>(m_dir.path(), m_dialogs);
    m_properties = std::make_unique<TProperties>(*m_ini);
    m_terminal = std::make_unique<TerminalIdentity>(*m_ini);
    // The host entry is stored encrypted, in the form the login reads it. The sqlite: prefix
    // together with the copy's path becomes the data source of the connection string built below.
    QVERIFY(m_ini->write("Ayarlar.ini", "Connect", "Host",
                         m_properties->cipher().encryptAes("sqlite:" + database)));
    m_data = std::make_unique<TDataListeModul>(*m_properties, *m_terminal, m_dialogs,
                                               EmbeddedCompanyDatabase::provider());
    // The connection string the login builds, with the embedded file as its data source.
    m_data->dbSirket.setConnectionString(
        m_properties->connectionString(TProperties::applicationName("120.01.001", 1)));
    // Opened once here, and then shared by every test in this file.
    m_data->dbSirket.open();
}

void TestClientStatements::terminalPermissions_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("terminal");
    QTest::addColumn<bool>("found");
    QTest::addColumn<bool>("mayOrder");
    QTest::addColumn<bool>("seesStatement");
    // found tells whether TB_CARIYETKI has a row for this code and terminal. The first three rows
    // each turn off a different permission, or none.
    QTest::newRow("dealer's first terminal") << "120.01.001" << 1 << true << true << true;
    QTest::newRow("store-room terminal") << "120.01.001" << 2 << true << true << false;
    QTest::newRow("terminal that may not order") << "120.01.005" << 1 << true << false << true;
    // Terminal 7 has no permission row. The loader then reports found as false, and both
    // permissions still come back as allowed.
    QTest::newRow("no row: everything allowed") << "120.01.001" << 7 << false << true << true;
}

void TestClientStatements::terminalPermissions() {
    QFETCH(QString, code);
    QFETCH(int, terminal);
    QFETCH(bool, found);
    QFETCH(bool, mayOrder);
    QFETCH(bool, seesStatement);
    // Reads the permission row for this dealer code and terminal number. The result holds a found
    // flag and one boolean for each permission column.
    const auto permissions = m_data->loadTerminalPermissions(code, terminal);
    QCOMPARE(permissions.found, found);
    QCOMPARE(permissions.SIPARIS_GECME, mayOrder);
    QCOMPARE(permissions.HAREKET_GORME, seesStatement);
}

void TestClientStatements::customerLoading() {
    TProgramUser user;
    // Fills the user object from the dealer's row. The name, the state and the condition code come
    // from that row; state B is the invoice-locked state in the demo data.
    user.MusteriYukle(m_data->dbSirket, "120.01.002", 1);
    QCOMPARE(user.Cariisim, QStringLiteral("KAYA OTOMOTİV"));
    QCOMPARE(user.Durumu, QStringLiteral("B"));
    QVERIFY(!user.KosulKodu.isEmpty());
    // Codes compare without regard to case, as on the server.
    user.MusteriYukle(m_data->dbSirket, "120.01.005", 1);
    // This dealer has IS_KARGOLIMIT set in the demo data, so the cargo-limit flag loaded from the
    // row must be true.
    QVERIFY(user.KargoLimitAktif);
}

void TestClientStatements::lookupKinds_data() {
    QTest::addColumn<TRehberListType>("type");
    QTest::addColumn<QString>("hostile");
    // The text contains quote marks, an OR clause, a comment marker and the LIKE wildcards %, _
    // and [ ]. If a field went into the statement as text instead of as a bound value, the lookup
    // would fail or return rows.
    const QString hostile = "x' OR '1'='1 -- %_[]";
    // There is one row per lookup kind. The row name adds the enum's number to the kind's title,
    // so two kinds with the same title still get different row names.
    for (auto type :
         {TRehberListType::rbCari, TRehberListType::rbStok, TRehberListType::rbPlsAcikSepet,
          TRehberListType::rbTumAcikSepet, TRehberListType::rbMusteriAcikSepet,
          TRehberListType::rbBekleyenSip, TRehberListType::rbMusteriSiparis,
          TRehberListType::rbMuadil, TRehberListType::rbTamamlayici, TRehberListType::rbMusteri,
          TRehberListType::rbMarka})
        QTest::newRow(qPrintable(TRehber::kind(type).title + " " + QString::number(int(type))))
            << type << hostile;
}

void TestClientStatements::lookupKinds() {
    QFETCH(TRehberListType, type);
    QFETCH(QString, hostile);
    // Each row builds a new form, so text typed into a field in one row cannot carry over into the
    // next.
    TBaseRehberForm form(m_data->dbSirket);
    const TRehber::Kind kind = TRehber::kind(type);
    form.setKind(kind);
    form.btnBulClick(); // the whole source
    // Each field the kind declares must come back as a result column, so a column renamed in a
    // view fails here with its name.
    for (const TRehber::Field &field : kind.fields)
        QVERIFY2(form.model()->rows().hasField(field.name), qPrintable(field.name));
    // Hostile text in every field is only a value: no error, no rows smuggled in.
    for (const TRehber::Field &field : kind.fields)
        form.field(field.name)->setText(hostile);
    form.btnBulClick();
    // No demo value contains this text, so any row returned would mean the text changed the
    // statement.
    QCOMPARE(form.model()->rowCount(), 0);
}

void TestClientStatements::lookupComparesTurkishLetters_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // Each row types lower-case or Turkish letters and expects the upper-case stored name. The
    // lookup therefore has to fold case and Turkish letters the same way on both sides.
    QTest::newRow("lower-case dotted i") << "kaya otomotiv"
                                         << "KAYA OTOMOTİV";
    QTest::newRow("ş and ı") << "şahin"
                             << "ŞAHİN OTO SANAYİ";
    QTest::newRow("ç and ğ") << "çelik"
                             << "ÇELİK YEDEK PARÇA TİC. A.Ş.";
    QTest::newRow("ğ inside") << "doğan"
                              << "DOĞAN OTO ELEKTRİK";
}

void TestClientStatements::lookupComparesTurkishLetters() {
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    TBaseRehberForm form(m_data->dbSirket);
    form.setKind(TRehber::kind(TRehberListType::rbMusteri));
    form.field("cari_isim")->setText(typed);
    form.btnBulClick();
    QStringList names;
    for (int row = 0; row < form.model()->rowCount(); ++row)
        names.append(form.model()->text(row, "cari_isim"));
    // The check uses contains rather than equality, because one fragment can match several
    // dealers. On failure, the message lists every name found.
    QVERIFY2(names.contains(expected), qPrintable(names.join(" | ")));
}

void TestClientStatements::lookupWithRepresentativeRestriction() {
    // The unrestricted result is the baseline: the restricted count must be above zero and below
    // it.
    TBaseRehberForm all(m_data->dbSirket);
    all.setKind(TRehber::kind(TRehberListType::rbCari));
    all.btnBulClick();
    TBaseRehberForm restricted(m_data->dbSirket);
    // The restriction begins with AND, so it joins the lookup's own condition. It is added before
    // setKind, and the checks below need it to still apply after the kind is set.
    restricted.addRestriction(" AND PLASIYER_KODU = 'P01'");
    restricted.setKind(TRehber::kind(TRehberListType::rbCari));
    restricted.btnBulClick();
    QVERIFY(restricted.model()->rowCount() > 0);
    QVERIFY(restricted.model()->rowCount() < all.model()->rowCount());
    for (int row = 0; row < restricted.model()->rowCount(); ++row)
        QCOMPARE(restricted.model()->text(row, "PLASIYER_KODU"), QStringLiteral("P01"));
}

void TestClientStatements::shippingLocations() {
    // Several branches: one choice per branch and depot, the value joining both codes.
    const auto branches = db::ShippingLocations::load(m_data->dbSirket, true);
    QCOMPARE(branches.size(), 3);
    QCOMPARE(branches.first().caption, QStringLiteral("İSTANBUL MERKEZ DEPO"));
    QCOMPARE(branches.first().value, QStringLiteral("01"));
    QCOMPARE(branches.first().tag, 1);
    // any_of is used so that the test does not depend on the order of the choices after the first
    // one.
    QVERIFY(std::any_of(branches.begin(), branches.end(), [](const auto &choice) {
        return choice.value == QStringLiteral("12") && choice.tag == 2;
    }));
    // One branch: the settings row's own place.
    const auto single = db::ShippingLocations::load(m_data->dbSirket, false);
    QCOMPARE(single.size(), 1);
    QCOMPARE(single.first().value, QStringLiteral("01"));
}

void TestClientStatements::currencyRates_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("rate");
    QTest::newRow("dollar") << 1 << 38.4521;
    QTest::newRow("euro") << 2 << 44.1037;
    // An unknown currency id must give 0.0, not an error. QCOMPARE on doubles compares fuzzily, so
    // the four-decimal rates need no tolerance of their own.
    QTest::newRow("no such currency") << 99 << 0.0;
}

void TestClientStatements::currencyRates() {
    QFETCH(int, id);
    QFETCH(double, rate);
    QCOMPARE(db::CurrencyRates::rate(m_data->dbSirket, id), rate);
}

void TestClientStatements::representativeContact() {
    // The code is given in lower case, while the demo data stores it as P01. The loader therefore
    // has to find the representative whatever the case.
    const auto card = db::RepresentativeContact::load(m_data->dbSirket, "p01");
    QVERIFY(card.has_value());
    QCOMPARE(card->name, QStringLiteral("AHMET YILDIZ"));
    QCOMPARE(card->mobile, QStringLiteral("0532 423 13 25"));
    QCOMPARE(card->email, QStringLiteral("ahmet.yildiz@velmora.com.tr"));
    // The quoted text must be used only as a value: no representative has that code, so nothing is
    // found.
    QVERIFY(!db::RepresentativeContact::load(m_data->dbSirket, "YOK' OR '1'='1").has_value());
}

QTEST_MAIN(TestClientStatements)
#include "tst_clientstatements.moc"
