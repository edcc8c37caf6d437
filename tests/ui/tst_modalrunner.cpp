/*
 * Exercises ModalRunner together with the TFormArkaplan layer it shows behind modal windows. Most
 * cases install an interceptor that runs in place of the dialog's own exec. Inside it they record
 * whether the background is visible. Afterwards they check that the background is hidden again
 * once exec returns, including after nesting, a thrown exception or the background being deleted
 * mid-call. Cases that run the real exec first arm an ExecGuard, queue the answer with a
 * zero-delay single shot so it runs inside the dialog's loop, and use fired() to tell whether the
 * guard had to end a window nobody answered.
 */
#include "ui/ModalRunner.h"
#include "ui/TFormArkaplan.h"

#include <QApplication>
#include <QDialog>
#include <QPalette>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <memory>
#include <stdexcept>

class TestModalRunner : public QObject {
    Q_OBJECT

private slots:
    void backgroundLooksLikeADimmingLayer();
    void backgroundCoversTheScreen();
    void dimsAroundTheDialogOnlyWhenSwitchedOn_data();
    void dimsAroundTheDialogOnlyWhenSwitchedOn();
    void dimsAroundARealExec();
    void nestedWindowsShareOneBackground();
    void backgroundGoesAwayWhenTheWindowThrows();
    void backgroundDestroyedWhileAWindowIsOpen();
    void interceptorReplacesExec();
    void withoutInterceptorTheRealExecRuns();
    void guardRejectsAWindowNobodyAnswers();
    void guardStaysOutOfAnAnsweredWindow();
};

void TestModalRunner::backgroundLooksLikeADimmingLayer() {
    TFormArkaplan background;
    QVERIFY(background.isWindow());
    QVERIFY(background.windowFlags().testFlag(Qt::FramelessWindowHint));
    // 100/255 is about 0.39, so the layer darkens what is behind it without hiding it.
    QCOMPARE(background.windowOpacity(), 100.0 / 255.0);
    QVERIFY(background.autoFillBackground());
    QCOMPARE(background.palette().color(QPalette::Window), QColor(Qt::black));
    // No child widgets: the layer is only a filled black surface.
    QVERIFY(background.findChildren<QWidget *>().isEmpty());
    // It must never take the keyboard from the window in front of it.
    QVERIFY(background.testAttribute(Qt::WA_ShowWithoutActivating));
    QCOMPARE(background.focusPolicy(), Qt::NoFocus);
}

void TestModalRunner::backgroundCoversTheScreen() {
    TFormArkaplan background;
    background.showBehindModal();
    QVERIFY(background.isVisible());
    QVERIFY(background.isMaximized());
    // Being maximised is not enough on its own; the geometry must contain the whole available area
    // of the primary screen.
    QVERIFY(background.geometry().contains(QGuiApplication::primaryScreen()->availableGeometry()));
    background.hideAfterModal();
    QVERIFY(!background.isVisible());
}

// Dimming needs both the switch and a non-null background. The third row shows that passing true
// with a null background still reports dimming() as false.
void TestModalRunner::dimsAroundTheDialogOnlyWhenSwitchedOn_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("withBackground");
    QTest::addColumn<bool>("dimmed");

    QTest::newRow("on") << true << true << true;
    QTest::newRow("off") << false << true << false;
    QTest::newRow("on without a background") << true << false << false;
}

void TestModalRunner::dimsAroundTheDialogOnlyWhenSwitchedOn() {
    QFETCH(bool, enabled);
    QFETCH(bool, withBackground);
    QFETCH(bool, dimmed);

    TFormArkaplan background;
    ModalRunner runner;
    runner.setDimming(withBackground ? &background : nullptr, enabled);
    QCOMPARE(runner.dimming(), dimmed);

    bool visibleDuring = false;
    // The interceptor runs where exec would, so reading isVisible here captures the state during
    // the modal call.
    runner.setInterceptor([&](QDialog &) {
        visibleDuring = background.isVisible();
        return int(QDialog::Accepted);
    });
    QDialog dialog;
    QCOMPARE(runner.exec(dialog), int(QDialog::Accepted));
    QCOMPARE(visibleDuring, dimmed);
    // Hidden afterwards in every row, including the rows where it was never shown.
    QVERIFY(!background.isVisible());
}

void TestModalRunner::dimsAroundARealExec() {
    TFormArkaplan background;
    ModalRunner runner;
    runner.setDimming(&background, true);
    // If the queued accept never lands, the guard rejects the dialog after five seconds and
    // fired() becomes true, so a hang turns into a failure.
    ModalRunner::ExecGuard guard(std::chrono::seconds(5));

    QDialog dialog;
    bool visibleDuring = false;
    bool dialogWasModal = false;
    // The dialog is the context object, and the zero-delay timer only fires once an event loop
    // runs, which here is the loop inside exec.
    QTimer::singleShot(0, &dialog, [&] {
        visibleDuring = background.isVisible();
        // Confirms that the real exec made the dialog the application's modal widget, not merely
        // visible.
        dialogWasModal = QApplication::activeModalWidget() == &dialog;
        dialog.accept();
    });
    QCOMPARE(runner.exec(dialog), int(QDialog::Accepted));
    QVERIFY(!guard.fired());
    QVERIFY(dialogWasModal);
    QVERIFY(visibleDuring);
    QVERIFY(!background.isVisible());
}

