#pragma once

#include "platform/ExtensionContext.h"

/// The application's side of a native extension. No call throws, and none needs the extension to be opened first.
class ExtensionWrapper {
public:
    /// Whether the device has the extension at all.
    bool isAvailable() const { return m_bridge.extension(m_id) != nullptr; }

protected:
    ExtensionWrapper(ExtensionBridge& bridge, QString id) : m_bridge(bridge), m_id(std::move(id)) {}

    /// The call's value, which is invalid when the call fails.
    QVariant call(const QString& name, const QVariantList& arguments = {}) const;
    /// A call that is answered later: with "ERROR" when it fails, with `whenMissing` when there is no extension.
    void ask(const QString& name, const QVariantList& arguments, const ExtensionContext::Answer& answer,
             const QString& whenMissing = Status::error) const;

private:
    QVariant send(const QString& name, const QVariantList& arguments, const ExtensionContext::Answer& answer,
                  const QString& whenMissing) const;

    ExtensionBridge& m_bridge;
    QString m_id;
};
