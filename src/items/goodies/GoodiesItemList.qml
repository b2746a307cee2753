import QtQuick
import Zolvani.Controls
import Zolvani.Items

MyTileList {
    required property GoodiesTool presenter

    rows: presenter.tiles
    onItemClick: index => presenter.chooseGoodie(index)
}
