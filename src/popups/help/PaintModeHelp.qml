import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Popups

TouchUpHelp {
    title: qsTrId("help_paint_title")
    explanation: qsTrId("help_paint")
    eraser: "effectPaintEraseSwitch"
    holes: [...brushHoles, effectSwitch.spot]

    HelpPointer {
        id: effectSwitch

        target: "effectPaintingSwitch"
        text: qsTrId("help_effect_switch")
        color: Theme.helpBlue
        rise: 170
        labelWidth: 360
    }
}
