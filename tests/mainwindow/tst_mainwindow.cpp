/*
 * Exercises the main window TfrmListeMain over a Session that each test builds in a new temporary
 * directory. ScriptedDialogs records every message and hands out queued answers to questions, and
 * ModalRunner lets a test take over any modal window the code opens. The tests cover the
 * first-show step sequence and when it stops, which close question is asked and what each answer
 * does, the timers' settings, and the active-time clock. They also cover the error window's
 * buttons, its log line, and its mail report, which is sent to an SmtpSink listening on the local
 * machine.
 */
#include "ScriptedDialogs.h"
#include "SmtpSink.h"
#include "TestPorts.h"
#include "core/Clock.h"
#include "core/IniAccess.h"
#include "core/TProperties.h"
#include "mainwindow/FirstShowSequence.h"
#include "mainwindow/TfrmListeMain.h"
#include "ui/ModalRunner.h"
#include "ui/Session.h"
#include "ui/TfrmHata.h"
#include "ui/Workbench.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

// The main window's start and close: the order of the first-show steps, the close questions
// and the close sequence.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstShowRunsEveryStepInOrder();
    void firstShowStopsWhenAStepClosesTheWindow();
    void firstShowRunsOnceOnShow();
    void closeQuestion_data();
    void closeQuestion();
    void forcedCloseAsksNothing();
    void timersStartSwitchedOff();
    void activityClockRunsOnlyWhileActive();
    void errorWindowChoices_data();
    void errorWindowChoices();
    void errorReportReachesTheSupportMailbox();
    void mailFailureLeavesTheErrorWindowOpen();

private:
    std::unique_ptr<TfrmListeMain> makeWindow();
    std::unique_ptr<TfrmListeMain> makeWindow(Workbench &workbench);

    // A new directory for each test, so the settings and log files one test writes never reach the
    // next; the Session is built over its path.
    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedDialogs m_dialogs;
    ModalRunner m_modalRunner;
    // Declared after the dialogs and the modal runner it refers to, so it is destroyed before
    // them.
    std::unique_ptr<Session> m_session;
    Workbench m_workbench; // no work areas: the window alone
};

// The directory must exist before the Session is built, because the Session takes its path; the
// dialogs are cleared first so no message from the last test is counted.
void TestMainWindow::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_dialogs.clear();
    m_session = std::make_unique<Session>(m_dir->path(), m_dialogs, m_modalRunner);
}

// Returns Clock from the fixed time that activityClockRunsOnlyWhileActive sets, then checks that
// no test met a question it had not queued an answer for.
void TestMainWindow::cleanup() {
    Clock::setFixed(QDateTime());
    QVERIFY(!m_dialogs.hadUnexpectedQuestion());
}

// Builds the window over the shared empty workbench; closeQuestion passes its own workbench
// instead.
std::unique_ptr<TfrmListeMain> TestMainWindow::makeWindow() {
    return makeWindow(m_workbench);
}

std::unique_ptr<TfrmListeMain> TestMainWindow::makeWindow(Workbench &workbench) {
    return std::make_unique<TfrmListeMain>(*m_session, workbench);
}

// Every step gets a handler that records it. The predicate always answers false, so the window
// never counts as closed and the whole sequence runs.
void TestMainWindow::firstShowRunsEveryStepInOrder() {
    FirstShowSequence sequence;
    QList<FirstShowSequence::Step> ran;
    for (FirstShowSequence::Step step : FirstShowSequence::allSteps())
        sequence.set(step, [&ran, step] { ran << step; });
    // run asks the predicate after each step whether the window has closed, and stops as soon as
    // it answers true.
    sequence.run([] { return false; });
    QCOMPARE(ran.size(), FirstShowSequence::kStepCount);
    QCOMPARE(ran, FirstShowSequence::allSteps());
    QCOMPARE(ran.first(), FirstShowSequence::Step::Login);
    // Index 3 is pinned here because firstShowStopsWhenAStepClosesTheWidow relies on it: a close
    // at that step leaves exactly four steps run.
    QCOMPARE(ran[3], FirstShowSequence::Step::RepresentativeCustomer);
    QCOMPARE(ran[11], FirstShowSequence::Step::Caption);
    QCOMPARE(ran[19], FirstShowSequence::Step::VersionCheck);
    QCOMPARE(ran.last(), FirstShowSequence::Step::ModalHooks);
    QCOMPARE(FirstShowSequence::name(ran.last()), QStringLiteral("ModalHooks"));
}

