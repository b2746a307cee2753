import QtQuick
import Zolvani.Controls
import Zolvani.Core

// A tile of the catalogue grid, named after its picture's key.
PushButton {
    id: tile

    property alias source: thumb.source
    property bool selected: false
    property bool isSettingsShow: false

    text: source.slice(source.indexOf("/") + 1)

    background: Rectangle {
        color: tile.down ? Theme.tilePressed : Theme.surface

        // White stickers would not show on the bare tile.
        Rectangle {
            anchors.fill: parent
            anchors.margins: mark.anchors.margins
            radius: mark.radius
            color: Theme.plate
            visible: !tile.down
        }
    }

    PictureView {
        id: thumb

        anchors.centerIn: parent
        width: Metrics.w(120)
        height: width
    }

    SelectionMark {
        id: mark

        anchors.fill: parent
        anchors.margins: Metrics.w(5)
        showsSettings: tile.isSettingsShow
        visible: tile.selected
    }
}
