/*
 * Asks for a picture's title in a field that stands on the soft keyboard, and takes the keyboard's
 * going away as a cancellation.
 */
#include "sharing/TagsWithKeyboardPanel.h"

#include "sharing/SoftKeyboard.h"

TagsWithKeyboardPanel::TagsWithKeyboardPanel(Stage& stage, const Device& device)
    : PopUp(stage, "Sharing/TagsWithKeyboardView"), m_device(device) {
    connect(&device, &Device::softKeyboardActivate, this, &TagsWithKeyboardPanel::activateKeyboard);
}

void TagsWithKeyboardPanel::doneButton_clickHandler(const QString& title) {
    close();
    emit submitted(title);
}

void TagsWithKeyboardPanel::activateKeyboard() {
    // Only from now on: the keyboard of an earlier field may still have been going away.
    connect(&m_device, &Device::softKeyboardDeactivate, this, &TagsWithKeyboardPanel::cancelbutton_clickHandler,
            Qt::UniqueConnection);
    m_placing.start(keyboardSettleMs, [this] {
        m_fieldBottom = keyboardTop(m_device, stage().gLength().applicationHeight);
        emit fieldBottomChanged();
    });
}
