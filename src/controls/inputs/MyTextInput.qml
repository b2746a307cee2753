import QtQuick
import QtQuick.Templates as T
import Zolvani.Controls
import Zolvani.Core

// A single-line text field with a prompt, and optionally an icon, an outline and a line under it.
T.TextField {
    id: field

    property alias prompt: field.placeholderText
    property alias sourceIcon: searchImg.source
    property real sourceWidth: Metrics.w(36)
    property real sourceHeight: sourceWidth
    // Qt.AlignLeft or Qt.AlignRight.
    property int iconPosition: Qt.AlignLeft
    // In design pixels.
    property real iconPadding: 20
    property bool myBorderVisible: false
    property color myBorderColor: Theme.tilePressed
    property bool borderBottomVisible: false
    property color contentBackgroundColor: Theme.surface
    readonly property real iconRoom: sourceIcon ? sourceWidth + Metrics.w(iconPadding) : 0

    implicitWidth: Metrics.w(300)
    implicitHeight: Math.max(Metrics.w(33), contentHeight + topPadding + bottomPadding)
    leftPadding: Theme.margin + (iconPosition === Qt.AlignLeft ? iconRoom : 0)
    rightPadding: Theme.margin + (iconPosition === Qt.AlignRight ? iconRoom : 0)
    verticalAlignment: TextInput.AlignVCenter
    color: Theme.ink
    selectionColor: Theme.accent
    selectedTextColor: Theme.inkOnDark
    selectByMouse: true
    hoverEnabled: false
    font.family: Theme.fontFamily
    font.pixelSize: Metrics.w(30)
    Accessible.role: Accessible.EditableText
    Accessible.name: prompt

    cursorDelegate: Rectangle {
        width: SkinRules.stroke(2)
        color: Theme.accentStrong
        visible: field.cursorVisible
    }

    background: Rectangle {
        color: field.contentBackgroundColor
        radius: field.myBorderVisible ? Theme.radius : 0
        border.color: field.activeFocus ? Theme.accent : field.myBorderColor
        border.width: field.myBorderVisible ? SkinRules.stroke(2) : 0

        OnePixelHeightBorder {
            y: field.height
            width: field.width
            borderColor: field.activeFocus ? Theme.accent : Theme.outline
            visible: field.borderBottomVisible
        }
    }

    Label {
        x: field.leftPadding
        y: field.topPadding
        width: field.width - field.leftPadding - field.rightPadding
        height: field.height - field.topPadding - field.bottomPadding
        text: field.prompt
        color: Theme.inkSoft
        font.pixelSize: field.font.pixelSize
        font.weight: Font.Light
        horizontalAlignment: field.horizontalAlignment
        visible: field.length === 0 && !field.preeditText
    }

    PictureView {
        id: searchImg

        readonly property real inset: Metrics.w(field.iconPadding)

        x: field.iconPosition === Qt.AlignRight ? field.width - width - inset : inset
        y: (field.height - height) / 2
        width: field.sourceWidth
        height: field.sourceHeight
        color: field.activeFocus ? Theme.accent : Theme.outline
    }
}
