#pragma once

#include "core/Dialogs.h"

#include <QApplication>

// What every widget benchmark needs: one application object on the offscreen platform (unless
// the caller chose a platform), and message windows that nobody reads.
namespace bench {

inline QApplication &application() {
    static int argc = 1;
    static char name[] = "velmora-bench";
    static char *argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

class SilentDialogs : public Dialogs {
public:
    void uyari(const QString &, int) override {}
    bool sorgu(const QString &) override { return false; }
    void systemMessage(const QString &, const QString &, SystemIcon) override {}
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }
    void openUrl(const QString &) override {}
};

} // namespace bench
