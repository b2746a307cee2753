import QtQuick
import Zolvani.Controls
import Zolvani.Core

// Text that breaks into lines no wider than its maximum width, by the rules of its language, and is as wide as the
// longest of them, so that what holds it ends where its text ends.
Label {
    // The text in one piece.
    property string message
    // Its width and type; a box that must also keep clear of something narrows the width further.
    required property textBox box
    property real maximumWidth: Metrics.w(box.width)

    // The engine's language follows the installed texts: reading it lays the lines out again when it changes.
    text: {
        Qt.uiLanguage;
        return WrappedText.lines(message, font, maximumWidth - leftPadding - rightPadding);
    }
    width: Math.min(implicitWidth, maximumWidth)
    Accessible.name: message
    font.pixelSize: Metrics.w(box.fontSize)
    medium: box.medium
    wrapMode: Text.NoWrap
    fontSizeMode: Text.FixedSize
    elide: Text.ElideNone
}
