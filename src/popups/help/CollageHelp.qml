import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Popups

// The callout stands over whichever cell is selected, so the rest keeps to the other part of the screen.
HelpScreen {
    title: qsTrId("help_collage_title")
    // Under the finger when the callout is high, so that they never meet.
    titleY: photoEditor.isBelow ? Math.max(Metrics.h(580), finger.y + finger.height + Metrics.h(30)) : Metrics.h(40)
    holes: [photoEditor.spot]

    HelpPointer {
        id: photoEditor

        target: "photoEditorButton"
        text: qsTrId("help_collage_editor")
        isBelow: spot.y < Metrics.h(300)
    }

    ControlSpot {
        id: callout

        anchors.fill: parent
        target: "photoOptionsMenu"
    }

    ControlSpot {
        id: cell

        anchors.fill: parent
        target: "selectedCell"
    }

    // Over the selected cell, which lies under the callout: the finger keeps within a cell that is too small for it.
    HelpGesture {
        id: finger

        objectName: "fingergroup"
        x: Math.max(Theme.margin, Math.min(callout.spot.x + Metrics.w(100), cell.spot.right - width,
                                           parent.width - width - Theme.margin))
        y: Math.max(cell.spot.y, Math.min(callout.spot.y + Metrics.h(283), cell.spot.bottom - Metrics.w(148)))
        box: TextBoxes.helpSmallGesture
        visible: callout.spot.width > 0
        source: "helpPan"
        text: qsTrId("help_collage_swap")
    }
}