void TestModalRunner::nestedWindowsShareOneBackground() {
    TFormArkaplan background;
    ModalRunner runner;
    runner.setDimming(&background, true);

    QDialog outer;
    QDialog inner;
    bool visibleAfterInner = false;
    // The interceptor calls exec again for the inner dialog while the outer call is still open.
    // When the inner call returns, the background must still show; it may go only after the outer
    // call returns.
    runner.setInterceptor([&](QDialog &dialog) {
        if (&dialog == &outer) {
            runner.exec(inner);
            visibleAfterInner = background.isVisible();
        }
        return int(QDialog::Accepted);
    });
    runner.exec(outer);
    QVERIFY2(visibleAfterInner, "the inner window took the background of the outer one away");
    QVERIFY(!background.isVisible());
}

void TestModalRunner::backgroundGoesAwayWhenTheWindowThrows() {
    TFormArkaplan background;
    ModalRunner runner;
    runner.setDimming(&background, true);
    // The exception leaves exec through the runner. The checks below show the background was
    // hidden anyway and that the runner's state was not left stuck.
    runner.setInterceptor([](QDialog &) -> int { throw std::runtime_error("bağlantı koptu"); });

    QDialog dialog;
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, runner.exec(dialog));
    QVERIFY(!background.isVisible());

    // And the next window dims again.
    bool visibleDuring = false;
    runner.setInterceptor([&](QDialog &) {
        visibleDuring = background.isVisible();
        return int(QDialog::Rejected);
    });
    runner.exec(dialog);
    QVERIFY(visibleDuring);
}

void TestModalRunner::backgroundDestroyedWhileAWindowIsOpen() {
    auto background = std::make_unique<TFormArkaplan>();
    ModalRunner runner;
    runner.setDimming(background.get(), true);
    runner.setInterceptor([&](QDialog &) {
        // Destroys the background while exec is still in progress. Exec must still return the
        // interceptor's value, and the runner then reports no dimming, so it noticed the deletion
        // on its own.
        background.reset();
        return int(QDialog::Accepted);
    });
    QDialog dialog;
    QCOMPARE(runner.exec(dialog), int(QDialog::Accepted));
    QVERIFY(!runner.dimming());

    // A new background works from a clean start.
    TFormArkaplan replacement;
    runner.setDimming(&replacement, true);
    bool visibleDuring = false;
    runner.setInterceptor([&](QDialog &) {
        visibleDuring = replacement.isVisible();
        return int(QDialog::Accepted);
    });
    runner.exec(dialog);
    QVERIFY(visibleDuring);
    QVERIFY(!replacement.isVisible());
}

void TestModalRunner::interceptorReplacesExec() {
    ModalRunner runner;
    QDialog dialog;
    QDialog *seen = nullptr;
    runner.setInterceptor([&](QDialog &shown) {
        seen = &shown;
        // 42 is an arbitrary code that exec is expected to pass through unchanged.
        return 42;
    });
    QCOMPARE(runner.exec(dialog), 42);
    QCOMPARE(seen, &dialog);
    // With an interceptor set the dialog is never shown.
    QVERIFY(!dialog.isVisible());
}

void TestModalRunner::withoutInterceptorTheRealExecRuns() {
    ModalRunner runner;
    runner.setInterceptor([](QDialog &) { return 42; });
    // An empty function clears the interceptor, so the earlier 42 must not come back.
    runner.setInterceptor({});
    ModalRunner::ExecGuard guard(std::chrono::seconds(5));

    QDialog dialog;
    // Exec returns whatever code done() was given, here 7, not just Accepted or Rejected.
    QTimer::singleShot(0, &dialog, [&] { dialog.done(7); });
    QCOMPARE(runner.exec(dialog), 7);
    QVERIFY(!guard.fired());
}

void TestModalRunner::guardRejectsAWindowNobodyAnswers() {
    ModalRunner runner;
    // Nothing answers this dialog. After 50 ms the guard rejects it, so exec returns Rejected and
    // the dialog is hidden.
    ModalRunner::ExecGuard guard(std::chrono::milliseconds(50));
    QDialog dialog;
    QCOMPARE(runner.exec(dialog), int(QDialog::Rejected));
    QVERIFY(guard.fired());
    QVERIFY(!dialog.isVisible());
}

void TestModalRunner::guardStaysOutOfAnAnsweredWindow() {
    ModalRunner runner;
    QDialog dialog;
    {
        // The guard lives only in this block; leaving the block disarms it.
        ModalRunner::ExecGuard guard(std::chrono::milliseconds(50));
        QTimer::singleShot(0, &dialog, [&] { dialog.accept(); });
        QCOMPARE(runner.exec(dialog), int(QDialog::Accepted));
        QVERIFY(!guard.fired());
    }
    // A disarmed guard leaves later windows alone, however long they stay open.
    QTimer::singleShot(150, &dialog, [&] { dialog.done(3); });
    QCOMPARE(runner.exec(dialog), 3);
}

QTEST_MAIN(TestModalRunner)
#include "tst_modalrunner.moc"
