import QtQuick
import Zolvani.Controls
import Zolvani.Core

// An icon that is blue while it is on. Only a tap sends `toggled`.
PushButton {
    id: button

    property alias sourceIcon: buttonIcon.source
    // In design pixels.
    property real sourceWidth: 48
    property alias selected: button.checked

    implicitWidth: Metrics.topMenuHeight
    implicitHeight: Metrics.topMenuHeight
    checkable: true
    opacity: enabled ? 1 : Theme.disabledOpacity

    Rectangle {
        anchors.centerIn: parent
        width: buttonIcon.width + Metrics.w(20)
        height: width
        radius: Metrics.w(14)
        color: Qt.alpha(Theme.accent, 0.16)
        visible: button.checked
    }

    PictureView {
        id: buttonIcon

        anchors.centerIn: parent
        width: button.sourceWidth * Metrics.iconWidthFactor
        height: width
        colorOffset: button.checked ? Theme.selectedOffset : Theme.noOffset
    }
}
