import QtQuick
import Zolvani.Controls
import Zolvani.Core

// A big full-width row of the start screen and the save sheet: a picture, a label and an arrow.
PushButton {
    id: button

    property alias sourceIcon: buttonIcon.source
    // In design pixels.
    property real sourceHeight: 50
    property color myBackColor: "black"
    // "transparent" leaves the picture its own colours.
    property color iconColor: Theme.inkOnDark
    property int fontSize: Metrics.v(24)

    implicitWidth: Metrics.applicationWidth
    implicitHeight: Metrics.h(180)
    leftPadding: Metrics.w(120)
    rightPadding: Metrics.w(80)

    background: Rectangle {
        color: button.down ? Theme.backdropPressed : button.myBackColor

        PictureView {
            id: buttonIcon

            anchors.verticalCenter: parent.verticalCenter
            x: Metrics.w(30)
            width: Math.min(height, Metrics.w(66))
            height: Metrics.v(button.sourceHeight)
            color: button.iconColor
        }

        PictureView {
            anchors.verticalCenter: parent.verticalCenter
            x: parent.width - width - Metrics.w(40)
            width: height
            height: Metrics.v(34)
            source: "forward"
            color: Qt.alpha(Theme.inkOnDark, 0.7)
        }
    }

    contentItem: Label {
        text: button.text
        color: Theme.inkOnDark
        font.pixelSize: button.fontSize
        medium: true
    }
}
