#pragma once

#include <QString>

// The one door through which the program shows a message or asks a question, so that tests
// can answer it and production can show its own windows.
class Dialogs {
public:
    // Kinds of the warning window: 0 positive, 1 attention, 2 warning; any other shows no
    // picture.
    enum UyariKind { Olumlu = 0, Dikkat = 1, Uyari = 2 };
    enum class SystemIcon { Error, Warning, Information };

    virtual ~Dialogs() = default;

    // The program's own warning window with one message.
    virtual void uyari(const QString &text, int kind) = 0;
    // The confirmation window "Onay": true only when the answer is "Evet".
    virtual bool sorgu(const QString &text) = 0;
    // The operating system's own message box, for the few places that do not use the
    // program's windows.
    virtual void systemMessage(const QString &caption, const QString &text, SystemIcon icon) = 0;
    // Asks where to save a file. filter is in Qt's form ("HTML (*.html)"); a name typed
    // without an extension gets defaultSuffix. Empty when the user cancels.
    virtual QString saveFileName(const QString &caption, const QString &filter,
                                 const QString &defaultSuffix) = 0;
    // Opens a web address in the system's browser, outside the program.
    virtual void openUrl(const QString &address) = 0;
};
