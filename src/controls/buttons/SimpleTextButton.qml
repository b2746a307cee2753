import QtQuick
import Zolvani.Controls
import Zolvani.Core

// A flat rounded box with a label, darker while pressed: the quiet choice beside a `MyTextButton`.
PushButton {
    id: button

    property color chromeColor: Theme.panel
    property color textColor: Theme.ink
    property int fontSize: Theme.fontBody

    opacity: enabled ? 1 : Theme.disabledOpacity

    background: Rectangle {
        radius: 4 * Metrics.iconHeightFactor
        color: SkinRules.brighten(button.chromeColor, button.down ? -10 : 0)
    }

    contentItem: Label {
        text: button.text
        color: button.textColor
        font.pixelSize: button.fontSize
        horizontalAlignment: Text.AlignHCenter
    }
}
