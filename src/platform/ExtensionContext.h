#pragma once

#include "platform/StatusEvent.h"

#include <QVariant>

/// The device's side of a native extension: it takes calls by name.
class ExtensionContext {
public:
    using Answer = std::function<void(const StatusEvent&)>;

    virtual ~ExtensionContext() = default;

    /// Returns a value at once, or keeps `answer` for the call's status events. Throws when the call fails.
    virtual QVariant call(const QString& name, const QVariantList& arguments, const Answer& answer) = 0;
};

/// Opens native extensions by their id.
class ExtensionBridge {
public:
    virtual ~ExtensionBridge() = default;

    /// Null when the extension cannot be opened. The context stays the bridge's.
    virtual ExtensionContext* extension(const QString& id) = 0;
};
