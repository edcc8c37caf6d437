#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

class QDialog;
class QObject;
class QTimer;
class TFormArkaplan;

// Shows the program's secondary windows modally; the one place that dims around them.
class ModalRunner {
public:
    // Called instead of QDialog::exec(); it returns what exec() would have.
    using Interceptor = std::function<int(QDialog &)>;

    // The application owns one and hands it to whoever opens windows (WidgetDialogs among
    // them); tests step in through the interceptor.
    ModalRunner() = default;
    ModalRunner(const ModalRunner &) = delete;
    ModalRunner &operator=(const ModalRunner &) = delete;

    // While enabled, background is shown behind every modal window and hidden after it.
    // The runner does not own background; it forgets it when it is destroyed.
    void setDimming(TFormArkaplan *background, bool enabled);
    bool dimming() const;

    // The program's title, for the windows that have no caption of their own (the warning
    // window): without it the system would title them with the executable's name.
    void setProgramTitle(const QString &title) { m_programTitle = title; }
    const QString &programTitle() const { return m_programTitle; }

    // For tests: an empty function goes back to the real exec().
    void setInterceptor(Interceptor interceptor) { m_interceptor = std::move(interceptor); }

    // Shows dialog modally and returns its result (QDialog::Accepted, Rejected or done()'s
    // code).
    int exec(QDialog &dialog);

    // How many windows are open through the runner at this moment (nested ones count).
    int depth() const { return m_depth; }
    // Rejects every window open through the runner, innermost first; their exec() calls
    // return as their loops unwind.
    void rejectAll();
    // Runs `action` from the event loop once no window is open through the runner any more
    // (at once when none is): what the windows still use stays alive until they are gone.
    // Nothing runs when `context` is gone by then.
    void afterLastWindow(QObject *context, std::function<void()> action);

    // For tests that run a real exec(): while armed, any modal window still open after the
    // limit is rejected (or closed), so a check that never answers cannot hang the suite.
    // fired() tells the test that it had to step in.
    class ExecGuard {
    public:
        explicit ExecGuard(std::chrono::milliseconds limit = std::chrono::seconds(10));
        ~ExecGuard();
        ExecGuard(const ExecGuard &) = delete;
        ExecGuard &operator=(const ExecGuard &) = delete;

        bool fired() const { return m_fired; }

    private:
        void closeModalWindows();

        std::unique_ptr<QTimer> m_timer;
        bool m_fired = false;
    };

private:
    void runAfterLast();

    QPointer<TFormArkaplan> m_background;
    bool m_dimmingEnabled = false;
    Interceptor m_interceptor;
    QString m_programTitle;
    // Nested modal windows share one background: shown by the outermost, hidden after it.
    int m_dimmedDepth = 0;
    int m_depth = 0;
    QList<QPointer<QDialog>> m_open;
    QList<std::pair<QPointer<QObject>, std::function<void()>>> m_afterLast;
};
