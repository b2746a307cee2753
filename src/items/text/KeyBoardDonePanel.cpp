/*
 * Holds one entry while its wording is typed, and calls the entry's done with the text only on
 * Done.
 */
#include "items/text/KeyBoardDonePanel.h"

#include "platform/Device.h"

KeyBoardDonePanel::KeyBoardDonePanel(Stage& stage, const Device& device)
    : PopUp(stage, "Items/text/KeyBoardDonePanelView") {
    connect(&device, &Device::softKeyboardDeactivate, this, &KeyBoardDonePanel::cancelbutton_clickHandler);
}

void KeyBoardDonePanel::openFor(TextEntry entry) {
    if (isOpen())
        return;
    // Set before opening, because the view is told to read the entry by opened.
    m_entry = std::move(entry);
    m_typed = m_entry.text;
    open();
}

void KeyBoardDonePanel::doneButton_clickHandler(const QString& text) {
    close();
    m_entry.done(text);
}
