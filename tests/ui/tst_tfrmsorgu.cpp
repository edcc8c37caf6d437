/*
 * Drives TfrmSorgu::Sor through a real modal exec and checks which user actions count as a yes,
 * and also checks the form's fixed layout. A zero-delay single shot on qApp fires once the modal
 * loop runs. It finds the form as the active modal widget, records its message and performs one
 * Action. ExecGuard rejects the window after five seconds if that action did not close it.
 */
#include "ui/ModalRunner.h"
#include "ui/TfrmSorgu.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
// Kept as int in the test data and cast back in perform.
enum Action { ClickEvet, ClickHayir, PressEnter, PressEscape, CloseWindow, Reject };

void perform(TfrmSorgu &form, int action) {
    // Keys go to the focused widget, as a real key press would, so Enter and Escape reach the
    // default-button and reject handling; the form itself takes them when nothing has focus.
    QWidget *keyTarget = form.focusWidget() ? form.focusWidget() : &form;
    switch (action) {
    case ClickEvet:
        QTest::mouseClick(form.btnEvet, Qt::LeftButton);
        break;
    case ClickHayir:
        QTest::mouseClick(form.btnHayir, Qt::LeftButton);
        break;
    case PressEnter:
        QTest::keyClick(keyTarget, Qt::Key_Return);
        break;
    case PressEscape:
        QTest::keyClick(keyTarget, Qt::Key_Escape);
        break;
    case CloseWindow:
        form.close();
        break;
    case Reject:
        form.reject();
        break;
    }
}
} // namespace

class TestTfrmSorgu : public QObject {
    Q_OBJECT

private slots:
    void answersInRealExec_data();
    void answersInRealExec();
    void windowShape();
};

void TestTfrmSorgu::answersInRealExec_data() {
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("yes");

    QTest::newRow("Evet") << int(ClickEvet) << true;
    QTest::newRow("Hayır") << int(ClickHayir) << false;
    // Enter picks btnEvet because it is the default button, as windowShape checks.
    QTest::newRow("Enter picks the default Evet") << int(PressEnter) << true;
    QTest::newRow("Escape") << int(PressEscape) << false;
    QTest::newRow("closed by the frame") << int(CloseWindow) << false;
    QTest::newRow("rejected") << int(Reject) << false;
}

void TestTfrmSorgu::answersInRealExec() {
    QFETCH(int, action);
    QFETCH(bool, yes);

    ModalRunner runner;
    ModalRunner::ExecGuard guard(std::chrono::seconds(5));
    QString shownText;
    // The context is qApp, not the form, because the form only exists once Sor has created it.
    QTimer::singleShot(0, qApp, [&] {
        auto *form = qobject_cast<TfrmSorgu *>(QApplication::activeModalWidget());
        if (!form)
            return; // the guard ends the wait and the checks below fail
        shownText = form->message();
        perform(*form, action);
    });

    // Sor returns true only for the rows marked yes; every other way of closing counts as no.
    const bool answer = TfrmSorgu::Sor(runner, nullptr, QStringLiteral("Sepet boşaltılsın mı?"));
    QCOMPARE(shownText, QStringLiteral("Sepet boşaltılsın mı?"));
    QVERIFY2(!guard.fired(), "the window was still open");
    QCOMPARE(answer, yes);
}

void TestTfrmSorgu::windowShape() {
    TfrmSorgu form;
    QCOMPARE(form.size(), QSize(326, 220));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(form.windowTitle(), QStringLiteral("Onay"));
    QCOMPARE(form.windowType(), Qt::Tool);
    QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));

    QCOMPARE(form.lblMesaj->size(), QSize(254, 178));
    QCOMPARE(form.lblMesaj->x(), 72);
    QVERIFY(form.lblMesaj->wordWrap());
    QCOMPARE(form.lblMesaj->font().pixelSize(), 15);
    QVERIFY(!form.imgSoru->pixmap().isNull());
    // The picture must end left of where the message starts at x 72.
    QVERIFY(form.imgSoru->geometry().right() < form.lblMesaj->x());

    QCOMPARE(form.btnEvet->text(), QStringLiteral("Evet"));
    QCOMPARE(form.btnHayir->text(), QStringLiteral("Hayır"));
    QVERIFY(form.btnEvet->isDefault());
    QVERIFY(!form.btnHayir->isDefault());
}

QTEST_MAIN(TestTfrmSorgu)
#include "tst_tfrmsorgu.moc"
