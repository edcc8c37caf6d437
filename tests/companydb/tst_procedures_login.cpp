/*
 * Runs the embedded company database's login and message procedures through the same parameterised
 * EXEC statements the clients send, and checks result codes, returned fields and the rows these
 * procedures write. A demo database is built once, and each test gets a fresh copy with its own
 * connection, so writes never leak between tests. The helpers login() and messages() bind every
 * placeholder and turn the result set into rows keyed by upper-cased field names. The clock is
 * pinned to m_now before every test so date windows and timestamps are predictable; some tests
 * then move it on purpose. Data-driven slots take their rows from the matching _data slot, as Qt
 * Test pairs them.
 */
#include "companydb/DemoDatabase.h"
#include "companydb/EmbeddedCompanyDatabase.h"
#include "core/Clock.h"
#include "core/OwnBase64.h"
#include "core/Utilities.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "db/RowSet.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

using Row = QVariantMap; // field names upper-cased

// login() binds each of these eight placeholders by its name without the colon; the procedure
// answers with one row whose SONUC field holds one of the Result codes.
const QString kLogin = QStringLiteral(
    "EXEC ap_LoginKontrol :GIRISKODU,:PASS,:TERMINALNO,:ISPLASIYER,:ISKONTROL,:HDDID,:CPUID,"
    ":PRODUCTID");
// The last argument is the place: the data rows use "A" for the message shown at login and "P" for
// the timed poll.
const QString kMessage = QStringLiteral("EXEC ap_GetMessage :PLAKODU,:CARIKOD,:TERMINALNO,:YERI");

// The result codes of the login.
enum Result { Success = 0, FaultyDefinitions = 2, NotAllowed = 6, WrongPassword = 7 };

// Copies each row value by column index into a map keyed by the upper-cased field name, so lookups
// work whatever case the procedure or table uses for its columns. An empty set gives an empty
// list, and two names differing only in case collapse into one key, the later column winning.
QList<Row> toRows(const db::RowSet &set) {
    QList<Row> rows;
    for (const QVariantList &values : set.rows()) {
        Row row;
        for (int i = 0; i < set.fieldNames().size(); ++i)
            row.insert(set.fieldNames().at(i).toUpper(), values.value(i));
        rows.append(row);
    }
    return rows;
}

} // namespace

// The login procedure and the message procedure of the embedded company database, with the
// demo accounts, called as the login window and the message timers call them. Every test
// works on its own copy of the demo database: a login records the workstation.
class TestProceduresLogin : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void resultCodes_data();
    void resultCodes();
    void inactiveRepresentative();
    void dealerFields_data();
    void dealerFields();
    void representativeFields_data();
    void representativeFields();
    void failedLoginRevealsNothing();
    void workstationIsRecorded();
    void messagesDue_data();
    void messagesDue();
    void messageFields();
    void polledMessageIsShownOnce();
    void messagePeriodAndState();

private:
    QList<Row> login(const QString &code, const QString &password, int terminal,
                     bool representative, bool recheck = false);
    QList<Row> messages(const QString &representative, const QString &customer, int terminal,
                        const QString &place);
    QList<Row> select(const QString &sql, const QVariantMap &bindings = {});
    void exec(const QString &sql, const QVariantMap &bindings = {});
    // Replaces the demo messages by a known set.
    void loadMessages();

    // Holds the demo database and every per-test copy; QTemporaryDir removes the folder with its
    // contents when the test object is destroyed.
    QTemporaryDir m_folder;
    QString m_demo;
    // Incremented before use, so the copies are named kopya1, kopya2 and so on, and QFile::copy
    // never meets an existing target.
    int m_copies = 0;
    // Replaced in init and released in cleanup, so a test never runs on the previous test's
    // connection.
    std::unique_ptr<db::Connection> m_db;
    // Every date and timestamp expectation below is derived from this moment, never from the real
    // time.
    const QDateTime m_now = QDateTime(QDate(2025, 6, 18), QTime(9, 15));
};

