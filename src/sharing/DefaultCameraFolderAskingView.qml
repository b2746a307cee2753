import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Popups
import Zolvani.Sharing

Dialog {
    id: view

    required property DefaultCameraFolderAskingPanel presenter

    cardWidth: Metrics.w(570)
    cardColor: Theme.surface

    Column {
        readonly property real lineWidth: width - 2 * padding

        width: parent.width
        padding: Metrics.w(36)
        spacing: Metrics.v(36)

        Item {
            width: parent.lineWidth
            height: Math.max(lbl.height, saveToFolder.height)

            WrappedLabel {
                id: lbl

                anchors.verticalCenter: parent.verticalCenter
                box: TextBoxes.albumSwitch
                message: qsTrId("save_to_zolvani_album")
            }

            MyToggleSwitch {
                id: saveToFolder

                objectName: "saveToFolder"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                selected: view.presenter.saveToFolder
                Accessible.name: lbl.message
                onToggled: view.presenter.saveToFolder_changeHandler(selected)
            }
        }

        MyTextButton {
            width: parent.lineWidth
            height: Metrics.v(84)
            fixedWidth: true
            text: qsTrId("done")
            onClicked: view.presenter.saveToFolder_changeHandler(saveToFolder.selected)
        }
    }
}
