/*
 * Checks the two grid companions on their own. HintBalloon is shown at an anchor with showHint and
 * checked for its look, corner radius, slide-in, expiry, line handling and staying on screen.
 * CardView receives brand rows through setRows and is checked for one card per value, clicks and
 * locating by first letters. Timing tests wait with EventWait::until on the balloon's own signals,
 * and the card tests attach a QAbstractItemModelTester to the card model.
 */
#include "EventWait.h"
#include "ui/CardView.h"
#include "ui/GridModel.h"
#include "ui/HintBalloon.h"

#include <QAbstractItemModelTester>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

// The two widgets that go with the grid and serve other windows too: the hint balloon and the
// card view of the brand list.
class TestDataGridParts : public QObject {
    Q_OBJECT

private slots:
    void balloonLooksLikeTheHouseHint();
    void cornerRadiusFitsTheBalloon_data();
    void cornerRadiusFitsTheBalloon();
    void balloonSlidesInFromTheLeftToItsAnchor();
    void balloonGoesAwayByItself();
    void balloonLinesAndEmptyText();
    void balloonStaysOnTheScreen();
    void cardsShowOneValueEach();
    void clickingACardTellsItsValue();
    void locatingACardByItsFirstLetters_data();
    void locatingACardByItsFirstLetters();
};

namespace {

// Five values, including a lower-case one after its capitalised form and an empty string, used for
// card counts and letter lookups.
db::RowSet brands() {
    return db::RowSet({"MARKA"}, {{"ASTRA"}, {"BOSCH"}, {"bosch yerli"}, {""}, {"MANN"}});
}

} // namespace

void TestDataGridParts::balloonLooksLikeTheHouseHint() {
    HintBalloon balloon;
    // The colour, the bold 13-pixel font and a display time of 10000 are fixed values the balloon
    // must keep; the ToolTip flag makes it a tooltip-type window.
    QCOMPARE(HintBalloon::backgroundColour(), QColor(255, 255, 176));
    QCOMPARE(balloon.font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(balloon.font().pixelSize(), 13);
    QVERIFY(balloon.font().bold());
    QCOMPARE(balloon.displayTime(), 10000);
    QVERIFY(balloon.windowFlags() & Qt::ToolTip);
    // The call-out sits at the top left, above the body.
    balloon.showHint(QStringLiteral("Stok Kritik Miktarda"), QPoint(200, 200));
    // tipOffset is the call-out point inside the widget; the body starts below it and the point
    // lies in the left quarter.
    QVERIFY(balloon.bodyRect().top() > balloon.tipOffset().y());
    QVERIFY(balloon.tipOffset().x() < balloon.width() / 4);
    // Showing a hint starts the expiry.
    QVERIFY(balloon.isExpiring());
}

void TestDataGridParts::cornerRadiusFitsTheBalloon_data() {
    QTest::addColumn<QSize>("body");
    QTest::addColumn<int>("radius");
    // The radius is 45, capped at half the smaller side: 220 by 32 gives 16, 20 by 200 gives 10,
    // 90 by 90 keeps 45, and an empty body gives 0.
    QTest::newRow("large body keeps 45") << QSize(400, 160) << 45;
    QTest::newRow("exactly twice 45") << QSize(90, 90) << 45;
    QTest::newRow("one line is rounded at its ends") << QSize(220, 32) << 16;
    QTest::newRow("narrow and tall") << QSize(20, 200) << 10;
    QTest::newRow("nothing") << QSize(0, 0) << 0;
}

void TestDataGridParts::cornerRadiusFitsTheBalloon() {
    QFETCH(QSize, body);
    QFETCH(int, radius);
    QCOMPARE(HintBalloon::cornerRadiusFor(body), radius);
}

void TestDataGridParts::balloonSlidesInFromTheLeftToItsAnchor() {
    HintBalloon balloon;
    QSignalSpy settled(&balloon, &HintBalloon::settled);
    const QPoint anchor(300, 250);
    balloon.showHint(QStringLiteral("Tamamlayıcısı var"), anchor);
    QVERIFY(balloon.isVisible());
    // restingPosition plus tipOffset is the anchor, so the call-out ends exactly at the given
    // point.
    QCOMPARE(balloon.restingPosition() + balloon.tipOffset(), anchor);
    // Just after showHint the balloon sits further left at the same height, then moves to its
    // resting position and emits settled.
    QVERIFY(balloon.pos().x() < balloon.restingPosition().x());
    QCOMPARE(balloon.pos().y(), balloon.restingPosition().y());
    // Waits up to 5000 for settled, returning as soon as the signal arrives.
    QVERIFY(EventWait::until([&] { return settled.count() > 0; }, 5000, &balloon,
                             &HintBalloon::settled));
    QCOMPARE(balloon.pos(), balloon.restingPosition());

    // A new hint while one shows moves the balloon and starts its time again.
    balloon.showHint(QStringLiteral("Stok Yok"), QPoint(100, 120));
    QCOMPARE(balloon.text(), QStringLiteral("Stok Yok"));
    QCOMPARE(balloon.restingPosition() + balloon.tipOffset(), QPoint(100, 120));
}

void TestDataGridParts::balloonGoesAwayByItself() {
    HintBalloon balloon;
    // 30 lets the balloon expire well inside the 5000 wait.
    balloon.setDisplayTime(30);
    QSignalSpy dismissed(&balloon, &HintBalloon::dismissed);
    balloon.showHint(QStringLiteral("Sepette var"), QPoint(100, 100));
    QVERIFY(EventWait::until([&] { return dismissed.count() > 0; }, 5000, &balloon,
                             &HintBalloon::dismissed));
    QVERIFY(!balloon.isVisible());
    QVERIFY(!balloon.isExpiring());
    // Dismissing what is not shown tells nobody.
    balloon.dismiss();
    QCOMPARE(dismissed.count(), 1);
}

void TestDataGridParts::balloonLinesAndEmptyText() {
    HintBalloon balloon;
    balloon.showHint(QStringLiteral("İskonto : %10+5"), QPoint(100, 100));
    const QSize oneLine = balloon.size();
    // The price breakdown: CR CR between its parts, and CR LF from other sources.
    balloon.showHint(QStringLiteral("İskonto : %10+5\r\rNet Fiyat : 99,00 TL\r\nKDV'li Net "
                                    "Fiyat : 116,82 TL"),
                     QPoint(100, 100));
    // Line spacing of the balloon's own font measures how many lines were added.
    const int lineHeight = QFontMetrics(HintBalloon::hintFont()).lineSpacing();
    // Four lines: the empty one between the two CRs counts.
    QVERIFY(balloon.height() >= oneLine.height() + 3 * lineHeight);
    // A hint that is only a line break is still a hint.
    balloon.showHint(QStringLiteral("\r"), QPoint(100, 100));
    QVERIFY(balloon.isVisible());
    // Empty text hides the balloon rather than showing an empty one.
    balloon.showHint(QString(), QPoint(100, 100));
    QVERIFY(!balloon.isVisible());
    balloon.grab(); // painting any of them must work offscreen
}

void TestDataGridParts::balloonStaysOnTheScreen() {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    HintBalloon balloon;
    // Anchored five pixels inside the bottom-right corner of the available area; the whole balloon
    // must still fit inside that area.
    balloon.showHint(QStringLiteral("Bu Sene, geçen sene almış ve sepette var"),
                     screen.bottomRight() - QPoint(5, 5));
    QVERIFY(screen.contains(QRect(balloon.restingPosition(), balloon.size())));
}

void TestDataGridParts::cardsShowOneValueEach() {
    CardView cards;
    // The tester watches gridModel, the model behind the cards.
    QAbstractItemModelTester tester(cards.gridModel(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    cards.resize(1013, 519);
    cards.setRows(brands(), "MARKA");
    cards.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cards));
    QCOMPARE(cards.cardCount(), 5);
    QCOMPARE(cards.valueAt(1), QStringLiteral("BOSCH"));
    QCOMPARE(cards.valueAt(3), QString()); // an empty brand name still has its card
    const QRect first = cards.visualRect(cards.model()->index(0, 0));
    const QRect second = cards.visualRect(cards.model()->index(1, 0));
    // Each card is kCardWidth wide, and the first two sit on one line, the second right of the
    // first.
    QCOMPARE(first.width(), CardView::kCardWidth);
    QCOMPARE(second.top(), first.top()); // side by side
    QVERIFY(second.left() > first.right());
    QCOMPARE(cards.editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(!(cards.model()->flags(cards.model()->index(0, 0)) & Qt::ItemIsEditable));
    // Colour setters, then grab, so painting with them runs once.
    cards.setCardColour(Qt::white);
    cards.setBackgroundColour(QColor(0, 64, 128));
    cards.grab();
}

void TestDataGridParts::clickingACardTellsItsValue() {
    CardView cards;
    cards.resize(600, 300);
    cards.setRows(brands(), "MARKA");
    cards.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cards));
    QSignalSpy clicked(&cards, &CardView::cardClicked);
    // Clicks the centre of the last card.
    QTest::mouseClick(cards.viewport(), Qt::LeftButton, {},
                      cards.visualRect(cards.model()->index(4, 0)).center());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toString(), QStringLiteral("MANN"));
    // The click also makes that card current.
    QCOMPARE(cards.currentValue(), QStringLiteral("MANN"));
}

