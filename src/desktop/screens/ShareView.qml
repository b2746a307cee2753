import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Desktop

ScreenPage {
    id: view

    required property ShareSheet presenter

    component Choice: PushButton {
        id: choice

        property alias glyph: icon.source

        width: Metrics.applicationWidth
        height: Metrics.v(104)
        leftPadding: Metrics.w(104)
        rightPadding: Theme.margin

        background: Rectangle {
            color: choice.down ? Theme.panelPressed : Theme.surface

            PictureView {
                id: icon

                x: Metrics.w(32)
                width: Metrics.w(44)
                height: parent.height
                color: Theme.accentStrong
            }
        }

        contentItem: Label {
            text: choice.text
        }
    }

    color: Qt.alpha("black", 0.6)
    isWorking: presenter.isWorking

    MouseArea {
        anchors.top: parent.top
        anchors.bottom: sheet.top
        width: parent.width
        onClicked: view.presenter.cancel()
    }

    Column {
        id: sheet

        anchors.bottom: parent.bottom

        Rectangle {
            width: view.width
            height: Metrics.v(168)
            color: Theme.panel

            ImageView {
                id: preview

                x: Metrics.w(32)
                anchors.verticalCenter: parent.verticalCenter
                width: Metrics.v(120)
                height: width
                fillMode: ImageView.Cover
                image: view.presenter.preview
            }

            Column {
                anchors.left: preview.right
                anchors.leftMargin: Metrics.w(24)
                anchors.right: closeButton.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: Metrics.v(8)

                Label {
                    width: parent.width
                    text: view.presenter.size.width + " × " + view.presenter.size.height
                    medium: true
                }

                Label {
                    width: parent.width
                    text: view.presenter.message
                    color: Theme.inkSoft
                    font.pixelSize: Theme.fontSmall
                }
            }

            MyButton {
                id: closeButton

                objectName: "deviceBack"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                sourceIcon: "close"
                sourceHeight: 40
                onClicked: view.presenter.cancel()
            }
        }

        Choice {
            glyph: "photo"
            text: qsTrId("device_open_in_viewer")
            onClicked: view.presenter.openInViewer()
        }

        Choice {
            glyph: "copy"
            text: qsTrId("device_copy_picture")
            onClicked: view.presenter.copy()
        }

        Choice {
            glyph: "save"
            text: qsTrId("device_save_as")
            onClicked: view.presenter.saveAs()
        }
    }
}
