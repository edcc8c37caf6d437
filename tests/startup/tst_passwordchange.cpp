/*
 * Qt Test drives a password-change window and its check and store helpers against a fresh copy of
 * the demo company database for each test function. init builds a Session in a new temporary
 * directory, with scripted dialogs and a modal runner, and writes the encrypted sqlite connection
 * string into Ayarlar.ini; cleanup then fails the test if an unexpected question was asked. Most
 * tests log a user in through KullaniciGirisTest, open the window, fill its three fields, press
 * Tamam, and read passwords back with their own queries. Dealer passwords sit in eight
 * per-terminal columns of tb_carisabit and representative passwords in tb_plasiyer, both compared
 * as uppercase MD5 hex digests built by the local digest helper.
 */
#include "DemoDatabaseCopy.h"
#include "ScriptedDialogs.h"
#include "companydb/EmbeddedCompanyDatabase.h"
#include "core/AppError.h"
#include "core/IniAccess.h"
#include "core/TProperties.h"
#include "core/TerminalIdentity.h"
#include "db/Query.h"
#include "startup/PasswordChangeCheck.h"
#include "startup/PasswordChangeStore.h"
#include "startup/TfrmUserPasswordChange.h"
#include "ui/ModalRunner.h"
#include "ui/Session.h"

#include <QCryptographicHash>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// The digest as the server keeps it, computed here from the password's Windows-1254 bytes.
QString digest(const QByteArray &windows1254) {
    // The hex text is plain ASCII, so fromLatin1 loses nothing. Callers pass the escaped bytes
    // directly, which keeps the expected digest independent of the source file's encoding.
    return QString::fromLatin1(
        QCryptographicHash::hash(windows1254, QCryptographicHash::Md5).toHex().toUpper());
}

} // namespace

// The password change on a copy of the demo company database: the checks and their order, the
// two places passwords are kept, the mandatory mode, and codes and terminal numbers that must
// never reach the statement text.
class TestPasswordChange : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void checksInOrder_data();
    void checksInOrder();
    void wrongOldPassword();
    void dealerChangesOnlyItsTerminalsPassword();
    void representativeChangesItsPassword();
    void whereThePasswordIsKept_data();
    void whereThePasswordIsKept();
    void mandatoryModeCannotBeLeft();
    void freeModeCloses();
    void terminalWithoutPasswordColumn_data();
    void terminalWithoutPasswordColumn();
    void hostileCodesAreHarmless_data();
    void hostileCodesAreHarmless();
    void showAndKeys();

private:
    // Sets the account and terminal before KullaniciGirisTest, because the login check reads the
    // session user's terminal. Only this number picks which dealer column is compared. In this
    // file, mode 1 is used for dealer accounts and mode 0 for representatives.
    void logIn(const QString &account, int terminalNo, int mode, const QString &password);
    QStringList dealerPasswords(const QString &code);
    QString representativePassword(const QString &code);
    // Every stored password of both tables, to show that nothing else changed.
    QString allPasswords();
    std::unique_ptr<TfrmUserPasswordChange> openWindow(bool zorunlu);
    void fill(TfrmUserPasswordChange &window, const QString &oldPassword,
              const QString &newPassword, const QString &confirmation);

    // Replaced in every init, so each test function and data row starts on an untouched copy of
    // the database.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Records messages instead of showing them; tests read texts() and messages(), and init clears
    // it.
    ScriptedDialogs m_dialogs;
    ModalRunner m_modalRunner;
    std::unique_ptr<Session> m_session;
};

void TestPasswordChange::init() {
    // Assigning a new directory destroys the previous test's directory.
    m_dir = std::make_unique<QTemporaryDir>();
    m_dialogs.clear();
    const QString database = DemoDatabaseCopy::into(m_dir->path());
    m_session = std::make_unique<Session>(m_dir->path(), m_dialogs, m_modalRunner);
    m_session->createSettings();
    m_session->createUserObjects();
    m_session->createDataModule(EmbeddedCompanyDatabase::provider());
    // QVERIFY inside init fails the current test if the settings file cannot be written. The
    // database itself is not opened here.
    QVERIFY(
        m_session->ini().write("Ayarlar.ini", "Connect", "Host",
                               m_session->properties().cipher().encryptAes("sqlite:" + database)));
}

void TestPasswordChange::cleanup() {
    // Qt Test calls this after each test function and data row.
    QVERIFY(!m_dialogs.hadUnexpectedQuestion());
}

