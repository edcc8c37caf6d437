/*
 * Runs each virtual POS page against a new DemoSession built in init, with a user who is not a
 * representative, has an account code and has a terminal number, and with a local POS base
 * address. cleanup destroys that session, so no page or row carries over between tests. Tests
 * bring a page on show the way the main window does, with show() and then setOnShow(true). They
 * then check rows of the tb_snlps_ tables through count, the addresses the page's web views asked
 * for, and what ScriptedDialogs recorded. The receipt test takes the preview's modal run through
 * ModalRunner's interceptor and reads the saved PDF back with pdftotext.
 */
#include "DemoSession.h"
#include "ScriptedDialogs.h"
#include "core/TProperties.h"
#include "db/Query.h"
#include "finance/PosMessageCheck.h"
#include "finance/PosPaymentPage.h"
#include "finance/PosReceiptsPage.h"
#include "finance/PosReportPage.h"
#include "finance/PosRequests.h"
#include "finance/PosSecondSystemPage.h"
#include "ui/DataGrid.h"
#include "ui/ModalRunner.h"
#include "ui/ReportPreview.h"
#include "ui/WebView.h"

#include <QDateEdit>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

// The virtual POS pages on the demo database: the direct payment request of every showing,
// the order's skip mark, the system browser, and the second payment system.
class TestPosPages : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyShowingRecordsADirectRequest();
    void orderOpensThePageWithoutASecondRequest();
    void externalBrowser();
    void secondSystem();
    void secondSystemAddressCarriesTheCodesAsValues();
    void receiptsOfTheAccountNewestFocused();
    void eachArrivedPaymentIsAnnouncedOnce();
    void receiptPrintsBothHalves();
    void cardPaymentsOfARepresentativesCustomers_data();
    void cardPaymentsOfARepresentativesCustomers();

private:
    // Returns column 0 of the first row as an int. Callers pass COUNT(*) or MAX(...) statements.
    int count(const QString &statement);

    // Declared before m_demo, so they are destroyed after the session that was built from them.
    ScriptedDialogs m_dialogs;
    ModalRunner m_modalRunner;
    std::unique_ptr<DemoSession> m_demo;
    // Points into m_demo. cleanup nulls it together with the reset.
    Session *m_session = nullptr;
};

void TestPosPages::init() {
    // Messages and answers recorded by an earlier test would otherwise count in this one.
    m_dialogs.clear();
    m_demo = std::make_unique<DemoSession>(m_dialogs, m_modalRunner);
    m_session = &m_demo->session();
    TProgramUser &user = m_session->user();
    user.Plasiyermi = "H";
    user.CariKodu = "120.01.001";
    user.TerninalNo = 1;
    // Every address checked below starts with this base.
    m_session->properties().SanalPosUrl = "http://127.0.0.1:9/";
    m_session->loggedIn = true;
}

void TestPosPages::cleanup() {
    m_demo.reset();
    m_session = nullptr;
}

int TestPosPages::count(const QString &statement) {
    db::Query query(m_demo->connection(), statement);
    return query.open().value(0).toInt();
}

void TestPosPages::everyShowingRecordsADirectRequest() {
    // Showing once and clicking refresh once must each add a request row, hence before + 2 rows
    // and two requested addresses.
    const int before = count("SELECT COUNT(*) FROM tb_snlps_OdemeIstek");
    PosPaymentPage page(*m_session);
    page.show();
    page.setOnShow(true); // as the main window tells a page that comes on show
    page.btnYenile->click();
    QCOMPARE(count("SELECT COUNT(*) FROM tb_snlps_OdemeIstek"), before + 2);
    // The newest ODEMENO is the number the last address must carry as SiparisOnNo.
    const int last = count("SELECT MAX(ODEMENO) FROM tb_snlps_OdemeIstek");
    QCOMPARE(page.WebBrowserPos->requestedAddresses().size(), 2);
    QCOMPARE(page.WebBrowserPos->requestedAddresses().last(),
             QStringLiteral("http://127.0.0.1:9/Home/IndexNewLite?SiparisOnNo=%1").arg(last));
    db::Query request(m_demo->connection(),
                      "SELECT CARI_KOD, SIPARIS_NOT FROM tb_snlps_OdemeIstek WHERE ODEMENO=:n");
    request.bind("n", last);
    db::RowSet &row = request.open();
    // The request row carries the account code set in init.
    QCOMPARE(row.text("CARI_KOD"), QStringLiteral("120.01.001"));
    QCOMPARE(row.text("SIPARIS_NOT"), QStringLiteral("DIREK POS"));
}

