/*
 * Checks that WidgetDialogs shows each window through a ModalRunner. Each test installs an
 * interceptor on the runner that receives the dialog instead of it running modally, reads what it
 * needs from the dialog and returns the code the dialog would have ended with. The tests cover the
 * picture and text uyari shows for each kind, the result of sorgu's two buttons, systemMessage as
 * a QMessageBox with a mapped icon and only an Ok button, and saveFileName as a save-mode
 * QFileDialog with a default suffix. They also cover dimming of a background around every window
 * and window titles taken from the runner at the moment of showing.
 */
#include "ui/ModalRunner.h"
#include "ui/TFormArkaplan.h"
#include "ui/TfrmSorgu.h"
#include "ui/TfrmUyari.h"
#include "ui/WidgetDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class TestWidgetDialogs : public QObject {
    Q_OBJECT

private slots:
    void uyariShowsTheWarningWindow_data();
    void uyariShowsTheWarningWindow();
    void sorguShowsTheConfirmationWindow_data();
    void sorguShowsTheConfirmationWindow();
    void systemMessageIsTheSystemBox_data();
    void systemMessageIsTheSystemBox();
    void saveFileNameAsksWithTheFileDialog();
    void saveFileNameCancelled();
    void windowsAreDimmedThroughTheApplicationsRunner();
    void windowsCarryTheProgramTitle_data();
    void windowsCarryTheProgramTitle();
};

// Each known kind makes one named picture visible. The value 9 is none of them and expects no
// visible picture, which shows up as an empty name.
void TestWidgetDialogs::uyariShowsTheWarningWindow_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("picture");

    QTest::newRow("Olumlu") << int(Dialogs::Olumlu) << QStringLiteral("imgOlumlu");
    QTest::newRow("Dikkat") << int(Dialogs::Dikkat) << QStringLiteral("imgDikkat");
    QTest::newRow("Uyari") << int(Dialogs::Uyari) << QStringLiteral("imgUyari");
    QTest::newRow("other") << 9 << QString();
}

void TestWidgetDialogs::uyariShowsTheWarningWindow() {
    QFETCH(int, kind);
    QFETCH(QString, picture);

    // The interceptor is installed after WidgetDialogs is built, so the test passes only if the
    // dialogs show through this very runner object.
    ModalRunner runner;
    WidgetDialogs dialogs(runner);
    int shown = 0;
    QString seenPicture;
    QString seenText;
    // Returning Accepted without running the dialog lets the count show that uyari opens exactly
    // one window.
    runner.setInterceptor([&](QDialog &dialog) {
        ++shown;
        if (auto *form = qobject_cast<TfrmUyari *>(&dialog)) {
            seenPicture = form->visiblePicture();
            seenText = form->message();
        }
        return int(QDialog::Accepted);
    });

    dialogs.uyari(QStringLiteral("Şifre hatalı."), kind);
    QCOMPARE(shown, 1);
    QCOMPARE(seenText, QStringLiteral("Şifre hatalı."));
    QCOMPARE(seenPicture, picture);
}

void TestWidgetDialogs::sorguShowsTheConfirmationWindow_data() {
    QTest::addColumn<bool>("clickEvet");

    QTest::newRow("Evet") << true;
    QTest::newRow("Hayır") << false;
}

void TestWidgetDialogs::sorguShowsTheConfirmationWindow() {
    QFETCH(bool, clickEvet);

    // A WidgetDialogs built without a runner still exposes one through runner(), and an
    // interceptor set there must take effect.
    WidgetDialogs dialogs;
    QString seenText;
    dialogs.runner().setInterceptor([&](QDialog &dialog) {
        // Any other dialog type gets -1, so sorgu showing the wrong window cannot pass.
        auto *form = qobject_cast<TfrmSorgu *>(&dialog);
        if (!form)
            return -1;
        seenText = form->message();
        (clickEvet ? form->btnEvet : form->btnHayir)->click();
        return form->result();
    });

    QCOMPARE(dialogs.sorgu(QStringLiteral("Sipariş silinsin mi?")), clickEvet);
    QCOMPARE(seenText, QStringLiteral("Sipariş silinsin mi?"));
}

