import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Desktop

ScreenPage {
    id: view

    required property CameraScreen presenter

    color: "black"
    isWorking: presenter.isWorking

    ScreenBar {
        id: bar

        color: "transparent"
        ink: Theme.inkOnDark
        onBack: view.presenter.back()
    }

    ThumbnailView {
        id: viewfinder

        anchors.top: bar.bottom
        anchors.bottom: shutter.top
        anchors.bottomMargin: Metrics.v(40)
        width: parent.width
        fillMode: ImageView.Fit
        path: view.presenter.scene
        side: Metrics.applicationWidth
    }

    Label {
        anchors.centerIn: viewfinder
        width: Metrics.w(500)
        text: qsTrId("device_no_camera")
        horizontalAlignment: Text.AlignHCenter
        color: Theme.inkOnDarkSoft
        visible: viewfinder.status === ThumbnailView.Missing
    }

    PushButton {
        id: shutter

        objectName: "deviceShutter"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Metrics.v(50)
        width: Metrics.w(136)
        height: width
        enabled: viewfinder.status === ThumbnailView.Ready
        opacity: enabled ? 1 : Theme.disabledOpacity
        onClicked: view.presenter.shoot()

        background: Rectangle {
            radius: width / 2
            color: "transparent"
            border.color: Theme.inkOnDark
            border.width: Metrics.w(7)

            Rectangle {
                anchors.fill: parent
                anchors.margins: Metrics.w(shutter.down ? 20 : 14)
                radius: width / 2
                color: Theme.inkOnDark
            }
        }
    }
}
