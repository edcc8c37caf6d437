/*
 * Exercises putting one product into the basket, or changing its basket row, through
 * `OrderLineEntry::SiparisEkleAc` and the real `TfrmSiparisEkle` window. Each test gets its own
 * terminal on a copy of the demo database in a temporary folder, logged in as a dealer on terminal
 * 1. A catalogue grid is registered as "grdArama", and the window's layout follows its columns.
 * `enter` sets a modal-runner interceptor that hands the window to a per-test lambda. `basketRows`
 * and `setProduct` read and change the database around that, so a test can compare the row
 * written, the messages shown and the widgets visible.
 */
#include "OrderingFixture.h"
#include "core/NumberFormat.h"
#include "core/TProperties.h"
#include "db/DbError.h"
#include "ordering/OrderLineEntry.h"
#include "ordering/TfrmSiparisEkle.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <functional>

// Putting one product into the basket or changing its row: the checks before the window, the
// window's layout, its checks and the row it writes, on the demo database with the real
// window answered through the modal runner.
class TestSiparisEkle : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newProductIsInsertedForTheUser();
    void changeFromTheBasketPassesTheRowToTheUser();
    void sameProductFromAListWarnsFirst();
    void caseQuestion_data();
    void caseQuestion();
    void quantityMustBeAMultipleOfTheMinimum();
    void zeroQuantityIsRefusedSilently();
    void productWithoutMinimumIsRefusedWithAMessage();
    void discountCeiling_data();
    void discountCeiling();
    void zeroPriceNeverOpensTheWindow();
    void productWithoutSalesDataIsRefused();
    void pendingOrderQuestion_data();
    void pendingOrderQuestion();
    void layoutFollowsTheCatalogueGrid_data();
    void layoutFollowsTheCatalogueGrid();
    void fieldsFollowSettingsAndRights_data();
    void fieldsFollowSettingsAndRights();
    void discountAndPriceKeptInStep();
    void passingThroughThePriceKeepsTheDiscount();
    void priceOfAProductWithoutNetPrice();
    void pictureButtonOpensThePictures();
    void rowGoneMeanwhileIsAddedAgain();
    void writeErrorKeepsTheWindowOpen();

private:
    using Drive = std::function<void(TfrmSiparisEkle &)>;
    // Runs the entry; `drive` acts in the window (none: the window must not open). Returns
    // whether a row was written.
    bool enter(const QString &code, const QString &origin, const Drive &drive);
    // Sets the quantity and presses "Sepete Ekle"; true when the window closed.
    static bool add(TfrmSiparisEkle &window, int quantity);
    // One `tb_sepet` row as read back. `found` is true for every row `basketRows` returns.
    struct BasketRow {
        bool found = false;
        qlonglong key = 0;
        double miktar = 0;
        QString plasiyermi;
        QString plasiyerKodu;
        int terminal = 0;
        double cepIsk = 0;
        QString kayitId;
        QString note;
        double ozelFiyat = 0;
        int onay = 0;
    };
    QList<BasketRow> basketRows(const QString &code);
    void setProduct(const QString &code, const QString &assignments);

    // Holds the database copy for the current test. It is replaced in `init`.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Terminal> m_terminal;
    // The catalogue grid whose columns the window's layout follows.
    // `layoutFollowsTheCatalogueGrid` replaces it with other columns.
    std::unique_ptr<DataGrid> m_catalogue;
    LayoutTargets m_targets;
    // Set by the interceptor as soon as a `TfrmSiparisEkle` reaches it. This is how tests show
    // that a check stopped the entry before the window.
    bool m_windowOpened = false;
};

namespace {
const QString kCustomer = QStringLiteral("120.01.001");
const QString kTwelvePerCase = QStringLiteral("ARD-00172"); // 12 per case, minimum 1
const QString kInBasket = QStringLiteral("ZRL-01417");      // row 175: 8 pieces, "Kargo ile"
const QString kPending = QStringLiteral("EVR-25169");       // 2 still open in earlier orders
const QString kOutOfStock = QStringLiteral("MRV-00740");    // 5YOK, factory stock, picture
} // namespace

// The default catalogue has the price columns, the first depot's status and the factory stock
// column.
void TestSiparisEkle::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_terminal = std::make_unique<Terminal>(DemoDatabaseCopy::into(m_dir->path()), m_dir->path());
    m_terminal->loginDealer(kCustomer, 1);
    m_catalogue = catalogueGrid(
        {"LISTE_FIAT", "netmaliyet", "KDVNETMALIYET", "stok_durum", "stok_durum1", "TSTOKDURUM"});
    m_targets = LayoutTargets();
    m_targets.addGrid(QStringLiteral("grdArama"), m_catalogue.get());
    m_windowOpened = false;
}

