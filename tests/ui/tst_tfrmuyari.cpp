/*
 * Tests TfrmUyari: which of three picture labels shows for a kind number, the copy-to-clipboard
 * button, accepting by click or Enter, the fixed layout, centring over an owner, and Goster going
 * through a ModalRunner. setMessage(text, kind) is expected to show imgOlumlu, imgDikkat or
 * imgUyari for kinds 0, 1 and 2 and none for any other value. visiblePicture() reports the shown
 * label's objectName, and an empty string when none shows. gosterShowsThroughRunner uses an
 * interceptor, so no real modal loop runs there.
 */
#include "ui/ModalRunner.h"
#include "ui/TfrmUyari.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

class TestTfrmUyari : public QObject {
    Q_OBJECT

private slots:
    void pictureAndTextFollowKind_data();
    void pictureAndTextFollowKind();
    void everyPictureIsDrawn();
    void copyButtonPutsExactTextOnClipboard();
    void tamamAccepts_data();
    void tamamAccepts();
    void windowShape();
    void centredOverItsParent();
    void gosterShowsThroughRunner();
};

void TestTfrmUyari::pictureAndTextFollowKind_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("picture");

    QTest::newRow("0 positive") << 0 << QStringLiteral("imgOlumlu");
    QTest::newRow("1 attention") << 1 << QStringLiteral("imgDikkat");
    QTest::newRow("2 warning") << 2 << QStringLiteral("imgUyari");
    // Values past either end of 0 to 2 show no picture at all.
    QTest::newRow("5 none") << 5 << QString();
    QTest::newRow("-1 none") << -1 << QString();
}

void TestTfrmUyari::pictureAndTextFollowKind() {
    QFETCH(int, kind);
    QFETCH(QString, picture);

    TfrmUyari form;
    const QString text = QStringLiteral("Sipariş gönderildi: İSTANBUL ŞUBESİ, 3 kalem.");
    form.setMessage(text, kind);
    QCOMPARE(form.visiblePicture(), picture);
    QCOMPARE(form.message(), text);
    QCOMPARE(form.lblMesaj->text(), text);

    // The window is reused for another message: the earlier picture must not stay behind.
    for (int earlier : {0, 1, 2}) {
        form.setMessage(QStringLiteral("önceki"), earlier);
        form.setMessage(text, kind);
        QCOMPARE(form.visiblePicture(), picture);
    }

    // Showing is needed because isVisible is false for every child of a hidden window.
    form.show();
    const QList<QLabel *> pictures{form.imgOlumlu, form.imgDikkat, form.imgUyari};
    for (const QLabel *shown : pictures)
        QCOMPARE(shown->isVisible(), shown->objectName() == picture);
}

void TestTfrmUyari::everyPictureIsDrawn() {
    TfrmUyari form;
    for (const QLabel *picture : {form.imgOlumlu, form.imgDikkat, form.imgUyari}) {
        QVERIFY2(!picture->pixmap().isNull(), qPrintable(picture->objectName()));
        // The device-independent size keeps high-DPI pixmaps from being measured in device pixels.
        QVERIFY(picture->pixmap().deviceIndependentSize().width() <= picture->width());
    }
    QVERIFY(!form.btnKopyala->icon().isNull());
}

void TestTfrmUyari::copyButtonPutsExactTextOnClipboard() {
    QClipboard *clipboard = QGuiApplication::clipboard();
    // The clipboard is filled first, so a copy that did nothing would leave the old text and fail.
    clipboard->setText(QStringLiteral("eski pano"));

    TfrmUyari form;
    // A newline, non-ASCII letters and trailing spaces make the exact comparison show that nothing
    // is trimmed or re-encoded.
    const QString text = QStringLiteral("Bağlantı kurulamadı.\n"
                                        "Sunucu: 10.0.0.5 — ağ yolunu kontrol edin; «ğüşıöç»  ");
    form.setMessage(text, 1);
    form.show();
    QSignalSpy finished(&form, &QDialog::finished);

    QTest::mouseClick(form.btnKopyala, Qt::LeftButton);
    QCOMPARE(clipboard->text(), text);
    // Copying is no answer: the window stays open for the user to read on.
    QVERIFY(form.isVisible());
    QCOMPARE(finished.count(), 0);
}

