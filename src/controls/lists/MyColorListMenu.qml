import QtQuick
import Zolvani.Controls
import Zolvani.Core

// A line of colour swatches, whose `rows` are `ColorListEntry` values.
Item {
    id: menu

    property var rows: []
    property alias selectedIndex: selection.index
    // The colour that the owner has now, on which a palette opens; unset, a palette opens on its own row's colour.
    property var currentColor

    // A swatch was tapped, or a colour picked in a palette row, whose owner keeps it in that row.
    signal colorChosen(int index, color color)

    implicitWidth: Metrics.w(544)
    implicitHeight: Metrics.h(120)
    Accessible.role: Accessible.List

    ListSelection {
        id: selection
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter

        // Counted, so that a row which takes a picked colour keeps its cell and the open palette in it.
        Repeater {
            model: menu.rows.length

            MyColorListMenuRenderer {
                required property int index

                width: Math.min(Metrics.w(90), Math.floor(menu.width / menu.rows.length))
                height: menu.height
                row: menu.rows[index] ?? ({})
                paletteColor: menu.currentColor
                selected: index === selection.index
                onChosen: color => {
                    selection.tap(index)
                    menu.colorChosen(index, color)
                }
            }
        }
    }
}
