/*
 * Registers the mainwindow resource bundle once and renders its SVG icons through UiResources.
 */
#include "MainWindowResources.h"

#include "ui/UiResources.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerMainWindowResources() {
    Q_INIT_RESOURCE(mainwindow);
}

void MainWindowResources::ensureLoaded() {
    // A function-local static initialiser, so the registration runs only on the first call, even
    // when called from several threads.
    static const bool loaded = [] {
        registerMainWindowResources();
        return true;
    }();
    Q_UNUSED(loaded);
}

QPixmap MainWindowResources::picture(const QString &path, const QSize &size,
                                     qreal devicePixelRatio) {
    ensureLoaded();
    return UiResources::renderSvg(QStringLiteral(":/mainwindow/icons/%1.svg").arg(path), size,
                                  devicePixelRatio);
}

QIcon MainWindowResources::toolBarIcon(const QString &name, int side) {
    const QString path = QStringLiteral("toolbar/") + name;
    QIcon icon;
    // Renders at ratios 1 and 2; null pixmaps are skipped, so a missing picture gives an empty
    // icon.
    for (qreal ratio : {1.0, 2.0}) {
        const QPixmap pixmap = picture(path, QSize(side, side), ratio);
        if (!pixmap.isNull())
            icon.addPixmap(pixmap);
    }
    return icon;
}
