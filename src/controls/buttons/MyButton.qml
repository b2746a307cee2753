import QtQuick
import Zolvani.Controls
import Zolvani.Core

// A button that shows only an icon, which turns toward blue while pressed; a white one stays white.
PushButton {
    id: button

    property alias sourceIcon: buttonIcon.source
    // In design pixels.
    property real sourceHeight: 44
    // Replaces the icon's own colour, for a button on a dark ground.
    property alias iconColor: buttonIcon.color

    implicitWidth: Metrics.topMenuHeight
    implicitHeight: Metrics.topMenuHeight
    opacity: enabled ? 1 : 0.25

    PictureView {
        id: buttonIcon

        anchors.centerIn: parent
        width: button.width
        height: button.sourceHeight * Metrics.verticalLayoutFactor
        colorOffset: button.down ? Theme.pressedOffset : Theme.noOffset
    }
}
