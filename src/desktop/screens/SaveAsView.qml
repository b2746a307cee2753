import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Desktop

ScreenPage {
    id: view

    required property SaveAsScreen presenter

    isWorking: presenter.isWorking

    ScreenBar {
        id: bar

        title: qsTrId("device_save_as")
        backGlyph: view.presenter.browser.canGoBack ? "back" : "close"
        onBack: view.presenter.back()
    }

    FolderView {
        anchors.top: bar.bottom
        anchors.bottom: footer.top
        width: parent.width
        browser: view.presenter.browser
    }

    ScreenFooter {
        id: footer

        confirmText: qsTrId("device_save")
        onConfirmed: view.presenter.save(nameField.text)

        MyTextInput {
            id: nameField

            objectName: "deviceFileName"
            anchors.fill: parent
            myBorderVisible: true
            prompt: view.presenter.suggestedName
            onAccepted: view.presenter.save(text)
        }
    }
}
