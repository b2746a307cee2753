/*
 * Opens the busy indicator and emits its signal a little later, on each request, even when already
 * open.
 */
#include "popups/ProgressPanel.h"

#include "platform/Clock.h"

ProgressPanel::ProgressPanel(Stage& stage) : PopUp(stage, "Popups/ProgressView") {}

void ProgressPanel::show(const QString& text, Progress progress) {
    if (!isOpen()) {
        m_text = text;
        m_busyVisibility = progress.spinner;
    }
    open();
    after(this, 50, [this] { emit progresspanelopen(); });
}
