import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Popups

HelpScreen {
    property alias picture: gesture.source
    property alias explanation: gesture.text
    property alias eraser: eraseToolGroup
    readonly property var brushHoles: [eraseToolGroup.spot, sliderGroup.spot]

    title: qsTrId("help_touchup_title")
    holes: brushHoles

    HelpGesture {
        id: gesture

        y: Metrics.h(250)
        source: "helpPaint"
        text: qsTrId("help_touchup")
    }

    HelpPointer {
        id: eraseToolGroup

        target: "touchPaintEraseSwitch"
        text: qsTrId("help_eraser")
    }

    HelpPointer {
        id: sliderGroup

        target: "brushSizeSlider"
        text: qsTrId("help_brush_size")
        color: Theme.helpPink
        padding: Qt.size(Metrics.w(20), 0)
        rise: spot.y - eraseToolGroup.spot.y + eraseToolGroup.rise
        along: 0.13
        box: TextBoxes.helpNarrowPointer
    }
}
