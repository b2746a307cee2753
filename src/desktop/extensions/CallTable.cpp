/*
 * Dispatches an extension's calls by name: query, fact, action and ignore all end in one hash of
 * handlers, and call looks the name up and runs what it finds. A later registration of a name
 * replaces the earlier one.
 */
#include "desktop/extensions/CallTable.h"

#include <stdexcept>

QVariant CallTable::call(const QString& name, const QVariantList& arguments, const Answer& answer) {
    const auto handler = m_handlers.constFind(name);
    // An unknown name is an error, so a call that does nothing must still be registered, for
    // instance through ignore.
    if (handler == m_handlers.cend())
        throw std::invalid_argument("The extension has no call " + name.toStdString());
    return (*handler)({arguments, answer});
}

QImage CallTable::Call::picture(int index) const {
    auto image = arguments.value(index).value<QImage>();
    if (image.isNull())
        throw std::invalid_argument("The call has no picture");
    return image;
}

void CallTable::query(const QString& name, const std::function<QVariant(const Call&)>& handler) {
    m_handlers.insert(name, handler);
}

void CallTable::fact(const QString& name, const QVariant& value) {
    query(name, [value](const Call&) { return value; });
}

void CallTable::action(const QString& name, std::function<void(const Call&)> handler) {
    // The invalid QVariant stands for "no value"; a result goes through the call's answer.
    query(name, [handler = std::move(handler)](const Call& call) {
        handler(call);
        return QVariant();
    });
}

void CallTable::ignore(const QStringList& names) {
    for (const QString& name : names)
        fact(name, {});
}

ExtensionContext::Answer answeringOkAs(const QString& code, const ExtensionContext::Answer& answer) {
    // Both values are captured by copy, because the status may arrive long after this function has
    // returned.
    return [code, answer](const StatusEvent& status) {
        answer(status.isOk() ? StatusEvent{code, status.level} : status);
    };
}
