import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Sharing

MySkinnablePopUpContainerSkin {
    id: view

    required property SaveMenu presenter

    objectName: "saveMenu"
    backgroundColor: "black"
    backgroundAlpha: 0.7

    MouseArea {
        objectName: "clickableBgGroup"
        width: parent.width
        height: parent.height - menu.height
        onClicked: view.presenter.beforeClose()
    }

    Rectangle {
        id: menu

        y: Math.round(view.height - view.presenter.slide * height)
        width: parent.width
        height: Metrics.v(600)
        color: Theme.backdropRaised

        Column {
            Row {
                MenuRow {
                    objectName: "cameraButton"
                    width: menu.width - (cameraRollFolder.visible ? cameraRollFolder.width : 0)
                    enabled: !view.presenter.isSaving
                    opacity: enabled ? 1 : Theme.disabledOpacity
                    text: qsTrId("save_to_gallery")
                    sourceIcon: "save"
                    myBackColor: Theme.accentStrong
                    onClicked: view.presenter.saveToCameraRoll()
                }

                Rectangle {
                    id: cameraRollFolder

                    visible: view.presenter.offersFolder
                    width: Metrics.w(120)
                    height: Metrics.v(120)
                    color: Qt.darker(Theme.accentStrong, 1.2)

                    MyButton {
                        anchors.fill: parent
                        text: qsTrId("save_folder")
                        sourceIcon: "folder"
                        iconColor: Theme.inkOnDark
                        onClicked: view.presenter.openDefCameraRollFolderPanel()
                    }
                }
            }

            MenuRow {
                text: qsTrId("upload_to_zolvani")
                sourceIcon: "upload"
                onClicked: view.presenter.saveToZolvani()
            }

            MenuRow {
                text: qsTrId("share_on_instagram")
                sourceIcon: "camera"
                onClicked: view.presenter.shareOnInstagram()
            }

            MenuRow {
                text: qsTrId("share_on_facebook")
                sourceIcon: "friends"
                onClicked: view.presenter.shareOnFacebook()
            }

            MenuRow {
                text: qsTrId("share_more")
                sourceIcon: "more"
                onClicked: view.presenter.showShareSheet()
            }
        }
    }

    component MenuRow: DashboardButton {
        id: row

        height: Metrics.v(120)
        fontSize: Theme.fontBody
        myBackColor: Theme.backdropRaised

        OnePixelHeightBorder {
            visible: row.y > Metrics.v(120)
            x: row.leftPadding
            width: row.width - x
            borderColor: Qt.alpha(Theme.inkOnDark, 0.12)
        }
    }
}
