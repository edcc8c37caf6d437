#include "MainWindowResources.h"

#include <QPainter>
#include <QSvgRenderer>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerMainWindowResources() {
    Q_INIT_RESOURCE(mainwindow);
}

void MainWindowResources::ensureLoaded() {
    static const bool loaded = [] {
        registerMainWindowResources();
        return true;
    }();
    Q_UNUSED(loaded);
}

QPixmap MainWindowResources::picture(const QString &path, const QSize &size,
                                     qreal devicePixelRatio) {
    ensureLoaded();
    QSvgRenderer renderer(QStringLiteral(":/mainwindow/icons/%1.svg").arg(path));
    if (!renderer.isValid() || size.isEmpty())
        return {};
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QPixmap pixmap(size * ratio);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QIcon MainWindowResources::toolBarIcon(const QString &name, int side) {
    const QString path = QStringLiteral("toolbar/") + name;
    QIcon icon;
    for (qreal ratio : {1.0, 2.0}) {
        const QPixmap pixmap = picture(path, QSize(side, side), ratio);
        if (!pixmap.isNull())
            icon.addPixmap(pixmap);
    }
    return icon;
}
