import QtQuick
import Zolvani.Controls
import Zolvani.Core

// A bare label at the left or right end of a bar, which fades while pressed.
PushButton {
    id: button

    property int myLabelAlign: Text.AlignLeft
    property color textColor: Theme.ink
    property bool medium: false

    implicitWidth: Math.max(Metrics.w(124), implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Metrics.topMenuHeight
    leftPadding: myLabelAlign === Text.AlignRight ? 0 : Theme.margin
    rightPadding: myLabelAlign === Text.AlignRight ? Theme.margin : 0

    contentItem: Label {
        text: button.text
        color: button.textColor
        font.pixelSize: Theme.fontLarge
        medium: button.medium
        horizontalAlignment: button.myLabelAlign
        opacity: button.down ? 0.5 : 1
    }
}