void TestTfrmUyari::tamamAccepts_data() {
    QTest::addColumn<bool>("byKeyboard");

    QTest::newRow("click") << false;
    QTest::newRow("Enter key") << true;
}

void TestTfrmUyari::tamamAccepts() {
    QFETCH(bool, byKeyboard);

    TfrmUyari form;
    form.setMessage(QStringLiteral("Kayıt tamamlandı."), 0);
    form.show();
    QSignalSpy accepted(&form, &QDialog::accepted);

    if (byKeyboard) {
        // Enter goes to the focused widget, and reaches btnTamam because it is the default button.
        QWidget *target = form.focusWidget() ? form.focusWidget() : &form;
        QTest::keyClick(target, Qt::Key_Return);
    } else {
        QTest::mouseClick(form.btnTamam, Qt::LeftButton);
    }
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QVERIFY(!form.isVisible());
}

void TestTfrmUyari::windowShape() {
    TfrmUyari form;
    QCOMPARE(form.clientArea->size(), QSize(360, 257));
    // A two-pixel border runs around the client area.
    QCOMPARE(form.size(), QSize(364, 261));
    QCOMPARE(form.clientArea->pos(), QPoint(2, 2));
    QCOMPARE(form.minimumSize(), form.maximumSize());

    QCOMPARE(form.lblMesaj->size(), QSize(288, 215));
    QCOMPARE(form.lblMesaj->x(), 72);
    QVERIFY(form.lblMesaj->wordWrap());
    QCOMPARE(form.lblMesaj->font().pixelSize(), 13);
    QCOMPARE(form.imgOlumlu->width(), 72);

    QVERIFY(form.btnTamam->isDefault());
    QCOMPARE(form.btnTamam->text(), QStringLiteral("Tamam"));
    // The copy button sits in the top right corner, above the message.
    const QRect copy = form.btnKopyala->geometry();
    // Left edge past 300 and right edge inside the 360-pixel client area put it in the right-hand
    // corner.
    QVERIFY(copy.right() < form.clientArea->width() && copy.left() > 300);
    QVERIFY(copy.top() < 10);
    QVERIFY(form.lblMesaj->geometry().contains(copy));
    // Without focus, the copy button never takes Enter away from the default btnTamam.
    QCOMPARE(form.btnKopyala->focusPolicy(), Qt::NoFocus);

    QCOMPARE(form.windowType(), Qt::Tool);
    QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(form.windowTitle().isEmpty());
}

void TestTfrmUyari::centredOverItsParent() {
    QWidget owner;
    owner.setGeometry(60, 40, 640, 480);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    TfrmUyari form(&owner);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Measured centre to centre, so any difference in size between the two windows does not count.
    const QPoint offset = form.geometry().center() - owner.geometry().center();
    // Off screen there is no frame; on a desktop the title bar (or Qt's guess of it, without a
    // window manager) moves the window by a few dozen pixels at most. Not centred would be
    // well over a hundred pixels off.
    QVERIFY2(qAbs(offset.x()) <= 12 && qAbs(offset.y()) <= 45,
             qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
}

void TestTfrmUyari::gosterShowsThroughRunner() {
    ModalRunner runner;
    QString picture;
    QString text;
    bool wasTfrmUyari = false;
    // The interceptor clicks btnTamam itself and returns the dialog's own result, as if the user
    // had answered in a real exec.
    runner.setInterceptor([&](QDialog &dialog) {
        auto *form = qobject_cast<TfrmUyari *>(&dialog);
        wasTfrmUyari = form != nullptr;
        if (form) {
            picture = form->visiblePicture();
            text = form->message();
            form->btnTamam->click();
        }
        return dialog.result();
    });

    // Kind 2 is expected to show imgUyari.
    TfrmUyari::Goster(runner, nullptr, QStringLiteral("Stok yetersiz."), 2);
    QVERIFY(wasTfrmUyari);
    QCOMPARE(picture, QStringLiteral("imgUyari"));
    QCOMPARE(text, QStringLiteral("Stok yetersiz."));
}

QTEST_MAIN(TestTfrmUyari)
#include "tst_tfrmuyari.moc"
