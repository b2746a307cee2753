import QtQuick
import Zolvani.Controls
import Zolvani.Items

MyTileList {
    required property GoodiesTool presenter

    // Some stickers are white.
    tileColor: Theme.panel
    rows: presenter.tiles
    onItemClick: index => presenter.chooseGoodie(index)
}
