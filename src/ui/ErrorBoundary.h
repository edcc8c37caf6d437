#pragma once

#include <QString>
#include <functional>

class Session;

// Runs an operation that a user's action started and hands any error it raises to the
// program-wide handler, so that no error leaves the slot that started the operation.
namespace ErrorBoundary {
// False when the operation raised an error (it has been handed on).
bool run(Session &session, const QString &senderClassName, const std::function<void()> &operation);

// The same as a slot to connect a signal to.
inline std::function<void()> slot(Session &session, const QString &senderClassName,
                                  std::function<void()> operation) {
    return [&session, senderClassName, operation = std::move(operation)] {
        run(session, senderClassName, operation);
    };
}
} // namespace ErrorBoundary