void TestPasswordChange::logIn(const QString &account, int terminalNo, int mode,
                               const QString &password) {
    TProgramUser &user = m_session->user();
    user.KullaniciKodu = account;
    user.TerninalNo = terminalNo;
    TDataListeModul &data = m_session->dataModule();
    // Zero means the login was accepted; dealerChangesOnlyItsTerminalsPassword shows 7 for a wrong
    // password.
    QCOMPARE(data.KullaniciGirisTest(account, password, false, mode), 0);
    if (mode == 1)
        user.MusteriYukle(data.dbSirket, account, user.TerninalNo);
}

// Index 0 holds terminal 1, so terminal n's password is element n-1. The code is bound as a
// parameter.
QStringList TestPasswordChange::dealerPasswords(const QString &code) {
    db::Query query(m_session->dataModule().dbSirket,
                    "select sifre1,sifre2,sifre3,sifre4,sifre5,sifre6,sifre7,sifre8 "
                    "from tb_carisabit where cari_kod=:cari_kod");
    query.bind("cari_kod", code);
    const db::RowSet &row = query.open();
    QStringList result;
    for (int terminal = 1; terminal <= 8; ++terminal)
        result << row.text("sifre" + QString::number(terminal));
    return result;
}

QString TestPasswordChange::representativePassword(const QString &code) {
    db::Query query(m_session->dataModule().dbSirket,
                    "select sifre from tb_plasiyer where plasiyer_giris_kodu=:kodu");
    query.bind("kodu", code);
    return query.open().text("sifre");
}

// Dealer rows come first, then representatives, each ordered by code, so two snapshots taken
// around a change can be compared as strings.
QString TestPasswordChange::allPasswords() {
    db::Query query(m_session->dataModule().dbSirket,
                    "select cari_kod,sifre1,sifre2,sifre3,sifre4,sifre5,sifre6,sifre7,sifre8 "
                    "from tb_carisabit order by cari_kod");
    const db::RowSet &dealers = query.open();
    QStringList all;
    for (const QVariantList &row : dealers.rows())
        for (const QVariant &value : row)
            all << value.toString();
    db::Query representatives(m_session->dataModule().dbSirket,
                              "select plasiyer_giris_kodu,sifre from tb_plasiyer "
                              "order by plasiyer_giris_kodu");
    for (const QVariantList &row : representatives.open().rows())
        for (const QVariant &value : row)
            all << value.toString();
    return all.join(u'|');
}

std::unique_ptr<TfrmUserPasswordChange> TestPasswordChange::openWindow(bool zorunlu) {
    // show() is not modal, so the test keeps control and can inspect the window while it is open.
    auto window = std::make_unique<TfrmUserPasswordChange>(*m_session, zorunlu);
    window->show();
    return window;
}

void TestPasswordChange::fill(TfrmUserPasswordChange &window, const QString &oldPassword,
                              const QString &newPassword, const QString &confirmation) {
    // setText fills the fields without key events, so focus does not move.
    window.edtOldPassword->setText(oldPassword);
    window.edtNewPassword->setText(newPassword);
    window.edtConfirmPassword->setText(confirmation);
}

void TestPasswordChange::checksInOrder_data() {
    QTest::addColumn<QString>("oldPassword");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    const QString empty = "Şifre Boş Bırakılamaz";
    const QString mismatch = "Şifreler Uyuşmuyor....";
    const QString same = "Aynı Şifreyi koyamazsınız. Farklı şifre yazınız...";
    // The rows fix the order of the checks: empty fields in field order, then a differing
    // repetition, then a new password equal to the old one.
    QTest::newRow("all empty") << ""
                               << ""
                               << "" << empty << "edtOldPassword";
    QTest::newRow("old empty though the rest is fine") << ""
                                                       << "yeni"
                                                       << "yeni" << empty << "edtOldPassword";
    QTest::newRow("new empty") << "1234"
                               << ""
                               << "" << empty << "edtNewPassword";
    QTest::newRow("repetition empty") << "1234"
                                      << "yeni"
                                      << "" << empty << "edtConfirmPassword";
    QTest::newRow("repetition differs") << "1234"
                                        << "yeni"
                                        << "Yeni" << mismatch << "edtConfirmPassword";
    // Old and new are both 1234, yet the mismatch is reported, because the repetition check runs
    // before the sameness check.
    QTest::newRow("differing repetition is told before the same password")
        << "1234"
        << "1234"
        << "12345" << mismatch << "edtConfirmPassword";
    QTest::newRow("same as the old one") << "1234"
                                         << "1234"
                                         << "1234" << same << "edtNewPassword";
}

