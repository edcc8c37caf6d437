/*
 * Drives the program-wide error handler and the error window through recording callbacks and
 * scripted dialogs. Before each test, init creates a fresh temporary folder, clears every record
 * and fixes the clock; cleanup releases the clock afterwards. makeHandler builds an ErrorHandler
 * whose four callbacks append their names to m_calls, so a test can assert which steps ran and in
 * what order. The window callback also keeps the shown error in m_shown. The TfrmHata tests press
 * the window's buttons directly, then read what ScriptedDialogs recorded or was told to answer.
 */
#include "ScriptedDialogs.h"
#include "core/AppError.h"
#include "core/Clock.h"
#include "ui/ErrorHandler.h"
#include "ui/ErrorReport.h"
#include "ui/TfrmHata.h"
#include "ui/VelmoraApplication.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

// The program-wide error capture: what reaches the handler, what it logs, what it shows and
// what the error window does with its four buttons.
class TestErrorCapture : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void hataKontrol_data();
    void hataKontrol();
    void logLineFormat();
    void secretsNeverReachTheLog_data();
    void secretsNeverReachTheLog();
    void lostConnectionOnlyChecksTheConnection();
    void twoErrorsGiveTwoLogLines();
    void unwritableLogStillShowsTheWindow();
    void errorsEscapingSlotsReachTheHandler();
    void reportStructure();
    void windowFieldsAndDescription();
    void sendButton_data();
    void sendButton();
    void saveButton();
    void saveCancelledStaysOpen();
    void continueAndExit();

private:
    // Gives each test a handler that writes its log to logPath and reports every callback into
    // m_calls.
    ErrorHandler makeHandler(const QString &logPath);

    // Recreated in init, so each test writes its log and reports into an empty folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Shared by every window a test builds: it records the messages shown and hands back file
    // names queued with answerFileName.
    ScriptedDialogs m_dialogs;
    // Names of the handler callbacks, in the order they ran.
    QStringList m_calls;
    // Each error the handler passed to its window callback, so tests can inspect the text the user
    // would see.
    QList<ErrorInfo> m_shown;
};

void TestErrorCapture::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_dialogs.clear();
    m_calls.clear();
    m_shown.clear();
    // A fixed time makes the timestamps in log lines and the window's time field predictable.
    Clock::setFixed(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)));
}

void TestErrorCapture::cleanup() {
    // Passing a null QDateTime undoes the fixed time set in init.
    Clock::setFixed(QDateTime());
}

ErrorHandler TestErrorCapture::makeHandler(const QString &logPath) {
    // The callbacks are passed in the order the constructor takes them: wait-window closer,
    // active-form lookup, connection check and window display.
    return ErrorHandler(logPath, {[this] { m_calls << "closeWaitWindow"; },
                                  [this] {
                                      m_calls << "activeForm";
                                      // This name fills the form column of the log lines that
                                      // twoErrorsGiveTwoLogLines expects.
                                      return QStringLiteral("frmListeMain");
                                  },
                                  [this] { m_calls << "connectionCheck"; },
                                  [this](const ErrorInfo &error) {
                                      m_calls << "window";
                                      m_shown << error;
                                  }});
}

// Each row pairs a message with whether HataKontrol should treat it as a lost connection. The
// first row wraps its text in other words, so a match inside a longer message still counts.
void TestErrorCapture::hataKontrol_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("lostConnection");
    QTest::newRow("parameter object") << "x Parametre nesnesi hatalı tanımlanmış. y" << true;
    QTest::newRow("closed dataset") << "cannot perform this operation on a closed dataset" << true;
    QTest::newRow("dbnetlib") << "[DBNETLIB][ConnectionWrite (send()).]General network error"
                              << true;
    QTest::newRow("turkish connection") << "Bağlantı başarısız oldu" << true;
    QTest::newRow("socket 10053") << "Socket Error # 10053 Software caused abort" << true;
    QTest::newRow("socket 10054") << "Socket Error # 10054" << true;
    // This is the closed-dataset text in capitals and must not match, so the check is
    // case-sensitive.
    QTest::newRow("case matters") << "CANNOT PERFORM THIS OPERATION ON A CLOSED DATASET" << false;
    // Of the socket errors, only the numbers in the rows above count as a lost connection.
    QTest::newRow("other socket error") << "Socket Error # 10061" << false;
    QTest::newRow("ordinary error") << "'' geçerli bir tamsayı değil" << false;
}

