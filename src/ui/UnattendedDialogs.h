#pragma once

#include "core/Dialogs.h"

#include <QString>

// Dialogs for runs without a person at the screen (automation, documentation pictures): every
// message is acknowledged, every question answered "no", every file question cancelled, and
// each is written as one line to a file so that the run can be checked afterwards.
class UnattendedDialogs : public Dialogs {
public:
    explicit UnattendedDialogs(QString logFilePath);

    void uyari(const QString &text, int kind) override;
    bool sorgu(const QString &text) override;
    void systemMessage(const QString &caption, const QString &text, SystemIcon icon) override;
    void openUrl(const QString &address) override;
    QString saveFileName(const QString &caption, const QString &filter,
                         const QString &defaultSuffix) override;

private:
    void record(const QString &line) const;

    QString m_logFilePath;
};
