/*
 * Implements the application object. Qt's own texts are loaded in Turkish. Any exception that
 * escapes an event handler is caught in notify, turned into an ErrorInfo and passed to the handler
 * set by setErrorHandler. When no handler is set, the error is only logged as a warning.
 */
#include "VelmoraApplication.h"

#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

VelmoraApplication::VelmoraApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool VelmoraApplication::installQtTranslations(QCoreApplication &application) {
    // The interface is Turkish whatever the machine's language is set to.
    auto translator = std::make_unique<QTranslator>();
    // The translator stays in a unique_ptr until it has loaded, so a failed load frees it. On
    // success the application becomes its parent and owns it.
    if (!translator->load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    translator->setParent(&application);
    return QCoreApplication::installTranslator(translator.release());
}

void VelmoraApplication::setErrorHandler(std::function<void(const ErrorInfo &)> handler) {
    m_handler = std::move(handler);
}

void VelmoraApplication::reportError(std::exception_ptr error, const QString &senderClassName) {
    // The error is converted once, so the same info reaches either the handler or the warning.
    const ErrorInfo info = ErrorInfo::fromException(error, senderClassName);
    if (!m_handler) {
        qWarning().noquote() << info.className << ':' << info.message;
        return;
    }
    try {
        m_handler(info);
    } catch (...) {
        // The handler itself failed (a full disk, a broken window): say so and go on.
        qWarning().noquote() << "Hata işlenemedi:" << info.className << ':' << info.message;
    }
}

bool VelmoraApplication::notify(QObject *receiver, QEvent *event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportError(std::current_exception(),
                    receiver ? QString::fromLatin1(receiver->metaObject()->className())
                             : QString());
        // Returning false tells Qt the event was not handled, and the event loop goes on with the
        // next event.
        return false;
    }
}
