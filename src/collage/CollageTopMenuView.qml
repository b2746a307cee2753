import QtQuick
import Zolvani.Collage
import Zolvani.Controls
import Zolvani.Core

Item {
    id: view

    required property CollageTopMenu presenter

    MyLabelButton {
        objectName: "homeButton"
        text: qsTrId("home")
        onClicked: view.presenter.backButton_clickHandler()
    }

    MyButton {
        objectName: "refreshButton"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Metrics.w(100)
        text: qsTrId("clear_collage")
        sourceIcon: "collageClearIcon"
        onClicked: view.presenter.refreshButton_clickHandler()
    }

    MyLabelButton {
        objectName: "shareButton"
        anchors.right: parent.right
        text: qsTrId("save")
        textColor: Theme.accentStrong
        medium: true
        myLabelAlign: Text.AlignRight
        enabled: view.presenter.isShareEnabled
        opacity: enabled ? 1 : Theme.disabledOpacity
        onClicked: view.presenter.SaveButton_clickHandler()
    }
}
