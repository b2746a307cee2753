import QtQuick
import Zolvani.Controls
import Zolvani.Editor

Item {
    id: view

    required property CropTool presenter

    component Shade: Rectangle {
        color: "#80000000"
    }

    Shade {
        width: view.width
        height: box.y
    }
    Shade {
        y: box.y + box.height
        width: view.width
        height: view.height - y
    }
    Shade {
        y: box.y
        width: box.x
        height: box.height
    }
    Shade {
        x: box.x + box.width
        y: box.y
        width: view.width - x
        height: box.height
    }

    Item {
        id: box

        objectName: "cropBox"
        // On whole pixels the shades meet without a seam.
        x: Math.round(view.presenter.box.left)
        y: Math.round(view.presenter.box.top)
        width: Math.round(view.presenter.box.right) - x
        height: Math.round(view.presenter.box.bottom) - y

        // The border and the thirds: four lines each way.
        Repeater {
            model: 4

            Item {
                id: lines

                required property int index

                opacity: 0.5

                Rectangle {
                    x: Math.round((box.width - width) * lines.index / 3)
                    width: Theme.hairline
                    height: box.height
                }
                Rectangle {
                    y: Math.round((box.height - height) * lines.index / 3)
                    width: box.width
                    height: Theme.hairline
                }
            }
        }

        Repeater {
            model: 4

            Disc {
                required property int index

                x: (index % 2 ? box.width : 0) - width / 2
                y: (index < 2 ? 0 : box.height) - width / 2
                width: 2 * view.presenter.handleRadius
                color: "#66FFFFFF"
                ringColor: "#CCFFFFFF"
                ringWidth: 2
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        anchors.margins: -view.presenter.handleReach
        onPressed: mouse => mouse.accepted = view.presenter.press(mapToItem(view, mouse.x, mouse.y))
        onPositionChanged: mouse => view.presenter.dragTo(mapToItem(view, mouse.x, mouse.y))
    }
}
