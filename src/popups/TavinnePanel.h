/*
 * Declares a pop-up whose two invokable methods both end in closeBy(). It holds only references to
 * its device, analytics and counters, which must outlive it.
 */
#pragma once

#include "core/PopUp.h"

class Analytics;
class Device;
class PromptCounters;

/// Promotes the maker's other app.
class TavinnePanel : public PopUp {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    TavinnePanel(Stage& stage, Device& device, const Analytics& analytics, PromptCounters& counters);

    Q_INVOKABLE void getTheApp();
    Q_INVOKABLE void closeIt() { closeBy("CLOSE"); }

private:
    void closeBy(const QString& action);

    Device& m_device;
    const Analytics& m_analytics;
    PromptCounters& m_counters;
};
