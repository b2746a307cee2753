import QtQuick
import Zolvani.Controls

// A flicking list with one selected row, or none. Its delegate calls `tap(index)`; `selectedIndex` may be bound.
ListView {
    id: list

    property alias rows: list.model
    property alias selectedIndex: selection.index

    signal change(int index)
    signal itemClick(int index)

    function tap(index: int) {
        selection.tap(index)
    }

    currentIndex: -1
    clip: true
    pixelAligned: true
    Accessible.role: Accessible.List

    ListSelection {
        id: selection

        onChange: index => list.change(index)
        onItemClick: index => list.itemClick(index)
    }
}
