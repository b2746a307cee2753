import QtQuick
import Zolvani.Controls
import Zolvani.Editor

HorizontalList {
    id: strip

    required property FrameTool presenter

    rows: presenter.rows
    selectedIndex: presenter.selectedIndex
    onSelectedIndexChanged: if (selectedIndex >= 0) scrollGroup(selectedIndex)

    delegate: ThumbRendererSettingless {
        id: cell

        required property var modelData
        required property int index

        text: modelData.name
        selected: index === strip.selectedIndex
        onClicked: strip.presenter.tap(index)

        thumb: PictureView {
            anchors.fill: parent
            source: cell.modelData.src
        }
    }
}
