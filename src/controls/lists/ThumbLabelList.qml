import QtQuick
import Zolvani.Controls

// A strip of pictures over labels, whose `rows` are `ThumbLabelEntry` values.
HorizontalList {
    id: strip

    delegate: ThumbLabelRendererSimple {
        required property var modelData
        required property int index

        row: modelData
        height: strip.height
        onClicked: strip.tap(index)
    }
}
