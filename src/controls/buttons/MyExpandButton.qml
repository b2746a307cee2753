import QtQuick
import Zolvani.Controls
import Zolvani.Core

// A tab on top of a panel, whose arrow turns over while it is on. Only a tap sends `toggled`.
PushButton {
    id: button

    property alias selected: button.checked
    // The tab is only as high as this, so that an owner can centre the tab rather than the button.
    readonly property alias tabHeight: buttonHolder.height

    implicitWidth: Metrics.w(100)
    implicitHeight: Metrics.h(44)
    checkable: true
    opacity: enabled ? 0.95 : Theme.disabledOpacity

    // The whole button takes touches; the tab stands on its lower edge, as on the panel below it.
    Item {
        id: buttonHolder

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: Metrics.w(100)
        height: Metrics.h(44)
        // The clip squares off the lower corners.
        clip: true

        Rectangle {
            width: parent.width
            height: parent.height + radius
            radius: Theme.radius
            color: button.down ? Theme.panelPressed : Theme.surface
        }

        PictureView {
            anchors.centerIn: parent
            width: Metrics.w(43)
            height: width
            source: "down"
            rotation: button.checked && !button.down && button.enabled ? 180 : 0
        }
    }
}