// The clock is fixed before the demo is built, and the build gets the same date, so the demo rows
// and the procedures agree on what today is.
void TestProceduresLogin::initTestCase() {
    // A failure here aborts initTestCase, and Qt Test then skips every test function.
    QVERIFY(m_folder.isValid());
    Clock::setFixed(m_now);
    m_demo = m_folder.filePath(QStringLiteral("demo.sqlite"));
    DemoDatabase::build(m_demo, m_now.date());
}

void TestProceduresLogin::init() {
    // Set again for each test because workstationIsRecorded and messagePeriodAndState move the
    // clock and would otherwise leave it moved.
    Clock::setFixed(m_now);
    const QString copy = m_folder.filePath(QStringLiteral("kopya%1.sqlite").arg(++m_copies));
    QVERIFY(QFile::copy(m_demo, copy));
    m_db = std::make_unique<db::Connection>(QStringLiteral("dbSirket"));
    // The connection string points at this test's copy, never at the demo file itself.
    m_db->setConnectionString(QStringLiteral("Data Source=sqlite:") + copy);
    // The EXEC statements of kLogin and kMessage are served by the embedded company database's
    // procedures, installed here before the connection is opened.
    m_db->setProcedureProvider(EmbeddedCompanyDatabase::provider());
    m_db->open();
}

void TestProceduresLogin::cleanup() {
    // Destroying the connection after each test means the next init opens a new one under the same
    // name on a new copy.
    m_db.reset();
}

void TestProceduresLogin::cleanupTestCase() {
    // Replaces the fixed moment with a null QDateTime once the last test has run.
    Clock::setFixed(QDateTime());
}

QList<Row> TestProceduresLogin::login(const QString &code, const QString &password, int terminal,
                                      bool representative, bool recheck) {
    db::Query query(*m_db, kLogin);
    query.bind(QStringLiteral("GIRISKODU"), code);
    // The password travels as its MD5 text, so the procedure compares hashes; "şifre" and "sifre"
    // therefore hash differently, which is why the ASCII spelling gets WrongPassword.
    query.bind(QStringLiteral("PASS"), Utilities::md5Text(password));
    query.bind(QStringLiteral("TERMINALNO"), terminal);
    // Chooses whether the code is looked up as a representative or as a dealer; a code of the
    // other kind gets NotAllowed (6).
    query.bind(QStringLiteral("ISPLASIYER"), representative);
    // With recheck true a correct login still succeeds, but workstationIsRecorded shows it writes
    // nothing to TB_TERMINAL.
    query.bind(QStringLiteral("ISKONTROL"), recheck);
    // These three hardware identities are constant for every call; workstationIsRecorded reads
    // them back from TB_TERMINAL.
    query.bind(QStringLiteral("HDDID"), QStringLiteral("WD-1234"));
    query.bind(QStringLiteral("CPUID"), QStringLiteral("BFEBFBFF000906EA"));
    query.bind(QStringLiteral("PRODUCTID"), QStringLiteral("00330-80000-00000-AA123"));
    return toRows(query.open());
}

QList<Row> TestProceduresLogin::messages(const QString &representative, const QString &customer,
                                         int terminal, const QString &place) {
    db::Query query(*m_db, kMessage);
    query.bind(QStringLiteral("PLAKODU"), representative);
    query.bind(QStringLiteral("CARIKOD"), customer);
    query.bind(QStringLiteral("TERMINALNO"), terminal);
    query.bind(QStringLiteral("YERI"), place);
    return toRows(query.open());
}

// Binds each map entry under its key; with the default empty map the SQL runs without bindings.
QList<Row> TestProceduresLogin::select(const QString &sql, const QVariantMap &bindings) {
    db::Query query(*m_db, sql);
    for (auto it = bindings.cbegin(); it != bindings.cend(); ++it)
        query.bind(it.key(), it.value());
    return toRows(query.open());
}

// Same binding as select(), but the statement runs through exec() and any result is dropped.
void TestProceduresLogin::exec(const QString &sql, const QVariantMap &bindings) {
    db::Query query(*m_db, sql);
    for (auto it = bindings.cbegin(); it != bindings.cend(); ++it)
        query.bind(it.key(), it.value());
    query.exec();
}