void TestSiparisEkle::cleanup() {
    m_terminal.reset();
    m_catalogue.reset();
}

bool TestSiparisEkle::enter(const QString &code, const QString &origin, const Drive &drive) {
    // Any other dialog is rejected unseen. The window's own `result` is returned, so it reports
    // Accepted only when the window closed through its add button.
    m_terminal->modalRunner.setInterceptor([&](QDialog &dialog) {
        auto *window = qobject_cast<TfrmSiparisEkle *>(&dialog);
        if (!window)
            return int(QDialog::Rejected);
        m_windowOpened = true;
        if (drive)
            drive(*window);
        return window->result();
    });
    // The entry uses the session's state and the terminal's workbench. The workbench records
    // requests such as opening pictures.
    OrderLineEntry entry(*m_terminal->session, m_terminal->workbench);
    entry.setLayoutTargets(&m_targets);
    return entry.SiparisEkleAc(code, origin);
}

// A refused click leaves the window open, and its result stays not Accepted.
bool TestSiparisEkle::add(TfrmSiparisEkle &window, int quantity) {
    window.numMiktar->setValue(quantity);
    window.btnSepeteEkle->click();
    return window.result() == QDialog::Accepted;
}

// Rows are matched on the logged-in user's customer code and the product. They are ordered by key,
// so `last()` is the newest row.
QList<TestSiparisEkle::BasketRow> TestSiparisEkle::basketRows(const QString &code) {
    db::Query query(m_terminal->db(),
                    "SELECT inckeyno,miktar,plasiyermi,plasiyer_kodu,terminal_no,cep_isk,"
                    "kayit_id,sp_not,OZELFIYAT,sp_onay FROM tb_sepet WHERE cari_kodu=:c AND "
                    "stok_kodu=:s ORDER BY inckeyno");
    query.bind("c", m_terminal->user().CariKodu);
    query.bind("s", code);
    db::RowSet &rows = query.open();
    QList<BasketRow> result;
    for (rows.first(); !rows.atEnd(); rows.next())
        result.append({true, rows.value("inckeyno").toLongLong(), rows.number("miktar"),
                       rows.text("plasiyermi"), rows.text("plasiyer_kodu"),
                       rows.integer("terminal_no"), rows.number("cep_isk"), rows.text("kayit_id"),
                       rows.text("sp_not"), rows.number("OZELFIYAT"), rows.integer("sp_onay")});
    return result;
}

// `assignments` is spliced into the statement text, and only the product code is bound.
void TestSiparisEkle::setProduct(const QString &code, const QString &assignments) {
    m_terminal->exec("UPDATE TB_STOKSABIT SET " + assignments + " WHERE STOK_KODU=:s",
                     {{"s", code}});
}

void TestSiparisEkle::newProductIsInsertedForTheUser() {
    QVERIFY(basketRows(kTwelvePerCase).isEmpty());
    const bool written = enter(kTwelvePerCase, "liste", [](TfrmSiparisEkle &window) {
        QCOMPARE(window.lblSepet->text(), QStringLiteral("Sepete Ürün Ekleme"));
        QCOMPARE(window.btnSepeteEkle->text(), QStringLiteral("Sepete Ekle"));
        QCOMPARE(window.edtStokKodu->text(), kTwelvePerCase);
        QVERIFY(!window.edtStokAdi->toPlainText().isEmpty());
        // With `MinSiparisGelsin` off, the quantity starts at 0 instead of the minimum.
        QCOMPARE(window.numMiktar->value(), 0); // the minimum is not proposed
        QCOMPARE(window.numMinSiparis->text(), QStringLiteral("1"));
        QCOMPARE(window.numKoli->text(), QStringLiteral("12"));
        QCOMPARE(window.numListeFiat->text(), QStringLiteral("292,20 TL"));
        QVERIFY(add(window, 24));
    });
    QVERIFY(written);
    const QList<BasketRow> rows = basketRows(kTwelvePerCase);
    QCOMPARE(rows.size(), 1);
    const BasketRow &row = rows.first();
    QCOMPARE(row.miktar, 24.0);
    QCOMPARE(row.plasiyermi, QStringLiteral("H"));
    QCOMPARE(row.plasiyerKodu, QString());
    QCOMPARE(row.terminal, 1);
    QCOMPARE(row.cepIsk, 0.0);
    // A dealer's row keeps the role mark "H", an empty representative code, the terminal number,
    // the account as `kayit_id`, and `sp_onay` 1.
    QCOMPARE(row.kayitId, kCustomer); // a dealer records its own account
    QCOMPARE(row.note, QString());
    QCOMPARE(row.ozelFiyat, 0.0);
    QCOMPARE(row.onay, 1);
    QVERIFY(m_terminal->dialogs.messages().isEmpty());
}

