import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Popups

HelpScreen {
    title: qsTrId("help_collage_title")
    holes: [photoEditor.spot]

    HelpPointer {
        id: photoEditor

        target: "photoEditorButton"
        text: qsTrId("help_collage_editor")
    }

    HelpGesture {
        y: Metrics.h(700)
        source: "helpPan"
        text: qsTrId("help_collage_swap")
    }
}
