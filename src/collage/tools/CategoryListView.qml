import QtQuick
import Zolvani.Collage
import Zolvani.Controls

ThumbLabelList {
    required property CatalogueTool presenter

    rows: presenter.rows
    onItemClick: index => presenter.chooseCategory(index)
}
