import QtQuick
import Zolvani.Controls
import Zolvani.Core

// A wide sign-in choice: an icon, a separator and a label.
PushButton {
    id: button

    property alias sourceIcon: buttonIcon.source
    property color backgroundColor: Theme.accent

    implicitWidth: Metrics.w(480)
    implicitHeight: Metrics.v(100)
    leftPadding: Metrics.w(112)
    // The label is at most 364 wide.
    rightPadding: Metrics.w(4)

    background: Rectangle {
        radius: Theme.radius
        color: Qt.alpha(button.backgroundColor, button.down ? 0.8 : 1)

        PictureView {
            id: buttonIcon

            anchors.verticalCenter: parent.verticalCenter
            x: Metrics.w(20)
            width: Metrics.w(52)
            height: Metrics.v(52)
            color: Theme.inkOnDark
        }

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            x: Metrics.w(91)
            width: Theme.hairline
            height: Metrics.v(43)
            color: Qt.alpha(Theme.inkOnDark, 0.45)
        }
    }

    contentItem: Label {
        text: button.text
        color: Theme.inkOnDark
        font.pixelSize: Metrics.w(34)
        opacity: button.down ? 0.8 : 1
    }
}
