/*
 * Passes each uncaught error that the application signals to analytics, and reports one to the
 * server as well. A mark in the local store limits the server report to one.
 */
#include "app/ErrorReporter.h"

#include "core/Analytics.h"
#include "platform/Device.h"
#include "platform/GuardedApplication.h"

ErrorReporter::ErrorReporter(Device& device, LocalStore& zvData, const Analytics& analytics)
    : m_device(device), m_store(zvData), m_analytics(analytics) {
    connect(GuardedApplication::instance(), &GuardedApplication::uncaughtError, this, &ErrorReporter::report);
}

void ErrorReporter::report(const UncaughtError& error) {
    // The message may name the user's files, so it stays on this machine.
    qWarning("Uncaught %s: %s", qPrintable(error.name), qPrintable(error.message));
    // Holds only the number and the name, for example "1009, TypeError".
    const QString text = QString("%1, %2").arg(error.number).arg(error.name);
    m_analytics.GaTrackException(text);
    errorSenderFunctions(text);
}

void ErrorReporter::errorSenderFunctions(const QString& text) {
    if (m_store.contains("iserrortoserver"))
        return;
    // Set before the request goes out, so an error raised while sending causes no second report. A
    // report that fails to arrive is not repeated.
    m_store.set("iserrortoserver", 1);
    m_device.web().postForm(
        m_device.config().uploadUrl("mobile_error_logging.php"),
        {{"errq", text}, {"app_type", m_device.profile().APP_TYPE()}, {"app_version", ZOLVANI_VERSION}},
        {this, [](const WebAnswer&) {}});
}
