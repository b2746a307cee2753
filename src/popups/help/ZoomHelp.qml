import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Popups

HelpScreen {
    title: qsTrId("help_zoom_title")

    HelpGesture {
        y: Metrics.h(300)
        source: "helpPinch"
        text: qsTrId("help_pinch")
    }

    HelpGesture {
        y: Metrics.h(620)
        source: "helpPan"
        text: qsTrId("help_pan")
    }
}
