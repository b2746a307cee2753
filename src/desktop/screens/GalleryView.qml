import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Desktop

ScreenPage {
    id: view

    required property GalleryScreen presenter

    objectName: "deviceGallery"

    ScreenBar {
        id: bar

        title: view.presenter.title
        backGlyph: view.presenter.browser.canGoBack ? "back" : "close"
        onBack: view.presenter.back()

        MyButton {
            objectName: "deviceCamera"
            text: view.presenter.cameraText
            sourceIcon: "camera"
            visible: text !== ""
            onClicked: view.presenter.chooseCamera()
        }
    }

    FolderView {
        id: folder

        anchors.fill: parent
        anchors.topMargin: bar.height
        anchors.bottomMargin: footer.visible ? footer.height : 0
        browser: view.presenter.browser
        isSelectable: view.presenter.isMultiple
        selection: view.presenter.selection
        onPhotoTapped: path => view.presenter.choose(path)
    }

    Column {
        anchors.centerIn: folder
        width: Metrics.w(TextBoxes.galleryHint.width)
        spacing: Metrics.v(22)
        visible: view.presenter.browser.entries.length === 0

        PictureView {
            width: parent.width
            height: Metrics.v(140)
            source: "gallery"
            color: Theme.tilePressed
        }

        Label {
            width: parent.width
            text: qsTrId("device_no_photos")
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontTitle
            medium: true
        }

        WrappedLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            box: TextBoxes.galleryHint
            bottomPadding: Metrics.v(16)
            message: qsTrId("device_no_photos_hint").arg(view.presenter.browser.folder)
            horizontalAlignment: Text.AlignHCenter
            color: Theme.inkSoft
        }

        MyTextButton {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("device_browse_folders")
            horizontalPadding: Metrics.w(36)
            fontSize: Theme.fontBody
            onClicked: view.presenter.browser.enterHome()
        }
    }

    ScreenFooter {
        id: footer

        confirmText: view.presenter.confirmText
        canConfirm: view.presenter.selection.length > 0
        visible: view.presenter.isMultiple
        onConfirmed: view.presenter.confirm()

        Label {
            anchors.fill: parent
            text: qsTrId("device_selected_count").arg(view.presenter.selection.length).arg(view.presenter.limit)

            ColorAnimation on color {
                id: limitFlash

                from: Theme.danger
                to: Theme.ink
                duration: 900
                easing.type: Easing.InQuart
                running: false
            }
        }
    }

    Connections {
        function onLimitReached() {
            limitFlash.restart();
        }

        target: view.presenter
    }
}
