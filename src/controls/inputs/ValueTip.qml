import QtQuick
import Zolvani.Controls
import Zolvani.Core

// A number in a small bubble that stands on its `owner`.
FloatingLayer {
    id: tip

    property alias text: labelDisplay.text

    bodySize: Qt.size(Math.max(Metrics.w(84), Math.ceil(labelDisplay.implicitWidth) + Metrics.w(28)), Metrics.w(56))
    arrowDepth: Metrics.w(10)

    Bubble {
        objectName: "valueTip"
        x: tip.placement.box.x
        y: tip.placement.box.y
        width: tip.placement.box.width
        height: tip.placement.box.height
        color: Theme.accentStrong
        radius: Metrics.w(12)
        arrowSize: Qt.size(2 * tip.arrowDepth, tip.arrowDepth)
        arrow: tip.placement.arrow
        arrowX: tip.placement.arrowX
    }

    Label {
        id: labelDisplay

        x: tip.placement.body.x + (tip.placement.body.width - width) / 2
        y: tip.placement.body.y + (tip.placement.body.height - height) / 2
        color: Theme.inkOnDark
        medium: true
    }
}
