#pragma once

#include <QWidget>

class QLabel;
class QTimer;

// A desktop alert that fades in at the screen's corner, stays a moment and frees itself.
class TfrmPopupAlert : public QWidget {
    Q_OBJECT

public:
    struct Timing {
        int fadeInStepMs = 25;
        int fadeInSteps = 10;
        int shownMs = 3000;
        int fadeOutStepMs = 50;
        int fadeOutSteps = 10;
    };
    enum class Phase { NotStarted, FadingIn, Shown, FadingOut, Finished };
    Q_ENUM(Phase)

    // The owner keeps the alert until it has run; it is shown on the owner's screen.
    TfrmPopupAlert(const QString &text, const QString &count, QWidget *owner);
    TfrmPopupAlert(const QString &text, const QString &count, QWidget *owner, Timing timing);

    // Places the alert in the corner of the available screen area and starts its run.
    void start();
    Phase phase() const { return m_phase; }
    // Where the alert goes: the bottom-right corner of the available area.
    static QPoint cornerPosition(const QRect &availableArea, const QSize &size);

    QLabel *lblBaslik;
    QLabel *imgUyari;
    QLabel *lblMesaj;

signals:
    void clicked();
    void phaseChanged(TfrmPopupAlert::Phase phase);
    // The run is over; the alert is deleted next.
    void finished();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void step();
    void enterPhase(Phase phase);
    void finish();

    Timing m_timing;
    QTimer *m_timer;
    Phase m_phase = Phase::NotStarted;
    int m_step = 0;
};
