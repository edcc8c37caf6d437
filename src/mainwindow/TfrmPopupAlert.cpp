/*
 * Builds a frameless, always-on-top alert whose title shows the count, with a warning picture and
 * the message, and runs it through timed phases driven by one single-shot timer. start() puts it
 * at the bottom-right of the available screen area and begins the fade in. Each timeout calls
 * step(), which changes the opacity or moves to the next phase. finish() ends the run after the
 * last fade-out step or on a left click, and the widget then deletes itself. Every phase change
 * goes through enterPhase, so phaseChanged reports each one.
 */
#include "TfrmPopupAlert.h"

#include "ShellAppearance.h"
#include "ui/UiResources.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {
constexpr QSize alertSize(320, 112);
// Gap in pixels kept between the alert and the right and bottom edges of the available area.
constexpr int screenMargin = 4;
constexpr QSize pictureSize(40, 40);
} // namespace

TfrmPopupAlert::TfrmPopupAlert(const QString &text, const QString &count, QWidget *owner)
    : TfrmPopupAlert(text, count, owner, Timing()) {}

// The three-argument constructor passes Timing(): 10 fade-in steps of 25 ms, 3000 ms shown, then
// 10 fade-out steps of 50 ms.
TfrmPopupAlert::TfrmPopupAlert(const QString &text, const QString &count, QWidget *owner,
                               Timing timing)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_timing(timing), m_timer(new QTimer(this)) {
    setObjectName(QStringLiteral("frmPopupAlert"));
    // An alert must not take the keyboard from the window the user is typing in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setFont(ShellAppearance::frameFont());
    setFixedSize(alertSize);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "#frmPopupAlert { background: #ffffff; border: 1px solid #1e3a5f; }"
        "#lblBaslik { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2f7bd8,"
        " stop:1 #1e4f8f); color: #ffffff; font-weight: bold; padding: 0 8px; }"
        "#lblMesaj { color: #1b1b1b; }"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    // The count is put in brackets after the word, so a count of "3" gives the title "Uyari (3)".
    lblBaslik = new QLabel(
        QStringLiteral("Uyari") + QStringLiteral(" (") + count + QStringLiteral(")"), this);
    lblBaslik->setObjectName(QStringLiteral("lblBaslik"));
    lblBaslik->setFixedHeight(24);
    layout->addWidget(lblBaslik);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(10, 8, 10, 8);
    body->setSpacing(10);
    imgUyari = new QLabel(this);
    imgUyari->setObjectName(QStringLiteral("imgUyari"));
    imgUyari->setPixmap(
        UiResources::picture(QStringLiteral("dikkat"), pictureSize, devicePixelRatioF()));
    imgUyari->setFixedSize(pictureSize);
    body->addWidget(imgUyari, 0, Qt::AlignVCenter);
    lblMesaj = new QLabel(text, this);
    lblMesaj->setObjectName(QStringLiteral("lblMesaj"));
    // Plain text, so any markup in the message is shown as typed.
    lblMesaj->setTextFormat(Qt::PlainText);
    lblMesaj->setWordWrap(true);
    QFont larger = lblMesaj->font();
    larger.setPixelSize(12);
    lblMesaj->setFont(larger);
    body->addWidget(lblMesaj, 1);
    layout->addLayout(body, 1);

    // One timer serves every phase: each phase restarts it with its own interval.
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &TfrmPopupAlert::step);
}

QPoint TfrmPopupAlert::cornerPosition(const QRect &availableArea, const QSize &size) {
    // QRect::right() is left + width - 1, hence the + 1. Example: an area 1920 wide from x 0 has
    // right() 1919, so x = 1920 - 4 - 320 = 1596.
    return {availableArea.right() + 1 - screenMargin - size.width(),
            availableArea.bottom() + 1 - screenMargin - size.height()};
}

void TfrmPopupAlert::start() {
    // Only the first call starts a run; once the phase has left NotStarted, later calls, even
    // after the run finished, do nothing.
    if (m_phase != Phase::NotStarted)
        return;
    // The owner's screen, else the primary screen; with no screen at all the alert keeps its
    // current position.
    QScreen *screen = parentWidget() ? parentWidget()->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        move(cornerPosition(screen->availableGeometry(), size()));
    m_step = 0;
    // Opacity starts at zero so the alert is invisible until the first fade-in step.
    setWindowOpacity(0.0);
    // The main window owns the alert, but the window manager must not tie it to that window:
    // the alert has to show while the main window is minimised or behind another program.
    create();
    if (QWindow *handle = windowHandle())
        handle->setTransientParent(nullptr);
    show();
    raise();
    enterPhase(Phase::FadingIn);
    m_timer->start(m_timing.fadeInStepMs);
}

void TfrmPopupAlert::step() {
    switch (m_phase) {
    case Phase::FadingIn:
        ++m_step;
        // Opacity is step / steps, capped at 1; qMax(1, ...) avoids a division by zero. With 10
        // steps, step 5 gives 0.5; with fadeInSteps 0 the first step gives 1.0 and goes straight
        // to Shown.
        setWindowOpacity(qMin(1.0, qreal(m_step) / qMax(1, m_timing.fadeInSteps)));
        if (m_step < m_timing.fadeInSteps) {
            m_timer->start(m_timing.fadeInStepMs);
        } else {
            // The timer is restarted before enterPhase, so a phaseChanged receiver already finds
            // it running for shownMs.
            m_timer->start(m_timing.shownMs);
            enterPhase(Phase::Shown);
        }
        break;
    case Phase::Shown:
        // The step counter restarts so the fade out counts from zero.
        m_step = 0;
        m_timer->start(m_timing.fadeOutStepMs);
        enterPhase(Phase::FadingOut);
        break;
    case Phase::FadingOut:
        ++m_step;
        // Opacity is 1 - step / steps, never below 0; the defaults fade out over 10 × 50 = 500 ms.
        setWindowOpacity(qMax(0.0, 1.0 - qreal(m_step) / qMax(1, m_timing.fadeOutSteps)));
        if (m_step < m_timing.fadeOutSteps)
            m_timer->start(m_timing.fadeOutStepMs);
        else
            finish();
        break;
    // A timeout in these phases has no effect.
    case Phase::NotStarted:
    case Phase::Finished:
        break;
    }
}

void TfrmPopupAlert::finish() {
    // The guard keeps finished from being emitted twice, for example by a click and the last fade
    // step.
    if (m_phase == Phase::Finished)
        return;
    m_timer->stop();
    hide();
    enterPhase(Phase::Finished);
    emit finished();
    // deleteLater, not delete, so the alert lives until control returns to the event loop and the
    // signal emitters above stay valid.
    deleteLater();
}

void TfrmPopupAlert::enterPhase(Phase phase) {
    m_phase = phase;
    emit phaseChanged(phase);
}

void TfrmPopupAlert::mouseReleaseEvent(QMouseEvent *event) {
    // A left click ends the run at once, emitting clicked before finished; other buttons go to
    // QWidget.
    if (event->button() == Qt::LeftButton && m_phase != Phase::Finished) {
        emit clicked();
        finish();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}
