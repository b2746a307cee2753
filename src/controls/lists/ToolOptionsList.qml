import QtQuick
import Zolvani.Controls

// A short strip of a tool's options, whose `rows` are `ToolOptionEntry` values.
HorizontalList {
    id: strip

    // For each `calloutid`, a Component that makes a `MyCalloutButton`.
    property var callouts: ({})
    // What the opacity slider of a colour row shows when it opens, from 0 to 1.
    property real itemOpacity: 1

    signal colorPicked(color color, bool isBacktoOriginal)
    signal changeOpacity(real percent)

    backgroundColor: Theme.surface

    delegate: ToolOptionsListRenderer {
        required property var modelData
        required property int index

        row: modelData
        height: strip.height
        backgroundColor: strip.backgroundColor
        selected: index === strip.selectedIndex
        callout: row.hostsColorPicker ? colorPicker : strip.callouts[row.calloutid] ?? null
        onClicked: strip.tap(index)
    }

    Component {
        id: colorPicker

        MyColorPickerCalloutWithOpacity {
            itemOpacity: strip.itemOpacity
            onColorchanged: strip.colorPicked(pixelValue, isBacktoOriginal)
            onChangeOpacity: percent => strip.changeOpacity(percent)
        }
    }
}