// Only two steps get handlers, but ranSteps still counts the steps without one: Login and the next
// two, then RepresentativeCustomer at index 3, which sets closed. The predicate then answers true,
// so LoadProgramSettings is never reached and ranSteps holds four steps.
void TestMainWindow::firstShowStopsWhenAStepClosesTheWindow() {
    FirstShowSequence sequence;
    bool closed = false;
    bool later = false;
    sequence.set(FirstShowSequence::Step::RepresentativeCustomer, [&] { closed = true; });
    sequence.set(FirstShowSequence::Step::LoadProgramSettings, [&] { later = true; });
    sequence.run([&] { return closed; });
    QVERIFY(!later);
    QCOMPARE(sequence.ranSteps().size(), 4);
    QCOMPARE(sequence.ranSteps().last(), FirstShowSequence::Step::RepresentativeCustomer);
}

// Login is replaced so that no login window appears. The Caption step then sets the title from the
// Company property, which is set before show.
void TestMainWindow::firstShowRunsOnceOnShow() {
    auto window = makeWindow();
    int logins = 0;
    window->firstShow().set(FirstShowSequence::Step::Login, [&] {
        ++logins;
        m_session->loggedIn = true; // what a successful login leaves behind
    });
    m_session->properties().Company = QStringLiteral("Velmora Otomotiv");
    window->show();
    // The sequence can run after show returns, so the count is awaited rather than read at once.
    QTRY_COMPARE(logins, 1);
    QCOMPARE(window->windowTitle(), QStringLiteral("Velmora Otomotiv"));
    window->hide();
    window->show();
    // Gives a second run the chance to happen before the count is checked again.
    QCoreApplication::processEvents();
    QCOMPARE(logins, 1);
}

// Each row gives the login state, the basket-question setting, whether the basket has rows and the
// queued answer. It also gives the question expected (empty when nothing is asked), whether the
// window closes, and whether the basket page is brought forward.
void TestMainWindow::closeQuestion_data() {
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<bool>("isSepetSorgu");
    QTest::addColumn<bool>("basketRows");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("question"); // empty: nothing asked
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("basketOpened");

    const QString exitQuestion = QStringLiteral("Programdan çıkılacak eminmisiniz?.");
    const QString basketQuestion =
        QStringLiteral("Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz.");
    // Without a login nothing is asked and the window closes, so the answer column is not used.
    QTest::newRow("not logged in") << false << true << true << true << QString() << true << false;
    QTest::newRow("exit yes") << true << false << false << true << exitQuestion << true << false;
    QTest::newRow("exit no") << true << false << false << false << exitQuestion << false << false;
    // With the basket setting off, rows in the basket still bring only the plain exit question.
    QTest::newRow("basket question off: plain question despite rows")
        << true << false << true << true << exitQuestion << true << false;
    // With the setting on but an empty basket, the plain exit question comes; answering no keeps
    // the window.
    QTest::newRow("basket question on, empty basket")
        << true << true << false << false << exitQuestion << false << false;
    QTest::newRow("basket yes") << true << true << true << true << basketQuestion << true << false;
    // Refusing the basket question keeps the window and shows tabSepet so the user can send the
    // basket.
    QTest::newRow("basket no opens the basket")
        << true << true << true << false << basketQuestion << false << true;
}

void TestMainWindow::closeQuestion() {
    QFETCH(bool, loggedIn);
    QFETCH(bool, isSepetSorgu);
    QFETCH(bool, basketRows);
    QFETCH(bool, answer);
    QFETCH(QString, question);
    QFETCH(bool, closes);
    QFETCH(bool, basketOpened);

    // The basket's answer stands in for the ordering area's.
    Workbench workbench;
    workbench.serveBasketHasRows([&] { return basketRows; });
    auto window = makeWindow(workbench);
    m_session->loggedIn = loggedIn;
    m_session->properties().IsSepetSorgu = isSepetSorgu;
    // An answer is queued only when a question is expected, so an extra question fails in cleanup.
    if (!question.isEmpty())
        m_dialogs.answer(answer);

    window->show();
    // close() returns whether the window accepted the close, and the visibility has to agree with
    // it.
    QCOMPARE(window->close(), closes);
    QCOMPARE(window->isVisible(), !closes);
    // Only the "basket no" row leaves the basket page current.
    QCOMPARE(window->currentPageName() == QStringLiteral("tabSepet"), basketOpened);
    if (question.isEmpty()) {
        QVERIFY(m_dialogs.messages().isEmpty());
    } else {
        QCOMPARE(m_dialogs.messages().size(), 1);
        // Both close questions are shown as Sorgu, the kind of message that takes a yes or no
        // answer.
        QCOMPARE(m_dialogs.messages()[0].shown, ScriptedDialogs::Shown::Sorgu);
        QCOMPARE(m_dialogs.messages()[0].text, question);
    }
    // A closed window has freed the long-lived objects; a kept one still has them.
    QCOMPARE(m_session->hasSettings(), !closes);
}

