import QtQuick
import Zolvani.Collage
import Zolvani.Controls

MyTileList {
    required property CatalogueTool presenter

    rows: presenter.tiles
    selectedIndex: presenter.chosenTile
    onItemClick: index => presenter.chooseTile(index)
}
