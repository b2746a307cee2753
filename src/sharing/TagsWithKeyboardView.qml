import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Sharing

MySkinnablePopUpContainerSkin {
    id: view

    required property TagsWithKeyboardPanel presenter

    backgroundColor: "black"
    backgroundAlpha: 0.7

    MouseArea {
        anchors.fill: parent
        onClicked: view.presenter.cancelbutton_clickHandler()
    }

    MyTextInput {
        objectName: "titleField"
        y: view.presenter.fieldBottom > 0 ? view.presenter.fieldBottom - height : view.height
        width: parent.width
        topPadding: Metrics.v(30)
        bottomPadding: topPadding
        leftPadding: Metrics.w(30)
        focus: true
        font.pixelSize: Metrics.v(30)
        prompt: qsTrId("title_and_tags")
        onAccepted: view.presenter.doneButton_clickHandler(text)
    }
}