// Dealer 120.01.001 has a password per terminal, 1234 on terminal 1 and 5678 on terminal 2, so
// 1234 on terminal 2 gives 7. Terminals 0, 3 and 9 give 2, as does an unknown code. Locked dealers
// still log in with 0, and a representative code is accepted in lower case.
void TestProceduresLogin::resultCodes_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("terminal");
    QTest::addColumn<bool>("representative");
    // Compared as a plain int against SONUC, so the values are the Result codes 0, 2, 6 and 7
    // written out.
    QTest::addColumn<int>("expected");
    QTest::newRow("dealer, first terminal") << "120.01.001"
                                            << "1234" << 1 << false << 0;
    QTest::newRow("dealer, second terminal") << "120.01.001"
                                             << "5678" << 2 << false << 0;
    QTest::newRow("dealer, another terminal's password") << "120.01.001"
                                                         << "1234" << 2 << false << 7;
    QTest::newRow("dealer, wrong password") << "120.01.001"
                                            << "4321" << 1 << false << 7;
    QTest::newRow("dealer, empty password") << "120.01.001"
                                            << "" << 1 << false << 7;
    QTest::newRow("dealer, terminal beyond its terminals") << "120.01.001"
                                                           << "1234" << 3 << false << 2;
    QTest::newRow("dealer, no such terminal column") << "120.01.001"
                                                     << "1234" << 9 << false << 2;
    QTest::newRow("dealer, terminal 0") << "120.01.001"
                                        << "1234" << 0 << false << 2;
    QTest::newRow("invoice-locked dealer") << "120.01.002"
                                           << "1234" << 1 << false << 0;
    QTest::newRow("fully locked dealer") << "120.01.003"
                                         << "1234" << 1 << false << 0;
    QTest::newRow("unknown code") << "999.99.999"
                                  << "1234" << 1 << false << 2;
    QTest::newRow("representative") << "P01"
                                    << "1234" << 1 << true << 0;
    QTest::newRow("representative, code in lower case") << "p01"
                                                        << "1234" << 1 << true << 0;
    QTest::newRow("representative, Turkish password") << "P02"
                                                      << "şifre" << 1 << true << 0;
    QTest::newRow("representative, Turkish password in ASCII") << "P02"
                                                               << "sifre" << 1 << true << 7;
    QTest::newRow("representative, terminal of the identity") << "P01"
                                                              << "1234" << 4 << true << 0;
    QTest::newRow("sales support") << "DESTEK"
                                   << "1234" << 1 << true << 0;
    QTest::newRow("representative, wrong password") << "DESTEK"
                                                    << "12345" << 1 << true << 7;
    QTest::newRow("unknown representative") << "P99"
                                            << "1234" << 1 << true << 2;
    QTest::newRow("representative code at a dealer terminal") << "P01"
                                                              << "1234" << 1 << false << 6;
    QTest::newRow("dealer code at a representative terminal") << "120.01.001"
                                                              << "1234" << 1 << true << 6;
}

void TestProceduresLogin::resultCodes() {
    QFETCH(QString, code);
    QFETCH(QString, password);
    QFETCH(int, terminal);
    QFETCH(bool, representative);
    QFETCH(int, expected);
    const QList<Row> rows = login(code, password, terminal, representative);
    // Every case, success or failure, must produce exactly one row.
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().value(QStringLiteral("SONUC")).toInt(), expected);
}

// A representative who has left: the right password gets "not allowed", a wrong one still
// only "wrong password".
void TestProceduresLogin::inactiveRepresentative() {
    // Marks P03 as having left, only in this test's copy of the database.
    exec(QStringLiteral("UPDATE tb_plasiyer SET AKTIF = 0 WHERE plasiyer_giris_kodu = 'P03'"));
    QCOMPARE(login(QStringLiteral("P03"), QStringLiteral("1234"), 1, true)
                 .value(0)
                 .value(QStringLiteral("SONUC"))
                 .toInt(),
             int(NotAllowed));
    // A wrong password is reported as such even for an inactive representative, so the inactive
    // state is only revealed to someone who knows the password.
    QCOMPARE(login(QStringLiteral("P03"), QStringLiteral("0000"), 1, true)
                 .value(0)
                 .value(QStringLiteral("SONUC"))
                 .toInt(),
             int(WrongPassword));
}

