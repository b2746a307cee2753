import QtQuick
import Zolvani.Controls
import Zolvani.Core

// A row of a chooser list: its `text` over a separator, and a check mark while it is `selected`.
PushButton {
    id: row

    property bool selected: false

    implicitWidth: Metrics.applicationWidth
    implicitHeight: Metrics.w(100)
    leftPadding: Metrics.w(40)
    rightPadding: Metrics.w(120)

    background: Rectangle {
        color: row.down ? Theme.panel : Theme.surface

        OnePixelHeightBorder {
            x: row.leftPadding
            y: parent.height - height
            width: parent.width - x
            borderColor: Theme.line
        }
    }

    contentItem: Label {
        text: row.text
        font.pixelSize: Metrics.h(36)
    }

    PictureView {
        anchors.verticalCenter: parent.verticalCenter
        x: row.width - width - Metrics.w(40)
        width: Metrics.w(44)
        source: "check"
        color: Theme.accentStrong
        visible: row.selected
    }
}
