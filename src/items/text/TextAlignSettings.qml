import QtQuick
import Zolvani.Controls
import Zolvani.Items

ToolOptionsList {
    required property TextToolContainer presenter

    backgroundColor: Theme.panel
    rows: presenter.alignRows
    onItemClick: index => presenter.textAlignChangeHandler(index)
}
