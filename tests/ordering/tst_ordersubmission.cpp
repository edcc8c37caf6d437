/*
 * Drives the "send order" action end to end against a demo session and its company database. A
 * fresh `DemoSession` is built for every test. A local `Host` stands in for the basket page: it
 * hands over `m_basket` and records each callback in `m_events`, so the order of calls can be
 * compared. Scripted dialogs answer and collect every message, and the modal runner's interceptor
 * drives the order-information window. Each test then checks the `Outcome`, the messages shown and
 * the rows in the order, basket and payment-request tables.
 */
#include "DemoSession.h"
#include "ScriptedDialogs.h"
#include "companydb/EmbeddedCompanyDatabase.h"
#include "core/TProperties.h"
#include "db/Query.h"
#include "ordering/OrderSubmission.h"
#include "ordering/TfrmSiparisBilgi.h"
#include "session/ProgramSettings.h"
#include "session/TDataListeModul.h"
#include "ui/ModalRunner.h"
#include "ui/Session.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QtTest>

// "Sipariş Gönder" on the demo database: every check in its order, the order created from the
// ticked basket lines, the payment path, and a failure that keeps everything as it was.
class TestOrderSubmission : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void refusals_data();
    void refusals();
    void representativeIsNotHeldByTheOrderLimit();
    void cargoQuestion_data();
    void cargoQuestion();
    void orderIsCreatedFromTheTickedLines();
    void cancelledInformationSendsNothing();
    void failureKeepsBasketAndNote();
    void customerWhoPaysFirstGoesToThePaymentPage();
    void branchCodeIsTheFirstCharacter_data();
    void branchCodeIsTheFirstCharacter();
    void informationWindowNeedsAShippingType();

private:
    // Runs a statement on the session's company database without reading a result.
    void exec(const QString &statement);
    // Returns the first column of the first row as an int, meant for `COUNT`/`MAX` queries.
    int count(const QString &statement);
    void loginAsDealer(const QString &code);
    // Sets the basket total and note, then runs the submission once through a recording host.
    OrderSubmission::Outcome send(double total, const QString &note = "Acil");

    ScriptedDialogs m_dialogs;
    ModalRunner m_modalRunner;
    // Rebuilt in `init` and released in `cleanup`, so each test starts from a new session.
    std::unique_ptr<DemoSession> m_demo;
    Session *m_session = nullptr;
    OrderSubmission::Basket m_basket;
    // Callback trace in call order: "yenile", "onay", "bilgi:<type>" and "sonra".
    QStringList m_events;
    QString m_paymentAddress;
};

// The scripted dialogs and the event log are cleared before the new session is built, so nothing
// from an earlier test leaks into the comparisons.
void TestOrderSubmission::init() {
    m_dialogs.clear();
    m_events.clear();
    m_paymentAddress.clear();
    m_demo = std::make_unique<DemoSession>(m_dialogs, m_modalRunner);
    m_session = &m_demo->session();
    db::Connection &connection = m_demo->connection();
    // The settings are loaded from the database into the session's properties first. The tests
    // then override single fields such as `IsCokluSube` or `KargoLimitTutar` afterwards, which
    // would otherwise be overwritten by the load.
    ProgramSettings::load(connection, m_session->properties(), m_session->ayar());
    // The warning about overdue debt is tested on its own.
    m_session->properties().Vade_UyariSistemi = false;
    m_basket = {};
    // The default shipping location is value "01" with index 1. Tests that need another branch
    // replace it before sending.
    m_basket.sevkiyatYeri = {"İSTANBUL MERKEZ DEPO", "01", 1};
    m_basket.hasRows = true;
    // The default interceptor accepts the order-information window with whatever shipping type it
    // preselects, and logs that type. `dynamic_cast` on a reference throws `std::bad_cast` if any
    // other dialog reaches this interceptor.
    m_modalRunner.setInterceptor([this](QDialog &dialog) {
        auto &window = dynamic_cast<TfrmSiparisBilgi &>(dialog);
        window.show();
        m_events << "bilgi:" + window.cmbSevkSekli->currentText();
        window.btnTamam->click();
        return window.result();
    });
}