// A cargoLimit of -1 means the value is not checked against a fixed number, only against the value
// the account stores.
void TestProceduresLogin::dealerFields_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("cargoLimit");
    QTest::newRow("open account") << "120.01.001"
                                  << "A" << 0;
    QTest::newRow("locked for invoices") << "120.01.002"
                                         << "B" << -1;
    QTest::newRow("locked for everything") << "120.01.003"
                                           << "C" << -1;
    QTest::newRow("cargo limit") << "120.01.005"
                                 << "A" << 1;
}

// What the dealer login copies into the logged-in user, as the account stores it.
void TestProceduresLogin::dealerFields() {
    QFETCH(QString, code);
    QFETCH(QString, state);
    QFETCH(int, cargoLimit);
    // Writes known values into the three spare columns, including a non-ASCII character, so the
    // login must pass them through unchanged.
    exec(QStringLiteral("UPDATE tb_carisabit SET BYEDEK = 1, FYEDEK = 2.5, SYEDEK = 'ş' "
                        "WHERE cari_kod = :K"),
         {{QStringLiteral("K"), code}});
    const Row row = login(code, QStringLiteral("1234"), 1, false).value(0);
    const Row account = select(QStringLiteral("SELECT * FROM tb_carisabit WHERE cari_kod = :K"),
                               {{QStringLiteral("K"), code}})
                            .value(0);
    QCOMPARE(row.value(QStringLiteral("SONUC")).toInt(), int(Success));
    QCOMPARE(row.value(QStringLiteral("CARIDURUM")).toString(), state);
    // PLSKODU must be the representative code stored on the dealer account.
    QCOMPARE(row.value(QStringLiteral("PLSKODU")).toString(),
             account.value(QStringLiteral("PLASIYER_KODU")).toString());
    // Rules out the comparison above passing only because both values are empty.
    QVERIFY(!row.value(QStringLiteral("PLSKODU")).toString().isEmpty());
    QCOMPARE(row.value(QStringLiteral("IS_KARGOLIMIT")).toInt(),
             account.value(QStringLiteral("IS_KARGOLIMIT")).toInt());
    // Rows with -1 skip the fixed value; the comparison with the stored account already covered
    // them.
    if (cargoLimit >= 0)
        QCOMPARE(row.value(QStringLiteral("IS_KARGOLIMIT")).toInt(), cargoLimit);
    QCOMPARE(row.value(QStringLiteral("BYEDEK")).toInt(), 1);
    QCOMPARE(row.value(QStringLiteral("FYEDEK")).toDouble(), 2.5);
    QCOMPARE(row.value(QStringLiteral("SYEDEK")).toString(), QStringLiteral("ş"));
}

void TestProceduresLogin::representativeFields_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("userType");
    QTest::addColumn<QString>("ownCode");
    QTest::newRow("representative") << "P01" << 1 << "P01";
    // Sales support has user type 2 and no own representative code, unlike an ordinary
    // representative with type 1.
    QTest::newRow("sales support") << "DESTEK" << 2 << "";
}

