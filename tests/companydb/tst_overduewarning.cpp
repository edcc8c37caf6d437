/*
 * Checks db::OverdueWarning on a copy of the demo database: the text it builds from an amount and
 * a message, whether check shows a warning against the lower limit, and that a switched-off
 * warning never reaches the connection. initTestCase opens one connection for the whole run and
 * picks a demo customer with overdue debt into m_user and m_overdue. init clears the scripted
 * dialogs and rebuilds the properties before each test, so a limit set by one test does not carry
 * into the next.
 */
#include "DemoDatabaseCopy.h"
#include "ScriptedDialogs.h"
#include "companydb/EmbeddedCompanyDatabase.h"
#include "core/IniAccess.h"
#include "core/TProperties.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "session/OverdueWarning.h"
#include "session/TProgramUser.h"

#include <QtTest>

// The overdue-debt warning: when it shows, with which text, and when it stays silent, on the
// demo database.
class TestOverdueWarning : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void text_data();
    void text();
    void limitDecides_data();
    void limitDecides();
    void switchedOffAsksNothing();

private:
    double overdueOf(const QString &customer);

    QTemporaryDir m_dir;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<IniAccess> m_ini;
    std::unique_ptr<TProperties> m_properties;
    std::unique_ptr<db::Connection> m_connection;
    TProgramUser m_user;
    double m_overdue = 0;
};

void TestOverdueWarning::initTestCase() {
    m_connection = std::make_unique<db::Connection>("dbSirket");
    m_connection->setProcedureProvider(EmbeddedCompanyDatabase::provider());
    m_connection->setConnectionString("Data Source=sqlite:" +
                                      DemoDatabaseCopy::into(m_dir.path()));
    m_connection->open();
    m_ini = std::make_unique<IniAccess>(m_dir.path(), m_dialogs);
    // A customer of the demo whose debt is overdue after 30 days.
    for (int number = 1; number <= 50 && m_overdue <= 0; ++number) {
        // Width 3 padded with '0': number 7 gives "120.01.007".
        m_user.CariKodu = QStringLiteral("120.01.%1").arg(number, 3, 10, QLatin1Char('0'));
        m_overdue = overdueOf(m_user.CariKodu);
    }
    QVERIFY2(m_overdue > 0, "the demo has no overdue debt");
}

void TestOverdueWarning::init() {
    m_dialogs.clear();
    m_properties = std::make_unique<TProperties>(*m_ini);
    m_properties->Vade_UyariSistemi = true;
    m_properties->Vade_GecmisGun = 30;
    m_properties->Vade_Mesaj = " Lütfen en kısa sürede ödeme yapınız.";
}

double TestOverdueWarning::overdueOf(const QString &customer) {
    // Asks with the same 30 days that init puts into Vade_GecmisGun, and reads column S1 of the
    // first row as the amount.
    db::Query query(*m_connection, "EXEC ap_VadeKontrolSistemi :CARIKOD,:VADE");
    query.bind("CARIKOD", customer);
    query.bind("VADE", 30);
    return query.open().number("S1");
}

void TestOverdueWarning::text_data() {
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");
    QTest::newRow("thousands and decimals")
        << 1234567.891 << " Lütfen ödeyiniz."
        << "Vadesi Geçmiş Ödenmeyen Borç Tutarınız 1.234.567,89 TL Dir. Lütfen ödeyiniz.";
    // An empty message leaves the text ending at "Dir.".
    QTest::newRow("no message") << 1500.5 << ""
                                << "Vadesi Geçmiş Ödenmeyen Borç Tutarınız 1.500,50 TL Dir.";
}

void TestOverdueWarning::text() {
    QFETCH(double, amount);
    QFETCH(QString, message);
    QFETCH(QString, expected);
    QCOMPARE(db::OverdueWarning::text(amount, message), expected);
}

void TestOverdueWarning::limitDecides_data() {
    QTest::addColumn<double>("belowLimit"); // how far the limit sits under the overdue amount
    QTest::addColumn<bool>("shown");
    QTest::newRow("above the limit") << 0.01 << true;
    QTest::newRow("equal to the limit") << 0.0 << false;
    QTest::newRow("under the limit") << -100.0 << false;
}

void TestOverdueWarning::limitDecides() {
    QFETCH(double, belowLimit);
    QFETCH(bool, shown);
    // With 0.01 the limit sits just under the amount and the warning shows; with 0 it equals the
    // amount and stays silent, so only an amount strictly above the limit warns.
    m_properties->Vade_AltLimit = m_overdue - belowLimit;
    QCOMPARE(db::OverdueWarning::check(*m_connection, *m_properties, m_user, m_dialogs), shown);
    if (!shown) {
        QVERIFY(m_dialogs.messages().isEmpty());
        return;
    }
    QCOMPARE(m_dialogs.texts(),
             QStringList{db::OverdueWarning::text(m_overdue, m_properties->Vade_Mesaj)});
    // The warning must use the Dikkat kind.
    QCOMPARE(m_dialogs.messages().first().kind, int(Dialogs::Dikkat));
}

void TestOverdueWarning::switchedOffAsksNothing() {
    m_properties->Vade_UyariSistemi = false;
    // A limit of -1 would let any debt warn if the system were on, so only the switch keeps this
    // silent.
    m_properties->Vade_AltLimit = -1;
    // Never opened, so check has to return false before running any statement.
    db::Connection closed("kapali"); // a statement on it would throw
    QVERIFY(!db::OverdueWarning::check(closed, *m_properties, m_user, m_dialogs));
    QVERIFY(m_dialogs.messages().isEmpty());
}

QTEST_MAIN(TestOverdueWarning)
#include "tst_overduewarning.moc"
