import QtQuick
import Zolvani.Controls
import Zolvani.Editor

ToolOptionsList {
    required property EditorSettingsContainer presenter

    backgroundColor: Theme.panel
    rows: presenter.options
    selectedIndex: presenter.selectedOption
    onItemClick: index => presenter.pickOption(index)
}
