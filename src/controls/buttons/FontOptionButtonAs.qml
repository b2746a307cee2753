import QtQuick
import Zolvani.Controls

// A bare left-aligned label in a font of its own, with no feedback: one choice of a font list.
PushButton {
    id: button

    property alias face: labelDisplay.font
    property color textColor: Theme.ink
    property alias sourceIcon: iconDisplay.source

    contentItem: Text {
        id: labelDisplay

        text: button.text
        textFormat: Text.PlainText
        color: button.textColor
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    PictureView {
        id: iconDisplay

        anchors.centerIn: parent
        width: Theme.fontTitle
        height: width
    }
}
