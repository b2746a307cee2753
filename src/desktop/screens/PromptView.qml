import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Desktop

ScreenPage {
    id: view

    required property PromptScreen presenter

    color: Qt.alpha("black", 0.6)

    Rectangle {
        anchors.fill: content
        anchors.margins: -Metrics.w(36)
        radius: Metrics.w(20)
        color: Theme.surface
    }

    Column {
        id: content

        anchors.centerIn: parent
        width: Metrics.w(TextBoxes.promptQuestion.width)
        spacing: Metrics.v(22)

        PictureView {
            width: parent.width
            height: Metrics.v(72)
            source: view.presenter.glyph
            color: Theme.accent
        }

        WrappedLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            box: TextBoxes.promptQuestion
            message: view.presenter.question
            horizontalAlignment: Text.AlignHCenter
        }

        WrappedLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            box: TextBoxes.promptDetail
            bottomPadding: Metrics.v(12)
            message: view.presenter.detail
            horizontalAlignment: Text.AlignHCenter
            color: Theme.inkSoft
        }

        Row {
            spacing: Theme.margin

            SimpleTextButton {
                id: refuse

                objectName: "deviceBack"
                width: (content.width - parent.spacing) / 2
                height: Metrics.v(80)
                text: qsTrId("device_deny")
                onClicked: view.presenter.cancel()
            }

            MyTextButton {
                objectName: "deviceConfirm"
                width: refuse.width
                height: refuse.height
                fixedWidth: true
                fontSize: Theme.fontBody
                text: qsTrId("device_allow")
                onClicked: view.presenter.allow()
            }
        }
    }
}
