#pragma once

#include "platform/ExtensionContext.h"

/// Provides the calls of `GATracker`, and sends nothing anywhere: each call is one line of a local file, a JSON array
/// of the time, the call's name and its arguments. A full file takes the place of the one before it.
class AnalyticsLog : public ExtensionContext {
public:
    static constexpr qint64 sizeLimit = 256 * 1024;

    explicit AnalyticsLog(QString path) : m_path(std::move(path)) {}

    QVariant call(const QString& name, const QVariantList& arguments, const Answer& answer) override;

private:
    QString m_path;
};