// What the representative login copies into the logged-in user.
void TestProceduresLogin::representativeFields() {
    QFETCH(QString, code);
    QFETCH(int, userType);
    QFETCH(QString, ownCode);
    const Row row = login(code, QStringLiteral("1234"), 1, true).value(0);
    const Row user =
        select(QStringLiteral("SELECT * FROM tb_plasiyer WHERE plasiyer_giris_kodu = :K"),
               {{QStringLiteral("K"), code}})
            .value(0);
    QCOMPARE(row.value(QStringLiteral("SONUC")).toInt(), int(Success));
    QCOMPARE(row.value(QStringLiteral("KULLANICITIPI")).toInt(), userType);
    QCOMPARE(row.value(QStringLiteral("PLSKODU")).toString(), ownCode);
    // NETSISADI echoes the code exactly as passed in, upper case in both data rows.
    QCOMPARE(row.value(QStringLiteral("NETSISADI")).toString(), code);
    // Still encoded: the client decodes it.
    QCOMPARE(row.value(QStringLiteral("NETSISFIFRE")), user.value(QStringLiteral("NETSISFIFRE")));
    // Decoding must yield something, so the stored value is a real encoded password rather than an
    // empty field.
    QVERIFY(!OwnBase64::decode(row.value(QStringLiteral("NETSISFIFRE")).toString()).isEmpty());
    // Each of these fields must equal the column of the same name in the representative's
    // tb_plasiyer row.
    for (const char *field : {"ISK_ISACTIVE", "ISKKISIT_ISACTIVE", "SIPARIS_MESSAGE",
                              "POS_MESSAGE", "ISOZELFIYAT", "BYEDEK", "FYEDEK", "SYEDEK"})
        QCOMPARE(row.value(QString::fromLatin1(field)), user.value(QString::fromLatin1(field)));

    // The restriction is a condition the customer lookup appends as it stands.
    const QString restriction = row.value(QStringLiteral("PLSKISIT")).toString();
    // The restriction must begin with "AND " to follow "where 1=1 " as valid SQL; the query below
    // proves it runs against VW_CARIBAKIYE.
    QVERIFY(restriction.startsWith(QStringLiteral("AND ")));
    const QList<Row> customers =
        select(QStringLiteral("select cari_kod,PLASIYER_KODU from VW_CARIBAKIYE where 1=1 ") +
               restriction);
    QVERIFY(!customers.isEmpty());
    // Only a user with an own code is checked per customer; for sales support the restriction just
    // has to return customers at all.
    for (const Row &customer : customers) {
        if (!ownCode.isEmpty())
            QCOMPARE(customer.value(QStringLiteral("PLASIYER_KODU")).toString(), ownCode);
    }
}

// Three failures: a wrong representative password, a wrong dealer password and an unknown
// representative code. Each must return no account data; reading text as empty and numbers as 0
// accepts either an absent field or a null one.
void TestProceduresLogin::failedLoginRevealsNothing() {
    const QList<Row> attempts = {
        login(QStringLiteral("P01"), QStringLiteral("yanlış"), 1, true).value(0),
        login(QStringLiteral("120.01.001"), QStringLiteral("yanlış"), 1, false).value(0),
        login(QStringLiteral("YOK"), QStringLiteral("1234"), 1, true).value(0),
    };
    for (const Row &row : attempts) {
        QVERIFY(row.value(QStringLiteral("SONUC")).toInt() != Success);
        for (const char *field :
             {"CARIDURUM", "PLSKODU", "NETSISADI", "NETSISFIFRE", "PLSKISIT", "SYEDEK"})
            QCOMPARE(row.value(QString::fromLatin1(field)).toString(), QString());
        for (const char *field : {"KULLANICITIPI", "ISK_ISACTIVE", "SIPARIS_MESSAGE",
                                  "POS_MESSAGE", "ISOZELFIYAT", "BYEDEK", "IS_KARGOLIMIT"})
            QCOMPARE(row.value(QString::fromLatin1(field)).toInt(), 0);
    }
}

