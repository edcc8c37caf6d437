#pragma once

#include "core/Dialogs.h"

#include <QList>
#include <QQueue>

// Dialogs for tests: records every message with its kind and answers questions from a queue.
// A question with no answer queued is recorded as unexpected and answered "no".
class ScriptedDialogs : public Dialogs {
public:
    enum class Shown { Uyari, Sorgu, System, SaveFile, Browser };
    struct Message {
        Shown shown;
        QString text;
        int kind = 0;    // warning-window kind, or the SystemIcon as a number
        QString caption; // system message box only
    };

    void uyari(const QString &text, int kind) override;
    bool sorgu(const QString &text) override;
    void systemMessage(const QString &caption, const QString &text, SystemIcon icon) override;
    QString saveFileName(const QString &caption, const QString &filter,
                         const QString &defaultSuffix) override;
    // Recorded as a message whose text is the address.
    void openUrl(const QString &address) override;

    void answer(bool yes) { m_answers.enqueue(yes); }
    // The next save question is answered with this path; an empty one cancels.
    void answerFileName(const QString &path) { m_fileNames.enqueue(path); }
    const QList<Message> &messages() const { return m_messages; }
    QStringList texts() const;
    bool hadUnexpectedQuestion() const { return m_unexpectedQuestion; }
    int pendingAnswers() const { return int(m_answers.size()); }
    void clear();

private:
    QList<Message> m_messages;
    QQueue<bool> m_answers;
    QQueue<QString> m_fileNames;
    bool m_unexpectedQuestion = false;
};
