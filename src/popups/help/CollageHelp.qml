import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Popups

// The callout stands over whichever cell is selected; the layout keeps the pointer, the finger and the title apart.
HelpScreen {
    id: screen

    title: qsTrId("help_collage_title")
    titleY: layout.titleY
    holes: [editor.spot]

    ControlSpot {
        id: editor

        anchors.fill: parent
        target: "photoEditorButton"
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

    ControlSpot {
        id: bar

        anchors.fill: parent
        target: "refreshButton"
    }

    CollageHelpLayout {
        id: layout

        screen: Qt.size(screen.width, screen.height)
        bar: bar.spot
        button: editor.spot
        callout: callout.spot
        cell: cell.spot
        label: Qt.size(editorLabel.width, editorLabel.height)
        finger: Qt.size(finger.width, finger.height)
        title: screen.titleSize
    }

    Item {
        anchors.fill: parent
        visible: editor.spot.width > 0

        HelpRing {
            spot: editor.spot
            border.color: Theme.helpGreen
        }

        HelpArrow {
            from: layout.arrowFrom
            to: layout.arrowTo
        }

        HelpLabel {
            id: editorLabel

            objectName: "photoeditorlbl"
            x: layout.labelAt.x
            y: layout.labelAt.y
            box: TextBoxes.helpPointer
            maximumWidth: Math.min(Metrics.w(box.width), screen.width - 2 * Theme.margin)
            horizontalAlignment: layout.labelAlignment
            message: qsTrId("help_collage_editor")
            color: Theme.helpGreen
        }
    }

    HelpGesture {
        id: finger

        objectName: "fingergroup"
        x: layout.fingerAt.x
        y: layout.fingerAt.y
        box: TextBoxes.helpSmallGesture
        visible: callout.spot.width > 0
        source: "helpPan"
        text: qsTrId("help_collage_swap")
    }
}