void TestSiparisEkle::changeFromTheBasketPassesTheRowToTheUser() {
    // The dealer's second terminal changes the row its first terminal put in.
    m_terminal->loginDealer(kCustomer, 2);
    const bool written = enter(kInBasket, "sepet", [](TfrmSiparisEkle &window) {
        QCOMPARE(window.lblSepet->text(), QStringLiteral("Siparişi Güncelle"));
        QCOMPARE(window.btnSepeteEkle->text(), QStringLiteral("Sepeti Güncelle"));
        // Opened from the basket, the window is in update mode: it shows the stored 8 pieces in
        // white on red, and the row's note.
        QCOMPARE(window.numMiktar->value(), 8);
        QCOMPARE(window.numMiktar->palette().color(QPalette::Base), QColor(Qt::red));
        QCOMPARE(window.numMiktar->palette().color(QPalette::Text), QColor(Qt::white));
        QCOMPARE(window.edtNot->text(), QStringLiteral("Kargo ile"));
        QVERIFY(add(window, 10)); // one case of ten, a multiple of the minimum two
    });
    QVERIFY(written);
    QVERIFY(m_terminal->dialogs.messages().isEmpty()); // no warning from the basket grid
    const QList<BasketRow> rows = basketRows(kInBasket);
    QCOMPARE(rows.size(), 1);
    // The same row 175 is updated rather than a new one inserted. The terminal number becomes 2,
    // and the note is kept.
    QCOMPARE(rows.first().key, 175);
    QCOMPARE(rows.first().miktar, 10.0);
    QCOMPARE(rows.first().terminal, 2);
    QCOMPARE(rows.first().note, QStringLiteral("Kargo ile")); // kept, though not shown
}

// Opening a product from a list while it is already in the basket warns first. The window then
// opens on the existing row, and cancelling leaves it at 8.
void TestSiparisEkle::sameProductFromAListWarnsFirst() {
    const bool written = enter(kInBasket, "liste", [this](TfrmSiparisEkle &window) {
        // The warning came before the window: it is the change of the existing row.
        QCOMPARE(m_terminal->dialogs.texts(),
                 QStringList{"Bu ürün 120.01.001 kullanıcı tarafından 8 adet eklenmiş "
                             "değiştirmek üzeresiniz.."});
        QCOMPARE(window.btnSepeteEkle->text(), QStringLiteral("Sepeti Güncelle"));
        QCOMPARE(window.numMiktar->value(), 8);
        window.btnIptal->click();
    });
    QVERIFY(!written);
    QCOMPARE(basketRows(kInBasket).first().miktar, 8.0);
}

void TestSiparisEkle::caseQuestion_data() {
    QTest::addColumn<int>("quantity");
    // Each scripted answer is used once. If the rounding question came unexpectedly,
    // `hadUnexpectedQuestion` would fail.
    QTest::addColumn<int>("answer"); // -1 no question expected, 0 "no", 1 "yes"
    QTest::addColumn<double>("stored");
    QTest::newRow("12: one case") << 12 << -1 << 12.0;
    QTest::newRow("24: two cases") << 24 << -1 << 24.0;
    // Below half a case there is no question, and 5 is stored as typed. The rounding to 12 seen in
    // `OrderLineRules::toWholeCases` applies only after a yes.
    QTest::newRow("5: below half a case") << 5 << -1 << 5.0;
    QTest::newRow("6, yes") << 6 << 1 << 12.0;
    // Answering no keeps the typed quantity. A yes rounds up to whole cases: 6 becomes 12, and 30
    // becomes 36.
    QTest::newRow("6, no") << 6 << 0 << 6.0;
    QTest::newRow("30, yes") << 30 << 1 << 36.0;
    QTest::newRow("30, no") << 30 << 0 << 30.0;
}

void TestSiparisEkle::caseQuestion() {
    QFETCH(int, quantity);
    QFETCH(int, answer);
    QFETCH(double, stored);
    if (answer >= 0)
        m_terminal->dialogs.answer(answer == 1);
    QVERIFY(enter(kTwelvePerCase, "liste",
                  [quantity](TfrmSiparisEkle &window) { QVERIFY(add(window, quantity)); }));
    const QStringList expected =
        answer >= 0 ? QStringList{"Ürünün Kolisi 12 ADET Koliye tamamlamak istermisiniz.."}
                    : QStringList{};
    QCOMPARE(m_terminal->dialogs.texts(), expected);
    QVERIFY(!m_terminal->dialogs.hadUnexpectedQuestion());
    QCOMPARE(basketRows(kTwelvePerCase).first().miktar, stored);
}

