import QtQuick
import Zolvani.Collage
import Zolvani.Controls

Item {
    id: view

    required property BackgroundTool presenter

    MyColorListMenu {
        objectName: "colorPicker"
        anchors.centerIn: parent
        width: parent.width - Theme.margin
        rows: view.presenter.colors
        selectedIndex: view.presenter.colorIndex
        currentColor: view.presenter.color
        onColorChosen: (index, color) => view.presenter.chooseColor(index, color)
    }
}
