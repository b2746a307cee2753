import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Desktop

ScreenPage {
    id: view

    required property PostScreen presenter

    color: Theme.panel
    isWorking: presenter.isWorking

    ScreenBar {
        id: bar

        title: view.presenter.service
        onBack: view.presenter.back()
    }

    ImageView {
        anchors.top: bar.bottom
        anchors.bottom: footer.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.margin
        fillMode: ImageView.Fit
        image: view.presenter.preview
    }

    ScreenFooter {
        id: footer

        confirmText: qsTrId("device_post")
        onConfirmed: view.presenter.post()

        Label {
            anchors.fill: parent
            text: view.presenter.caption
            color: Theme.accentStrong
        }
    }
}
