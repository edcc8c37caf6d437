#pragma once

#include <QWidget>

class QLabel;

// The small "please wait" window shown while the program is busy on the user's behalf.
class TfrmPreloader : public QWidget {
    Q_OBJECT

public:
    explicit TfrmPreloader(QWidget *parent = nullptr);

    // Shows the window and paints it before returning, so it is on screen before a long
    // operation that keeps the event loop from running.
    void showNow();
    void hideNow();

    QLabel *lblBekle;
};
