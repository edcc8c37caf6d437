/*
 * Turns Enter into focus movement through one event filter set on a window and on its children.
 * install() makes the filter a child of the window; eventFilter() takes Enter away from the
 * watched widget and either clicks a focused push button or moves the focus to nextControl(),
 * which walks the focus chain.
 */
#include "EnterKeyNavigation.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

EnterKeyNavigation::EnterKeyNavigation(QWidget *window) : QObject(window), m_window(window) {}

EnterKeyNavigation *EnterKeyNavigation::install(QWidget *window) {
    auto *filter = new EnterKeyNavigation(window);
    window->installEventFilter(filter);
    for (QWidget *child : window->findChildren<QWidget *>())
        child->installEventFilter(filter);
    return filter;
}

QWidget *EnterKeyNavigation::nextControl(QWidget *from) {
    QWidget *window = from->window();
    // The walk ends when it comes back to from, so a chain with no other candidate cannot loop.
    for (QWidget *next = from->nextInFocusChain(); next && next != from;
         next = next->nextInFocusChain()) {
        const bool takesTab = (next->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
        // The window itself is skipped even when it would take Tab.
        if (takesTab && next->isEnabled() && next->isVisibleTo(window) && next != window)
            return next;
    }
    return from;
}

bool EnterKeyNavigation::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // Any modifier besides the keypad one, Shift+Enter for example, lets the key through
    // unchanged.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        button->click();
        return true;
    }
    // The window itself sees the key only from a control added after install().
    QWidget *focus = widget == m_window ? m_window->focusWidget() : widget;
    // Consumed even when nothing has the focus, so the key still never reaches a default button.
    if (!focus || focus == m_window)
        return true;
    nextControl(focus)->setFocus(Qt::TabFocusReason);
    return true;
}
