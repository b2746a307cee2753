import QtQuick
import Zolvani.Controls

// A strip of pictures over labels, whose `rows` are `ThumbLabelEntry` values.
HorizontalList {
    id: strip

    // The cells narrow to share the strip, so that all of a short list shows.
    property bool showsAll: false

    delegate: ThumbLabelRendererSimple {
        required property var modelData
        required property int index

        row: modelData
        width: strip.showsAll ? Math.floor(strip.width / strip.rows.length) : implicitWidth
        height: strip.height
        onClicked: strip.tap(index)
    }
}