void TestOrderSubmission::cleanup() {
    // A question asked without a scripted answer fails the test here, even if the test's own
    // checks passed.
    QVERIFY(!m_dialogs.hadUnexpectedQuestion());
    // The interceptor is cleared before the session goes, so a test that replaced it
    // (`cancelledInformationSendsNothing`) does not affect the next one.
    m_modalRunner.setInterceptor({});
    m_demo.reset();
    m_session = nullptr;
}

void TestOrderSubmission::exec(const QString &statement) {
    db::Query(m_session->dataModule().dbSirket, statement).exec();
}

int TestOrderSubmission::count(const QString &statement) {
    db::Query query(m_session->dataModule().dbSirket, statement);
    return query.open().value(0).toInt();
}

// Logs in as a dealer rather than a representative (`Plasiyermi` "H") on terminal 1, and loads the
// customer's record from the database. Ordering is allowed by default; `refusals` turns it off
// afterwards for one row.
void TestOrderSubmission::loginAsDealer(const QString &code) {
    TProgramUser &user = m_session->user();
    user.Plasiyermi = "H";
    user.KullaniciKodu = code;
    user.TerninalNo = 1;
    user.MusteriYukle(m_session->dataModule().dbSirket, code, 1);
    user.SiparisGecebilme = true;
}

OrderSubmission::Outcome TestOrderSubmission::send(double total, const QString &note) {
    m_basket.genelToplam = total;
    m_basket.siparisNot = note;
    // The basket page and the program as the submission sees them, recorded.
    struct Host : OrderSubmission::Host {
        TestOrderSubmission &test;
        explicit Host(TestOrderSubmission &owner) : test(owner) {}
        void reloadCustomer() override { test.m_events << "yenile"; }
        OrderSubmission::Basket basket() override { return test.m_basket; }
        void postPendingEdit() override { test.m_events << "onay"; }
        std::optional<OrderSubmission::OrderInfo> askOrderInfo() override {
            // The real information step is used here, so the window passes through the modal
            // runner and reaches the interceptor set in `init`.
            return OrderSubmission::SiparisBilgiAl(*test.m_session);
        }
        void showPaymentPage(const QString &address) override { test.m_paymentAddress = address; }
        void afterOrder() override { test.m_events << "sonra"; }
    } host(*this);
    // A new `OrderSubmission` is built on every call, so no state is carried between two sends.
    return OrderSubmission(*m_session, host).actHemenSiparis();
}

void TestOrderSubmission::refusals_data() {
    QTest::addColumn<QString>("customer");
    QTest::addColumn<bool>("mayOrder");
    QTest::addColumn<double>("total");
    QTest::addColumn<QString>("message");
    // Each refusal shows exactly one warning-kind message, and the order count is unchanged. Apart
    // from the terminal row, totals are kept above the 1,000.00 limit, so only the account lock
    // can stop those orders.
    QTest::newRow("terminal may not order")
        << "120.01.001" << false << 5000.0
        << "Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır..";
    QTest::newRow("dealer below the order limit")
        << "120.01.001" << true << 999.99
        << "Minimum sipariş tutarı 1.000,00 TL'dir. Sepetinize ürün ekleyerek tekrar deneyiniz.";
    QTest::newRow("locked for invoices")
        << "120.01.002" << true << 5000.0
        << "Hesabınız fatura işlemlerine kilitlidir. Sipariş için muhasebe birimimizle "
           "görüşünüz.";
    QTest::newRow("locked for everything")
        << "120.01.003" << true << 5000.0
        << "Hesabınız tüm işlemlere kilitlidir. Lütfen bölge temsilcinizi arayınız.";
}

