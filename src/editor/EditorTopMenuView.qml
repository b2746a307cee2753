import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Editor

Item {
    id: view

    required property EditorTopMenu presenter

    MyLabelButton {
        objectName: "homeButton"
        text: qsTrId("home")
        visible: !view.presenter.isBackToCollage
        onClicked: view.presenter.backButton_clickHandler()
    }

    MyIconLabelButton {
        objectName: "backToCollageButton"
        x: Theme.margin
        text: qsTrId("back")
        sourceIcon: "back"
        sourceWidth: 34
        visible: view.presenter.isBackToCollage
        onClicked: view.presenter.backButton_clickHandler()
    }

    MyButton {
        objectName: "pickerBtn"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Metrics.w(100)
        text: qsTrId("new_photo")
        sourceIcon: "gallery"
        sourceHeight: 50
        visible: !view.presenter.isBackToCollage
        onClicked: view.presenter.pickNewPhoto()
    }

    MyLabelButton {
        objectName: "shareButton"
        anchors.right: parent.right
        text: qsTrId("save")
        textColor: Theme.accentStrong
        medium: true
        myLabelAlign: Text.AlignRight
        visible: !view.presenter.isBackToCollage
        onClicked: view.presenter.share()
    }

    MyTextButton {
        objectName: "doneButton"
        anchors.right: parent.right
        anchors.rightMargin: Metrics.w(10)
        anchors.verticalCenter: parent.verticalCenter
        text: qsTrId("done")
        enabled: view.presenter.isDoneEnabled
        visible: view.presenter.isBackToCollage
        onClicked: view.presenter.doneButton_clickHandler()
    }
}