// A login records the workstation; a re-check and a failed attempt record nothing.
void TestProceduresLogin::workstationIsRecorded() {
    // Selects the TB_TERMINAL record of dealer 120.01.001 at terminal 2 as a dealer (ISPLASIYER
    // 0).
    const QString terminals = QStringLiteral(
        "SELECT * FROM TB_TERMINAL WHERE KOD = :K AND TERMINAL_NO = :T AND ISPLASIYER = :P");
    const QVariantMap dealer = {{QStringLiteral("K"), QStringLiteral("120.01.001")},
                                {QStringLiteral("T"), 2},
                                {QStringLiteral("P"), 0}};
    // Snapshot taken first, since the demo may already hold a record for this workstation.
    const QList<Row> before = select(terminals, dealer);

    QCOMPARE(login(QStringLiteral("120.01.001"), QStringLiteral("0000"), 2, false)
                 .value(0)
                 .value(QStringLiteral("SONUC"))
                 .toInt(),
             int(WrongPassword));
    // Comparing whole rows, timestamps included, means any write by the failed login shows up as a
    // difference.
    QCOMPARE(select(terminals, dealer), before);
    // A re-check with the right password succeeds yet must leave the record exactly as before.
    QCOMPARE(login(QStringLiteral("120.01.001"), QStringLiteral("5678"), 2, false, true)
                 .value(0)
                 .value(QStringLiteral("SONUC"))
                 .toInt(),
             int(Success));
    QCOMPARE(select(terminals, dealer), before);

    QCOMPARE(login(QStringLiteral("120.01.001"), QStringLiteral("5678"), 2, false)
                 .value(0)
                 .value(QStringLiteral("SONUC"))
                 .toInt(),
             int(Success));
    // Only this real login may create or update the record.
    Row first = select(terminals, dealer).value(0);
    QCOMPARE(first.value(QStringLiteral("HDDID")).toString(), QStringLiteral("WD-1234"));
    QCOMPARE(first.value(QStringLiteral("CPUID")).toString(), QStringLiteral("BFEBFBFF000906EA"));
    QCOMPARE(first.value(QStringLiteral("PRODUCTID")).toString(),
             QStringLiteral("00330-80000-00000-AA123"));
    // Read rather than assumed, so the count check below holds whether or not the demo started
    // with earlier logins.
    const int logins = first.value(QStringLiteral("GIRIS_ADEDI")).toInt();
    // The last login is stored as text with milliseconds and must equal the fixed clock.
    QCOMPARE(first.value(QStringLiteral("SON_GIRIS")).toString(),
             m_now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));

    // One hour later, the second login must add one to the count, keep the first-login time and
    // move the last-login time.
    Clock::setFixed(m_now.addSecs(3600));
    login(QStringLiteral("120.01.001"), QStringLiteral("5678"), 2, false);
    const Row second = select(terminals, dealer).value(0);
    QCOMPARE(second.value(QStringLiteral("GIRIS_ADEDI")).toInt(), logins + 1);
    QCOMPARE(second.value(QStringLiteral("ILK_GIRIS")), first.value(QStringLiteral("ILK_GIRIS")));
    QCOMPARE(second.value(QStringLiteral("SON_GIRIS")).toString(),
             m_now.addSecs(3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));

    // A representative is recorded under its own code, apart from the dealers.
    login(QStringLiteral("p01"), QStringLiteral("1234"), 1, true);
    // The lower-case p01 from the login above is recorded as P01 with ISPLASIYER 1, in exactly one
    // row.
    QCOMPARE(select(terminals, {{QStringLiteral("K"), QStringLiteral("P01")},
                                {QStringLiteral("T"), 1},
                                {QStringLiteral("P"), 1}})
                 .size(),
             1);
}

