import QtQuick
import Zolvani.Controls
import Zolvani.Core

// The top bar of a full-screen page: a centred title, with room for one button at each end.
Rectangle {
    property alias title: toptitle.text

    width: parent.width
    height: Metrics.topMenuHeight
    color: Theme.surface

    Label {
        id: toptitle

        anchors.centerIn: parent
        width: parent.width - 2 * (parent.height + Metrics.w(10))
        font.pixelSize: Theme.fontLarge
        medium: true
        horizontalAlignment: Text.AlignHCenter
    }

    OnePixelHeightBorder {
        anchors.bottom: parent.bottom
        width: parent.width
        borderColor: Theme.line
    }
}
