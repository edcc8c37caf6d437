#include "ProgramUnderTest.h"
#include "app/ProgramAssembly.h"
#include "catalogue/KatalogPage.h"
#include "catalogue/ProductInfoPanel.h"
#include "catalogue/SearchPage.h"
#include "companydb/EmbeddedCompanyDatabase.h"
#include "core/IniAccess.h"
#include "core/NumberFormat.h"
#include "core/TProperties.h"
#include "core/TerminalIdentity.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "finance/PosPaymentPage.h"
#include "mainwindow/RepresentativeCard.h"
#include "mainwindow/TfrmListeMain.h"
#include "ordering/BasketPage.h"
#include "ordering/TfrmSiparisBilgi.h"
#include "ordering/TfrmSiparisEkle.h"
#include "session/TDataListeModul.h"
#include "startup/TfrmGirisEkrani.h"
#include "ui/DataGrid.h"
#include "ui/DataGridView.h"
#include "ui/ModalRunner.h"
#include "ui/RowSetModel.h"
#include "ui/Session.h"
#include "ui/TBaseRehberForm.h"
#include "ui/WebView.h"
#include "ui/WidgetDialogs.h"
#include "ui/Workbench.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// The messages but the overdue-debt warning, which depends on the demo's payment history.
QStringList withoutOverdueWarning(QStringList texts) {
    texts.removeIf([](const QString &text) {
        return text.startsWith("Vadesi Geçmiş Ödenmeyen Borç Tutarınız ");
    });
    return texts;
}

} // namespace

// The whole way from the start of the program to a window ready for work, as the program puts
// itself together: the login window answered like a user, the representative's customer
// choice, and every first-show step on a copy of the demo company database.
class TestFirstShow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dealerReachesAWorkingWindow();
    void lockedDealerIsTold();
    void representativePicksACustomer();
    void representativeCancelsTheChoice();
    void salesSupportGetsItsPageAndAlerts();
    void otherVersionOnTheServerEndsTheRun();
    void roadOfAnOrder();
    void customerWhoPaysFirstEndsOnThePaymentPage();
    void messageWindowsCarryTheProgramTitle();
    void statusBarShowsCodeAndTelephoneWhole();
    void basketFooterShowsTheQuantityTotal();
    void quickSearchKeySelectsTheLastText();
    void clearingEmptiesTheProductPanel();
    void representativeLookupAndOrderLineStayReadable();

private:
    using Login = ProgramUnderTest::Login;
    int count(const QString &statement);
    // Starts the program and shows its main window; the login window is answered with the
    // login, the customer lookup picks `customer` (none cancels it).
    void start(const Login &login, const QString &customer = {});

    std::unique_ptr<ProgramUnderTest> m_run;
    QList<int> m_quantities; // typed into the order-line windows, in turn
    // Looks at each order-line window before it is answered.
    std::function<void(TfrmSiparisEkle &)> m_checkEntry;
};

void TestFirstShow::init() {
    m_run = std::make_unique<ProgramUnderTest>();
    m_quantities.clear();
    m_checkEntry = {};
}

void TestFirstShow::cleanup() {
    QVERIFY(!m_run->dialogs.hadUnexpectedQuestion());
    m_run.reset();
}

void TestFirstShow::start(const Login &login, const QString &customer) {
    m_run->customer = customer;
    m_run->onWindow = [this](QDialog &dialog) {
        if (auto *entry = qobject_cast<TfrmSiparisEkle *>(&dialog)) {
            entry->show();
            if (m_checkEntry)
                m_checkEntry(*entry);
            entry->numMiktar->setValue(m_quantities.isEmpty() ? 1 : m_quantities.takeFirst());
            entry->btnSepeteEkle->click();
            return entry->result();
        }
        if (auto *info = qobject_cast<TfrmSiparisBilgi *>(&dialog)) {
            info->show();
            info->btnTamam->click();
            return info->result();
        }
        return int(QDialog::Rejected);
    };
    m_run->start(login);
}

