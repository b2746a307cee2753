import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Popups

// The picture of a gesture over what it does.
Column {
    id: gesture

    property alias source: picture.source
    property alias text: label.message
    // The picture is as wide as the label's box.
    property textBox box: TextBoxes.helpGesture

    x: (parent.width - width) / 2
    width: Metrics.w(box.width)
    spacing: Metrics.h(14)

    PictureView {
        id: picture

        width: parent.width
        height: Metrics.w(148)
        color: Theme.inkOnDark
    }

    HelpLabel {
        id: label

        anchors.horizontalCenter: parent.horizontalCenter
        box: gesture.box
    }
}
