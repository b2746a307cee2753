import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Items

ToolOptionsList {
    id: view

    required property TextToolContainer presenter

    backgroundColor: Theme.panel
    rows: presenter.rows
    callouts: ({ "AddTextCallout": addTextCallout, "TextMoreCallout": textMoreCallout })
    onItemClick: index => presenter.list1_changeHandler(index)

    Component {
        id: addTextCallout

        MyCalloutButton {
            id: button

            sourceIcon: "textAddIcon"
            sourceIconDown: "textAddIconDown"

            Column {
                Choice {
                    objectName: "editText"
                    text: qsTrId("edit_text")
                    onClicked: {
                        button.closeDropDown()
                        view.presenter.editText()
                    }
                }

                OnePixelHeightBorder {
                    width: Metrics.w(200)
                    borderColor: Theme.line
                }

                Choice {
                    objectName: "addText"
                    text: qsTrId("add_text")
                    onClicked: {
                        button.closeDropDown()
                        view.presenter.addText()
                    }
                }
            }
        }
    }

    Component {
        id: textMoreCallout

        MyCalloutButton {
            id: button

            sourceIcon: "textMoreIcon"
            sourceIconDown: "textMoreIconDown"

            CalloutMenu {
                rows: [
                    { ids: "send_forward", src: "textMoreForwardIcon", lang: "send_forward" },
                    { ids: "send_backward", src: "textMoreBackwardIcon", lang: "send_backward" },
                    { ids: "copy", src: "textMoreCopyIcon", lang: "copy", closes: true },
                    { ids: "delete", src: "textMoreTrashIcon", lang: "delete", closes: true }
                ]
                onItemClick: index => {
                    if (rows[index].closes)
                        button.closeDropDown()
                    view.presenter.moreAction(rows[index].ids)
                }
            }
        }
    }

    component Choice: MyTextButton {
        width: Metrics.w(200)
        height: Metrics.h(80)
        fixedWidth: true
        fontSize: Theme.fontBody
        cornerRadius: 0
        textColor: Theme.ink
        backgroundColor: down ? Theme.panelPressed : Theme.surface
    }
}
