pragma Singleton
import QtQuick
import Zolvani.Core

// The one palette and the one type scale.
QtObject {
    // Dark surfaces: behind the photo, the start screen and toasts.
    readonly property color backdrop: "#202734"
    readonly property color backdropPressed: "#191E28"
    readonly property color backdropRaised: "#2A3343"
    readonly property color toast: "#38404E"

    // Light surfaces: bars, panels and cells.
    readonly property color surface: "#FFFFFF"
    readonly property color panel: "#F2F3F5"
    readonly property color panelPressed: "#E4E4E4"
    // The same as `cataloguePlate`, on which the pictures are checked to stand out.
    readonly property color plate: "#E9ECF1"
    readonly property color tilePressed: "#C5CDDA"
    readonly property color line: "#DDE0E6"
    readonly property color outline: "#949DAC"

    // Text and glyphs.
    readonly property color ink: "#353D4F"
    readonly property color inkSoft: "#5D697C"
    readonly property color inkFaint: "#868B91"
    readonly property color inkOnDark: "#FFFFFF"
    readonly property color inkOnDarkSoft: "#AEB7C6"

    readonly property color accent: "#5D89BA"
    readonly property color accentStrong: "#3F6FA6"
    readonly property color success: "#3FA46A"
    readonly property color danger: "#D5483B"
    readonly property color gold: "#F2B134"

    // The pointers of the help screens.
    readonly property color helpGreen: "#7FE0A3"
    readonly property color helpPink: "#FF9CC2"
    readonly property color helpBlue: "#8CC8FF"

    // What a state adds to an icon's red, green and blue.
    readonly property vector3d noOffset: Qt.vector3d(0, 0, 0)
    readonly property vector3d pressedOffset: Qt.vector3d(17, 53, 108)
    readonly property vector3d selectedOffset: Qt.vector3d(40, 75, 107)
    readonly property vector3d darkenedOffset: Qt.vector3d(-95, -95, -93)
    readonly property vector3d switchedOnOffset: Qt.vector3d(-162, -118, -69)

    readonly property string fontFamily: Qt.application.font.family
    readonly property int fontCaption: Metrics.w(22)
    readonly property int fontSmall: Metrics.w(26)
    readonly property int fontBody: Metrics.w(28)
    readonly property int fontLarge: Metrics.w(32)
    readonly property int fontTitle: Metrics.w(36)

    readonly property int radius: Metrics.w(8)
    readonly property int margin: Metrics.w(20)
    // Glyphs reach their pictures' edges, so in a list cell they fill only this share of the picture's box.
    readonly property real glyphShare: 0.72
    readonly property real disabledOpacity: 0.5
    // One screen pixel, but never less than a pixel of the monitor, where it would come and go.
    readonly property real hairline: Math.max(1, 1 / Stage.pixelRatio)
}
