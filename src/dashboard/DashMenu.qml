import QtQuick
import Zolvani.Controls
import Zolvani.Core

// The start screen's two big buttons.
Rectangle {
    id: menu

    signal editorClick
    signal collageClick

    height: Metrics.h(360)
    color: Theme.backdrop

    DashboardButton {
        id: editorButton

        objectName: "editorButton"
        text: qsTrId("photo_editor")
        sourceIcon: "effects"
        sourceHeight: 64
        myBackColor: Theme.accentStrong
        onClicked: menu.editorClick()
    }

    DashboardButton {
        objectName: "collageButton"
        y: editorButton.height
        text: qsTrId("collage_maker")
        sourceIcon: "collage"
        sourceHeight: 64
        myBackColor: Theme.backdropRaised
        onClicked: menu.collageClick()
    }
}
