/*
 * Checks ColumnSettingsStore on a new DemoSession for each test, built in init over the shared
 * scripted dialogs and modal runner and destroyed in cleanup. Each test first sets the session
 * user through logIn and then builds a store on the session's connection and that user. The first
 * test saves a caption, a multiplier and the offered switches, reads them back, and compares other
 * rows' captions taken before the save. The second test uses codes that match no row and checks
 * that a read finds nothing and a save leaves no row carrying its caption.
 */
#include "DemoSession.h"
#include "ScriptedDialogs.h"
#include "db/Query.h"
#include "mainwindow/ColumnSettingsStore.h"
#include "mainwindow/ColumnSwitches.h"
#include "session/TProgramUser.h"
#include "ui/ModalRunner.h"

#include <QtTest>
#include <memory>

// The store of the user's own column settings on the demo database: what is saved is read
// back as it was typed, in the user's own row only, and a code that names no row changes
// nothing.
class TestColumnSettingsStore : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void savedValuesReadBackInTheUsersRowOnly_data();
    void savedValuesReadBackInTheUsersRowOnly();
    void codeOfNoRowTouchesNothing_data();
    void codeOfNoRowTouchesNothing();

private:
    void logIn(bool representative, const QString &code);
    // Every switch the settings window offers, each with `value`.
    static QMap<QString, int> offeredSwitches(int value);
    QString caption(const QString &table, const QString &keyField, const QString &code);
    int captionCount(const QString &caption);

    ScriptedDialogs m_dialogs;
    ModalRunner m_modalRunner;
    std::unique_ptr<DemoSession> m_demo;
};

void TestColumnSettingsStore::init() {
    // The same ScriptedDialogs object serves every test, so it is cleared before the new session
    // is built on it.
    m_dialogs.clear();
    m_demo = std::make_unique<DemoSession>(m_dialogs, m_modalRunner);
}

void TestColumnSettingsStore::cleanup() {
    // Dropping the session here means the next init starts from a newly built DemoSession.
    m_demo.reset();
}

// Plasiyermi is "E" for a representative and "H" otherwise. A representative's code goes into both
// KullaniciKodu and PlasiyerKodu. A dealer's code goes into KullaniciKodu and CariKodu, and its
// PlasiyerKodu is left empty.
void TestColumnSettingsStore::logIn(bool representative, const QString &code) {
    TProgramUser &user = m_demo->session().user();
    user.Plasiyermi = representative ? "E" : "H";
    user.KullaniciKodu = code;
    user.PlasiyerKodu = representative ? code : QString();
    // A representative works on a customer: its row must stay as it is.
    user.CariKodu = representative ? QStringLiteral("120.01.003") : code;
}

QMap<QString, int> TestColumnSettingsStore::offeredSwitches(int value) {
    QMap<QString, int> switches;
    // Only entries with a non-empty rowCaption count as offered. Each such entry's field maps to
    // value, so offeredSwitches(1) turns every offered switch on.
    for (const ColumnSwitches::Switch &entry : ColumnSwitches::table())
        if (!entry.rowCaption.isEmpty())
            switches.insert(entry.field, value);
    return switches;
}

QString TestColumnSettingsStore::caption(const QString &table, const QString &keyField,
                                         const QString &code) {
    // table and keyField are pasted into the statement and come only from this test. The code is
    // bound as a parameter.
    db::Query query(m_demo->connection(),
                    "SELECT kl_baslik FROM " + table + " WHERE " + keyField + " = :KOD");
    query.bind("KOD", code);
    return query.open().text("kl_baslik");
}

int TestColumnSettingsStore::captionCount(const QString &text) {
    int found = 0;
    // The counts from both tables are added, so a caption written into either the customer table
    // or the representative table is found.
    for (const QString table : {"tb_carisabit", "tb_plasiyer"}) {
        db::Query query(m_demo->connection(),
                        "SELECT COUNT(*) AS N FROM " + table + " WHERE kl_baslik = :B");
        query.bind("B", text);
        found += query.open().integer("N");
    }
    return found;
}

