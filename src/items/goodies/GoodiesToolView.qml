import QtQuick
import Zolvani.Controls
import Zolvani.Items

ThumbLabelList {
    required property GoodiesTool presenter

    rows: presenter.rows
    onItemClick: index => presenter.chooseCategory(index)
}
