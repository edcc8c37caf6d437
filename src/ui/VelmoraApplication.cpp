#include "VelmoraApplication.h"

#include <QDebug>

VelmoraApplication::VelmoraApplication(int &argc, char **argv) : QApplication(argc, argv) {}

void VelmoraApplication::setErrorHandler(std::function<void(const ErrorInfo &)> handler) {
    m_handler = std::move(handler);
}

void VelmoraApplication::reportError(std::exception_ptr error, const QString &senderClassName) {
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
        return false;
    }
}
