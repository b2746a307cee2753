/*
 * Each tracking method sends one named call with its arguments by position and ignores the
 * returned value, so a caller never learns whether anything was recorded.
 */
#pragma once

#include "platform/ExtensionWrapper.h"

/// The analytics extension of either platform. Analytics never disturb the application: a failing call has no effect.
class GATracker : public ExtensionWrapper {
public:
    static constexpr QLatin1String androidId{"com.quzo.android.gatracker"};
    static constexpr QLatin1String iosId{"com.zolvani.nativegatracker"};

    GATracker(ExtensionBridge& bridge, const QString& id) : ExtensionWrapper(bridge, id) {}

    void startNewSession(const QString& accountID, bool isDebug = false, int interval = 20) const {
        // The interval goes before isDebug, the reverse of the parameters above.
        call("startNewSession", {accountID, interval, isDebug});
    }
    void stopSession() const { call("stopSession"); }
    void trackPageView(const QString& uri) const { call("trackPageView", {uri}); }
    void trackEvent(const QString& category, const QString& action, const QString& label = {}, int value = -1) const {
        // Four arguments are sent even when the defaults are used: trackEvent("a", "b") passes
        // "a", "b", an empty label and -1.
        call("trackEvent", {category, action, label, value});
    }
    void trackException(const QString& e) const { call("trackException", {e}); }
};
