#include "popups/ratePanel.h"

#include "platform/Device.h"
#include "popups/PromptCounters.h"

ratePanel::ratePanel(Stage& stage, Device& device, PromptCounters& counters)
    : PopUp(stage, "Popups/RateView"), m_device(device), m_counters(counters) {}

void ratePanel::rate() {
    m_device.openAddress(m_device.storePage());
    decline();
}

void ratePanel::decline() {
    m_counters.setRateNothanks();
    close();
}
