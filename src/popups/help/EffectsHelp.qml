import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Popups

HelpScreen {
    title: qsTrId("help_effects_title")
    holes: [history.spot, chosenEffect.spot]

    ControlSpot {
        id: chosenEffect

        target: "chosenEffect"
    }

    HelpLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Metrics.h(250)
        width: Metrics.w(460)
        text: qsTrId("help_effects")
    }

    HelpGesture {
        y: Metrics.h(400)
        source: "star"
        text: qsTrId("help_favorite")
    }

    HelpPointer {
        id: history

        target: "historyButton"
        text: qsTrId("help_history")
        color: Theme.helpPink
        labelWidth: 300
    }
}
