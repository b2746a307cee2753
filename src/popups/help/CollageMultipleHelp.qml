import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Popups

HelpScreen {
    title: qsTrId("help_multiple_title")

    HelpLabel {
        anchors.centerIn: parent
        width: Metrics.w(460)
        text: qsTrId("help_multiple")
        font.pixelSize: Theme.fontBody
    }
}
