import QtQuick
import Zolvani.Controls

// What lies behind every screen.
Item {
    PictureView {
        anchors.centerIn: parent
        width: Math.max(parent.width, parent.height)
        height: width
        source: "AppBack"
    }
}
