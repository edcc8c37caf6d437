#pragma once

#include "ErrorInfo.h"

#include <QApplication>
#include <functional>

// The application object. Every event and slot runs inside notify(), so an error that no
// operation caught ends up here and is handed to the program-wide handler instead of ending
// the program.
class VelmoraApplication : public QApplication {
    Q_OBJECT

public:
    VelmoraApplication(int &argc, char **argv);

    // Qt's own texts (standard buttons, context menus of the text fields, the file dialog) in
    // Turkish, from the translations installed with Qt. False when they are not installed: the
    // program then runs with Qt's English texts.
    static bool installQtTranslations(QCoreApplication &application);

    void setErrorHandler(std::function<void(const ErrorInfo &)> handler);
    // Hands an error caught outside the event loop to the same handler.
    void reportError(std::exception_ptr error, const QString &senderClassName);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    std::function<void(const ErrorInfo &)> m_handler;
};
