import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Popups

Dialog {
    id: view

    required property RatePanel presenter

    objectName: "ratePanel"
    cardWidth: Metrics.w(TextBoxes.rate.width) + 2 * Metrics.w(40)

    Item {
        width: parent.width
        height: Metrics.topMenuHeight

        Label {
            anchors.centerIn: parent
            width: parent.width - 2 * (cancelButton.width + Metrics.w(10))
            text: qsTrId("rate_title")
            font.pixelSize: Theme.fontLarge
            medium: true
            horizontalAlignment: Text.AlignHCenter
        }

        MyButton {
            id: cancelButton

            x: parent.width - width - Metrics.w(10)
            text: qsTrId("close")
            sourceIcon: "close"
            sourceHeight: 36
            onClicked: view.presenter.closeIt()
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.hairline
            color: Theme.line
        }
    }

    Column {
        id: ratingContainer

        readonly property real lineWidth: width - 2 * padding

        width: parent.width
        padding: Metrics.w(40)
        spacing: Metrics.v(20)

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Metrics.w(8)

            Repeater {
                model: 5

                PictureView {
                    width: Metrics.w(60)
                    height: width
                    source: "starFilled"
                    color: Theme.gold
                }
            }
        }

        Line {
            box: TextBoxes.rateHeading
            message: qsTrId("rate_enjoying")
            color: Theme.ink
        }

        Line {
            message: qsTrId("rate_request")
        }

        Line {
            message: qsTrId("rate_thanks")
            bottomPadding: Metrics.v(12)
        }

        Choice {
            text: qsTrId("rate_now")
            onClicked: view.presenter.rate()
        }

        Choice {
            text: qsTrId("no_thanks")
            backgroundColor: Theme.panel
            strokeColor: Theme.outline
            textColor: Theme.inkSoft
            onClicked: view.presenter.decline()
        }
    }

    component Line: WrappedLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        box: TextBoxes.rate
        color: Theme.inkSoft
        horizontalAlignment: Text.AlignHCenter
    }

    component Choice: MyTextButton {
        width: parent.lineWidth
        height: Metrics.v(84)
        fixedWidth: true
    }
}
