import QtQuick
import Zolvani.Controls

// Lets its children scroll up and down when they are higher than it.
Flickable {
    contentWidth: width
    contentHeight: contentItem.childrenRect.height
    flickableDirection: Flickable.VerticalFlick
    interactive: contentHeight > height
    clip: true
    opacity: enabled ? 1 : Theme.disabledOpacity
}