void TestOrderSubmission::refusals() {
    QFETCH(QString, customer);
    QFETCH(bool, mayOrder);
    QFETCH(double, total);
    QFETCH(QString, message);
    m_session->properties().IsCokluSube = false;
    loginAsDealer(customer);
    m_session->user().SiparisGecebilme = mayOrder;
    // The count is read before sending, so the final comparison proves that no order header was
    // left behind.
    const int orders = count("SELECT COUNT(*) FROM tb_siparis");
    QCOMPARE(send(total), OrderSubmission::Outcome::Stopped);
    QCOMPARE(m_dialogs.texts(), QStringList{message});
    QCOMPARE(m_dialogs.messages().first().kind, int(Dialogs::Dikkat));
    QCOMPARE(count("SELECT COUNT(*) FROM tb_siparis"), orders);
}

// A total of 500 is below the 1,000.00 dealer minimum shown in `refusals`. It is sent anyway once
// the user is marked as a representative with a code.
void TestOrderSubmission::representativeIsNotHeldByTheOrderLimit() {
    m_session->properties().IsCokluSube = false;
    loginAsDealer("120.01.001");
    m_session->user().Plasiyermi = "E";
    m_session->user().PlasiyerKodu = "P01";
    exec("UPDATE tb_sepet SET sp_onay=1 WHERE cari_kodu='120.01.001'");
    QCOMPARE(send(500), OrderSubmission::Outcome::Sent);
}

void TestOrderSubmission::cargoQuestion_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("freight accepted") << true;
    QTest::newRow("freight refused") << false;
}

void TestOrderSubmission::cargoQuestion() {
    QFETCH(bool, yes);
    m_session->properties().IsCokluSube = false;
    // Account 120.01.005 is used with every basket row ticked, plus one extra line. A total of
    // 1500 passes the order minimum but lies below the cargo limit, so the question about freight
    // is asked and answered by the scripted reply.
    loginAsDealer("120.01.005"); // its cargo limit applies
    QVERIFY(m_session->user().KargoLimitAktif);
    exec("UPDATE tb_sepet SET sp_onay=1 WHERE cari_kodu='120.01.005'");
    exec("INSERT INTO tb_sepet (cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,"
         "cep_isk,kayit_id,sp_not,OZELFIYAT,sp_onay) VALUES ('120.01.005','ZRL-01417',2,'H','',1,"
         "0,'120.01.005','',0,1)");
    m_dialogs.answer(yes);
    const auto outcome = send(1500); // above the order limit, below the cargo limit
    QCOMPARE(m_dialogs.messages().first().shown, ScriptedDialogs::Shown::Sorgu);
    QVERIFY(m_dialogs.texts().first().startsWith("Sipariş tutarınız 2.500,00 TL kargo"));
    if (!yes) {
        QCOMPARE(outcome, OrderSubmission::Outcome::Stopped);
        return;
    }
    QCOMPARE(outcome, OrderSubmission::Outcome::Sent);
    // When freight is accepted, the newest order of that account carries `ISNAKLIYE` = 1.
    QCOMPARE(count("SELECT ISNAKLIYE FROM tb_siparis WHERE cari_kodu='120.01.005' "
                   "ORDER BY siparis_no DESC LIMIT 1"),
             1);
}

