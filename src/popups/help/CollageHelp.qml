import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Popups

// The callout stands over whichever cell is selected, so the rest keeps to the other part of the screen.
HelpScreen {
    title: qsTrId("help_collage_title")
    titleY: Metrics.h(photoEditor.isBelow ? 580 : 40)
    holes: [photoEditor.spot]

    HelpPointer {
        id: photoEditor

        target: "photoEditorButton"
        text: qsTrId("help_collage_editor")
        isBelow: spot.y < Metrics.h(300)
    }

    HelpGesture {
        y: Metrics.h(photoEditor.isBelow ? 700 : 860)
        width: Metrics.w(520)
        source: "helpPan"
        text: qsTrId("help_collage_swap")
    }
}
