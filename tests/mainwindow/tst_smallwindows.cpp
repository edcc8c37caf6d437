/*
 * Drives the main window's small dialogs through QtTest: the shortcut list built for a dealer or a
 * representative, the about window, and the calculator. The calculator's key logic is tested alone
 * through CalculatorEngine with a table of key strings and expected displays. It is then tested
 * again through TfrmHesapMakinasi, by mouse clicks on its buttons and by real key events sent to
 * the window. Each test builds its own window, shows it and reads its public child widgets
 * directly. Closing is checked through QDialog::finished and result(): a click on Tamam accepts
 * the dialog and Escape rejects it.
 */
#include "core/Utilities.h"
#include "mainwindow/CalculatorEngine.h"
#include "mainwindow/TfrmHakkinda.h"
#include "mainwindow/TfrmHesapMakinasi.h"
#include "mainwindow/TfrmTusBilgi.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

using Lines = QList<QPair<QString, QString>>;

// The small windows of the main window: shortcut list, about window and calculator.
class TestSmallWindows : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs the private slots in declaration order. Each *_data slot supplies the rows for
    // the slot of the same name, which reads them back with QFETCH.
    void shortcutWindow_data();
    void shortcutWindow();
    void aboutWindow();
    void calculatorEngine_data();
    void calculatorEngine();
    void calculatorExpressionAndBackspace();
    void calculatorWindowButtons();
    void calculatorWindowKeyboard();
    void calculatorEscapeCloses();
};

void TestSmallWindows::shortcutWindow_data() {
    // The two rows differ only in the constructor flag and in the window width that flag must
    // produce. 235 pixels fits the dealer list alone; 541 also fits the representative list beside
    // it.
    QTest::addColumn<bool>("representative");
    QTest::addColumn<int>("width");
    QTest::newRow("dealer") << false << 235;
    QTest::newRow("representative") << true << 541;
}

