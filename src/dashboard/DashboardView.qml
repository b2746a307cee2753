import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Dashboard

MySkinnablePopUpContainerSkin {
    id: view

    required property Dashboard presenter

    objectName: "dashboard"
    backgroundColor: "black"
    backgroundAlpha: 0.7

    Item {
        objectName: "backgroudContainer"
        anchors.fill: parent
        visible: !view.presenter.isOpenedFromEditor

        PictureView {
            readonly property real cover: Math.max(Metrics.iconWidthFactor, Metrics.iconHeightFactor)

            anchors.centerIn: parent
            width: Math.ceil(640 * cover) + 2
            height: Math.ceil(1136 * cover) + 4
            source: "dashboard_background"
        }

        PictureView {
            y: Math.round((view.height - Metrics.h(540) - height) / 2)
            width: parent.width
            height: Metrics.v(100)
            source: "zolvaniLogo"
        }
    }

    MouseArea {
        objectName: "clickableBgGroup"
        y: Metrics.w(15) + settingsButton.height + 40
        width: parent.width
        height: view.height - (Metrics.h(540) + y)
        onClicked: view.presenter.backgroundClick()
    }

    MyButton {
        id: settingsButton

        objectName: "settingsButton"
        x: view.width - width
        y: Metrics.w(4)
        width: Metrics.w(84)
        height: Metrics.v(70)
        text: qsTrId("settings")
        sourceIcon: "settings"
        iconColor: Theme.inkOnDark
        onClicked: view.presenter.settingsClick()
    }

    MyLabelButton {
        objectName: "sign_in_button"
        visible: !view.presenter.isSignedIn
        x: settingsButton.x - Metrics.w(10) - width
        y: settingsButton.y
        height: settingsButton.height
        rightPadding: 0
        text: qsTrId("log_in")
        textColor: Theme.inkOnDark
        myLabelAlign: Text.AlignRight
        onClicked: view.presenter.signInClick()
    }

    DashMenu {
        y: view.height - Math.round(height * view.presenter.menuShown)
        width: parent.width
        onEditorClick: view.presenter.editorClick()
        onCollageClick: view.presenter.collageClick()
    }

    ViewSlot {
        anchors.fill: parent
        content: view.presenter.settingsPanel
    }
}
