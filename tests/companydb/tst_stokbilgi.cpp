/*
 * Runs TStokBilgi against a private copy of the demo company database, made in a new temporary
 * folder before every test, so writes in one test never reach the next. Each test sets StokKodu,
 * and GonderimYeri where it matters, on a freshly reset TStokBilgi. It then calls BilgiGetir,
 * SepetKotrol or SiparisKontrol for customer 120.01.001 and checks the fields that call fills in.
 * Messages that SepetKotrol shows are read back from ScriptedDialogs.
 */
#include "DemoDatabaseCopy.h"
#include "ScriptedDialogs.h"
#include "companydb/EmbeddedCompanyDatabase.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "session/TStokBilgi.h"

#include <QtTest>
#include <cmath>

// The product being entered: its sales data for the customer, what the basket already holds
// of it and what earlier orders still have open, on the demo database.
class TestStokBilgi : public QObject {
    Q_OBJECT

private slots:
    void init();
    void salesDataCompoundsTheRates();
    void unknownProductWritesNothing();
    void basketRowFromAList_data();
    void basketRowFromAList();
    void productNotInTheBasketClearsTheRowFields();
    void pendingOrders_data();
    void pendingOrders();

private:
    db::Connection &connection() { return *m_connection; }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<db::Connection> m_connection;
    ScriptedDialogs m_dialogs;
    TStokBilgi m_bilgi;
};

void TestStokBilgi::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_connection = std::make_unique<db::Connection>("dbSirket");
    // SQLite has no stored procedures of its own, so the connection takes the company database's
    // procedures from the embedded provider.
    m_connection->setProcedureProvider(EmbeddedCompanyDatabase::provider());
    m_connection->setConnectionString("Data Source=sqlite:" +
                                      DemoDatabaseCopy::into(m_dir->path()));
    m_connection->open();
    m_dialogs.clear();
    // Resets every field, since each test sets only the fields it needs and reads the others as
    // results.
    m_bilgi = TStokBilgi();
}

void TestStokBilgi::salesDataCompoundsTheRates() {
    m_bilgi.StokKodu = "ZRL-01417";
    m_bilgi.BilgiGetir(connection(), "120.01.001");
    // With list price 441.07, the net price is 441.07 × 0.85 = 374.9095, then × 0.95 = 356.164025;
    // a flat 20 % would give 352.856.
    QCOMPARE(m_bilgi.ListeFiat, 441.07);
    // 15 % and then 5 %, not 20 %: the rates compound.
    QVERIFY(std::abs(m_bilgi.NetFiat - 441.07 * 0.85 * 0.95) < 1e-9);
    // KdvliNetFiyat is the net price times 1.2: 356.164025 × 1.2 = 427.39683. Both products are
    // compared within 1e-9 because floating-point products need not match exactly.
    QVERIFY(std::abs(m_bilgi.KdvliNetFiyat - 441.07 * 0.85 * 0.95 * 1.2) < 1e-9);
    QCOMPARE(m_bilgi.StokDurum, QStringLiteral("1VAR"));
    QCOMPARE(m_bilgi.MinSiparis, 2);
    QCOMPARE(m_bilgi.KoliAdedi, 10);
    QCOMPARE(m_bilgi.Image, 0);
    QVERIFY(!m_bilgi.StokAdi.isEmpty());
    QVERIFY(!m_bilgi.Birim.isEmpty());
    QVERIFY(m_bilgi.IskontoKisit >= 0);
}

void TestStokBilgi::unknownProductWritesNothing() {
    // No product has this code, so BilgiGetir must leave the values set below as they were instead
    // of clearing them.
    m_bilgi.StokKodu = "YOK-00000";
    m_bilgi.StokAdi = "önceki ürün";
    m_bilgi.ListeFiat = 12.5;
    m_bilgi.MinSiparis = 4;
    m_bilgi.BilgiGetir(connection(), "120.01.001");
    QCOMPARE(m_bilgi.StokAdi, QStringLiteral("önceki ürün"));
    QCOMPARE(m_bilgi.ListeFiat, 12.5);
    QCOMPARE(m_bilgi.MinSiparis, 4);
}

void TestStokBilgi::basketRowFromAList_data() {
    QTest::addColumn<QString>("origin");
    QTest::addColumn<bool>("warned");
    // The same basket row is found from either place; only a call made from a product list warns
    // that an entry of 8 already exists.
    QTest::newRow("from a product list") << "liste" << true;
    QTest::newRow("from the basket") << "sepet" << false;
}

void TestStokBilgi::basketRowFromAList() {
    QFETCH(QString, origin);
    QFETCH(bool, warned);
    m_bilgi.StokKodu = "ZRL-01417";
    m_bilgi.GonderimYeri = origin;
    m_bilgi.SepetKotrol(connection(), "120.01.001", m_dialogs);
    // Yeni stays false because the product already has a row, record 175, in this customer's
    // basket.
    QVERIFY(!m_bilgi.Yeni);
    QCOMPARE(m_bilgi.SiparisMiktar, 8.0);
    QCOMPARE(m_bilgi.KayitNumarasi, 175);
    QCOMPARE(m_bilgi.SatirNot, QStringLiteral("Kargo ile"));
    QCOMPARE(m_bilgi.CepIsk, 0.0);
    if (!warned) {
        QVERIFY(m_dialogs.messages().isEmpty());
        return;
    }
    QCOMPARE(m_dialogs.texts(),
             QStringList{"Bu ürün 120.01.001 kullanıcı tarafından 8 adet eklenmiş değiştirmek "
                         "üzeresiniz.."});
    QCOMPARE(m_dialogs.messages().first().kind, int(Dialogs::Dikkat));
}

void TestStokBilgi::productNotInTheBasketClearsTheRowFields() {
    m_bilgi.StokKodu = "ZRL-01417";
    m_bilgi.GonderimYeri = "sepet";
    // The first call loads basket row 175, so the fields hold values that the second call must
    // clear.
    m_bilgi.SepetKotrol(connection(), "120.01.001", m_dialogs);
    m_bilgi.StokKodu = "ARD-22858"; // not in this customer's basket
    m_bilgi.SepetKotrol(connection(), "120.01.001", m_dialogs);
    QVERIFY(m_bilgi.Yeni);
    QCOMPARE(m_bilgi.SiparisMiktar, 0.0);
    QCOMPARE(m_bilgi.OzelFiyat, 0.0);
    QCOMPARE(m_bilgi.CepIsk, 0.0);
    QCOMPARE(m_bilgi.SatirNot, QString());
    QCOMPARE(m_bilgi.KayitNumarasi, 175); // kept from the last row found
}

void TestStokBilgi::pendingOrders_data() {
    QTest::addColumn<QString>("product");
    QTest::addColumn<double>("open");
    QTest::newRow("open order line") << "EVR-25169" << 2.0;
    QTest::newRow("nothing open") << "ZRL-01417" << 0.0;
    // The quotes belong to the product code and must be matched as text, so the always-true
    // condition inside it matches nothing and the open quantity is 0.
    QTest::newRow("unknown product") << "YOK' OR '1'='1" << 0.0;
}

void TestStokBilgi::pendingOrders() {
    QFETCH(QString, product);
    QFETCH(double, open);
    m_bilgi.StokKodu = product;
    QCOMPARE(m_bilgi.SiparisKontrol(connection(), "120.01.001"), open);
}

QTEST_MAIN(TestStokBilgi)
#include "tst_stokbilgi.moc"