void TestFirstShow::dealerReachesAWorkingWindow() {
    start({"120.01.001", "1234", 1});
    TfrmListeMain &window = m_run->program->mainWindow();
    QVERIFY(window.isVisible());
    QVERIFY(m_run->session->loggedIn);
    QCOMPARE(window.firstShow().ranSteps(), FirstShowSequence::allSteps());
    QCOMPARE(m_run->windowsShown, QStringList{"TfrmGirisEkrani"});
    // The demo dealer owes more than the settings' lower limit for over 30 days.
    QCOMPARE(m_run->dialogs.messages().size(), 1);
    QVERIFY(m_run->dialogs.texts().first().startsWith("Vadesi Geçmiş Ödenmeyen Borç Tutarınız "));
    QVERIFY(
        m_run->dialogs.texts().first().endsWith(" TL Dir. Lütfen en kısa sürede ödeme yapınız."));
    QCOMPARE(m_run->dialogs.messages().first().kind, int(Dialogs::Dikkat));

    QCOMPARE(window.windowTitle(), QStringLiteral("Velmora B2B Sipariş"));
    QCOMPARE(window.customerName(), QStringLiteral("YILDIRIM OTO YEDEK PARÇA LTD. ŞTİ."));
    QCOMPARE(window.statusPanelText(0), QStringLiteral("Cari Kodu : 120.01.001"));
    QCOMPARE(window.statusPanelText(3), QStringLiteral("K1 : K2"));
    QVERIFY(window.statusPanelText(5).contains("Bayi Destek Hattı"));
    QVERIFY(window.btnTaccat->isVisibleTo(&window));
    QVERIFY(!window.btnPlasiyer->isVisibleTo(&window));
    QVERIFY(!window.btnSatisDestek->isVisibleTo(&window));
    QVERIFY(window.grpTemsilci->isVisibleTo(&window));
    QCOMPARE(window.grpTemsilci->lblTemsilciAdi->text(), QStringLiteral("AHMET YILDIZ"));
    QVERIFY(window.pageSettings().loaded);
    QVERIFY(!window.pageSettings().cepColumn);
    // Nothing of the program fills banners yet: their timer stays off, not ticking for none.
    QVERIFY(!window.tmrBanner->isActive());
    QVERIFY(!window.tmrSiparisOnay->isActive());
    QVERIFY(!window.paymentSoundLoaded()); // dealers get no card-payment alerts

    // The catalogue page reads its list each time its button shows it.
    window.btnKataloglar->click();
    QCOMPARE(window.currentPageName(), QStringLiteral("tabKatalog"));
    QCOMPARE(m_run->program->katalogPage()->view_kataloglar->rowCount(), 5);

    // Closing now asks first: the demo dealer's basket holds rows, so the basket question
    // comes, and "Hayır" opens the basket instead.
    m_run->dialogs.answer(false);
    QVERIFY(!window.close());
    QCOMPARE(m_run->dialogs.texts().last(),
             QStringLiteral("Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz."));
    QCOMPARE(window.currentPageName(), QStringLiteral("tabSepet"));
    QVERIFY(m_run->program->basketPage()->hasRows());
}

void TestFirstShow::lockedDealerIsTold() {
    start({"120.01.002", "1234", 1});
    TfrmListeMain &window = m_run->program->mainWindow();
    QVERIFY(window.isVisible());
    // The overdue warning first, then the lock.
    const QStringList texts = withoutOverdueWarning(m_run->dialogs.texts());
    QCOMPARE(texts, QStringList{"Hesabınız fatura işlemlerine kilitlidir. Sipariş için muhasebe "
                                "birimimizle görüşünüz."});
    QCOMPARE(m_run->dialogs.messages().last().kind, int(Dialogs::Dikkat));
}

