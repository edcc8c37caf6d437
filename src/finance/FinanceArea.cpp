/*
 * Wires the finance pages into the shell. The constructor puts an announcement label in the
 * PosDuyuru place, adds the payment, second-system, receipts and report pages, and connects the
 * payment page's signals, the Sanal Pos button, the TimerPos timer and the customer-information
 * action to handlers that work through the session and the shell. Every connection uses the
 * payment page as its context object, so they end when that page is destroyed. Last, the workbench
 * gets a callback that opens the payment page for an order's address.
 */
#include "FinanceArea.h"

#include "PosMessageCheck.h"
#include "PosPaymentPage.h"
#include "PosReceiptsPage.h"
#include "PosReportPage.h"
#include "PosRequests.h"
#include "PosSecondSystemPage.h"
#include "TfrmMusteriBilgi.h"
#include "core/TProperties.h"
#include "session/TDataListeModul.h"
#include "ui/ErrorBoundary.h"
#include "ui/ModalRunner.h"
#include "ui/PageNames.h"
#include "ui/PageSettings.h"
#include "ui/Session.h"
#include "ui/Shell.h"
#include "ui/Workbench.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>

FinanceArea::FinanceArea(Session &session, Shell &shell, Workbench &workbench)
    : m_session(session), m_shell(shell) {
    // Kept as a member so that, once settings arrive, the announcement image can be put on it.
    m_announcement = new QLabel;
    m_announcement->setObjectName(QStringLiteral("imgPosDuyuru"));
    m_announcement->setAlignment(Qt::AlignCenter);
    shell.setPlaceContent(PageNames::PosDuyuru, m_announcement);
    m_posPage = new PosPaymentPage(session);
    shell.addPage(m_posPage);
    shell.addPage(new PosSecondSystemPage(session));
    shell.addPage(new PosReceiptsPage(session));
    shell.addPage(new PosReportPage(session));

    QObject::connect(m_posPage, &PosPaymentPage::showRequested, m_posPage,
                     [this] { m_shell.showPage(PageNames::Pos); });
    QObject::connect(
        m_posPage, &WorkPage::settingsApplied, m_posPage, [this](const PageSettings &settings) {
            // Settings that did not load change nothing: the image, the external-browser setting
            // and the second system stay as they were.
            if (!settings.loaded)
                return;
            // posImage holds encoded image bytes; data that does not decode gives a null image and
            // so an empty pixmap.
            m_announcement->setPixmap(QPixmap::fromImage(QImage::fromData(settings.posImage)));
            m_posPage->applyExternalSetting();
            // The second payment system, when the server has it switched on.
            const QString secondUrl =
                PosRequests::secondSystemUrl(m_session.dataModule().dbSirket);
            // The address is stored in the properties and also decides whether Pos2 is shown: an
            // empty URL hides that inner page.
            m_session.properties().SanalPOsUrl2 = secondUrl;
            m_shell.setInnerPageVisible(PageNames::Pos2, !secondUrl.isEmpty());
        });
    // Every click on "Sanal Pos" brings the payment page forward from the announcement, so
    // that its show step runs each time.
    QToolButton *button = shell.toolButton(QStringLiteral("btnSanalPos"));
    QObject::connect(button, &QToolButton::clicked, m_posPage, [this] {
        // Errors thrown while switching pages are handed to ErrorBoundary::run under the name
        // PosPaymentPage.
        ErrorBoundary::run(m_session, QStringLiteral("PosPaymentPage"), [this] {
            m_shell.showPage(PageNames::PosDuyuru);
            m_shell.showPage(PageNames::Pos);
        });
    });
    QObject::connect(shell.timer(QStringLiteral("TimerPos")), &QTimer::timeout, m_posPage, [this] {
        // Each timeout calls TimerPosTimer() once, inside ErrorBoundary::run under the name
        // FinanceArea.
        ErrorBoundary::run(m_session, QStringLiteral("FinanceArea"), [this] { TimerPosTimer(); });
    });
    QObject::connect(shell.windowAction(QStringLiteral("actMusteriBilgileri")),
                     &QAction::triggered, m_posPage, [this] { showCustomerInformation(); });

    // The workbench gets only a callback into openForOrder(), so an order's payment address
    // reaches the page without the workbench knowing the page.
    workbench.servePaymentPage(
        [this](const QString &address) { m_posPage->openForOrder(address); });
}

void FinanceArea::showCustomerInformation() {
    // Only a representative whose user objects are loaded sees the window; for anyone else the
    // action does nothing.
    if (!m_session.hasUserObjects() || !m_session.user().isRepresentative())
        return;
    // The window lives on the stack and is destroyed when the modal run returns.
    TfrmMusteriBilgi window(m_session.user(), m_shell.dialogParent());
    m_session.modalRunner().exec(window);
}

void FinanceArea::TimerPosTimer() {
    // At most one alert per tick: next() yields one payment or none, and with none nothing is
    // announced.
    if (const auto alert = PosMessageCheck::next(m_session.dataModule().dbSirket))
        m_shell.announcePayment(alert->message, alert->remark);
}
