#include <QtTest>

#include "ScriptedDialogs.h"
#include "core/Clock.h"
#include "core/TProperties.h"
#include "mainwindow/FirstShowSequence.h"
#include "mainwindow/TfrmListeMain.h"
#include "ui/Session.h"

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
    void closeSequenceOrder();
    void timersStartSwitchedOff();
    void activityClockRunsOnlyWhileActive();

private:
    std::unique_ptr<TfrmListeMain> makeWindow(TfrmListeMain::Hooks hooks = {});

    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<Session> m_session;
};

void TestMainWindow::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_dialogs.clear();
    m_session = std::make_unique<Session>(m_dir->path(), m_dialogs);
}

void TestMainWindow::cleanup() {
    Clock::setFixed(QDateTime());
    QVERIFY(!m_dialogs.hadUnexpectedQuestion());
}

std::unique_ptr<TfrmListeMain> TestMainWindow::makeWindow(TfrmListeMain::Hooks hooks) {
    return std::make_unique<TfrmListeMain>(*m_session, std::move(hooks));
}

void TestMainWindow::firstShowRunsEveryStepInOrder() {
    FirstShowSequence sequence;
    QList<FirstShowSequence::Step> ran;
    for (FirstShowSequence::Step step : FirstShowSequence::allSteps())
        sequence.set(step, [&ran, step] { ran << step; });
    sequence.run([] { return false; });
    QCOMPARE(ran.size(), FirstShowSequence::kStepCount);
    QCOMPARE(ran, FirstShowSequence::allSteps());
    QCOMPARE(ran.first(), FirstShowSequence::Step::Login);
    QCOMPARE(ran[3], FirstShowSequence::Step::RepresentativeCustomer);
    QCOMPARE(ran[11], FirstShowSequence::Step::Caption);
    QCOMPARE(ran[19], FirstShowSequence::Step::VersionCheck);
    QCOMPARE(ran.last(), FirstShowSequence::Step::ModalHooks);
    QCOMPARE(FirstShowSequence::name(ran.last()), QStringLiteral("ModalHooks"));
}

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

void TestMainWindow::firstShowRunsOnceOnShow() {
    auto window = makeWindow();
    int logins = 0;
    window->firstShow().set(FirstShowSequence::Step::Login, [&] { ++logins; });
    m_session->properties().Company = QStringLiteral("Velmora Otomotiv");
    window->show();
    QTRY_COMPARE(logins, 1);
    QCOMPARE(window->windowTitle(), QStringLiteral("Velmora Otomotiv"));
    window->hide();
    window->show();
    QCoreApplication::processEvents();
    QCOMPARE(logins, 1);
}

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
    QTest::newRow("not logged in") << false << true << true << true << QString() << true << false;
    QTest::newRow("exit yes") << true << false << false << true << exitQuestion << true << false;
    QTest::newRow("exit no") << true << false << false << false << exitQuestion << false << false;
    QTest::newRow("basket question off: plain question despite rows")
        << true << false << true << true << exitQuestion << true << false;
    QTest::newRow("basket question on, empty basket")
        << true << true << false << false << exitQuestion << false << false;
    QTest::newRow("basket yes") << true << true << true << true << basketQuestion << true << false;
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

    bool opened = false;
    TfrmListeMain::Hooks hooks;
    hooks.sepetDoluMu = [&] { return basketRows; };
    hooks.openBasket = [&] { opened = true; };
    auto window = makeWindow(hooks);
    m_session->loggedIn = loggedIn;
    m_session->properties().IsSepetSorgu = isSepetSorgu;
    if (!question.isEmpty())
        m_dialogs.answer(answer);

    window->show();
    QCOMPARE(window->close(), closes);
    QCOMPARE(window->isVisible(), !closes);
    QCOMPARE(opened, basketOpened);
    if (question.isEmpty()) {
        QVERIFY(m_dialogs.messages().isEmpty());
    } else {
        QCOMPARE(m_dialogs.messages().size(), 1);
        QCOMPARE(m_dialogs.messages()[0].shown, ScriptedDialogs::Shown::Sorgu);
        QCOMPARE(m_dialogs.messages()[0].text, question);
    }
    // A closed window has freed the long-lived objects; a kept one still has them.
    QCOMPARE(m_session->hasSettings(), !closes);
}

void TestMainWindow::forcedCloseAsksNothing() {
    auto window = makeWindow();
    m_session->loggedIn = true;
    window->show();
    window->forceClose();
    QVERIFY(!window->isVisible());
    QVERIFY(!m_session->loggedIn);
    QVERIFY(m_dialogs.messages().isEmpty());
}

void TestMainWindow::closeSequenceOrder() {
    QStringList order;
    TfrmListeMain::Hooks hooks;
    hooks.stopKeepAlive = [&] { order << "tmrKontrol"; };
    hooks.disconnectServiceLink = [&] { order << "serviceLink"; };
    hooks.closeCompanyConnection = [&] {
        order << "dbSirket";
        QVERIFY(m_session->hasUserObjects());
    };
    hooks.storeWindowProperties = [&] {
        order << "PropertiesStore";
        QVERIFY(!m_session->hasUserObjects());
        QVERIFY(m_session->hasSettings());
    };
    auto window = makeWindow(hooks);
    for (QTimer *timer : window->timers())
        timer->start();
    window->show();
    QVERIFY(window->close());
    QCOMPARE(order, (QStringList{"tmrKontrol", "serviceLink", "dbSirket", "PropertiesStore"}));
    for (QTimer *timer : window->timers())
        QVERIFY2(!timer->isActive(), qPrintable(timer->objectName()));
    QVERIFY(!m_session->hasSettings());
    // Closing twice must not run the sequence again.
    window.reset();
    QCOMPARE(order.size(), 4);
}

void TestMainWindow::timersStartSwitchedOff() {
    auto window = makeWindow();
    const QMap<QString, int> intervals = {
        {"tmrSiparisOnay", 60000}, {"TimerPos", 65000},   {"tmrYuruyenYazi", 30000},
        {"tmrBanner", 18000},      {"tmrFooter", 18000},  {"tmrReklam2", 360000},
        {"tmrReklam", 405000},     {"tmrTakipListesi", 3600000}};
    QCOMPARE(window->timers().size(), intervals.size());
    for (QTimer *timer : window->timers()) {
        QVERIFY(!timer->isActive());
        QCOMPARE(timer->interval(), intervals.value(timer->objectName(), -1));
    }
}

void TestMainWindow::activityClockRunsOnlyWhileActive() {
    const QDateTime start(QDate(2026, 3, 5), QTime(9, 0, 0));
    Clock::setFixed(start);
    m_session->setApplicationActive(true);
    Clock::setFixed(start.addSecs(65));
    m_session->setApplicationActive(false);
    QVERIFY(!m_session->applicationActive);
    Clock::setFixed(start.addSecs(3600)); // inactive time does not count
    QCOMPARE(m_session->tmrAktif.text(), QStringLiteral("00:01:05"));
    m_session->setApplicationActive(true);
    Clock::setFixed(start.addSecs(3600 + 3600));
    QCOMPARE(m_session->tmrAktif.text(), QStringLiteral("01:01:05"));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