void TestPasswordChange::checksInOrder() {
    QFETCH(QString, oldPassword);
    QFETCH(QString, newPassword);
    QFETCH(QString, confirmation);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    // Runs the pure check without a window or database.
    const PasswordChangeCheck::Failure failure =
        PasswordChangeCheck::check(oldPassword, newPassword, confirmation);
    QVERIFY(!failure.passed());
    QCOMPARE(failure.message, message);

    // The window tells the user and stops before the database: with no connection open, any
    // statement would fail.
    m_session->user().KullaniciKodu = "P01";
    m_session->user().KullaniciTipi = 1;
    auto window = openWindow(false);
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    fill(*window, oldPassword, newPassword, confirmation);
    QVERIFY(!window->btnTamamClick());
    QVERIFY(window->isVisible());
    QCOMPARE(m_dialogs.texts(), QStringList{message});
    QCOMPARE(m_dialogs.messages().first().kind, int(Dialogs::Dikkat));
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QVERIFY(!m_session->dataModule().dbSirket.isOpen());
}

void TestPasswordChange::wrongOldPassword() {
    // Dealer 120.01.001 on terminal 2, whose password is 5678.
    logIn("120.01.001", 2, 1, "5678");
    const QString before = allPasswords();
    auto window = openWindow(false);
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Terminal 1's password is not terminal 2's.
    fill(*window, "1234", "yeni-1", "yeni-1");
    QVERIFY(!window->btnTamamClick());
    QCOMPARE(m_dialogs.texts(), QStringList{"Eski şifreniz doğru değil. Tekrar deneyiniz..."});
    QCOMPARE(m_dialogs.messages().first().kind, int(Dialogs::Dikkat));
    QCOMPARE(QApplication::focusWidget(), window->edtOldPassword);
    QVERIFY(window->isVisible());
    // A rejected old password leaves every stored password unchanged.
    QCOMPARE(allPasswords(), before);
}

void TestPasswordChange::dealerChangesOnlyItsTerminalsPassword() {
    logIn("120.01.001", 2, 1, "5678");
    const QStringList before = dealerPasswords("120.01.001");
    // The dealer's row appears in the snapshot as its code followed by its eight passwords, so
    // removing the joined passwords leaves the rest of the database for later comparison.
    const QString otherDealers = allPasswords().remove(before.join(u'|'));
    auto window = openWindow(false);
    fill(*window, "5678", "Güneş-8", "Güneş-8");
    // The mouse click goes through the button's signal rather than calling btnTamamClick directly.
    QTest::mouseClick(window->btnTamam, Qt::LeftButton);

    QVERIFY(!window->isVisible());
    QCOMPARE(window->result(), int(QDialog::Accepted));
    QCOMPARE(m_dialogs.texts(), QStringList{"Şifreniz başarıyla değiştirildi...."});
    QCOMPARE(m_dialogs.messages().first().kind, int(Dialogs::Olumlu));
    QStringList expected = before;
    // Element 1 is terminal 2's column, sifre2; the escaped bytes are the Windows-1254 form of the
    // typed "Güneş-8".
    expected[1] = digest("G\xfcne\xfe-8");
    QCOMPARE(dealerPasswords("120.01.001"), expected);
    QCOMPARE(allPasswords().remove(expected.join(u'|')), otherDealers);

    // The new password logs in on terminal 2; terminal 1 keeps its own.
    TDataListeModul &data = m_session->dataModule();
    QCOMPARE(data.KullaniciGirisTest("120.01.001", "Güneş-8", false, 1), 0);
    // On terminal 2 the old password is now refused with code 7.
    QCOMPARE(data.KullaniciGirisTest("120.01.001", "5678", false, 1), 7);
    // Switching the session user to terminal 1 makes the login check read sifre1, which still
    // holds 1234.
    m_session->user().TerninalNo = 1;
    QCOMPARE(data.KullaniciGirisTest("120.01.001", "1234", false, 1), 0);
}

void TestPasswordChange::representativeChangesItsPassword() {
    // Representative P02 logs in with mode 0 and a password containing "ş".
    logIn("P02", 1, 0, "şifre");
    const QString before = allPasswords();
    const QString own = representativePassword("P02");
    QCOMPARE(own, digest("\xfeifre"));
    auto window = openWindow(false);
    fill(*window, "şifre", "yeni şifre", "yeni şifre");
    QTest::mouseClick(window->btnTamam, Qt::LeftButton);

    QVERIFY(!window->isVisible());
    QCOMPARE(representativePassword("P02"), digest("yeni \xfeifre"));
    // The expected snapshot is the old one with the old digest replaced by the new one.
    QCOMPARE(allPasswords(), QString(before).replace(own, digest("yeni \xfeifre")));
    // Another representative's password is not touched.
    QCOMPARE(representativePassword("P01"), digest("1234"));
    QCOMPARE(m_session->dataModule().KullaniciGirisTest("P02", "yeni şifre", false, 0), 0);
}