// Even though the user is logged in, a forced close skips every question and still ends the login.
void TestMainWindow::forcedCloseAsksNothing() {
    auto window = makeWindow();
    m_session->loggedIn = true;
    window->show();
    window->forceClose();
    QVERIFY(!window->isVisible());
    QVERIFY(!m_session->loggedIn);
    QVERIFY(m_dialogs.messages().isEmpty());
}

// Intervals are in milliseconds, keyed by the timers' object names.
void TestMainWindow::timersStartSwitchedOff() {
    auto window = makeWindow();
    const QMap<QString, int> intervals = {{"tmrSiparisOnay", 60000}, {"TimerPos", 65000},
                                          {"tmrYuruyenYazi", 30000}, {"tmrBanner", 18000},
                                          {"tmrFooter", 18000},      {"tmrReklam2", 360000},
                                          {"tmrReklam", 405000},     {"tmrTakipListesi", 3600000}};
    // With the size check, no timer can be missing, and value(..., -1) makes any timer with an
    // unlisted name fail.
    QCOMPARE(window->timers().size(), intervals.size());
    for (QTimer *timer : window->timers()) {
        QVERIFY(!timer->isActive());
        QCOMPARE(timer->interval(), intervals.value(timer->objectName(), -1));
    }
}

// Worked case: the application is active from 09:00:00 to 09:01:05, which counts 65 s, shown as
// 00:01:05. The inactive hour up to 10:00 adds nothing. The active hour from 10:00 to 11:00 adds
// 3600 s, giving 01:01:05.
void TestMainWindow::activityClockRunsOnlyWhileActive() {
    const QDateTime start(QDate(2026, 3, 5), QTime(9, 0, 0));
    Clock::setFixed(start);
    m_session->setApplicationActive(true);
    Clock::setFixed(start.addSecs(65));
    m_session->setApplicationActive(false);
    QVERIFY(!m_session->applicationActive);
    Clock::setFixed(start.addSecs(3600)); // inactive time does not count
    // tmrAktif shows the counted time as hh:mm:ss.
    QCOMPARE(m_session->tmrAktif.text(), QStringLiteral("00:01:05"));
    m_session->setApplicationActive(true);
    Clock::setFixed(start.addSecs(3600 + 3600));
    QCOMPARE(m_session->tmrAktif.text(), QStringLiteral("01:01:05"));
}

// The caption of the error-window button to press, and whether the main window and login survive
// it.
void TestMainWindow::errorWindowChoices_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("mainWindowStays");
    QTest::newRow("Devam goes on") << "Devam" << true;
    // Çıkış ends the program directly, so no exit question reaches ScriptedDialogs.
    QTest::newRow("Çıkış ends without the exit question") << "Çıkış" << false;
}

