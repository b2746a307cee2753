#pragma once

#include <QString>

class Device;

/// Usage reports, sent through the platform's tracker.
class Analytics {
public:
    explicit Analytics(const Device& device) : m_device(device) {}

    void GaTrackerStart() const;
    void GaTackerPageView(const QString& name) const;
    /// The label comes before the action here, and after it on the wire.
    void GaTrackerEvent(const QString& category, const QString& label, const QString& action) const;
    /// Not on iOS.
    void GaTrackException(const QString& text) const;

private:
    const Device& m_device;
};
