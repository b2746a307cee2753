import QtQuick
import Zolvani.Controls
import Zolvani.Core

// A cell of an option strip: an icon, or the callout button that `callout` makes, over a label.
PushButton {
    id: cell

    required property var row
    property bool selected: false
    property color backgroundColor: Theme.surface
    property alias callout: host.sourceComponent
    readonly property MyCalloutButton calloutButton: host.item as MyCalloutButton
    readonly property bool highlighted: calloutButton ? calloutButton.down || calloutButton.isDropDownOpen
                                                      : down || (selected && row.showsSelection)

    // Never narrower than its label at full size, even in the wider face of a highlighted cell.
    implicitWidth: Math.max(Metrics.w(row.cellWidth), Math.ceil(labelMetrics.advanceWidth(text)) + 2 * label.x)
    text: row.lang ? qsTrId(row.lang) : row.name

    background: Rectangle {
        color: cell.backgroundColor
    }

    PictureView {
        y: Metrics.h(86) - Math.round(height / 2)
        width: cell.width
        height: Metrics.h(Math.min(cell.row.iconHeight, 102 * Theme.glyphShare))
        source: cell.row.srcDown && cell.calloutButton?.isDropDownOpen ? cell.row.srcDown
                                                                       : cell.row.src || (cell.calloutButton?.shownIcon ?? "")
        colorOffset: cell.highlighted ? Theme.selectedOffset : Theme.noOffset
    }

    Label {
        id: label

        x: Metrics.w(6)
        y: Metrics.h(146)
        width: cell.width - 2 * x
        height: Metrics.h(30)
        text: cell.text
        color: cell.highlighted ? Theme.accent : Theme.ink
        font.pixelSize: Metrics.w(24)
        medium: cell.highlighted
        horizontalAlignment: Text.AlignHCenter
    }

    FontMetrics {
        id: labelMetrics

        font.pixelSize: label.font.pixelSize
        font.weight: Font.Medium
    }

    // The button covers icon and label, so that a tap on either opens it, and leaves the drawing to the cell.
    Loader {
        id: host

        y: Metrics.h(28)
        width: cell.width
        height: cell.height - y
        opacity: 0
        onLoaded: item.text = Qt.binding(() => cell.text)
    }
}
