#pragma once

#include "core/Dialogs.h"

class QWidget;

// The dialogs as the user sees them, on top of the active window.
class WidgetDialogs : public Dialogs {
public:
    void uyari(const QString &text, int kind) override;
    bool sorgu(const QString &text) override;
    void systemMessage(const QString &caption, const QString &text, SystemIcon icon) override;
    QString saveFileName(const QString &caption, const QString &filter,
                         const QString &defaultSuffix) override;

private:
    static QWidget *parentWindow();
};
