import QtQuick
import Zolvani.Controls
import Zolvani.Editor

Item {
    id: view

    required property StraightenTool presenter
    readonly property int gridStep: 40

    Item {
        id: mask

        objectName: "quzomask"
        x: view.presenter.quzomask.x
        y: view.presenter.quzomask.y
        width: view.presenter.quzomask.width
        height: view.presenter.quzomask.height
        clip: true

        Item {
            x: -mask.x
            y: -mask.y

            ImageView {
                image: view.presenter.picture
                rotation: view.presenter.degrees
            }
            Repeater {
                model: Math.round(view.width / view.gridStep)

                Rectangle {
                    required property int index

                    x: (index + 1) * view.gridStep
                    width: Theme.hairline
                    height: view.height
                }
            }
            Repeater {
                model: Math.round(view.height / view.gridStep)

                Rectangle {
                    required property int index

                    y: (index + 1) * view.gridStep
                    width: view.width
                    height: Theme.hairline
                }
            }
        }
    }
}
