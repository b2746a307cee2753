import QtQuick
import QtQuick.Templates as T
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Items

MySkinnablePopUpContainerSkin {
    id: view

    required property KeyBoardDonePanel presenter

    backgroundColor: "black"
    backgroundAlpha: 0.55

    MySkinnablePopUpContainerSkin {
        id: card

        x: Math.round((view.width - width) / 2)
        y: Metrics.h(137)
        width: Metrics.w(520)
        height: Metrics.h(400)
        radius: Metrics.w(16)
        backgroundColor: Theme.surface

        Flickable {
            x: Metrics.w(10)
            y: Metrics.h(9)
            width: Metrics.w(500)
            height: buttonsHolder.y - y
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            T.TextArea.flickable: T.TextArea {
                id: txt

                objectName: "txt"
                implicitHeight: contentHeight + 2 * padding
                padding: Metrics.w(18)
                focus: true
                text: view.presenter.text
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                horizontalAlignment: view.presenter.align
                color: Theme.ink
                selectionColor: Theme.accent
                selectedTextColor: Theme.inkOnDark
                selectByMouse: true
                hoverEnabled: false
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitle
                EnterKey.type: Qt.EnterKeyNext
                Accessible.name: qsTrId("your_text")
                Component.onCompleted: cursorPosition = length
                onTextChanged: view.presenter.typed = text

                Label {
                    x: txt.padding
                    y: txt.padding
                    width: txt.width - 2 * x
                    text: qsTrId("your_text")
                    color: Theme.inkSoft
                    font.pixelSize: txt.font.pixelSize
                    font.weight: Font.Light
                    horizontalAlignment: txt.horizontalAlignment
                    visible: txt.length === 0 && !txt.preeditText
                }
            }
        }

        Row {
            id: buttonsHolder

            anchors.bottom: parent.bottom

            Answer {
                objectName: "cancelbutton"
                text: qsTrId("cancel")
                textColor: Theme.inkSoft
                visible: view.presenter.isEdit
                onClicked: view.presenter.cancelbutton_clickHandler()

                Rectangle {
                    anchors.right: parent.right
                    width: Theme.hairline
                    height: parent.height
                    color: Theme.line
                }
            }

            Answer {
                objectName: "doneButton"
                text: qsTrId("done")
                textColor: Theme.accentStrong
                onClicked: {
                    // What an input method is still composing belongs to the wording too.
                    Qt.inputMethod.commit()
                    view.presenter.doneButton_clickHandler(txt.text)
                }
            }
        }

        OnePixelHeightBorder {
            y: buttonsHolder.y
            width: card.width
            borderColor: Theme.line
        }
    }

    component Answer: MyTextButton {
        width: view.presenter.isEdit ? card.width / 2 : card.width
        height: Metrics.v(100)
        fixedWidth: true
        cornerRadius: card.radius
        backgroundColor: down ? Theme.panelPressed : Theme.surface
    }
}
