#include "StartupResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerStartupResources() {
    Q_INIT_RESOURCE(startup);
}

void StartupResources::ensureLoaded() {
    static const bool loaded = [] {
        registerStartupResources();
        return true;
    }();
    Q_UNUSED(loaded);
}
