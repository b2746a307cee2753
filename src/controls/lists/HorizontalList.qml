import QtQuick
import Zolvani.Controls
import Zolvani.Core

// A strip that flicks sideways. Cells too few to fill it stand in its middle.
SelectionList {
    id: strip

    property color backgroundColor: Theme.panel

    function scrollGroup(index: int) {
        scroller.centre(strip, index)
    }

    implicitWidth: Metrics.applicationWidth
    implicitHeight: Metrics.settingsDefaultHeight
    orientation: ListView.Horizontal
    interactive: contentWidth > width
    contentItem.transform: Translate {
        x: Math.max(0, Math.round((strip.width - strip.contentWidth) / 2))
    }
    onDragStarted: scroller.stop()

    StripScroller {
        id: scroller
    }

    Rectangle {
        parent: strip
        anchors.fill: parent
        z: -1
        color: strip.backgroundColor
    }
}