void TestSiparisEkle::quantityMustBeAMultipleOfTheMinimum() {
    // `BR1_PAYDA` is the minimum shown in `numMinSiparis`. At 5, the quantity 12 is refused and 15
    // is accepted.
    setProduct(kTwelvePerCase, "BR1_PAYDA=5, BR2_PAYDA=1");
    QVERIFY(enter(kTwelvePerCase, "liste", [this](TfrmSiparisEkle &window) {
        // A refused quantity leaves the window open with the button enabled, the 12 still typed,
        // and nothing written. The second `add` in the same window then succeeds.
        QVERIFY(!add(window, 12));
        QCOMPARE(m_terminal->dialogs.texts(),
                 QStringList{"Sipariş miktarı minimum adedin katları olmak zorunda"});
        QCOMPARE(m_terminal->dialogs.messages().first().kind, int(Dialogs::Dikkat));
        QVERIFY(window.btnSepeteEkle->isEnabled());
        QCOMPARE(window.numMiktar->value(), 12); // the input stays
        QVERIFY(basketRows(kTwelvePerCase).isEmpty());
        QVERIFY(add(window, 15));
    }));
    QCOMPARE(basketRows(kTwelvePerCase).first().miktar, 15.0);
}

void TestSiparisEkle::zeroQuantityIsRefusedSilently() {
    QVERIFY(!enter(kTwelvePerCase, "liste", [this](TfrmSiparisEkle &window) {
        // Zero is refused with no message at all. Cancelling then makes `enter` return false.
        QVERIFY(!add(window, 0));
        QVERIFY(window.btnSepeteEkle->isEnabled());
        QVERIFY(m_terminal->dialogs.messages().isEmpty());
        window.btnIptal->click();
    }));
    QVERIFY(basketRows(kTwelvePerCase).isEmpty());
}

void TestSiparisEkle::productWithoutMinimumIsRefusedWithAMessage() {
    // A minimum of 0 is shown as "0", and any quantity is refused with the "no minimum" message.
    setProduct(kTwelvePerCase, "BR1_PAYDA=0");
    QVERIFY(!enter(kTwelvePerCase, "liste", [this](TfrmSiparisEkle &window) {
        QCOMPARE(window.numMinSiparis->text(), QStringLiteral("0"));
        QVERIFY(!add(window, 12));
        QCOMPARE(m_terminal->dialogs.texts(),
                 QStringList{"Bu ürünün minimum sipariş adedi tanımlı değil, sipariş geçilemez. "
                             "Bilgi almak için Telefonla arayınız."});
        QVERIFY(window.btnSepeteEkle->isEnabled());
        window.btnIptal->click();
    }));
    QVERIFY(basketRows(kTwelvePerCase).isEmpty());
}

void TestSiparisEkle::discountCeiling_data() {
    QTest::addColumn<bool>("representative");
    QTest::addColumn<bool>("ceilingHeld");
    // For a dealer, the discount is put into row 175 beforehand, because the field is hidden and
    // cannot be typed.
    QTest::addColumn<double>("discount"); // typed, or stored on the row for a dealer
    QTest::addColumn<bool>("refused");
    // ARDENTA's ceiling is 5 %.
    QTest::newRow("within the ceiling") << true << true << 5.0 << false;
    QTest::newRow("above the ceiling") << true << true << 7.5 << true;
    QTest::newRow("ceiling not held") << true << false << 7.5 << false;
    // A dealer never sees the field: the stored discount is held to the ceiling all the same.
    QTest::newRow("hidden field above the ceiling") << false << true << 7.5 << true;
}

void TestSiparisEkle::discountCeiling() {
    QFETCH(bool, representative);
    QFETCH(bool, ceilingHeld);
    QFETCH(double, discount);
    QFETCH(bool, refused);
    if (representative) {
        // A representative needs the `CepIsk` right for the discount field to be shown and typed.
        m_terminal->loginRepresentative("P01", kCustomer);
        m_terminal->user().CepIsk = true;
    } else {
        m_terminal->exec("UPDATE tb_sepet SET cep_isk=:d WHERE inckeyno=175", {{"d", discount}});
        // `ISKONTO_KISIT` on the basket product gives that product a ceiling of 5, which applies
        // to the dealer's stored 7.5 %.
        setProduct(kInBasket, "ISKONTO_KISIT=5");
    }
    // `CepIskKisit` decides whether the ceiling is enforced at all. With it off, 7.5 % is
    // accepted.
    m_terminal->user().CepIskKisit = ceilingHeld;
    const QString code = representative ? kTwelvePerCase : kInBasket;
    const bool written = enter(code, "sepet", [&](TfrmSiparisEkle &window) {
        QCOMPARE(window.numCepIsk->isVisibleTo(&window), representative);
        if (representative) {
            QCOMPARE(window.lblStokKodu->text(), QStringLiteral("Stok Kodu  : (5)"));
            window.numCepIsk->setValue(discount);
            window.numCepIskExit();
        }
        // The dealer changes row 175 to 10, a multiple of its minimum 2. The representative adds
        // 24 of the twelve-per-case product.
        const bool closed = add(window, representative ? 24 : 10);
        QCOMPARE(closed, !refused);
        // A refusal leaves the window open, so it is cancelled here to let `enter` return.
        if (!closed)
            window.btnIptal->click();
    });
    QCOMPARE(written, !refused);
    const QStringList expected =
        refused ? QStringList{"En Fazla Yapabileceğiniz iskonto 5 dır."} : QStringList{};
    QCOMPARE(m_terminal->dialogs.texts(), expected);
    if (!refused)
        QCOMPARE(basketRows(code).last().cepIsk, discount);
}

