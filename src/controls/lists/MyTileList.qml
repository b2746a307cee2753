import QtQuick
import Zolvani.Controls
import Zolvani.Core

// A scrolling grid of square tiles, four to a row. `rows` are sources for `PictureView`.
GridView {
    id: grid

    property alias rows: grid.model
    property alias selectedIndex: selection.index
    // The selected tile shows a settings mark, and a tap on it sends `settingsClick` in place of `itemClick`.
    property bool isSettingsShow: false

    signal itemClick(int index)
    signal settingsClick(int index)

    implicitWidth: Metrics.applicationWidth
    implicitHeight: Metrics.settings3sliderToggleHeight
    cellWidth: Math.floor(width / 4)
    cellHeight: Metrics.w(159)
    currentIndex: -1
    clip: true
    pixelAligned: true
    cacheBuffer: 0
    onModelChanged: selection.forgetTaps()
    Accessible.role: Accessible.List

    delegate: MyTileListRenderer {
        required property string modelData
        required property int index

        // Square, in a column a little wider.
        width: grid.cellHeight
        height: grid.cellHeight
        source: modelData
        selected: index === selection.index
        isSettingsShow: grid.isSettingsShow
        onClicked: selected && isSettingsShow ? grid.settingsClick(index) : selection.tap(index)
    }

    ListSelection {
        id: selection

        onItemClick: index => grid.itemClick(index)
    }

    Rectangle {
        parent: grid
        anchors.fill: parent
        z: -1
        color: Theme.surface
    }
}
