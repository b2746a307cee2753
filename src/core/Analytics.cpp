/*
 * Forwards usage reports to the device's tracker, choosing the account by platform when a session
 * starts.
 */
#include "core/Analytics.h"

#include "platform/Device.h"

void Analytics::GaTrackerStart() const {
    constexpr int dispatchInterval = 45;
    const Config& config = m_device.config();
    const QString& account = m_device.profile().isIOS() ? config.iosAnalyticsId : config.androidAnalyticsId;
    m_device.tracker().startNewSession(account, false, dispatchInterval);
    // Follows the session start, which hands the tracker its account.
    GaTackerPageView("DASHBOARD");
}

void Analytics::GaTackerPageView(const QString& name) const {
    m_device.tracker().trackPageView(name);
}

void Analytics::GaTrackerEvent(const QString& category, const QString& label, const QString& action) const {
    m_device.tracker().trackEvent(category, action, label);
}

void Analytics::GaTrackException(const QString& text) const {
    // Longer texts lose their tail: of 120 characters the first 99 are sent.
    constexpr int longestText = 99;
    if (!m_device.profile().isIOS())
        m_device.tracker().trackException(text.left(longestText));
}
