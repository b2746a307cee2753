import QtQuick
import QtQuick.Templates as T
import Zolvani.Controls
import Zolvani.Core

// An on/off switch that is tapped or dragged. Only the user's own change sends `toggled`.
T.Switch {
    id: control

    property alias selected: control.checked
    // An icon on the thumb, if any.
    property alias sourceIcon: thumbIcon.source
    readonly property int ring: SkinRules.switchRing
    // Only an enabled "on" switch at rest or held shows the thumb in the "on" colours.
    readonly property bool showsOn: checked && enabled && !hovered

    implicitWidth: thumb.width + Metrics.w(15) + SkinRules.switchOuterGap + 2 * ring
    implicitHeight: thumb.height + 2 * ring
    hoverEnabled: false
    focusPolicy: Qt.NoFocus
    opacity: enabled ? 1 : Theme.disabledOpacity
    // Dimmed as one picture, so that the track does not show through the thumb.
    layer.enabled: opacity < 1
    Accessible.role: Accessible.CheckBox
    Accessible.name: text

    component Track: Bubble {
        width: control.width
        height: control.implicitHeight
        radius: (height - borderWidth) / 2
        borderColor: Theme.outline
        borderWidth: control.ring
    }

    indicator: Track {
        y: Math.round((control.height - height) / 2)
        color: Theme.surface

        Item {
            width: thumb.x + thumb.width / 2
            height: parent.height
            clip: true
            visible: thumb.position > 0

            Track {
                color: Theme.accent
            }
        }

        Disc {
            id: thumb

            property real position: control.visualPosition

            x: control.ring + position * (control.width - 2 * control.ring - width)
            y: control.ring
            width: Metrics.w(60)
            color: control.showsOn ? Theme.surface : Theme.outline
            ringColor: control.showsOn ? Theme.accent : Theme.surface
            ringWidth: SkinRules.switchOutline

            Behavior on position {
                enabled: !control.down && control.visible

                NumberAnimation {
                    duration: 120
                }
            }

            PictureView {
                id: thumbIcon

                anchors.centerIn: parent
                width: Math.round((thumb.width - thumb.ringWidth) / 1.74)
                height: width
                color: Theme.inkOnDark
                colorOffset: control.checked ? Theme.switchedOnOffset : Theme.noOffset
            }
        }
    }
}
