import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Popups

TouchUpHelp {
    id: screen

    title: qsTrId("help_paint_title")
    explanation: qsTrId("help_paint")
    eraser.target: "effectPaintEraseSwitch"
    eraser.labelLeft: effectSwitch.tipX + Theme.margin
    holes: [...brushHoles, effectSwitch.spot]

    HelpPointer {
        id: effectSwitch

        target: "effectPaintingSwitch"
        text: qsTrId("help_effect_switch")
        color: Theme.helpBlue
        padding: Qt.size(Metrics.w(10), 0)
        rise: spot.y - screen.eraser.labelTop + Metrics.h(12)
        along: 0.78
        box: TextBoxes.helpWiderPointer
    }
}
