import QtQuick
import Zolvani.Controls
import Zolvani.Items

ItemSurface {
    id: view

    readonly property QuzTransformManager handles: presenter.transformTool

    objectName: "itemLayer"

    Item {
        z: view.presenter.handlesLevel - 0.5
        visible: view.handles.isShown

        Item {
            objectName: "_boundingRect"
            x: view.handles.frame.x
            y: view.handles.frame.y
            width: view.handles.frame.width
            height: view.handles.frame.height
            rotation: view.handles.rotation
            transformOrigin: Item.TopLeft

            Rectangle {
                anchors.fill: parent
                anchors.margins: -border.width / 2
                color: "transparent"
                border.color: "black"
                border.width: 2
                antialiasing: true
            }
        }

        Disc {
            objectName: "bottomRightCircle"
            x: view.handles.handle.x - width / 2
            y: view.handles.handle.y - height / 2
            width: 2 * (view.handles.handleRadius + ringWidth)
            scale: 1 / view.presenter.zoom
            smooth: true
            color: "white"
            ringColor: "black"
            ringWidth: 1
        }
    }
}
