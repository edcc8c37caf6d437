#include "ui/TimerPause.h"

#include <QtTest>

// A timer whose handler opens a window stays off while the window is open.
class TestTimerPause : public QObject {
    Q_OBJECT

private slots:
    void runningTimerStopsAndRunsAgain();
    void stoppedTimerStaysStopped();
    void timerGoneMeanwhile();
};

void TestTimerPause::runningTimerStopsAndRunsAgain() {
    QTimer timer;
    timer.setInterval(65000);
    timer.start();
    {
        TimerPause pause(&timer);
        QVERIFY(!timer.isActive());
    }
    QVERIFY(timer.isActive());
    QCOMPARE(timer.interval(), 65000);
}

void TestTimerPause::stoppedTimerStaysStopped() {
    QTimer timer;
    { TimerPause pause(&timer); }
    QVERIFY(!timer.isActive());
}

void TestTimerPause::timerGoneMeanwhile() {
    auto *timer = new QTimer;
    timer->start(1000);
    TimerPause pause(timer);
    delete timer; // the pause must not touch it any more
}

QTEST_MAIN(TestTimerPause)
#include "tst_timerpause.moc"
