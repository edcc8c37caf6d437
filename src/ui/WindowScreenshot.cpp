#include "WindowScreenshot.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

bool WindowScreenshot::save(QWidget *window, const QString &fileName) {
    if (!window)
        return false;
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    return window->grab().save(fileName, "PNG");
}

void WindowScreenshot::takeAndQuit(QWidget *window, const QString &fileName) {
    QPointer<QWidget> guarded(window);
    // A zero-time timer runs after the pending show, layout and paint events.
    QTimer::singleShot(0, qApp, [guarded, fileName] {
        QApplication::processEvents();
        // A modal window on top (the login, say) is what the user sees.
        QWidget *modal = QApplication::activeModalWidget();
        const bool saved = save(modal ? modal : guarded.data(), fileName);
        QApplication::exit(saved ? 0 : 1);
    });
}
