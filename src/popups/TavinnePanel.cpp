/*
 * Carries out the promotion's buttons: each press is reported to analytics under its action and
 * closes the panel, and getting the app also stops the promotion from coming up again.
 */
#include "popups/TavinnePanel.h"

#include "core/Analytics.h"
#include "platform/Device.h"
#include "popups/PromptCounters.h"

TavinnePanel::TavinnePanel(Stage& stage, Device& device, const Analytics& analytics, PromptCounters& counters)
    : PopUp(stage, "Popups/TavinneView"), m_device(device), m_analytics(analytics), m_counters(counters) {}

void TavinnePanel::getTheApp() {
    m_device.openAddress(m_device.config().promotedAppLink);
    m_counters.endPromotion();
    closeBy("GET_THE_APP");
}

void TavinnePanel::closeBy(const QString& action) {
    m_analytics.GaTrackerEvent("TAVINNE", "BUTTON", action);
    close();
}