void TestPasswordChange::whereThePasswordIsKept_data() {
    QTest::addColumn<int>("kullaniciTipi");
    QTest::addColumn<bool>("dealer");
    // Types 0, 3 and 4 keep the password in the dealer table; types 1 and 2 keep it in the
    // representative table.
    QTest::newRow("dealer") << 0 << true;
    QTest::newRow("type 3 as a dealer") << 3 << true;
    QTest::newRow("type 4 as a dealer") << 4 << true;
    QTest::newRow("representative") << 1 << false;
    QTest::newRow("sales support") << 2 << false;
}

void TestPasswordChange::whereThePasswordIsKept() {
    QFETCH(int, kullaniciTipi);
    QFETCH(bool, dealer);
    QCOMPARE(PasswordChangeStore::isDealer(kullaniciTipi), dealer);

    // A user of the type, with a dealer account and a representative code of the same demo
    // password: only the table of its type changes.
    m_session->dataModule().dbSirket.setConnectionString(
        m_session->properties().connectionString("test"));
    // No login happens in this test, so the connection is opened here from the "test" connection
    // string.
    m_session->dataModule().dbSirket.open();
    // A local user, not the session user. Both its dealer account and its representative code
    // start with the demo password 1234, so the unchanged table still shows 1234.
    TProgramUser user;
    user.KullaniciTipi = kullaniciTipi;
    user.CariKodu = "120.01.005";
    user.KullaniciKodu = "P03";
    user.TerninalNo = 1;
    QCOMPARE(PasswordChangeStore::change(m_session->dataModule().dbSirket, user, "1234", "4321"),
             PasswordChangeStore::Outcome::Changed);
    // TerninalNo is 1, so the first column, sifre1, is the one compared.
    QCOMPARE(dealerPasswords("120.01.005").first(), digest(dealer ? "4321" : "1234"));
    QCOMPARE(representativePassword("P03"), digest(dealer ? "1234" : "4321"));
}

