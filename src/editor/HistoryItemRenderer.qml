import QtQuick
import Zolvani.Controls
import Zolvani.Core

// One step of the history list: its thumbnail over its label.
PushButton {
    id: cell

    property alias thumb: thmb.image

    implicitWidth: Metrics.w(120)
    implicitHeight: Metrics.h(112) + Metrics.h(38)

    ImageView {
        id: thmb

        anchors.horizontalCenter: parent.horizontalCenter
        y: Metrics.h(6)
        width: Metrics.w(90)
        height: Metrics.h(112)
    }

    Rectangle {
        anchors.fill: thmb
        color: "transparent"
        border.color: Theme.accent
        border.width: Metrics.w(4)
        visible: cell.down
    }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Metrics.h(126)
        width: Metrics.w(110)
        height: cell.height - y
        text: cell.text
        color: cell.down ? Theme.accent : Theme.inkOnDark
        font.pixelSize: Metrics.w(20)
        horizontalAlignment: Text.AlignHCenter
    }
}