void TestWidgetDialogs::systemMessageIsTheSystemBox_data() {
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("boxIcon");

    // Mapping under test: Error becomes Critical, Warning becomes Warning, and Information becomes
    // Information.
    QTest::newRow("error") << int(Dialogs::SystemIcon::Error) << int(QMessageBox::Critical);
    QTest::newRow("warning") << int(Dialogs::SystemIcon::Warning) << int(QMessageBox::Warning);
    QTest::newRow("information") << int(Dialogs::SystemIcon::Information)
                                 << int(QMessageBox::Information);
}

void TestWidgetDialogs::systemMessageIsTheSystemBox() {
    QFETCH(int, icon);
    QFETCH(int, boxIcon);

    ModalRunner runner;
    WidgetDialogs dialogs(runner);
    bool wasMessageBox = false;
    QString caption;
    QString text;
    int seenIcon = -1;
    // The box's standard buttons are captured so the test can check that Ok is the only one
    // offered.
    QMessageBox::StandardButtons buttons;
    runner.setInterceptor([&](QDialog &dialog) {
        auto *box = qobject_cast<QMessageBox *>(&dialog);
        wasMessageBox = box != nullptr;
        if (box) {
            caption = box->windowTitle();
            text = box->text();
            seenIcon = int(box->icon());
            buttons = box->standardButtons();
        }
        return int(QMessageBox::Ok);
    });

    dialogs.systemMessage(QStringLiteral("Velmora"), QStringLiteral("Program zaten çalışıyor."),
                          Dialogs::SystemIcon(icon));
    QVERIFY(wasMessageBox);
    QCOMPARE(caption, QStringLiteral("Velmora"));
    QCOMPARE(text, QStringLiteral("Program zaten çalışıyor."));
    QCOMPARE(seenIcon, boxIcon);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void TestWidgetDialogs::saveFileNameAsksWithTheFileDialog() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ModalRunner runner;
    WidgetDialogs dialogs(runner);
    bool wasFileDialog = false;
    QString caption;
    QStringList filters;
    QString suffix;
    bool savesFile = false;
    runner.setInterceptor([&](QDialog &dialog) {
        auto *files = qobject_cast<QFileDialog *>(&dialog);
        wasFileDialog = files != nullptr;
        if (!files)
            return int(QDialog::Rejected);
        caption = files->windowTitle();
        filters = files->nameFilters();
        suffix = files->defaultSuffix();
        savesFile = files->acceptMode() == QFileDialog::AcceptSave;
        // The selection is made as a user would make it: folder first, then a name without an
        // extension.
        files->setDirectory(folder.path());
        files->selectFile(folder.filePath(QStringLiteral("ekstre")));
        return int(QDialog::Accepted);
    });

    const QString chosen =
        dialogs.saveFileName(QStringLiteral("Ekstreyi kaydet"), QStringLiteral("HTML (*.html)"),
                             QStringLiteral("html"));
    QVERIFY(wasFileDialog);
    QCOMPARE(caption, QStringLiteral("Ekstreyi kaydet"));
    QCOMPARE(filters, QStringList{QStringLiteral("HTML (*.html)")});
    QCOMPARE(suffix, QStringLiteral("html"));
    QVERIFY(savesFile);
    // The default suffix adds the extension: "ekstre" with suffix "html" becomes ekstre.html
    // inside the temporary folder.
    QCOMPARE(chosen, folder.filePath(QStringLiteral("ekstre.html")));
}

// A file is selected but the dialog is rejected, so saveFileName must decide by the result code
// and not by the selection.
void TestWidgetDialogs::saveFileNameCancelled() {
    WidgetDialogs dialogs;
    dialogs.runner().setInterceptor([](QDialog &dialog) {
        if (auto *files = qobject_cast<QFileDialog *>(&dialog))
            files->selectFile(QStringLiteral("/tmp/iptal.html"));
        return int(QDialog::Rejected);
    });
    QVERIFY(dialogs
                .saveFileName(QStringLiteral("Kaydet"), QStringLiteral("HTML (*.html)"),
                              QStringLiteral("html"))
                .isEmpty());
}

