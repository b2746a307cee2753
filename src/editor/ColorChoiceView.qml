import QtQuick
import Zolvani.Controls
import Zolvani.Editor

Item {
    id: view

    required property ColorChoice presenter

    MyColorListMenu {
        objectName: "colorPicker"
        anchors.centerIn: parent
        rows: view.presenter.rows
        selectedIndex: view.presenter.selectedIndex
        currentColor: view.presenter.color
        onColorChosen: (index, color) => view.presenter.choose(index, color)
    }
}