void TestOrderSubmission::orderIsCreatedFromTheTickedLines() {
    loginAsDealer("120.01.001");
    // All of the customer's rows are unticked, then only rows 173 and 175 are ticked. This lets
    // the header and details be compared with exactly those two lines.
    exec("UPDATE tb_sepet SET sp_onay=0 WHERE cari_kodu='120.01.001'");
    exec("UPDATE tb_sepet SET sp_onay=1 WHERE inckeyno IN (173,175)");
    const int orders = count("SELECT COUNT(*) FROM tb_siparis WHERE cari_kodu='120.01.001'");
    // Value "12" gives branch "1" by its first character (see `branchCodeIsTheFirstCharacter`),
    // and index 2 becomes the depot. Both are checked on the header below.
    m_basket.sevkiyatYeri = {"ANKARA ŞUBE DEPO", "12", 2};
    // `IsCokluSube` is left as loaded here, unlike the other sending tests, and the confirmation
    // naming the shipping location is answered yes.
    m_dialogs.answer(true); // "Sipariş ANKARA ŞUBE DEPO geçilecek eminmisiniz?"
    QCOMPARE(send(5000), OrderSubmission::Outcome::Sent);
    QCOMPARE(m_dialogs.texts(), (QStringList{"Sipariş ANKARA ŞUBE DEPO geçilecek eminmisiniz?",
                                             "Sipariş Başarıyla Kaydedildi"}));
    QCOMPARE(m_dialogs.messages().last().kind, int(Dialogs::Olumlu));
    // The expected order of callbacks: the customer is reloaded, the pending edit is posted, the
    // information window runs, and only after a successful save does `afterOrder` run.
    QCOMPARE(m_events, (QStringList{"yenile", "onay", "bilgi:KARGO", "sonra"}));
    QCOMPARE(count("SELECT COUNT(*) FROM tb_siparis WHERE cari_kodu='120.01.001'"), orders + 1);
    db::Query header(m_session->dataModule().dbSirket,
                     "SELECT siparis_no, siparis_not, SUBE_KODU, DEPO_KODU, SEVKFIRMA, "
                     "gonderen_id FROM tb_siparis WHERE cari_kodu='120.01.001' "
                     "ORDER BY siparis_no DESC LIMIT 1");
    db::RowSet &row = header.open();
    QCOMPARE(row.text("siparis_not"), QStringLiteral("Acil"));
    QCOMPARE(row.integer("SUBE_KODU"), 1);
    QCOMPARE(row.integer("DEPO_KODU"), 2);
    QCOMPARE(row.text("SEVKFIRMA"), QStringLiteral("KARGO"));
    QCOMPARE(row.text("gonderen_id"), QStringLiteral("120.01.001"));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay WHERE siparis_no=%1")
                       .arg(row.integer("siparis_no"))),
             2);
    // The ticked lines left the basket; the others stay.
    QCOMPARE(count("SELECT COUNT(*) FROM tb_sepet WHERE inckeyno IN (173,175)"), 0);
    QCOMPARE(count("SELECT COUNT(*) FROM tb_sepet WHERE inckeyno IN (174,176)"), 2);
}

void TestOrderSubmission::cancelledInformationSendsNothing() {
    m_session->properties().IsCokluSube = false;
    loginAsDealer("120.01.001");
    exec("UPDATE tb_sepet SET sp_onay=1 WHERE cari_kodu='120.01.001'");
    // The window is rejected without being shown. The send stops silently, and the customer's 4
    // basket rows remain.
    m_modalRunner.setInterceptor([](QDialog &) { return int(QDialog::Rejected); });
    QCOMPARE(send(5000), OrderSubmission::Outcome::Stopped);
    QVERIFY(m_dialogs.messages().isEmpty());
    QCOMPARE(count("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu='120.01.001'"), 4);
}

void TestOrderSubmission::failureKeepsBasketAndNote() {
    m_session->properties().IsCokluSube = false;
    loginAsDealer("120.01.001");
    exec("UPDATE tb_sepet SET sp_onay=1 WHERE cari_kodu='120.01.001'");
    const int orders = count("SELECT COUNT(*) FROM tb_siparis");
    // The order lines cannot be written: the server gives up half way.
    exec("CREATE TRIGGER satir_yok BEFORE INSERT ON tb_siparisdetay "
         "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END");
    QCOMPARE(send(5000), OrderSubmission::Outcome::Failed);
    QCOMPARE(m_dialogs.texts(), QStringList{"Sipariş Kaydedilemedi"});
    // `afterOrder` runs only after a successful save. Since "sonra" is absent, the host's note is
    // left as it was.
    QVERIFY(!m_events.contains("sonra")); // the note stays
    QCOMPARE(count("SELECT COUNT(*) FROM tb_siparis"), orders);
    QCOMPARE(count("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu='120.01.001'"), 4);
}

