import QtQuick
import Zolvani.Controls
import Zolvani.Core

// The frame that the editor and the collage share: top bar, header bar and bottom panels around a canvas.
// Children go into the canvas layer; `topMenu`, `header` and `categories` take the content of those parts.
Rectangle {
    id: screen

    required property ToolPanels panels
    // From 0 to 1, slides the header bar and the bottom panels out of the screen.
    property real expansion: 0
    default property alias canvas: canvasLayer.data
    property alias topMenu: topBar.data
    property alias header: headerBar.data
    property alias categories: categoryLayer.data
    readonly property real slideOut: expansion * (height - panels.animationcls.headerY)

    signal back

    color: Theme.backdrop

    children: [
        Item {
            id: canvasLayer

            anchors.fill: parent
        },
        Rectangle {
            id: topBar

            y: screen.panels.animationcls.topMenuY
            width: screen.width
            height: Metrics.topMenuHeight
            color: Theme.panel
            visible: y > -height

            InputShield {
                anchors.fill: parent
            }
        },
        Rectangle {
            id: headerBar

            y: screen.panels.animationcls.headerY + screen.slideOut
            width: screen.width
            height: Metrics.editorHeadingHeight + 1
            color: Theme.surface
            visible: y < backdrop.y

            InputShield {
                anchors.fill: parent
            }
            MyButton {
                objectName: "backButton"
                x: Metrics.w(10)
                text: qsTrId("back")
                sourceIcon: "back"
                enabled: screen.panels.isToolOpen || screen.panels.isSettingsOpened
                opacity: 1
                onClicked: screen.back()
            }
            ViewSlot {
                width: parent.width
                height: Metrics.editorHeadingHeight
                content: screen.panels.headerControls
            }
        },
        Rectangle {
            id: backdrop

            y: screen.height - height + screen.slideOut
            width: screen.width
            height: screen.panels.animationcls.backgroundHeight
            // The edge line is the backdrop's own colour: the software renderer leaves stale pixels behind an item
            // that moves while it is wholly covered.
            color: Theme.line

            Rectangle {
                anchors.fill: parent
                anchors.topMargin: Theme.hairline
                color: Theme.panel
            }
            InputShield {
                anchors.fill: parent
            }
            Item {
                id: categoryLayer

                anchors.bottom: parent.bottom
                width: parent.width
                height: Metrics.settingsDefaultHeight
                opacity: screen.panels.animationcls.categoriesAlpha
                visible: opacity > 0 && !screen.panels.isSettingsOpened
                enabled: !screen.panels.isToolOpen
            }
            ViewSlot {
                anchors.fill: categoryLayer
                content: screen.panels.strip
                keepsViews: true
                opacity: screen.panels.animationcls.presetsAlpha
                visible: opacity > 0
                enabled: !screen.panels.isSettingsOpened
            }
            ViewSlot {
                anchors.fill: parent
                anchors.topMargin: 1
                content: screen.panels.settings
            }
        }
    ]
}
