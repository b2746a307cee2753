import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Popups

HelpScreen {
    property alias picture: gesture.source
    property alias explanation: gesture.text
    property alias eraser: eraseToolGroup.target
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
        rise: (spot.y - eraseToolGroup.spot.y) / Metrics.iconHeightFactor + 60
        along: 0.1
        labelWidth: 160
    }
}
