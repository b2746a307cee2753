import QtQuick
import Zolvani.Controls
import Zolvani.Editor

MyTileList {
    required property OverlaysTool presenter

    objectName: "overlaysItemList"
    rows: presenter.tiles
    selectedIndex: presenter.selectedTile
    isSettingsShow: true
    onItemClick: index => presenter.setOverlay(index)
    onSettingsClick: presenter.openSettings()
    Component.onCompleted: positionViewAtIndex(selectedIndex, GridView.Center)
}
