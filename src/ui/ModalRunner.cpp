/*
 * Runs secondary windows modally through two scope guards. Dimmer counts dimmed nesting and shows
 * the background for the outermost window only; OpenWindow tracks depth and open dialogs, and once
 * the last one ends it posts the queued after-last actions. ExecGuard is separate: a timer that
 * rejects or closes whatever modal widget is still open.
 */
#include "ModalRunner.h"

#include "TFormArkaplan.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <utility>

void ModalRunner::setDimming(TFormArkaplan *background, bool enabled) {
    m_background = background;
    m_dimmingEnabled = enabled;
}

bool ModalRunner::dimming() const {
    return m_dimmingEnabled && m_background;
}

int ModalRunner::exec(QDialog &dialog) {
    // The background goes away again however the window ends, an exception included.
    struct Dimmer {
        ModalRunner &runner;
        // counted records whether this call raised the count, so turning dimming off while a
        // window is open still lowers it; the guard's own QPointer keeps a background destroyed
        // meanwhile from being hidden.
        QPointer<TFormArkaplan> background;
        bool counted = false;
        explicit Dimmer(ModalRunner &owner) : runner(owner) {
            if (!runner.dimming())
                return;
            counted = true;
            background = runner.m_background;
            // Post-increment: only the call that finds 0 shows the background; a nested window
            // takes 1 to 2 and shows nothing.
            if (runner.m_dimmedDepth++ == 0)
                background->showBehindModal();
        }
        ~Dimmer() {
            if (counted && --runner.m_dimmedDepth == 0 && background)
                background->hideAfterModal();
        }
        Dimmer(const Dimmer &) = delete;
        Dimmer &operator=(const Dimmer &) = delete;
    } dimmer(*this);

    struct OpenWindow {
        ModalRunner &runner;
        OpenWindow(ModalRunner &owner, QDialog &window) : runner(owner) {
            ++runner.m_depth;
            runner.m_open.append(&window);
        }
        ~OpenWindow() {
            // Nested exec() calls end innermost first, so the last entry is this window's.
            runner.m_open.removeLast();
            if (--runner.m_depth == 0)
                runner.runAfterLast();
        }
        OpenWindow(const OpenWindow &) = delete;
        OpenWindow &operator=(const OpenWindow &) = delete;
    } open(*this, dialog);

    // The title is set before the interceptor too, so tests see the same title.
    if (dialog.windowTitle().isEmpty())
        dialog.setWindowTitle(m_programTitle);
    if (m_interceptor)
        return m_interceptor(dialog);
    return dialog.exec();
}

void ModalRunner::rejectAll() {
    for (auto it = m_open.crbegin(); it != m_open.crend(); ++it) {
        if (*it)
            (*it)->reject();
    }
}

void ModalRunner::afterLastWindow(QObject *context, std::function<void()> action) {
    m_afterLast.append({context, std::move(action)});
    // With no window open the actions are posted at once.
    if (m_depth == 0)
        runAfterLast();
}

void ModalRunner::runAfterLast() {
    // From the event loop, so that the code that opened the last window has finished with
    // what it holds before the action runs.
    const auto actions = std::exchange(m_afterLast, {});
    for (const auto &[context, action] : actions) {
        if (context)
            QTimer::singleShot(0, context.data(), action);
    }
}

ModalRunner::ExecGuard::ExecGuard(std::chrono::milliseconds limit)
    : m_timer(std::make_unique<QTimer>()) {
    m_timer->setSingleShot(true);
    // The timer is the context and belongs to the guard, so the lambda's this never outlives the
    // guard.
    QObject::connect(m_timer.get(), &QTimer::timeout, m_timer.get(),
                     [this] { closeModalWindows(); });
    m_timer->start(limit);
}

ModalRunner::ExecGuard::~ExecGuard() = default;

void ModalRunner::ExecGuard::closeModalWindows() {
    // Bounded: a window that refuses to close must not turn the guard into a hang itself.
    for (int attempt = 0; attempt < 32; ++attempt) {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // fired is set only when a modal window was really found.
        m_fired = true;
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    }
}