void TestPasswordChange::mandatoryModeCannotBeLeft() {
    logIn("120.01.004", 1, 1, "vlm");
    auto window = openWindow(true);
    QVERIFY(window->Zorunlu);
    const QString refusal = "İlk şifreyi kesinlikle değiştirmeniz gerekiyor...";

    // Cancel, the close box and Escape each give the same refusal and leave the window open;
    // close() returns false when the window refuses to close.
    QTest::mouseClick(window->btnIptal, Qt::LeftButton);
    QVERIFY(window->isVisible());
    QVERIFY(!window->close()); // the window's close box
    QVERIFY(window->isVisible());
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QVERIFY(window->isVisible());
    QCOMPARE(m_dialogs.texts(), (QStringList{refusal, refusal, refusal}));
    for (const ScriptedDialogs::Message &message : m_dialogs.messages())
        QCOMPARE(message.kind, int(Dialogs::Dikkat));

    // A failed check keeps it mandatory; the change itself lets the window go.
    m_dialogs.clear();
    // A new password equal to the old one fails the sameness check, and the window stays
    // mandatory.
    fill(*window, "vlm", "vlm", "vlm");
    QTest::mouseClick(window->btnTamam, Qt::LeftButton);
    QVERIFY(window->isVisible());
    QVERIFY(window->Zorunlu);
    // A successful change clears Zorunlu, accepts the dialog and lets it close.
    fill(*window, "vlm", "Kendi-Sifrem1", "Kendi-Sifrem1");
    QTest::mouseClick(window->btnTamam, Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QVERIFY(!window->Zorunlu);
    QCOMPARE(window->result(), int(QDialog::Accepted));
    QCOMPARE(m_dialogs.texts(), (QStringList{"Aynı Şifreyi koyamazsınız. Farklı şifre yazınız...",
                                             "Şifreniz başarıyla değiştirildi...."}));
    QCOMPARE(dealerPasswords("120.01.004").first(), digest("Kendi-Sifrem1"));
}

void TestPasswordChange::freeModeCloses() {
    // Without the mandatory flag, neither Cancel nor close needs a login or shows any message.
    auto window = openWindow(false);
    QTest::mouseClick(window->btnIptal, Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QCOMPARE(window->result(), int(QDialog::Rejected));
    auto second = openWindow(false);
    QVERIFY(second->close());
    QVERIFY(m_dialogs.messages().isEmpty());
}

void TestPasswordChange::terminalWithoutPasswordColumn_data() {
    QTest::addColumn<int>("terminal");
    // Each value lies outside the dealer columns 1 to 8.
    QTest::newRow("9") << 9;
    QTest::newRow("0") << 0;
    QTest::newRow("negative") << -1;
}

void TestPasswordChange::terminalWithoutPasswordColumn() {
    QFETCH(int, terminal);
    logIn("120.01.001", 1, 1, "1234");
    m_session->user().TerninalNo = terminal;
    const QString before = allPasswords();
    // dealerColumn throws for a terminal number that has no column.
    QVERIFY_THROWS_EXCEPTION(AppError, PasswordChangeStore::dealerColumn(terminal));
    auto window = openWindow(false);
    fill(*window, "1234", "yeni-9", "yeni-9");
    // btnTamamClick lets the AppError through instead of showing a dialog. QFAIL fires only if no
    // exception is thrown.
    try {
        window->btnTamamClick();
        QFAIL("the change went through");
    } catch (const AppError &error) {
        QVERIFY(error.message().contains(QString::number(terminal)));
        // The message names both the bad terminal and the allowed range.
        QVERIFY(error.message().contains("1 ile 8"));
    }
    QVERIFY(window->isVisible());
    QVERIFY(m_dialogs.messages().isEmpty());
    QCOMPARE(allPasswords(), before);
    // The two ends of the range map straight to sifre1 and sifre8.
    QCOMPARE(PasswordChangeStore::dealerColumn(1), QString("sifre1"));
    QCOMPARE(PasswordChangeStore::dealerColumn(8), QString("sifre8"));
}

void TestPasswordChange::hostileCodesAreHarmless_data() {
    QTest::addColumn<int>("kullaniciTipi");
    QTest::addColumn<QString>("code");
    // Each code carries quotes, comment markers or a second statement.
    QTest::newRow("dealer: always-true condition") << 0 << "120.01.001' OR '1'='1";
    QTest::newRow("dealer: comment") << 0 << "120.01.001'--";
    QTest::newRow("dealer: second statement") << 0 << "x'; DELETE FROM tb_carisabit; --";
    QTest::newRow("representative: always-true condition") << 1 << "P01' OR '1'='1";
    QTest::newRow("representative: second statement")
        << 1 << "x'; UPDATE tb_plasiyer SET sifre=''; --";
}

void TestPasswordChange::hostileCodesAreHarmless() {
    QFETCH(int, kullaniciTipi);
    QFETCH(QString, code);
    // A real dealer logs in first; the crafted code then replaces both the dealer code and the
    // user code.
    logIn("120.01.001", 1, 1, "1234");
    TProgramUser &user = m_session->user();
    user.KullaniciTipi = kullaniciTipi;
    user.CariKodu = code;
    user.KullaniciKodu = code;
    const QString before = allPasswords();
    auto window = openWindow(false);
    fill(*window, "1234", "ele-gecir", "ele-gecir");
    QVERIFY(!window->btnTamamClick());
    QCOMPARE(m_dialogs.texts(), QStringList{"Eski şifreniz doğru değil. Tekrar deneyiniz..."});
    QCOMPARE(allPasswords(), before);
}

void TestPasswordChange::showAndKeys() {
    // No login: only the window's appearance and keyboard behaviour are checked.
    m_session->user().KullaniciTipi = 1;
    auto window = openWindow(true);
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(window->windowTitle(), QString("Şifre Değiştirme"));
    QCOMPARE(window->palette().color(QPalette::Window), QColor(244, 241, 234));
    QCOMPARE(QApplication::focusWidget(), window->edtOldPassword);
    // The old password field shows its text, while the new and repeated fields are masked.
    QCOMPARE(window->edtOldPassword->echoMode(), QLineEdit::Normal);
    QCOMPARE(window->edtNewPassword->echoMode(), QLineEdit::Password);
    QCOMPARE(window->edtConfirmPassword->echoMode(), QLineEdit::Password);
    QTest::keyClick(window->edtOldPassword, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), window->edtNewPassword);
    QTest::keyClick(window->edtNewPassword, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), window->edtConfirmPassword);
    // Enter in the last field moves on to "Tamam" without pressing it.
    QTest::keyClick(window->edtConfirmPassword, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), window->btnTamam);
    QVERIFY(m_dialogs.messages().isEmpty());
    // Return on the focused Tamam button presses it; with all fields empty, the first check
    // reports the empty-password message.
    QTest::keyClick(window->btnTamam, Qt::Key_Return);
    QCOMPARE(m_dialogs.texts(), QStringList{"Şifre Boş Bırakılamaz"});
}

// QTEST_MAIN creates the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestPasswordChange)
#include "tst_passwordchange.moc"
