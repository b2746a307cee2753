import QtQuick
import Zolvani.Core
import Zolvani.Popups

HelpScreen {
    title: qsTrId("help_multiple_title")

    HelpGesture {
        y: Metrics.h(365)
        width: Metrics.w(460)
        source: "helpTap"
        text: qsTrId("help_multiple")
    }
}
