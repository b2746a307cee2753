import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Desktop

// The top bar of a device screen: a way back, a title, and room at the right for its children.
Rectangle {
    id: bar

    property alias title: heading.text
    property alias backGlyph: backButton.sourceIcon
    property alias backText: backButton.text
    property color ink: Theme.ink
    default property alias actions: actionRow.data

    signal back

    width: parent.width
    height: Metrics.topMenuHeight
    color: Theme.surface

    MyButton {
        id: backButton

        objectName: "deviceBack"
        sourceIcon: "close"
        sourceHeight: 40
        iconColor: bar.ink
        onClicked: bar.back()
    }

    Label {
        id: heading

        anchors.centerIn: parent
        width: parent.width - 2 * Math.max(backButton.width, actionRow.width)
        horizontalAlignment: Text.AlignHCenter
        color: bar.ink
        font.pixelSize: Theme.fontLarge
        medium: true
    }

    Row {
        id: actionRow

        anchors.right: parent.right
    }
}
