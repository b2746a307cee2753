import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Popups

// An arrow from one point to another, at any slant, its head at `to`.
Item {
    id: arrow

    property point from
    property point to
    property color color: Theme.helpGreen

    readonly property real dx: to.x - from.x
    readonly property real dy: to.y - from.y

    x: from.x - width / 2
    y: from.y
    width: Metrics.w(4)
    height: Math.sqrt(dx * dx + dy * dy)
    transformOrigin: Item.Top
    // Turns the downward shaft until its end lies on `to`.
    rotation: Math.atan2(-dx, dy) * 180 / Math.PI

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: arrow.color
    }

    PictureView {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.bottom
        anchors.verticalCenterOffset: -Metrics.w(5)
        width: Metrics.w(40)
        height: width
        source: "helpArrowHead"
        color: arrow.color
    }
}
