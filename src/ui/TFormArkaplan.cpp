#include "TFormArkaplan.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

namespace {
// Out of 255: dark enough to push the work area back, light enough to still read it.
constexpr int backgroundAlpha = 100;
} // namespace

TFormArkaplan::TFormArkaplan(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FormArkaplan"));
    // It only dims: it must not take the keyboard from the window the user is in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    QPalette dark = palette();
    dark.setColor(QPalette::Window, Qt::black);
    setPalette(dark);
    setWindowOpacity(backgroundAlpha / 255.0);
}

void TFormArkaplan::showBehindModal() {
    const QWidget *active = QApplication::activeWindow();
    QScreen *screen = active ? active->screen() : QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(screen->geometry());
    showMaximized();
    raise();
}

void TFormArkaplan::hideAfterModal() {
    hide();
}