void TestErrorCapture::hataKontrol() {
    QFETCH(QString, message);
    QFETCH(bool, lostConnection);
    // HataKontrol is static, so it is checked without building a handler.
    QCOMPARE(ErrorHandler::HataKontrol(message), lostConnection);
}

void TestErrorCapture::logLineFormat() {
    // The third field is the sender class. The expected line leaves its slot empty, so the sender
    // never reaches the log.
    const ErrorInfo error{"SettingsError", "Port okunamadı\r\nikinci satır", "QPushButton"};
    // The fields are time, form, an empty slot, class name and message, joined by " : ". The CR LF
    // inside the message becomes a single space, so one error stays on one log line.
    QCOMPARE(ErrorHandler::logLine("05.03.2026 14:07:09", "frmGiris", error),
             QStringLiteral("05.03.2026 14:07:09 : frmGiris :  : SettingsError : Port okunamadı "
                            "ikinci satır"));
}

// Each row hides a password value in a different style: a Password key inside a provider string,
// an ODBC PWD key, and a lone password= key.
void TestErrorCapture::secretsNeverReachTheLog_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("secret");
    QTest::newRow("connection string")
        << "Bağlanamadı: Provider=SQLOLEDB.1;User ID=app;Initial Catalog=DB;"
           "Data Source=SRV,1433;Password=Gizli123;Application Name=x"
        << "Gizli123";
    QTest::newRow("odbc password") << "login failed DRIVER={FreeTDS};PWD=s3cret;UID=sa"
                                   << "s3cret";
    QTest::newRow("lone password") << "password=hunter2 rejected"
                                   << "hunter2";
}

