#pragma once

#include "core/PopUp.h"
#include "platform/Clock.h"

class Device;

/// The title entry of an upload: one field that stands on the soft keyboard.
class TagsWithKeyboardPanel : public PopUp {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The line that the field stands on; 0 until the keyboard has come up.
    Q_PROPERTY(int fieldBottom MEMBER m_fieldBottom NOTIFY fieldBottomChanged)

public:
    TagsWithKeyboardPanel(Stage& stage, const Device& device);

    Q_INVOKABLE void doneButton_clickHandler(const QString& title);
    Q_INVOKABLE void cancelbutton_clickHandler() { close(); }

signals:
    void submitted(const QString& title);
    void fieldBottomChanged();

private:
    void activateKeyboard();

    const Device& m_device;
    int m_fieldBottom = 0;
    Delay m_placing;
};
