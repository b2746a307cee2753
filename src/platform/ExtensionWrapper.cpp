/*
 * Both ways of calling an extension meet in send, which looks the context up anew for each call
 * and turns a missing extension or a std::exception into a status event plus an invalid QVariant.
 * The plain call drops the events and keeps the value, while ask keeps the events and drops the
 * value.
 */
#include "platform/ExtensionWrapper.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(trace, "zolvani.extension", QtWarningMsg)
}

QVariant ExtensionWrapper::call(const QString& name, const QVariantList& arguments) const {
    return send(
        name, arguments, [](const StatusEvent&) {}, Status::error);
}

void ExtensionWrapper::ask(const QString& name, const QVariantList& arguments, const ExtensionContext::Answer& answer,
                           const QString& whenMissing) const {
    // Captures by copy, because the extension may answer long after ask has returned.
    const auto traced = [name, answer](const StatusEvent& status) {
        qCDebug(trace) << name << "answered" << status.code << status.level;
        answer(status);
    };
    send(name, arguments, traced, whenMissing);
}

QVariant ExtensionWrapper::send(const QString& name, const QVariantList& arguments,
                                const ExtensionContext::Answer& answer, const QString& whenMissing) const {
    try {
        if (ExtensionContext* context = m_bridge.extension(m_id))
            return context->call(name, arguments, answer);
        qCDebug(trace) << m_id << "cannot be opened";
        // This answer arrives while the call is still running, before send returns.
        answer({whenMissing});
    } catch (const std::exception& error) {
        qCDebug(trace) << name << "failed:" << error.what();
        answer({Status::error, error.what()});
    }
    return {};
}
