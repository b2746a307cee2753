import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Popups

// What the help screens share: the shade, the title and the hint on how to go on.
Item {
    property alias title: toptxt.message
    property alias titleY: toptxt.y
    property alias holes: shade.holes
    // What the title and the hint under it take.
    readonly property size titleSize: Qt.size(Math.max(toptxt.width, hint.width), hint.y + hint.height - toptxt.y)

    HelpShade {
        id: shade

        anchors.fill: parent
        radius: Metrics.w(16)
    }

    HelpLabel {
        id: toptxt

        anchors.horizontalCenter: parent.horizontalCenter
        y: Metrics.h(100)
        box: TextBoxes.helpTitle
    }

    HelpLabel {
        id: hint

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: toptxt.bottom
        anchors.topMargin: Metrics.h(10)
        box: TextBoxes.helpHint
        message: qsTrId("help_tap_to_continue")
        color: Theme.inkOnDarkSoft
    }
}
