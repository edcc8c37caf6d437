#pragma once

#include <QObject>

class QWidget;

// Enter in a window moves the focus on to the next control, as the Tab key does, so that the
// forms can be filled in from the keyboard alone; on a push button that has the focus it
// presses that button. The key never reaches the window's default button otherwise.
class EnterKeyNavigation : public QObject {
    Q_OBJECT

public:
    // Watches window and every widget in it that exists now; the filter belongs to window.
    static EnterKeyNavigation *install(QWidget *window);

    // The control Enter moves to from `from`: the next one in the focus chain that takes the
    // focus by Tab and is shown and enabled within its window. from itself when there is none.
    static QWidget *nextControl(QWidget *from);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit EnterKeyNavigation(QWidget *window);

    QWidget *m_window;
};
