import QtQuick
import Zolvani.Controls
import Zolvani.Editor

ToolOptionsList {
    required property EditorSettingsContainer presenter

    rows: presenter.options
    selectedIndex: presenter.selectedOption
    onItemClick: index => presenter.pickOption(index)
}
