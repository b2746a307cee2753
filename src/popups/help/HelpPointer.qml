import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Popups

// A ring round a control, with an arrow that comes to it from a label.
ControlSpot {
    id: pointer

    property alias text: label.message
    property color color: Theme.helpGreen
    // The arrow's length, and how far along the control it lands.
    property real rise: Metrics.h(60)
    property real along: 0.5
    // The label breaks its lines at the box's width, and keeps to the right of `labelLeft`.
    property textBox box: TextBoxes.helpPointer
    property real labelLeft: Theme.margin
    // The label stands under the control, and the arrow points up.
    property bool isBelow: false
    readonly property alias labelTop: label.y
    readonly property real tipX: spot.x + spot.width * along

    anchors.fill: parent
    visible: spot.width > 0

    HelpRing {
        spot: pointer.spot
        border.color: pointer.color
    }

    Rectangle {
        id: shaft

        x: pointer.tipX - width / 2
        y: pointer.isBelow ? pointer.spot.bottom + Metrics.w(14) : pointer.spot.y - pointer.rise
        width: Metrics.w(4)
        height: pointer.rise - Metrics.w(14)
        radius: width / 2
        rotation: pointer.isBelow ? 180 : 0
        color: pointer.color

        PictureView {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.bottom
            anchors.verticalCenterOffset: -Metrics.w(5)
            width: Metrics.w(40)
            height: width
            source: "helpArrowHead"
            color: pointer.color
        }
    }

    HelpLabel {
        id: label

        x: Math.max(pointer.labelLeft, Math.min(pointer.tipX - width / 2, pointer.width - width - Theme.margin))
        y: pointer.isBelow ? shaft.y + shaft.height + Metrics.h(8) : shaft.y - height - Metrics.h(8)
        box: pointer.box
        maximumWidth: Math.min(Metrics.w(box.width), pointer.width - Theme.margin - pointer.labelLeft)
        color: pointer.color
    }
}
