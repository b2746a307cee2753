import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Dashboard

InputShield {
    id: view

    required property SettingsScreen presenter
    readonly property int sideMargin: Metrics.w(30)

    objectName: "settingsScreen"

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
    }

    MyScrollContainerSkin {
        id: scrollerContent

        visible: view.presenter.isBodyShown
        x: Math.round(-view.presenter.slide * width)
        y: topmenu.height
        width: parent.width
        height: parent.height - y

        Column {
            width: parent.width

            Section {
                text: qsTrId("account")
            }

            SwitchRow {
                switchName: "zolvaniToggle"
                sourceIcon: "user"
                label: qsTrId("zolvani_account")
                selected: view.presenter.zolvaniToggle
                onToggled: view.presenter.zolvaniToggle_changeHandler(selected)
            }

            SwitchRow {
                switchName: "facebookToggle"
                sourceIcon: "friends"
                label: qsTrId("facebook_account")
                selected: view.presenter.facebookToggle
                onToggled: view.presenter.facebookToggle_changeHandler(selected)
            }

            SwitchRow {
                visible: view.presenter.offersSaveFolder
                switchName: "saveToFolder"
                sourceIcon: "folder"
                label: qsTrId("save_to_zolvani_album")
                selected: view.presenter.saveToFolder
                onToggled: view.presenter.saveToFolder_changeHandler(selected)
            }

            Section {
                text: qsTrId("settings_general")
            }

            ChooserRow {
                sourceIcon: "globe"
                label: qsTrId("language")
                value: view.presenter.languageName
                onClicked: view.presenter.listOpen(SettingsScreen.Lang)
            }

            ChooserRow {
                sourceIcon: "photo"
                label: qsTrId("photo_resolution")
                value: view.presenter.resolutionName
                onClicked: view.presenter.listOpen(SettingsScreen.Res)
            }

            Section {
                visible: view.presenter.offersRating
                text: qsTrId("settings_rating")
            }

            SettingsRow {
                visible: view.presenter.offersRating
                sourceIcon: "star"
                label: qsTrId("settings_like_zolvani")

                MyTextButton {
                    text: qsTrId("settings_rate")
                    fontSize: Theme.fontSmall
                    onClicked: view.presenter.ratingNow()
                }
            }
        }
    }

    MyScrollContainerSkin {
        id: listContainer

        x: Math.round(view.width - view.presenter.slide * (view.width + width) / 2)
        y: topmenu.height
        width: Metrics.w(580)
        height: parent.height - y

        Column {
            Repeater {
                model: view.presenter.list

                MyVerticalCheckRenderer {
                    required property int index
                    required property string modelData

                    width: listContainer.width
                    text: modelData
                    selected: index === view.presenter.selectedIndex
                    onClicked: view.presenter.selectedIndex = index
                }
            }
        }
    }

    TitleBar {
        id: topmenu

        title: view.presenter.currentListType === SettingsScreen.Lang ? qsTrId("language")
             : view.presenter.currentListType === SettingsScreen.Res ? qsTrId("photo_resolution")
             : qsTrId("settings")

        MyButton {
            text: qsTrId("back")
            sourceIcon: "back"
            onClicked: view.presenter.backButton_clickHandler()
        }
    }

    component Section: Label {
        width: parent.width
        height: Metrics.v(96)
        leftPadding: view.sideMargin
        bottomPadding: Metrics.v(10)
        color: Theme.accentStrong
        font.pixelSize: Theme.fontCaption
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 1
        medium: true
        verticalAlignment: Text.AlignBottom
    }

    // An icon and a label, with its children at the right end.
    component SettingsRow: Item {
        default property alias controls: rowEnd.data
        property alias sourceIcon: rowIcon.source
        property alias label: rowLabel.text

        width: parent.width
        height: Metrics.v(104)

        PictureView {
            id: rowIcon

            anchors.verticalCenter: parent.verticalCenter
            x: view.sideMargin
            width: Metrics.w(44)
            height: width
        }

        Label {
            id: rowLabel

            x: rowIcon.x + rowIcon.width + Metrics.w(24)
            width: rowEnd.x - x - Theme.margin
            height: parent.height
        }

        Row {
            id: rowEnd

            anchors.verticalCenter: parent.verticalCenter
            x: parent.width - width - view.sideMargin
            spacing: Metrics.w(8)
        }

        OnePixelHeightBorder {
            anchors.bottom: parent.bottom
            x: view.sideMargin
            width: parent.width - 2 * x
            borderColor: Theme.line
        }
    }

    component SwitchRow: SettingsRow {
        id: switchRow

        property alias switchName: toggle.objectName
        property alias selected: toggle.selected

        signal toggled

        MyToggleSwitch {
            id: toggle

            Accessible.name: switchRow.label
            onToggled: switchRow.toggled()
        }
    }

    component ChooserRow: PushButton {
        id: chooserRow

        property alias sourceIcon: content.sourceIcon
        property alias label: content.label
        property alias value: valueLabel.text

        width: parent.width
        height: content.height
        Accessible.name: label

        background: Rectangle {
            color: chooserRow.down ? Theme.panelPressed : "transparent"
        }

        SettingsRow {
            id: content

            Label {
                id: valueLabel

                color: Theme.inkSoft
                font.pixelSize: Theme.fontSmall
            }

            PictureView {
                width: Metrics.w(30)
                height: valueLabel.height
                source: "forward"
                color: Theme.outline
            }
        }
    }
}