void TestPosPages::orderOpensThePageWithoutASecondRequest() {
    // openForOrder must emit showRequested exactly once. The handler brings the page on show as
    // the main window would, yet no request row is added and only the given address is requested.
    const int before = count("SELECT COUNT(*) FROM tb_snlps_OdemeIstek");
    PosPaymentPage page(*m_session);
    QSignalSpy shown(&page, &PosPaymentPage::showRequested);
    connect(&page, &PosPaymentPage::showRequested, &page, [&page] {
        page.show();
        page.setOnShow(true); // as the main window tells a page that comes on show
        page.setOnShow(true); // as the main window tells a page that comes on show
    });
    page.openForOrder("http://127.0.0.1:9/Home/IndexNewLite?SiparisOnNo=77");
    QCOMPARE(shown.count(), 1);
    QCOMPARE(count("SELECT COUNT(*) FROM tb_snlps_OdemeIstek"), before);
    QCOMPARE(page.WebBrowserPos->requestedAddresses(),
             QStringList{"http://127.0.0.1:9/Home/IndexNewLite?SiparisOnNo=77"});
    // The skip mark is cleared once the page has come on show.
    QVERIFY(!page.skipMark());
    // Already on show, an order's page must not swallow the user's next showing.
    page.openForOrder("http://127.0.0.1:9/Home/IndexNewLite?SiparisOnNo=78");
    QVERIFY(!page.skipMark());
}

void TestPosPages::externalBrowser() {
    // With PosExternal, applyExternalSetting hides the embedded browser and the refresh button.
    // Showing must then hand the address to the system browser through the dialogs, recording one
    // message, and not to the web view.
    m_session->properties().PosExternal = true;
    PosPaymentPage page(*m_session);
    page.applyExternalSetting();
    page.show();
    page.setOnShow(true); // as the main window tells a page that comes on show
    QVERIFY(!page.WebBrowserPos->isVisible());
    QVERIFY(!page.btnYenile->isVisible());
    QVERIFY(page.lblTarayici->isVisible());
    QVERIFY(page.WebBrowserPos->requestedAddresses().isEmpty());
    QCOMPARE(m_dialogs.messages().size(), 1);
    QCOMPARE(m_dialogs.messages().first().shown, ScriptedDialogs::Shown::Browser);
    // The recorded text is the address handed to the browser.
    QVERIFY(m_dialogs.texts().first().startsWith("http://127.0.0.1:9/Home/IndexNewLite?"));
}

void TestPosPages::secondSystem() {
    // The address comes from tb_snlps_DigerOdemeSistemleri. Once every row has ISAKTIF=0, it is an
    // empty string.
    QCOMPARE(PosRequests::secondSystemUrl(m_demo->connection()),
             QStringLiteral("https://odeme2.velmora.com.tr/"));
    db::Query(m_demo->connection(), "UPDATE tb_snlps_DigerOdemeSistemleri SET ISAKTIF=0").exec();
    QCOMPARE(PosRequests::secondSystemUrl(m_demo->connection()), QString());

    // The page builds on SanalPOsUrl2. Because init made the user not a representative ("H"),
    // KullId carries the account code, and Tutar and SiparisNo are 0.
    m_session->properties().SanalPOsUrl2 = "http://127.0.0.1:9/ikinci/";
    PosSecondSystemPage page(*m_session);
    page.show();
    page.setOnShow(true); // as the main window tells a page that comes on show
    QCOMPARE(page.WebBrowserPos2->requestedAddresses(),
             QStringList{"http://127.0.0.1:9/ikinci/sanalpos3?Tutar=0&SabitTutar=false&KullId="
                         "120.01.001&CariKod=120.01.001&SiparisNo=0"});
}