void TestSiparisEkle::zeroPriceNeverOpensTheWindow() {
    setProduct(kTwelvePerCase, "SATIS_FIAT1=0");
    // An empty drive: the zero-price check refuses before the window. If the window did open,
    // `m_windowOpened` would catch it.
    QVERIFY(!enter(kTwelvePerCase, "liste", {}));
    QVERIFY(!m_windowOpened);
    QCOMPARE(m_terminal->dialogs.texts(),
             QStringList{"Fiyatı Sıfır olan ürün sipariş geçilemez. Bilgi almak için Telefonla "
                         "arayınız."});
    QCOMPARE(m_terminal->dialogs.messages().first().kind, int(Dialogs::Dikkat));
}

void TestSiparisEkle::productWithoutSalesDataIsRefused() {
    // A product of the last entry leaves its prices in the record...
    enter(kTwelvePerCase, "liste", [](TfrmSiparisEkle &window) { window.btnIptal->click(); });
    QVERIFY(m_windowOpened);
    m_windowOpened = false;
    // ...which must not be shown for a code the catalogue does not know.
    QVERIFY(!enter("YOK-00000", "liste", {}));
    QVERIFY(!m_windowOpened);
    QCOMPARE(m_terminal->dialogs.texts().size(), 1);
    QVERIFY(m_terminal->dialogs.texts().first().startsWith("Fiyatı Sıfır olan ürün"));
    QVERIFY(basketRows("YOK-00000").isEmpty());
}

void TestSiparisEkle::pendingOrderQuestion_data() {
    QTest::addColumn<bool>("warnings");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("answer"); // -1 no question expected
    QTest::addColumn<bool>("opens");
    QTest::newRow("pending, yes") << true << kPending << 1 << true;
    QTest::newRow("pending, no") << true << kPending << 0 << false;
    QTest::newRow("nothing pending") << true << kTwelvePerCase << -1 << true;
    QTest::newRow("setting off") << false << kPending << -1 << true;
}

void TestSiparisEkle::pendingOrderQuestion() {
    QFETCH(bool, warnings);
    QFETCH(QString, code);
    QFETCH(int, answer);
    QFETCH(bool, opens);
    // `SiparisUyarisi` controls the question about quantities still open in earlier orders.
    // Answering no stops the entry before the window opens.
    m_terminal->session->ayar().SiparisUyarisi = warnings;
    if (answer >= 0)
        m_terminal->dialogs.answer(answer == 1);
    enter(code, "liste", [](TfrmSiparisEkle &window) { window.btnIptal->click(); });
    QCOMPARE(m_windowOpened, opens);
    const QStringList expected =
        answer >= 0 ? QStringList{"Bu stok daha önce sipariş geçilmiş ve bakiyede 2 adet "
                                  "bulunmakta. Tekrar sipariş geçmek istiyormusunuz..."}
                    : QStringList{};
    QCOMPARE(m_terminal->dialogs.texts(), expected);
}

void TestSiparisEkle::layoutFollowsTheCatalogueGrid_data() {
    QTest::addColumn<QStringList>("catalogue");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    const QStringList prices{"numListeFiat", "numNetFiat", "numKDVliNetFiyat"};
    QTest::newRow("prices and one depot")
        << QStringList{"LISTE_FIAT", "netmaliyet", "KDVNETMALIYET", "stok_durum"} << kTwelvePerCase
        << (prices + QStringList{"cmbDurum", "pnlDepo"})
        << QStringList{"cmbDurum1", "pnlDepo1",        "cmbDurum2",
                       "pnlDepo2",  "cmbDurumFabrika", "PnlFabrika"};
    QTest::newRow("no prices") << QStringList{"stok_durum"} << kTwelvePerCase
                               << QStringList{"cmbDurum"} << prices;
    QTest::newRow("second depot by its balance")
        << QStringList{"stok_bakiye1"} << kTwelvePerCase << QStringList{"cmbDurum1", "pnlDepo1"}
        << QStringList{"cmbDurum2", "pnlDepo2"};
    QTest::newRow("third depot by its status")
        << QStringList{"stok_durum2"} << kTwelvePerCase << QStringList{"cmbDurum2", "pnlDepo2"}
        << QStringList{"cmbDurum1", "pnlDepo1"};
    // The factory panel appears only when the catalogue has `TSTOKDURUM` and the product has
    // factory stock. If either is missing, it stays hidden.
    QTest::newRow("factory stock 1 with its column")
        << QStringList{"TSTOKDURUM"} << kOutOfStock << QStringList{"cmbDurumFabrika", "PnlFabrika"}
        << QStringList{};
    QTest::newRow("factory stock 1 without its column")
        << QStringList{} << kOutOfStock << QStringList{}
        << QStringList{"cmbDurumFabrika", "PnlFabrika"};
    QTest::newRow("factory stock 0 with its column")
        << QStringList{"TSTOKDURUM"} << kTwelvePerCase << QStringList{}
        << QStringList{"cmbDurumFabrika", "PnlFabrika"};
}

