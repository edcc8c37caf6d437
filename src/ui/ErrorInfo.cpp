/*
 * Turns a held exception into a class name and a message by rethrowing it and catching it by type.
 */
#include "ErrorInfo.h"

#include "core/AppError.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace {

QString readableTypeName(const std::type_info &type) {
    int status = 0;
    // The demangled buffer is allocated with malloc, hence std::free; when demangling fails the
    // raw name from type_info is used.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return QString::fromLatin1(status == 0 && name ? name.get() : type.name());
}

} // namespace

ErrorInfo ErrorInfo::fromException(std::exception_ptr error, const QString &senderClassName) {
    ErrorInfo info;
    info.senderClassName = senderClassName;
    try {
        std::rethrow_exception(error);
    } catch (const AppError &appError) {
        info.className = readableTypeName(typeid(appError));
        info.message = appError.message();
    } catch (const std::exception &standard) {
        info.className = readableTypeName(typeid(standard));
        info.message = QString::fromLocal8Bit(standard.what());
    } catch (...) {
        // Anything that is neither an AppError nor a std::exception gets a fixed name and text.
        info.className = QStringLiteral("UnknownError");
        info.message = QStringLiteral("Bilinmeyen hata");
    }
    return info;
}
