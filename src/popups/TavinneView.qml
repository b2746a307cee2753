import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Popups

Dialog {
    id: view

    required property TavinnePanel presenter

    objectName: "tavinnePanel"
    cardWidth: Metrics.w(TextBoxes.promotion.width) + 2 * Metrics.w(32)
    cardColor: Theme.backdropRaised

    Column {
        readonly property real lineWidth: width - 2 * padding

        width: parent.width
        padding: Metrics.w(32)
        topPadding: 0

        MouseArea {
            width: parent.lineWidth
            height: Metrics.topMenuHeight
            onClicked: view.presenter.closeIt()

            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: "Tavinne"
                color: Theme.inkOnDark
                font.pixelSize: Theme.fontTitle
                medium: true
            }

            MyButton {
                anchors.right: parent.right
                // The cross is small, so the button reaches well past it.
                anchors.rightMargin: -Metrics.v(24)
                anchors.verticalCenter: parent.verticalCenter
                width: Metrics.v(72)
                height: width
                text: qsTrId("close")
                sourceIcon: "close"
                sourceHeight: 24
                iconColor: Theme.inkOnDark
                onClicked: view.presenter.closeIt()
            }
        }

        PictureView {
            width: parent.lineWidth
            source: "promotion"
        }

        WrappedLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            box: TextBoxes.promotion
            topPadding: Metrics.v(28)
            bottomPadding: Metrics.v(28)
            message: qsTrId("tavinne_promotion")
            color: Theme.inkOnDark
            horizontalAlignment: Text.AlignHCenter
        }

        MyTextButton {
            width: parent.lineWidth
            height: Metrics.v(84)
            fixedWidth: true
            text: qsTrId("get_the_app")
            onClicked: view.presenter.getTheApp()
        }
    }
}