void TestPosPages::secondSystemAddressCarriesTheCodesAsValues() {
    // With Plasiyermi "E", KullId is the representative code, percent-encoded so "&" and "="
    // become %26 and %3D instead of adding query fields.
    TProgramUser user;
    user.Plasiyermi = "E";
    user.PlasiyerKodu = "P01&x=1";
    user.CariKodu = "120.01.001";
    QCOMPARE(PosRequests::secondSystemAddress("https://o/", user),
             QStringLiteral("https://o/sanalpos3?Tutar=0&SabitTutar=false&KullId=P01%26x%3D1"
                            "&CariKod=120.01.001&SiparisNo=0"));
}

void TestPosPages::receiptsOfTheAccountNewestFocused() {
    m_session->user().CariKodu = "120.01.003";
    PosReceiptsPage page(*m_session);
    page.show();
    page.setOnShow(true); // as the main window tells a page that comes on show
    // The grid lists exactly this account's receipts, with the current row on the last one.
    const int receipts =
        count("SELECT COUNT(*) FROM tb_snlps_Odemeler WHERE CARI_KOD='120.01.003'");
    QVERIFY(receipts > 0);
    QCOMPARE(page.grdMakbuz->rowCount(), receipts);
    QCOMPARE(page.grdMakbuz->currentRow(), receipts - 1);
    // Amounts are displayed with a comma as decimal separator.
    QVERIFY(page.grdMakbuz->displayText(0, "KOMISYONLUTUTAR").contains(','));
    // Another account's receipts are not shown.
    m_session->user().CariKodu = "YOK.00.000";
    // pageShow reloads with the user's current account code, so an unknown code empties the grid.
    page.pageShow();
    QCOMPARE(page.grdMakbuz->rowCount(), 0);
}

void TestPosPages::eachArrivedPaymentIsAnnouncedOnce() {
    // next takes the oldest payment still marked BILDIRILDI=0, ordered by ISLEMTARIHI and then
    // ISLEMNO, and marks it, so each call lowers the count by one until none are left.
    const int waiting = count("SELECT COUNT(*) FROM tb_snlps_Odemeler WHERE BILDIRILDI=0");
    QVERIFY(waiting > 0);
    db::Query oldest(m_demo->connection(),
                     "SELECT o.CARI_KOD, c.cari_isim, o.KOMISYONLUTUTAR FROM tb_snlps_Odemeler o "
                     "JOIN tb_carisabit c ON c.cari_kod = o.CARI_KOD WHERE o.BILDIRILDI=0 "
                     "ORDER BY o.ISLEMTARIHI, o.ISLEMNO LIMIT 1");
    db::RowSet &first = oldest.open();
    const auto alert = PosMessageCheck::next(m_demo->connection());
    QVERIFY(alert.has_value());
    // The message is the account code, a space and the account name.
    QCOMPARE(alert->message, first.text("CARI_KOD") + " " + first.text("cari_isim"));
    QVERIFY(alert->remark.endsWith(" TL Ödeme"));
    QCOMPARE(count("SELECT COUNT(*) FROM tb_snlps_Odemeler WHERE BILDIRILDI=0"), waiting - 1);
    for (int left = waiting - 1; left > 0; --left)
        QVERIFY(PosMessageCheck::next(m_demo->connection()).has_value());
    QVERIFY(!PosMessageCheck::next(m_demo->connection()).has_value());
    // A failing look-up is only a quiet tick.
    db::Connection closed("kapali");
    // Against a connection that was never opened, next must return an empty result rather than
    // throw, since nothing here catches.
    QVERIFY(!PosMessageCheck::next(closed).has_value());
}

