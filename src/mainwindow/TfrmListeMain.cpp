#include "TfrmListeMain.h"

#include "SettingsOverview.h"
#include "core/Dialogs.h"
#include "core/TProperties.h"
#include "core/Utilities.h"
#include "ui/ErrorReport.h"
#include "ui/ErrorReportMail.h"
#include "ui/ModalRunner.h"
#include "ui/Session.h"
#include "ui/TfrmHata.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

TfrmListeMain::TfrmListeMain(Session &session, Hooks hooks, QWidget *parent)
    : QMainWindow(parent), m_session(session), m_hooks(std::move(hooks)),
      m_errorHandler(logFilePath(), ErrorHandler::Hooks{
                                        m_hooks.closeWaitWindow,
                                        [] {
                                            QWidget *active = QApplication::activeWindow();
                                            return active ? active->objectName() : QString();
                                        },
                                        m_hooks.connectionCheck,
                                        [this](const ErrorInfo &error) {
                                            const bool exit = m_hooks.showErrorWindow
                                                                  ? m_hooks.showErrorWindow(error)
                                                                  : showErrorWindow(error);
                                            if (exit)
                                                forceClose();
                                        },
                                    }) {
    setObjectName(QStringLiteral("frmListeMain"));
    // The settings come first: everything after them reads them.
    m_session.createSettings();
    m_session.createUserObjects();

    tmrSiparisOnay = createTimer("tmrSiparisOnay", 60000);
    TimerPos = createTimer("TimerPos", 65000);
    tmrYuruyenYazi = createTimer("tmrYuruyenYazi", 30000);
    tmrBanner = createTimer("tmrBanner", 18000);
    tmrFooter = createTimer("tmrFooter", 18000);
    tmrReklam2 = createTimer("tmrReklam2", 360000);
    tmrReklam = createTimer("tmrReklam", 405000);
    tmrTakipListesi = createTimer("tmrTakipListesi", 3600000);

    const TProperties &properties = m_session.properties();
    setWindowTitle(properties.CompanyBr());
    setCentralWidget(
        new SettingsOverview(m_session.programFolder(), properties, m_session.terminal(), this));
    resize(900, 560);

    m_firstShow.set(FirstShowSequence::Step::Caption,
                    [this] { setWindowTitle(m_session.properties().Company); });

    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                m_session.setApplicationActive(state == Qt::ApplicationActive);
            });
}

TfrmListeMain::~TfrmListeMain() {
    ProgramClose();
}

QTimer *TfrmListeMain::createTimer(const char *name, int intervalMs) {
    auto *timer = new QTimer(this);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(intervalMs);
    return timer;
}

QList<QTimer *> TfrmListeMain::timers() const {
    return {tmrTakipListesi, tmrReklam, tmrReklam2, tmrSiparisOnay,
            tmrYuruyenYazi,  tmrBanner, tmrFooter,  TimerPos};
}

QString TfrmListeMain::logFilePath() const {
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return QDir(m_session.programFolder()).filePath(program + QStringLiteral(".log"));
}

void TfrmListeMain::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    // After the show has finished, so that the login window opens over a visible frame.
    QTimer::singleShot(0, this, &TfrmListeMain::FormShow);
}

void TfrmListeMain::FormShow() {
    m_firstShow.run([this] { return m_closed; });
}

bool TfrmListeMain::FormCloseQuery() {
    if (!m_session.loggedIn)
        return true;
    Dialogs &dialogs = m_session.dialogs();
    if (m_session.hasSettings() && m_session.properties().IsSepetSorgu && m_hooks.sepetDoluMu &&
        m_hooks.sepetDoluMu()) {
        if (dialogs.sorgu(QStringLiteral(
                "Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz.")))
            return true;
        if (m_hooks.openBasket)
            m_hooks.openBasket();
        return false;
    }
    return dialogs.sorgu(QStringLiteral("Programdan çıkılacak eminmisiniz?."));
}

void TfrmListeMain::closeEvent(QCloseEvent *event) {
    if (!m_closed && !FormCloseQuery()) {
        event->ignore();
        return;
    }
    m_closed = true;
    ProgramClose();
    event->accept();
}

void TfrmListeMain::forceClose() {
    m_session.loggedIn = false;
    m_closed = true;
    close();
}

void TfrmListeMain::ProgramClose() {
    if (!m_session.hasSettings())
        return; // closed already
    if (m_hooks.stopKeepAlive)
        m_hooks.stopKeepAlive();
    if (m_hooks.disconnectServiceLink)
        m_hooks.disconnectServiceLink();
    for (QTimer *timer : timers())
        timer->stop();
    if (m_hooks.closeCompanyConnection)
        m_hooks.closeCompanyConnection();
    m_session.freeUserObjects();
    if (m_hooks.storeWindowProperties)
        m_hooks.storeWindowProperties();
    m_session.freeSettings();
}

void TfrmListeMain::ApplicationException(const ErrorInfo &error) {
    m_errorHandler.handle(error);
}

bool TfrmListeMain::showErrorWindow(const ErrorInfo &error) {
    TfrmHata::Context context;
    if (m_session.hasSettings()) {
        context.company = m_session.properties().Company;
        context.sendReport = [this](const QStringList &lines) {
            return m_session.hasSettings() && ErrorReportMail::send(m_session.properties(), lines);
        };
    }
    TfrmHata window(m_session.dialogs(), context, this);
    window.fSenderClassName = error.senderClassName;
    window.fClassName = error.className;
    window.fCaption = windowTitle();
    window.fVersion = Utilities::programVersionText();
    window.fHata = ErrorReport::description(error.message);
    QApplication::beep();
    m_session.modalRunner().exec(window);
    return window.outcome() == TfrmHata::Outcome::Cikis;
}
