import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Editor

HorizontalList {
    id: strip

    required property EffectTool presenter

    rows: presenter.list
    selectedIndex: presenter.selectedIndex
    onSelectedIndexChanged: if (selectedIndex >= 0) scrollGroup(selectedIndex)

    delegate: ThumbRendererSettingless {
        id: cell

        required property var model
        required property int index

        objectName: selected ? "chosenEffect" : ""
        text: model.name
        isNameInside: true
        selected: index === strip.selectedIndex
        onClicked: strip.presenter.tap(index)

        thumb: Rectangle {
            anchors.fill: parent
            color: Theme.line

            ImageView {
                objectName: "thumb"
                anchors.fill: parent
                image: cell.model.bmp
            }
        }

        PushButton {
            objectName: cell.selected ? "chosenFavorite" : ""
            x: cell.thumbArea.x - width / 2
            y: cell.thumbArea.y - height / 2
            width: Metrics.w(54)
            height: width
            text: cell.model.isFavorite ? qsTrId("remove_from_favorites") : qsTrId("add_to_favorites")
            visible: cell.model.isFavorite || cell.selected
            onClicked: strip.presenter.toggleFavorite(cell.index)

            Disc {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: Metrics.w(44)
                color: cell.model.isFavorite ? Theme.accent : Theme.surface
                ringColor: cell.model.isFavorite ? Theme.surface : Theme.accent
                ringWidth: Metrics.w(2)

                PictureView {
                    anchors.centerIn: parent
                    width: Metrics.w(26)
                    source: cell.model.isFavorite ? "starFilled" : "star"
                    color: parent.ringColor
                }
            }
        }
    }
}
