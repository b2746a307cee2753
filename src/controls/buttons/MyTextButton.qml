import QtQuick
import Zolvani.Controls
import Zolvani.Core

// A filled, outlined button with a label. It is as large as its label needs unless `fixedWidth` is set.
PushButton {
    id: button

    property color backgroundColor: Theme.accent
    property color strokeColor: backgroundColor
    property color textColor: Theme.inkOnDark
    property int fontSize: Theme.fontLarge
    property real cornerRadius: Theme.radius
    property bool fixedWidth: false

    horizontalPadding: Metrics.w(fixedWidth ? 14 : SkinRules.labelInset(text))
    verticalPadding: fixedWidth ? 0 : Metrics.v(17)

    background: Rectangle {
        radius: button.cornerRadius
        color: SkinRules.brighten(button.backgroundColor, button.down ? 25 : 0)
        border.color: SkinRules.brighten(button.strokeColor, button.down ? 25 : 0)
        border.width: Qt.colorEqual(button.strokeColor, button.backgroundColor) ? 0 : SkinRules.stroke(3)
    }

    contentItem: Label {
        text: button.text
        color: button.textColor
        font.pixelSize: button.fontSize
        medium: true
        horizontalAlignment: Text.AlignHCenter
    }
}
