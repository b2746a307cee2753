import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Popups

MouseArea {
    id: view

    required property GestureHelpPopUp presenter

    objectName: "gestureHelp"
    onPressed: presenter.dismiss()

    Loader {
        anchors.fill: parent
        source: view.presenter.screen
    }
}
