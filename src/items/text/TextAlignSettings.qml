import QtQuick
import Zolvani.Controls
import Zolvani.Items

ToolOptionsList {
    required property TextToolContainer presenter

    rows: presenter.alignRows
    onItemClick: index => presenter.textAlignChangeHandler(index)
}
