#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

class QIODevice;
class QImage;
class QWidget;

// The pictures the shared windows draw (resources/ui.qrc), reachable from a static library.
class UiResources {
public:
    // Registers the compiled-in resources; a static library's resources are only linked in
    // and registered when something calls this. Cheap to call again.
    static void ensureLoaded();
    // Renders the SVG picture ":/ui/icons/<name>.svg" at size, sharp on high-density screens.
    // A null pixmap when there is no such picture.
    static QPixmap picture(const QString &name, const QSize &size, qreal devicePixelRatio = 1.0);
    // Renders any SVG resource at size; a null pixmap when it is missing or unreadable.
    static QPixmap renderSvg(const QString &resourcePath, const QSize &size,
                             qreal devicePixelRatio = 1.0);
    // A PNG picture from a stream, read from its start; a stream that cannot be rewound or
    // read gives an empty picture, never an error.
    static QImage PNGLoadImage(QIODevice &stream);
    // The bytes of a compiled-in resource ":/<type>/<name>"; a missing or empty resource
    // throws AppError.
    static QByteArray GetResourceAsPointer(const QString &name, const QString &type);
    // The white button strip at the bottom of the warning and confirmation windows.
    static QWidget *bottomPanel(QWidget *parent, const QRect &geometry);
};
