/*
 * Checks TfrmPreloader's fixed frameless, always-on-top shape, that its label text fits with
 * whatever font is used for Tahoma, and that showNow paints before it returns. PaintCounter is
 * installed as an event filter on the label and counts Paint events. A count above zero right
 * after showNow therefore shows the painting happened inside the call, not on a later turn of the
 * event loop.
 */
#include "ui/TfrmPreloader.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

namespace {
// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    // Returns the base result, so the filter only counts and never swallows the paint.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

class TestTfrmPreloader : public QObject {
    Q_OBJECT

private slots:
    void windowShape();
    void textFitsInTheWindow();
    void showNowPaintsBeforeReturning();
};

void TestTfrmPreloader::windowShape() {
    TfrmPreloader preloader;
    QCOMPARE(preloader.size(), QSize(179, 42));
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(preloader.minimumSize(), preloader.maximumSize());
    QVERIFY(preloader.isWindow());
    QVERIFY(preloader.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(preloader.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(preloader.lblBekle->text(), QStringLiteral("Lütfen Bekleyin..."));
}

void TestTfrmPreloader::textFitsInTheWindow() {
    TfrmPreloader preloader;
    const QFont font = preloader.lblBekle->font();
    QCOMPARE(font.families().value(0), QStringLiteral("Tahoma"));
    QVERIFY(font.pixelSize() <= 21);
    QVERIFY(font.pixelSize() >= 10);
    // Whichever face stands in for Tahoma, the whole text shows inside the sunken edge.
    preloader.show();
    const int textWidth = QFontMetrics(font).horizontalAdvance(preloader.lblBekle->text());
    QVERIFY2(
        textWidth <= preloader.lblBekle->width(),
        qPrintable(QStringLiteral("%1 > %2").arg(textWidth).arg(preloader.lblBekle->width())));
    QVERIFY(QFontMetrics(font).height() <= preloader.lblBekle->height());
}

void TestTfrmPreloader::showNowPaintsBeforeReturning() {
    TfrmPreloader preloader;
    PaintCounter counter;
    preloader.lblBekle->installEventFilter(&counter);

    preloader.showNow();
    QVERIFY(preloader.isVisible());
    QVERIFY2(counter.paints > 0, "nothing was painted before the busy work starts");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Allows two pixels of rounding between the window's centre and the screen's centre, for
    // example a 179-pixel width cannot split evenly.
    QVERIFY((preloader.geometry().center() - screen.center()).manhattanLength() <= 2);

    preloader.hideNow();
    QVERIFY(!preloader.isVisible());
}

QTEST_MAIN(TestTfrmPreloader)
#include "tst_tfrmpreloader.moc"
