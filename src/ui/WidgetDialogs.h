#pragma once

#include "NameOnlyFileIconProvider.h"
#include "core/Dialogs.h"

#include <memory>

class ModalRunner;
class QWidget;

// The dialogs as the user sees them, on top of the active window, shown through ModalRunner.
class WidgetDialogs : public Dialogs {
public:
    // Shows through a runner of its own that never dims the screen.
    WidgetDialogs();
    // Shows through the application's runner, which must outlive this object.
    explicit WidgetDialogs(ModalRunner &runner);
    ~WidgetDialogs() override;
    WidgetDialogs(const WidgetDialogs &) = delete;
    WidgetDialogs &operator=(const WidgetDialogs &) = delete;

    void uyari(const QString &text, int kind) override;
    bool sorgu(const QString &text) override;
    void systemMessage(const QString &caption, const QString &text, SystemIcon icon) override;
    void openUrl(const QString &address) override;
    QString saveFileName(const QString &caption, const QString &filter,
                         const QString &defaultSuffix) override;

    ModalRunner &runner() const { return *m_runner; }

private:
    static QWidget *parentWindow();

    std::unique_ptr<ModalRunner> m_ownRunner;
    ModalRunner *m_runner;
    NameOnlyFileIconProvider m_iconProvider;
};
