import QtQuick
import Zolvani.Controls
import Zolvani.Core

// The palette with its marker: a white ring between two dark ones, which shows on any colour.
ColorPalette {
    id: field

    objectName: "palette"
    Accessible.role: Accessible.ColorChooser
    Accessible.name: qsTrId("color_palette")

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: Theme.line
        border.width: SkinRules.stroke(2)
    }

    Disc {
        x: field.marker.x - width / 2
        y: field.marker.y - height / 2
        width: field.markerSize
        ringColor: Qt.alpha(Theme.backdrop, 0.55)
        ringWidth: Metrics.w(6)

        Disc {
            anchors.centerIn: parent
            width: parent.width - 2 * Metrics.w(1)
            ringColor: Theme.surface
            ringWidth: Metrics.w(4)
        }
    }
}
