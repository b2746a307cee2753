import QtQuick
import Zolvani.Controls
import Zolvani.Core

// A pop-over that points at `owner`, as large as its children.
CalloutLayer {
    id: callout

    default property alias content: contentGroup.data
    property MyCalloutSkin skin: MyCalloutSkin {}
    readonly property real inset: skin.frame + skin.borderWidth

    bodySize: Qt.size(Math.max(contentGroup.width + 2 * inset, skin.arrowSize.width + 2 * skin.radius),
                      contentGroup.height + 2 * inset)
    arrowDepth: skin.arrowSize.height
    margin: Metrics.w(6)
    visible: isOpen || opacity > 0
    opacity: isOpen ? 1 : 0

    Behavior on opacity {
        enabled: callout.skin.fadeOut > 0 && targetValue === 0

        NumberAnimation {
            duration: callout.skin.fadeOut
        }
    }

    Item {
        x: callout.placement.box.x
        y: callout.placement.box.y
        width: callout.placement.box.width
        height: callout.placement.box.height
        children: callout.skin
    }

    Binding {
        target: callout.skin
        property: "arrow"
        value: callout.placement.arrow
    }

    Binding {
        target: callout.skin
        property: "arrowX"
        value: callout.placement.arrowX
    }

    Item {
        id: contentGroup

        x: callout.placement.body.x + Math.round((callout.placement.body.width - width) / 2)
        y: callout.placement.body.y + callout.inset
        width: childrenRect.width
        height: childrenRect.height
    }
}
