import QtQuick
import Zolvani.Controls
import Zolvani.Core

// Frames the chosen cell, with a badge when a second tap opens its settings.
Rectangle {
    property alias showsSettings: labelBack.visible

    radius: Theme.radius
    color: Qt.alpha(Theme.accent, 0.1)
    border.color: Theme.accent
    border.width: Metrics.w(4)

    Disc {
        id: labelBack

        anchors.centerIn: parent
        width: Metrics.w(68)
        color: Theme.accent
        ringColor: Theme.surface
        ringWidth: Metrics.w(3)

        PictureView {
            anchors.centerIn: parent
            width: Metrics.w(40)
            source: "edit"
            color: Theme.inkOnDark
        }
    }
}
