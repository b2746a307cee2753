import QtQuick
import Zolvani.Controls
import Zolvani.Core

// One swatch: a colour, the picture that stands for no colour, or the palette's button.
PushButton {
    id: cell

    required property var row
    property bool selected: false
    readonly property color color: row.color ?? "transparent"
    // The colour on which a palette opens; unset, the row's own.
    property var paletteColor
    readonly property int across: Math.min(Metrics.w(70), width - Metrics.w(20))

    signal chosen(color color)

    text: row.isPalette ? qsTrId("custom_color") : row.src ? qsTrId("no_color") : color.toString().toUpperCase()
    onClicked: picker.item ? picker.item.openDropDown() : chosen(color)

    Disc {
        anchors.centerIn: parent
        width: cell.across + Metrics.w(18)
        ringColor: Theme.accent
        ringWidth: Metrics.w(4)
        visible: cell.selected
    }

    PictureView {
        anchors.centerIn: parent
        width: cell.across
        height: width
        source: cell.row.src ?? ""
        round: true
    }

    Disc {
        anchors.centerIn: parent
        width: cell.across
        color: cell.row.src ? "transparent" : cell.color
        // Keeps a pale swatch apart from the panel.
        ringColor: Theme.tilePressed
        ringWidth: cell.row.src || cell.color.hslLightness > 0.85 ? SkinRules.stroke(2) : 0
        visible: !picker.active
    }

    Loader {
        id: picker

        anchors.centerIn: parent
        width: cell.width
        height: width
        active: cell.row.isPalette ?? false

        sourceComponent: MyColorPickerCallout {
            pixelValue: cell.paletteColor ?? cell.color
            sourceWidth: cell.across / Metrics.iconWidthFactor
            onColorchanged: cell.chosen(pixelValue)
        }
    }

    Disc {
        anchors.centerIn: parent
        width: cell.across - 2 * Metrics.w(14)
        color: cell.color
        ringColor: Theme.surface
        ringWidth: Metrics.w(3)
        visible: picker.active && cell.selected
    }
}
