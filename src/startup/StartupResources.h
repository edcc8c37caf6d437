#pragma once

#include <QString>

// The pictures of the start-up windows (resources/startup.qrc), reachable from a static library.
class StartupResources {
public:
    // Registers the compiled-in resources; cheap to call again.
    static void ensureLoaded();
    // The built-in login picture, a JPEG.
    static QString loginPicturePath() { return QStringLiteral(":/startup/giris_jpg"); }
};
