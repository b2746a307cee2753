import QtQuick
import Zolvani.Collage
import Zolvani.Controls
import Zolvani.Core

Item {
    id: view

    required property Collage presenter
    readonly property PhotoGrid grid: presenter.photoGrid

    ToolPanelsView {
        anchors.fill: parent
        panels: view.presenter.panels
        onBack: view.presenter.stepBack()

        topMenu: CollageTopMenuView {
            anchors.fill: parent
            presenter: view.presenter.topMenu
            enabled: !view.presenter.panels.isToolOpen
        }

        categories: ThumbLabelList {
            objectName: "Categories"
            anchors.fill: parent
            rows: view.presenter.categories
            showsAll: true
            onItemClick: index => view.presenter.Categories_changeHandler(index)
        }

        GestureArea {
            anchors.fill: parent
            onPressed: view.grid.hideHandles()
        }

        PhotoGridView {
            id: canvas

            presenter: view.grid
        }
    }

    PhotoOptionsMenuView {
        readonly property rect selected: view.grid.selectedCell.rect

        presenter: view.grid.photoOptionsMenu
        cell: Qt.rect(canvas.x + selected.x, canvas.y + selected.y, selected.width, selected.height)
    }

    ImageView {
        objectName: "dragProxy"
        x: canvas.x + view.grid.gestures.pointer.x * canvas.zoom - width / 2
        y: canvas.y + view.grid.gestures.pointer.y * canvas.zoom - height / 2
        width: Metrics.w(512)
        height: width
        image: view.grid.gestures.dragImage
        fillMode: ImageView.Fit
        opacity: 0.6
        visible: view.grid.gestures.openedDragDrop
    }
}