void TestSiparisEkle::layoutFollowsTheCatalogueGrid() {
    QFETCH(QStringList, catalogue);
    QFETCH(QString, code);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    // The catalogue is rebuilt with only this row's columns, and the layout targets are
    // re-registered, because the window reads its visible fields from the grid.
    m_catalogue = catalogueGrid(QSet<QString>(catalogue.begin(), catalogue.end()));
    m_targets = LayoutTargets();
    m_targets.addGrid(QStringLiteral("grdArama"), m_catalogue.get());
    enter(code, "liste", [&](TfrmSiparisEkle &window) {
        for (const QString &name : shown) {
            auto *widget = window.findChild<QWidget *>(name);
            // `findChild` has to find every named widget. A missing name fails here along with a
            // wrong visibility.
            QVERIFY2(widget && widget->isVisibleTo(&window), qPrintable(name));
        }
        for (const QString &name : hidden) {
            auto *widget = window.findChild<QWidget *>(name);
            QVERIFY2(widget && !widget->isVisibleTo(&window), qPrintable(name));
        }
        // The depot captions are the catalogue's.
        QCOMPARE(window.pnlDepo->text(), QStringLiteral("MERKEZ"));
        QCOMPARE(window.pnlDepo1->text(), QStringLiteral("ANKARA"));
        QCOMPARE(window.pnlDepo2->text(), QStringLiteral("İZMİR"));
        if (window.PnlFabrika->isVisibleTo(&window))
            QCOMPARE(window.PnlFabrika->text(), QStringLiteral("Fabrika Stok"));
        window.btnIptal->click();
    });
    QVERIFY(m_windowOpened);
}

void TestSiparisEkle::fieldsFollowSettingsAndRights_data() {
    QTest::addColumn<bool>("representative");
    QTest::addColumn<bool>("rights");   // extra discount, special price
    QTest::addColumn<bool>("settings"); // line notes, points, minimum proposed
    QTest::addColumn<QString>("code");
    QTest::newRow("dealer, nothing on") << false << false << false << kTwelvePerCase;
    QTest::newRow("dealer, settings on") << false << false << true << kOutOfStock;
    QTest::newRow("representative without rights") << true << false << false << kTwelvePerCase;
    QTest::newRow("representative with rights") << true << true << true << kOutOfStock;
}

