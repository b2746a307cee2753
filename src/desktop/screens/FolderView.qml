import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Desktop

// A folder's path, and below it the folder's entries as a grid of tiles.
Item {
    id: view

    property FolderBrowser browser
    property bool isSelectable: false
    property var selection: []

    signal photoTapped(string path)

    PathStrip {
        id: pathStrip

        width: parent.width
        browser: view.browser
    }

    GridView {
        id: grid

        readonly property int gap: Metrics.w(4)

        anchors.fill: parent
        anchors.topMargin: pathStrip.height
        anchors.rightMargin: -gap - 2
        cellWidth: Math.floor(width / 3)
        cellHeight: cellWidth
        cacheBuffer: 2 * Metrics.applicationHeight
        clip: true
        model: view.browser.entries

        delegate: FolderTile {
            required property var modelData

            entry: modelData
            width: grid.cellWidth - grid.gap
            height: width
            isSelectable: view.isSelectable
            place: view.selection.indexOf(entry.path) + 1
            onClicked: entry.isFolder ? view.browser.enter(entry.path) : view.photoTapped(entry.path)
        }
    }

    Rectangle {
        x: parent.width - width - Metrics.w(4)
        y: grid.y + grid.visibleArea.yPosition * grid.height
        width: Metrics.w(6)
        height: grid.visibleArea.heightRatio * grid.height
        radius: width / 2
        color: Qt.alpha(Theme.backdrop, 0.55)
        visible: grid.moving && grid.visibleArea.heightRatio < 1
    }
}
