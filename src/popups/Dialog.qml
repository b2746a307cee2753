import QtQuick
import Zolvani.Controls
import Zolvani.Core

// A card in the middle of the dimmed screen, with its children in a column.
MySkinnablePopUpContainerSkin {
    default property alias content: column.data
    property alias cardWidth: card.width
    property alias cardColor: card.backgroundColor

    backgroundColor: "black"
    backgroundAlpha: 0.55

    MySkinnablePopUpContainerSkin {
        id: card

        anchors.centerIn: parent
        height: column.height
        radius: Metrics.w(16)
        backgroundColor: Theme.panel

        Column {
            id: column

            width: parent.width
        }
    }
}
