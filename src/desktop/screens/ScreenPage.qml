import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Desktop

// The ground of a device screen. It takes no input while its presenter works on the answer.
Rectangle {
    id: page

    property bool isWorking: false
    default property alias content: body.data

    color: Theme.surface

    Item {
        id: body

        anchors.fill: parent
        enabled: !page.isWorking
    }

    Rectangle {
        anchors.fill: parent
        color: Qt.alpha(Theme.backdrop, 0.5)
        visible: page.isWorking

        BusySpinner {
            anchors.centerIn: parent
        }
    }
}
