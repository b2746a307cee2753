import QtQuick
import Zolvani.Collage
import Zolvani.Controls
import Zolvani.Core

Item {
    id: view

    required property PhotoGrid presenter
    readonly property real zoom: presenter.zoom
    readonly property var cells: presenter.cells

    function inUnits(point: point): point {
        return Qt.point(point.x / zoom, point.y / zoom)
    }

    objectName: "photoGrid"
    x: presenter.area.x
    y: presenter.area.y
    width: presenter.area.width
    height: presenter.area.height

    CollageGround {
        anchors.fill: parent
        grid: view.presenter
    }

    Repeater {
        model: view.cells.length

        CellPhotoView {
            anchors.fill: parent
            grid: view.presenter
        }
    }

    CollageGround {
        anchors.fill: parent
        grid: view.presenter
        isMat: true
    }

    Repeater {
        model: view.cells.length

        Rectangle {
            required property int index
            readonly property var look: view.cells[index] ?? view.presenter.selectedCell

            x: look.rect.x
            y: look.rect.y
            width: look.rect.width
            height: look.rect.height
            radius: look.radius
            color: "#B8BFC8"
            visible: look.isEmpty

            PictureView {
                objectName: "plussign"
                anchors.centerIn: parent
                width: Metrics.w(44) * view.zoom
                height: width
                source: "collagePlus"
            }
        }
    }

    Item {
        readonly property var look: view.presenter.selectedCell

        objectName: "selectedCell"
        x: look.rect.x
        y: look.rect.y
        width: look.rect.width
        height: look.rect.height
        visible: width > 0

        // The stroke's middle runs 5 units inside the cell, however wide it is.
        Rectangle {
            anchors.fill: parent
            anchors.margins: 5 * view.zoom - border.width / 2
            radius: parent.look.radius > 0 ? parent.look.radius - anchors.margins : 0
            color: "transparent"
            border.color: "#1284BD"
            border.width: Metrics.w(10) * view.zoom
        }
    }

    GestureArea {
        anchors.fill: parent
        pansWithOneFinger: true
        onPressed: position => {
            view.presenter.hideHandles()
            view.presenter.gestures.press(view.inUnits(position))
        }
        onTapped: position => view.presenter.tap(view.inUnits(position))
        onPanned: (position, offset) => view.presenter.gestures.onBitmapMove(view.inUnits(position), view.inUnits(offset))
        onPanEnded: view.presenter.gestures.panEnd()
        onTransformed: (offset, scale) => view.presenter.gestures.transformIt(scale)
        onTransformEnded: view.presenter.gestures.transformEnd()
    }

    ViewSlot {
        width: view.width / view.zoom
        height: view.height / view.zoom
        scale: view.zoom
        transformOrigin: Item.TopLeft
        content: view.presenter.itemLayer
        visible: !view.presenter.gestures.openedDragDrop
    }

    BusySpinner {
        objectName: "busyLoader"
        anchors.centerIn: parent
        width: Metrics.w(60)
        height: width
        color: "black"
        visible: view.presenter.isBusy
    }
}