void TestMainWindow::errorWindowChoices() {
    QFETCH(QString, button);
    QFETCH(bool, mainWindowStays);
    auto window = makeWindow();
    m_session->loggedIn = true;
    window->show();
    QString description;
    // The interceptor runs in place of the error window's modal loop. Any other dialog is rejected
    // at once. FormShow fills memHATA before the description is read, and the result comes from
    // the button's own click.
    m_modalRunner.setInterceptor([&](QDialog &dialog) {
        auto *errorWindow = qobject_cast<TfrmHata *>(&dialog);
        if (!errorWindow)
            return int(QDialog::Rejected);
        errorWindow->FormShow();
        description = errorWindow->memHATA->toPlainText();
        for (QPushButton *candidate : errorWindow->findChildren<QPushButton *>()) {
            if (candidate->text() == button)
                candidate->click();
        }
        // The clicked button sets the dialog's result, and that result is returned as the modal
        // loop's answer.
        return errorWindow->result();
    });
    // The second field is the message the description ends with; the first is the error kind
    // written to the log.
    window->ApplicationException({"SettingsError", "Port okunamadı", "QPushButton"});
    // Cleared so later modal windows run normally.
    m_modalRunner.setInterceptor({});

    QVERIFY(description.endsWith("Tespit Edilen hata türü : \nPort okunamadı"));
    QCOMPARE(window->isVisible(), mainWindowStays);
    // Leaving through Çıkış also ends the login; Devam keeps it.
    QCOMPARE(m_session->loggedIn, mainWindowStays);
    QVERIFY(m_dialogs.messages().isEmpty());
    QFile log(window->logFilePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    // The log line holds two empty fields, then the kind and the message, each joined by " : ".
    QVERIFY(log.readAll().contains(" :  : SettingsError : Port okunamadı"));
}

// The sink asks for TLS and a login, so a report sent in plain text or without credentials would
// not arrive.
void TestMainWindow::errorReportReachesTheSupportMailbox() {
    SmtpSink::Options sinkOptions;
    sinkOptions.user = "hata@bayi.test";
    sinkOptions.password = "posta*Gizli";
    SmtpSink sink(sinkOptions);
    QVERIFY(sink.start());

    auto window = makeWindow();
    const TProperties &properties = m_session->properties();
    const IniAccess &ini = m_session->ini();
    // The Mail section is written before the error is raised, into the Session's own directory.
    // CaFile points at the sink's certificate so the connection can check it.
    for (const auto &[key, value] :
         {std::pair<QString, QString>{"Host", "127.0.0.1"},
          {"Port", QString::number(sink.port())},
          {"CaFile", sink.certificatePath()},
          {"Account", "hata@bayi.test"},
          {"Recipient", "destek@bayi.test"},
          {"Password", properties.cipher().encryptTripleDes("posta*Gizli")}})
        QVERIFY(ini.write("Ayarlar.ini", "Mail", key, value));
    // The company name appears at the start of the sender's display name.
    m_session->properties().Company = "Velmora";

    // FormShow prepares the window before btnGonder sends the report.
    m_modalRunner.setInterceptor([](QDialog &dialog) {
        auto *errorWindow = qobject_cast<TfrmHata *>(&dialog);
        errorWindow->FormShow();
        errorWindow->btnGonder->click();
        return errorWindow->result();
    });
    window->ApplicationException({"SettingsError", "Şifreli ayar çözülemedi", "QTimer"});
    m_modalRunner.setInterceptor({});

    // A successful send shows exactly one message, of the Olumlu kind.
    QCOMPARE(m_dialogs.texts(), QStringList{"Hata başarıyla gönderildi"});
    QCOMPARE(m_dialogs.messages()[0].kind, int(Dialogs::Olumlu));
    // The mail is received in the background, so the test waits for it to arrive.
    QVERIFY(sink.waitForMessages(1));
    const SmtpSink::Message mail = sink.messages().constFirst();
    QVERIFY(mail.overTls);
    QCOMPARE(mail.authenticatedUser, QStringLiteral("hata@bayi.test"));
    QCOMPARE(mail.sender, QStringLiteral("hata@bayi.test"));
    QCOMPARE(mail.recipients, QStringList{"destek@bayi.test"});
    QCOMPARE(mail.decodedHeader("Subject"), QStringLiteral("Hata Kaydı"));
    QVERIFY(mail.decodedHeader("From").startsWith("Velmora - Kavrel"));
    QVERIFY(mail.header("Content-Type").contains("text/html"));
    // The text/html body is in ISO-8859-9, which matches the bytes checked below.
    QVERIFY(mail.header("Content-Type").contains("iso-8859-9"));
    const QByteArray body = mail.decodedBody();
    QVERIFY(body.contains("Hata Bildirim Raporu"));
    QVERIFY(body.contains("SettingsError"));
    // Turkish letters travel in the Latin-5 code page.
    QVERIFY(body.contains("\xDE"
                          "ifreli ayar \xE7\xF6z\xFClemedi"));
}

// The send fails, so the error window must stay up for another choice; Devam then closes it so the
// modal call returns.
void TestMainWindow::mailFailureLeavesTheErrorWindowOpen() {
    auto window = makeWindow();
    // Nothing listens on the configured port.
    const quint16 port = TestPorts::refused();
    QVERIFY(m_session->ini().write("Ayarlar.ini", "Mail", "Host", "127.0.0.1"));
    QVERIFY(m_session->ini().write("Ayarlar.ini", "Mail", "Port", QString::number(port)));

    bool stillOpen = false;
    m_modalRunner.setInterceptor([&](QDialog &dialog) {
        auto *errorWindow = qobject_cast<TfrmHata *>(&dialog);
        // The window is shown so that its visibility reveals whether a failed send hid it.
        errorWindow->show();
        errorWindow->btnGonder->click();
        stillOpen = errorWindow->isVisible();
        errorWindow->btnDevam->click();
        return errorWindow->result();
    });
    // Only Host and Port are written, which is enough for the connection to be refused.
    window->ApplicationException({"AppError", "x", "QTimer"});
    m_modalRunner.setInterceptor({});
    QVERIFY(stillOpen);
    QCOMPARE(m_dialogs.texts(), QStringList{"Hata gönderilemedi"});
    // The failure is reported as one Dikkat message.
    QCOMPARE(m_dialogs.messages()[0].kind, int(Dialogs::Dikkat));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
