import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Popups

Item {
    id: view

    required property GeneralConfirmationPanel presenter

    Loader {
        anchors.fill: parent
        sourceComponent: view.presenter.buttonHolderVisible ? question : toast
    }

    Component {
        id: toast

        Item {
            MySkinnablePopUpContainerSkin {
                objectName: view.presenter.warningVisibility ? "warningToast" : "checkToast"
                anchors.centerIn: parent
                width: row.width + 2 * Metrics.v(18) + Metrics.w(8)
                height: row.height + 2 * Metrics.v(20)
                radius: Metrics.w(16)
                backgroundColor: Theme.toast
                backgroundAlpha: 0.9
                opacity: view.presenter.opacity

                Row {
                    id: row

                    anchors.centerIn: parent
                    spacing: Metrics.v(16)

                    PictureView {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Metrics.w(view.presenter.warningVisibility ? 62 : 60)
                        height: width
                        source: view.presenter.warningVisibility ? "warning" : "check"
                        color: Theme.inkOnDark
                    }

                    MessageLabel {
                        anchors.verticalCenter: parent.verticalCenter
                        box: TextBoxes.toast
                        message: view.presenter.message
                        color: Theme.inkOnDark
                    }
                }
            }
        }
    }

    Component {
        id: question

        Dialog {
            cardWidth: Metrics.w(400)

            MessageLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                topPadding: Metrics.v(45)
                bottomPadding: Metrics.v(45)
                box: TextBoxes.question
                message: view.presenter.message
                color: Theme.toast
                horizontalAlignment: Text.AlignHCenter
            }

            Rectangle {
                width: parent.width
                height: Theme.hairline
                color: Theme.line
            }

            Row {
                AnswerButton {
                    objectName: "cancelbtn"
                    text: qsTrId("cancel")
                    textColor: Theme.inkSoft
                    onClicked: view.presenter.cancel()
                }

                AnswerButton {
                    objectName: "okaybtn"
                    text: qsTrId("ok")
                    textColor: Theme.accentStrong
                    onClicked: view.presenter.confirm()

                    Rectangle {
                        width: Theme.hairline
                        height: parent.height
                        color: Theme.line
                    }
                }
            }
        }
    }

    component MessageLabel: WrappedLabel {
        objectName: "message"
    }

    component AnswerButton: MyTextButton {
        width: Metrics.w(400) / 2
        height: Metrics.v(100)
        fixedWidth: true
        cornerRadius: Metrics.w(16)
        backgroundColor: down ? Theme.panelPressed : Theme.panel
    }
}