void TestFirstShow::representativePicksACustomer() {
    start({"P01", "1234", 0}, "120.01.003");
    TfrmListeMain &window = m_run->program->mainWindow();
    QVERIFY(window.isVisible());
    QCOMPARE(m_run->windowsShown, (QStringList{"TfrmGirisEkrani", "TBaseRehberForm"}));
    QCOMPARE(m_run->session->user().CariKodu, QStringLiteral("120.01.003"));
    QCOMPARE(window.statusPanelText(0), QStringLiteral("Cari Kodu : 120.01.003"));
    // The customer picked is locked for everything.
    QCOMPARE(withoutOverdueWarning(m_run->dialogs.texts()),
             QStringList{"Müşteri Tüm işlemlere Kilitli"});
    QVERIFY(window.btnPlasiyer->isVisibleTo(&window));
    QVERIFY(!window.btnSatisDestek->isVisibleTo(&window));
    QVERIFY(window.btnMusteriBilgileri->isVisibleTo(&window));
    QVERIFY(window.pageSettings().cepColumn);
}

void TestFirstShow::representativeCancelsTheChoice() {
    start({"P01", "1234", 0});
    TfrmListeMain &window = m_run->program->mainWindow();
    QVERIFY(!window.isVisible());
    QVERIFY(!m_run->session->loggedIn);
    QVERIFY(m_run->dialogs.messages().isEmpty()); // no exit question
    // Nothing after the customer choice ran.
    QCOMPARE(window.firstShow().ranSteps().last(),
             FirstShowSequence::Step::RepresentativeCustomer);
}

void TestFirstShow::salesSupportGetsItsPageAndAlerts() {
    start({"DESTEK", "1234", 0}, "120.01.001");
    TfrmListeMain &window = m_run->program->mainWindow();
    QVERIFY(window.isVisible());
    QCOMPARE(m_run->session->user().KullaniciTipi, 2);
    // The sales-support page and the order approval come with the order administration:
    // until then their button stays hidden and their timer off.
    QVERIFY(!window.btnSatisDestek->isVisibleTo(&window));
    QVERIFY(!window.tmrSiparisOnay->isActive());
    QVERIFY(window.TimerPos->isActive());
    QVERIFY(window.paymentSoundLoaded());
}

void TestFirstShow::otherVersionOnTheServerEndsTheRun() {
    {
        db::Connection connection("version");
        connection.setProcedureProvider(EmbeddedCompanyDatabase::provider());
        connection.setConnectionString("Data Source=sqlite:" + m_run->database);
        connection.open();
        db::Query(connection, "UPDATE tb_ayarlar SET VERSIYON='9.0.0.0'").exec();
    }
    start({"120.01.001", "1234", 1});
    TfrmListeMain &window = m_run->program->mainWindow();
    QVERIFY(!window.isVisible());
    QVERIFY(!m_run->session->loggedIn);
    QCOMPARE(withoutOverdueWarning(m_run->dialogs.texts()), QStringList{"Güncelleme başarısız.."});
    QCOMPARE(window.firstShow().ranSteps().last(), FirstShowSequence::Step::VersionCheck);
}

