import QtQuick
import Zolvani.Controls
import Zolvani.Core

// The content of a callout that offers a few actions. Each row has a label key `lang` and an icon `src`.
Column {
    id: menu

    property var rows: []

    signal itemClick(int index)

    width: Metrics.w(356)

    Repeater {
        model: menu.rows

        PushButton {
            id: action

            required property var modelData
            required property int index

            width: menu.width
            height: Metrics.v(88)
            leftPadding: Metrics.w(30)
            rightPadding: thumb.width + Metrics.w(42)
            text: qsTrId(modelData.lang)
            onClicked: menu.itemClick(index)

            background: Rectangle {
                color: action.down ? Theme.panelPressed : Theme.surface
            }

            contentItem: Label {
                text: action.text
            }

            PictureView {
                id: thumb

                anchors.verticalCenter: parent.verticalCenter
                x: action.width - width - Metrics.w(30)
                width: height
                height: Metrics.v(40)
                source: action.modelData.src
            }

            OnePixelHeightBorder {
                width: action.width
                borderColor: Theme.line
                visible: action.index > 0
            }
        }
    }
}
