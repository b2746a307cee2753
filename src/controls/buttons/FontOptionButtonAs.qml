import QtQuick
import Zolvani.Controls

// A bare left-aligned label in a font of its own, with no feedback: one choice of a font list.
PushButton {
    id: button

    property string fontName: Theme.fontFamily
    property int fontSize: Theme.fontTitle
    property color textColor: Theme.ink
    property alias sourceIcon: iconDisplay.source

    contentItem: Label {
        text: button.text
        color: button.textColor
        font.family: button.fontName
        font.pixelSize: button.fontSize
    }

    PictureView {
        id: iconDisplay

        anchors.centerIn: parent
        width: button.fontSize
        height: button.fontSize
    }
}
