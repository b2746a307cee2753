import QtQuick
import Zolvani.Controls
import Zolvani.Editor

Item {
    id: view

    required property ImageCanvas presenter
    required property PaintMode paintMode

    objectName: "imageCanvas"
    y: presenter.area.y
    width: presenter.area.width
    height: presenter.area.height
    clip: true

    GestureArea {
        anchors.fill: parent
        pansWithOneFinger: view.presenter.isPainting
        onTransformBegan: view.presenter.beginTransform()
        onTransformed: (offset, scale, centre) => view.presenter.transform(offset, scale, centre)
        onTransformEnded: view.presenter.endTransform()
        onPressed: position => view.paintMode.press(position)
        onTapped: position => view.paintMode.tap(position)
        onPanned: position => view.paintMode.stroke(position)
        onPanEnded: view.paintMode.endStroke()
    }

    Item {
        // On whole pixels a picture at zoom 1 stays sharp.
        x: Math.round(view.presenter.position.x)
        y: Math.round(view.presenter.position.y)
        width: picture.width
        height: picture.height
        scale: view.presenter.zoom
        transformOrigin: Item.TopLeft

        ImageView {
            id: picture

            objectName: "picture"
            image: view.presenter.shownImage
            smooth: view.presenter.smoothing
            visible: view.presenter.isPictureVisible
        }
        ViewSlot {
            anchors.fill: parent
            content: view.presenter.toolLayer
        }
    }
}
