import QtQuick
import Zolvani.Controls

// The ground of a pop-up. Without a `backgroundColor` it draws nothing under its children.
Rectangle {
    property color backgroundColor: "transparent"
    property real backgroundAlpha: 1

    color: Qt.alpha(backgroundColor, backgroundColor.a * backgroundAlpha)
    opacity: enabled ? 1 : Theme.disabledOpacity
}
