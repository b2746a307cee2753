import QtQuick
import Zolvani.Controls
import Zolvani.Core

// A cell of the effect and frame lists: a thumbnail and a name, and while it is selected the way to its settings.
// `thumb` is the item that fills the thumbnail's place.
PushButton {
    id: cell

    property bool selected: false
    // The name lies on the thumbnail's lower edge, in place of standing under a square one.
    property bool isNameInside: false
    property alias thumb: thumbHolder.data
    readonly property alias thumbArea: thumbHolder

    implicitWidth: Metrics.w(181)
    implicitHeight: Metrics.settingsDefaultHeight

    background: Rectangle {
        color: cell.down ? Theme.panelPressed : Theme.panel
    }

    Item {
        id: thumbHolder

        x: Math.round((cell.width - width) / 2)
        y: Metrics.h(20)
        width: cell.isNameInside ? Metrics.THUMB_IMG_WIDTH : height
        height: cell.isNameInside ? Metrics.THUMB_IMG_HEIGHT : Metrics.h(130)
    }

    Rectangle {
        id: labelBack

        anchors.bottom: cell.isNameInside ? thumbHolder.bottom : cell.bottom
        anchors.bottomMargin: cell.isNameInside ? 0 : Metrics.h(6)
        anchors.horizontalCenter: thumbHolder.horizontalCenter
        width: cell.isNameInside ? thumbHolder.width : cell.width
        height: Metrics.h(40)
        color: cell.isNameInside ? Qt.alpha(Theme.backdrop, 0.72) : "transparent"
        visible: !(cell.isNameInside && cell.selected)

        Label {
            anchors.fill: parent
            anchors.margins: Metrics.w(4)
            text: cell.text
            color: cell.isNameInside ? Theme.inkOnDark : Theme.ink
            font.pixelSize: Metrics.w(cell.isNameInside ? 20 : 22)
            horizontalAlignment: Text.AlignHCenter
        }
    }

    SelectionMark {
        objectName: "settingsIcon"
        anchors.fill: thumbHolder
        anchors.margins: -border.width
        visible: cell.selected
    }
}
