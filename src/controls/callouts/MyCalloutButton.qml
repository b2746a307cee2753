import QtQuick
import Zolvani.Controls
import Zolvani.Core

// An icon button that opens its children in a callout.
PushButton {
    id: button

    default property alias calloutContent: callout.content
    property alias calloutSkin: callout.skin
    readonly property alias isDropDownOpen: callout.isOpen

    property string sourceIcon
    // Shown while the callout is open. Without it the icon darkens while pressed.
    property string sourceIconDown
    // In design pixels. The icon keeps its proportions within whichever is not 0.
    property real sourceWidth: 0
    property real sourceHeight: sourceWidth > 0 ? 0 : 44
    readonly property alias shownIcon: buttonIcon.source

    signal opened
    signal closed

    function openDropDown() {
        callout.open()
    }

    function closeDropDown() {
        callout.close()
    }

    implicitWidth: Metrics.topMenuHeight
    implicitHeight: Metrics.topMenuHeight
    onClicked: callout.open()

    PictureView {
        id: buttonIcon

        anchors.centerIn: parent
        width: button.sourceWidth > 0 ? button.sourceWidth * Metrics.iconWidthFactor : button.width
        height: button.sourceHeight > 0 ? button.sourceHeight * Metrics.iconHeightFactor : button.height
        source: callout.isOpen && button.sourceIconDown ? button.sourceIconDown : button.sourceIcon
        colorOffset: button.down && !button.sourceIconDown ? Theme.darkenedOffset : Theme.noOffset
    }

    Callout {
        id: callout

        owner: button
        onOpened: button.opened()
        onClosed: button.closed()
    }
}
