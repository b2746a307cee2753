import QtQuick
import Zolvani.Collage
import Zolvani.Controls

MyTileList {
    required property CatalogueTool presenter

    rows: presenter.tiles
    onItemClick: index => presenter.chooseTile(index)
}
