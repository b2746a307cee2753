import QtQuick
import Zolvani.Controls
import Zolvani.Core

// The look of the callout over a collage cell: a narrow frame, and an arrow that scales with the layout.
MyCalloutSkin {
    frame: Metrics.w(2)
    arrowSize: Qt.size(Metrics.w(SkinRules.calloutArrow.width) + 2 * radius, Metrics.h(SkinRules.calloutArrow.height))
}
