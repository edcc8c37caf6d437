/*
 * Loads and renders the compiled-in interface resources: a one-time registration, SVG icons
 * rendered into pixmaps at the screen's pixel density, PNG decoding from a stream, raw resource
 * bytes, and the shared white bottom panel. picture and GetResourceAsPointer call ensureLoaded
 * themselves, so their callers need no set-up step.
 */
#include "UiResources.h"

#include "core/AppError.h"

#include <QFile>
#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerUiResources() {
    Q_INIT_RESOURCE(ui);
}

void UiResources::ensureLoaded() {
    // The function-local static runs the lambda once per process, and C++11 guarantees this is
    // thread-safe, so registration happens only on the first call.
    static const bool loaded = [] {
        registerUiResources();
        return true;
    }();
    Q_UNUSED(loaded);
}

QPixmap UiResources::picture(const QString &name, const QSize &size, qreal devicePixelRatio) {
    ensureLoaded();
    return renderSvg(QStringLiteral(":/ui/icons/%1.svg").arg(name), size, devicePixelRatio);
}

QPixmap UiResources::renderSvg(const QString &resourcePath, const QSize &size,
                               qreal devicePixelRatio) {
    QSvgRenderer renderer(resourcePath);
    if (!renderer.isValid() || size.isEmpty())
        return {};
    // A ratio of zero or less falls back to 1. The pixmap holds size × ratio device pixels, for
    // example 48×48 at ratio 2 gives 96×96; setDevicePixelRatio below makes it lay out as 48×48
    // again.
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QPixmap pixmap(size * ratio);
    // Starting from transparent keeps every area the SVG does not paint see-through.
    pixmap.fill(Qt::transparent);
    {
        // The painter lives in its own scope, so painting has ended before the pixmap gets its
        // ratio and is returned.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QWidget *UiResources::bottomPanel(QWidget *parent, const QRect &geometry) {
    auto *panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("pnlAlt"));
    panel->setGeometry(geometry);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    return panel;
}

QImage UiResources::PNGLoadImage(QIODevice &stream) {
    // A closed stream, or a sequential stream that cannot seek, gives an empty image here.
    if (!stream.isOpen() || !stream.seek(0))
        return {};
    QImage image;
    if (!image.loadFromData(stream.readAll(), "PNG"))
        return {};
    return image;
}

QByteArray UiResources::GetResourceAsPointer(const QString &name, const QString &type) {
    ensureLoaded();
    QFile resource(QStringLiteral(":/") + type + u'/' + name);
    // Throws rather than returning empty bytes, so a missing resource is reported with its type
    // and name.
    if (!resource.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Kaynak bulunamadı: ") + type + u'/' + name);
    const QByteArray bytes = resource.readAll();
    if (bytes.isEmpty())
        throw AppError(QStringLiteral("Kaynak boş: ") + type + u'/' + name);
    return bytes;
}
