/*
 * Events are delivered through notify, which runs Qt's own delivery under guard. What guard
 * catches is described as plain data and emitted as a signal, so one failing handler does not end
 * the event loop. Only exceptions derived from std::exception are caught.
 */
#include "platform/GuardedApplication.h"

#include <QMetaMethod>
#include <cxxabi.h>
#include <memory>
#include <system_error>

namespace {

QString typeName(const std::exception& error) {
    // The demangled name comes from malloc, hence the free as deleter.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, nullptr), &std::free);
    // Keeps what follows the last "::", so "std::bad_alloc" becomes "bad_alloc".
    return QString::fromLatin1(name.get()).section("::", -1);
}

UncaughtError describe(const std::exception& error) {
    const auto* systemError = dynamic_cast<const std::system_error*>(&error);
    return {.number = systemError ? systemError->code().value() : 0,
            .name = typeName(error) + "()",
            .message = QString::fromUtf8(error.what())};
}

} // namespace

GuardedApplication* GuardedApplication::instance() {
    return qobject_cast<GuardedApplication*>(QCoreApplication::instance());
}

void GuardedApplication::guard(const std::function<void()>& task) {
    try {
        task();
    } catch (const std::exception& error) {
        GuardedApplication* application = instance();
        if (!application ||
            !application->isSignalConnected(QMetaMethod::fromSignal(&GuardedApplication::uncaughtError)))
            throw;
        emit application->uncaughtError(describe(error));
    }
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    // Stays false when the delivery throws, so the event then counts as not handled.
    bool handled = false;
    const auto deliver = [&] { handled = QGuiApplication::notify(receiver, event); };
    guard(std::ref(deliver));
    return handled;
}
