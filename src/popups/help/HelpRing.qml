import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Popups

// A ring round the control that a help screen points at.
Rectangle {
    property rect spot

    x: spot.x
    y: spot.y
    width: spot.width
    height: spot.height
    radius: Metrics.w(16)
    color: "transparent"
    border.width: Metrics.w(4)
}