void TestSmallWindows::shortcutWindow() {
    QFETCH(bool, representative);
    QFETCH(int, width);
    // The constructor flag alone decides whether the representative list is visible and how wide
    // the window is laid out.
    TfrmTusBilgi window(representative);
    window.show();
    // Waiting until the window is exposed lets the later visibility, geometry and scroll bar
    // checks see widgets that have been laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Tuş Bilgisi"));
    QCOMPARE(window.grpKisaYollar->title(), QStringLiteral("Kısa Yollar"));
    QCOMPARE(window.width(), width);
    QCOMPARE(window.btnTamam->text(), QStringLiteral("Tamam"));

    // Both lists are filled whatever the flag, so both contents are compared in each row; only the
    // visibility of the second list follows the flag.
    const Lines dealer = {{"Enter", "Bul"},
                          {"F3", "Temizle"},
                          {"F12", "İskonto Ekranı"},
                          {"Ctrl + F", "Hızlı Arama"},
                          {"Ctrl + S", "Sepet"},
                          {"Ctrl + R", "Resim"},
                          {"Ctrl + H", "Hesap Makinası"},
                          {"Ctrl + D", "Muadil Stoklar"},
                          {"F11", "Banner Ekranı"}};
    const Lines representativeLines = {{"Ctrl + M", "Plasiyer Açık Sepet Rehberi"},
                                       {"Ctrl + N", "Tüm Plasiyer Açık Sepet Rehberi"},
                                       {"Ctrl + B", "Müşteri Açık Sepet Rehberi"},
                                       {"Ctrl + 1", "Müşteri Değiştirme Rehberi"},
                                       {"Ctrl + X", "Müşteri Bilgileri"}};
    // TfrmTusBilgi::lines reads a list back as key and meaning pairs in display order, so a
    // reordered list fails just as a changed text does.
    QCOMPARE(TfrmTusBilgi::lines(window.lstBayi), dealer);
    QCOMPARE(TfrmTusBilgi::lines(window.lstPlasiyer), representativeLines);
    QVERIFY(window.lstBayi->isVisible());
    QCOMPARE(window.lstPlasiyer->isVisible(), representative);
    // With the flag set, the second list must sit to the right of the dealer list, not below it.
    if (representative)
        QVERIFY(window.lstPlasiyer->x() > window.lstBayi->geometry().right());

    // Read-only, and every line in sight without scrolling.
    for (QTreeWidget *list : {window.lstBayi, window.lstPlasiyer}) {
        // Both lists are checked even when the second is hidden: no edit trigger at all, and the
        // first item not editable either.
        QCOMPARE(list->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(!(list->topLevelItem(0)->flags() & Qt::ItemIsEditable));
    }
    QVERIFY(!window.lstBayi->verticalScrollBar()->isVisible());
    // Item 8 is the ninth and last dealer line. Its rectangle lying inside the viewport, with no
    // vertical scroll bar, means all nine lines show at once.
    const QRect last = window.lstBayi->visualItemRect(window.lstBayi->topLevelItem(8));
    QVERIFY(window.lstBayi->viewport()->rect().contains(last));
    // The dealer list must also end inside its group box, not be cut off at its right edge.
    QVERIFY(window.lstBayi->geometry().right() < window.grpKisaYollar->width());

    // Exactly one finished signal for one click: the button closes the dialog once, with the
    // accepted result.
    QSignalSpy finished(&window, &QDialog::finished);
    QTest::mouseClick(window.btnTamam, Qt::LeftButton);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(window.result(), int(QDialog::Accepted));
}

void TestSmallWindows::aboutWindow() {
    TfrmHakkinda window;
    window.show();
    QVERIFY(!window.imgLogo->pixmap().isNull());
    // The version label may carry text before the version; only its ending must match. The next
    // check keeps this from passing on an empty version, since every string ends with an empty
    // one.
    QVERIFY(window.lblSurum->text().endsWith(Utilities::programVersionText()));
    QVERIFY(!Utilities::programVersionText().isEmpty());
    QCOMPARE(window.btnTamam->text(), QStringLiteral("Tamam"));
    QTest::mouseClick(window.btnTamam, Qt::LeftButton);
    QCOMPARE(window.result(), int(QDialog::Accepted));
}

// Each row is the keys pressed in order, and the display text expected after the last key has been
// handled.
void TestSmallWindows::calculatorEngine_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("display");

    // An untouched engine shows 0, not an empty string.
    QTest::newRow("nothing typed") << ""
                                   << "0";
    QTest::newRow("entry as typed") << "1234"
                                    << "1234";
    // Leading zeros collapse as they are typed: 0007 shows 7.
    QTest::newRow("leading zeros dropped") << "0007"
                                           << "7";
    QTest::newRow("addition") << "12+7="
                              << "19";
    // Results use a decimal comma: 7/2 is 3.5, shown as 3,5.
    QTest::newRow("decimal comma result") << "7/2="
                                          << "3,5";
    // A typed comma is the decimal separator: 2,5*4 is 10, and a whole result shows no comma.
    QTest::newRow("comma entry") << "2,5*4="
                                 << "10";
    // The point key enters the comma, so 2.5*2 gives 5.
    QTest::newRow("point key types a comma") << "2.5*2="
                                             << "5";
    // A comma typed first gets a leading zero.
    QTest::newRow("comma first") << ",5"
                                 << "0,5";
    // Only the first comma of an entry counts: 1, comma, 2, comma ignored, 3 gives 1,23.
    QTest::newRow("second comma ignored") << "1,2,3"
                                          << "1,23";
    // There is no operator precedence: 1+2 gives 3 first, then 3*3 gives 9.
    QTest::newRow("left to right") << "1+2*3="
                                   << "9";
    // An operator that follows a pending one shows the running result: 1+2 followed by + shows 3.
    QTest::newRow("running result") << "1+2+"
                                    << "3";
    // An operator typed right after another replaces it: 6 then + then * then 2 is computed as
    // 6*2.
    QTest::newRow("second operation replaces the first") << "6+*2="
                                                         << "12";
    QTest::newRow("negative result") << "5-8="
                                     << "-3";
    // 0.1+0.2 is not exactly 0.3 in binary floating point; the display rounds it to 0,3.
    QTest::newRow("binary noise hidden") << "0,1+0,2="
                                         << "0,3";
    // 1/3*3 comes back to exactly 1 on the display, because the rounding hides the binary error.
    QTest::newRow("thirds") << "1/3*3="
                            << "1";
    // At most twelve decimals are shown, with the last one rounded: 2/3 gives 0,666666666667.
    QTest::newRow("repeating thirds") << "2/3="
                                      << "0,666666666667";
    // With no second number typed, = reuses the shown 5 as the operand: 5+5 gives 10.
    QTest::newRow("result reused") << "5+="
                                   << "10";
    // A second = repeats the last operation: 5+3 gives 8, then 8+3 gives 11.
    QTest::newRow("equals repeats") << "5+3=="
                                    << "11";
    // The result 6 becomes the first operand of the next operation: 6+4 gives 10.
    QTest::newRow("result goes on") << "2*3=+4="
                                    << "10";
    // A digit typed after a result starts a new entry: 7 replaces the 6.
    QTest::newRow("new number after a result") << "2*3=7"
                                               << "7";
    QTest::newRow("clear") << "12+3C"
                           << "0";
    // C also drops the pending 12+, so 4+1 is computed on its own and gives 5.
    QTest::newRow("clear then go on") << "12+3C4+1="
                                      << "5";
    QTest::newRow("division by zero") << "9/0="
                                      << "Hata";
    // The division error also shows when the division is closed by a following operator instead of
    // =.
    QTest::newRow("division by zero in a chain") << "9/0+"
                                                 << "Hata";
    // After 9/0= shows the error, + is ignored, 2 starts a fresh entry, and = with nothing pending
    // leaves 2.
    QTest::newRow("operations ignored after an error") << "9/0=+2="
                                                       << "2";
    // A digit after an error starts over completely: 5+1 gives 6.
    QTest::newRow("a digit starts over after an error") << "9/0=5+1="
                                                        << "6";
    QTest::newRow("zero divided") << "0/5="
                                  << "0";
    // 0-0 must show 0, never a signed zero.
    QTest::newRow("no minus zero") << "0-0="
                                   << "0";
    // Twenty-one factors of fifteen nines multiply to about ten to the 315th power. That is beyond
    // the range of a double, which ends near 1.8e308, so the result is the error text.
    QTest::newRow("overflow") << "999999999999999*999999999999999*999999999999999*"
                                 "999999999999999*999999999999999*999999999999999*"
                                 "999999999999999*999999999999999*999999999999999*"
                                 "999999999999999*999999999999999*999999999999999*"
                                 "999999999999999*999999999999999*999999999999999*"
                                 "999999999999999*999999999999999*999999999999999*"
                                 "999999999999999*999999999999999*999999999999999="
                              << "Hata";
    // Seventeen digits are typed; the sixteenth and seventeenth are dropped.
    QTest::newRow("entry limited to 15 digits") << "12345678901234567"
                                                << "123456789012345";
    // Letters are skipped, so the keys act as 1+2= and give 3.
    QTest::newRow("unknown keys ignored") << "1a+b2="
                                          << "3";
    // The display symbols act as /, * and -: 8/2 is 4, 4*3 is 12, and 12-1 is 11.
    QTest::newRow("display symbols") << "8÷2×3−1="
                                     << "11";
}