void TestOrderSubmission::customerWhoPaysFirstGoesToThePaymentPage() {
    m_session->properties().IsCokluSube = false;
    loginAsDealer("120.01.024");
    exec("INSERT INTO tb_sepet (cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,"
         "cep_isk,kayit_id,sp_not,OZELFIYAT,sp_onay) VALUES ('120.01.024','ZRL-01417',4,'H','',1,"
         "0,'120.01.024','',0,1)");
    const int basket = count("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu='120.01.024'");
    const int orders = count("SELECT COUNT(*) FROM tb_siparis");
    const int requests = count("SELECT COUNT(*) FROM tb_snlps_OdemeIstek");
    // A cargo limit of 0 stops the freight question, so the payment message is the only dialog
    // text.
    m_session->properties().KargoLimitTutar = 0; // no freight question in this run
    QCOMPARE(send(5000), OrderSubmission::Outcome::PaymentRequested);
    QCOMPARE(m_dialogs.texts(), QStringList{"Ödeme için Sanal pos'a yönlendiriliyorsunuz."});
    const int number = count("SELECT MAX(ODEMENO) FROM tb_snlps_OdemeIstek");
    // The payment address ends with the number of the newest payment request. Exactly one request
    // is added, while no order is created and the basket stays as it was.
    QCOMPARE(m_paymentAddress,
             QStringLiteral("https://odeme.velmora.com.tr/Home/IndexNewLite?SiparisOnNo=%1")
                 .arg(number));
    QCOMPARE(count("SELECT COUNT(*) FROM tb_snlps_OdemeIstek"), requests + 1);
    QCOMPARE(count("SELECT COUNT(*) FROM tb_siparis"), orders);
    QCOMPARE(count("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu='120.01.024'"), basket);
}

void TestOrderSubmission::branchCodeIsTheFirstCharacter_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("branch");
    QTest::newRow("head office") << "01"
                                 << "0";
    QTest::newRow("branch 1") << "12"
                              << "1";
    // Only the first character counts, so "103" and "12" both give branch "1".
    QTest::newRow("two-digit branch shares its first character") << "103"
                                                                 << "1";
}

void TestOrderSubmission::branchCodeIsTheFirstCharacter() {
    QFETCH(QString, value);
    QFETCH(QString, branch);
    QCOMPARE(OrderSubmission::branchCode({"Şube", value, 3}), branch);
}

// The information window is built directly rather than through the modal runner, so
// `btnTamamClick` is called and its return value checked.
void TestOrderSubmission::informationWindowNeedsAShippingType() {
    TfrmSiparisBilgi window(m_session->dataModule().dbSirket, m_dialogs);
    window.cariKod = "YOK.00.000"; // a customer with no types of its own sees every type
    window.bakiyeTakibi = true;
    window.FormShow();
    QVERIFY(window.cmbSevkSekli->count() > 0);
    // With balance tracking on, `bakiyeTakibiValue` gives "BVAR".
    QCOMPARE(window.bakiyeTakibiValue(), QStringLiteral("BVAR"));
    window.cmbSevkSekli->setCurrentIndex(-1);
    // With no shipping type selected, OK is refused with a message. Once index 0 is chosen, the
    // same click is accepted.
    QVERIFY(!window.btnTamamClick());
    QCOMPARE(m_dialogs.texts(), QStringList{"Lüften Sevk Şeklini seçiniz..."});
    window.cmbSevkSekli->setCurrentIndex(0);
    QVERIFY(window.btnTamamClick());
}

QTEST_MAIN(TestOrderSubmission)
#include "tst_ordersubmission.moc"
