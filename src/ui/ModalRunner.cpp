#include "ModalRunner.h"

#include "TFormArkaplan.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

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
        QPointer<TFormArkaplan> background;
        bool counted = false;
        explicit Dimmer(ModalRunner &owner) : runner(owner) {
            if (!runner.dimming())
                return;
            counted = true;
            background = runner.m_background;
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

    if (dialog.windowTitle().isEmpty())
        dialog.setWindowTitle(m_programTitle);
    if (m_interceptor)
        return m_interceptor(dialog);
    return dialog.exec();
}

ModalRunner::ExecGuard::ExecGuard(std::chrono::milliseconds limit)
    : m_timer(std::make_unique<QTimer>()) {
    m_timer->setSingleShot(true);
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
        m_fired = true;
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    }
}
