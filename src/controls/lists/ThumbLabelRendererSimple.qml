import QtQuick
import Zolvani.Controls
import Zolvani.Core

// A list cell with a picture over a label. `row` is a `ThumbLabelEntry`.
PushButton {
    id: cell

    required property var row

    implicitWidth: Metrics.w(181)
    text: row.lang ? qsTrId(row.lang) : row.name

    background: Rectangle {
        color: cell.down ? Theme.panelPressed : Theme.panel

        Rectangle {
            x: parent.width - width
            y: Metrics.h(36)
            width: Theme.hairline
            height: parent.height - 2 * y
            color: Theme.line
        }
    }

    PictureView {
        y: Metrics.h(86) - Math.round(height / 2)
        width: cell.width
        height: Metrics.h(cell.row.pictureHeight * Theme.glyphShare)
        source: cell.row.src
    }

    Label {
        x: Metrics.w(5)
        y: Metrics.h(148)
        width: cell.width - Metrics.w(10)
        height: Metrics.w(32)
        text: cell.text
        font.pixelSize: Theme.fontSmall
        horizontalAlignment: Text.AlignHCenter
    }
}