void TestSmallWindows::calculatorEngine() {
    QFETCH(QString, keys);
    QFETCH(QString, display);
    CalculatorEngine engine;
    // press takes the whole key string in one call, so each row tests the engine's state after the
    // full sequence.
    engine.press(keys);
    QCOMPARE(engine.display(), display);
    // The error flag must be set exactly when the display shows Hata. The rows that continue after
    // an error therefore also prove that the flag is cleared.
    QCOMPARE(engine.hasError(), display == "Hata");
}

void TestSmallWindows::calculatorExpressionAndBackspace() {
    CalculatorEngine engine;
    // While an entry is typed, expression() holds the running value and the pending operator,
    // separated by a space.
    engine.press("12,5+");
    QCOMPARE(engine.expression(), QStringLiteral("12,5 +"));
    QCOMPARE(engine.display(), QStringLiteral("12,5"));
    engine.press("30");
    // Backspace takes back one typed digit, so 30 becomes 3.
    engine.backspace();
    QCOMPARE(engine.display(), QStringLiteral("3"));
    engine.backspace();
    QCOMPARE(engine.display(), QStringLiteral("12,5")); // back to the running value
    // 12,5+4 gives 16,5, and = empties the expression line.
    engine.press("4=");
    QCOMPARE(engine.display(), QStringLiteral("16,5"));
    QCOMPARE(engine.expression(), QString());
    engine.backspace(); // a result is not typing: nothing to take back
    QCOMPARE(engine.display(), QStringLiteral("16,5"));
    // press returns false for a key it does not handle, leaving the state untouched.
    QVERIFY(!engine.press(QChar(u'q')));
    // format writes a decimal comma, keeps the minus sign and adds no thousands separator, as
    // 1234567,5 shows.
    QCOMPARE(CalculatorEngine::format(-2.25), QStringLiteral("-2,25"));
    QCOMPARE(CalculatorEngine::format(1234567.5), QStringLiteral("1234567,5"));
}

