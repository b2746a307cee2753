import QtQuick
import Zolvani.Controls

// A label alone, like a link.
PushButton {
    id: button

    property color textColor: Theme.accentStrong
    property int fontSize: Theme.fontBody

    opacity: enabled ? 1 : Theme.disabledOpacity

    contentItem: Label {
        text: button.text
        color: button.textColor
        font.pixelSize: button.fontSize
        horizontalAlignment: Text.AlignHCenter
    }
}
