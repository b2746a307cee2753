import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Popups

HelpScreen {
    title: qsTrId("help_multiple_title")

    HelpGesture {
        y: Metrics.h(365)
        box: TextBoxes.help
        source: "helpTap"
        text: qsTrId("help_multiple")
    }
}