void TestFirstShow::roadOfAnOrder() {
    start({"120.01.001", "1234", 1});
    TfrmListeMain &window = m_run->program->mainWindow();
    BasketPage &basket = *m_run->program->basketPage();
    window.btnSepet->click();
    // An empty basket to start from.
    m_run->dialogs.answer(true);
    basket.btnTumSepetiSil->click();
    QVERIFY(!basket.hasRows());

    // Two products found by their codes and added with a double click on the result: three of a
    // product sold in cases of four (the case is completed), and exactly one case of five.
    m_run->dialogs.answer(true); // "Ürünün Kolisi 4 ... Koliye tamamlamak istermisiniz.."
    m_quantities = {3, 5};
    SearchPage &search = *m_run->program->searchPage();
    for (const char *code : {"UNP-00001", "HLV-00002"}) {
        window.btnArama->click();
        search.edtHizliArama->setText(code);
        search.actBulExecute();
        QVERIFY(search.grdArama->rowCount() >= 1);
        int row = 0;
        while (search.grdArama->displayText(row, "stok_kodu") != QLatin1String(code))
            QVERIFY(++row < search.grdArama->rowCount());
        search.grdAramaViewCellDblClick(row, "stok_adi");
    }
    QVERIFY(m_run->dialogs.texts().last().startsWith("Ürünün Kolisi 4 "));
    basket.actSepetOpen();
    QCOMPARE(basket.grdSepet->rowCount(), 2);
    basket.chkSepetOnayClick(false);
    QCOMPARE(basket.genelToplam(), 0.0);
    basket.chkSepetOnayClick(true);
    QVERIFY(basket.genelToplam() > 0);

    const int orders = count("SELECT COUNT(*) FROM tb_siparis WHERE cari_kodu='120.01.001'");
    m_run->dialogs.clear();
    m_run->dialogs.answer(true); // "Sipariş İSTANBUL MERKEZ DEPO geçilecek eminmisiniz?"
    basket.btnSiparisGonder->click();
    QCOMPARE(m_run->dialogs.texts().first(),
             QStringLiteral("Sipariş İSTANBUL MERKEZ DEPO geçilecek eminmisiniz?"));
    QCOMPARE(m_run->dialogs.texts().last(), QStringLiteral("Sipariş Başarıyla Kaydedildi"));
    QCOMPARE(count("SELECT COUNT(*) FROM tb_siparis WHERE cari_kodu='120.01.001'"), orders + 1);
    QCOMPARE(count("SELECT COUNT(*) FROM tb_siparisdetay d JOIN tb_siparis s ON "
                   "s.siparis_no = d.siparis_no WHERE s.cari_kodu='120.01.001' AND "
                   "s.siparis_no = (SELECT MAX(siparis_no) FROM tb_siparis)"),
             2);
    QCOMPARE(count("SELECT miktar FROM tb_siparisdetay WHERE stok_kodu='UNP-00001' ORDER BY "
                   "rowid DESC LIMIT 1"),
             4);
    QCOMPARE(count("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu='120.01.001'"), 0);
    QVERIFY(!basket.hasRows());
}

void TestFirstShow::customerWhoPaysFirstEndsOnThePaymentPage() {
    start({"120.01.024", "1234", 1});
    BasketPage &basket = *m_run->program->basketPage();
    m_quantities = {5};
    m_run->program->workbench().SiparisEkleAc("HLV-00002", "liste");
    basket.actSepetOpen();
    const int orders = count("SELECT COUNT(*) FROM tb_siparis");
    m_run->dialogs.clear();
    m_run->dialogs.answer(true); // the shipping location
    const int requests = count("SELECT COUNT(*) FROM tb_snlps_OdemeIstek");
    QCOMPARE(m_run->program->sendOrder(), OrderSubmission::Outcome::PaymentRequested);
    QCOMPARE(m_run->dialogs.texts().last(),
             QStringLiteral("Ödeme için Sanal pos'a yönlendiriliyorsunuz."));
    // The payment page came forward on the order's own request; its showing recorded none.
    TfrmListeMain &window = m_run->program->mainWindow();
    QCOMPARE(window.currentPageName(), QStringLiteral("tabSanalPOS"));
    QCOMPARE(count("SELECT COUNT(*) FROM tb_snlps_OdemeIstek"), requests + 1);
    QCOMPARE(
        m_run->program->posPage()->WebBrowserPos->requestedAddresses(),
        QStringList{QStringLiteral("https://odeme.velmora.com.tr/Home/IndexNewLite?SiparisOnNo=%1")
                        .arg(count("SELECT MAX(ODEMENO) FROM tb_snlps_OdemeIstek"))});
    QVERIFY(!m_run->program->posPage()->skipMark());
    // A click on "Sanal Pos" afterwards records a direct payment request of its own.
    window.btnSanalPos->click();
    QCOMPARE(count("SELECT COUNT(*) FROM tb_snlps_OdemeIstek"), requests + 2);
    QCOMPARE(count("SELECT COUNT(*) FROM tb_snlps_OdemeIstek WHERE SIPARIS_NOT='DIREK POS' AND "
                   "ODEMENO=(SELECT MAX(ODEMENO) FROM tb_snlps_OdemeIstek)"),
             1);
    QCOMPARE(count("SELECT COUNT(*) FROM tb_siparis"), orders);
    QCOMPARE(count("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu='120.01.024'"), 1);
}

