import QtQuick
import Zolvani.Controls
import Zolvani.Core

// A dark callout with a broad arrow, which fades when it closes. Photos show well on it.
MyCalloutSkin {
    frame: 0
    fadeOut: 200
    color: Theme.backdropRaised
    topColor: Theme.toast
    borderColor: Theme.inkSoft
    borderWidth: SkinRules.boxyBorder
    radius: SkinRules.boxyRadius
    arrowSize: Qt.size(60 * Metrics.iconWidthFactor + 2 * (radius - SkinRules.boxyArrowGap), 20 * Metrics.iconWidthFactor)
}