void TestSmallWindows::calculatorWindowButtons() {
    // The same engine, reached through the window's buttons, which button() finds by their
    // captions.
    TfrmHesapMakinasi window;
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("Hesap Makinası"));
    QCOMPARE(window.lblEkran->text(), QStringLiteral("0"));
    for (const QString key : {"1", "2", ",", "5", "×", "4"})
        QTest::mouseClick(window.button(key), Qt::LeftButton);
    // After 12,5 × 4 the main label holds only the current entry 4, and the upper label holds the
    // pending 12,5 ×.
    QCOMPARE(window.lblEkran->text(), QStringLiteral("4"));
    QCOMPARE(window.lblIslem->text(), QStringLiteral("12,5 ×"));
    QTest::mouseClick(window.button("="), Qt::LeftButton);
    // 12,5 × 4 gives 50.
    QCOMPARE(window.lblEkran->text(), QStringLiteral("50"));
    QCOMPARE(window.lblIslem->text(), QString());
    for (const QString key : {"÷", "0", "="})
        QTest::mouseClick(window.button(key), Qt::LeftButton);
    // 50 ÷ 0 gives the error text; C then brings the display back to 0.
    QCOMPARE(window.lblEkran->text(), QStringLiteral("Hata"));
    QTest::mouseClick(window.button("C"), Qt::LeftButton);
    QCOMPARE(window.lblEkran->text(), QStringLiteral("0"));
    // Every key of the pad is there.
    for (const QString key :
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ",", "+", "−", "×", "÷", "=", "C"})
        QVERIFY2(window.button(key) && window.button(key)->isVisible(), qPrintable(key));
}

void TestSmallWindows::calculatorWindowKeyboard() {
    // Key events go to the window itself, where the ASCII keys *, / and . stand for ×, ÷ and the
    // comma.
    TfrmHesapMakinasi window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClicks(&window, "12+7");
    QCOMPARE(window.lblIslem->text(), QStringLiteral("12 +"));
    // Enter is "=", never a click on whichever button was used last.
    QTest::keyClick(&window, Qt::Key_Return);
    // 12+7 gives 19, and Return did not close the dialog, as the next check shows.
    QCOMPARE(window.lblEkran->text(), QStringLiteral("19"));
    QVERIFY(window.isVisible());
    QTest::keyClicks(&window, "*2.5");
    // Keypad Enter counts as = too: 19 × 2,5 gives 47,5.
    QTest::keyClick(&window, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(window.lblEkran->text(), QStringLiteral("47,5"));
    QTest::keyClicks(&window, "/100");
    QTest::keyClick(&window, Qt::Key_Backspace);
    // /100 followed by Backspace leaves 10 as the divisor; = then gives 47,5 / 10 = 4,75.
    QCOMPARE(window.lblEkran->text(), QStringLiteral("10"));
    QTest::keyClicks(&window, "=");
    QCOMPARE(window.lblEkran->text(), QStringLiteral("4,75"));
    // Delete clears the calculator as C does.
    QTest::keyClick(&window, Qt::Key_Delete);
    QCOMPARE(window.lblEkran->text(), QStringLiteral("0"));
    QTest::keyClicks(&window, "5/0");
    // Even when the result is the error text, Return must leave the window open.
    QTest::keyClick(&window, Qt::Key_Return);
    QCOMPARE(window.lblEkran->text(), QStringLiteral("Hata"));
    QVERIFY(window.isVisible());
}

void TestSmallWindows::calculatorEscapeCloses() {
    TfrmHesapMakinasi window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy finished(&window, &QDialog::finished);
    // Escape rejects the dialog and hides it, with a single finished signal.
    QTest::keyClick(&window, Qt::Key_Escape);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(window.result(), int(QDialog::Rejected));
    QVERIFY(!window.isVisible());
}

// QTEST_MAIN creates the application object the widget tests need and runs the test object's
// slots.
QTEST_MAIN(TestSmallWindows)
#include "tst_smallwindows.moc"
