#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// The main window's pictures (resources/mainwindow.qrc), reachable from a static library.
class MainWindowResources {
public:
    // Registers the compiled-in resources; cheap to call again.
    static void ensureLoaded();
    // Renders ":/mainwindow/icons/<path>.svg" at size, sharp on high-density screens; a null
    // pixmap when there is no such picture.
    static QPixmap picture(const QString &path, const QSize &size, qreal devicePixelRatio = 1.0);
    // A tool bar picture ("toolbar/<name>") as an icon of the given side, with a sharp
    // double-density version.
    static QIcon toolBarIcon(const QString &name, int side);
};
