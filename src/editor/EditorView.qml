import QtQuick
import Zolvani.Controls
import Zolvani.Editor

ToolPanelsView {
    id: view

    required property EditorContainer presenter

    panels: presenter.panels
    expansion: presenter.headerBar.expansion
    onBack: presenter.stepBack()

    topMenu: EditorTopMenuView {
        anchors.fill: parent
        presenter: view.presenter.topMenu
        enabled: !view.panels.isToolOpen
    }

    header: EditorHeaderBarView {
        anchors.fill: parent
        editor: view.presenter
    }

    categories: ThumbLabelList {
        objectName: "Categories"
        anchors.fill: parent
        rows: view.presenter.categories
        onItemClick: index => view.presenter.openCategory(index)
    }

    ImageCanvasView {
        presenter: view.presenter.canvas
        paintMode: view.presenter.paintMode
    }

    Disc {
        objectName: "brushDab"
        anchors.centerIn: parent
        width: view.presenter.paintMode.brushDab
        color: "#CFCED3"
        visible: width > 0
    }
}
