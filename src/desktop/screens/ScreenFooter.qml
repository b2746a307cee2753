import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Desktop

// The bottom bar of a device screen: room for its children, and the button that ends the screen.
Rectangle {
    id: footer

    property alias confirmText: button.text
    property alias canConfirm: button.enabled
    default property alias content: room.data

    signal confirmed

    anchors.bottom: parent.bottom
    width: parent.width
    height: Metrics.v(116)
    color: Theme.surface

    Rectangle {
        width: parent.width
        height: Theme.hairline
        color: Theme.line
    }

    Item {
        id: room

        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.rightMargin: button.width + 2 * Theme.margin
    }

    MyTextButton {
        id: button

        objectName: "deviceConfirm"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: Metrics.w(200)
        height: room.height
        fixedWidth: true
        fontSize: Theme.fontBody
        opacity: enabled ? 1 : Theme.disabledOpacity
        onClicked: footer.confirmed()
    }
}
