import QtQuick
import Zolvani.Controls
import Zolvani.Core

// The app's slider: an icon, a thin track, a round thumb, and a value tip while the thumb is held.
Slider {
    id: slider

    // The accessible name.
    property string text
    property alias sourceIcon: sliderIcon.source
    // In design pixels.
    property real sourceIconHeight: 45

    implicitWidth: Math.min(trackX + Metrics.h(448), Metrics.w(560))
    implicitHeight: Metrics.h(78)
    trackX: sourceIcon ? sliderIcon.width + Metrics.w(36) : 0
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.Slider
    Accessible.name: text

    PictureView {
        id: sliderIcon

        anchors.verticalCenter: parent.verticalCenter
        width: height
        height: Metrics.h(slider.sourceIconHeight)
    }

    // Its two parts stop at the thumb, or they would show through a disabled one.
    Item {
        id: track

        readonly property real thumbCentre: slider.thumbX + thumb.width / 2
        readonly property real thumbReach: sliderCircleOuter.width / 2 - 1

        objectName: "track"
        x: slider.trackX
        y: Math.round((slider.height - height) / 2)
        width: slider.width - x
        height: Metrics.h(4)

        Rectangle {
            x: Math.round(track.thumbCentre + track.thumbReach)
            width: Math.max(0, track.width - x)
            height: parent.height
            color: Theme.tilePressed
        }

        Rectangle {
            width: Math.max(0, Math.round(track.thumbCentre - track.thumbReach))
            height: parent.height
            color: Theme.accent
        }
    }

    Item {
        id: thumb

        objectName: "thumb"
        x: slider.trackX + slider.thumbX
        width: slider.height
        height: slider.height

        Disc {
            id: sliderCircleOuter

            anchors.centerIn: parent
            width: Metrics.w(45)
            color: Theme.surface
            ringColor: Theme.tilePressed
            ringWidth: SkinRules.stroke(2)
        }

        Disc {
            anchors.centerIn: sliderCircleOuter
            anchors.alignWhenCentered: false
            width: Metrics.w(25)
            color: Theme.accent
        }
    }

    Loader {
        active: slider.held

        sourceComponent: ValueTip {
            owner: thumb
            text: slider.valueText
        }
    }
}
