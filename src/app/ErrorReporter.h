#pragma once

#include <QObject>

class Analytics;
class Device;
class LocalStore;
struct UncaughtError;

/// Tells analytics of every uncaught error, and the product's server of an installation's first.
class ErrorReporter : public QObject {
public:
    ErrorReporter(Device& device, LocalStore& zvData, const Analytics& analytics);

private:
    void report(const UncaughtError& error);
    void errorSenderFunctions(const QString& text);

    Device& m_device;
    LocalStore& m_store;
    const Analytics& m_analytics;
};
