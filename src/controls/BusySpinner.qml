import QtQuick
import Zolvani.Controls
import Zolvani.Core

// A ring of spokes whose brightest one goes round.
Item {
    id: spinner

    property color color: Theme.inkOnDark
    readonly property int spokes: 12
    property int leadingSpoke: 0

    implicitWidth: Metrics.w(80)
    implicitHeight: implicitWidth

    NumberAnimation on leadingSpoke {
        from: 0
        to: spinner.spokes
        duration: 900
        loops: Animation.Infinite
        running: spinner.visible
    }

    Repeater {
        model: spinner.spokes

        Item {
            required property int index

            anchors.fill: parent
            rotation: index * 360 / spinner.spokes
            opacity: 1 - (spinner.leadingSpoke - index + spinner.spokes) % spinner.spokes / (spinner.spokes + 2)

            Rectangle {
                x: (parent.width - width) / 2
                width: spinner.width * 0.08
                height: spinner.height * 0.27
                radius: width / 2
                color: spinner.color
                antialiasing: true
            }
        }
    }
}