void TestPosPages::receiptPrintsBothHalves() {
    if (!QFile::exists("/usr/bin/pdftotext"))
        QSKIP("pdftotext (poppler-utils) is not installed: the PDF cannot be read back");
    m_session->user().CariKodu = "120.01.003";
    PosReceiptsPage page(*m_session);
    page.show();
    page.setOnShow(true); // as the main window tells a page that comes on show
    QVERIFY(page.grdMakbuz->rowCount() > 0);
    const db::RowSet &receipts = page.grdMakbuz->rows();
    const int row = page.grdMakbuz->currentRow();
    QTemporaryDir folder;
    const QString pdf = folder.filePath("makbuz.pdf");
    // The preview saves what it shows, through the program's save question.
    m_dialogs.answerFileName(folder.filePath("makbuz"));
    // Replaces the preview's modal run. The dynamic_cast throws std::bad_cast if another dialog
    // comes. The preview is shown, must hold one page, saves a PDF through its button and is
    // accepted.
    m_modalRunner.setInterceptor([this](QDialog &dialog) {
        auto &preview = dynamic_cast<ReportPreview &>(dialog);
        preview.show();
        // QCOMPARE returns from its function on failure, so it needs a void lambda inside this
        // int-returning one.
        [&] {
            QCOMPARE(preview.document().pages.size(), 1);
        }();
        preview.btnPdf->click();
        return int(QDialog::Accepted);
    });
    page.printReceipt();
    // Cleared so that later modal dialogs run normally.
    m_modalRunner.setInterceptor({});
    QVERIFY(QFile::exists(pdf));

    QProcess reader;
    // "-layout" keeps the columns of both halves apart, and "-" writes the text to standard
    // output.
    reader.start("/usr/bin/pdftotext", {"-layout", pdf, "-"});
    QVERIFY(reader.waitForFinished(30000));
    const QString text = QString::fromUtf8(reader.readAllStandardOutput());
    // Reads a field of the grid's current row, the receipt that was printed.
    const auto value = [&](const char *field) {
        return receipts.rows().at(row).value(receipts.fieldIndex(field)).toString();
    };
    // Every detail stands in both halves: the customer's copy and the distributor's.
    for (const QString &expected :
         {value("CARI_ISIM"), value("ISLEMNO"), value("ONAYKODU"), value("KARTNO")})
        QVERIFY2(text.count(expected) >= 2, qPrintable(expected + " in\n" + text));
    QCOMPARE(text.count("kredi kartı ile tahsil edilmiştir."), 2);
}

void TestPosPages::cardPaymentsOfARepresentativesCustomers_data() {
    QTest::addColumn<QString>("representative");
    QTest::newRow("one representative's customers") << "P01";
    QTest::newRow("no representative code: every customer") << "";
}

void TestPosPages::cardPaymentsOfARepresentativesCustomers() {
    // Rows cover the last 60 days up to tomorrow. The expected count is the test's own SQL: "'%1'
    // = ''" matches every customer when the code is empty, and days are compared as the first 10
    // characters, yyyy-MM-dd, of ISLEMTARIHI.
    QFETCH(QString, representative);
    m_session->user().CariPlasiyerKodu = representative;
    PosReportPage page(*m_session);
    page.edtBaslangic->setDate(QDate::currentDate().addDays(-60));
    page.edtBitis->setDate(QDate::currentDate().addDays(1));
    page.btnGetirClick();
    const int expected =
        count(QStringLiteral("SELECT COUNT(*) FROM tb_snlps_Odemeler o JOIN tb_carisabit c ON "
                             "c.cari_kod = o.CARI_KOD WHERE ('%1' = '' OR c.PLASIYER_KODU = '%1') "
                             "AND substr(o.ISLEMTARIHI, 1, 10) >= '%2' AND "
                             "substr(o.ISLEMTARIHI, 1, 10) <= '%3'")
                  .arg(representative, page.edtBaslangic->date().toString("yyyy-MM-dd"),
                       page.edtBitis->date().toString("yyyy-MM-dd")));
    QVERIFY(expected > 0);
    QCOMPARE(page.grdSanalPos->rowCount(), expected);
    // Each row's code is checked only when a representative is given.
    for (int row = 0; !representative.isEmpty() && row < expected; ++row)
        QCOMPARE(page.grdSanalPos->displayText(row, "PLASIYER_KODU"), representative);
    QVERIFY(page.grdSanalPos->footerText("TUTAR").startsWith("Toplam "));
    // One day with no payment at all.
    page.edtBaslangic->setDate(QDate(2001, 1, 1));
    page.edtBitis->setDate(QDate(2001, 1, 1));
    page.btnGetirClick();
    QCOMPARE(page.grdSanalPos->rowCount(), 0);
}

// QTEST_MAIN makes the application widgets need, unlike the GUI-less main of the adapter tests.
QTEST_MAIN(TestPosPages)
#include "tst_pospages.moc"
