import QtQuick
import Zolvani.Controls

// Text that breaks into lines no wider than its maximum width, by the rules of its language, and is as wide as the
// longest of them, so that what holds it ends where its text ends.
Label {
    // The text in one piece.
    property string message
    property real maximumWidth

    // The engine's language follows the installed texts: reading it lays the lines out again when it changes.
    text: {
        Qt.uiLanguage;
        return WrappedText.lines(message, font, maximumWidth - leftPadding - rightPadding);
    }
    width: Math.min(implicitWidth, maximumWidth)
    Accessible.name: message
    wrapMode: Text.NoWrap
    fontSizeMode: Text.FixedSize
    elide: Text.ElideNone
}