void TestFirstShow::messageWindowsCarryTheProgramTitle() {
    start({"120.01.001", "1234", 1});
    TfrmListeMain &window = m_run->program->mainWindow();
    QCOMPARE(m_run->windowTitles, QStringList{"Velmora - Kullanıcı Girişi"});
    // The program's own message windows, shown through the program's runner: the warning
    // window has no caption of its own and carries the program's title, not the executable's.
    WidgetDialogs shown(m_run->modalRunner);
    shown.uyari(QStringLiteral("Kayıt tamam."), Dialogs::Olumlu);
    shown.sorgu(QStringLiteral("Devam?"));
    QCOMPARE(m_run->windowTitles.mid(1), (QStringList{window.windowTitle(), "Onay"}));
    QCOMPARE(window.windowTitle(), QStringLiteral("Velmora B2B Sipariş"));
}

void TestFirstShow::statusBarShowsCodeAndTelephoneWhole() {
    start({"120.01.001", "1234", 1});
    TfrmListeMain &window = m_run->program->mainWindow();
    QCOMPARE(window.statusPanelText(0), QStringLiteral("Cari Kodu : 120.01.001"));
    QVERIFY(window.statusPanelText(4).size() > QStringLiteral("Tel: ").size());
    // Every panel but the title and the free text at the end is wide enough for its text.
    for (int index : {0, 2, 3, 4}) {
        const QLabel *panel = window.statusPanel(index);
        const int needed = panel->fontMetrics().horizontalAdvance(panel->text());
        QTRY_VERIFY2(panel->contentsRect().width() >= needed,
                     qPrintable(QStringLiteral("%1: %2 < %3")
                                    .arg(panel->text())
                                    .arg(panel->contentsRect().width())
                                    .arg(needed)));
        QVERIFY(panel->isVisible());
    }
}

void TestFirstShow::basketFooterShowsTheQuantityTotal() {
    start({"120.01.001", "1234", 1});
    TfrmListeMain &window = m_run->program->mainWindow();
    BasketPage &basket = *m_run->program->basketPage();
    window.btnSepet->click();
    QVERIFY(basket.hasRows());
    DataGrid &grid = *basket.grdSepet;
    db::RowSet rows = grid.rows();
    double quantity = 0;
    for (int row = 0; row < rows.rowCount(); ++row) {
        rows.seek(row);
        quantity += rows.value("miktar").toDouble();
    }
    QVERIFY(quantity > 0);
    const QString total = "T.Miktar " + NumberFormat::formatFloat("#,##0.", quantity);
    QCOMPARE(grid.footerText("miktar"), total);
    // As the footer draws it under the narrow quantity column: whole, not cut off.
    QTRY_COMPARE(grid.footerShownText("miktar"), total);
}

void TestFirstShow::quickSearchKeySelectsTheLastText() {
    start({"120.01.001", "1234", 1});
    TfrmListeMain &window = m_run->program->mainWindow();
    SearchPage &search = *m_run->program->searchPage();
    window.btnArama->click();
    search.edtHizliArama->setText("FREN");
    search.actBulExecute();
    QVERIFY(search.grdArama->rowCount() > 0);
    search.grdArama->view()->setFocus();
    window.btnSepet->click();

    window.actHizliArama->trigger();
    QCOMPARE(window.currentPageName(), QStringLiteral("tabArama"));
    QCOMPARE(window.focusWidget(), search.edtHizliArama);
    QCOMPARE(search.edtHizliArama->selectedText(), QStringLiteral("FREN"));
    // What is typed next replaces the old text.
    QTest::keyClicks(search.edtHizliArama, "BALATA");
    QCOMPARE(search.edtHizliArama->text(), QStringLiteral("BALATA"));
}