// Detail rows go first, so no shown-message log is left pointing at a removed message; the nine
// messages below replace everything the demo held.
void TestProceduresLogin::loadMessages() {
    exec(QStringLiteral("DELETE FROM TB_REKLAMDETAY"));
    exec(QStringLiteral("DELETE FROM TB_REKLAM"));
    // id, kind, audience, addressee, place, channel, days from today to start and end, active
    struct Message {
        int id;
        const char *kind;
        const char *audience;
        const char *addressee;
        const char *place;
        int channel;
        // Day offsets from m_now's date; for example, message 6 runs from 30 days before to 1 day
        // before, so it is already over at m_now.
        int from;
        int to;
        int active;
    };
    // Each row isolates one rule: audience, addressee, place, channel, period or active flag. An
    // empty place appears where a message is meant for both login and poll.
    const Message all[] = {
        {1, "M", "B", "", "A", 1, -10, 30, 1},           // dealers, at login
        {2, "R", "T", "", "P", 1, -5, 25, 1},            // everybody, by the poll
        {3, "M", "P", "", "", 1, -3, 10, 1},             // representatives, both
        {4, "M", "T", "", "P", 2, -20, 20, 1},           // second channel
        {5, "M", "B", "120.01.002", "A", 1, -30, 30, 1}, // one dealer
        {6, "M", "T", "", "", 1, -30, -1, 1},            // over
        {7, "M", "T", "", "", 1, 2, 9, 1},               // not yet
        {8, "M", "T", "", "", 1, -3, 3, 0},              // switched off
        {9, "M", "P", "p02", "P", 1, -3, 3, 1},          // one representative
    };
    for (const Message &m : all) {
        // Dates come from m_now rather than from the clock, so moving the clock later shifts today
        // against these fixed windows.
        exec(QStringLiteral(
                 "INSERT INTO TB_REKLAM (INCKEYNO, TIP, ACIKLAMA, RESIM, HEDEF_TIPI, HEDEF_KOD, "
                 "YERI, KANAL, BASLANGIC_TARIHI, BITIS_TARIHI, AKTIF) VALUES (:ID, :TIP, :ACK, "
                 ":RESIM, :HEDEF, :KOD, :YERI, :KANAL, :BAS, :BIT, :AKTIF)"),
             {{QStringLiteral("ID"), m.id},
              {QStringLiteral("TIP"), QString::fromLatin1(m.kind)},
              {QStringLiteral("ACK"), QStringLiteral("Duyuru %1: Şubat kampanyası").arg(m.id)},
              {QStringLiteral("RESIM"), QByteArray(*m.kind == 'R' ? "\x89PNG\r\n\x1a\n" : "")},
              {QStringLiteral("HEDEF"), QString::fromLatin1(m.audience)},
              {QStringLiteral("KOD"), QString::fromLatin1(m.addressee)},
              {QStringLiteral("YERI"), QString::fromLatin1(m.place)},
              {QStringLiteral("KANAL"), m.channel},
              {QStringLiteral("BAS"), m_now.date().addDays(m.from).startOfDay()},
              {QStringLiteral("BIT"), m_now.date().addDays(m.to).startOfDay()},
              {QStringLiteral("AKTIF"), m.active}});
    }
}

// Order matters: a message addressed by name comes before general ones, as in 5 then 1 for dealer
// 120.01.002. Message 9 is stored for "p02" yet reaches P02, and an empty representative and
// customer get nothing, even the message meant for everybody. Message 4, on channel 2, is in no
// expected list.
void TestProceduresLogin::messagesDue_data() {
    QTest::addColumn<QString>("representative");
    QTest::addColumn<QString>("customer");
    QTest::addColumn<int>("terminal");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("dealer at login") << ""
                                     << "120.01.001" << 1 << "A" << QList<int>{1};
    QTest::newRow("dealer addressed by name, first")
        << ""
        << "120.01.002" << 1 << "A" << QList<int>{5, 1};
    QTest::newRow("dealer, poll") << ""
                                  << "120.01.001" << 1 << "P" << QList<int>{2};
    QTest::newRow("representative at login") << "P01"
                                             << "" << 1 << "A" << QList<int>{3};
    QTest::newRow("representative, poll") << "P01"
                                          << "" << 1 << "P" << QList<int>{2, 3};
    QTest::newRow("representative addressed by name, any case")
        << "P02"
        << "" << 1 << "P" << QList<int>{9, 2, 3};
    QTest::newRow("nobody") << ""
                            << "" << 1 << "A" << QList<int>{};
}

void TestProceduresLogin::messagesDue() {
    QFETCH(QString, representative);
    QFETCH(QString, customer);
    QFETCH(int, terminal);
    QFETCH(QString, place);
    QFETCH(QList<int>, expected);
    // Loaded inside each data row because every row runs on a fresh copy of the demo.
    loadMessages();
    QList<int> ids;
    for (const Row &row : messages(representative, customer, terminal, place))
        ids.append(row.value(QStringLiteral("INCKEYNO")).toInt());
    // The ids are compared in the order the procedure returned them.
    QCOMPARE(ids, expected);
}