void TestColumnSettingsStore::savedValuesReadBackInTheUsersRowOnly_data() {
    QTest::addColumn<bool>("representative");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("neighbour"); // another row of the same table
    QTest::addColumn<QString>("baslik");
    QTest::addColumn<double>("carpan");
    // In each row the user's code is paired with a neighbour in the same table. The caption in the
    // last row is 12 characters repeated 40 times, which gives 480 characters.
    QTest::newRow("dealer") << false << "120.01.001"
                            << "120.01.002"
                            << "BENİM FİYATIM" << 1.5;
    QTest::newRow("dealer, statement injection")
        << false << "120.01.001"
        << "120.01.002"
        << "x'; UPDATE tb_carisabit SET kl_baslik='HACK'; --" << 0.0;
    QTest::newRow("representative, quotes and wildcards") << true << "P02"
                                                          << "P01"
                                                          << "Fiyat 'özel' %_ \"net\"" << 0.75;
    QTest::newRow("representative, long Turkish caption")
        << true << "P02"
        << "P01" << QStringLiteral("ŞĞİÜÖÇ ışık ").repeated(40) << 2.25;
}

void TestColumnSettingsStore::savedValuesReadBackInTheUsersRowOnly() {
    QFETCH(bool, representative);
    QFETCH(QString, code);
    QFETCH(QString, neighbour);
    QFETCH(QString, baslik);
    QFETCH(double, carpan);
    // A representative's settings live in tb_plasiyer keyed by plasiyer_giris_kodu, and a dealer's
    // live in tb_carisabit keyed by cari_kod.
    const QString table = representative ? "tb_plasiyer" : "tb_carisabit";
    const QString keyField = representative ? "plasiyer_giris_kodu" : "cari_kod";
    // These captions are read before logIn and save, so the checks at the end catch any write
    // outside the user's own row.
    const QString neighbourCaption = caption(table, keyField, neighbour);
    const QString customerCaption = caption("tb_carisabit", "cari_kod", "120.01.003");
    logIn(representative, code);
    const ColumnSettingsStore store(m_demo->connection(), m_demo->session().user());

    ColumnSettingsStore::Values values;
    values.baslik = baslik;
    values.carpan = carpan;
    // All offered switches are set to 1 and then kl_stok_adi is overridden to 0. The read-back can
    // then tell an explicit 0 from the bulk 1, while kl_marka is expected to read 1 as one of the
    // offered switches.
    values.switches = offeredSwitches(1);
    values.switches.insert(QStringLiteral("kl_stok_adi"), 0);
    store.save(values);

    const db::RowSet row = store.read();
    QCOMPARE(row.rowCount(), 1);
    QCOMPARE(row.text("kl_baslik"), baslik);
    QCOMPARE(row.number("kl_carpan"), carpan);
    QCOMPARE(row.integer("kl_stok_adi"), 0);
    QCOMPARE(row.integer("kl_marka"), 1);
    QCOMPARE(caption(table, keyField, neighbour), neighbourCaption);
    // Only a representative login also carries customer 120.01.003, so only then is that
    // customer's caption checked for change.
    if (representative)
        QCOMPARE(caption("tb_carisabit", "cari_kod", "120.01.003"), customerCaption);
}

void TestColumnSettingsStore::codeOfNoRowTouchesNothing_data() {
    QTest::addColumn<bool>("representative");
    QTest::addColumn<QString>("code");
    // Each role gets four codes: one that exists nowhere, one with quoted SQL text, a lone percent
    // sign and an empty string.
    for (const bool representative : {false, true}) {
        const char *who = representative ? "representative" : "dealer";
        QTest::addRow("%s, unknown", who) << representative << "YOK.00.000";
        QTest::addRow("%s, quoted injection", who) << representative << "x' OR '1'='1";
        QTest::addRow("%s, wildcard", who) << representative << "%";
        QTest::addRow("%s, empty", who) << representative << "";
    }
}

void TestColumnSettingsStore::codeOfNoRowTouchesNothing() {
    QFETCH(bool, representative);
    QFETCH(QString, code);
    logIn(representative, code);
    const ColumnSettingsStore store(m_demo->connection(), m_demo->session().user());
    // The read must come back empty before anything is saved under the code.
    QVERIFY(store.read().isEmpty());
    ColumnSettingsStore::Values values;
    values.baslik = QStringLiteral("KİMSENİN DEĞİL");
    values.carpan = 9;
    // Every switch is 0 and the caption is distinctive. If neither table holds the caption after
    // the save, no row was written.
    values.switches = offeredSwitches(0);
    store.save(values);
    QCOMPARE(captionCount(values.baslik), 0);
}

QTEST_MAIN(TestColumnSettingsStore)
#include "tst_columnsettingsstore.moc"
