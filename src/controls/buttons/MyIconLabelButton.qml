import QtQuick
import Zolvani.Controls
import Zolvani.Core

// An icon and a label in a row, on a ground that reaches past both sides and lights up while pressed.
PushButton {
    id: button

    property alias sourceIcon: iconDisplay.source
    // In design pixels.
    property real sourceWidth: 18
    property color textColor: Theme.ink
    property int fontSize: Theme.fontLarge

    implicitHeight: Metrics.topMenuHeight
    leftPadding: iconDisplay.width + Metrics.w(23)
    leftInset: Metrics.w(-20)
    rightInset: Metrics.w(-20)

    background: Rectangle {
        color: Qt.alpha(Theme.accent, button.down ? 0.2 : 0)
    }

    contentItem: Label {
        text: button.text
        color: button.textColor
        font.pixelSize: button.fontSize
    }

    PictureView {
        id: iconDisplay

        width: Metrics.w(button.sourceWidth)
        height: button.height
        color: button.textColor
    }
}
