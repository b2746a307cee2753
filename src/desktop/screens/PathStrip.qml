import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Desktop

// The way from the root to the folder that shows; a tap on a step goes there.
Rectangle {
    id: strip

    property FolderBrowser browser

    objectName: "devicePath"
    height: Metrics.v(64)
    color: Theme.panel

    MyButton {
        id: homeButton

        text: qsTrId("device_home_folder")
        height: parent.height
        sourceIcon: "home"
        sourceHeight: 34
        onClicked: strip.browser.enterHome()
    }

    // The end of a long path is what shows.
    Flickable {
        anchors.fill: parent
        anchors.leftMargin: homeButton.width
        anchors.rightMargin: Theme.margin
        contentWidth: steps.width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        onContentWidthChanged: contentX = Math.max(0, contentWidth - width)

        Row {
            id: steps

            Repeater {
                model: strip.browser.steps

                PushButton {
                    id: step

                    required property var modelData
                    required property int index
                    readonly property bool isCurrent: modelData.path === strip.browser.folder

                    text: modelData.name
                    height: strip.height
                    leftPadding: Metrics.w(index > 0 ? 32 : 12)
                    rightPadding: Metrics.w(12)
                    onClicked: strip.browser.enter(modelData.path)

                    contentItem: Label {
                        text: step.text
                        color: step.isCurrent ? Theme.ink : Theme.accentStrong
                        font.pixelSize: Theme.fontCaption
                        fontSizeMode: Text.FixedSize
                        medium: step.isCurrent
                        opacity: step.down ? 0.5 : 1
                    }

                    PictureView {
                        width: Metrics.w(20)
                        height: parent.height
                        source: "forward"
                        color: Theme.outline
                        visible: step.index > 0
                    }
                }
            }
        }
    }
}