void TestSiparisEkle::fieldsFollowSettingsAndRights() {
    QFETCH(bool, representative);
    QFETCH(bool, rights);
    QFETCH(bool, settings);
    QFETCH(QString, code);
    if (representative)
        m_terminal->loginRepresentative("P01", kCustomer);
    m_terminal->user().CepIsk = rights;
    m_terminal->user().IsOzelFiyat = rights;
    TProperties &properties = m_terminal->session->properties();
    properties.KalemNot = settings;
    properties.PuanUygulamasi = settings;
    properties.PuanDeger = settings;
    properties.MinSiparisGelsin = settings;
    // A minimum of 2, so that `MinSiparisGelsin` proposes 2 as the starting quantity.
    setProduct(code, "BR1_PAYDA=2");
    const bool outOfStock = code == kOutOfStock;
    // ARDENTA allows an extra discount of 5 %, MARVELLO 10 %.
    const bool discountShown = representative && rights;
    const QString ceiling = outOfStock ? QStringLiteral("10") : QStringLiteral("5");
    enter(code, "liste", [&](TfrmSiparisEkle &window) {
        // The note field is shown for any representative, or for a dealer when `KalemNot` is on.
        // The special price follows the `IsOzelFiyat` right alone.
        QCOMPARE(window.edtNot->isVisibleTo(&window), representative || settings);
        QCOMPARE(window.numOzelFiyat->isVisibleTo(&window), rights);
        QCOMPARE(window.numPuan->isVisibleTo(&window), settings);
        QCOMPARE(window.numPuanDegeri->isVisibleTo(&window), settings);
        QCOMPARE(window.numMiktar->value(), settings ? 2 : 0);
        // Discount and price fields need both the representative role and the `CepIsk` right. The
        // stock-code label then carries the product's discount ceiling in brackets.
        QCOMPARE(window.numCepIsk->isVisibleTo(&window), discountShown);
        QCOMPARE(window.numFiyat->isVisibleTo(&window), discountShown);
        QCOMPARE(window.lblStokKodu->text(), discountShown ? "Stok Kodu  : (" + ceiling + ")"
                                                           : QStringLiteral("Stok Kodu  :"));
        // Cases of six and twelve; a picture only for the out-of-stock product.
        QVERIFY(window.pnlKoli->isVisibleTo(&window));
        QCOMPARE(window.pnlResim->isVisibleTo(&window), outOfStock);
        QCOMPARE(window.cmbDurum->currentData().toString(),
                 outOfStock ? QStringLiteral("5YOK") : QStringLiteral("1VAR"));
        // An out-of-stock status ("5YOK") paints the status button red. "1VAR" does not.
        QCOMPARE(window.cmbDurum->palette().color(QPalette::Button) == QColor(Qt::red),
                 outOfStock);
        // However many rows show, none is squeezed: the window takes the height they need.
        window.show();
        // Shown at last, so the real geometry can be measured: neither the window nor any visible
        // stock row may be shorter than its size hint.
        QVERIFY(window.height() >= window.sizeHint().height());
        for (QWidget *state : std::initializer_list<QWidget *>{
                 window.pnlDepo, window.cmbDurum, window.PnlFabrika, window.cmbDurumFabrika}) {
            if (state->isVisible())
                QVERIFY2(state->height() >= state->sizeHint().height(),
                         qPrintable(state->objectName()));
        }
        window.btnIptal->click();
    });
    QVERIFY(m_windowOpened);
}

void TestSiparisEkle::discountAndPriceKeptInStep() {
    m_terminal->loginRepresentative("P01", kCustomer);
    m_terminal->user().CepIsk = true;
    QVERIFY(enter(kTwelvePerCase, "liste", [this](TfrmSiparisEkle &window) {
        // The price field starts at the net price rounded to cents.
        const double net = m_terminal->session->stokBilgi().NetFiat;
        QVERIFY(net > 0);
        QCOMPARE(window.numFiyat->value(), NumberFormat::round2(net));
        window.numCepIsk->setValue(4);
        window.numCepIskExit();
        // A discount of 4 gives round2(0.96 × net).
        QCOMPARE(window.numFiyat->value(), NumberFormat::round2(96 * net / 100));
        const double price = NumberFormat::round2(net * 0.975);
        window.numFiyat->setValue(price);
        window.numFiyatExit();
        // Typing net × 0.975 turns back into a discount of 100 − price × 100 / net, rounded to two
        // decimals. That is 2.5, which is what the row stores.
        QCOMPARE(window.numCepIsk->value(), NumberFormat::round2(100 - price * 100 / net));
        QVERIFY(add(window, 24));
    }));
    // Only the discount is stored.
    const BasketRow row = basketRows(kTwelvePerCase).first();
    QCOMPARE(row.cepIsk, 2.5);
    // Only the discount is written, with no special price. A representative's row carries its code
    // in both `kayit_id` and `plasiyer_kodu`.
    QCOMPARE(row.ozelFiyat, 0.0);
    QCOMPARE(row.kayitId, QStringLiteral("P01"));
    QCOMPARE(row.plasiyerKodu, QStringLiteral("P01"));
}

void TestSiparisEkle::passingThroughThePriceKeepsTheDiscount() {
    m_terminal->loginRepresentative("P01", kCustomer);
    m_terminal->user().CepIsk = true;
    enter(kTwelvePerCase, "liste", [this](TfrmSiparisEkle &window) {
        // A small net price, where the price's cents cannot hold every discount: 10 % of
        // 3,33 is 3,00, which reads back as 9,91 %.
        m_terminal->session->stokBilgi().NetFiat = 3.33;
        window.numCepIsk->setValue(10);
        window.numCepIskExit();
        QCOMPARE(window.numFiyat->value(), 3.0);
        window.numFiyatExit(); // the user only passed through the price
        // Leaving the price field unchanged keeps the 10 % as typed, not the 9.91 % that 3.00
        // would convert back to.
        QCOMPARE(window.numCepIsk->value(), 10.0);
        window.numFiyat->setValue(2.9);
        window.numFiyatExit(); // a price typed is a new discount
        // Worked example: 2.90 / 3.33 = 0.87087, so the discount is 100 − 87.087 = 12.913, which
        // is 12.91.
        QCOMPARE(window.numCepIsk->value(), 12.91);
        window.btnIptal->click();
    });
    QVERIFY(m_windowOpened);
}