void TestErrorCapture::secretsNeverReachTheLog() {
    QFETCH(QString, message);
    QFETCH(QString, secret);
    ErrorHandler handler = makeHandler(m_dir->filePath("velmora.log"));
    // The class name must still reach the log even though the secret must not.
    handler.handle({"DatabaseError", message, "QTimer"});
    QFile log(handler.logFilePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    QVERIFY(text.contains("DatabaseError"));
    // The whole log is printed on failure, so the leaked text can be seen.
    QVERIFY2(!text.contains(secret), qPrintable(text));
    // The message handed to the window must be masked too, not only the log line.
    QVERIFY(!m_shown.constFirst().message.contains(secret));
}

void TestErrorCapture::lostConnectionOnlyChecksTheConnection() {
    ErrorHandler handler = makeHandler(m_dir->filePath("velmora.log"));
    // A lost-connection message stops after the connection check. No window is shown and nothing
    // is logged, so the log file is never even created.
    handler.handle({"EOleException", "[DBNETLIB][ConnectionOpen (Connect()).]", "TTimer"});
    QCOMPARE(m_calls, (QStringList{"closeWaitWindow", "activeForm", "connectionCheck"}));
    QVERIFY(!QFile::exists(handler.logFilePath()));
}

void TestErrorCapture::twoErrorsGiveTwoLogLines() {
    ErrorHandler handler = makeHandler(m_dir->filePath("velmora.log"));
    handler.handle({"AppError", "birinci", "QPushButton"});
    handler.handle({"AppError", "ikinci", "QPushButton"});
    QFile log(handler.logFilePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    // SkipEmptyParts drops any empty piece, such as one after a trailing newline.
    const QStringList lines = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines, (QStringList{"05.03.2026 14:07:09 : frmListeMain :  : AppError : birinci",
                                 "05.03.2026 14:07:09 : frmListeMain :  : AppError : ikinci"}));
    QCOMPARE(m_calls.count("window"), 2);
    // The wait window is closed before any other callback runs.
    QCOMPARE(m_calls.first(), QStringLiteral("closeWaitWindow"));
}

void TestErrorCapture::unwritableLogStillShowsTheWindow() {
    // A folder where the log file should be cannot be written, not even by an administrator.
    const QString logPath = m_dir->filePath("velmora.log");
    // A directory now occupies the log file's own path, so opening it as a file for writing fails.
    QVERIFY(QDir().mkpath(logPath));
    ErrorHandler handler = makeHandler(logPath);
    handler.handle({"AppError", "yazılamayan günlük", "QPushButton"});
    // The failed write is reported through lastLogWritten rather than thrown, and showing the
    // window is still the last step.
    QVERIFY(!handler.lastLogWritten());
    QCOMPARE(m_calls.last(), QStringLiteral("window"));
    QCOMPARE(m_shown.constFirst().message, QStringLiteral("yazılamayan günlük"));
}

void TestErrorCapture::errorsEscapingSlotsReachTheHandler() {
    // The cast succeeds only because main runs these tests inside a VelmoraApplication.
    auto *app = qobject_cast<VelmoraApplication *>(qApp);
    QVERIFY(app);
    QList<ErrorInfo> received;
    // The collector captures the local list by reference, so it must be removed before this
    // function returns.
    app->setErrorHandler([&](const ErrorInfo &error) { received << error; });

    QPushButton button;
    QObject::connect(&button, &QPushButton::clicked,
                     [] { throw SettingsError(QStringLiteral("ayar bozuk")); });
    button.show();
    // A real click arrives as an event, the way every user action does.
    QTest::mouseClick(&button, Qt::LeftButton);
    // A zero-delay timer throws from the event loop without any user action, giving a second route
    // for an escaping error.
    QTimer::singleShot(0, &button, [] { throw std::runtime_error("zamanlayıcı"); });
    // QTRY_COMPARE keeps processing events until both errors have arrived, which also lets the
    // timer fire.
    QTRY_COMPARE(received.size(), 2);
    // An empty handler is restored so later errors are not pushed into a list that is about to be
    // destroyed.
    app->setErrorHandler({});

    QCOMPARE(received[0].className, QStringLiteral("SettingsError"));
    QCOMPARE(received[0].message, QStringLiteral("ayar bozuk"));
    // A standard exception is reported under its qualified type name, with the text it was thrown
    // with.
    QCOMPARE(received[1].className, QStringLiteral("std::runtime_error"));
    QCOMPARE(received[1].message, QStringLiteral("zamanlayıcı"));
    // The timer's error must still name a sender class, but its exact value is not checked.
    QVERIFY(!received[1].senderClassName.isEmpty());
}

void TestErrorCapture::reportStructure() {
    ErrorReport::Fields fields;
    fields.company = "Velmora";
    // description() escapes HTML, as the last two checks show: the bold tags come back as
    // entities.
    fields.description = ErrorReport::description("<b>bozuk</b>");
    const QString html = ErrorReport::lines(fields).join('\n');
    QVERIFY(html.contains("<title>Hata Bildirim Raporu</title>"));
    QVERIFY(html.contains("font-family: verdana;"));
    QVERIFY(html.contains("<hr style=\"Color: Red;\">"));
    QVERIFY(html.contains("<hr style=\"Color: navy;\">"));
    QVERIFY(html.contains("Velmora Müşteri Sipariş Otomasyonu"));
    // A user without a loaded customer gives " - " alone.
    QVERIFY(html.contains("<b style=\"Color: Navy;\"> - </b>"));
    // Each label must appear in its own bold tag, spelled exactly as the report writes it.
    for (const char *label : {"Program Türü", "Hata Alan Müşteri", "Program Versiyonu", "Tarih",
                              "Başlık", "Sınf Adı", "Hatayı oluşturan", "Hata açıklaması"})
        QVERIFY2(html.contains(QStringLiteral("<b>%1</b>").arg(QString::fromUtf8(label))), label);
    // Exactly three cells carry the 17% width.
    QCOMPARE(html.count("width=\"17%\""), 3);
    QVERIFY(!html.contains("<b>bozuk</b>"));
    QVERIFY(html.contains("&lt;b&gt;bozuk&lt;/b&gt;"));
}

void TestErrorCapture::windowFieldsAndDescription() {
    // The context is empty, so only the fields set below feed the window.
    TfrmHata window(m_dialogs, {});
    window.fSenderClassName = "QPushButton";
    window.fClassName = "SettingsError";
    window.fCaption = "Velmora";
    window.fVersion = "1.0.0.1";
    window.fHata = ErrorReport::description("Port okunamadı");
    // FormShow fills the edits from the fields above. The time edit shows the clock fixed in init,
    // in day.month.year hour:minute:second form.
    window.FormShow();
    QCOMPARE(window.windowTitle(), QStringLiteral("Hata"));
    QCOMPARE(window.edtZAMAN->text(), QStringLiteral("05.03.2026 14:07:09"));
    QCOMPARE(window.edtBASLIK->text(), QStringLiteral("Velmora"));
    QCOMPARE(window.edtSINIF->text(), QStringLiteral("SettingsError"));
    QCOMPARE(window.edtGONDEREN->text(), QStringLiteral("QPushButton"));
    QCOMPARE(window.edtVersiyon->text(), QStringLiteral("1.0.0.1"));
    // The description is three lines: a warning, a type heading with nothing after it, and the
    // message.
    QCOMPARE(
        window.memHATA->toPlainText().split('\n'),
        (QStringList{"DİKKAT! Hata Algılandı!", "Tespit Edilen hata türü : ", "Port okunamadı"}));
    // isVisibleTo checks that each button would be shown with the window, without showing the
    // window itself.
    for (QPushButton *button :
         {window.btnGonder, window.btnKaydet, window.btnDevam, window.btnCikis})
        QVERIFY(button->isVisibleTo(&window));
    QCOMPARE(window.btnGonder->text(), QStringLiteral("Hata Gönder"));
    QCOMPARE(window.btnCikis->text(), QStringLiteral("Çıkış"));
}

void TestErrorCapture::sendButton_data() {
    QTest::addColumn<bool>("mailSent");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("kind");
    // Each row pairs the mail result with the single message the window must show and its dialog
    // kind, compared as an int.
    QTest::newRow("sent") << true << "Hata başarıyla gönderildi" << int(Dialogs::Olumlu);
    QTest::newRow("failed") << false << "Hata gönderilemedi" << int(Dialogs::Dikkat);
}

void TestErrorCapture::sendButton() {
    QFETCH(bool, mailSent);
    QFETCH(QString, message);
    QFETCH(int, kind);
    QStringList mailed;
    TfrmHata::Context context;
    context.company = "Velmora";
    context.cariKodu = "120.01";
    context.cariIsim = "Demir Oto";
    // Keeps the report lines the button sends and answers with this row's mail result.
    context.sendReport = [&](const QStringList &lines) {
        mailed = lines;
        return mailSent;
    };
    TfrmHata window(m_dialogs, context);
    window.fHata = "x";
    window.show();
    window.btnGonder->click();
    // The report names the customer as code and name joined by " - ".
    QVERIFY(mailed.join("").contains("120.01 - Demir Oto"));
    QCOMPARE(m_dialogs.messages().size(), 1);
    QCOMPARE(m_dialogs.messages()[0].text, message);
    // A failed mail warns the user rather than confirming.
    QCOMPARE(m_dialogs.messages()[0].kind, kind);
    // A failed mail leaves the window open for another try.
    QCOMPARE(window.isVisible(), !mailSent);
}

void TestErrorCapture::saveButton() {
    // Only the company is given; saving needs no report sender.
    TfrmHata window(m_dialogs, {"Velmora", "", "", {}});
    window.fClassName = "SettingsError";
    window.show();
    const QString path = m_dir->filePath("rapor.html");
    // The next file dialog answers with this path.
    m_dialogs.answerFileName(path);
    window.btnKaydet->click();
    QVERIFY(!window.isVisible());
    QCOMPARE(window.outcome(), TfrmHata::Outcome::Kaydedildi);
    // The file question is recorded as the first message, carrying its filter text.
    QCOMPARE(m_dialogs.messages()[0].text, QStringLiteral("*.html (*.html)|html"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QVERIFY(saved.contains("<title>Hata Bildirim Raporu</title>"));
    QVERIFY(saved.contains("SettingsError"));
    // The page declares the Turkish Latin code page and is written in it.
    QVERIFY(saved.contains("charset=iso-8859-9"));
    // The check compares raw bytes, not decoded text, so the file's encoding is what is tested.
    QVERIFY(saved.contains("M\xFC\xFEteri Sipari\xFE"));
}

void TestErrorCapture::saveCancelledStaysOpen() {
    TfrmHata window(m_dialogs, {});
    window.show();
    // An empty answer is a cancelled dialog, so nothing is saved and the window stays open.
    m_dialogs.answerFileName(QString());
    window.btnKaydet->click();
    QVERIFY(window.isVisible());
}

void TestErrorCapture::continueAndExit() {
    TfrmHata first(m_dialogs, {});
    first.show();
    // Continue and exit both close the window; only outcome() tells them apart.
    first.btnDevam->click();
    QVERIFY(!first.isVisible());
    QCOMPARE(first.outcome(), TfrmHata::Outcome::Devam);
    TfrmHata second(m_dialogs, {});
    second.show();
    second.btnCikis->click();
    QVERIFY(!second.isVisible());
    QCOMPARE(second.outcome(), TfrmHata::Outcome::Cikis);
    // Neither button asks or tells the user anything.
    QVERIFY(m_dialogs.messages().isEmpty());
}

int main(int argc, char *argv[]) {
    // The tests run inside the real application object so that errorsEscapingSlotsReachTheHandler
    // can reach its handler through qApp.
    VelmoraApplication app(argc, argv);
    TestErrorCapture test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_errorcapture.moc"
