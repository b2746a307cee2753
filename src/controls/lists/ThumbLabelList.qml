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
        if (!showsAll)
            return needs.map(need => Math.max(Metrics.w(181), need));
        // Cells whose labels need more than an even share take what they need, and the others share the rest.
        let wide = needs.map(() => false);
        for (;;) {
            const narrow = wide.filter(isWide => !isWide).length;
            const rest = width - needs.reduce((sum, need, i) => sum + (wide[i] ? need : 0), 0);
            const share = narrow > 0 ? Math.floor(rest / narrow) : 0;
            const wider = needs.map((need, i) => wide[i] || need > share);
            if (narrow === 0 || wider.every((isWide, i) => isWide === wide[i]))
                return needs.map((need, i) => wide[i] ? need : share);
            wide = wider;
        }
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