// With dimming on, the background must be visible while each of the four windows is up and hidden
// again afterwards.
void TestWidgetDialogs::windowsAreDimmedThroughTheApplicationsRunner() {
    TFormArkaplan background;
    ModalRunner runner;
    runner.setDimming(&background, true);
    WidgetDialogs dialogs(runner);
    // Confirms that WidgetDialogs keeps a reference to the runner it was given rather than a
    // runner of its own.
    QCOMPARE(&dialogs.runner(), &runner);

    QList<bool> dimmed;
    runner.setInterceptor([&](QDialog &) {
        dimmed << background.isVisible();
        return int(QDialog::Rejected);
    });
    dialogs.uyari(QStringLiteral("Bilgi"), Dialogs::Olumlu);
    dialogs.sorgu(QStringLiteral("Devam?"));
    dialogs.systemMessage(QStringLiteral("Velmora"), QStringLiteral("Hata"),
                          Dialogs::SystemIcon::Error);
    // An empty filter and suffix still go through the runner, which adds the fourth entry.
    dialogs.saveFileName(QStringLiteral("Kaydet"), QString(), QString());
    // One entry per window, in the order they were shown.
    QCOMPARE(dimmed, QList<bool>({true, true, true, true}));
    QVERIFY(!background.isVisible());
}

// The title column holds the title expected on the second showing.
void TestWidgetDialogs::windowsCarryTheProgramTitle_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");

    // The warning window has no caption of its own; the others keep theirs.
    QTest::newRow("warning") << QStringLiteral("uyari") << QStringLiteral("Velmora B2B Sipariş");
    QTest::newRow("confirmation") << QStringLiteral("sorgu") << QStringLiteral("Onay");
    QTest::newRow("system box") << QStringLiteral("system") << QStringLiteral("Bağlantı");
    QTest::newRow("save question") << QStringLiteral("save") << QStringLiteral("Excel'e Aktar");
}

void TestWidgetDialogs::windowsCarryTheProgramTitle() {
    QFETCH(QString, window);
    QFETCH(QString, title);

    ModalRunner runner;
    WidgetDialogs dialogs(runner);
    QStringList titles;
    runner.setInterceptor([&](QDialog &dialog) {
        titles << dialog.windowTitle();
        return int(QDialog::Rejected);
    });
    // Opens the single window that the row names.
    const auto show = [&] {
        if (window == "uyari")
            dialogs.uyari(QStringLiteral("Kayıt tamam."), Dialogs::Olumlu);
        else if (window == "sorgu")
            dialogs.sorgu(QStringLiteral("Devam?"));
        else if (window == "system")
            dialogs.systemMessage(QStringLiteral("Bağlantı"), QStringLiteral("Yok"),
                                  Dialogs::SystemIcon::Warning);
        else
            dialogs.saveFileName(QStringLiteral("Excel'e Aktar"), QString(), QString());
    };
    // The program title is changed between two showings of the same window, so a window that takes
    // its title from the runner shows the short title first and the long one second.
    runner.setProgramTitle(QStringLiteral("Velmora"));
    show();
    runner.setProgramTitle(QStringLiteral("Velmora B2B Sipariş"));
    show();
    // The title of the moment: it changes when the settings after login bring the full one.
    QCOMPARE(titles.size(), 2);
    QCOMPARE(titles.at(1), title);
    // Only the warning window follows the runner's title. The confirmation form keeps its fixed
    // caption, and the system box and save dialog keep the caption they were passed.
    if (window == "uyari")
        QCOMPARE(titles.at(0), QStringLiteral("Velmora"));
    else
        QCOMPARE(titles.at(0), title);
}

QTEST_MAIN(TestWidgetDialogs)
#include "tst_widgetdialogs.moc"
