import QtQuick
import Zolvani.Controls
import Zolvani.Core

// A strip of pictures over labels, whose `rows` are `ThumbLabelEntry` values. A cell is never narrower than its label
// at full size, so that no label looks smaller than its neighbours.
HorizontalList {
    id: strip

    // The cells narrow to share the strip, so that all of a short list shows.
    property bool showsAll: false

    readonly property var cellWidths: {
        const needs = [];
        for (let i = 0; i < (rows?.length ?? 0); ++i) {
            const text = rows[i].lang ? qsTrId(rows[i].lang) : rows[i].name;
            needs.push(Math.ceil(labelMetrics.advanceWidth(text)) + Metrics.w(10));
        }
        return showsAll ? SkinRules.sharedWidths(needs, width) : needs.map(need => Math.max(Metrics.w(181), need));
    }

    delegate: ThumbLabelRendererSimple {
        required property var modelData
        required property int index

        row: modelData
        width: strip.cellWidths[index] ?? implicitWidth
        height: strip.height
        onClicked: strip.tap(index)
    }

    // The cell's label: its font and, above, its margins.
    FontMetrics {
        id: labelMetrics

        font.pixelSize: Theme.fontSmall
    }
}
