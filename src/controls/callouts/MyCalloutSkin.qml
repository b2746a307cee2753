import QtQuick
import Zolvani.Controls
import Zolvani.Core

// The usual look of a callout: white, with a thin border and a small arrow.
Bubble {
    // The band of background around the content.
    property real frame: Metrics.w(10)
    // How long the callout takes to fade when it closes, in milliseconds.
    property int fadeOut: 0

    anchors.fill: parent
    color: Theme.surface
    borderColor: Theme.tilePressed
    borderWidth: 2
    radius: Metrics.w(4)
    arrowSize: Qt.size(SkinRules.calloutArrow.width + 2 * radius, SkinRules.calloutArrow.height)
}
