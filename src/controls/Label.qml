import QtQuick
import Zolvani.Controls

// Plain text. Given a width it shrinks to fit, and is cut short only when that is not enough.
Text {
    property bool medium: false

    color: Theme.ink
    font.pixelSize: Theme.fontBody
    font.weight: medium ? Font.Medium : Font.Normal
    textFormat: Text.PlainText
    fontSizeMode: wrapMode === Text.NoWrap ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: Math.round(font.pixelSize * 0.65)
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