// A dealer's poll returns only message 2, the picture message, with its Turkish description and
// image bytes exactly as loadMessages wrote them.
void TestProceduresLogin::messageFields() {
    loadMessages();
    const QList<Row> rows =
        messages(QString(), QStringLiteral("120.01.001"), 1, QStringLiteral("P"));
    QCOMPARE(rows.size(), 1);
    const Row picture = rows.first();
    QCOMPARE(picture.value(QStringLiteral("TIP")).toString(), QStringLiteral("R"));
    QCOMPARE(picture.value(QStringLiteral("ACIKLAMA")).toString(),
             QStringLiteral("Duyuru 2: Şubat kampanyası"));
    QVERIFY(picture.value(QStringLiteral("RESIM")).toByteArray().startsWith("\x89PNG"));
}

// The poll shows a message once per terminal and user, logged by the client's own statement;
// the login message keeps greeting.
void TestProceduresLogin::polledMessageIsShownOnce() {
    loadMessages();
    // P01's poll starts with messages 2 and 3.
    QCOMPARE(messages(QStringLiteral("P01"), QString(), 1, QStringLiteral("P")).size(), 2);
    // Logs message 2 as shown on terminal 1 to P01 with the client's own insert; message 3 is not
    // logged, so it keeps appearing.
    exec(QStringLiteral("insert into tb_reklamdetay(reklam_id,terminal_no,musteri_id)"
                        "values(:reklam_id,:terminal_no,:musteri_id)"),
         {{QStringLiteral("reklam_id"), 2},
          {QStringLiteral("terminal_no"), 1},
          {QStringLiteral("musteri_id"), QStringLiteral("P01")}});
    QList<int> ids;
    for (const Row &row : messages(QStringLiteral("P01"), QString(), 1, QStringLiteral("P")))
        ids.append(row.value(QStringLiteral("INCKEYNO")).toInt());
    QCOMPARE(ids, QList<int>{3});
    // Other terminals and users still get it; the login still greets with message 3.
    QCOMPARE(messages(QStringLiteral("P01"), QString(), 2, QStringLiteral("P")).size(), 2);
    QCOMPARE(messages(QStringLiteral("P02"), QString(), 1, QStringLiteral("P")).size(), 3);
    QCOMPARE(messages(QStringLiteral("P01"), QString(), 1, QStringLiteral("A")).size(), 1);
}

// Dealer 120.01.009 at login matches only general dealer messages. At m_now that is 1; four days
// later 7 (days 2 to 9) joins it; after 31 days both have ended. A day earlier, 6 is due on its
// last day, and 8, switched on, falls inside days -3 to 3.
void TestProceduresLogin::messagePeriodAndState() {
    loadMessages();
    auto due = [&]() {
        QList<int> ids;
        for (const Row &row :
             messages(QString(), QStringLiteral("120.01.009"), 1, QStringLiteral("A")))
            ids.append(row.value(QStringLiteral("INCKEYNO")).toInt());
        return ids;
    };
    QCOMPARE(due(), QList<int>{1});
    Clock::setFixed(m_now.addDays(4));
    QCOMPARE(due(), (QList<int>{1, 7}));
    Clock::setFixed(m_now.addDays(31));
    QCOMPARE(due(), QList<int>{});
    Clock::setFixed(m_now.addDays(-1));
    // Switches message 8 on only after the clock is moved, showing the flag is read at call time.
    exec(QStringLiteral("UPDATE TB_REKLAM SET AKTIF = 1 WHERE INCKEYNO = 8"));
    QCOMPARE(due(), (QList<int>{1, 6, 8}));
}

// Creates a QCoreApplication without a GUI and runs every private slot as a test.
QTEST_GUILESS_MAIN(TestProceduresLogin)
#include "tst_procedures_login.moc"
