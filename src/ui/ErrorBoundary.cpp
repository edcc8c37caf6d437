/*
 * Runs the operation and hands an exception of any type to the session with the sender's class,
 * returning whether it finished.
 */
#include "ErrorBoundary.h"

#include "Session.h"

namespace ErrorBoundary {

bool run(Session &session, const QString &senderClassName,
         const std::function<void()> &operation) {
    try {
        operation();
        return true;
    } catch (...) {
        session.handleError(std::current_exception(), senderClassName);
        return false;
    }
}

} // namespace ErrorBoundary