void TestDataGridParts::locatingACardByItsFirstLetters_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("sensitivity");
    QTest::addColumn<int>("found");
    // Case-sensitive "B" finds row 1, while "b" skips it and finds row 2, the value that starts in
    // lower case; ignoring case, "b" finds row 1 first.
    QTest::newRow("capital") << "B" << int(Qt::CaseSensitive) << 1;
    QTest::newRow("small letter is another letter") << "b" << int(Qt::CaseSensitive) << 2;
    QTest::newRow("when told to ignore case") << "b" << int(Qt::CaseInsensitive) << 1;
    QTest::newRow("first of several") << "A" << int(Qt::CaseSensitive) << 0;
    // No value starts with "Z", so -1.
    QTest::newRow("none") << "Z" << int(Qt::CaseSensitive) << -1;
}

void TestDataGridParts::locatingACardByItsFirstLetters() {
    QFETCH(QString, typed);
    QFETCH(int, sensitivity);
    QFETCH(int, found);
    CardView cards;
    cards.setRows(brands(), "MARKA");
    // Row 4 is current before each lookup, so a failed lookup can be seen to leave it there.
    cards.setCurrentIndex(cards.model()->index(4, 0));
    // The data table stores sensitivity as an int, cast back to Qt::CaseSensitivity here.
    QCOMPARE(cards.locate(typed, Qt::CaseSensitivity(sensitivity)), found);
    // Nothing found leaves the current card where it was.
    QCOMPARE(cards.currentIndex().row(), found < 0 ? 4 : found);
}

QTEST_MAIN(TestDataGridParts)
#include "tst_datagrid_parts.moc"