void TestSiparisEkle::priceOfAProductWithoutNetPrice() {
    // A whole product discount leaves no net price for the price to be a share of.
    setProduct(kTwelvePerCase, "SATIR_ISKONTO=100");
    m_terminal->loginRepresentative("P01", kCustomer);
    m_terminal->user().CepIsk = true;
    QVERIFY(enter(kTwelvePerCase, "liste", [this](TfrmSiparisEkle &window) {
        QCOMPARE(m_terminal->session->stokBilgi().NetFiat, 0.0);
        QVERIFY(window.numFiyat->isVisibleTo(&window));
        QCOMPARE(window.numFiyat->value(), 0.0);
        window.numCepIsk->setValue(3);
        window.numCepIskExit();
        // With no net price, the discount never changes the price, which stays 0.
        QCOMPARE(window.numFiyat->value(), 0.0);
        window.numFiyat->setValue(50);
        window.numFiyatExit();
        QCOMPARE(m_terminal->dialogs.texts(),
                 QStringList{"Net fiyatı sıfır olan üründe fiyattan iskonto hesaplanamaz."});
        QCOMPARE(window.numCepIsk->value(), 3.0);
        // A typed price cannot become a discount. It gets a message and is reset to 0, and the 3 %
        // typed before is kept and stored.
        QCOMPARE(window.numFiyat->value(), 0.0);
        QVERIFY(add(window, 12));
    }));
    QCOMPARE(basketRows(kTwelvePerCase).first().cepIsk, 3.0);
}

void TestSiparisEkle::pictureButtonOpensThePictures() {
    enter(kOutOfStock, "liste", [](TfrmSiparisEkle &window) {
        QVERIFY(window.pnlResim->isVisibleTo(&window));
        window.pnlResim->click();
        window.btnIptal->click();
    });
    const QList<RecordingWorkbench::Request> &requests = m_terminal->workbench.requests;
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().what, QStringLiteral("pictures"));
    QCOMPARE(requests.first().code, kOutOfStock);
    QCOMPARE(requests.first().name, m_terminal->session->stokBilgi().StokAdi);
    // The picture request carries the product's code and name, with a list count of −1.
    QCOMPARE(requests.first().listCount, -1);
}

void TestSiparisEkle::rowGoneMeanwhileIsAddedAgain() {
    QVERIFY(enter(kInBasket, "sepet", [this](TfrmSiparisEkle &window) {
        // Ordered from the other terminal while this window was open.
        QCOMPARE(m_terminal->exec("DELETE FROM tb_sepet WHERE inckeyno=175"), 1);
        QVERIFY(!add(window, 20));
        QCOMPARE(m_terminal->dialogs.texts(),
                 QStringList{"Bu ürünün sepetteki satırı bu arada silinmiş. Ürünü yeniden "
                             "eklemek için Sepete Ekle'ye basınız."});
        // The failed update switches the window to add mode, with the button enabled again.
        // Pressing it a second time inserts a new row with the quantity and the note.
        QCOMPARE(window.btnSepeteEkle->text(), QStringLiteral("Sepete Ekle"));
        QVERIFY(window.btnSepeteEkle->isEnabled());
        QVERIFY(basketRows(kInBasket).isEmpty());
        QVERIFY(add(window, 20));
    }));
    const QList<BasketRow> rows = basketRows(kInBasket);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().miktar, 20.0);
    QCOMPARE(rows.first().note, QStringLiteral("Kargo ile"));
}

void TestSiparisEkle::writeErrorKeepsTheWindowOpen() {
    QVERIFY(enter(kTwelvePerCase, "liste", [this](TfrmSiparisEkle &window) {
        // The trigger is created after the window opened, so only the write fails, not the checks
        // before the window.
        m_terminal->exec("CREATE TRIGGER no_basket BEFORE INSERT ON tb_sepet BEGIN "
                         "SELECT RAISE(ABORT, 'sepete yazılamadı'); END");
        window.numMiktar->setValue(24);
        // `done` is called directly so the `DbError` reaches the test. Afterwards the window is
        // still open and not accepted, the button is enabled and the quantity is kept.
        QVERIFY_THROWS_EXCEPTION(db::DbError, window.done(QDialog::Accepted));
        QVERIFY(window.btnSepeteEkle->isEnabled());
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QCOMPARE(window.numMiktar->value(), 24);
        // Once the trigger is dropped, the same window writes 24 pieces on the next press.
        m_terminal->exec("DROP TRIGGER no_basket");
        window.btnSepeteEkle->click();
    }));
    QCOMPARE(basketRows(kTwelvePerCase).first().miktar, 24.0);
}

QTEST_MAIN(TestSiparisEkle)
#include "tst_siparisekle.moc"
