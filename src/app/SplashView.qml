import QtQuick
import Zolvani.Controls

// Shown, unscaled, until the application has started.
Item {
    property alias source: picture.source

    PictureView {
        id: picture

        anchors.centerIn: parent
    }
}