void TestFirstShow::clearingEmptiesTheProductPanel() {
    start({"120.01.001", "1234", 1});
    TfrmListeMain &window = m_run->program->mainWindow();
    SearchPage &search = *m_run->program->searchPage();
    auto *panel = search.findChild<ProductInfoPanel *>();
    QVERIFY(panel);
    window.btnArama->click();
    if (panel->isHidden())
        window.actUrunBilgileri->trigger();
    QVERIFY(panel->isVisible());
    // A product with a stock note, so that every part of the panel has something to lose.
    search.edtHizliArama->setText(
        db::Query(m_run->session->dataModule().dbSirket,
                  "SELECT STOK_KODU FROM TBLSTOKBIL WHERE BILGI <> '' ORDER BY STOK_KODU LIMIT 1")
            .open()
            .text("STOK_KODU"));
    search.actBulExecute();
    QVERIFY(search.grdArama->rowCount() > 0);
    QVERIFY(!panel->edtListeFiyati->text().isEmpty());
    QVERIFY(!panel->edtNetMaliyet->text().isEmpty());
    QVERIFY(!panel->mmBilgi->toPlainText().isEmpty());

    window.actTemizle->trigger(); // F3
    QCOMPARE(search.grdArama->rowCount(), 0);
    for (const QLineEdit *field : panel->findChildren<QLineEdit *>())
        QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
    QCOMPARE(panel->mmBilgi->toPlainText(), QString());
}

void TestFirstShow::representativeLookupAndOrderLineStayReadable() {
    // The customer lookup shows the balances as money.
    QStringList balances;
    m_run->checkLookup = [&](TBaseRehberForm &lookup) {
        const RowSetModel &model = *lookup.model();
        int column = 0;
        while (column < model.columnCount() &&
               model.headerData(column, Qt::Horizontal).toString() != "Bakiye")
            ++column;
        QVERIFY(column < model.columnCount());
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, column);
            const QString raw = model.text(row, "BAKIYE_R");
            QCOMPARE(model.data(index).toString(),
                     NumberFormat::formatFloat(",0.00;-,0.00", raw.toDouble()));
            QVERIFY(model.data(index, Qt::TextAlignmentRole)
                        .value<Qt::Alignment>()
                        .testFlag(Qt::AlignRight));
            balances << model.data(index).toString();
        }
    };
    start({"P01", "1234", 0}, "120.01.001");
    QVERIFY(!balances.isEmpty());
    // Thousands grouped, two decimals after a comma.
    const QRegularExpression money(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})*,\\d{2}$"));
    for (const QString &balance : std::as_const(balances))
        QVERIFY2(money.match(balance).hasMatch(), qPrintable(balance));
    QVERIFY(std::any_of(balances.cbegin(), balances.cend(),
                        [](const QString &balance) { return balance.contains(u'.'); }));

    // The order line of a product with an extra-discount ceiling, a factory stock and a
    // picture: every row shows, the stock states at their full height above the discount.
    bool checked = false;
    m_checkEntry = [&](TfrmSiparisEkle &entry) {
        checked = true;
        QVERIFY(entry.numCepIsk->isVisible());
        QVERIFY(entry.numFiyat->isVisible());
        QVERIFY(entry.edtNot->isVisible());
        QVERIFY(entry.cmbDurumFabrika->isVisible());
        const QRect discount(entry.numCepIsk->mapTo(&entry, QPoint()), entry.numCepIsk->size());
        for (QWidget *state : std::initializer_list<QWidget *>{
                 entry.pnlDepo, entry.cmbDurum, entry.PnlFabrika, entry.cmbDurumFabrika}) {
            QVERIFY2(state->height() >= state->sizeHint().height(),
                     qPrintable(state->objectName()));
            QCOMPARE(state->visibleRegion().boundingRect().height(), state->height());
            const QRect placed(state->mapTo(&entry, QPoint()), state->size());
            QVERIFY2(!placed.intersects(discount), qPrintable(state->objectName()));
            QVERIFY2(placed.bottom() < discount.top(), qPrintable(state->objectName()));
            QVERIFY2(entry.rect().contains(placed), qPrintable(state->objectName()));
        }
    };
    m_run->program->workbench().SiparisEkleAc("MRV-00740", "liste");
    QVERIFY(checked);
}

int TestFirstShow::count(const QString &statement) {
    db::Query query(m_run->session->dataModule().dbSirket, statement);
    return query.open().value(0).toInt();
}

QTEST_MAIN(TestFirstShow)
#include "tst_firstshow.moc"
