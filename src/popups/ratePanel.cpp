/*
 * Sends both answers through decline(), which records the refusal and closes the panel; rate()
 * tries the store page before that and reports a failure after it, by a toast.
 */
#include "popups/ratePanel.h"

#include "core/Shell.h"
#include "platform/Device.h"
#include "popups/PromptCounters.h"

ratePanel::ratePanel(Stage& stage, Device& device, PromptCounters& counters, Shell& shell)
    : PopUp(stage, "Popups/RateView"), m_device(device), m_counters(counters), m_shell(shell) {}

void ratePanel::rate() {
    const QUrl page = m_device.storePage();
    const bool isOpened = m_device.openAddress(page);
    decline();
    // Tested first, so that an empty address gets its own message and not the general one.
    if (page.isEmpty())
        m_shell.openToast("no_store_page_is_set_up");
    else if (!isOpened)
        m_shell.openToast("error_try_again");
}

void ratePanel::decline() {
    m_counters.setRateNothanks();
    close();
}
