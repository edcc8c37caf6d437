/*
 * Records each dialog call as a Message, in call order, and answers questions from queues the test
 * fills beforehand: sorgu takes from the yes/no queue, saveFileName from the file-name queue.
 */
#include "ScriptedDialogs.h"

void ScriptedDialogs::uyari(const QString &text, int kind) {
    m_messages.append({Shown::Uyari, text, kind, {}});
}

bool ScriptedDialogs::sorgu(const QString &text) {
    m_messages.append({Shown::Sorgu, text, 0, {}});
    // An empty queue marks the question as unexpected and answers no.
    if (m_answers.isEmpty()) {
        m_unexpectedQuestion = true;
        return false;
    }
    return m_answers.dequeue();
}

void ScriptedDialogs::systemMessage(const QString &caption, const QString &text, SystemIcon icon) {
    m_messages.append({Shown::System, text, static_cast<int>(icon), caption});
}

QString ScriptedDialogs::saveFileName(const QString &caption, const QString &filter,
                                      const QString &defaultSuffix) {
    // Filter and default suffix are joined into one text, e.g. "*.csv" and "csv" give "*.csv|csv".
    m_messages.append({Shown::SaveFile, filter + u'|' + defaultSuffix, 0, caption});
    if (m_fileNames.isEmpty()) {
        m_unexpectedQuestion = true;
        // With no path queued the empty answer cancels, like pressing Cancel.
        return {};
    }
    return m_fileNames.dequeue();
}

void ScriptedDialogs::openUrl(const QString &address) {
    m_messages.append({Shown::Browser, address, 0, {}});
}

QStringList ScriptedDialogs::texts() const {
    QStringList result;
    for (const Message &message : m_messages)
        result.append(message.text);
    return result;
}

// Queued answers are dropped too, so each test starts without leftovers.
void ScriptedDialogs::clear() {
    m_messages.clear();
    m_answers.clear();
    m_fileNames.clear();
    m_unexpectedQuestion = false;
}
