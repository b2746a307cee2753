import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Desktop

// A photo, or a folder under its newest photo. A selected photo shows its place in the order.
PushButton {
    id: tile

    property var entry
    property bool isSelectable: false
    // From 1; 0 while the photo is not selected.
    property int place: 0
    readonly property bool hasPicture: thumbnail.status === ThumbnailView.Ready

    text: entry.name

    Rectangle {
        anchors.fill: parent
        color: Theme.panel
    }

    PictureView {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Metrics.w(14)
        width: Metrics.w(76)
        height: width
        source: tile.entry.isFolder ? "folder" : "warning"
        color: tile.entry.isFolder ? Theme.accent : Theme.outline
        visible: thumbnail.status === ThumbnailView.Missing
    }

    ThumbnailView {
        id: thumbnail

        anchors.fill: parent
        fillMode: ImageView.Cover
        path: tile.entry.path
        side: Math.ceil(tile.width * Stage.pixelRatio)
        opacity: tile.hasPicture ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: 120
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Metrics.w(52)
        color: Qt.alpha(Theme.backdrop, tile.hasPicture ? 0.72 : 0)
        visible: tile.entry.isFolder || thumbnail.status === ThumbnailView.Missing

        PictureView {
            anchors.verticalCenter: parent.verticalCenter
            x: Metrics.w(12)
            width: Metrics.w(28)
            height: width
            source: "folder"
            color: Theme.inkOnDark
            visible: tile.hasPicture
        }

        Label {
            anchors.fill: parent
            leftPadding: Metrics.w(tile.hasPicture ? 50 : 10)
            rightPadding: Metrics.w(10)
            text: tile.entry.name
            horizontalAlignment: tile.hasPicture ? Text.AlignLeft : Text.AlignHCenter
            color: tile.hasPicture ? Theme.inkOnDark : Theme.ink
            font.pixelSize: Theme.fontCaption
            fontSizeMode: Text.FixedSize
            medium: true
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Qt.alpha(Theme.backdrop, tile.down ? 0.35 : 0.2)
        border.color: Theme.accentStrong
        border.width: tile.place > 0 ? Metrics.w(6) : 0
        visible: tile.down || tile.place > 0
    }

    Rectangle {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Metrics.w(14)
        width: Metrics.w(48)
        height: width
        radius: width / 2
        color: tile.place > 0 ? Theme.accentStrong : Qt.alpha(Theme.backdrop, 0.25)
        border.color: Theme.inkOnDark
        border.width: Metrics.w(3)
        visible: tile.isSelectable && !tile.entry.isFolder

        Label {
            anchors.centerIn: parent
            text: tile.place
            color: Theme.inkOnDark
            font.pixelSize: Theme.fontSmall
            medium: true
            visible: tile.place > 0
        }
    }
}
