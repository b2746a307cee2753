import QtQuick
import Zolvani.Controls
import Zolvani.Editor

ThumbLabelList {
    required property ListTool presenter

    rows: presenter.rows
    onItemClick: index => presenter.tap(index)
}
