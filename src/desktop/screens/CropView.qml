import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Desktop

ScreenPage {
    id: view

    required property CropScreen presenter
    readonly property rect frame: presenter.frame
    readonly property rect box: presenter.box

    component ShapeButton: SimpleTextButton {
        property bool isChosen

        width: Metrics.w(220)
        height: Metrics.v(72)
        chromeColor: isChosen ? Theme.accent : Theme.backdropRaised
        textColor: Theme.inkOnDark
    }

    objectName: "deviceCrop"
    color: Theme.backdrop
    isWorking: presenter.isWorking

    MouseArea {
        anchors.fill: parent
        onPressed: mouse => view.presenter.press(Qt.point(mouse.x, mouse.y))
        onPositionChanged: mouse => view.presenter.dragTo(Qt.point(mouse.x, mouse.y))
    }

    ImageView {
        x: view.frame.x
        y: view.frame.y
        width: view.frame.width
        height: view.frame.height
        image: view.presenter.preview
        opacity: 0.3
    }

    Item {
        id: cropBox

        objectName: "deviceCropBox"
        x: view.box.x
        y: view.box.y
        width: view.box.width
        height: view.box.height
        clip: true

        ImageView {
            x: view.frame.x - view.box.x
            y: view.frame.y - view.box.y
            width: view.frame.width
            height: view.frame.height
            image: view.presenter.preview
        }
    }

    Rectangle {
        anchors.fill: cropBox
        color: "transparent"
        border.color: Theme.inkOnDark
        border.width: Metrics.w(2)
        visible: width > 0

        Repeater {
            model: 4

            Rectangle {
                required property int index

                x: index % 2 * cropBox.width - radius
                y: Math.floor(index / 2) * cropBox.height - radius
                width: 2 * radius
                height: width
                radius: Metrics.w(14)
                color: Theme.inkOnDark
            }
        }
    }

    ScreenBar {
        color: "transparent"
        ink: Theme.inkOnDark
        backGlyph: "back"
        backText: view.presenter.backText
        onBack: view.presenter.back()

        MyLabelButton {
            objectName: "deviceConfirm"
            text: view.presenter.confirmText
            textColor: Theme.inkOnDark
            myLabelAlign: Text.AlignRight
            medium: true
            visible: cropBox.width > 0
            onClicked: view.presenter.confirm()
        }
    }

    Label {
        anchors.bottom: shapes.top
        anchors.bottomMargin: Metrics.v(24)
        x: Theme.margin
        width: parent.width - 2 * x
        text: view.presenter.helpText
        horizontalAlignment: Text.AlignHCenter
        color: Theme.inkOnDarkSoft
        font.pixelSize: Theme.fontSmall
    }

    Row {
        id: shapes

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Metrics.v(40)
        spacing: Theme.margin

        ShapeButton {
            text: view.presenter.freeText
            isChosen: !view.presenter.isSquare
            onClicked: view.presenter.isSquare = false
        }

        ShapeButton {
            text: view.presenter.squareText
            isChosen: view.presenter.isSquare
            onClicked: view.presenter.isSquare = true
        }
    }
}
